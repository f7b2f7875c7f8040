#pragma once
#include <memory>
#include <QQuickItem>
namespace velmo::game { class IGameSession; }
namespace velmo::worldmap {
class TWorldMapRenderProvider;
class TWorldMapViewport;

/// Draws the frame's light map, one pixel per field, multiplied over the world map below it in
/// the same pass (no offscreen layer); the map window scales it by 32 so that each pixel covers
/// its field. Without OpenGL (the software renderer, which has no light) it draws nothing.
class TLightmapPaintedItem : public QQuickItem
{
    Q_OBJECT
public:
    explicit TLightmapPaintedItem(QQuickItem *pParent = nullptr);
    ~TLightmapPaintedItem() override;

    /// Takes the session's viewport and render provider; null clears them.
    void setGameSession(const std::shared_ptr<game::IGameSession> &pSession);
    /// Puts the top-left pixel over the first field of the stored map area, scrolled with the
    /// player, and takes the size of the frame's light map.
    void updatePosition();

protected:
    QSGNode *updatePaintNode(QSGNode *pOldNode, UpdatePaintNodeData *pData) override;

private:
    std::shared_ptr<TWorldMapRenderProvider> m_pRenderProvider;
    std::shared_ptr<TWorldMapViewport> m_pViewport;
};

} // namespace velmo::worldmap
