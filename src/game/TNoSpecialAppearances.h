#pragma once
#include "protocol/ISpecialAppearancesForProtocolParsing.h"
namespace velmo::game {

// HACK: stands in for the appearance catalogue's data until the sessions are handed the
// appearances manager; until then the server may send no stackable, liquid or animated
// objects, whose extra bytes would be read as the next field.
class TNoSpecialAppearances : public protocol::ISpecialAppearancesForProtocolParsing
{
public:
    bool isCumulative(quint16) const override { return false; }
    bool isLiquid(quint16) const override { return false; }
    bool isAnimated(quint16) const override { return false; }
};

} // namespace velmo::game
