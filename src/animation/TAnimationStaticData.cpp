/*
 * Collects phases while keeping the duration totals and the all-fixed flag in step, and picks how
 * long one run lasts.
 */
#include "TAnimationStaticData.h"
#include "shared/TRandomNumberGenerator.h"

namespace velmo::animation {

void TAnimationStaticData::addPhase(const TAnimationPhase &phase)
{
    m_Phases.push_back(phase);
    // One ranged phase clears the flag for good; nothing sets it again.
    if (!phase.isFixed()) {
        m_AllPhasesFixed = false;
    }
    m_TotalMinimum += phase.getMin();
    m_TotalMaximum += phase.getMax();
}

void TAnimationStaticData::addPhase(qint64 duration)
{
    addPhase(TAnimationPhase(duration, duration));
}

qint64 TAnimationStaticData::getPhaseDuration(quint32 index, shared::TRandomNumberGenerator *pGenerator) const
{
    Q_ASSERT_X(index < m_Phases.size(), "animationstaticdata", "PhaseIndex < size()");
    // With asserts compiled out, index 0 of an empty table gives 0 ms.
    if (index >= m_Phases.size()) {
        return 0;
    }
    const TAnimationPhase &phase = m_Phases[index];
    if (m_AllPhasesFixed || phase.isFixed() || !pGenerator) {
        return phase.getMin();
    }
    return pGenerator->getUniformInt64(phase.getMin(), phase.getMax());
}

} // namespace velmo::animation
