/*
 * Tests, cuts and numbers the fields of a box. Origin, end and extent are stored together and set
 * only by the constructor, so the end is always origin plus extent; intersected and
 * restrictedToFloors build new boxes instead of changing this one.
 */
#include "TWorldMapCuboid.h"
#include <limits>
#include <stdexcept>
#include "shared/TMapAreaVolume.h"

namespace velmo::worldmap {

TWorldMapCuboid::TWorldMapCuboid(const TWorldMapCoordinate &origin, const TWorldMapExtent &extent)
    : m_Origin(origin), m_End(origin + extent), m_Extent(extent)
{
}

// The projection changes x and y but not z, so the last test compares the field's own floor. The
// end is exclusive on each axis.
bool TWorldMapCuboid::contains(const TWorldMapCoordinate &coordinate) const
{
    const TWorldMapCoordinate projected = coordinate.projectedToFloor(m_Origin.getZ());
    return m_Origin.getX() <= projected.getX() && projected.getX() < m_End.getX() &&
           m_Origin.getY() <= projected.getY() && projected.getY() < m_End.getY() &&
           m_Origin.getZ() <= projected.getZ() && projected.getZ() < m_End.getZ();
}

// One floor down shifts x and y by -1. A box at (100, 100, 0) with 8 floors gives (93, 93, 7).
TWorldMapCoordinate TWorldMapCuboid::originOfBottomFloor() const
{
    const qint32 floorsBelowTop = m_Extent.getZ() - 1;
    return {m_Origin.getX() - floorsBelowTop, m_Origin.getY() - floorsBelowTop, m_Origin.getZ() + floorsBelowTop};
}

// The later origin and the earlier end bound the overlap. Floors 0 to 7 against floors 10 to 11
// give origin 10 and end 8, an extent of -2, hence an empty box.
TWorldMapCuboid TWorldMapCuboid::intersected(const TWorldMapCuboid &other) const
{
    const TWorldMapCoordinate origin = m_Origin.maximum(other.m_Origin);
    const TWorldMapCoordinate end = m_End.minimum(other.m_End);
    return {origin, end - origin};
}

TWorldMapCuboid TWorldMapCuboid::restrictedToFloors(qint32 FirstFloor, qint32 NumberOfFloors) const
{
    // The largest value is safe as an extent only because the x and y origins here are 0; with a
    // positive origin, origin + extent would overflow.
    constexpr qint32 unbounded = std::numeric_limits<qint32>::max();
    // The third extent is a count, not a last floor: first floor 2 with 3 floors keeps 2, 3 and 4.
    return intersected({{0, 0, FirstFloor}, {unbounded, unbounded, NumberOfFloors}});
}

TWorldMapCoordinate TWorldMapCuboid::fieldCoordinateFromIndexTopFloorFirst(unsigned Index) const
{
    return fieldCoordinateFromIndex(Index, true);
}

TWorldMapCoordinate TWorldMapCuboid::fieldCoordinateFromIndexBottomFloorFirst(unsigned Index) const
{
    return fieldCoordinateFromIndex(Index, false);
}

TWorldMapCoordinate TWorldMapCuboid::fieldCoordinateFromIndex(unsigned Index, bool TopFloorFirst) const
{
    // An empty box has no fields to number; dividing by its extent would end the program.
    if (m_Extent.getX() <= 0 || m_Extent.getY() <= 0 || m_Extent.getZ() <= 0)
        throw std::out_of_range("A map area without fields has no field at any index");
    // The translator reads the same boxes in the same order: one numbering serves both.
    const shared::TCoordinate field =
        shared::TMapAreaVolume(m_Origin, m_Extent, TopFloorFirst).fieldCoordinate(Index);
    return {field.getX(), field.getY(), field.getZ()};
}

} // namespace velmo::worldmap
