#pragma once
#include <QtGlobal>
namespace velmo::input {

/// What a movement key asks of the walk: steps north, west, east, south, then the diagonals,
/// then turns.
enum EMovementCommand : qint32
{
    MovementCommandNone = 0,
    StepNorth = 268,
    StepWest = 269,
    StepEast = 270,
    StepSouth = 271,
    StepSouthWest = 278,
    StepSouthEast = 279,
    StepNorthWest = 280,
    StepNorthEast = 281,
    TurnNorth = 1292,
    TurnWest = 1293,
    TurnEast = 1294,
    TurnSouth = 1295,
};

} // namespace velmo::input
