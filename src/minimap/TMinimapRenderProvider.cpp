/*
 * Gathers the tiles to draw by walking the storage's tile map and keeping those the visible area
 * reports as visible. Nothing is loaded here, so a tile that is not in memory is simply absent
 * from the result.
 */
#include "TMinimapRenderProvider.h"
#include "minimap/TMinimapTileStorage.h"
#include "minimap/TMinimapVisibleArea.h"

namespace velmo::minimap {

TMinimapRenderProvider::TMinimapRenderProvider(std::shared_ptr<TMinimapTileStorage> pTileStorage,
                                               std::shared_ptr<TMinimapVisibleArea> pVisibleArea)
    : m_pTileStorage(std::move(pTileStorage)), m_pVisibleArea(std::move(pVisibleArea))
{
}

std::vector<TMinimapTileRenderInfo> TMinimapRenderProvider::getRenderInfo() const
{
    std::vector<TMinimapTileRenderInfo> visible;
    if (!m_pTileStorage || !m_pVisibleArea) {
        return visible;
    }
    for (const auto &entry : *m_pTileStorage->tiles()) {
        if (m_pVisibleArea->isTileVisible(*entry.second)) {
            // QImage shares its pixels until one side writes, so this copies no pixel data.
            visible.push_back({entry.first, entry.second->colorImage()});
        }
    }
    return visible;
}

} // namespace velmo::minimap
