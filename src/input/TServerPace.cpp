#include "TServerPace.h"
#include <algorithm>
#include <vector>

namespace velmo::input {

void TServerPace::stepsSent(shared::TMilliseconds Now, bool ServerStands)
{
    m_SentToStandingServerAt = ServerStands ? std::optional<shared::TMilliseconds>(Now) : std::nullopt;
}

void TServerPace::moveSeen(shared::TMilliseconds Now, shared::TMilliseconds StepTime,
                           const std::optional<TSentStep> &Sent)
{
    const shared::TMilliseconds pace = StepTime + lateness(StepTime);
    const shared::TMilliseconds tolerated = tolerance(StepTime);
    const bool hasGap = m_LastMoveAt.has_value();
    const shared::TMilliseconds gap = hasGap ? Now - *m_LastMoveAt : shared::TMilliseconds(0);
    // The next step of the same path was queued at the server behind the one before: the gap is
    // the server's own. The first step of a message may have waited for the message instead.
    const bool fromTheQueue =
        Sent && m_LastSent && Sent->m_SentAt == m_LastSent->m_SentAt && Sent->m_Index == m_LastSent->m_Index + 1;
    // Moves that come together were held up on the line, or brought sooner by a fall of its
    // delay: their gaps are not the server's.
    const bool together = hasGap && gap < StepTime / 6;
    if (fromTheQueue && hasGap && !together && !m_HeldUpTogether && gap < 2 * StepTime) {
        m_Gaps.push_back(gap);
        if (m_Gaps.size() > GapsKept) {
            m_Gaps.pop_front();
        }
    }
    // Those held up after a long gap say nothing of the line's delay; those that come together
    // after the world's pace show the delay fell.
    m_HeldUpTogether = hasGap && (gap > 2 * pace || (together && m_HeldUpTogether));
    if (hasGap && !(together && m_HeldUpTogether)) {
        // Moves held up on the line only shift time between gaps: the sum of them keeps what the
        // line did to the moves since the round trip was measured.
        m_OffsetFromPace += gap - pace;
    }
    if (hasGap && fromTheQueue) {
        // Between steps the server had queued, only its lateness and the line back stretch a gap;
        // moves held up and then brought together take back what the long gap added.
        m_LaterBack += gap - pace;
    }
    if (Sent) {
        const shared::TMilliseconds sample = Now - Sent->m_SentAt - static_cast<qint64>(Sent->m_Index) * StepTime;
        const bool fromStanding =
            Sent->m_Index == 0 && m_SentToStandingServerAt && Sent->m_SentAt == *m_SentToStandingServerAt;
        // A message that came after the server was due for its step kept the server waiting:
        // the step followed the one before later than the server's pace.
        const bool waitedFor = !fromTheQueue && Sent->m_Index == 0 && hasGap && gap > pace + tolerated &&
                               (!m_RoundTrip || sample > *m_RoundTrip);
        if (fromStanding) {
            // The server took the step as the message came, on its next tick.
            measured(sample - lateness(StepTime));
        } else if (waitedFor) {
            tookAsItCame(sample - lateness(StepTime), tolerated);
        } else if (m_RoundTrip && sample < *m_RoundTrip) {
            m_RoundTrip = std::max(sample, shared::TMilliseconds(0));
        }
    }
    if (m_RoundTrip && m_OffsetFromPace < -tolerated) {
        // The moves come sooner than the server can take its steps: the line's delay fell, and as
        // far as the walk can tell, the same each way.
        measured(*m_RoundTrip + 2 * m_OffsetFromPace);
    }
    m_LastMoveAt = Now;
    m_LastSent = Sent;
}

void TServerPace::tookAsItCame(shared::TMilliseconds Sample, shared::TMilliseconds Tolerated)
{
    if (!m_RoundTrip || Sample <= *m_RoundTrip + Tolerated) {
        measured(Sample);
        return;
    }
    // Longer than the walk measured: the line's delay rose, or the message or its move was held
    // up on a line that stalled for a while, or by the client's own busy frames. A rise shows in
    // the moves back as well, as far as the walk can tell the same each way; a hold-up does not,
    // and a second message kept waiting as long tells it is no hold-up.
    const shared::TMilliseconds shownBack =
        *m_RoundTrip + 2 * std::max(m_LaterBack, shared::TMilliseconds(0)) + Tolerated;
    if (Sample <= shownBack || (m_LongerRoundTrip && Sample > *m_RoundTrip + Tolerated)) {
        measured(m_LongerRoundTrip ? std::min(Sample, *m_LongerRoundTrip) : Sample);
        return;
    }
    m_LongerRoundTrip = Sample;
}

void TServerPace::measured(shared::TMilliseconds Measured)
{
    m_RoundTrip = std::max(Measured, shared::TMilliseconds(0));
    m_OffsetFromPace = shared::TMilliseconds(0);
    m_LaterBack = shared::TMilliseconds(0);
    m_LongerRoundTrip.reset();
}

shared::TMilliseconds TServerPace::roundTrip(shared::TMilliseconds Connection) const
{
    return std::max(m_RoundTrip.value_or(Connection), shared::TMilliseconds(0));
}

shared::TMilliseconds TServerPace::lateness(shared::TMilliseconds StepTime) const
{
    if (m_Gaps.size() < 2) {
        // One gap alone may be a rise of the line back: taken for the server's lateness, it would
        // hide that rise from the moves that follow, and the walk would wait for a second message
        // to believe it.
        return shared::TMilliseconds(0);
    }
    // The lower middle: a gap stretched by the line's jitter is offset by the next one shortened,
    // and of two gaps the longer one is the more likely to be stretched.
    std::vector<shared::TMilliseconds> gaps(m_Gaps.begin(), m_Gaps.end());
    const auto middle = gaps.begin() + static_cast<std::ptrdiff_t>((gaps.size() - 1) / 2);
    std::nth_element(gaps.begin(), middle, gaps.end());
    return std::clamp(*middle - StepTime, shared::TMilliseconds(0), StepTime / 2);
}

shared::TMilliseconds TServerPace::tolerance(shared::TMilliseconds StepTime) const
{
    shared::TMilliseconds spread{0};
    if (!m_Gaps.empty()) {
        const auto [shortest, longest] = std::minmax_element(m_Gaps.begin(), m_Gaps.end());
        spread = *longest - *shortest;
    }
    return std::max(StepTime / 6, spread);
}

bool TServerPace::hasStoodForAStep(shared::TMilliseconds Now, shared::TMilliseconds StepTime) const
{
    return !m_LastMoveAt || Now >= *m_LastMoveAt + StepTime + lateness(StepTime);
}

} // namespace velmo::input
