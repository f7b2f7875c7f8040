#include "TServerPace.h"
#include <algorithm>
#include <vector>

namespace velmo::input {

bool TServerPace::moveSeen(shared::TMilliseconds Now, shared::TMilliseconds StepTime,
                           const std::optional<TSentStep> &Sent, shared::TMilliseconds RoundTrip)
{
    // The next step of the same path was queued at the server behind the one before: the gap is
    // the server's own, as far as the line's jitter lets it show.
    const bool fromTheQueue = Sent && m_LastSent && Sent->m_SentAt == m_LastSent->m_SentAt &&
                              Sent->m_Index == m_LastSent->m_Index + 1;
    const std::optional<shared::TMilliseconds> gap =
        m_LastMoveAt ? std::optional<shared::TMilliseconds>(Now - *m_LastMoveAt) : std::nullopt;
    if (fromTheQueue && gap) {
        // Moves that come together were held up on the line, and one long gap before them holds
        // the hold-up: neither is the server's pace.
        if (*gap >= StepTime / 6 && *gap < 2 * StepTime) {
            m_LatenessSeen.push_back(*gap - StepTime);
            if (m_LatenessSeen.size() > GapsKept) {
                m_LatenessSeen.pop_front();
            }
        }
    }
    m_StepTimes += StepTime;
    m_Moves.push_back({Now - m_StepTimes, RoundTrip, gap && *gap <= pace(StepTime) + StepTime / 6});
    if (m_Moves.size() > MovesKept) {
        m_Moves.pop_front();
    }
    m_LastMoveAt = Now;
    m_LastSent = Sent;
    return fromTheQueue;
}

shared::TMilliseconds TServerPace::lateness(shared::TMilliseconds StepTime) const
{
    if (m_LatenessSeen.size() < 2) {
        return shared::TMilliseconds(0);
    }
    // The lower middle: a gap stretched by the line's jitter is offset by the next one shortened,
    // and of two gaps the longer one is the more likely to be stretched.
    std::vector<shared::TMilliseconds> lateness(m_LatenessSeen.begin(), m_LatenessSeen.end());
    const auto middle = lateness.begin() + static_cast<std::ptrdiff_t>((lateness.size() - 1) / 2);
    std::nth_element(lateness.begin(), middle, lateness.end());
    return std::clamp(*middle, shared::TMilliseconds(0), StepTime / 2);
}

shared::TMilliseconds TServerPace::latenessAtMost() const
{
    return m_LatenessSeen.empty() ? shared::TMilliseconds(0)
                                  : std::max(*std::max_element(m_LatenessSeen.begin(), m_LatenessSeen.end()),
                                             shared::TMilliseconds(0));
}

std::optional<shared::TMilliseconds> TServerPace::roundTripAtMost(shared::TMilliseconds Tolerance) const
{
    if (m_Moves.size() < 2) {
        return std::nullopt;
    }
    // The server took the last move's step at least the step times since after an earlier one:
    // where it came sooner, the line back brought it sooner by the difference.
    std::optional<shared::TMilliseconds> atMost;
    const TMove &last = m_Moves.back();
    for (auto earlier = m_Moves.begin(); earlier + 1 != m_Moves.end(); ++earlier) {
        const shared::TMilliseconds sooner = earlier->m_Level - last.m_Level - Tolerance;
        if (earlier->m_Steady && sooner > shared::TMilliseconds(0)) {
            const shared::TMilliseconds roundTrip =
                std::max(earlier->m_RoundTrip - 2 * sooner, shared::TMilliseconds(0));
            atMost = atMost ? std::min(*atMost, roundTrip) : roundTrip;
        }
    }
    return atMost;
}

} // namespace velmo::input
