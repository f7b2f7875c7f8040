/*
 * Doubles one side at a time until a texture cannot be made or a side would pass the limit, and
 * leaves the last size that worked in the environment. The try is a callback, so the search itself
 * needs no window; probeWhenReady supplies the one that makes real textures.
 */
#include "TTextureAtlasProbe.h"
#include <memory>
#include <QDebug>
#include <QImage>
#include <QQuickWindow>
#include <QSGTexture>

namespace velmo::client {
namespace {

constexpr int s_LargestSide = 4096;

void exportSize(const QSize &size)
{
    qputenv("QSG_ATLAS_WIDTH", QByteArray::number(size.width()));
    qputenv("QSG_ATLAS_HEIGHT", QByteArray::number(size.height()));
}

bool tryWindowTexture(QQuickWindow *window, const QSize &size)
{
    QImage image(size, QImage::Format_RGBA8888);
    if (image.isNull()) {
        return false;
    }
    image.fill(Qt::magenta);
    QSGTexture *texture = window->createTextureFromImage(image, QQuickWindow::TextureHasMipmaps);
    if (!texture) {
        return false;
    }
    delete texture; // we are on the scene graph's thread, with its context current
    return true;
}

} // namespace

// From 512 x 512 it tries that size, then 1024 x 512, 1024 x 1024, 2048 x 1024 and so on. The
// configured size is returned even when its own try fails.
QSize TTextureAtlasProbe::probe(const QSize &configured, const TTryTexture &tryTexture)
{
    QSize current = configured;
    QSize largest = configured;
    exportSize(largest);
    while (current.width() <= s_LargestSide && current.height() <= s_LargestSide) {
        if (!tryTexture(current)) {
            break;
        }
        largest = current;
        exportSize(largest);
        if (current.width() > current.height()) {
            current.setHeight(current.height() * 2);
        } else {
            current.setWidth(current.width() * 2);
        }
    }
    return largest;
}

void TTextureAtlasProbe::probeWhenReady(QQuickWindow *window, const QSize &configured)
{
    // Set before any probing, so the variables hold the configured size while the scene graph is
    // still starting.
    exportSize(configured);
    // Textures can only be made once the scene graph has its context; probing earlier would
    // always stop at the configured size.
    auto run = [window, configured] {
        const QSize size = probe(configured, [window](const QSize &s) { return tryWindowTexture(window, s); });
        qInfo() << "Texture atlas size" << size.width() << "x" << size.height();
    };
    if (window->isSceneGraphInitialized()) {
        run();
    } else {
        // The slot needs its own handle, known only after connect returns, hence the shared
        // holder. It disconnects first because the signal can come again when the scene graph is
        // rebuilt.
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = QObject::connect(
            window, &QQuickWindow::sceneGraphInitialized, window,
            [run, connection] {
                QObject::disconnect(*connection);
                run();
            },
            Qt::DirectConnection);
    }
}

} // namespace velmo::client
