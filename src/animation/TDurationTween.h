#pragma once
#include <QtGlobal>
namespace velmo::animation {

/// The fraction of the way from a start to an end time, for effects, flights, steps and
/// floating numbers.
class TDurationTween
{
public:
    /// Finished at once when end is not after start.
    TDurationTween(qint64 start, qint64 end);
    virtual ~TDurationTween() = default;

    /// True exactly once: in the update that reaches the end.
    virtual bool update(qint64 time);
    virtual bool isFinished() const { return m_Finished; }
    /// 0 to 1.
    virtual double getProgress() const { return m_Progress; }
    virtual qint64 getStartTime() const { return m_Start; }
    virtual qint64 getEndTime() const { return m_End; }

private:
    qint64 m_Start;
    qint64 m_End;
    double m_InverseDuration;
    double m_Progress = 0.0;
    bool m_Finished;
};

} // namespace velmo::animation
