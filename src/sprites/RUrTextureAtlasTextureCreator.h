#pragma once
#include <memory>
class QImage;
class QQuickWindow;
class QSGTexture;
namespace velmo::sprites {

/// Uploads images into the texture atlas of one Qt Quick window. Call it where the window's
/// scene graph may create textures (its render thread, or the GUI thread with the basic loop).
class RUrTextureAtlasTextureCreator
{
public:
    explicit RUrTextureAtlasTextureCreator(QQuickWindow *pWindow);
    virtual ~RUrTextureAtlasTextureCreator();

    /// Null when the window's scene graph is not initialised yet. The texture is released with
    /// deleteLater, on the thread that owns it.
    virtual std::shared_ptr<QSGTexture> createTexture(const QImage &Image);

private:
    QQuickWindow *m_pWindow;
};

} // namespace velmo::sprites
