#pragma once
#include "chat/TFleetingTextQueue.h"
namespace velmo::chat {

/// A message queue of the map window with a bounded number of pending messages. A message that
/// arrives while nothing of the queue is on screen stays twice as long.
class TTextMessageQueue : public TFleetingTextQueue
{
public:
    explicit TTextMessageQueue(qint32 Capacity) : m_Capacity(Capacity) {}

    /// A full queue drops its oldest pending message, never the one on screen.
    void enqueue(const QString &Text, qint64 Duration, const QColor &Color) override;

private:
    qint32 m_Capacity;
};

} // namespace velmo::chat
