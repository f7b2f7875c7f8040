/*
 * Finds the first steps of a cheap way between two fields of one floor and translates steps into
 * move directions. findPathToCoordinate settles the simple cases itself, then copies the costs
 * around the start into a grid, searches that grid from the goal back to the start, and reads the
 * steps off by following predecessors from the start. Grid positions are relative to the start,
 * which is (0, 0). The grid is built anew for each search, so nothing is kept between calls.
 */
#include "PathSearch.h"
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include "shared/GameFormulas.h"
#include "shared/TCoordinate.h"
#include "input/pathsearch/IPathSearchCostSource.h"
#include "input/pathsearch/TPathNodeGrid.h"
#include "input/pathsearch/TPathNodeHeap.h"

namespace velmo::input {
namespace {

// The window spans -110 to 110 on both axes, 221 by 221 fields.
constexpr int WindowRadius = 110;
constexpr int MaximumSteps = 10;
// A step onto a field this far from the start is not handed out, so the steps stay within 8 fields
// in x and 6 in y.
constexpr int StepLimitX = 9;
constexpr int StepLimitY = 7;
constexpr int UnknownCost = 254;
constexpr int NotWalkableCost = 255;

int waypointCostAt(const IPathSearchCostSource &CostSource, int x, int y, int z)
{
    // Fields with a negative coordinate are never looked up; they count as walkable at cost 1.
    if (x < 0 || y < 0) {
        return 1;
    }
    return CostSource.waypointCostAt(shared::TCoordinate(x, y, z));
}

/// The step code of a move by (dx, dy), both in -1..1 and not both 0.
int pathStepOf(int dx, int dy)
{
    // Indexed by (dy + 1) * 3 + (dx + 1).
    static constexpr int steps[9] = {PathStepNorthWest, PathStepNorth, PathStepNorthEast, PathStepWest, 0,
                                     PathStepEast,      PathStepSouthWest, PathStepSouth, PathStepSouthEast};
    // For example (1, -1) gives index 0 * 3 + 2 = 2, north-east: y grows towards the south.
    return steps[(dy + 1) * 3 + (dx + 1)];
}

/// Fills the window around the start and returns the lowest own cost in it.
int buildGrid(TPathNodeGrid &Grid, int StartX, int StartY, int StartZ, int GoalDx, int GoalDy,
              const IPathSearchCostSource &CostSource)
{
    int minCost = INT_MAX;
    for (int j = -WindowRadius; j <= WindowRadius; ++j) {
        for (int i = -WindowRadius; i <= WindowRadius; ++i) {
            TPathNode &node = Grid.at(i, j);
            node.m_OwnCost = waypointCostAt(CostSource, StartX + i, StartY + j, StartZ);
            // Only 255 blocks. A field of unknown cost, 254, stays passable but is dear.
            node.m_Blocked = node.m_OwnCost == NotWalkableCost ? 1 : 0;
            node.m_X = i;
            node.m_Y = j;
            minCost = std::min(minCost, node.m_OwnCost);
        }
    }
    // The lowest cost is already taken, so it may come from a field blocked here. That can only
    // make the estimate in the search lower, never too high.
    CostSource.forEachBlockedField([&](const shared::TCoordinate &field) {
        const int i = field.getX() - StartX;
        const int j = field.getY() - StartY;
        if (field.getZ() != StartZ || std::abs(i) >= WindowRadius || std::abs(j) >= WindowRadius) {
            return;
        }
        // The start and the goal are exempt, so a goal listed as blocked can still be reached. A
        // goal whose waypoint cost is 255 remains blocked.
        if ((i == 0 && j == 0) || (i == GoalDx && j == GoalDy)) {
            return;
        }
        TPathNode &node = Grid.at(i, j);
        node.m_OwnCost = NotWalkableCost;
        node.m_Blocked = 1;
    });
    // The border stays blocked; its position is recorded for completeness of the window.
    for (int k = -TPathNodeGrid::Radius; k <= TPathNodeGrid::Radius; ++k) {
        for (const auto &position : {std::pair{k, -TPathNodeGrid::Radius}, std::pair{k, TPathNodeGrid::Radius},
                                     std::pair{-TPathNodeGrid::Radius, k}, std::pair{TPathNodeGrid::Radius, k}}) {
            TPathNode &node = Grid.at(position.first, position.second);
            node.m_X = position.first;
            node.m_Y = position.second;
        }
    }
    return minCost;
}

/// Searches from the goal back to the start; afterwards every node's predecessor leads one step
/// nearer the goal along the cheapest way found.
void searchFromGoal(TPathNodeGrid &Grid, int GoalDx, int GoalDy, int MinCost)
{
    TPathNodeHeap heap;
    TPathNode &start = Grid.at(0, 0);
    TPathNode &goal = Grid.at(GoalDx, GoalDy);
    const int goalDistance = std::abs(GoalDx) + std::abs(GoalDy);
    goal.m_G = 0;
    goal.m_H = MinCost * goalDistance;
    goal.m_F = goal.m_H;
    heap.push(goal, (goalDistance - 1) * MinCost + goal.m_OwnCost);

    while (!heap.isEmpty()) {
        TPathNode &node = heap.pop();
        // Any way to the start through this node costs at least this much, so it cannot beat the
        // one already found.
        if (node.m_OwnCost + node.m_G >= start.m_G) {
            continue;
        }
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (dx == 0 && dy == 0) {
                    continue;
                }
                const int x = node.m_X + dx;
                const int y = node.m_Y + dy;
                if (std::abs(x) > WindowRadius || std::abs(y) > WindowRadius) {
                    continue;
                }
                // Stepping diagonally onto a field costs three times its waypoint cost.
                const int g = node.m_G + node.m_OwnCost * (dx != 0 && dy != 0 ? 3 : 1);
                TPathNode &neighbour = Grid.at(x, y);
                // Only a strictly cheaper way replaces an earlier one, so with equal costs the
                // first one found stays.
                if (g >= neighbour.m_G) {
                    continue;
                }
                neighbour.m_G = g;
                neighbour.m_pPredecessor = &node;
                // The start ends the search, and a blocked field is not expanded, so no way leads
                // through it. A blocked goal is still expanded, because it was pushed before the
                // loop.
                if (&neighbour == &start || neighbour.m_Blocked) {
                    continue;
                }
                if (neighbour.m_H == INT_MAX) {
                    // Estimates the rest of the way to the start: this field's own cost plus the
                    // lowest cost for each field between. At (3, 2) with own cost 100 and lowest
                    // cost 90 that is 90 * 4 + 100 = 460. It is never too high, as a diagonal step
                    // costs three times the field and the two straight steps it replaces count
                    // only twice the lowest cost.
                    neighbour.m_H = MinCost * (std::abs(x) + std::abs(y) - 1) + neighbour.m_OwnCost;
                }
                neighbour.m_F = neighbour.m_G + neighbour.m_H;
                // Position 0 means the node is not in the heap, so a node that was already popped
                // goes in again when a cheaper way turns up.
                if (neighbour.m_HeapPosition != 0) {
                    heap.lowerPriority(neighbour, neighbour.m_F);
                } else {
                    heap.push(neighbour, neighbour.m_F);
                }
            }
        }
    }
}

