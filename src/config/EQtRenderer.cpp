/*
 * Turns a renderer value into a translation id with a switch that has no default label, so a
 * compiler can warn when an enumerator has no case.
 */
#include "EQtRenderer.h"

namespace velmo::config {

QString rendererName(EQtRenderer renderer)
{
    switch (renderer) {
    case EQtRenderer::Automatic:
        return QStringLiteral("renderer_auto");
    case EQtRenderer::DesktopOpenGL:
        return QStringLiteral("renderer_opengl");
    case EQtRenderer::SoftwareOpenGL:
        return QStringLiteral("renderer_opengl_emulator");
    case EQtRenderer::Software:
        return QStringLiteral("renderer_software");
    case EQtRenderer::AngleV1:
        return QStringLiteral("renderer_anglev1");
    case EQtRenderer::AngleCurrent:
        return QStringLiteral("renderer_anglev2");
    }
    // Reached by a number cast to the enum from outside its listed values.
    return QStringLiteral("dummy_unknown");
}

} // namespace velmo::config
