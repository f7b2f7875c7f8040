#pragma once
#include <vector>
#include "input/TPathNode.h"
namespace velmo::input {

/// The nodes of the search window, addressed by their position relative to the start, from
/// -Radius to Radius on both axes.
class TPathNodeGrid
{
public:
    static constexpr int Radius = 111;

    TPathNodeGrid();
    /// Throws shared::TMyException for a position outside the window.
    TPathNode &at(int x, int y);

private:
    static constexpr int Side = 2 * Radius + 1;
    std::vector<TPathNode> m_Nodes;
};

} // namespace velmo::input