// Walks from the start along the predecessors, which lead towards the goal, and appends a step
// code for each move.
int collectSteps(TPathNodeGrid &Grid, int GoalDx, int GoalDy, bool MayEndOnBlockedGoal, std::vector<int> &Steps)
{
    const TPathNode *goal = &Grid.at(GoalDx, GoalDy);
    const TPathNode *node = &Grid.at(0, 0);
    bool reachedEnd = false;
    for (;;) {
        const TPathNode *next = node->m_pPredecessor;
        // The goal has no predecessor, so the walk ends there. Without MayEndOnBlockedGoal it ends
        // one field before a goal of cost 255, and that still counts as the whole path.
        if (!next || (!MayEndOnBlockedGoal && next == goal && goal->m_OwnCost == NotWalkableCost)) {
            reachedEnd = true;
            break;
        }
        // On open ground of even cost a goal at (9, 0) gives 8 steps and
        // PathSearchFirstPartOfPath, while one at (8, 0) gives 8 steps and PathSearchWholePath.
        if (static_cast<int>(Steps.size()) >= MaximumSteps || std::abs(next->m_X) >= StepLimitX
            || std::abs(next->m_Y) >= StepLimitY) {
            break;
        }
        Steps.push_back(pathStepOf(next->m_X - node->m_X, next->m_Y - node->m_Y));
        node = next;
    }
    if (Steps.empty()) {
        return PathSearchNoStep;
    }
    return reachedEnd ? PathSearchWholePath : PathSearchFirstPartOfPath;
}

} // namespace

