/*
 * Emits its signal first, then settles the event's fate by the return value: true stops it before
 * the watched object, false lets it through.
 */
#include "qmlcomponents/TNotMouseMoveEventFilter.h"
#include <QEvent>

namespace velmo::qmlcomponents {

bool TNotMouseMoveEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::MouseTrackingChange:
        Q_EMIT notMouseMoveEventHappend();
        return true;
    case QEvent::KeyPress:
    case QEvent::Close:
        Q_EMIT notMouseMoveEventHappend();
        return false;
    // Mouse moves end up here and raise no signal.
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace velmo::qmlcomponents
