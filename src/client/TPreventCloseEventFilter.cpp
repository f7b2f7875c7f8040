/*
 * Swallows close events while armed and emits a signal for each; other events go on to their
 * receiver.
 */
#include "TPreventCloseEventFilter.h"
#include <QEvent>

namespace velmo::client {

bool TPreventCloseEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched)
    if (m_Armed && event->type() == QEvent::Close) {
        event->ignore();
        Q_EMIT preventedClose();
        return true;
    }
    return false;
}

} // namespace velmo::client
