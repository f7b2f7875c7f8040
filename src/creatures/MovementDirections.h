#pragma once
#include <QtGlobal>
#include "worldmap/TWorldMapCoordinate.h"
#include "worldmap/TWorldMapExtent.h"
namespace velmo::creatures {

/// Codes 0 to 7 are one-field steps, clockwise from north; the far codes mean a move of more
/// than one field, or to another floor, in roughly that direction.
enum EMovementDirection : qint32 {
    MovementNorth = 0,
    MovementNorthEast = 1,
    MovementEast = 2,
    MovementSouthEast = 3,
    MovementSouth = 4,
    MovementSouthWest = 5,
    MovementWest = 6,
    MovementNorthWest = 7,
    MovementNone = 8,
    MovementFarNorth = 9,
    MovementFarEast = 10,
    MovementFarSouth = 11,
    MovementFarWest = 12,
};

/// Facing directions of a creature.
enum ELookDirection : quint8 { LookNorth = 0, LookEast = 1, LookSouth = 2, LookWest = 3 };

/// A step (0 to 7) between neighbouring fields of one floor, else one of the far codes, or
/// none when the two are the same field.
qint32 movementDirectionBetween(const worldmap::TWorldMapCoordinate &from, const worldmap::TWorldMapCoordinate &to);
/// Diagonal steps face east or west; a code that is no direction keeps `previous`.
quint8 lookDirectionFromMovementDirection(quint8 previous, qint32 movementDirection);
/// The unit step of a code from 0 to 7; (0, 0, 0) for any other code.
worldmap::TWorldMapExtent stepOfMovementDirection(qint32 movementDirection);

} // namespace velmo::creatures
