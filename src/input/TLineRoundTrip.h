#pragma once
#include <deque>
#include <optional>
#include "shared/TimeUnits.h"
namespace velmo::input {

/// The round trip of the line to the world, both ways, as the answers to the connection's pings
/// measure it: what the walk times its next stretch by. Where the figure is uncertain it errs
/// low, as a round trip taken too high sends a stretch so early that it may replace a step the
/// world still had to take, while one taken too low only makes a join late by the error. So a
/// sample held up by a stall of the line is no measure of it; a rise is believed once a second
/// ping, sent after the first one's answer came, shows it too; a fall is believed at once. No
/// clock of its own: every sample comes with the session clock's times.
class TLineRoundTrip
{
public:
    /// The answer to a ping sent at SentAt came at AnsweredAt.
    void sample(shared::TMilliseconds SentAt, shared::TMilliseconds AnsweredAt);
    /// Whether any ping has been answered yet.
    bool isMeasured() const { return m_Figure.has_value(); }
    /// The round trip believed; none before the first answer.
    shared::TMilliseconds figure() const { return m_Figure.value_or(shared::TMilliseconds(0)); }
    /// Since when the pings the figure comes from went out: it measures the line as it has been
    /// since then; none before the first answer.
    std::optional<shared::TMilliseconds> figureSince() const { return m_FigureSince; }
    /// The least round trip of the answers kept to pings sent from Since on: answers a busy world
    /// holds up, every one of them late, raise the figure by as much, but this only by the least
    /// of their lateness; none where no such answer came.
    std::optional<shared::TMilliseconds> leastSince(shared::TMilliseconds Since) const;
    /// The least round trip of the answers kept to pings sent from From to To; none where none.
    std::optional<shared::TMilliseconds> leastSentBetween(shared::TMilliseconds From, shared::TMilliseconds To) const;
    /// How long a ping on its way may take before its answer is late: the figure, or the last
    /// answer where that took longer, as a line whose delay rose does, with the jitter.
    shared::TMilliseconds answerTime() const;
    /// How much longer than the figure the answers come, by the jitter of the line: of the last
    /// answers, each held against the one before, the second longest rise, so that one held up by
    /// a stall does not count, nor those answered together with it, nor a rise of the line. A
    /// line whose figure moves, as a jittery line's does, keeps its allowance.
    shared::TMilliseconds jitter() const;
    /// Whether enough answers came for the jitter to show the line's spread: of a few rises the
    /// second longest is about their middle, which on a jittery line reads as next to none. A
    /// judgement that must hold however late the jitter brings a message cannot go by it before.
    bool isJitterMeasured() const { return m_Rises.size() >= JitterMeasuredAfter; }
    /// Whether each of the last few answers took no more than Within longer or shorter than the
    /// one before: the answers follow the line, not a world that holds them up at random.
    bool isAnsweringSteadily(shared::TMilliseconds Within) const;
    /// Whether the answers follow the line: enough came for the jitter to show, and none came more
    /// than HeldUpFall sooner than the one before, ever, or for a long run of answers since.
    /// Answers held up, by a busy world or a stall of the line, come that much sooner once the
    /// hold-up ends, while a rise of the line's delay only lengthens them; and a busy world's
    /// answers held up at random may look steady for a few in a row.
    bool isFreeOfHoldUps() const;
    /// Whether of the last few answers one took more than Within longer than the one before, and
    /// one more than Within shorter: answers held up at random, as a busy world holds them, where
    /// a rise of the line's delay only lengthens them.
    bool isAnsweringAtRandom(shared::TMilliseconds Within) const;

private:
    /// How many recent samples are kept.
    static constexpr std::size_t SamplesKept = 8;
    /// Of how many answers the jitter is measured.
    static constexpr std::size_t RisesKept = 16;
    /// Of how many rises at least the jitter shows the line's spread.
    static constexpr std::size_t JitterMeasuredAfter = RisesKept / 2;
    /// Of how many of the last answers each must follow the one before for the answers to be steady.
    static constexpr std::size_t SteadyAnswers = 4;
    /// Answers that come this close after the one before came together, held up on the line.
    static constexpr shared::TMilliseconds Together{2};

    struct TSample
    {
        shared::TMilliseconds m_SentAt;
        shared::TMilliseconds m_AnsweredAt;
        shared::TMilliseconds m_RoundTrip;
    };

    std::deque<TSample> m_Samples;
    std::optional<shared::TMilliseconds> m_Figure;
    std::optional<shared::TMilliseconds> m_FigureSince;
    /// How much longer than the answer before each of the last answers came.
    std::deque<shared::TMilliseconds> m_Rises;
    /// An answer this much sooner than the one before ends a hold-up.
    static constexpr shared::TMilliseconds HeldUpFall{100};
    /// Answers after a hold-up's end that show the answers follow the line again.
    static constexpr int FreeAfterAnswers = 2 * static_cast<int>(RisesKept);
    /// Answers since the last hold-up ended; none while none has.
    std::optional<int> m_AnswersSinceAHoldUp;
    /// The round trip of the last answer not held up together with the one before.
    std::optional<shared::TMilliseconds> m_LastMeasure;
};

} // namespace velmo::input
