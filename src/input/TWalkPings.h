#pragma once
#include <cstddef>
#include <deque>
#include <optional>
#include <QtGlobal>
#include "shared/TimeUnits.h"
namespace velmo::input {

/// What the answers to the connection's pings prove to the walk. The connection is ordered: the
/// world reads the walk's messages and the pings in the order they went out, and what it sends
/// comes back in its order. So the answer to a ping proves that the world has read every message
/// sent before that ping, and that every move it made before reading the ping, and every answer
/// it gave to those messages, has come in before the answer. The walk numbers its messages; each
/// ping keeps how many had gone out before it. No clock of its own: every call comes with the
/// session clock's time.
class TWalkPings
{
public:
    /// One of the walk's messages goes out now: answers its number (the first is 1). WithSteps:
    /// it asks the world for steps.
    quint64 messageSent(bool WithSteps);
    /// A ping went out at At, behind every message sent so far.
    void pingSent(shared::TMilliseconds At);
    /// What an answer tells.
    struct TAnswer
    {
        /// The walk heard of its ping going out: it proves what went out before it.
        bool m_Heard;
        /// It is the answer to its ping as far as the order tells: it ended no ping sent over its
        /// own while that was overdue, whose answer it may be instead. Its round trip is the line's.
        bool m_Measures;
    };
    /// The answer to the ping sent at SentAt came now, ending the pings sent up to EndsUpTo
    /// besides (sent over it while it was overdue, whose answer it may be instead). Not heard
    /// where the walk did not hear of that ping going out (sent before it listened).
    TAnswer pingAnswered(shared::TMilliseconds SentAt, shared::TMilliseconds EndsUpTo, shared::TMilliseconds Now);
    /// How many of the walk's messages the world has surely read.
    quint64 messagesRead() const { return m_MessagesRead; }
    /// Since when the world surely has the steps sent last; none until a ping sent after them is
    /// answered.
    std::optional<shared::TMilliseconds> stepsReadAt() const { return m_StepsReadAt; }
    /// Whether a ping is on its way, or its answer.
    bool isPingOutstanding() const { return !m_Outstanding.empty(); }
    /// When the oldest ping still on its way, or its answer, went out; none when none is.
    std::optional<shared::TMilliseconds> oldestPingSentAt() const
    {
        return m_Outstanding.empty() ? std::nullopt : std::optional<shared::TMilliseconds>(m_Outstanding.front().m_SentAt);
    }
    /// When the newest ping went out; none before the first.
    std::optional<shared::TMilliseconds> lastPingSentAt() const { return m_LastPingSentAt; }
    /// When the newest ping whose answer the walk heard went out: the world has read everything
    /// sent before then, and every move it made before has come in. None before the first answer.
    std::optional<shared::TMilliseconds> lastAnsweredPingSentAt() const { return m_LastAnsweredPingSentAt; }

private:
    /// The connection keeps fewer on their way; beyond these the oldest is forgotten.
    static constexpr std::size_t PingsKept = 16;

    struct TPing
    {
        shared::TMilliseconds m_SentAt;
        /// How many of the walk's messages went out before it.
        quint64 m_MessagesBefore;
    };

    quint64 m_MessagesSent = 0;
    quint64 m_MessagesRead = 0;
    /// The number of the last message with steps.
    quint64 m_LastSteps = 0;
    std::optional<shared::TMilliseconds> m_StepsReadAt;
    std::deque<TPing> m_Outstanding;
    std::optional<shared::TMilliseconds> m_LastPingSentAt;
    std::optional<shared::TMilliseconds> m_LastAnsweredPingSentAt;
};

} // namespace velmo::input
