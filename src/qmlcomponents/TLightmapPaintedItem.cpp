/*
 * Lays the light map over the world map as one textured rectangle. setGameSession stores the
 * viewport and render provider; updatePosition uses both to place and size the item, while
 * updatePaintNode needs only the provider and makes a new texture on each call that draws. The
 * node itself is kept and refilled between calls.
 */
#include "TLightmapPaintedItem.h"
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGRendererInterface>
#include <QSGTexture>
#include "game/IGameSession.h"
#include "qmlcomponents/TLightmapMultiplyMaterial.h"
#include "renderer/TWorldMapRenderProvider.h"
#include "worldmap/TLightMap.h"
#include "worldmap/TWorldMapViewport.h"

namespace velmo::worldmap {
namespace {
constexpr qint32 LightmapFieldSize = 32;

QSGGeometryNode *createLightmapNode()
{
    auto *pNode = new QSGGeometryNode;
    auto *pGeometry = new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 4);
    pGeometry->setDrawingMode(QSGGeometry::DrawTriangleStrip);
    pNode->setGeometry(pGeometry);
    // With both ownership flags set, deleting the node also frees its geometry and material.
    pNode->setFlag(QSGNode::OwnsGeometry);
    pNode->setMaterial(new TLightmapMultiplyMaterial);
    pNode->setFlag(QSGNode::OwnsMaterial);
    return pNode;
}

} // namespace

TLightmapPaintedItem::TLightmapPaintedItem(QQuickItem *pParent) : QQuickItem(pParent)
{
    setFlag(ItemHasContents);
    // Positions are computed for the top-left corner, so scaling must leave that corner in place.
    // Scaled by 32 about its centre, an item 20 wide would start 310 pixels too far left.
    setTransformOrigin(TopLeft);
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
    // With the origin at field 100 and the view scrolled to 3210, x becomes 3200 - 3210 = -10.
    setPosition(QPointF(origin.getX() * LightmapFieldSize - scrolled.getX(),
                        origin.getY() * LightmapFieldSize - scrolled.getY()));
    // One pixel per field of this frame's light map.
    if (const std::shared_ptr<TLightMap> pLightMap = m_pRenderProvider ? m_pRenderProvider->getLightMap() : nullptr)
        setSize(QSizeF(pLightMap->width(), pLightMap->height()));
}

QSGNode *TLightmapPaintedItem::updatePaintNode(QSGNode *pOldNode, UpdatePaintNodeData *)
{
    // The provider replaces its map next frame; this copy keeps the one being drawn alive.
    const std::shared_ptr<TLightMap> pLightMap = m_pRenderProvider ? m_pRenderProvider->getLightMap() : nullptr;
    const bool openGL = window() && window()->rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL;
    // The old node must be deleted here, as returning null does not free it.
    if (!pLightMap || !openGL) {
        delete pOldNode;
        return nullptr;
    }
    const QImage image = pLightMap->toImage();

    auto *pNode = static_cast<QSGGeometryNode *>(pOldNode);
    if (!pNode)
        pNode = createLightmapNode();
    auto *pMaterial = static_cast<TLightmapMultiplyMaterial *>(pNode->material());
    pMaterial->setTexture(std::unique_ptr<QSGTexture>(window()->createTextureFromImage(image)));
    const QSizeF size = image.size();
    // Takes its texture coordinates from the new texture, so it must follow setTexture.
    QSGGeometry::updateTexturedRectGeometry(pNode->geometry(), QRectF(QPointF(), size),
                                            pMaterial->texture()->normalizedTextureSubRect());
    // Both were changed in place, which the renderer does not notice unless told.
    pNode->markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
    return pNode;
}

} // namespace velmo::worldmap
