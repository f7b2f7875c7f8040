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
/// Each gap is held against the step the server took before it, at the time that step took when
/// the server began it: a change of the player's speed or of the ground since is no change of the
/// pace or the line. As the server takes no step sooner than a step's time after the one before,
/// moves that come sooner than that show that the line back brings them sooner: its delay fell;
/// and moves that come later than the server's pace show that it rose. No clock of its own: every
/// call comes with the session clock's time.
class TServerPace
{
public:
    /// The server's move of a step that takes StepTime (at the speed and on the ground as they
    /// are when the move comes, when the server began that step) came now, while the walk went by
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
    /// Which step the walk sent the last move carried out, where the walk knows it.
    const std::optional<TSentStep> &lastMoveSent() const { return m_LastSent; }
    /// How long the step the server began with its last move takes; none before the first.
    std::optional<shared::TMilliseconds> lastStepTime() const { return m_LastStepTime; }
    /// Where the last moves came sooner after one before than the server can take its steps, by
    /// more than Tolerance (the line's jitter): the round trip at most, the line's delay having
    /// fallen as much towards the client as the moves show and, as far as the walk can tell,
    /// towards the server as well.
    std::optional<shared::TMilliseconds> roundTripAtMost(shared::TMilliseconds Tolerance) const;
    /// When the last moves up to When came, less the server's pace for every step before (the
    /// lowest of the last six): it rises by as much as the line back got slower, the noise of the
    /// line and of the server's ticks aside; none before the first move.
    std::optional<shared::TMilliseconds> levelAt(shared::TMilliseconds When) const;

private:
    /// How much longer than StepTime the server's last steps took, by the middle of them.
    shared::TMilliseconds middleLateness(shared::TMilliseconds StepTime) const;

    /// How many of the last gaps between steps of one path tell the server's lateness.
    static constexpr std::size_t GapsKept = 4;
    /// How many of the last moves are compared for a fall of the line.
    static constexpr std::size_t MovesKept = 4;
    /// How many of the last moves' levels are kept for a rise.
    static constexpr std::size_t LevelsKept = 16;
    /// Of how many of the last moves the lowest level counts.
    static constexpr std::size_t LevelsCompared = 6;

    struct TMove
    {
        /// When it came, less the step times of every move seen so far: what a steady line and
        /// a server without lateness keep level, and a server's lateness only raises.
        shared::TMilliseconds m_Level;
        /// The round trip the walk went by then.
        shared::TMilliseconds m_RoundTrip;
        /// It came no later than its step time after the move before, and a little, nor together
        /// with it: a move after a long silence holds a stall of the line, and so do those let
        /// through with it; they say nothing of its delay.
        bool m_Steady;
    };

    std::optional<shared::TMilliseconds> m_LastMoveAt;
    /// The message the last move's step came with, where known.
    std::optional<TSentStep> m_LastSent;
    /// The time of the step the server began with the last move.
    std::optional<shared::TMilliseconds> m_LastStepTime;
    /// Gaps between the last moves of steps of one path, over their step times.
    std::deque<shared::TMilliseconds> m_LatenessSeen;
    shared::TMilliseconds m_StepTimes{0};
    shared::TMilliseconds m_Paces{0};
    std::deque<TMove> m_Moves;
    struct TLevel
    {
        shared::TMilliseconds m_At;
        /// When the move came, less the server's pace for every step before (and the waits for
        /// the messages it waited for): what a steady line keeps level, the server's lateness
        /// too, as far as its pace shows it.
        shared::TMilliseconds m_Level;
    };
    std::deque<TLevel> m_Levels;
};

} // namespace velmo::input
