#pragma once
#include <memory>
#include <vector>
#include "minimap/TMinimapMarker.h"
namespace velmo::minimap {
class TMinimapMarkerStorage;
class TMinimapVisibleArea;

/// The markers the overlay shows: those near the visible area.
class TMinimapMarkerRenderProvider
{
public:
    TMinimapMarkerRenderProvider(std::shared_ptr<TMinimapVisibleArea> pVisibleArea,
                                 std::shared_ptr<TMinimapMarkerStorage> pMarkerStorage);
    virtual ~TMinimapMarkerRenderProvider() = default;

    /// In coordinate order.
    virtual std::vector<std::shared_ptr<TMinimapMarker>> getRenderInfo() const;

private:
    std::shared_ptr<TMinimapVisibleArea> m_pVisibleArea;
    std::shared_ptr<TMinimapMarkerStorage> m_pMarkerStorage;
};

} // namespace velmo::minimap
