#pragma once
#include "worldmap/TWorldMapCoordinate.h"
namespace velmo::minimap {

/// Names a minimap tile by its origin: the field with the smallest x and y of the tile, x and
/// y multiples of MinimapTileSize, z the floor.
using TMinimapTileID = worldmap::TWorldMapCoordinate;

/// Fields along each side of a tile. Only the automap fuzz target builds this module with
/// smaller tiles (VELMO_FUZZ_MINIMAP_TILE_SIZE), so that a whole tile file of the older client
/// costs little under its sanitizers; the client's tiles are 256 fields wide.
#ifdef VELMO_FUZZ_MINIMAP_TILE_SIZE
constexpr int MinimapTileSize = VELMO_FUZZ_MINIMAP_TILE_SIZE;
#else
constexpr int MinimapTileSize = 256;
#endif

/// The tile that holds the field. Map coordinates are never negative.
TMinimapTileID minimapTileIDFromCoordinate(const worldmap::TWorldMapCoordinate &Field);

} // namespace velmo::minimap
