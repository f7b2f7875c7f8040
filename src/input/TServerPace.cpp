#include "TServerPace.h"
#include <algorithm>
#include <vector>

namespace velmo::input {

void TServerPace::stepsSent(shared::TMilliseconds Now, bool ServerStands)
{
    if (ServerStands) {
        m_SentToStandingServerAt = Now;
        m_MovesSinceSent = 0;
    }
}

void TServerPace::moveSeen(shared::TMilliseconds Now, shared::TMilliseconds StepTime)
{
    if (m_SentToStandingServerAt) {
        // The n-th step's move comes a round trip and n - 1 steps after the steps were sent, or
        // later: a stalled or jittery line and a late server only delay it. The least of these
        // is the round trip.
        const shared::TMilliseconds sample = Now - *m_SentToStandingServerAt - m_MovesSinceSent * StepTime;
        m_RoundTrip = m_MovesSinceSent == 0 ? sample : std::min(*m_RoundTrip, sample);
        if (++m_MovesSinceSent >= MovesMeasured) {
            m_SentToStandingServerAt.reset();
        }
    }
    if (m_LastMoveAt && Now - *m_LastMoveAt < 2 * StepTime) {
        // One step right after the other: a gap that long comes from the server, not a pause of
        // the walk.
        m_Gaps.push_back(Now - *m_LastMoveAt);
        if (m_Gaps.size() > GapsKept) {
            m_Gaps.pop_front();
        }
    }
    m_LastMoveAt = Now;
    m_LastStepTime = StepTime;
}

shared::TMilliseconds TServerPace::roundTrip(shared::TMilliseconds Connection) const
{
    return std::max(m_RoundTrip.value_or(Connection), shared::TMilliseconds(0));
}

shared::TMilliseconds TServerPace::lateness(shared::TMilliseconds StepTime) const
{
    if (m_Gaps.empty()) {
        return shared::TMilliseconds(0);
    }
    // The median: a gap stretched by the line's jitter is offset by the next one shortened.
    std::vector<shared::TMilliseconds> gaps(m_Gaps.begin(), m_Gaps.end());
    std::nth_element(gaps.begin(), gaps.begin() + static_cast<std::ptrdiff_t>(gaps.size() / 2), gaps.end());
    return std::clamp(gaps[gaps.size() / 2] - StepTime, shared::TMilliseconds(0), StepTime / 2);
}

bool TServerPace::hasStoodForAStep(shared::TMilliseconds Now) const
{
    return !m_LastMoveAt || Now >= *m_LastMoveAt + m_LastStepTime + lateness(m_LastStepTime);
}

} // namespace velmo::input
