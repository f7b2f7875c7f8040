#include "TDurationTween.h"
#include <limits>

namespace velmo::animation {

TDurationTween::TDurationTween(qint64 start, qint64 end)
    : m_Start(start), m_End(end),
      m_InverseDuration(end == start ? std::numeric_limits<double>::infinity() : 1.0 / static_cast<double>(end - start)),
      m_Finished(start >= end)
{
}

bool TDurationTween::update(qint64 time)
{
    const bool wasFinished = m_Finished;
    m_Finished = time >= m_End;
    const double t = static_cast<double>(time - m_Start) * m_InverseDuration;
    m_Progress = t > 1.0 ? 1.0 : t;
    // Also turns the NaN of 0 x infinity (a tween of no duration, asked at its start) into 0.
    if (!(m_Progress > 0.0)) {
        m_Progress = 0.0;
    }
    return !wasFinished && m_Finished;
}

} // namespace velmo::animation
