#pragma once
#include <memory>
#include <QObject>
#include <QtGlobal>
namespace velmo::shared {
class IClockService;
}
namespace velmo::systemsurvey {

/// Frame rate statistics since the last reset: shortest, longest and mean frame time, on the
/// clock's nanoseconds.
class TFPSCounter : public QObject
{
    Q_OBJECT
public:
    explicit TFPSCounter(std::shared_ptr<shared::IClockService> clock);

    virtual void reset();
    /// From the shortest frame; near 0 with fewer than two frames.
    virtual double maximumFps() const;
    /// From the longest frame; 0 with fewer than two frames.
    virtual double minimumFps() const;
    /// 0 with fewer than two frames.
    virtual double averageFps() const;
    virtual int frameCount() const;
    /// Nanoseconds from the first to the last frame.
    virtual qint64 totalDuration() const;
    /// Frames per second of a frame time in nanoseconds; 0 for 0.
    virtual double toFps(qint64 durationNs) const;

public Q_SLOTS:
    virtual void startNewFrame();

private:
    std::shared_ptr<shared::IClockService> m_pClock;
    int m_FrameCount = 0;
    qint64 m_FirstFrameTime = 0;
    qint64 m_LastFrameTime = 0;
    qint64 m_LongestFrameDuration = 0;
    qint64 m_ShortestFrameDuration = 0;
};

} // namespace velmo::systemsurvey
