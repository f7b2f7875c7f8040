/*
 * Finds a field's tile origin by integer division: with 256-wide tiles, x 1000 gives 768.
 */
#include "TMinimapTileID.h"

namespace velmo::minimap {

TMinimapTileID minimapTileIDFromCoordinate(const worldmap::TWorldMapCoordinate &Field)
{
    return {Field.getX() / MinimapTileSize * MinimapTileSize, Field.getY() / MinimapTileSize * MinimapTileSize,
            Field.getZ()};
}

} // namespace velmo::minimap
