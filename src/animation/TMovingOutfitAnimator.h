#pragma once
#include "animation/TAnimator.h"
namespace velmo::animation {

/// The walking picture of an outfit: one cycle through all phases lasts between the minimum and
/// the maximum cycle and follows the creature's step duration, not the catalogue's durations.
class TMovingOutfitAnimator : public TAnimator
{
public:
    /// Throws std::invalid_argument for a phase count of 0, which has no walking picture.
    TMovingOutfitAnimator(quint32 phaseCount, qint64 minimumCycle, qint64 maximumCycle);

    void update(qint64 time) override;
    /// Throws std::invalid_argument for 0.
    virtual void setPhaseCount(quint32 count);
    /// Keeps the shown phase and its progress when the speed changes.
    virtual void setStepDuration(qint64 duration, qint64 time);
    /// The step duration shared by the phases, within the cycle's bounds; at least 1 ms.
    virtual qint64 getPhaseDuration() const;
    virtual void resetPhase() { m_CurrentPhase = 0; }
    virtual double getPhaseProgress(qint64 time) const;
    virtual double getLastPhaseProgress() const { return m_LastPhaseProgress; }

private:
    qint64 m_StepDuration = 0;
    qint64 m_StepStart = 0;
    qint64 m_PhaseOffset = 0;
    quint32 m_PhaseCount = 0;
    qint64 m_MinimumCycle;
    qint64 m_MaximumCycle;
    qint64 m_MinimumPhaseDuration = 0;
    qint64 m_MaximumPhaseDuration = 0;
    double m_LastPhaseProgress = 0.0;
};

} // namespace velmo::animation
