#pragma once
#include "protocol/ISpecialAppearancesForProtocolParsing.h"
namespace velmo::fuzz {

/// A few object types with the properties that change how the translator reads an object
/// (a count, a fluid, an animation phase), in every combination the seeds use.
class TFuzzSpecialAppearances : public protocol::ISpecialAppearancesForProtocolParsing
{
public:
    bool isCumulative(quint16 typeId) const override { return typeId == 3031 || typeId == 4000; }
    bool isLiquid(quint16 typeId) const override { return typeId == 2874 || typeId == 4000; }
    bool isAnimated(quint16 typeId) const override { return typeId == 1000 || typeId == 3031; }
};

} // namespace velmo::fuzz
