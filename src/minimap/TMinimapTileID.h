#pragma once
#include "worldmap/TWorldMapCoordinate.h"
namespace velmo::minimap {

/// Names a minimap tile by its origin: the field with the smallest x and y of the tile, x and
/// y multiples of MinimapTileSize, z the floor.
using TMinimapTileID = worldmap::TWorldMapCoordinate;

/// Fields along each side of a tile.
constexpr int MinimapTileSize = 256;

/// The tile that holds the field. Map coordinates are never negative.
TMinimapTileID minimapTileIDFromCoordinate(const worldmap::TWorldMapCoordinate &Field);

} // namespace velmo::minimap
