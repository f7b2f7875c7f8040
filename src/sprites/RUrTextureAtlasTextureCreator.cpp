/*
 * Turns images into scene graph textures with shared ownership; the window is not owned and must
 * outlive this object's use.
 */
#include "RUrTextureAtlasTextureCreator.h"
#include <QQuickWindow>
#include <QSGTexture>
#include "sprites/SpritesheetTypes.h"

namespace velmo::sprites {

RUrTextureAtlasTextureCreator::RUrTextureAtlasTextureCreator(QQuickWindow *pWindow) : m_pWindow(pWindow)
{
    registerSpritesheetMetaTypes();
}

RUrTextureAtlasTextureCreator::~RUrTextureAtlasTextureCreator() = default;

std::shared_ptr<QSGTexture> RUrTextureAtlasTextureCreator::createTexture(const QImage &Image)
{
    QSGTexture *pTexture = m_pWindow->createTextureFromImage(Image, QQuickWindow::TextureCanUseAtlas);
    if (!pTexture)
        return nullptr;
    // The last owner may let go on another thread; deleteLater leaves the deletion to the
    // texture's own.
    return std::shared_ptr<QSGTexture>(pTexture, [](QSGTexture *pReleased) { pReleased->deleteLater(); });
}

} // namespace velmo::sprites
