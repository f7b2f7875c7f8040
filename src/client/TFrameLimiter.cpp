/*
 * Decides per frame whether to wait on a timer, sleep or work at once, measured from the start of
 * the current slot. beginFrame sets the grid that alignDeadline and timerToNextSlot rely on, so it
 * must run first.
 */
#include "TFrameLimiter.h"
#include <algorithm>

namespace velmo::client {

TFrameLimiter::TDecision TFrameLimiter::beginFrame(qint64 frameStartUs, quint8 frameRateLimit)
{
    if (frameRateLimit != m_LastLimit) {
        // A new limit (or the first limited frame) re-bases the grid at this frame.
        m_LastLimit = frameRateLimit;
        m_BaseTime = m_NextDeadline = frameStartUs;
        const qint64 target = frameRateLimit > 0 ? 1000000 / frameRateLimit : 10000000;
        m_TargetFrameTime = std::clamp<qint64>(target, 1000, 10000000);
    }
    TDecision decision;
    const qint64 lateness = frameStartUs - m_NextDeadline;
    if (lateness < m_TargetFrameTime) {
        // At a limit of 60 the target is 16666 us; a frame 6668 us into its slot waits 9998 us,
        // which gives a timer of 8 ms.
        const qint64 wait = m_TargetFrameTime - lateness;
        if (wait >= SleepThresholdUs) {
            decision.m_TimerMs = static_cast<int>(wait / 1000 - 1); // at least 1: wait >= 2 ms
        } else {
            decision.m_SleepUs = wait;
        }
    }
    return decision;
}

void TFrameLimiter::alignDeadline(qint64 nowUs)
{
    // Integer division rounds down to a slot start: base 0, target 16666 and now 40000 give 33332.
    m_NextDeadline = m_BaseTime + ((nowUs - m_BaseTime) / m_TargetFrameTime) * m_TargetFrameTime;
}

int TFrameLimiter::timerToNextSlot(qint64 nowUs) const
{
    const qint64 wait = m_TargetFrameTime - (nowUs - m_NextDeadline);
    return wait >= SleepThresholdUs ? static_cast<int>(wait / 1000 - 1) : 0;
}

} // namespace velmo::client
