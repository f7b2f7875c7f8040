#pragma once
#include <climits>
namespace velmo::input {

/// One field of the search window. The search runs from the goal back to the start, so g is
/// the cost of the cheapest known way from this field to the goal and the predecessor is the
/// neighbour one step nearer the goal.
struct TPathNode
{
    int m_X = INT_MAX; ///< Relative to the start.
    int m_Y = INT_MAX;
    int m_Blocked = 1;
    int m_G = INT_MAX;
    int m_OwnCost = -1; ///< Waypoint cost of stepping onto this field.
    int m_H = INT_MAX;
    int m_F = INT_MAX;
    TPathNode *m_pPredecessor = nullptr;
    int m_HeapPosition = 0; ///< 0 while not queued.
};

} // namespace velmo::input
