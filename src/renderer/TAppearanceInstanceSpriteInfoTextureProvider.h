#pragma once
#include <memory>
#include <QObject>
#include "appearances/IAppearanceInstanceSpriteInfo.h"
class QQmlContext;
class QQuickWindow;
class QSGTexture;
namespace velmo::sprites { class RUrTextureAtlasTextureCreator; }
namespace velmo::renderer {
class TSpriteTextureCache;
class TAppearanceInstanceSpriteResolver;

/// The one place that turns sprite infos into textures of one window: cached atlas textures
/// for the scene graph, or uncached scaled ones. QML items find it as a root-context property.
/// Used only where the window's scene graph is built, so it has no locks.
class TAppearanceInstanceSpriteInfoTextureProvider : public QObject
{
    Q_OBJECT
public:
    TAppearanceInstanceSpriteInfoTextureProvider(QQuickWindow *pWindow,
                                                 std::shared_ptr<TAppearanceInstanceSpriteResolver> pResolver);
    ~TAppearanceInstanceSpriteInfoTextureProvider() override;

    /// Null while the sprite cannot be drawn yet (a sheet still decompressing); ask again next frame.
    std::shared_ptr<QSGTexture> textureForSpriteInfo(const appearances::TSpriteInfoPointer &pInfo);
    /// The sprite's source rectangle alone, enlarged by Factor: the texture starts at the
    /// rectangle's top-left corner. Never cached nor in the atlas; null while the sprite cannot
    /// be drawn yet.
    std::shared_ptr<QSGTexture> createScaledSpriteTexture(const appearances::TSpriteInfoPointer &pInfo,
                                                          Qt::TransformationMode Mode, double Factor);
    const std::shared_ptr<TSpriteTextureCache> &getTextureCache() const { return m_pTextureCache; }

    /// The provider set as the root-context property, or null.
    static TAppearanceInstanceSpriteInfoTextureProvider *fromQmlContext(QQmlContext *pContext);

private:
    std::shared_ptr<sprites::RUrTextureAtlasTextureCreator> m_pTextureCreator;
    std::shared_ptr<TSpriteTextureCache> m_pTextureCache;
    QQuickWindow *m_pWindow;
    std::shared_ptr<TAppearanceInstanceSpriteResolver> m_pResolver;
};

} // namespace velmo::renderer

Q_DECLARE_METATYPE(velmo::renderer::TAppearanceInstanceSpriteInfoTextureProvider *)
