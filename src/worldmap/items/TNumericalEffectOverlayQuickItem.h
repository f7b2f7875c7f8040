#pragma once
#include <memory>
#include <unordered_map>
#include <QColor>
#include <QFont>
#include <QQuickItem>
#include <QString>
class QSGTexture;
namespace velmo::game { class IGameSession; }
namespace velmo::renderer {
class TNumericalEffectRenderProvider;
class TRenderVolumeProvider;
class TWorldMapCamera;
} // namespace velmo::renderer
namespace velmo::worldmap {
class TWorldMapStorage;

/// Draws the rising numbers over the map as outlined text textures. The node tree is made anew
/// on every paint; a text's texture lives as long as the same text in the same colour is drawn
/// in consecutive paints.
class TNumericalEffectOverlayQuickItem : public QQuickItem
{
    Q_OBJECT
public:
    explicit TNumericalEffectOverlayQuickItem(QQuickItem *parent = nullptr);
    ~TNumericalEffectOverlayQuickItem() override;

    /// Takes the session's number provider, render volume, camera and map; null clears them
    /// and nothing is drawn.
    void setGameSession(std::shared_ptr<game::IGameSession> pSession);

public Q_SLOTS:
    /// Called by the window as its scene graph goes: the text textures live in its atlas.
    void invalidateSceneGraph();

protected:
    void geometryChanged(const QRectF &NewGeometry, const QRectF &OldGeometry) override;
    QSGNode *updatePaintNode(QSGNode *pOldNode, UpdatePaintNodeData *pData) override;

private:
    struct TTextTextureKey
    {
        QString m_Text;
        QFont m_Font;
        QColor m_Color;
        bool operator==(const TTextTextureKey &Other) const
        {
            return m_Text == Other.m_Text && m_Font == Other.m_Font && m_Color == Other.m_Color;
        }
    };
    struct TTextTextureKeyHash
    {
        size_t operator()(const TTextTextureKey &Key) const;
    };
    using TTextTextureCache = std::unordered_map<TTextTextureKey, std::shared_ptr<QSGTexture>, TTextTextureKeyHash>;

    std::shared_ptr<QSGTexture> createTextTexture(const TTextTextureKey &Key) const;

    bool m_Ready = false;
    std::shared_ptr<renderer::TNumericalEffectRenderProvider> m_pRenderProvider;
    std::shared_ptr<renderer::TRenderVolumeProvider> m_pRenderVolumeProvider;
    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera;
    std::shared_ptr<TWorldMapStorage> m_pWorldMapStorage;
    TTextTextureCache m_TextTextures;
};

} // namespace velmo::worldmap
