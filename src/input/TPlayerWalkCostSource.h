#pragma once
#include <functional>
#include <vector>
#include "input/pathsearch/IPathSearchCostSource.h"
#include "worldmap/TWorldMapCoordinate.h"
namespace velmo::input {

/// What the player's own walk is found on: the minimap's waypoint costs and the fields blocked at
/// the moment, but for the fields the player itself stands on. The minimap counts the player
/// among the creatures that block a field, and a walk planned from where the steps sent end, a
/// field or two on, would go round the field the player is drawn or stands on, as round anyone
/// else.
class TPlayerWalkCostSource : public IPathSearchCostSource
{
public:
    TPlayerWalkCostSource(const IPathSearchCostSource &Minimap, std::vector<worldmap::TWorldMapCoordinate> PlayerFields)
        : m_Minimap(Minimap), m_PlayerFields(std::move(PlayerFields))
    {
    }

    int waypointCostAt(const shared::TCoordinate &Field) const override { return m_Minimap.waypointCostAt(Field); }
    void forEachBlockedField(const std::function<void(const shared::TCoordinate &Field)> &Visit) const override;

private:
    const IPathSearchCostSource &m_Minimap;
    std::vector<worldmap::TWorldMapCoordinate> m_PlayerFields;
};

} // namespace velmo::input
