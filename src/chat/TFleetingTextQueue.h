#pragma once
#include <deque>
#include <QColor>
#include <QString>
#include "chat/TFleetingText.h"
namespace velmo::chat {

/// Texts shown one after the other in one place: the current text, and the pending ones that
/// follow when it has expired.
class TFleetingTextQueue
{
public:
    virtual ~TFleetingTextQueue() = default;

    /// Appends a pending text; it is shown by a later update.
    virtual void enqueue(const QString &Text, qint64 Duration, const QColor &Color);
    /// Re-evaluates the current text; once it has expired the oldest pending text takes its
    /// place, shown from Now for its own duration.
    void update(qint64 Now);

    const TFleetingText &current() const { return m_Current; }
    /// Takes the current text off; the next pending one follows at the next update.
    void clearCurrent() { m_Current.clear(); }
    int pendingCount() const { return static_cast<int>(m_Pending.size()); }
    void dropPending() { m_Pending.clear(); }

protected:
    void dropOldestPending() { m_Pending.pop_front(); }

private:
    struct TPendingText
    {
        QString m_Text;
        qint64 m_Duration;
        QColor m_Color;
    };

    std::deque<TPendingText> m_Pending;
    TFleetingText m_Current;
};

} // namespace velmo::chat
