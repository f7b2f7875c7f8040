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
    /// How long a ping on its way may take before its answer is late: the figure, or the last
    /// answer where that took longer, as a line whose delay rose does, with the jitter.
    shared::TMilliseconds answerTime() const;
    /// How much longer than the figure the answers came since the line was last at another level,
    /// by the jitter of the line: the second longest of them over it, so that one held up by a
    /// stall does not count, nor those answered together with it.
    shared::TMilliseconds jitter() const;

private:
    /// How many recent samples are kept.
    static constexpr std::size_t SamplesKept = 8;
    /// A figure that moves by more than the jitter and this is the line at another level.
    static constexpr shared::TMilliseconds LevelStep{20};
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
    /// The round trips the jitter is measured on.
    std::deque<shared::TMilliseconds> m_AtThisLevel;
};

} // namespace velmo::input
