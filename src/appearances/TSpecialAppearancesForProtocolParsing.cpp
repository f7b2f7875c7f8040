#include "TSpecialAppearancesForProtocolParsing.h"
#include <stdexcept>
#include <utility>

namespace velmo::appearances {

TSpecialAppearancesForProtocolParsing::TSpecialAppearancesForProtocolParsing(QSet<TAppearanceType::ID> cumulative,
    QSet<TAppearanceType::ID> liquid, QSet<TAppearanceType::ID> animated)
    : m_Cumulative(std::move(cumulative)), m_Liquid(std::move(liquid)), m_Animated(std::move(animated))
{
    // The byte after such an id could not be told apart: a count or a liquid type.
    if (m_Cumulative.intersects(m_Liquid)) {
        throw std::invalid_argument(
            "A cumulative appearance can't be at the same time a liquid appearance and vice versa");
    }
}

} // namespace velmo::appearances
