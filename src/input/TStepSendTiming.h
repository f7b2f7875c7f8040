#pragma once
#include <cstddef>
#include <optional>
#include "input/TServerPace.h"
#include "shared/TimeUnits.h"
namespace velmo::input {

/// When the walk's steps are due at the server, reckoned from the server's last move, the steps
/// it has still to take and the round trip and lateness the walk measures (the connection's
/// smoothed round trip until the walk has measured one). Times "at the server" are given as the
/// time a message would have to be sent to reach the server then. The next step or stretch is
/// sent by them to reach the server before it is due for it; the step time of the step drawn
/// last is kept here for the whole walk. No clock of its own: every call comes with the session
/// clock's time.
class TStepSendTiming
{
public:
    /// The round trip the connection's pings measured, smoothed.
    void setConnectionRoundTrip(shared::TMilliseconds RoundTrip) { m_ConnectionRoundTrip = RoundTrip; }
    /// The round trip the walk measured, else the connection's.
    shared::TMilliseconds roundTrip() const { return m_Pace.roundTrip(m_ConnectionRoundTrip); }
    /// Whether the walk's moves have measured the round trip yet.
    bool hasMeasuredRoundTrip() const { return m_Pace.hasMeasuredRoundTrip(); }
    /// How long the step drawn last takes.
    shared::TMilliseconds stepTime() const { return m_StepTime; }
    /// Count steps, each of about StepTime, went out now in one message, which the server walks
    /// after the step it is on. ServerStands: the server has taken no step for at least a step's
    /// time and has none left to take.
    void stepsSent(shared::TMilliseconds Now, std::size_t Count, shared::TMilliseconds StepTime, bool ServerStands);
    /// When the steps went out last: their first step's time at the server starts then at the
    /// earliest.
    shared::TMilliseconds stepsSentAt() const { return m_SentAt; }
    /// A step sent as Sent says, which takes StepTime, is drawn, and StepsAfter steps sent follow
    /// it: answers when, sent, a message would reach the server as the server begins that step.
    shared::TMilliseconds stepDrawn(shared::TMilliseconds StepTime, const TSentStep &Sent, std::size_t StepsAfter);
    /// The step drawn last, as it was sent.
    const std::optional<TSentStep> &stepDrawnAsSent() const { return m_Drawn; }
    /// The server's move of a step that takes StepTime came now; StepsLeft of the steps sent it has
    /// not been seen to take yet; Sent: which of them it took, where the walk knows it.
    void serverStepped(shared::TMilliseconds Now, shared::TMilliseconds StepTime, std::size_t StepsLeft,
                       const std::optional<TSentStep> &Sent);
    /// A message sent then reaches the server just as it can take a step after its last one.
    shared::TMilliseconds reachesTheServerReadyAt() const { return m_ReadyAt; }
    /// When the next step or stretch goes out to reach the server half a step before it is due
    /// for it: after it began its last step, so that a stretch does not replace that step, and
    /// before it is done, so that it walks on at its pace though the round trip be misjudged by
    /// up to half a step.
    shared::TMilliseconds sendAheadAt() const { return m_DueAt - m_StepTime / 2; }
    /// Whether the server has surely taken no step for a step's time by now.
    bool hasServerStoodForAStep(shared::TMilliseconds Now) const { return m_Pace.hasStoodForAStep(Now, m_StepTime); }

private:
    shared::TMilliseconds pace() const { return m_StepTime + m_Pace.lateness(m_StepTime); }

    /// The round trip and the server's lateness, as the walk's moves show them.
    TServerPace m_Pace;
    shared::TMilliseconds m_ConnectionRoundTrip{0};
    shared::TMilliseconds m_SentAt{0};
    /// A message sent then reaches the server just as it is due for the step after those sent.
    shared::TMilliseconds m_DueAt{0};
    shared::TMilliseconds m_ReadyAt{0};
    shared::TMilliseconds m_StepTime{0};
    std::optional<TSentStep> m_Drawn;
};

} // namespace velmo::input
