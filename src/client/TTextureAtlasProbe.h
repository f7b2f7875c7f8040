#pragma once
#include <functional>
#include <QSize>
class QQuickWindow;
namespace velmo::client {

/// Finds the largest texture-atlas size, doubling from the configured one up to 4096 on each
/// side, for which the scene graph can create a texture, and exports it as
/// QSG_ATLAS_WIDTH / QSG_ATLAS_HEIGHT.
class TTextureAtlasProbe
{
public:
    /// Tries one size; true when a texture of that size could be made.
    using TTryTexture = std::function<bool(const QSize &)>;

    static QSize probe(const QSize &configured, const TTryTexture &tryTexture);
    /// Probes on the window's scene graph once it is initialised (at once if it already is).
    static void probeWhenReady(QQuickWindow *window, const QSize &configured);
};

} // namespace velmo::client
