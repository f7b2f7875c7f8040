#pragma once
#include <functional>
namespace velmo::shared { class TCoordinate; }
namespace velmo::input {

/// What the path search reads of the minimap: the recorded waypoint cost of a field and the
/// fields that cannot be entered at the moment. Coordinates are map coordinates (x, y, floor).
class IPathSearchCostSource
{
public:
    virtual ~IPathSearchCostSource() = default;
    /// 0 to 250 for known ground, 255 for a field that is not walkable, 254 when nothing is known.
    virtual int waypointCostAt(const shared::TCoordinate &Field) const = 0;
    virtual void forEachBlockedField(const std::function<void(const shared::TCoordinate &Field)> &Visit) const = 0;
};

} // namespace velmo::input
