#include <string>
#include <gtest/gtest.h>
#include "input/TStopAnswerWait.h"

namespace velmo::input {
namespace {

using shared::TMilliseconds;

constexpr TMilliseconds StepTime{300};
constexpr TMilliseconds RoundTrip{300};

/// How late the server's move of the step drawn before came, past a round trip after its time:
/// on pace, a little behind, or held up by a stall; and how long after the step's time a stop
/// held back for the step drawn ahead is therefore held: until the server has taken that step by
/// its pace, at most a step behind it, and the slack of its timer.
struct TMeasuredLag
{
    const char *m_Name;
    TMilliseconds m_Lag;
    TMilliseconds m_HeldFor;
};

void PrintTo(const TMeasuredLag &Lag, std::ostream *pStream)
{
    *pStream << Lag.m_Name;
}

class TStopAnswerWaitTest : public ::testing::TestWithParam<TMeasuredLag>
{
};

// A stop held back for the step drawn ahead goes out once the server has taken that step by its
// pace: held longer, the server walks on meanwhile; sent sooner, it drops the step drawn. At
// every moment the walk's question whether to hold a stop sent now and the wait's answer agree.
TEST_P(TStopAnswerWaitTest, aStopShouldBeHeldExactlyWhileTheStepDrawnAheadIsNotTakenByThePace)
{
    TStepSendTiming timing;
    timing.setConnectionRoundTrip(RoundTrip);
    timing.stepsSent(TMilliseconds(1000), 1, StepTime, false);
    TStopAnswerWait wait(timing);
    wait.stepDrawn(TMilliseconds(1000));
    wait.stepDrawnCarriedOut(TMilliseconds(1000) + RoundTrip + GetParam().m_Lag);
    const TMilliseconds sentFor{2000};
    wait.stepDrawn(sentFor);
    wait.deferStop();
    for (TMilliseconds now = sentFor; now <= sentFor + 2 * StepTime; now += TMilliseconds(10)) {
        const TStopAnswerWait::TNext next = wait.next(now, true);
        const bool due = now - sentFor >= GetParam().m_HeldFor;
        EXPECT_EQ(next.m_Next, due ? TStopAnswerWait::ENext::SendStop : TStopAnswerWait::ENext::Wait)
            << (now - sentFor).count() << " ms after the step's time";
        if (!due) {
            EXPECT_EQ((next.m_Until - sentFor).count(), GetParam().m_HeldFor.count())
                << "held until, " << (now - sentFor).count() << " ms after the step's time";
        }
        EXPECT_EQ(wait.isStepDrawnAtTheServer(now), due) << (now - sentFor).count() << " ms after the step's time";
    }
}

INSTANTIATE_TEST_SUITE_P(Lags, TStopAnswerWaitTest,
                         ::testing::Values(TMeasuredLag{"onPace", TMilliseconds(0), TMilliseconds(50)},
                                           TMeasuredLag{"behind", TMilliseconds(120), TMilliseconds(170)},
                                           TMeasuredLag{"acrossAStall", TMilliseconds(1200), TMilliseconds(350)}),
                         [](const ::testing::TestParamInfo<TMeasuredLag> &Info) {
                             return std::string(Info.param.m_Name);
                         });

} // namespace
} // namespace velmo::input
