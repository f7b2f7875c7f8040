/*
 * Keeps the recent frame times in a deque and derives the displayed rate from them whenever the
 * millisecond part of the time wraps.
 */
#include "TSlidingFPSCounter.h"
#include "shared/IClockService.h"

namespace velmo::systemsurvey {

TSlidingFPSCounter::TSlidingFPSCounter(shared::TMilliseconds window, std::shared_ptr<shared::IClockService> clock)
    : m_Window(window), m_pClock(std::move(clock))
{
}

void TSlidingFPSCounter::startNewFrame()
{
    const qint64 now = m_pClock->getMilliseconds().count();
    // The millisecond within the second wrapping round means a new second has begun.
    if (!m_FrameTimes.empty() && m_FrameTimes.back() % 1000 > now % 1000) {
        // The new frame is not yet in the list, so the rate covers the frames before it: 50 times
        // spanning 980 ms give 49 * 1000 / 980 = 50.
        const qint64 span = m_FrameTimes.back() - m_FrameTimes.front();
        m_CurrentRate = m_FrameTimes.size() < 2 || span <= 0
                            ? 0.0
                            : static_cast<double>(m_FrameTimes.size() - 1) * 1000.0 / static_cast<double>(span);
    }
    m_FrameTimes.push_back(now);
    // With a window of 0 or more the newest time always stays, so front and back remain valid.
    while (m_FrameTimes.back() - m_FrameTimes.front() > m_Window.count()) {
        m_FrameTimes.pop_front();
    }
}

} // namespace velmo::systemsurvey
