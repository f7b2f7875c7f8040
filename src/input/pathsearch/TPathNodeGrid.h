#pragma once
#include <vector>
#include "input/pathsearch/TPathNode.h"
namespace velmo::input {

/// The nodes of the search window, addressed by their position relative to the start, from
/// -Radius to Radius on both axes.
class TPathNodeGrid
{
public:
    static constexpr int Radius = 111;

    TPathNodeGrid();
    /// Throws shared::TMyException for a position outside the window.
    TPathNode &at(int x, int y)
    {
        // Inline: the search asks for every node eight times.
        const int column = x + Radius;
        const int row = y + Radius;
        if (column < 0 || column >= Side || row < 0 || row >= Side) {
            throwOutOfRange(x, y);
        }
        return m_Nodes[static_cast<std::size_t>(row) * Side + column];
    }

private:
    static constexpr int Side = 2 * Radius + 1;
    [[noreturn]] static void throwOutOfRange(int x, int y);
    std::vector<TPathNode> m_Nodes;
};

} // namespace velmo::input
