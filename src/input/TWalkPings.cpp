#include "TWalkPings.h"

namespace velmo::input {

quint64 TWalkPings::messageSent(bool WithSteps)
{
    ++m_MessagesSent;
    if (WithSteps) {
        m_LastSteps = m_MessagesSent;
        m_StepsReadAt.reset();
    }
    return m_MessagesSent;
}

void TWalkPings::pingSent(shared::TMilliseconds At)
{
    m_Outstanding.push_back({At, m_MessagesSent});
    if (m_Outstanding.size() > PingsKept) {
        m_Outstanding.pop_front();
    }
    m_LastPingSentAt = At;
}

TWalkPings::TAnswer TWalkPings::pingAnswered(shared::TMilliseconds SentAt, shared::TMilliseconds EndsUpTo,
                                             shared::TMilliseconds Now)
{
    // Answers come in the order of the pings: any older ping still noted was one whose answer the
    // walk did not hear (it came before the walk listened).
    while (!m_Outstanding.empty() && m_Outstanding.front().m_SentAt < SentAt) {
        m_Outstanding.pop_front();
    }
    if (m_Outstanding.empty() || m_Outstanding.front().m_SentAt != SentAt) {
        return {false, false};
    }
    const quint64 read = m_Outstanding.front().m_MessagesBefore;
    m_Outstanding.pop_front();
    m_LastAnsweredPingSentAt = SentAt;
    while (!m_Outstanding.empty() && m_Outstanding.front().m_SentAt <= EndsUpTo) {
        m_Outstanding.pop_front();
    }
    if (read > m_MessagesRead) {
        m_MessagesRead = read;
    }
    if (m_LastSteps > 0 && m_MessagesRead >= m_LastSteps && !m_StepsReadAt) {
        m_StepsReadAt = Now;
    }
    return {true, EndsUpTo == SentAt};
}

} // namespace velmo::input
