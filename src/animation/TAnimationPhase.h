#pragma once
#include <QtGlobal>
namespace velmo::animation {

/// The shortest and longest duration of one animation phase, in milliseconds.
class TAnimationPhase
{
public:
    /// Requires min <= max.
    TAnimationPhase(qint64 min, qint64 max);

    qint64 getMin() const { return m_Min; }
    qint64 getMax() const { return m_Max; }
    /// The phase always lasts the same time.
    bool isFixed() const { return m_Min == m_Max; }

private:
    qint64 m_Min;
    qint64 m_Max;
};

} // namespace velmo::animation
