#pragma once
#include <memory>
#include <vector>
#include "minimap/TMinimapTileRenderInfo.h"
namespace velmo::minimap {
class TMinimapTileStorage;
class TMinimapVisibleArea;

/// The tiles the minimap item draws: those in memory that overlap the visible area.
class TMinimapRenderProvider
{
public:
    TMinimapRenderProvider(std::shared_ptr<TMinimapTileStorage> pTileStorage,
                           std::shared_ptr<TMinimapVisibleArea> pVisibleArea);
    virtual ~TMinimapRenderProvider() = default;

    /// In the order of the storage's tile map.
    virtual std::vector<TMinimapTileRenderInfo> getRenderInfo() const;

private:
    std::shared_ptr<TMinimapTileStorage> m_pTileStorage;
    std::shared_ptr<TMinimapVisibleArea> m_pVisibleArea;
};

} // namespace velmo::minimap
