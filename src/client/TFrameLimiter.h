#pragma once
#include <QtGlobal>
namespace velmo::client {

/// Paces frames to a rate limit on a grid of whole frame times, so a late frame does not shift
/// the later deadlines. Times are microseconds of the client's clock.
class TFrameLimiter
{
public:
    /// What the frame should do before its work.
    struct TDecision
    {
        /// When positive: skip this frame's work and come back after this many milliseconds.
        int m_TimerMs = 0;
        /// When positive: sleep this long, then do the work.
        qint64 m_SleepUs = 0;
    };

    /// A wait of this length or more is left to a timer; shorter ones are slept.
    static constexpr qint64 SleepThresholdUs = 2000;

    TDecision beginFrame(qint64 frameStartUs, quint8 frameRateLimit);
    /// After any sleep: the next deadline becomes the start of the slot that holds `nowUs`.
    void alignDeadline(qint64 nowUs);
    /// After a frame's work: the frame-limiter timer's wait for the next slot, one millisecond
    /// short of it as for an early frame; 0 when the slot begins within the sleep threshold.
    int timerToNextSlot(qint64 nowUs) const;

    qint64 getTargetFrameTime() const { return m_TargetFrameTime; }
    qint64 getNextDeadline() const { return m_NextDeadline; }

private:
    quint8 m_LastLimit = 0;
    qint64 m_BaseTime = 0;
    qint64 m_NextDeadline = 0;
    qint64 m_TargetFrameTime = 0;
};

} // namespace velmo::client
