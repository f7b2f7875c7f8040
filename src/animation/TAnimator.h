#pragma once
#include <QtGlobal>
#include "animation/TAnimationStaticData.h"
namespace velmo::animation {

/// Decides which phase of an animated frame group an instance shows at a given time. Always
/// owned through std::make_shared; it is copied nowhere.
class TAnimator
{
public:
    /// A synchronised table ignores the start time: all its animators count from time 0.
    TAnimator(const TAnimationStaticData &table, qint64 startTime);

    virtual quint32 getCurrentPhase() const { return m_CurrentPhase; }
    /// Steps the phases up to the time; times before the current phase's end change nothing.
    virtual void update(qint64 time);

    bool isFinished() const { return m_Finished; }
    /// Makes the last phase always wrap to phase 0, whatever the loop kind.
    void setRepeatForever(bool repeat) { m_RepeatForever = repeat; }

protected:
    qint64 m_Start;
    quint32 m_CurrentPhase = 0;
    qint64 m_NextChange = 0;
    bool m_RepeatForever = false;
    TAnimationStaticData m_Table;

private:
    void stepToNextPhase();

    quint32 m_LoopsDone = 0;
    qint32 m_Direction = 1;
    bool m_Finished = false;
};

} // namespace velmo::animation
