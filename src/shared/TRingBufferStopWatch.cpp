/*
 * Keeps interval lengths in a ring: start() notes the clock, stop() stores the difference, and
 * getAverage() reduces the samples to whole microseconds.
 */
#include "TRingBufferStopWatch.h"
#include <numeric>

namespace velmo::shared {

TRingBufferStopWatch::TRingBufferStopWatch(std::size_t capacity, std::shared_ptr<IClockService> clock)
    : m_Samples(capacity), m_pClock(std::move(clock))
{
}

void TRingBufferStopWatch::start()
{
    m_StartNanoseconds = m_pClock->getNanoseconds();
    m_Running = true;
}

void TRingBufferStopWatch::stop()
{
    if (m_Running) {
        // Once the ring is full, this overwrites the oldest sample.
        m_Samples.push_back(m_pClock->getNanoseconds() - m_StartNanoseconds);
        m_Running = false;
    }
}

TMicroseconds TRingBufferStopWatch::getAverage() const
{
    if (m_Samples.empty()) {
        return TMicroseconds(0);
    }
    const qint64 sum = std::accumulate(m_Samples.begin(), m_Samples.end(), qint64(0));
    // Both divisions truncate: 1500 and 2501 ns give 4001 / 2 = 2000, then 2 microseconds.
    return TMicroseconds(sum / static_cast<qint64>(m_Samples.size()) / 1000);
}

} // namespace velmo::shared
