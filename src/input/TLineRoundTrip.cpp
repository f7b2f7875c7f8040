#include "TLineRoundTrip.h"
#include <algorithm>
#include <limits>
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
    m_Figure = before == m_Samples.rend() ? sample.m_RoundTrip : std::min(sample.m_RoundTrip, before->m_RoundTrip);
    m_FigureSince = before == m_Samples.rend() ? SentAt : before->m_SentAt;
    const bool together = !m_Samples.empty() && AnsweredAt - m_Samples.back().m_AnsweredAt <= Together;
    if (!together) {
        // How much longer than the one before: a rise shows once in these, whichever pings were on
        // their way together when it came, and a stall once, its fall back being no longer; a
        // jittery line shows its spread every other answer, wherever its figure moves.
        if (m_LastMeasure) {
            m_Rises.push_back(sample.m_RoundTrip - *m_LastMeasure);
            if (m_Rises.size() > RisesKept) {
                m_Rises.pop_front();
            }
            if (-m_Rises.back() > HeldUpFall) {
                m_AnswersSinceAHoldUp = 0;
            } else if (m_AnswersSinceAHoldUp) {
                ++*m_AnswersSinceAHoldUp;
            }
        }
        m_LastMeasure = sample.m_RoundTrip;
    }
    m_Samples.push_back(sample);
    if (m_Samples.size() > SamplesKept) {
        m_Samples.pop_front();
    }
}

std::optional<shared::TMilliseconds> TLineRoundTrip::leastSince(shared::TMilliseconds Since) const
{
    return leastSentBetween(Since, shared::TMilliseconds(std::numeric_limits<shared::TMilliseconds::rep>::max()));
}

std::optional<shared::TMilliseconds> TLineRoundTrip::leastSentBetween(shared::TMilliseconds From,
                                                                     shared::TMilliseconds To) const
{
    std::optional<shared::TMilliseconds> least;
    for (const TSample &sample : m_Samples) {
        if (sample.m_SentAt >= From && sample.m_SentAt <= To) {
            least = std::min(least.value_or(sample.m_RoundTrip), sample.m_RoundTrip);
        }
    }
    return least;
}

shared::TMilliseconds TLineRoundTrip::answerTime() const
{
    const shared::TMilliseconds last = m_Samples.empty() ? figure() : m_Samples.back().m_RoundTrip;
    return std::max(figure(), last) + jitter();
}

bool TLineRoundTrip::isAnsweringSteadily(shared::TMilliseconds Within) const
{
    return m_Rises.size() >= SteadyAnswers &&
           std::all_of(m_Rises.end() - SteadyAnswers, m_Rises.end(),
                       [Within](shared::TMilliseconds Rise) { return Rise <= Within && -Rise <= Within; });
}

bool TLineRoundTrip::isFreeOfHoldUps() const
{
    return isJitterMeasured() && (!m_AnswersSinceAHoldUp || *m_AnswersSinceAHoldUp >= FreeAfterAnswers);
}

bool TLineRoundTrip::isAnsweringAtRandom(shared::TMilliseconds Within) const
{
    const auto from = m_Rises.end() - static_cast<std::ptrdiff_t>(std::min(SteadyAnswers, m_Rises.size()));
    return std::any_of(from, m_Rises.end(), [Within](shared::TMilliseconds Rise) { return Rise > Within; }) &&
           std::any_of(from, m_Rises.end(), [Within](shared::TMilliseconds Rise) { return -Rise > Within; });
}

shared::TMilliseconds TLineRoundTrip::jitter() const
{
    if (m_Rises.size() < 2) {
        return shared::TMilliseconds(0);
    }
    std::vector<shared::TMilliseconds> rises(m_Rises.begin(), m_Rises.end());
    std::nth_element(rises.begin(), rises.end() - 2, rises.end());
    return std::max(*(rises.end() - 2), shared::TMilliseconds(0));
}

} // namespace velmo::input
