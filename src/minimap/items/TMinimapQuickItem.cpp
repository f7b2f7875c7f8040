/*
 * Draws the minimap through the Qt Quick scene graph. Each frame gets a fresh transform node
 * carrying the visible area's matrix, and under it hang texture nodes taken from a cache that
 * outlives the frame. After the tiles are attached, cache entries without a parent are dropped, so
 * the cache follows what was drawn last. With the software renderer the images are also scaled
 * beforehand, which ties the cache to the zoom level.
 */
#include "TMinimapQuickItem.h"
#include <cmath>
#include <QDebug>
#include <QQuickWindow>
#include <QSGSimpleTextureNode>
#include <QSGTransformNode>
#include "qmlcomponents/IMouseCursor.h"
#include "renderer/RendererInUse.h"
#include "minimap/MinimapLogging.h"
#include "minimap/TMinimapRenderProvider.h"
#include "minimap/TMinimapVisibleArea.h"

namespace velmo::minimap {

TMinimapQuickItem::TMinimapQuickItem(QQuickItem *parent) : QQuickItem(parent)
{
    setAcceptHoverEvents(true);
    // Without this flag the scene graph does not call updatePaintNode.
    setFlag(QQuickItem::ItemHasContents);
    setTransformOrigin(QQuickItem::TopLeft);
}

TMinimapQuickItem::~TMinimapQuickItem() = default;

void TMinimapQuickItem::setRenderProviderAndVisibleArea(std::shared_ptr<TMinimapRenderProvider> pRenderProvider,
                                                        std::shared_ptr<TMinimapVisibleArea> pVisibleArea)
{
    m_pRenderProvider = std::move(pRenderProvider);
    m_pVisibleArea = std::move(pVisibleArea);
    m_SoftwareRenderer = renderer::isSoftwareRendererInUse();
    update();
}

QSGNode *TMinimapQuickItem::updatePaintNode(QSGNode *pOldNode, UpdatePaintNodeData *)
{
    if (pOldNode) {
        // The texture nodes belong to the cache: only the transform node goes.
        pOldNode->removeAllChildNodes();
        delete pOldNode;
    }
    if (!m_pVisibleArea || !m_pRenderProvider || !window()) {
        return nullptr;
    }
    auto *pTransformNode = new QSGTransformNode();
    pTransformNode->setFlag(QSGNode::OwnedByParent);
    // A failure must not escape into the render code. The tiles attached before it are still
    // drawn, since the transform node is returned either way.
    try {
        pTransformNode->setMatrix(m_pVisibleArea->transform());
        const double scale = m_pVisibleArea->scale();
        // Only pre-scaled images depend on the zoom; otherwise the matrix does the scaling and the
        // textures stay valid. The new scale has to be stored before the loop, because
        // createTextureNode reads it.
        if (m_SoftwareRenderer && scale != m_LastScale) {
            // Pre-scaled images of the old zoom level; none of the nodes has a parent now.
            m_LastScale = scale;
            clearTextureNodes();
        }
        for (const TMinimapTileRenderInfo &tile : m_pRenderProvider->getRenderInfo()) {
            if (QSGSimpleTextureNode *pNode = textureNodeForTile(tile)) {
                pTransformNode->appendChildNode(pNode);
            }
        }
    } catch (const std::exception &error) {
        qCWarning(lcMinimap) << "The minimap could not be drawn:" << error.what();
    }
    // Tiles not drawn in this frame, and images that changed, free their textures now.
    for (auto it = m_TextureNodes.begin(); it != m_TextureNodes.end();) {
        // The old frame's node gave up its children at the start, so a parent here means the tile
        // was attached in this frame. Erasing returns the next iterator, which keeps the loop
        // valid.
        it = it->second->parent() ? std::next(it) : m_TextureNodes.erase(it);
    }
    return pTransformNode;
}

QSGSimpleTextureNode *TMinimapQuickItem::textureNodeForTile(const TMinimapTileRenderInfo &Tile)
{
    // A changed image has a new key and so misses the cache; the node under the old key stays
    // without a parent and goes at the end of the frame.
    const auto key = std::make_pair(Tile.m_ColorImage.cacheKey(), Tile.m_TileID);
    const auto cached = m_TextureNodes.find(key);
    if (cached != m_TextureNodes.end()) {
        return cached->second.get();
    }
    QSGSimpleTextureNode *pNode = createTextureNode(Tile);
    if (pNode) {
        m_TextureNodes.emplace(key, pNode);
    }
    return pNode;
}

QSGSimpleTextureNode *TMinimapQuickItem::createTextureNode(const TMinimapTileRenderInfo &Tile)
{
    QImage image = Tile.m_ColorImage;
    if (m_SoftwareRenderer) {
        // The software renderer scales every frame with the painter: a pre-scaled image is cheaper.
        const int side = static_cast<int>(std::lround(MinimapTileSize * m_LastScale));
        // With a tile size of 256 and a scale of 0.5 the image shrinks to 128 x 128 pixels.
        image = image.scaled(side, side, Qt::KeepAspectRatio, Qt::FastTransformation);
    }
    QSGTexture *pTexture = window()->createTextureFromImage(image);
    if (!pTexture) {
        return nullptr;
    }
    pTexture->setFiltering(QSGTexture::Nearest);
    auto *pNode = new QSGSimpleTextureNode();
    // The rectangle is in map fields and keeps the full tile size even for a pre-scaled image,
    // since the transform node's matrix maps it to pixels.
    pNode->setRect(Tile.m_TileID.getX(), Tile.m_TileID.getY(), MinimapTileSize, MinimapTileSize);
    pNode->setTexture(pTexture);
    // Ties the texture to the node, so erasing a cache entry frees both.
    pNode->setOwnsTexture(true);
    pNode->setFiltering(QSGTexture::Nearest);
    // The cache's unique_ptr deletes the node. Were the flag left on, deleting a transform node
    // would delete its attached texture nodes as well.
    pNode->setFlag(QSGNode::OwnedByParent, false);
    return pNode;
}

void TMinimapQuickItem::clearTextureNodes()
{
    for (auto &entry : m_TextureNodes) {
        // Detached first, so that no transform node keeps a pointer to a node about to be deleted.
        if (QSGNode *pParent = entry.second->parent()) {
            pParent->removeChildNode(entry.second.get());
        }
    }
    m_TextureNodes.clear();
}

void TMinimapQuickItem::hoverEnterEvent(QHoverEvent *pEvent)
{
    QQuickItem::hoverEnterEvent(pEvent);
    if (const auto pCursor = qmlcomponents::instances::MouseCursor) {
        pCursor->onMinimapEntered();
    }
}

void TMinimapQuickItem::hoverLeaveEvent(QHoverEvent *pEvent)
{
    QQuickItem::hoverLeaveEvent(pEvent);
    if (const auto pCursor = qmlcomponents::instances::MouseCursor) {
        pCursor->onMinimapExited();
    }
}

void TMinimapQuickItem::releaseResources()
{
    // The textures belong to the window the item leaves.
    clearTextureNodes();
}

} // namespace velmo::minimap
