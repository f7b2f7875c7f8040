#pragma once
#include <QImage>
#include "minimap/TMinimapTileID.h"
namespace velmo::minimap {

/// One tile to draw: where it lies and its colour image, a copy that shares the tile's pixels.
struct TMinimapTileRenderInfo
{
    TMinimapTileID m_TileID;
    QImage m_ColorImage;
};

} // namespace velmo::minimap
