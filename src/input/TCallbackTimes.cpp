/*
 * Keeps the wanted times in an ordered set: the first element is the next one due, and a time
 * asked for twice is held once.
 */
#include "TCallbackTimes.h"

namespace velmo::input {

std::optional<shared::TMilliseconds> TCallbackTimes::ask(shared::TMilliseconds When)
{
    // Compared before the insertion, as When would otherwise be measured against itself.
    const bool earliest = m_Times.empty() || When < *m_Times.begin();
    m_Times.insert(When);
    return earliest ? std::optional<shared::TMilliseconds>(When) : std::nullopt;
}

void TCallbackTimes::calledBack(shared::TMilliseconds Now)
{
    // A time equal to Now counts as done: from {3, 5, 8} a call at 5 leaves {8}.
    m_Times.erase(m_Times.begin(), m_Times.upper_bound(Now));
}

std::optional<shared::TMilliseconds> TCallbackTimes::earliest() const
{
    return m_Times.empty() ? std::nullopt : std::optional<shared::TMilliseconds>(*m_Times.begin());
}

} // namespace velmo::input
