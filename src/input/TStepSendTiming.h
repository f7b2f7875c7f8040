#pragma once
#include <algorithm>
#include <cstddef>
#include <deque>
#include <functional>
#include <limits>
#include <optional>
#include <vector>
#include "input/TLineRoundTrip.h"
#include "input/TSentStep.h"
#include "input/TServerPace.h"
#include "shared/TimeUnits.h"
namespace velmo::input {

/// A step sent that the server has not been seen to take: when its message went out, and how long
/// the step takes, reckoned at the player's speed and on the ground as they are now.
struct TStepOnItsWay
{
    shared::TMilliseconds m_SentAt;
    shared::TMilliseconds m_StepTime;
};

/// When the walk's steps are due at the server, reckoned from the server's last move, the steps
/// it has still to take, its pace and the line's round trip, as the pings measure it. Times "at
/// the server" are given as the time a message would have to be sent to reach the server then.
/// A stretch sent ahead costs nothing where it reaches the server between its taking the last
/// step it had and its being due for the next: the next one is aimed late in that time, so that
/// a fall of the line's delay, or a round trip taken too high, still leaves it behind that step.
/// The times follow the round trip as the pings measure it anew, and the steps on their way as
/// they take now: nothing kept is reckoned from a speed or a ground that may have changed since,
/// but for the step the server began with its last move, which takes what it took then. No clock
/// of its own: every call comes with the session clock's time.
class TStepSendTiming
{
public:
    /// How long before the server is due for its next step a stretch is aimed to reach it: the
    /// frames and timers of client and server may be that late; the client's own as late as the
    /// longest time between its last frames, where that is longer.
    static constexpr shared::TMilliseconds AimBeforeDue{50};
    /// How far the world's step timer and the client's timers may fire off the times the walk
    /// reckons for them: a message aimed to reach the world once it has begun a step keeps that
    /// clear of it. A margin between two machines' timers, not the grain below.
    static constexpr shared::TMilliseconds TimersOffAtMost{20};
    /// How far off a span the client reads off its session clock may be: the clock reads whole
    /// milliseconds, and each of the two readings may be up to one late. The grain of the client's
    /// own clock, which no timer of the world's adds to.
    static constexpr shared::TMilliseconds SessionClockGrain{2};
    /// A line's jitter each way at most: answers that spread wider are held up by a busy world.
    static constexpr shared::TMilliseconds LineJitterAtMost{50};
    /// A rise of the pings' figure at once by no more than this is believed though the moves do
    /// not show it: a line whose delay climbs steadily shows as lateness of the server's steps.
    static constexpr shared::TMilliseconds RiseUnshownAtMost{50};
    /// Pings whose answers spread no more than this answer steadily: a climb of their figure is
    /// the line's.
    static constexpr shared::TMilliseconds SteadyPingsJitter{2 * RiseUnshownAtMost};
    /// The steps sent that the server has not been seen to take, in their order, as they are now.
    using TStepsOnTheirWay = std::function<std::vector<TStepOnItsWay>()>;
    /// Whether the walk's steps go out one at a time now, each queued at the server behind those
    /// before, as a held key's do, rather than in stretches that replace what the server still had.
    using TStepsQueued = std::function<bool()>;

    TStepSendTiming(const TLineRoundTrip &RoundTrip, TStepsOnTheirWay StepsOnTheirWay,
                    TStepsQueued StepsQueued = [] { return false; })
        : m_RoundTrip(RoundTrip), m_StepsOnTheirWay(std::move(StepsOnTheirWay)), m_StepsQueued(std::move(StepsQueued))
    {
    }

