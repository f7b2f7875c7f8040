/*
 * Feeds waiting texts one at a time into a single display slot as update is called.
 */
#include "chat/TFleetingTextQueue.h"

namespace velmo::chat {

void TFleetingTextQueue::enqueue(const QString &Text, qint64 Duration, const QColor &Color)
{
    m_Pending.push_back(TPendingText{Text, Duration, Color});
}

void TFleetingTextQueue::update(qint64 Now)
{
    m_Current.updateActive(Now);
    if (m_Current.isActive() || m_Pending.empty()) {
        return;
    }
    // A reference into the deque, so the entry may be popped only after show has copied it.
    const TPendingText &next = m_Pending.front();
    m_Current.show(next.m_Text, Now, next.m_Duration, next.m_Color);
    m_Pending.pop_front();
}

} // namespace velmo::chat
