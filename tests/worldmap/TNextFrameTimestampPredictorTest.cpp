/*
 * Checks that the predicted time of the next frame is the clock's time plus the render delay,
 * given in whole milliseconds. A manual clock stands in for the real one, so each expected value
 * is exact.
 */
#include <gtest/gtest.h>
#include "support/TManualClock.h"
#include "worldmap/TNextFrameTimestampPredictor.h"

namespace velmo::worldmap {
namespace {

struct TPredictionCase
{
    // Inputs are in microseconds and the result is in milliseconds, so cases can hold fractions of
    // a millisecond. The delay may be negative.
    qint64 m_ClockMicroseconds;
    qint64 m_RenderDelayMicroseconds;
    qint64 m_ExpectedMilliseconds;
};

TEST(TNextFrameTimestampPredictorTest, predictionShouldBeClockPlusDelayInMillisecondsRoundedTowardZero)
{
    // 5,000,999 us is cut to 5,000 ms. In the last case 1,000 - 2,999 = -1,999 us, which becomes
    // -1 ms and not -2.
    const TPredictionCase cases[] = {
        {5'000'000, 16'000, 5'016},
        {5'000'999, 0, 5'000},
        // A sum below zero rounds up to the next millisecond, not down.
        {0, -1'500, -1},
        {1'000, -2'999, -1},
    };
    for (const TPredictionCase &testCase : cases) {
        auto pClock = std::make_shared<testsupport::TManualClock>();
        // The clock counts in nanoseconds, hence the factor of 1000.
        pClock->m_Nanoseconds = testCase.m_ClockMicroseconds * 1000;
        TNextFrameTimestampPredictor predictor(pClock);
        predictor.setRenderDelay(shared::TMicroseconds(testCase.m_RenderDelayMicroseconds));
        EXPECT_EQ(predictor.predictNextFrameTime().count(), testCase.m_ExpectedMilliseconds)
            << testCase.m_ClockMicroseconds << " + " << testCase.m_RenderDelayMicroseconds;
    }
}

TEST(TNextFrameTimestampPredictorTest, renderDelayShouldStayUntilChanged)
{
    auto pClock = std::make_shared<testsupport::TManualClock>();
    TNextFrameTimestampPredictor predictor(pClock);
    // With no delay set yet the prediction equals the clock, which starts at 0.
    EXPECT_EQ(predictor.predictNextFrameTime().count(), 0);
    predictor.setRenderDelay(shared::TMicroseconds(8'000));
    pClock->setMilliseconds(100);
    EXPECT_EQ(predictor.predictNextFrameTime().count(), 108);
    pClock->setMilliseconds(200);
    // The delay of 8 ms was set once and still applies after the clock has moved again.
    EXPECT_EQ(predictor.predictNextFrameTime().count(), 208);
}

} // namespace
} // namespace velmo::worldmap
