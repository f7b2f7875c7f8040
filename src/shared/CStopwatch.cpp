/*
 * Measures elapsed time as the difference of two rounded clock ticks. A nonzero start tick marks a
 * running watch, whose elapsed time is computed live; stopping freezes it into a stored count.
 */
#include "CStopwatch.h"
#include <chrono>
#include <stdexcept>

namespace velmo::shared {

CStopwatch::CStopwatch(EStopwatchResolution resolution) : m_Resolution(resolution) {}

void CStopwatch::reset()
{
    m_StartTick = 0;
    m_ElapsedTicks = 0;
}

void CStopwatch::start()
{
    // Starting a running watch restarts its measurement from now.
    m_StartTick = getResolutionTick();
}

quint64 CStopwatch::stop()
{
    if (isRunning()) {
        // Must come before the start tick is cleared, because getElapsed() needs it. A second
        // stop() skips this and returns the stored count.
        m_ElapsedTicks = getElapsed();
        m_StartTick = 0;
    }
    return getElapsed();
}

quint64 CStopwatch::getElapsed() const
{
    return isRunning() ? getResolutionTick() - m_StartTick : m_ElapsedTicks;
}

bool CStopwatch::isRunning() const
{
    return m_StartTick != 0;
}

EStopwatchResolution CStopwatch::getResolution() const
{
    return m_Resolution;
}

quint64 CStopwatch::getResolutionTick() const
{
    quint64 nanosecondsPerTick = 0;
    switch (m_Resolution) {
    case EStopwatchResolution::Seconds:
    case EStopwatchResolution::Milliseconds:
    case EStopwatchResolution::Microseconds:
    case EStopwatchResolution::Nanoseconds:
        // The enumerator's number serves as ticks per second: 1000 would give 1000000 ns per tick.
        nanosecondsPerTick = 1000000000ull / static_cast<quint64>(m_Resolution);
        break;
    default:
        throw std::runtime_error("getResolutionTick failed due to invalid EStopwatchResolution value");
    }
    // The steady clock counts from boot, so a tick is never 0, the value that means "stopped".
    const auto nanoseconds = static_cast<quint64>(std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch()).count());
    // Adding half a tick rounds to nearest: at 1000000 ns per tick, 1500000 ns gives 2.
    return (nanoseconds + nanosecondsPerTick / 2) / nanosecondsPerTick;
}

} // namespace velmo::shared
