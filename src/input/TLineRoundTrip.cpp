#include "TLineRoundTrip.h"
#include <algorithm>
#include <vector>

namespace velmo::input {

void TLineRoundTrip::sample(shared::TMilliseconds SentAt, shared::TMilliseconds AnsweredAt)
{
    const TSample sample{SentAt, AnsweredAt, std::max(AnsweredAt - SentAt, shared::TMilliseconds(0))};
    // The newest sample the line measured apart from this one: its answer had come before this
    // ping went out. Pings sent while another is on its way and answered together after a stall
    // all show the stall; only one sent after its end shows whether it was one.
    const auto before = std::find_if(m_Samples.rbegin(), m_Samples.rend(),
                                     [&](const TSample &Earlier) { return Earlier.m_AnsweredAt <= SentAt; });
    const std::optional<shared::TMilliseconds> figureBefore = m_Figure;
    const shared::TMilliseconds jitterBefore = jitter();
    m_Figure = before == m_Samples.rend() ? sample.m_RoundTrip : std::min(sample.m_RoundTrip, before->m_RoundTrip);
    if (figureBefore && (*m_Figure - *figureBefore > jitterBefore + LevelStep ||
                         *figureBefore - *m_Figure > jitterBefore + LevelStep)) {
        // The samples before measured the line at another level: their spread is no jitter.
        m_AtThisLevel.clear();
    }
    const bool together = !m_Samples.empty() && AnsweredAt - m_Samples.back().m_AnsweredAt <= Together;
    if (!together) {
        m_AtThisLevel.push_back(sample.m_RoundTrip);
        if (m_AtThisLevel.size() > SamplesKept) {
            m_AtThisLevel.pop_front();
        }
    }
    m_Samples.push_back(sample);
    if (m_Samples.size() > SamplesKept) {
        m_Samples.pop_front();
    }
}

shared::TMilliseconds TLineRoundTrip::answerTime() const
{
    const shared::TMilliseconds last = m_Samples.empty() ? figure() : m_Samples.back().m_RoundTrip;
    return std::max(figure(), last) + jitter();
}

shared::TMilliseconds TLineRoundTrip::jitter() const
{
    if (m_AtThisLevel.size() < 2) {
        return shared::TMilliseconds(0);
    }
    std::vector<shared::TMilliseconds> roundTrips(m_AtThisLevel.begin(), m_AtThisLevel.end());
    std::nth_element(roundTrips.begin(), roundTrips.end() - 2, roundTrips.end());
    return std::max(*(roundTrips.end() - 2) - figure(), shared::TMilliseconds(0));
}

} // namespace velmo::input
