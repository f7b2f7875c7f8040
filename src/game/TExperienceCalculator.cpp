/*
 * Sums experience per clock minute and averages it over a sliding window. addExperience appends
 * samples in time order and getExperiencePerMinute prunes from the front, so both need times from
 * the same clock, never running backwards.
 */
#include "TExperienceCalculator.h"

namespace velmo::game {
namespace {

constexpr qint32 s_WindowMinutes = 15;
constexpr qint64 s_MillisecondsPerMinute = 60000;

qint32 minuteOf(qint64 now)
{
    return qint32(now / s_MillisecondsPerMinute);
}

} // namespace

TExperienceCalculator::TExperienceCalculator() : m_Data{QContiguousCache<ExperienceSample>(s_WindowMinutes), s_WindowMinutes}
{
}

TExperienceCalculator::~TExperienceCalculator() = default;

void TExperienceCalculator::addExperience(quint64 gained, qint64 now)
{
    const qint32 minute = minuteOf(now);
    QContiguousCache<ExperienceSample> &samples = m_Data.m_Samples;
    if (!samples.isEmpty() && samples.last().m_Minute == minute) {
        samples.last().m_Experience += gained;
    } else {
        samples.append({minute, gained});
    }
}

quint64 TExperienceCalculator::getExperiencePerMinute(qint64 now)
{
    // In minute 20 the window starts at 20 - 15 + 1 = 6, so a sample of minute 5 is dropped.
    const qint32 firstMinuteInWindow = minuteOf(now) - m_Data.m_WindowMinutes + 1;
    QContiguousCache<ExperienceSample> &samples = m_Data.m_Samples;
    while (!samples.isEmpty() && samples.first().m_Minute < firstMinuteInWindow) {
        samples.removeFirst();
    }
    quint64 sum = 0;
    // Cache indexes do not restart at 0 after removals, hence firstIndex. For an empty cache
    // lastIndex lies below it and the sum stays 0.
    for (int index = samples.firstIndex(); index <= samples.lastIndex(); ++index) {
        sum += samples.at(index).m_Experience;
    }
    // The divisor is the full window even with few samples: 3000 gained in a single minute gives
    // 200.
    return sum / quint64(m_Data.m_WindowMinutes);
}

void TExperienceCalculator::clearSamples()
{
    m_Data.m_Samples.clear();
}

} // namespace velmo::game
