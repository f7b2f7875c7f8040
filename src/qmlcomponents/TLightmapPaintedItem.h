#pragma once
#include <memory>
#include <QQuickPaintedItem>
namespace velmo::game { class IGameSession; }
namespace velmo::worldmap {
class TWorldMapRenderProvider;
class TWorldMapViewport;

/// Paints the frame's light map, one pixel per field; the map window scales it by 32 and
/// multiplies it over the world map.
class TLightmapPaintedItem : public QQuickPaintedItem
{
    Q_OBJECT
public:
    explicit TLightmapPaintedItem(QQuickItem *pParent = nullptr);
    ~TLightmapPaintedItem() override;

    /// Takes the session's viewport and render provider; null clears them.
    void setGameSession(const std::shared_ptr<game::IGameSession> &pSession);
    /// Puts the top-left pixel over the first field of the stored map area, scrolled with the player.
    void updatePosition();
    void paint(QPainter *pPainter) override;

private:
    std::shared_ptr<TWorldMapRenderProvider> m_pRenderProvider;
    std::shared_ptr<TWorldMapViewport> m_pViewport;
};

} // namespace velmo::worldmap
