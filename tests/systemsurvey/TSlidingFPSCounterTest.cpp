#include "systemsurvey/TSlidingFPSCounter.h"
#include <gtest/gtest.h>
#include "TManualClock.h"

namespace velmo::systemsurvey {
namespace {

class TSlidingFPSCounterTest : public ::testing::Test
{
protected:
    void frameAt(qint64 milliseconds)
    {
        m_pClock->setMilliseconds(milliseconds);
        m_Counter.startNewFrame();
    }

    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    TSlidingFPSCounter m_Counter{shared::TMilliseconds(1000), m_pClock};
};

TEST_F(TSlidingFPSCounterTest, rateShouldStayZeroUntilASecondBoundaryFollowsTheSecondFrame)
{
    frameAt(900);
    frameAt(1000); // boundary, but one stored frame only
    EXPECT_EQ(m_Counter.currentRate(), 0.0);
    for (qint64 time = 1100; time <= 1900; time += 100) {
        frameAt(time);
        EXPECT_EQ(m_Counter.currentRate(), 0.0) << time;
    }

    frameAt(2000); // eleven frames over 1000 ms before this one

    EXPECT_DOUBLE_EQ(m_Counter.currentRate(), 10.0);
}

TEST_F(TSlidingFPSCounterTest, rateShouldChangeOnlyAtSecondBoundariesAndForgetOldFrames)
{
    for (qint64 time = 0; time < 3000; time += 20) {
        frameAt(time);
    }
    ASSERT_DOUBLE_EQ(m_Counter.currentRate(), 50.0);

    // Slower frames within the second leave the shown rate alone ...
    for (qint64 time = 3000; time < 4000; time += 100) {
        frameAt(time);
        EXPECT_DOUBLE_EQ(m_Counter.currentRate(), 50.0) << time;
    }
    // ... and once the fast ones have left the window, the next boundary shows the slow rate.
    for (qint64 time = 4000; time < 5000; time += 100) {
        frameAt(time);
    }
    frameAt(5000);

    EXPECT_DOUBLE_EQ(m_Counter.currentRate(), 10.0);
}

TEST_F(TSlidingFPSCounterTest, framesInOneMillisecondShouldNotDivideByZero)
{
    frameAt(999);
    frameAt(999);
    frameAt(1000);

    EXPECT_EQ(m_Counter.currentRate(), 0.0);
}

} // namespace
} // namespace velmo::systemsurvey
