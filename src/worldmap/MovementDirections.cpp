/*
 * Turns the offset between two fields into a direction code, leaving unit steps on one floor to
 * the shared formula.
 */
#include "MovementDirections.h"
#include <cstdlib>
#include "shared/GameFormulas.h"
#include "worldmap/TWorldMapCoordinate.h"

namespace velmo::worldmap {

qint32 movementDirectionBetween(const TWorldMapCoordinate &From, const TWorldMapCoordinate &To)
{
    const TWorldMapExtent difference = To - From;
    const qint32 dx = difference.getX();
    const qint32 dy = difference.getY();
    if (difference.getZ() != 0 || std::abs(dx) > 1 || std::abs(dy) > 1) {
        // East and west are tested first, so an offset of (3, -5) gives 10; a pure floor change
        // gives 8.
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
    return shared::unitStepMovementDirection(dx, dy);
}

} // namespace velmo::worldmap
