#pragma once
#include <map>
#include <memory>
#include <QQuickItem>
#include "minimap/TMinimapTileID.h"
class QSGSimpleTextureNode;
namespace velmo::minimap {
class TMinimapRenderProvider;
class TMinimapVisibleArea;
struct TMinimapTileRenderInfo;

/// The QML type "Minimap": draws every visible minimap tile as one texture, placed by the
/// visible area's transform. Textures are kept per colour image and made anew only when a
/// tile's image changes.
class TMinimapQuickItem : public QQuickItem
{
    Q_OBJECT
public:
    explicit TMinimapQuickItem(QQuickItem *parent = nullptr);
    ~TMinimapQuickItem() override;

    void setRenderProviderAndVisibleArea(std::shared_ptr<TMinimapRenderProvider> pRenderProvider,
                                         std::shared_ptr<TMinimapVisibleArea> pVisibleArea);
    /// Textures kept for the tiles drawn in the last frame.
    std::size_t cachedTextureCount() const { return m_TextureNodes.size(); }

protected:
    QSGNode *updatePaintNode(QSGNode *pOldNode, UpdatePaintNodeData *pData) override;
    void hoverEnterEvent(QHoverEvent *pEvent) override;
    void hoverLeaveEvent(QHoverEvent *pEvent) override;
    void releaseResources() override;

private:
    QSGSimpleTextureNode *textureNodeForTile(const TMinimapTileRenderInfo &Tile);
    QSGSimpleTextureNode *createTextureNode(const TMinimapTileRenderInfo &Tile);
    void clearTextureNodes();

    std::shared_ptr<TMinimapRenderProvider> m_pRenderProvider;
    std::shared_ptr<TMinimapVisibleArea> m_pVisibleArea;
    double m_LastScale = 1.0;
    bool m_SoftwareRenderer = false;
    /// By the colour image's QImage::cacheKey, which changes with every change of the image, and
    /// the tile, since blank tiles share one image. The cache owns the nodes; the frame's
    /// transform node only holds them.
    std::map<std::pair<qint64, TMinimapTileID>, std::unique_ptr<QSGSimpleTextureNode>> m_TextureNodes;
};

} // namespace velmo::minimap
