/*
 * Works out a walking outfit's phase from the time since the last speed change instead of from
 * stored durations. setPhaseCount fixes the bounds of one phase, getPhaseDuration fits the step
 * duration into them, and update divides the elapsed time by the result. The base class gets a
 * one-phase table whose duration plays no part, as update is replaced here.
 */
#include "TMovingOutfitAnimator.h"
#include <algorithm>
#include <stdexcept>

namespace velmo::animation {
namespace {

TAnimationStaticData standingTable()
{
    TAnimationStaticData table;
    table.addPhase(0);
    return table;
}

} // namespace

TMovingOutfitAnimator::TMovingOutfitAnimator(quint32 phaseCount, qint64 minimumCycle, qint64 maximumCycle)
    : TAnimator(standingTable(), 0), m_MinimumCycle(minimumCycle), m_MaximumCycle(maximumCycle)
{
    setPhaseCount(phaseCount);
}

void TMovingOutfitAnimator::setPhaseCount(quint32 count)
{
    if (count == 0) {
        throw std::invalid_argument("a walking animation needs at least one phase");
    }
    m_PhaseCount = count;
    // At least 1 ms: with more phases than milliseconds in a cycle the phase would last 0 and
    // the phase index would divide by zero.
    m_MinimumPhaseDuration = std::max<qint64>(1, m_MinimumCycle / count);
    // Never below the minimum, since std::clamp needs an ordered pair of bounds.
    m_MaximumPhaseDuration = std::max<qint64>(m_MinimumPhaseDuration, m_MaximumCycle / count);
}

qint64 TMovingOutfitAnimator::getPhaseDuration() const
{
    return std::clamp<qint64>(m_StepDuration / m_PhaseCount, m_MinimumPhaseDuration, m_MaximumPhaseDuration);
}

void TMovingOutfitAnimator::update(qint64 time)
{
    const qint64 elapsed = std::max<qint64>(0, time - m_StepStart);
    const qint64 duration = getPhaseDuration();
    m_CurrentPhase = static_cast<quint32>(((elapsed + m_PhaseOffset) / duration) % m_PhaseCount);
    m_LastPhaseProgress = getPhaseProgress(time);
}

double TMovingOutfitAnimator::getPhaseProgress(qint64 time) const
{
    const qint64 duration = getPhaseDuration();
    return static_cast<double>((m_PhaseOffset + time) % duration) / static_cast<double>(duration);
}

void TMovingOutfitAnimator::setStepDuration(qint64 duration, qint64 time)
{
    if (duration == m_StepDuration) {
        return;
    }
    const double progress = m_LastPhaseProgress;
    m_StepDuration = duration;
    m_StepStart = time;
    const qint64 phaseDuration = getPhaseDuration();
    // Sets the offset so that an update at this same time gives the phase already shown: phase 3
    // at progress 0.5 with a new phase duration of 60 gives 30 + 180 = 210, and 210 / 60 is 3
    // again.
    m_PhaseOffset = static_cast<qint64>(progress * static_cast<double>(phaseDuration))
                    + static_cast<qint64>(m_CurrentPhase) * phaseDuration;
}

} // namespace velmo::animation
