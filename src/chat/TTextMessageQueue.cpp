/*
 * Makes room among the pending messages first, then hands the new one to the base with its final
 * duration.
 */
#include "chat/TTextMessageQueue.h"

namespace velmo::chat {

void TTextMessageQueue::enqueue(const QString &Text, qint64 Duration, const QColor &Color)
{
    // The first test keeps a capacity of zero from dropping out of an empty queue.
    if (pendingCount() > 0 && pendingCount() >= m_Capacity) {
        dropOldestPending();
    }
    TFleetingTextQueue::enqueue(Text, current().isActive() ? Duration : Duration * 2, Color);
}

} // namespace velmo::chat
