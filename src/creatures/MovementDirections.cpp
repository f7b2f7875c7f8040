/*
 * Derives movement codes from pairs of coordinates, and facing directions and unit steps from
 * those codes. The row number in s_Steps is the movement code itself: one function searches the
 * table for a step and another indexes it by code, so its rows must keep the order of the enum.
 */
#include "MovementDirections.h"
#include <array>
#include <cstdlib>

namespace velmo::creatures {
namespace {

// Indexed by direction code 0 to 7.
constexpr std::array<std::array<qint32, 2>, 8> s_Steps{{{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

} // namespace

qint32 movementDirectionBetween(const worldmap::TWorldMapCoordinate &from, const worldmap::TWorldMapCoordinate &to)
{
    const qint64 dx = qint64(to.getX()) - from.getX();
    const qint64 dy = qint64(to.getY()) - from.getY();
    const qint64 dz = qint64(to.getZ()) - from.getZ();
    // East and west are tested first, so x decides whenever it differs: from (100, 100, 7) to
    // (101, 95, 7) gives MovementFarEast although y changes more.
    if (dz != 0 || std::llabs(dx) > 1 || std::llabs(dy) > 1) {
        if (dx > 0)
            return MovementFarEast;
        if (dx < 0)
            return MovementFarWest;
        if (dy < 0)
            return MovementFarNorth;
        if (dy > 0)
            return MovementFarSouth;
        return MovementNone;
    }
    for (qint32 direction = 0; direction < qint32(s_Steps.size()); ++direction) {
        if (s_Steps[direction][0] == dx && s_Steps[direction][1] == dy)
            return direction;
    }
    // Only a step of (0, 0) gets here, since the table holds all eight neighbours.
    return MovementNone;
}

quint8 lookDirectionFromMovementDirection(quint8 previous, qint32 movementDirection)
{
    switch (movementDirection) {
    case MovementNorth:
    case MovementFarNorth:
        return LookNorth;
    case MovementNorthEast:
    case MovementEast:
    case MovementSouthEast:
    case MovementFarEast:
        return LookEast;
    case MovementSouth:
    case MovementFarSouth:
        return LookSouth;
    case MovementSouthWest:
    case MovementWest:
    case MovementNorthWest:
    case MovementFarWest:
        return LookWest;
    default:
        return previous;
    }
}

worldmap::TWorldMapExtent stepOfMovementDirection(qint32 movementDirection)
{
    // MovementNone and the far codes lie past the table and must not index it.
    if (movementDirection < 0 || movementDirection >= qint32(s_Steps.size()))
        return {0, 0, 0};
    return {s_Steps[movementDirection][0], s_Steps[movementDirection][1], 0};
}

} // namespace velmo::creatures