    /// The round trip the pings measured, or less where the server's moves show less: where they
    /// came sooner than it can take its steps, the line's delay fell since the pings measured it;
    /// and a rise of the pings' figure that the moves do not show is no rise of the line the walk
    /// believes (a busy server may answer pings late while it walks on time). Taken too low, the
    /// round trip makes a join late by the error; too high, it sends a stretch so early that it
    /// may replace a step the server still had to take. Steps queued one at a time replace none:
    /// for them a rise the moves show of a message sent after the pings the figure comes from is
    /// believed at once, before the pings show it.
    shared::TMilliseconds roundTrip() const;
    /// The server's time for a step of StepTime.
    shared::TMilliseconds pace(shared::TMilliseconds StepTime) const { return m_Pace.pace(StepTime); }
    /// The most the server's last steps came late.
    shared::TMilliseconds latenessAtMost() const { return m_Pace.latenessAtMost(); }
    /// The server's move came now, of a step that takes StepTime as the speed and the ground are
    /// now, when the server began it; Sent: which step the walk sent it carried out, where the
    /// walk knows it.
    void serverStepped(shared::TMilliseconds Now, shared::TMilliseconds StepTime, const std::optional<TSentStep> &Sent);
    /// The server read the steps sent last a one-way trip before now, and had not taken any of
    /// those on their way: it begins them no sooner than it read them.
    void stepsRead(shared::TMilliseconds Now);
    /// The server dropped the steps sent that it had not taken: it stands since its last move.
    void stepsDropped();
    /// The client drew a frame now: a busy machine draws few, and its timers come as late.
    void frameDrawn(shared::TMilliseconds Now);
    /// How much later than its frames usually come the client may have read what came now: the
    /// longest of its last gaps between frames, the one still open now among them, beyond the
    /// lateness a stretch is aimed with anyway.
    shared::TMilliseconds clientHeldUpBy(shared::TMilliseconds Now) const;
    /// When the server's last move came; none before the first.
    std::optional<shared::TMilliseconds> lastMoveAt() const { return m_Pace.lastMoveAt(); }
    /// How long the step the server began with its last move takes; none before the first move.
    std::optional<shared::TMilliseconds> lastMoveStepTime() const { return m_Pace.lastStepTime(); }
    /// Which step the walk sent the server's last move carried out, where the walk knows it.
    const std::optional<TSentStep> &lastMoveSent() const { return m_Pace.lastMoveSent(); }
    /// What the ping answers tell of the line, judged here alone, whatever the walk reckons by them.
    enum class EAnswers
    {
        /// They follow the line: their figure and spread are its own.
        TheLines,
        /// The move the world last waited for shows them held up: a busy world's, however steady.
        HeldUpByTheWorld,
        /// They have not shown yet that they follow the line: too few for its spread, or a
        /// hold-up of theirs ended of late.
        NotShownTheLines,
    };
    EAnswers answers() const;
    bool areAnswersTheLines() const { return answers() == EAnswers::TheLines; }
    /// A message sent then reaches the server just as it can take a step after its last one.
    shared::TMilliseconds reachesTheServerReadyAt() const { return m_ReadyAt + shift(); }
    /// A message sent then reaches the server as it begins the first step on its way.
    shared::TMilliseconds firstStepBeginsAt() const { return beginTimes(roundTrip()).front(); }
    /// The same for the step of that number on its way (0 the first), the line's round trip being
    /// RoundTrip; beyond them, as the server is due for the step after them.
    shared::TMilliseconds stepBeginsAt(std::size_t Step, shared::TMilliseconds RoundTrip) const
    {
        const std::vector<shared::TMilliseconds> times = beginTimes(RoundTrip);
        return times[std::min(Step, times.size() - 1)];
    }
    /// The same, reckoned with the pings' figure where it stands above the round trip the moves
    /// leave, as far as a move that came unusually late shows the rise and no further than moves
    /// that came early show a fall: a message held back until the server has begun that step then
    /// goes no later than the line as it is now lets it, though the pace of steps queued before
    /// the rise does not show it.
    shared::TMilliseconds firstStepBeginsAtByThePings() const;
    /// How long the first step on its way takes, as the speed and the ground are now; the step of
    /// the server's last move where none is on its way.
    shared::TMilliseconds firstStepTime() const;
    /// The round trip where no ping answer of late was held up, as a line's are not; else the
    /// least the line has shown of late: that of the last move the server waited for, as much
    /// more as the moves show the line slower since, and the least of the pings since, where less.
    /// Answers a busy world holds up raise it only by the least of their lateness, and not at all
    /// where the move shows less.
    /// AsTheMovesRise: as much more as the moves show the line slower since that move, but for
    /// what their level wanders by on its own; else not at all, as a drawing goes, which the
    /// level's wandering would carry ahead of the world.
    shared::TMilliseconds leastRoundTrip(bool AsTheMovesRise = true) const;
    /// A message sent from then on reaches the server once it has begun the last step sent, as
    /// late as its steps came of late: reckoned with the least round trip, which late ping answers
    /// cannot raise, where a round trip taken too high would send it so early that it replaced
    /// that step. Taken too low, the message only goes out later: a join late by the error at
    /// worst.
    shared::TMilliseconds lastStepSurelyBegunAt() const
    {
        return stepSurelyBegunAt(std::numeric_limits<std::size_t>::max());
    }
    /// The same for the step of that number on its way (0 the first); beyond them, for the last.
    shared::TMilliseconds stepSurelyBegunAt(std::size_t Step) const;
    /// A message sent from then on reaches the server once it has begun the last step sent, by
    /// its usual pace and the least round trip, which late ping answers cannot raise.
    shared::TMilliseconds lastStepBeginsAt() const;
    /// When the next step or stretch goes out: to reach the server a little before it is due for
    /// it, and after it has begun the last step sent.
    shared::TMilliseconds sendAheadAt() const;
    /// How long the last step sent takes, as the speed and the ground are now; the step of the
    /// server's last move where none is on its way.
    shared::TMilliseconds lastStepTime() const;
    /// The longest time between the client's last frames: how late its turns may come.
    shared::TMilliseconds longestFrameGap() const;

private:
    /// The round trip as the server's moves show it: measured where the server waited for a
    /// message, or the pings' figure where the moves did not show less, at the level the moves
    /// came at then.
    struct TShownByMoves
    {
        shared::TMilliseconds m_RoundTrip;
        shared::TMilliseconds m_Level;
        /// What went out from then on measured the line as it was then.
        shared::TMilliseconds m_Since;
    };

