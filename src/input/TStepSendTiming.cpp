#include "TStepSendTiming.h"
#include <algorithm>

namespace velmo::input {

void TStepSendTiming::stepsSent(shared::TMilliseconds Now, const std::vector<shared::TMilliseconds> &StepTimes)
{
    rebase();
    // The server walks them after the step it is on, or as they come when it has none left.
    m_DueAt = std::max(m_DueAt, Now);
    for (const shared::TMilliseconds stepTime : StepTimes) {
        m_DueAt += pace(stepTime);
        m_LastStepTime = stepTime;
    }
}

shared::TMilliseconds TStepSendTiming::pace(const std::vector<TSentStep> &Steps) const
{
    shared::TMilliseconds time{0};
    for (const TSentStep &step : Steps) {
        time += pace(step.m_StepTime);
    }
    return time;
}

shared::TMilliseconds TStepSendTiming::stepBeginsAt(const TSentStep &Sent, const std::vector<TSentStep> &After) const
{
    // However late its drawing, the step's time at the server began when the server was due for
    // it, and not before its message went out.
    return std::max(Sent.m_SentAt, dueAt() - pace(Sent.m_StepTime) - pace(After));
}

void TStepSendTiming::serverStepped(shared::TMilliseconds Now, shared::TMilliseconds StepTime,
                                    const std::optional<TSentStep> &Sent, const std::vector<TSentStep> &Left)
{
    rebase();
    const bool queued = m_Pace.moveSeen(Now, StepTime, Sent, roundTrip());
    // A move whose gap the line's jitter shortened is no fall of its delay.
    m_ShownAtMost = m_Pace.roundTripAtMost(std::max(StepTime / 6, m_RoundTrip.jitter()));
    rebase();
    // The newest news of the server: it took this step a one-way trip ago, and takes the ones
    // left at its pace. A step queued behind the one before was taken no sooner than the server
    // was ready for it: a move that the line's jitter held up tells less than the one before.
    const shared::TMilliseconds readyAt = Now + pace(StepTime) - roundTrip();
    m_ReadyAt = queued ? std::max(readyAt - m_RoundTrip.jitter(), std::min(readyAt, m_ReadyAt + pace(StepTime)))
                       : readyAt;
    // By the server's pace as this move shows it.
    m_DueAt = m_ReadyAt + pace(Left);
}

void TStepSendTiming::stepsRead(shared::TMilliseconds Now, const std::vector<TSentStep> &Unmoved)
{
    rebase();
    m_DueAt = std::max(m_DueAt, Now - roundTrip() + pace(Unmoved));
}

void TStepSendTiming::stepsDropped()
{
    rebase();
    m_DueAt = m_ReadyAt;
}

void TStepSendTiming::rebase()
{
    m_ReadyAt += shift();
    m_DueAt += shift();
    m_RoundTripReckoned = roundTrip();
}

shared::TMilliseconds TStepSendTiming::roundTrip() const
{
    // Taken too low, the round trip makes a join late by the error; too high, it sends a stretch
    // so early that it may replace a step the server still had to take.
    return m_ShownAtMost ? std::min(m_RoundTrip.figure(), *m_ShownAtMost) : m_RoundTrip.figure();
}

shared::TMilliseconds TStepSendTiming::sendAheadAt() const
{
    // Not by the server's lateness: it may take the next step as soon as a step's time after the
    // last; and by as much sooner as the line's jitter may make the stretch, or the move the
    // reckoning comes from, later. Never so early that the stretch may reach the server before it
    // began its last step.
    return dueAt() -
           std::min(m_Pace.lateness(m_LastStepTime) + AimBeforeDue + m_RoundTrip.jitter(), pace(m_LastStepTime) / 2);
}

} // namespace velmo::input
