#pragma once
#include <QMetaType>
#include "worldmap/TWorldMapCoordinate.h"
#include "worldmap/TWorldMapExtent.h"
namespace velmo::worldmap {

/// A box of fields over one or more floors. Every floor's x and y are in the grid of the
/// origin's floor (the top one): a field belongs to the box when its projection onto that floor
/// lies in [origin, end) on all three axes. A zero or negative extent component makes it empty.
class TWorldMapCuboid
{
public:
    TWorldMapCuboid() = default;
    TWorldMapCuboid(const TWorldMapCoordinate &origin, const TWorldMapExtent &extent);

    TWorldMapCoordinate getOrigin() const { return m_Origin; }
    /// origin + extent, one past the last field on each axis.
    TWorldMapCoordinate getEnd() const { return m_End; }
    TWorldMapExtent getExtent() const { return m_Extent; }

    bool contains(const TWorldMapCoordinate &coordinate) const;
    /// The origin expressed in the grid of the deepest floor.
    TWorldMapCoordinate originOfBottomFloor() const;
    /// Not clamped: the result of disjoint boxes has a zero or negative extent and is empty.
    TWorldMapCuboid intersected(const TWorldMapCuboid &other) const;
    TWorldMapCuboid restrictedToFloors(qint32 FirstFloor, qint32 NumberOfFloors) const;

    /// The Index-th field in the order in which the protocol lists a box's fields: column by
    /// column (y fastest, then x), floors from the top or from the bottom. Raises
    /// std::out_of_range for an empty box.
    TWorldMapCoordinate fieldCoordinateFromIndexTopFloorFirst(unsigned Index) const;
    TWorldMapCoordinate fieldCoordinateFromIndexBottomFloorFirst(unsigned Index) const;

private:
    TWorldMapCoordinate fieldCoordinateFromIndex(unsigned Index, bool TopFloorFirst) const;

    TWorldMapCoordinate m_Origin;
    TWorldMapCoordinate m_End;
    TWorldMapExtent m_Extent;
};

} // namespace velmo::worldmap

Q_DECLARE_METATYPE(velmo::worldmap::TWorldMapCuboid)
