#pragma once
#include <deque>
#include <memory>
#include <QtGlobal>
#include "shared/TimeUnits.h"
namespace velmo::shared {
class IClockService;
}
namespace velmo::systemsurvey {

/// The frame rate over the last window, as the FPS indicator shows it; the rate is recomputed
/// once per wall-clock second so that the number does not flicker.
class TSlidingFPSCounter
{
public:
    TSlidingFPSCounter(shared::TMilliseconds window, std::shared_ptr<shared::IClockService> clock);

    void startNewFrame();
    /// 0 until the first second boundary after the second frame.
    double currentRate() const { return m_CurrentRate; }

private:
    shared::TMilliseconds m_Window;
    std::shared_ptr<shared::IClockService> m_pClock;
    std::deque<qint64> m_FrameTimes; ///< Milliseconds, oldest first.
    double m_CurrentRate = 0;
};

} // namespace velmo::systemsurvey
