#pragma once
#include <QSet>
#include "protocol/ISpecialAppearancesForProtocolParsing.h"
#include "appearances/TAppearanceType.h"
namespace velmo::appearances {

/// The object types whose objects carry one more byte on the wire: stackable ones a count,
/// liquids a liquid type, animated ones a phase. A copyable value; a translator keeps its own.
class TSpecialAppearancesForProtocolParsing : public protocol::ISpecialAppearancesForProtocolParsing
{
public:
    TSpecialAppearancesForProtocolParsing() = default;
    /// Throws std::invalid_argument when an id is both cumulative and liquid.
    TSpecialAppearancesForProtocolParsing(QSet<TAppearanceType::ID> cumulative, QSet<TAppearanceType::ID> liquid,
        QSet<TAppearanceType::ID> animated);

    bool isCumulative(quint16 typeId) const override { return m_Cumulative.contains(typeId); }
    bool isLiquid(quint16 typeId) const override { return m_Liquid.contains(typeId); }
    bool isAnimated(quint16 typeId) const override { return m_Animated.contains(typeId); }

private:
    QSet<TAppearanceType::ID> m_Cumulative;
    QSet<TAppearanceType::ID> m_Liquid;
    QSet<TAppearanceType::ID> m_Animated;
};

} // namespace velmo::appearances
