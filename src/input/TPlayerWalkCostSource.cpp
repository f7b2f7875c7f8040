/*
 * Hands on the minimap's blocked fields one by one, leaving out those the player holds, so that a
 * path search may cross them.
 */
#include "TPlayerWalkCostSource.h"
#include <algorithm>

namespace velmo::input {

void TPlayerWalkCostSource::forEachBlockedField(const std::function<void(const shared::TCoordinate &Field)> &Visit) const
{
    m_Minimap.forEachBlockedField([this, &Visit](const shared::TCoordinate &Field) {
        const worldmap::TWorldMapCoordinate field(Field.getX(), Field.getY(), Field.getZ());
        // With no player fields listed, every blocked field is passed on.
        if (std::find(m_PlayerFields.begin(), m_PlayerFields.end(), field) == m_PlayerFields.end()) {
            Visit(Field);
        }
    });
}

} // namespace velmo::input
