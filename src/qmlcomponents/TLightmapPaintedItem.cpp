#include "TLightmapPaintedItem.h"
#include <QPainter>
#include "game/IGameSession.h"
#include "renderer/TWorldMapRenderProvider.h"
#include "worldmap/TLightMap.h"
#include "worldmap/TWorldMapViewport.h"

namespace velmo::worldmap {
namespace {
constexpr qint32 FieldSize = 32;
}

TLightmapPaintedItem::TLightmapPaintedItem(QQuickItem *pParent) : QQuickPaintedItem(pParent)
{
    setFlag(ItemHasContents);
    setTransformOrigin(TopLeft);
    // Shows only where the painted light map does not reach.
    setFillColor(Qt::magenta);
    setSize(QSizeF(1, 1));
}

TLightmapPaintedItem::~TLightmapPaintedItem() = default;

void TLightmapPaintedItem::setGameSession(const std::shared_ptr<game::IGameSession> &pSession)
{
    m_pViewport = pSession ? pSession->getWorldMapViewport() : nullptr;
    m_pRenderProvider = pSession ? pSession->getWorldMapRenderProvider() : nullptr;
}

void TLightmapPaintedItem::updatePosition()
{
    if (!m_pViewport)
        return;
    const TWorldMapCoordinate origin = m_pViewport->getStoredVolume().getOrigin();
    const TWorldMapSubfieldCoordinate scrolled = m_pViewport->getScrolledVisibleTopLeft();
    setPosition(QPointF(origin.getX() * FieldSize - scrolled.getX(), origin.getY() * FieldSize - scrolled.getY()));
}

void TLightmapPaintedItem::paint(QPainter *pPainter)
{
    if (!m_pRenderProvider)
        return;
    // The provider replaces its map next frame; this copy keeps the one being painted alive.
    const std::shared_ptr<TLightMap> pLightMap = m_pRenderProvider->getLightMap();
    if (!pLightMap)
        return;
    const QImage image = pLightMap->toImage();
    if (width() != image.width() || height() != image.height())
        setSize(image.size());
    pPainter->drawImage(QPoint(0, 0), image);
}

} // namespace velmo::worldmap
