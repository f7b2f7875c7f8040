#include "MovementDirections.h"
#include <cstdlib>
#include "worldmap/TWorldMapCoordinate.h"

namespace velmo::worldmap {

qint32 movementDirectionBetween(const TWorldMapCoordinate &From, const TWorldMapCoordinate &To)
{
    const TWorldMapExtent difference = To - From;
    const qint32 dx = difference.getX();
    const qint32 dy = difference.getY();
    if (difference.getZ() != 0 || std::abs(dx) > 1 || std::abs(dy) > 1) {
        if (dx > 0)
            return 10;
        if (dx < 0)
            return 12;
        if (dy < 0)
            return 9;
        if (dy > 0)
            return 11;
        return 8;
    }
    // Indexed by (dy + 1) * 3 + (dx + 1).
    static constexpr qint32 unitSteps[9] = {7, 0, 1, 6, 8, 2, 5, 4, 3};
    return unitSteps[(dy + 1) * 3 + (dx + 1)];
}

} // namespace velmo::worldmap
