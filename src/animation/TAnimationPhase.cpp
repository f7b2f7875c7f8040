/*
 * Stores a phase's duration bounds, checking their order only where asserts are compiled in.
 */
#include "TAnimationPhase.h"

namespace velmo::animation {

TAnimationPhase::TAnimationPhase(qint64 min, qint64 max) : m_Min(min), m_Max(max)
{
    Q_ASSERT_X(m_Min <= m_Max, "animationstaticdata", "m_Min <= m_Max");
}

} // namespace velmo::animation
