#pragma once
#include <memory>
#include <mutex>
#include <unordered_map>
#include <QColor>
#include <QQuickItem>
#include "renderer/TSpriteDrawCommand.h"
class QSGSimpleTextureNode;
class QSGTexture;
namespace velmo::game { class IGameSession; }
namespace velmo::renderer {
class TAppearanceInstanceSpriteInfoTextureProvider;
class TWorldMapCamera;
} // namespace velmo::renderer
namespace velmo::worldmap {
class TWorldMapRenderProvider;
class TWorldMapViewport;

/// Draw commands that show the same sprite at the same place, highlighted or not, are one key
/// of the node cache; their floor and hidden flag do not count.
struct TSpriteDrawCommandNodeKeyHash
{
    std::size_t operator()(const TSpriteDrawCommand &Command) const;
};
struct TSpriteDrawCommandNodeKeyEqual
{
    bool operator()(const TSpriteDrawCommand &A, const TSpriteDrawCommand &B) const;
};

/// What the world-map item drew since its counters were last taken: per paint the sprites drawn
/// and the time the paint took (microseconds), each as minimum, maximum and mean; all 0 without
/// a paint.
struct TWorldMapDrawCounters
{
    quint32 m_Paints = 0;
    quint32 m_SpritesMinimum = 0;
    quint32 m_SpritesMaximum = 0;
    quint32 m_SpritesAverage = 0;
    qint64 m_PaintTimeMinimum = 0;
    qint64 m_PaintTimeMaximum = 0;
    qint64 m_PaintTimeAverage = 0;
};

/// The Qt Quick item that shows the world map: one textured node per sprite of the render
/// provider's draw list, under a transform node that carries the camera. A sprite drawn at the
/// same place as in the previous frame keeps its node; sprites of the highlighted instance get
/// the pulsing highlight material (baked into the picture under the software renderer).
class TWorldMapQuickItem : public QQuickItem
{
    Q_OBJECT
public:
    explicit TWorldMapQuickItem(QQuickItem *pParent = nullptr);
    ~TWorldMapQuickItem() override;

    /// Takes the session's viewport, render provider and camera; null clears them.
    void setGameSession(const std::shared_ptr<game::IGameSession> &pSession);
    /// The nodes kept for the next frame.
    std::size_t cachedNodeCount() const { return m_NodeCache.size(); }
    /// The node that draws the command's sprite at its place, or null.
    QSGSimpleTextureNode *cachedNode(const TSpriteDrawCommand &Command) const;
    /// The colour of the highlight of the last update, its alpha pulsing.
    QColor highlightColour() const { return m_HighlightColour; }
    /// The counters since the last call, which starts them anew.
    TWorldMapDrawCounters takeDrawCounters();
    /// Whether the last paint left out a sprite whose sheet was not decoded yet: the map is
    /// not complete until it is painted again.
    bool lastPaintMissedSprites() const { return m_MissedSprites; }

public Q_SLOTS:
    /// Called by the window as its scene graph goes: the cached nodes' textures live in its atlas.
    void invalidateSceneGraph();

protected:
    QSGNode *updatePaintNode(QSGNode *pOldNode, UpdatePaintNodeData *pData) override;

private:
    struct TCachedNode
    {
        QSGSimpleTextureNode *m_pNode = nullptr;
        std::shared_ptr<QSGTexture> m_pTexture;
    };
    using TNodeCache = std::unordered_map<TSpriteDrawCommand, TCachedNode, TSpriteDrawCommandNodeKeyHash,
                                          TSpriteDrawCommandNodeKeyEqual>;

    void applyHighlightMaterial(QSGSimpleTextureNode &Node, bool Highlighted, bool SoftwareRenderer) const;
    QSGNode *buildPaintNode(QSGNode *pOldNode);
    std::shared_ptr<QSGTexture> textureFor(const TSpriteDrawCommand &Command, bool SoftwareRenderer) const;
    void deleteUnusedNodes();

    std::shared_ptr<TWorldMapRenderProvider> m_pRenderProvider;
    std::shared_ptr<TWorldMapViewport> m_pViewport;
    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera;
    renderer::TAppearanceInstanceSpriteInfoTextureProvider *m_pTextureProvider = nullptr;
    QColor m_HighlightColour{255, 225, 55, 255};
    TNodeCache m_NodeCache;
    bool m_MissedSprites = false;
    /// The paint counts on the render thread, the client takes them on the GUI thread.
    std::mutex m_CountersMutex;
    quint32 m_Paints = 0;
    quint32 m_SpritesMinimum = 0;
    quint32 m_SpritesMaximum = 0;
    quint64 m_SpritesSum = 0;
    qint64 m_PaintTimeMinimum = 0;
    qint64 m_PaintTimeMaximum = 0;
    qint64 m_PaintTimeSum = 0;
};

/// (sin(t / 100) x 0.15 + 0.65) x 0.75 for t milliseconds of the wall clock: between 0.375 and 0.6.
double worldMapHighlightAlpha(qint64 WallClockMilliseconds);

} // namespace velmo::worldmap
