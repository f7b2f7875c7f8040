#include "TAnimator.h"
#include "shared/TRandomNumberGenerator.h"
#include "velmoshared/ProcessWideInstances.h"

namespace velmo::animation {
namespace {

shared::TRandomNumberGenerator *generator()
{
    return shared::instances::AnimatorRandomNumberGenerator.get();
}

} // namespace

TAnimator::TAnimator(const TAnimationStaticData &table, qint64 startTime)
    : m_Start(table.isSynchronised() ? 0 : startTime), m_Table(table)
{
    const quint32 count = m_Table.getPhaseCount();
    if (count == 0) {
        m_NextChange = m_Start;
        return;
    }
    if (m_Table.hasRandomStart() && generator()) {
        m_CurrentPhase = generator()->getUniformUInt32(0, count - 1);
    } else if (m_Table.getStartPhase() < count) {
        m_CurrentPhase = m_Table.getStartPhase();
    }
    // A start phase past the table would step beyond it for ever; such a table starts at 0.
    m_NextChange = m_Start + m_Table.getPhaseDuration(m_CurrentPhase, generator());
}

void TAnimator::update(qint64 time)
{
    const qint64 total = m_Table.getTotalMaximum();
    // A single phase cannot swing back and forth: such a table shows its phase and stays.
    const bool singlePingPong =
        m_Table.getLoopKind() == EAnimationLoopKind::PingPong && m_Table.getPhaseCount() < 2;
    if (m_Finished || total <= 0 || singlePingPong) {
        return;
    }
    const qint64 elapsed = time - m_NextChange;
    if (elapsed > total) {
        // Skip whole cycles at once, so a long pause costs at most one cycle of steps.
        m_NextChange += (elapsed / total) * total;
    }
    // Phases drawn between a short minimum and a long maximum could still leave up to
    // maximum / minimum steps after that; whole cycles of the minimum keep it to about one cycle.
    // Every step lasts at least 1 ms (see below), so a cycle lasts at least one ms a phase.
    const qint64 minimum = qMax<qint64>(m_Table.getTotalMinimum(), m_Table.getPhaseCount());
    const qint64 rest = time - m_NextChange;
    if (minimum > 0 && rest > minimum) {
        m_NextChange += (rest / minimum) * minimum;
    }
    while (!m_Finished && time >= m_NextChange) {
        stepToNextPhase();
        // A phase of 0 ms from a damaged catalogue must not keep this loop from ever ending.
        m_NextChange += qMax<qint64>(1, m_Table.getPhaseDuration(m_CurrentPhase, generator()));
    }
}

void TAnimator::stepToNextPhase()
{
    const quint32 current = m_CurrentPhase;
    const quint32 last = m_Table.getPhaseCount() - 1;
    const EAnimationLoopKind kind = m_Table.getLoopKind();
    if (current == last && (kind == EAnimationLoopKind::Infinite || m_RepeatForever)) {
        m_CurrentPhase = 0;
    } else if (current == last && kind == EAnimationLoopKind::PingPong) {
        m_Direction = -m_Direction;
        m_CurrentPhase = current + m_Direction;
    } else if (current == 0 && m_Direction == -1 && kind == EAnimationLoopKind::PingPong) {
        m_Direction = 1;
        m_CurrentPhase = 1;
    } else if (current == last && kind == EAnimationLoopKind::Counted) {
        ++m_LoopsDone;
        if (m_LoopsDone < m_Table.getLoopCount()) {
            m_CurrentPhase = 0;
        } else {
            m_Finished = true;
        }
    } else {
        m_CurrentPhase = current + m_Direction;
    }
}

} // namespace velmo::animation
