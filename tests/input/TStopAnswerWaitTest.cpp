#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "input/TStopAnswerWait.h"

namespace velmo::input {
namespace {

using shared::TMilliseconds;

constexpr TMilliseconds StepTime{300};
constexpr TMilliseconds RoundTrip{300};
constexpr TMilliseconds SentFor{2000};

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

/// A wait whose timing goes by a line the pings measured at RoundTrip.
class TStopAnswerWaitTest : public ::testing::Test
{
protected:
    TStopAnswerWaitTest() { m_Line.sample(TMilliseconds(0), RoundTrip); }

    /// A step east from the column, the one at Index in its message.
    static TSentStep stepEast(qint32 FromX, std::size_t Index)
    {
        return {TMilliseconds(0), Index, {FromX, 100, 7}, {FromX + 1, 100, 7}};
    }

    TLineRoundTrip m_Line;
    /// The step drawn ahead is on its way, its turn at the server from SentFor on.
    TStepSendTiming m_Timing{m_Line, [] { return std::vector<TStepOnItsWay>{{SentFor, StepTime}}; }};
    TStopAnswerWait m_Wait{m_Timing};
};

class TStopHeldBackTest : public TStopAnswerWaitTest, public ::testing::WithParamInterface<TMeasuredLag>
{
};

// A stop held back for the step drawn ahead goes out once the server has taken that step by its
// pace: held longer, the server walks on meanwhile; sent sooner, it drops the step drawn. At
// every moment the walk's question whether to hold a stop sent now and the wait's answer agree.
TEST_P(TStopHeldBackTest, aStopShouldBeHeldExactlyWhileTheStepDrawnAheadIsNotTakenByThePace)
{
    m_Wait.stepDrawn(TMilliseconds(1000));
    m_Wait.stepDrawnCarriedOut(TMilliseconds(1000) + RoundTrip + GetParam().m_Lag);
    const TMilliseconds sentFor = SentFor;
    m_Wait.stepDrawn(sentFor);
    m_Wait.deferStop();
    for (TMilliseconds now = sentFor; now <= sentFor + 2 * StepTime; now += TMilliseconds(10)) {
        const TStopAnswerWait::TNext next = m_Wait.next(now, true);
        const bool due = now - sentFor >= GetParam().m_HeldFor;
        EXPECT_EQ(next.m_Next, due ? TStopAnswerWait::ENext::SendStop : TStopAnswerWait::ENext::Wait)
            << (now - sentFor).count() << " ms after the step's time";
        if (!due) {
            ASSERT_TRUE(next.m_Until.has_value());
            EXPECT_EQ((*next.m_Until - sentFor).count(), GetParam().m_HeldFor.count())
                << "held until, " << (now - sentFor).count() << " ms after the step's time";
        }
        EXPECT_EQ(m_Wait.isStepDrawnAtTheServer(now), due) << (now - sentFor).count() << " ms after the step's time";
    }
}

INSTANTIATE_TEST_SUITE_P(Lags, TStopHeldBackTest,
                         ::testing::Values(TMeasuredLag{"onPace", TMilliseconds(0), TMilliseconds(100)},
                                           TMeasuredLag{"behind", TMilliseconds(120), TMilliseconds(220)},
                                           TMeasuredLag{"acrossAStall", TMilliseconds(1200), TMilliseconds(400)}),
                         [](const ::testing::TestParamInfo<TMeasuredLag> &Info) {
                             return std::string(Info.param.m_Name);
                         });

/// The news that comes after a stop (the walk's message 5) sent with two steps east on their way,
/// and whether the walk then plans anew. A stalled line brings none of it for a while: no time
/// without news ends the wait.
struct TNewsAfterAStop
{
    const char *m_Name;
    /// In their order: 'e' the server's move east, 'n' its move north, 's' a snap back, a digit
    /// the answer to a ping sent behind the walk's message of that number.
    const char *m_News;
    bool m_PlansAnew;
    /// The second step went out in a message of its own, after the first's: a snap back may be the
    /// refusal of the first, after which the server still walks the second before it reads the stop.
    bool m_SecondSentLater = false;
};

void PrintTo(const TNewsAfterAStop &News, std::ostream *pStream)
{
    *pStream << News.m_Name;
}

class TStopAnsweredByNewsTest : public TStopAnswerWaitTest, public ::testing::WithParamInterface<TNewsAfterAStop>
{
};

TEST_P(TStopAnsweredByNewsTest, theWaitShouldEndOnlyOnNewsThatTheServerReadTheStop)
{
    m_Wait.stopSent(5, {stepEast(100, 0), stepEast(101, GetParam().m_SecondSentLater ? 0 : 1)});
    for (const char *news = GetParam().m_News; *news != '\0'; ++news) {
        if (*news == 'e' || *news == 'n') {
            m_Wait.onMove(*news == 'e' ? 1 : 0, *news == 'e' ? 0 : -1);
        } else if (*news == 's') {
            m_Wait.onSnapBack();
        } else {
            m_Wait.messagesRead(static_cast<quint64>(*news - '0'));
        }
    }
    const TStopAnswerWait::TNext next = m_Wait.next(TMilliseconds(3600000), false);
    EXPECT_EQ(next.m_Next, GetParam().m_PlansAnew ? TStopAnswerWait::ENext::PlanAnew : TStopAnswerWait::ENext::Wait);
    EXPECT_FALSE(next.m_Until.has_value()) << "a time to stop waiting at";
    EXPECT_TRUE(m_Wait.isWaiting());
}

INSTANTIATE_TEST_SUITE_P(
    News, TStopAnsweredByNewsTest,
    ::testing::Values(TNewsAfterAStop{"noneForAnHour", "", false},
                      TNewsAfterAStop{"aStepBeforeTheStop", "e", false},
                      TNewsAfterAStop{"theAnswerToAPingSentBefore", "4", false},
                      TNewsAfterAStop{"theAnswerToThePingBehindTheStop", "5", true},
                      TNewsAfterAStop{"theAnswerToALaterPing", "e7", true},
                      TNewsAfterAStop{"aSnapBack", "s", true},
                      TNewsAfterAStop{"bothStepsBeforeTheStop", "ee", true},
                      TNewsAfterAStop{"aMoveOffTheWay", "n", true},
                      TNewsAfterAStop{"aSnapBackBeforeALaterMessage", "s", false, true},
                      TNewsAfterAStop{"aSnapBackThenTheLaterMessageRefused", "ss", true, true},
                      TNewsAfterAStop{"aSnapBackThenTheLaterMessageWalked", "se", true, true},
                      TNewsAfterAStop{"aSnapBackThenThePingBehindTheStop", "s5", true, true}),
    [](const ::testing::TestParamInfo<TNewsAfterAStop> &Info) { return std::string(Info.param.m_Name); });

} // namespace
} // namespace velmo::input
