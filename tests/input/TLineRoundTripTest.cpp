#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "input/TLineRoundTrip.h"

namespace velmo::input {
namespace {

using shared::TMilliseconds;

/// Pings answered in this order, each as (sent at, answered at), and the round trip and jitter
/// the walk then goes by, and how long it lets the next ping take before its answer is late.
struct TAnswers
{
    const char *m_Name;
    std::vector<std::pair<qint64, qint64>> m_Pings;
    qint64 m_RoundTrip;
    qint64 m_Jitter;
    qint64 m_AnswerTime;
    /// Enough answers came for the jitter to show the line's spread.
    bool m_JitterMeasured = false;
};

void PrintTo(const TAnswers &Answers, std::ostream *pStream)
{
    *pStream << Answers.m_Name;
}

class TLineRoundTripTest : public ::testing::TestWithParam<TAnswers>
{
};

// Where the figure is uncertain it errs low: a round trip taken too high sends a stretch so early
// that it may replace a step the world had still to take, one taken too low makes a join late.
TEST_P(TLineRoundTripTest, theFigureShouldBelieveAFallAtOnceAndARiseOnlyWhenTwoPingsApartShowIt)
{
    TLineRoundTrip line;
    EXPECT_FALSE(line.isMeasured());
    for (const auto &[sentAt, answeredAt] : GetParam().m_Pings) {
        line.sample(TMilliseconds(sentAt), TMilliseconds(answeredAt));
    }
    EXPECT_TRUE(line.isMeasured());
    EXPECT_EQ(line.figure().count(), GetParam().m_RoundTrip);
    EXPECT_EQ(line.jitter().count(), GetParam().m_Jitter);
    EXPECT_EQ(line.answerTime().count(), GetParam().m_AnswerTime);
    EXPECT_EQ(line.isJitterMeasured(), GetParam().m_JitterMeasured);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, TLineRoundTripTest,
    ::testing::Values(
        TAnswers{"theFirstAnswer", {{0, 500}}, 500, 0, 500},
        TAnswers{"aStallInOneAnswer", {{0, 500}, {1000, 1500}, {2000, 4000}}, 500, 0, 2000},
        TAnswers{"pingsAnsweredTogetherAfterAStall", {{0, 500}, {1000, 3000}, {1200, 3000}, {1400, 3000}}, 500, 0,
                 1600},
        TAnswers{"theFirstPingAfterAStall", {{0, 500}, {1000, 3000}, {3000, 3500}}, 500, 0, 500},
        TAnswers{"aRiseTwoPingsApartShow", {{0, 500}, {1000, 1800}, {2000, 2800}}, 800, 0, 800},
        TAnswers{"aRiseOnlyPingsOnTheirWayTogetherShow", {{0, 500}, {1000, 1800}, {1100, 1900}}, 500, 0, 800},
        TAnswers{"aFall", {{0, 500}, {1000, 1100}}, 100, 0, 100},
        TAnswers{"aJitteryLine", {{0, 500}, {600, 1140}, {1200, 1720}, {1800, 2380}, {2400, 2910}, {3000, 3560}}, 510,
                 50, 610},
        TAnswers{"aJitteryLineAfterAFall",
                 {{0, 500}, {600, 1140}, {1200, 1720}, {1800, 1900}, {2000, 2110}, {2200, 2290}},
                 90,
                 10,
                 100},
        // The figure moves by more than the jitter measured so far, as a jittery line's does.
        TAnswers{"aJitteryLineWhoseFigureMoves",
                 {{0, 569}, {1000, 1548}, {2000, 2505}, {3000, 3579}, {4000, 4555}, {5000, 5506}, {6000, 6547},
                  {7000, 7580}},
                 547,
                 41,
                 621},
        // A jittery line of 50-130 ms each way: of its first four answers the second longest rise
        // reads as none, and only eight rises show the spread.
        TAnswers{"aJitteryLinesFirstAnswers", {{0, 250}, {1000, 1330}, {2000, 2290}, {3000, 3260}}, 260, 0, 260},
        TAnswers{"aJitteryLineOfEightRises",
                 {{0, 250}, {1000, 1330}, {2000, 2290}, {3000, 3260}, {4000, 4340}, {5000, 5220}, {6000, 6310},
                  {7000, 7240}, {8000, 8300}},
                 240,
                 80,
                 380,
                 true},
        // Pings every 300 ms, each sent before the answer to the one before, while the line rises.
        TAnswers{"aRiseShownByPingsOnTheirWayOneAfterAnother",
                 {{0, 200}, {300, 500}, {600, 800}, {900, 1400}, {1200, 1700}, {1500, 2000}, {1800, 2300}},
                 500,
                 0,
                 500}),
    [](const ::testing::TestParamInfo<TAnswers> &Info) { return std::string(Info.param.m_Name); });

} // namespace
} // namespace velmo::input
