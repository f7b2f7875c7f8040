#include <optional>
#include <vector>
#include <gtest/gtest.h>
#include "input/TServerPace.h"

namespace velmo::input {
namespace {

using shared::TMilliseconds;

/// The world's moves of one path of 300 ms steps, sent at 1000 over a line of 492 ms both ways,
/// as they came to the client, and the round trip at most they show.
struct TMoves
{
    const char *m_Name;
    std::vector<qint64> m_At;
    std::optional<qint64> m_RoundTripAtMost;
};

void PrintTo(const TMoves &Moves, std::ostream *pStream)
{
    *pStream << Moves.m_Name;
}

class TServerPaceTest : public ::testing::TestWithParam<TMoves>
{
};

// A fall of the line's delay brings the moves sooner than the world can take its steps; a stall of
// the line lets those it held up through at once, which is no fall: the walk would then send its
// next stretch as though the world read it at once, a round trip late.
TEST_P(TServerPaceTest, onlyMovesThatCameSoonerOnTheirOwnShouldShowAFallOfTheLine)
{
    constexpr qint64 RoundTrip = 492;
    constexpr qint64 StepTime = 300;
    TServerPace pace;
    std::size_t index = 0;
    for (const qint64 at : GetParam().m_At) {
        const TSentStep sent{TMilliseconds(1000), index++, {}, {}};
        pace.moveSeen(TMilliseconds(at), TMilliseconds(StepTime), sent, TMilliseconds(RoundTrip));
    }
    const std::optional<TMilliseconds> atMost = pace.roundTripAtMost(TMilliseconds(StepTime / 6));
    EXPECT_EQ(atMost ? std::optional<qint64>(atMost->count()) : std::nullopt, GetParam().m_RoundTripAtMost);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, TServerPaceTest,
    ::testing::Values(TMoves{"atThePace", {1497, 1802, 2107, 2412, 2717}, std::nullopt},
                      // The delay back falls by 100 ms after the third move.
                      TMoves{"theDelayFallen", {1497, 1802, 2107, 2312, 2617}, 412},
                      // The answers stall from 2000 to 3309: four moves come at once, the next on
                      // time again.
                      TMoves{"movesLetThroughTogetherAfterAStall",
                             {1497, 1802, 3309, 3309, 3309, 3309, 3440, 3745, 4050},
                             std::nullopt}),
    [](const ::testing::TestParamInfo<TMoves> &Info) { return std::string(Info.param.m_Name); });

} // namespace
} // namespace velmo::input