// Steps must be empty on entry: new steps are appended, and its size counts towards the step limit
// and decides whether any step was found.
int findPathToCoordinate(int StartX, int StartY, int StartZ, int GoalX, int GoalY, int GoalZ,
                         bool MayEndOnBlockedGoal, std::vector<int> &Steps, bool DiagonalNeighbourDirect,
                         const IPathSearchCostSource &CostSource)
{
    if (GoalZ < StartZ) {
        return PathSearchGoalUpstairs;
    }
    if (GoalZ > StartZ) {
        return PathSearchGoalDownstairs;
    }
    const int dx = GoalX - StartX;
    const int dy = GoalY - StartY;
    if (std::abs(dx) > WindowRadius || std::abs(dy) > WindowRadius) {
        return PathSearchGoalOutOfRange;
    }
    if (dx == 0 && dy == 0) {
        return PathSearchNoStep;
    }
    // A neighbouring goal is one step, whatever the map says of it.
    if (std::abs(dx) + std::abs(dy) == 1 || (DiagonalNeighbourDirect && std::abs(dx) == 1 && std::abs(dy) == 1)) {
        Steps.push_back(pathStepOf(dx, dy));
        return PathSearchWholePath;
    }

    TPathNodeGrid grid;
    const int minCost = buildGrid(grid, StartX, StartY, StartZ, dx, dy, CostSource);
    searchFromGoal(grid, dx, dy, minCost);
    // The search never reached the start.
    if (grid.at(0, 0).m_G == INT_MAX) {
        return PathSearchNoWay;
    }
    return collectSteps(grid, dx, dy, MayEndOnBlockedGoal, Steps);
}

// Accepts only a move to one of the eight neighbours on the same floor and throws
// std::invalid_argument for anything else, a zero difference included.
ECreatureMoveDirection stepDirectionBetweenCoordinates(const shared::TExtent &Difference)
{
    const int dx = Difference.getX();
    const int dy = Difference.getY();
    if (Difference.getZ() != 0 || std::abs(dx) > 1 || std::abs(dy) > 1 || (dx == 0 && dy == 0)) {
        std::ostringstream text;
        text << Difference << " cannot be mapped to a single step!";
        throw std::invalid_argument(text.str());
    }
    return static_cast<ECreatureMoveDirection>(shared::unitStepMovementDirection(dx, dy));
}

ECreatureMoveDirection moveDirectionOfPathStep(int Step)
{
    // Runs counter-clockwise from east in the order of the step codes, which start at 1, hence the
    // index Step - 1.
    static constexpr ECreatureMoveDirection directions[8] = {
        CreatureMoveEast, CreatureMoveNorthEast, CreatureMoveNorth, CreatureMoveNorthWest,
        CreatureMoveWest, CreatureMoveSouthWest, CreatureMoveSouth, CreatureMoveSouthEast};
    if (Step < PathStepEast || Step > PathStepSouthEast) {
        throw std::invalid_argument("path step " + std::to_string(Step) + " is no direction");
    }
    return directions[Step - 1];
}

} // namespace velmo::input
