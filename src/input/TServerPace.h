#pragma once
#include <deque>
#include <optional>
#include <QtGlobal>
#include "shared/TimeUnits.h"
namespace velmo::input {

/// How the server's steps come back to the walk, measured on the walk's own steps: the round trip
/// from a step sent to a server that stands until its move is back, and how much later than the
/// client's step time the server takes one step after another (a server's steps fall on its own
/// ticks). The connection's pings measure the round trip only now and then, and smooth it, so
/// that it trails a line whose delay has just risen or fallen; a walk that sends its next stretch
/// by it reaches the server late or early at every join. No clock of its own: every call comes
/// with the session clock's time.
class TServerPace
{
public:
    /// Steps were sent now. ServerStands: the server has taken no step for at least a step's time
    /// and has none left to take, so the first of these is carried out as it arrives.
    void stepsSent(shared::TMilliseconds Now, bool ServerStands);
    /// The server's move of a step that takes StepTime came now.
    void moveSeen(shared::TMilliseconds Now, shared::TMilliseconds StepTime);
    /// The round trip the walk measured last, else the connection's.
    shared::TMilliseconds roundTrip(shared::TMilliseconds Connection) const;
    /// How much longer than StepTime the server takes for a step, going by its last steps in a row.
    shared::TMilliseconds lateness(shared::TMilliseconds StepTime) const;
    /// Whether the server has surely taken no step for a step's time by now.
    bool hasStoodForAStep(shared::TMilliseconds Now) const;

private:
    /// How many moves after a step sent to a standing server still tell the round trip: later
    /// ones say more of the server's lateness than of the line.
    static constexpr int MovesMeasured = 4;
    /// How many of the last gaps between moves tell the server's lateness.
    static constexpr std::size_t GapsKept = 4;

    std::optional<shared::TMilliseconds> m_RoundTrip;
    /// When steps went to a standing server, while their moves still measure the round trip.
    std::optional<shared::TMilliseconds> m_SentToStandingServerAt;
    int m_MovesSinceSent = 0;
    std::optional<shared::TMilliseconds> m_LastMoveAt;
    shared::TMilliseconds m_LastStepTime{0};
    /// Gaps between the last moves that followed one another at about the step time.
    std::deque<shared::TMilliseconds> m_Gaps;
};

} // namespace velmo::input
