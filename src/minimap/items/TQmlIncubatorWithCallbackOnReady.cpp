/*
 * Logs a failed incubation and runs the stored callback when the object is ready, keeping standard
 * exceptions inside.
 */
#include "TQmlIncubatorWithCallbackOnReady.h"
#include <QDebug>
#include "minimap/MinimapLogging.h"

namespace velmo::minimap {

void TQmlIncubatorWithCallbackOnReady::statusChanged(Status NewStatus)
{
    QQmlIncubator::statusChanged(NewStatus);
    if (NewStatus == QQmlIncubator::Error) {
        qCWarning(lcMinimap) << "A minimap marker could not be created:" << errors();
    }
    // An empty callback is normal: the marker controller clears it before letting the incubator
    // go.
    if (NewStatus != QQmlIncubator::Ready || !m_Callback) {
        return;
    }
    // Called from the engine's incubation: nothing may escape into it.
    try {
        m_Callback();
    } catch (const std::exception &error) {
        qCWarning(lcMinimap) << "A minimap marker could not be placed:" << error.what();
    }
}

} // namespace velmo::minimap
