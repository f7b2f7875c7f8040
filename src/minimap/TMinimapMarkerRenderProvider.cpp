/*
 * Answers which markers to draw by asking the marker storage for those near the current visible
 * area; nothing is cached, so each call reflects both objects as they are at that moment.
 */
#include "TMinimapMarkerRenderProvider.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapVisibleArea.h"

namespace velmo::minimap {

TMinimapMarkerRenderProvider::TMinimapMarkerRenderProvider(std::shared_ptr<TMinimapVisibleArea> pVisibleArea,
                                                           std::shared_ptr<TMinimapMarkerStorage> pMarkerStorage)
    : m_pVisibleArea(std::move(pVisibleArea)), m_pMarkerStorage(std::move(pMarkerStorage))
{
}

std::vector<std::shared_ptr<TMinimapMarker>> TMinimapMarkerRenderProvider::getRenderInfo() const
{
    if (!m_pVisibleArea || !m_pMarkerStorage) {
        return {};
    }
    return m_pMarkerStorage->markersInArea(*m_pVisibleArea);
}

} // namespace velmo::minimap
