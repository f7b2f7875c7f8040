#pragma once
namespace velmo::input {

/// The direction of one step of a creature, clockwise from north (north is decreasing y).
enum ECreatureMoveDirection : int
{
    CreatureMoveNorth = 0,
    CreatureMoveNorthEast = 1,
    CreatureMoveEast = 2,
    CreatureMoveSouthEast = 3,
    CreatureMoveSouth = 4,
    CreatureMoveSouthWest = 5,
    CreatureMoveWest = 6,
    CreatureMoveNorthWest = 7,
};

} // namespace velmo::input
