/*
 * Does the arithmetic of field coordinates: sums and differences with extents, projection between
 * floors, conversion to sub-fields and hashing. Each method returns a new value and leaves its
 * operands alone. Results of the base class are rebuilt as map coordinates, so that callers stay
 * within the map's own types.
 */
#include "TWorldMapCoordinate.h"
#include "worldmap/TWorldMapSubfieldCoordinate.h"
#include "worldmap/TWorldMapSubfieldExtent.h"
#include "worldmap/WorldMapConstants.h"

namespace velmo::worldmap {

TWorldMapCoordinate TWorldMapCoordinate::operator+(const TWorldMapExtent &extent) const
{
    return {getX() + extent.getX(), getY() + extent.getY(), getZ() + extent.getZ()};
}

TWorldMapExtent TWorldMapCoordinate::operator-(const TWorldMapCoordinate &other) const
{
    return {getX() - other.getX(), getY() - other.getY(), getZ() - other.getZ()};
}

TWorldMapCoordinate TWorldMapCoordinate::operator-(const TWorldMapExtent &extent) const
{
    return {getX() - extent.getX(), getY() - extent.getY(), getZ() - extent.getZ()};
}

TWorldMapCoordinate TWorldMapCoordinate::minimum(const TWorldMapCoordinate &other) const
{
    const TCoordinate result = TCoordinate::minimum(other);
    return {result.getX(), result.getY(), result.getZ()};
}

TWorldMapCoordinate TWorldMapCoordinate::maximum(const TWorldMapCoordinate &other) const
{
    const TCoordinate result = TCoordinate::maximum(other);
    return {result.getX(), result.getY(), result.getZ()};
}

// Only x and y move; z stays the field's own floor. For floor 7, (101, 101, 8) becomes (100, 100,
// 8).
TWorldMapCoordinate TWorldMapCoordinate::projectedFromFloor(qint32 Floor) const
{
    return {getX() + Floor - getZ(), getY() + Floor - getZ(), getZ()};
}

// Undoes projectedFromFloor for the same floor: (100, 100, 8) for floor 7 becomes (101, 101, 8).
TWorldMapCoordinate TWorldMapCoordinate::projectedToFloor(qint32 Floor) const
{
    return {getX() + getZ() - Floor, getY() + getZ() - Floor, getZ()};
}

TWorldMapSubfieldCoordinate TWorldMapCoordinate::toSubfieldCoordinate(const TWorldMapSubfieldExtent &offset) const
{
    return {getX() * SubfieldsPerField + offset.getX(), getY() * SubfieldsPerField + offset.getY(), getZ()};
}

// Equal coordinates give equal hashes, negative ones included. Example: (1, 2, 7) gives 999983 +
// 1994 + 7 = 1001984.
std::size_t TWorldMapCoordinateHashFunctor::operator()(const TWorldMapCoordinate &coordinate) const
{
    // Unsigned arithmetic gives the 32-bit wrap-around without signed overflow.
    const quint32 hash = static_cast<quint32>(coordinate.getX()) * 999983u +
                         static_cast<quint32>(coordinate.getY()) * 997u + static_cast<quint32>(coordinate.getZ());
    return hash;
}

} // namespace velmo::worldmap
