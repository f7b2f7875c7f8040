#include <gtest/gtest.h>
#include "client/TFrameLimiter.h"
#include "client/TSampleStatistics.h"

using velmo::client::TFrameLimiter;
using velmo::client::TSampleStatistics;

TEST(TFrameLimiterTest, framesShouldWaitForTheirSlotOnAFixedGrid)
{
    TFrameLimiter limiter;
    // The first limited frame re-bases the grid and waits one whole frame time (50 fps: 20 ms).
    auto decision = limiter.beginFrame(1000000, 50);
    EXPECT_EQ(limiter.getTargetFrameTime(), 20000);
    EXPECT_EQ(decision.m_TimerMs, 19);
    EXPECT_EQ(decision.m_SleepUs, 0);

    // The timer brings it back 19.5 ms later: 500 us short are slept, then it runs.
    decision = limiter.beginFrame(1019500, 50);
    EXPECT_EQ(decision.m_TimerMs, 0);
    EXPECT_EQ(decision.m_SleepUs, 500);
    limiter.alignDeadline(1020000);
    EXPECT_EQ(limiter.getNextDeadline(), 1020000);

    // 15 ms into the slot: 5 ms early, left to a 4 ms timer; 19 ms in: 1 ms slept.
    EXPECT_EQ(limiter.beginFrame(1035000, 50).m_TimerMs, 4);
    EXPECT_EQ(limiter.beginFrame(1039000, 50).m_SleepUs, 1000);
    limiter.alignDeadline(1040000);

    // More than a frame late: runs at once, and the deadline jumps to the slot holding now.
    decision = limiter.beginFrame(1093000, 50);
    EXPECT_EQ(decision.m_TimerMs, 0);
    EXPECT_EQ(decision.m_SleepUs, 0);
    limiter.alignDeadline(1093000);
    EXPECT_EQ(limiter.getNextDeadline(), 1080000);

    // After the frame's work the timer waits for the next slot, one millisecond short of it:
    // from 1093000 the slot at 1100000 is 7 ms away; within 2 ms of it, no wait.
    EXPECT_EQ(limiter.timerToNextSlot(1093000), 6);
    EXPECT_EQ(limiter.timerToNextSlot(1098500), 0);
    EXPECT_EQ(limiter.timerToNextSlot(1125000), 0) << "work that took longer than a slot";

    // A new limit re-bases again.
    EXPECT_EQ(limiter.beginFrame(2000000, 200).m_TimerMs, 4);
    EXPECT_EQ(limiter.getTargetFrameTime(), 5000);
}

TEST(TSampleStatisticsTest, meanShouldBeTheTruncatedRunningAverage)
{
    TSampleStatistics statistics;
    for (qint64 sample : {10, 20, 5, 6}) {
        statistics.addSample(sample);
    }
    EXPECT_EQ(statistics.m_Count, 4u);
    EXPECT_EQ(statistics.m_Minimum, 5);
    EXPECT_EQ(statistics.m_Maximum, 20);
    // 10, (10+20)/2=15, (30+5)/3=11, (33+6)/4=9
    EXPECT_EQ(statistics.m_Mean, 9);
}
