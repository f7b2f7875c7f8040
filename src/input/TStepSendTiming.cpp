#include "TStepSendTiming.h"
#include <algorithm>

namespace velmo::input {

void TStepSendTiming::stepsSent(shared::TMilliseconds Now, std::size_t Count, shared::TMilliseconds StepTime,
                                bool ServerStands)
{
    m_SentAt = Now;
    m_StepTime = StepTime;
    m_Pace.stepsSent(Now, ServerStands);
    // The server walks them after the step it is on, or as they come when it has none left.
    m_DueAt = std::max(m_DueAt, Now) + static_cast<qint64>(Count) * pace();
}

shared::TMilliseconds TStepSendTiming::stepDrawn(shared::TMilliseconds StepTime, const TSentStep &Sent,
                                                 std::size_t StepsAfter)
{
    m_StepTime = StepTime;
    m_Drawn = Sent;
    // However late its drawing, the step's time at the server began when the server was due for
    // it, and not before its message went out.
    return std::max(Sent.m_SentAt, m_DueAt - static_cast<qint64>(StepsAfter + 1) * pace());
}

void TStepSendTiming::serverStepped(shared::TMilliseconds Now, shared::TMilliseconds StepTime, std::size_t StepsLeft,
                                    const std::optional<TSentStep> &Sent)
{
    m_StepTime = StepTime;
    m_Pace.moveSeen(Now, StepTime, Sent);
    // The newest news of the server: it took this step a one-way trip ago, and takes the ones
    // left at its pace.
    m_ReadyAt = Now + pace() - roundTrip();
    m_DueAt = m_ReadyAt + static_cast<qint64>(StepsLeft) * pace();
}

} // namespace velmo::input
