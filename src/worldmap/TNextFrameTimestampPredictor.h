#pragma once
#include <memory>
#include "shared/TimeUnits.h"
namespace velmo::shared { class IClockService; }
namespace velmo::worldmap {

/// The moment at which the frame now being prepared will be on screen: now plus the time that
/// rendering is expected to take. Animations are computed for that moment, not for now.
class TNextFrameTimestampPredictor
{
public:
    explicit TNextFrameTimestampPredictor(std::shared_ptr<shared::IClockService> pClock);
    virtual ~TNextFrameTimestampPredictor() = default;

    /// (clock microseconds + render delay) / 1000, rounded toward zero.
    virtual shared::TMilliseconds predictNextFrameTime() const;
    virtual void setRenderDelay(shared::TMicroseconds RenderDelay) { m_RenderDelay = RenderDelay; }

private:
    std::shared_ptr<shared::IClockService> m_pClock;
    shared::TMicroseconds m_RenderDelay{0};
};

} // namespace velmo::worldmap
