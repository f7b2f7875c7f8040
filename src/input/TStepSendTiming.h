#pragma once
#include "input/TServerPace.h"
#include "shared/TimeUnits.h"
namespace velmo::input {

/// When the walk's steps are due at the server: from when the path was sent, the time each step
/// drawn takes and the server's own moves, with the round trip and lateness the walk's steps show
/// (the connection's smoothed round trip until they show one). The next step or stretch is sent
/// by it to reach the server before the server is due for it. No clock of its own: every call
/// comes with the session clock's time.
class TStepSendTiming
{
public:
    /// The round trip the connection's pings measured, smoothed.
    void setConnectionRoundTrip(shared::TMilliseconds RoundTrip) { m_ConnectionRoundTrip = RoundTrip; }
    /// The round trip the walk's own steps measured last, else the connection's.
    shared::TMilliseconds roundTrip() const { return m_Pace.roundTrip(m_ConnectionRoundTrip); }
    /// A path was sent now. ServerStands: the server has taken no step for at least a step's time
    /// and has none left to take.
    void pathSent(shared::TMilliseconds Now, bool ServerStands);
    /// When the path was sent: its first step's time starts then, however late it is drawn.
    shared::TMilliseconds pathSentAt() const { return m_PathSentAt; }
    /// Whether the server has surely taken no step for a step's time by now.
    bool hasServerStoodForAStep(shared::TMilliseconds Now) const { return m_Pace.hasStoodForAStep(Now); }
    /// The next step of the path, which takes StepTime, is drawn: returns the time it counts as
    /// sent for.
    shared::TMilliseconds stepDrawn(shared::TMilliseconds StepTime);
    /// The server's move of a step that takes StepTime came now.
    void serverStepped(shared::TMilliseconds Now, shared::TMilliseconds StepTime);
    /// When the server can take its next step at the earliest, less a round trip: a step drawn
    /// then is carried out as it is drawn.
    shared::TMilliseconds serverStepsAgainAt() const { return m_ServerStepsAgainAt; }
    /// When a message sent reaches the server just as it is due for the step after those it was
    /// sent.
    shared::TMilliseconds serverDueAt() const;
    /// When the next step or stretch goes out to reach the server half a step before it is due
    /// for it.
    shared::TMilliseconds sendAheadAt() const { return serverDueAt() - m_StepTime / 2; }

private:
    /// The round trip and the server's lateness, as the walk's own steps show them.
    TServerPace m_Pace;
    shared::TMilliseconds m_ConnectionRoundTrip{0};
    shared::TMilliseconds m_PathSentAt{0};
    /// When the time of the last step sent is up: the next step or stretch is sent then.
    shared::TMilliseconds m_NextSendAt{0};
    shared::TMilliseconds m_ServerStepsAgainAt{0};
    /// How long the step drawn last takes.
    shared::TMilliseconds m_StepTime{0};
};

} // namespace velmo::input