    /// How much sooner a message must go out than the times kept reckon, the round trip having
    /// risen since they were reckoned by that much.
    shared::TMilliseconds shift() const { return m_RoundTripReckoned - roundTrip(); }
    /// When, sent, a message reaches the server as it begins each step on its way, and, last, as
    /// it is due for the step after them, the line's round trip being RoundTrip.
    std::vector<shared::TMilliseconds> beginTimes(shared::TMilliseconds RoundTrip) const;
    shared::TMilliseconds dueAt() const { return beginTimes(roundTrip()).back(); }
    /// The most the round trip can be by the moves: what they showed, and as much more as the
    /// line back got slower since, both ways as far as the walk can tell.
    std::optional<shared::TMilliseconds> roundTripShownByMoves() const;
    /// Whether the moves show the line's delay risen since pings measured it at the figure.
    bool isRiseSince(shared::TMilliseconds Figure) const;
    /// How much later than reckoned the line's jitter may bring a stretch, or have brought the move
    /// the reckoning comes from.
    shared::TMilliseconds aimJitter() const;
    /// The times kept from now on reckon with the round trip as it is.
    void rebase();
    /// Holds the answers to pings sent about when the last message the server waited for went
    /// out against the move, once they have come.
    void judgeTheAnswersByTheMove();

    const TLineRoundTrip &m_RoundTrip;
    TStepsOnTheirWay m_StepsOnTheirWay;
    TStepsQueued m_StepsQueued;
    /// The server's lateness, as its moves show it.
    TServerPace m_Pace;
    /// A message sent then reaches the server just as it can take a step after its last one.
    shared::TMilliseconds m_ReadyAt{0};
    /// A message sent then reached the server when it read the steps on their way; none when the
    /// moves since tell more.
    std::optional<shared::TMilliseconds> m_ReadAt;
    /// The round trip the times kept were reckoned with.
    shared::TMilliseconds m_RoundTripReckoned{0};
    /// The round trip at most, as the server's last moves show it.
    std::optional<shared::TMilliseconds> m_ShownAtMost;
    std::optional<TShownByMoves> m_ShownByMoves;
    /// The last move the server waited for: when the message of its step went out, and the round
    /// trip from it to the move. A rise of the line since makes the next join late, and the
    /// server wait for it: that move shows the rise.
    struct TWaitedForMove
    {
        shared::TMilliseconds m_SentAt;
        shared::TMilliseconds m_RoundTrip;
        /// The level the moves came at then.
        shared::TMilliseconds m_Level;
        /// How long after the message the move came, the server's lateness in it.
        shared::TMilliseconds m_MovedAfter;
    };
    std::optional<TWaitedForMove> m_LastWaitedForMove;
    /// Whether the pings sent about when the message of the last move the server waited for went
    /// out took longer than the move: none until their answers came.
    std::optional<bool> m_AnswersHeldUpAtTheMove;
    /// How much later than it came the client may have read the server's last move.
    shared::TMilliseconds m_LastMoveReadLateBy{0};
    /// The pings' figure when it last kept within what the moves showed.
    std::optional<shared::TMilliseconds> m_FigureWithinMoves;
    /// The pings' jitter when they last answered steadily.
    std::optional<shared::TMilliseconds> m_JitterWhileSteady;
    /// How many of the client's last frames tell how late its turns may come.
    static constexpr std::size_t FrameGapsKept = 8;
    std::optional<shared::TMilliseconds> m_LastFrameAt;
    std::deque<shared::TMilliseconds> m_FrameGaps;
};

} // namespace velmo::input
