#include "MovementDirections.h"
#include <array>
#include <cstdlib>

namespace velmo::creatures {
namespace {

// Indexed by direction code 0 to 7.
constexpr std::array<std::array<qint32, 2>, 8> s_Steps{{{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

} // namespace

worldmap::TWorldMapExtent stepOfMovementDirection(qint32 movementDirection)
{
    if (movementDirection < 0 || movementDirection >= qint32(s_Steps.size()))
        return {0, 0, 0};
    return {s_Steps[movementDirection][0], s_Steps[movementDirection][1], 0};
}

} // namespace velmo::creatures
