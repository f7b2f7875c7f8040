#pragma once
#include <QtGlobal>
namespace velmo::protocol {

/// The appearance types whose objects carry one more byte on the wire. The appearance
/// catalogue provides them; an implementation handed to a translator must not change while
/// the translator holds it, so that the layout of a stream never shifts under its reader.
class ISpecialAppearancesForProtocolParsing
{
public:
    virtual ~ISpecialAppearancesForProtocolParsing() = default;
    /// Stackable objects: a count follows.
    virtual bool isCumulative(quint16 typeId) const = 0;
    /// Liquid containers and pools: a liquid type follows (unless the type is also cumulative).
    virtual bool isLiquid(quint16 typeId) const = 0;
    /// Animated objects: an animation phase follows.
    virtual bool isAnimated(quint16 typeId) const = 0;
};

} // namespace velmo::protocol
