#include <string>
#include <gtest/gtest.h>
#include "input/TStopAnswerWait.h"

namespace velmo::input {
namespace {

using shared::TMilliseconds;

constexpr TMilliseconds StepTime{300};
constexpr TMilliseconds RoundTrip{300};

/// How late the server's move of the step drawn before came, past a round trip after its time:
/// on pace, a little behind, or held up by a stall.
struct TMeasuredLag
{
    const char *m_Name;
    TMilliseconds m_Lag;
};

void PrintTo(const TMeasuredLag &Lag, std::ostream *pStream)
{
    *pStream << Lag.m_Name;
}

class TStopAnswerWaitTest : public ::testing::TestWithParam<TMeasuredLag>
{
};

// Whether the server has taken the step drawn ahead decides both whether a stop goes out at once
// and how long one held back waits: at every moment the two must agree, or a stop is held for a
// step the wait already counts as taken, or sent while it counts as not taken.
TEST_P(TStopAnswerWaitTest, aStopShouldBeHeldExactlyWhileTheStepDrawnAheadIsNotTakenByThePace)
{
    TStopAnswerWait wait;
    wait.setRoundTripTime(RoundTrip);
    wait.stepDrawn(TMilliseconds(1000), StepTime);
    wait.stepDrawnCarriedOut(TMilliseconds(1000) + RoundTrip + GetParam().m_Lag);
    const TMilliseconds sentFor{2000};
    wait.stepDrawn(sentFor, StepTime);
    wait.deferStop();
    for (TMilliseconds now = sentFor; now <= sentFor + 2 * StepTime; now += TMilliseconds(10)) {
        const bool held = wait.next(now, true).m_Next == TStopAnswerWait::ENext::Wait;
        EXPECT_EQ(held, !wait.isStepDrawnAtTheServer(now)) << (now - sentFor).count() << " ms after the step's time";
        EXPECT_LE(now - sentFor, held ? StepTime + TMilliseconds(50) : 2 * StepTime) << "held beyond a step";
    }
}

INSTANTIATE_TEST_SUITE_P(Lags, TStopAnswerWaitTest,
                         ::testing::Values(TMeasuredLag{"onPace", TMilliseconds(0)},
                                           TMeasuredLag{"behind", TMilliseconds(120)},
                                           TMeasuredLag{"acrossAStall", TMilliseconds(1200)}),
                         [](const ::testing::TestParamInfo<TMeasuredLag> &Info) { return std::string(Info.param.m_Name); });

} // namespace
} // namespace velmo::input
