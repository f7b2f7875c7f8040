#include "QtRenderer.h"
#include <atomic>
#include <optional>
#include <stdexcept>
#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>

namespace velmo::client {
namespace {

std::atomic<int> s_ActiveRendererId{0};
std::optional<bool> s_DesktopOpenGL;

// There is no GL tester or ANGLE here: desktop OpenGL counts as supported when a context can
// actually be created and made current, which also covers Mesa's software rasteriser.
bool probeDesktopOpenGL()
{
    if (!QCoreApplication::instance() || !qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        return false;
    }
    QOpenGLContext context;
    if (!context.create()) {
        return false;
    }
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    const bool current = surface.isValid() && context.makeCurrent(&surface);
    if (current) {
        context.doneCurrent();
    }
    return current;
}

bool hasDesktopOpenGL()
{
    if (!s_DesktopOpenGL) {
        s_DesktopOpenGL = probeDesktopOpenGL();
    }
    return *s_DesktopOpenGL;
}

} // namespace

bool isRendererSupported(EQtRenderer renderer)
{
    switch (renderer) {
    case EQtRenderer::Automatic:
    case EQtRenderer::Software:
        return true;
    case EQtRenderer::DesktopOpenGL:
        return hasDesktopOpenGL();
    case EQtRenderer::SoftwareOpenGL:
    case EQtRenderer::AngleV1:
    case EQtRenderer::AngleCurrent:
        return false; // no emulated OpenGL or ANGLE libraries on this platform
    }
    throw std::invalid_argument("illegal value for EQtRenderer");
}

EQtRenderer resolveAutomaticRenderer()
{
    if (isRendererSupported(EQtRenderer::DesktopOpenGL)) {
        return EQtRenderer::DesktopOpenGL;
    }
    if (isRendererSupported(EQtRenderer::AngleV1)) {
        return EQtRenderer::AngleV1;
    }
    return EQtRenderer::Software;
}

void applyRendererSelection(EQtRenderer renderer)
{
    switch (renderer) {
    case EQtRenderer::Automatic:
        break;
    case EQtRenderer::DesktopOpenGL:
        // Only the platform that has a choice of GL libraries reads it, and only before the
        // application object exists; desktop GL is what this platform uses anyway.
        if (!QCoreApplication::instance()) {
            QCoreApplication::setAttribute(Qt::AA_UseDesktopOpenGL);
        }
        break;
    case EQtRenderer::SoftwareOpenGL:
        QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
        break;
    case EQtRenderer::Software:
        qputenv("QMLSCENE_DEVICE", "softwarecontext");
        break;
    case EQtRenderer::AngleV1:
    case EQtRenderer::AngleCurrent:
        // The ANGLE libraries exist on another platform only; a stored choice of one resolves
        // like the automatic choice.
        qWarning() << "Renderer" << static_cast<int>(renderer)
                   << "is not available on this platform, choosing automatically";
        renderer = resolveAutomaticRenderer();
        applyRendererSelection(renderer);
        return;
    }
    s_ActiveRendererId = static_cast<int>(renderer);
}

int activeRendererId()
{
    return s_ActiveRendererId;
}

void setRendererCapabilitiesForTesting(bool desktopOpenGL)
{
    s_DesktopOpenGL = desktopOpenGL;
}

} // namespace velmo::client
