#include "TNextFrameTimestampPredictor.h"
#include "shared/IClockService.h"

namespace velmo::worldmap {

TNextFrameTimestampPredictor::TNextFrameTimestampPredictor(std::shared_ptr<shared::IClockService> pClock)
    : m_pClock(std::move(pClock))
{
}

shared::TMilliseconds TNextFrameTimestampPredictor::predictNextFrameTime() const
{
    // Integer division of the signed count: a negative sum rounds toward zero, as duration_cast does.
    return shared::TMilliseconds((m_pClock->getMicroseconds() + m_RenderDelay).count() / 1000);
}

} // namespace velmo::worldmap
