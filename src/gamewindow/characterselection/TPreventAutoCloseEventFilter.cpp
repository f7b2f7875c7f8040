/*
 * Reports key, wheel and mouse-button events seen by the filter and leaves all other events
 * unreported.
 */
#include "TPreventAutoCloseEventFilter.h"
#include <QEvent>

namespace velmo::gamewindow {

bool TPreventAutoCloseEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        Q_EMIT preventAutoClose();
        break;
    default:
        break;
    }
    // The base implementation returns false, so the event goes on to its receiver.
    return QObject::eventFilter(watched, event);
}

} // namespace velmo::gamewindow
