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
    // The gap is the step the server took before, at the time it had when the server began it.
    const shared::TMilliseconds stepBefore = m_LastStepTime.value_or(StepTime);
    // The level goes by the pace as the moves before showed it: a gap that holds a rise of the
    // line's delay is no lateness of the server's.
    const shared::TMilliseconds paceBefore = stepBefore + middleLateness(stepBefore);
    if (fromTheQueue && gap) {
        // Moves that come together were held up on the line, and one long gap before them holds
        // the hold-up: neither is the server's pace.
        if (*gap >= stepBefore / 6 && *gap < 2 * stepBefore) {
            m_LatenessSeen.push_back(*gap - stepBefore);
            if (m_LatenessSeen.size() > GapsKept) {
                m_LatenessSeen.pop_front();
            }
        }
    }
    if (m_LastStepTime) {
        m_StepTimes += stepBefore;
        // Where the server waited for the message of this step, the gap holds the wait: the level
        // at the server's pace goes on from the move before.
        m_Paces += fromTheQueue || !gap ? paceBefore : *gap;
    }
    // A move that comes together with the one before was held up with it (a stall of the line
    // lets them through at once): no more steady than the one after the silence.
    m_Moves.push_back(
        {Now - m_StepTimes, RoundTrip, gap && *gap >= stepBefore / 6 && *gap <= pace(stepBefore) + stepBefore / 6});
    if (m_Moves.size() > MovesKept) {
        m_Moves.pop_front();
    }
    m_Levels.push_back({Now, Now - m_Paces});
    if (m_Levels.size() > LevelsKept) {
        m_Levels.pop_front();
    }
    m_LastMoveAt = Now;
    m_LastSent = Sent;
    m_LastStepTime = StepTime;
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

shared::TMilliseconds TServerPace::middleLateness(shared::TMilliseconds StepTime) const
{
    if (m_LatenessSeen.size() < 2) {
        return shared::TMilliseconds(0);
    }
    // The middle, of an even number the mean of both middles, but of two the lower: unlike the
    // lower middle, it does not drift where the lateness is at random, and one gap that held a
    // rise of the line's delay moves it little.
    std::vector<shared::TMilliseconds> lateness(m_LatenessSeen.begin(), m_LatenessSeen.end());
    std::sort(lateness.begin(), lateness.end());
    const std::size_t size = lateness.size();
    const shared::TMilliseconds middle =
        size == 2 ? lateness.front() : (lateness[(size - 1) / 2] + lateness[size / 2]) / 2;
    return std::clamp(middle, shared::TMilliseconds(0), StepTime / 2);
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

std::optional<shared::TMilliseconds> TServerPace::levelAt(shared::TMilliseconds When) const
{
    // The lowest of the last six: moves the line's jitter or the server's lateness held up do not
    // raise it, and a rise of the line's delay shows once six moves came after it.
    std::vector<shared::TMilliseconds> levels;
    for (auto level = m_Levels.rbegin(); level != m_Levels.rend() && levels.size() < LevelsCompared; ++level) {
        if (level->m_At <= When) {
            levels.push_back(level->m_Level);
        }
    }
    if (levels.empty()) {
        return m_Levels.empty() ? std::nullopt : std::optional<shared::TMilliseconds>(m_Levels.front().m_Level);
    }
    return *std::min_element(levels.begin(), levels.end());
}

} // namespace velmo::input
