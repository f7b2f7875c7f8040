#pragma once
#include <vector>
#include "input/actions/ECreatureMoveDirection.h"
namespace velmo::shared { class TExtent; }
namespace velmo::input {
class IPathSearchCostSource;

/// Step codes of a found path, counter-clockwise from east (north is decreasing y).
enum EPathStep : int
{
    PathStepEast = 1,
    PathStepNorthEast = 2,
    PathStepNorth = 3,
    PathStepNorthWest = 4,
    PathStepWest = 5,
    PathStepSouthWest = 6,
    PathStepSouth = 7,
    PathStepSouthEast = 8,
};

/// Results of findPathToCoordinate; the negative ones have a text for the player.
enum EPathSearchResult : int
{
    PathSearchGoalUpstairs = -1,   ///< "first_go_upstairs"
    PathSearchGoalDownstairs = -2, ///< "first_go_downstairs"
    PathSearchGoalOutOfRange = -3, ///< "destination_out_of_range"
    PathSearchNoWay = -4,          ///< "there_is_no_way"
    PathSearchNoStep = 0,
    PathSearchWholePath = 1,
    PathSearchFirstPartOfPath = 2,
};

/// The steps from the start towards the goal on the start's floor, searched in a window of
/// 221 x 221 fields around the start over the minimap's waypoint costs, with the fields blocked
/// at the moment as walls. `Steps` receives at most the first ten codes, and only as long as the
/// path stays within 8 fields in x and 6 in y of the start. Returns an EPathSearchResult.
int findPathToCoordinate(int StartX, int StartY, int StartZ, int GoalX, int GoalY, int GoalZ,
                         bool MayEndOnBlockedGoal, std::vector<int> &Steps, bool DiagonalNeighbourDirect,
                         const IPathSearchCostSource &CostSource);

/// The move direction of a step to a neighbouring field of the same floor; any other
/// difference throws std::invalid_argument.
ECreatureMoveDirection stepDirectionBetweenCoordinates(const shared::TExtent &Difference);

/// The move direction of a step code (1 to 8); throws std::invalid_argument for any other.
ECreatureMoveDirection moveDirectionOfPathStep(int Step);

} // namespace velmo::input
