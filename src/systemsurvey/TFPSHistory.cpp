/*
 * Collects rate snapshots from a shared frame counter. The slot takes the time from the clock, has
 * addSample read the counter and then resets it, so the next sample starts from fresh statistics.
 */
#include "TFPSHistory.h"
#include "shared/IClockService.h"
#include "systemsurvey/TFPSCounter.h"

namespace velmo::systemsurvey {

TFPSHistory::TFPSHistory(std::shared_ptr<TFPSCounter> counter, std::shared_ptr<shared::IClockService> clock)
    : m_pCounter(std::move(counter)), m_pClock(std::move(clock))
{
}

void TFPSHistory::addSample(const QDateTime &timeStamp)
{
    m_Samples.push_back(
        TFPSSample{m_pCounter->maximumFps(), m_pCounter->minimumFps(), m_pCounter->averageFps(), timeStamp});
}

void TFPSHistory::clear()
{
    m_Samples.clear();
}

int TFPSHistory::sampleCount() const
{
    return static_cast<int>(m_Samples.size());
}

const std::vector<TFPSSample> &TFPSHistory::samples() const
{
    // This refers to the live list, so a later addSample or clear can invalidate iterators taken
    // from it.
    return m_Samples;
}

std::shared_ptr<TFPSCounter> TFPSHistory::fpsCounter() const
{
    return m_pCounter;
}

void TFPSHistory::sampleCurrentFPSInformationAndClearFPSCounter()
{
    // The sample has to come before the reset, which wipes the durations the rates are computed
    // from.
    addSample(m_pClock->getCurrentDateTime());
    m_pCounter->reset();
}

} // namespace velmo::systemsurvey
