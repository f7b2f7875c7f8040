#include "TStepSendTiming.h"
#include <algorithm>

namespace velmo::input {

void TStepSendTiming::pathSent(shared::TMilliseconds Now, bool ServerStands)
{
    m_PathSentAt = Now;
    m_Pace.stepsSent(Now, ServerStands);
}

shared::TMilliseconds TStepSendTiming::stepDrawn(shared::TMilliseconds StepTime)
{
    // The steps sent keep the server's pace: a step sent while the one before was still drawn
    // keeps the time it was sent for, so that the next is sent a step's time after it (as long
    // as the server takes for one), however late the answer comes that lets it be drawn; but not
    // before the server can take it.
    const shared::TMilliseconds sentFor = std::max({m_PathSentAt, m_NextSendAt, m_ServerStepsAgainAt});
    m_NextSendAt = sentFor + StepTime + m_Pace.lateness(StepTime);
    m_StepTime = StepTime;
    return sentFor;
}

void TStepSendTiming::serverStepped(shared::TMilliseconds Now, shared::TMilliseconds StepTime)
{
    m_Pace.moveSeen(Now, StepTime);
    m_ServerStepsAgainAt = Now + StepTime + m_Pace.lateness(StepTime) - roundTrip();
}

shared::TMilliseconds TStepSendTiming::serverDueAt() const
{
    return std::max(m_NextSendAt, m_ServerStepsAgainAt);
}

} // namespace velmo::input
