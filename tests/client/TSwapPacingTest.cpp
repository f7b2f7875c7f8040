/*
 * Feeds series of times between frame swaps into the pacing and checks its verdict after the last
 * one: whether the swap waits for the screen.
 */
#include <vector>
#include <gtest/gtest.h>
#include "client/TSwapPacing.h"

using velmo::client::TSwapPacing;

namespace {

struct TSwapCase
{
    const char *m_What;
    std::vector<qint64> m_IntervalsUs;
    bool m_SwapWaits;
};

constexpr qint64 Period = 16667; // 60 Hz

class TSwapPacingTest : public ::testing::TestWithParam<TSwapCase> {};

TEST_P(TSwapPacingTest, swapIntervalsShouldTellWhetherTheSwapWaitsForTheScreen)
{
    TSwapPacing pacing;
    qint64 now = 1000000;
    // The first swap has no interval before it; it only gives the next one a time to count from.
    pacing.frameSwapped(now, Period);
    for (const qint64 interval : GetParam().m_IntervalsUs) {
        now += interval;
        pacing.frameSwapped(now, Period);
    }
    EXPECT_EQ(pacing.swapWaitsForScreen(), GetParam().m_SwapWaits) << GetParam().m_What;
}

// Quick swaps count by their run: two between waiting ones are accepted, three in a row are not.
// In the last case 6000, 6000, 6000 settles the verdict, and two full periods afterwards do not
// turn it back.
INSTANTIATE_TEST_SUITE_P(
    Cases, TSwapPacingTest,
    ::testing::Values(
        TSwapCase{"frames at the refresh rate", {16600, 16700, 16650, 16700, 16667}, true},
        TSwapCase{"frames now and then", {250000, 80000, 400000}, true},
        // A driver that queues ahead lets two frames through at once, then waits.
        TSwapCase{"two quick swaps between waiting ones", {16667, 2000, 3000, 16667, 1000, 2500, 16667}, true},
        TSwapCase{"three quick swaps in a row", {16667, 6000, 6500, 5800}, false},
        TSwapCase{"a swap that once returned at once is not trusted again", {6000, 6000, 6000, 16667, 16667}, false}));

} // namespace
