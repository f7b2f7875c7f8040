/*
 * Turns frame start times into shortest, longest and mean frame durations and converts these to
 * rates on request. startNewFrame feeds the fields, and the rate getters only read them.
 */
#include "TFPSCounter.h"
#include <limits>
#include "shared/IClockService.h"

namespace velmo::systemsurvey {

TFPSCounter::TFPSCounter(std::shared_ptr<shared::IClockService> clock) : m_pClock(std::move(clock))
{
    // The in-class default of the shortest duration is 0, which no frame could undercut, so the
    // starting maximum has to be set here.
    reset();
}

void TFPSCounter::startNewFrame()
{
    const qint64 now = m_pClock->getNanoseconds();
    // The first frame after a reset has no predecessor to measure against; n frames give n - 1
    // durations.
    if (m_FrameCount != 0) {
        const qint64 duration = now - m_LastFrameTime;
        if (duration > m_LongestFrameDuration) {
            m_LongestFrameDuration = duration;
        }
        if (duration < m_ShortestFrameDuration) {
            m_ShortestFrameDuration = duration;
        }
    } else {
        m_FirstFrameTime = now;
    }
    ++m_FrameCount;
    m_LastFrameTime = now;
}

void TFPSCounter::reset()
{
    m_FrameCount = 0;
    m_FirstFrameTime = 0;
    m_LastFrameTime = 0;
    m_LongestFrameDuration = 0;
    m_ShortestFrameDuration = std::numeric_limits<qint64>::max();
}

double TFPSCounter::maximumFps() const
{
    return toFps(m_ShortestFrameDuration);
}

double TFPSCounter::minimumFps() const
{
    return toFps(m_LongestFrameDuration);
}

double TFPSCounter::averageFps() const
{
    if (m_FrameCount < 2) {
        return 0;
    }
    // Frames at 0, 10 and 30 ms give 30,000,000 / 2 = 15,000,000 ns, about 66.7 fps.
    return toFps(totalDuration() / (m_FrameCount - 1));
}

int TFPSCounter::frameCount() const
{
    return m_FrameCount;
}

qint64 TFPSCounter::totalDuration() const
{
    return m_LastFrameTime - m_FirstFrameTime;
}

double TFPSCounter::toFps(qint64 durationNs) const
{
    return durationNs == 0 ? 0.0 : 1e9 / static_cast<double>(durationNs);
}

} // namespace velmo::systemsurvey
