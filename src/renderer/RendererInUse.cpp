#include "RendererInUse.h"
#include <QQuickWindow>

namespace velmo::renderer {

bool isSoftwareRendererInUse()
{
    // Both names select the same backend; the start-up writes the second one.
    const QString backend = QQuickWindow::sceneGraphBackend();
    return backend == QLatin1String("software") || backend == QLatin1String("softwarecontext");
}

} // namespace velmo::renderer
