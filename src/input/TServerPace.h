#pragma once
#include <cstddef>
#include <deque>
#include <optional>
#include "input/TSentStep.h"
#include "shared/TimeUnits.h"
namespace velmo::input {

/// What the server's moves tell of its pace and of the line back. How much later than the
/// client's step time the server takes one step after another is measured on the moves of steps
/// it had queued (a server's steps fall on its own ticks); a gap between the first step of a
/// message and the step before may hold the wait for the message, and says nothing of the pace.
/// And as the server takes no step sooner than a step's time after the one before, moves that
/// come sooner than that show that the line back brings them sooner: its delay fell. No clock of
/// its own: every call comes with the session clock's time.
class TServerPace
{
public:
    /// The server's move of a step that takes StepTime came now, while the walk went by
    /// RoundTrip; Sent: which step the walk sent it carried out, where the walk knows it. Answers
    /// whether that step was queued at the server behind the one of the move before.
    bool moveSeen(shared::TMilliseconds Now, shared::TMilliseconds StepTime, const std::optional<TSentStep> &Sent,
                  shared::TMilliseconds RoundTrip);
    /// How much longer than StepTime the server takes for a step, going by the last steps it took
    /// one after another from one path.
    shared::TMilliseconds lateness(shared::TMilliseconds StepTime) const;
    /// The most the server's last steps came later than their step time after the one before.
    shared::TMilliseconds latenessAtMost() const;
    /// The server's pace for a step of StepTime: the step time and the lateness.
    shared::TMilliseconds pace(shared::TMilliseconds StepTime) const { return StepTime + lateness(StepTime); }
    /// When the last move came; none before the first.
    std::optional<shared::TMilliseconds> lastMoveAt() const { return m_LastMoveAt; }
    /// Where the last moves came sooner after one before than the server can take its steps, by
    /// more than Tolerance (the line's jitter): the round trip at most, the line's delay having
    /// fallen as much towards the client as the moves show and, as far as the walk can tell,
    /// towards the server as well.
    std::optional<shared::TMilliseconds> roundTripAtMost(shared::TMilliseconds Tolerance) const;

private:
    /// How many of the last gaps between steps of one path tell the server's lateness.
    static constexpr std::size_t GapsKept = 4;
    /// How many of the last moves are compared for a fall of the line.
    static constexpr std::size_t MovesKept = 4;

    struct TMove
    {
        /// When it came, less the step times of every move seen so far: what a steady line and
        /// a server without lateness keep level, and a server's lateness only raises.
        shared::TMilliseconds m_Level;
        /// The round trip the walk went by then.
        shared::TMilliseconds m_RoundTrip;
        /// It came no later than its step time after the move before, and a little: a move
        /// after a long silence holds a stall of the line, and says nothing of its delay.
        bool m_Steady;
    };

    std::optional<shared::TMilliseconds> m_LastMoveAt;
    /// The message the last move's step came with, where known.
    std::optional<TSentStep> m_LastSent;
    /// Gaps between the last moves of steps of one path, over their step times.
    std::deque<shared::TMilliseconds> m_LatenessSeen;
    shared::TMilliseconds m_StepTimes{0};
    std::deque<TMove> m_Moves;
};

} // namespace velmo::input
