/*
 * Allocates the whole square of nodes once and reports positions outside it, so that the inline
 * at() keeps just the bounds test and the lookup.
 */
#include "TPathNodeGrid.h"
#include <string>
#include "shared/TMyException.h"

namespace velmo::input {

TPathNodeGrid::TPathNodeGrid() : m_Nodes(static_cast<std::size_t>(Side) * Side)
{
}

void TPathNodeGrid::throwOutOfRange(int x, int y)
{
    // The message carries the shifted values too: x = 112 becomes 223, one past the last column
    // 222.
    const int dx = x + Radius;
    const int dy = y + Radius;
    throw shared::TMyException(
        "src/input/Container", __LINE__,
        "index out of range (original x: " + std::to_string(x) + ", original y: " + std::to_string(y)
            + ", x: " + std::to_string(dx) + ", y: " + std::to_string(dy) + ", xmin: " + std::to_string(-Radius)
            + ", ymin: " + std::to_string(-Radius) + ", dx: " + std::to_string(Side) + ", dy: " + std::to_string(Side)
            + ")");
}

} // namespace velmo::input
