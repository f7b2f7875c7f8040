#pragma once
#include <cstddef>
#include <deque>
#include <optional>
#include <QtGlobal>
#include "shared/TimeUnits.h"
namespace velmo::input {

/// A step the walk sent: when its message went out, and its place in that message (0 the first).
struct TSentStep
{
    shared::TMilliseconds m_SentAt;
    std::size_t m_Index;
};

/// How the server's steps come back to the walk, measured on every move the walk sees while it
/// walks: the round trip from a step sent until its move is back, and how much later than the
/// client's step time the server takes one step after another (a server's steps fall on its own
/// ticks). The connection's pings measure the round trip only now and then, and smooth it, so
/// that it trails a line whose delay has just risen or fallen; a walk that sends its next stretch
/// by it reaches the server late or early at every join.
///
/// A move can come no sooner than a round trip after its message went out, and a step after the
/// step before it in that message: each move bounds the round trip from above. Where the server
/// waited for the message (it stood, or the message came after it was due), the move tells the
/// round trip itself. A line whose delay fell brings the server's moves earlier than its pace:
/// the round trip falls by as much each way. No clock of its own: every call comes with the
/// session clock's time.
class TServerPace
{
public:
    /// Steps went out now. ServerStands: the server has taken no step for at least a step's time
    /// and has none left to take, so the first of these is carried out as it arrives.
    void stepsSent(shared::TMilliseconds Now, bool ServerStands);
    /// The server's move of a step that takes StepTime came now; Sent: which step the walk sent it
    /// carried out, where the walk knows it.
    void moveSeen(shared::TMilliseconds Now, shared::TMilliseconds StepTime, const std::optional<TSentStep> &Sent);
    /// The round trip the walk measured, else the connection's.
    shared::TMilliseconds roundTrip(shared::TMilliseconds Connection) const;
    bool hasMeasuredRoundTrip() const { return m_RoundTrip.has_value(); }
    /// How much longer than StepTime the server takes for a step, going by the last steps it took
    /// one after another from one path.
    shared::TMilliseconds lateness(shared::TMilliseconds StepTime) const;
    /// Whether the server has surely taken no step for a step of StepTime by now.
    bool hasStoodForAStep(shared::TMilliseconds Now, shared::TMilliseconds StepTime) const;

private:
    /// How many of the last gaps between steps of one path tell the server's lateness.
    static constexpr std::size_t GapsKept = 4;

    /// By how much a move may come later or earlier than the server's pace before it counts as
    /// the line's doing rather than the spread of the server's ticks and the line's jitter.
    shared::TMilliseconds tolerance(shared::TMilliseconds StepTime) const;
    /// The server took the first step of a message as it came, after it was due for it: the round
    /// trip was Sample.
    void tookAsItCame(shared::TMilliseconds Sample, shared::TMilliseconds Tolerated);
    /// The round trip is Measured from now on; the server's moves are reckoned from here.
    void measured(shared::TMilliseconds Measured);

    std::optional<shared::TMilliseconds> m_RoundTrip;
    /// When steps went to a standing server: the first of them tells the round trip.
    std::optional<shared::TMilliseconds> m_SentToStandingServerAt;
    std::optional<shared::TMilliseconds> m_LastMoveAt;
    /// The message the last move's step came with, where known.
    std::optional<TSentStep> m_LastSent;
    /// Gaps between the last moves of steps of one path.
    std::deque<shared::TMilliseconds> m_Gaps;
    /// How much later than the server's pace its moves have come since the round trip was last
    /// measured: below nought, the line brings them sooner than it did.
    shared::TMilliseconds m_OffsetFromPace{0};
    /// How much later than the server's pace the moves of steps it had queued have come since:
    /// the line back's share of a rise.
    shared::TMilliseconds m_LaterBack{0};
    /// A longer round trip one message showed and the moves back did not: taken once a second
    /// one shows it.
    std::optional<shared::TMilliseconds> m_LongerRoundTrip;
    /// The last move came after a long silence, or together with such a one.
    bool m_HeldUpTogether = false;
};

} // namespace velmo::input
