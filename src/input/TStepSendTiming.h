#pragma once
#include <optional>
#include <vector>
#include "input/TLineRoundTrip.h"
#include "input/TSentStep.h"
#include "input/TServerPace.h"
#include "shared/TimeUnits.h"
namespace velmo::input {

/// When the walk's steps are due at the server, reckoned from the server's last move, the steps
/// it has still to take, its pace and the line's round trip, as the pings measure it. Times "at
/// the server" are given as the time a message would have to be sent to reach the server then.
/// A stretch sent ahead costs nothing where it reaches the server between its taking the last
/// step it had and its being due for the next: the next one is aimed late in that time, so that
/// a fall of the line's delay, or a round trip taken too high, still leaves it behind that step.
/// The times follow the round trip as the pings measure it anew. No clock of its own: every call
/// comes with the session clock's time.
class TStepSendTiming
{
public:
    /// How long before the server is due for its next step a stretch is aimed to reach it: the
    /// frames and timers of client and server may be that late.
    static constexpr shared::TMilliseconds AimBeforeDue{50};

    explicit TStepSendTiming(const TLineRoundTrip &RoundTrip) : m_RoundTrip(RoundTrip) {}

    /// The round trip the pings measured, or less where the server's last moves came sooner than
    /// it can take its steps: the line's delay fell since the pings measured it.
    shared::TMilliseconds roundTrip() const;
    /// The server's time for a step of StepTime.
    shared::TMilliseconds pace(shared::TMilliseconds StepTime) const { return m_Pace.pace(StepTime); }
    /// The most the server's last steps came late.
    shared::TMilliseconds latenessAtMost() const { return m_Pace.latenessAtMost(); }
    /// The server's time for these steps.
    shared::TMilliseconds pace(const std::vector<TSentStep> &Steps) const;
    /// Steps of these step times went out now in one message, which the server walks after the
    /// steps it has.
    void stepsSent(shared::TMilliseconds Now, const std::vector<shared::TMilliseconds> &StepTimes);
    /// When, sent, a message would reach the server as it begins the step sent as Sent, however
    /// late the step is drawn, with these steps sent after it.
    shared::TMilliseconds stepBeginsAt(const TSentStep &Sent, const std::vector<TSentStep> &After) const;
    /// The server's move of a step that takes StepTime came now; Sent: which step the walk sent it
    /// carried out, where the walk knows it; Left: the steps sent that it has not been seen to take.
    void serverStepped(shared::TMilliseconds Now, shared::TMilliseconds StepTime, const std::optional<TSentStep> &Sent,
                       const std::vector<TSentStep> &Left);
    /// The server read the steps sent last a one-way trip before now, with these still to take:
    /// it is due for the next one no sooner than their time after it read them.
    void stepsRead(shared::TMilliseconds Now, const std::vector<TSentStep> &Unmoved);
    /// The server dropped the steps sent that it had not taken: it stands since its last move.
    void stepsDropped();
    /// When the server's last move came; none before the first.
    std::optional<shared::TMilliseconds> lastMoveAt() const { return m_Pace.lastMoveAt(); }
    /// A message sent then reaches the server just as it can take a step after its last one.
    shared::TMilliseconds reachesTheServerReadyAt() const { return m_ReadyAt + shift(); }
    /// A message sent from then on reaches the server once it has begun the last step sent: a
    /// stretch drops none of them.
    shared::TMilliseconds lastStepBeginsAt() const { return dueAt() - pace(m_LastStepTime); }
    /// When the next step or stretch goes out: to reach the server a little before it is due for
    /// it, and after it has begun the last step sent.
    shared::TMilliseconds sendAheadAt() const;
    /// How long the last step sent takes.
    shared::TMilliseconds lastStepTime() const { return m_LastStepTime; }

private:
    /// How much sooner a message must go out than the times kept reckon, the round trip having
    /// risen since they were reckoned by that much.
    shared::TMilliseconds shift() const { return m_RoundTripReckoned - roundTrip(); }
    shared::TMilliseconds dueAt() const { return m_DueAt + shift(); }
    /// The times kept from now on reckon with the round trip as it is.
    void rebase();

    const TLineRoundTrip &m_RoundTrip;
    /// The server's lateness, as its moves show it.
    TServerPace m_Pace;
    /// A message sent then reaches the server just as it is due for the step after those sent.
    shared::TMilliseconds m_DueAt{0};
    shared::TMilliseconds m_ReadyAt{0};
    shared::TMilliseconds m_LastStepTime{0};
    /// The round trip the times kept were reckoned with.
    shared::TMilliseconds m_RoundTripReckoned{0};
    /// The round trip at most, as the server's last moves show it.
    std::optional<shared::TMilliseconds> m_ShownAtMost;
};

} // namespace velmo::input
