#include <optional>
#include <random>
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

/// The answers to pings sent a second apart, each as its round trip, and whether the walk may
/// take them for the line's.
struct THoldUps
{
    const char *m_Name;
    std::vector<qint64> m_RoundTrips;
    bool m_FreeOfHoldUps;
};

void PrintTo(const THoldUps &Answers, std::ostream *pStream)
{
    *pStream << Answers.m_Name;
}

/// So many answers of that round trip, after those given.
std::vector<qint64> then(std::vector<qint64> Before, std::size_t Answers, qint64 RoundTrip)
{
    Before.insert(Before.end(), Answers, RoundTrip);
    return Before;
}

std::vector<qint64> steady(std::size_t Answers, qint64 RoundTrip)
{
    return then({}, Answers, RoundTrip);
}

class TLineRoundTripHoldUpsTest : public ::testing::TestWithParam<THoldUps>
{
};

// A line's answers go by its delay and jitter, and follow a rise of its delay; a world that holds
// them up, or a stall of the line, makes one come much sooner than the one before once the
// hold-up ends. The walk trusts the pings only once enough answers came to show the spread, and
// only a long run of answers after a hold-up's end.
TEST_P(TLineRoundTripHoldUpsTest, theAnswersShouldBeTakenForTheLinesOnlyWhereNoneWasHeldUp)
{
    TLineRoundTrip line;
    qint64 sentAt = 0;
    for (const qint64 roundTrip : GetParam().m_RoundTrips) {
        line.sample(TMilliseconds(sentAt), TMilliseconds(sentAt + roundTrip));
        sentAt += 1000;
    }
    EXPECT_EQ(line.isFreeOfHoldUps(), GetParam().m_FreeOfHoldUps);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, TLineRoundTripHoldUpsTest,
    ::testing::Values(
        // Seven rises, of which the second longest says nothing yet of a jittery line's spread.
        THoldUps{"eightAnswers", steady(8, 200), false}, THoldUps{"nineAnswers", steady(9, 200), true},
        // The most jitter a line has, both ways: its answers come up to a hundred sooner than the
        // one before.
        THoldUps{"answersAHundredApartByTheLinesJitter",
                 then(then(then(then(then(then(steady(3, 200), 3, 300), 3, 200), 3, 300), 3, 200), 3, 300), 3, 200),
                 true},
        THoldUps{"oneAnswerAHundredAndOneSoonerThanTheOneBefore", then(then(steady(10, 200), 1, 301), 10, 200), false},
        THoldUps{"aRiseOfTheLinesDelay", then(steady(10, 200), 10, 700), true},
        // A held-up answer, then the answer that ends the hold-up, and as many after it.
        THoldUps{"thirtyOneAnswersAfterAHoldUpsEnd", then(then(steady(10, 200), 1, 900), 32, 200), false},
        THoldUps{"thirtyTwoAnswersAfterAHoldUpsEnd", then(then(steady(10, 200), 1, 900), 33, 200), true},
        // Ended, and then held up again.
        THoldUps{"aSecondHoldUpAfterTheFirstsEnd",
                 then(then(then(then(steady(10, 200), 1, 900), 30, 200), 1, 600), 10, 200), false}),
    [](const ::testing::TestParamInfo<THoldUps> &Info) { return std::string(Info.param.m_Name); });

/// The pings a line had: a second apart, the third answered late by a busy world.
const std::vector<std::pair<qint64, qint64>> FourPings = {{0, 250}, {1000, 1200}, {2000, 2500}, {3000, 3220}};

/// The least round trip of the pings sent in a while, as the walk asks for it, and what it is.
struct TLeastCase
{
    const char *m_Name;
    std::vector<std::pair<qint64, qint64>> m_Pings;
    qint64 m_From;
    std::optional<qint64> m_To; ///< none: the pings sent since From
    std::optional<qint64> m_Least;
};

void PrintTo(const TLeastCase &Case, std::ostream *pStream)
{
    *pStream << Case.m_Name;
}

class TLineRoundTripLeastTest : public ::testing::TestWithParam<TLeastCase>
{
};

// Only the pings sent in the while count, by when they were sent, both ends in: a ping sent before
// it measured the line as it was before, however late its answer came. Of those, the least, and
// only of the answers kept; none where none.
TEST_P(TLineRoundTripLeastTest, theLeastShouldBeOfThePingsSentInTheWhile)
{
    TLineRoundTrip line;
    for (const auto &[sentAt, answeredAt] : GetParam().m_Pings) {
        line.sample(TMilliseconds(sentAt), TMilliseconds(answeredAt));
    }
    const std::optional<TMilliseconds> least =
        GetParam().m_To ? line.leastSentBetween(TMilliseconds(GetParam().m_From), TMilliseconds(*GetParam().m_To))
                        : line.leastSince(TMilliseconds(GetParam().m_From));
    EXPECT_EQ(least ? std::optional<qint64>(least->count()) : std::nullopt, GetParam().m_Least);
}

/// Nine pings a second apart, the first the quickest.
std::vector<std::pair<qint64, qint64>> nineQuickestFirst()
{
    std::vector<std::pair<qint64, qint64>> pings{{0, 100}};
    for (qint64 sentAt = 1000; sentAt <= 8000; sentAt += 1000) {
        pings.emplace_back(sentAt, sentAt + 300);
    }
    return pings;
}

INSTANTIATE_TEST_SUITE_P(
    Whiles, TLineRoundTripLeastTest,
    ::testing::Values(TLeastCase{"noPingYet", {}, 0, std::nullopt, std::nullopt},
                      TLeastCase{"sinceTheFirst", FourPings, 0, std::nullopt, 200},
                      TLeastCase{"sinceAPingWasSent", FourPings, 1000, std::nullopt, 200},
                      TLeastCase{"sinceJustAfterAPingWasSent", FourPings, 1001, std::nullopt, 220},
                      TLeastCase{"sinceTheLastWasSent", FourPings, 3001, std::nullopt, std::nullopt},
                      TLeastCase{"aWhileOfOneMoment", FourPings, 2000, 2000, 500},
                      TLeastCase{"aWhileThatEndsAsAPingIsSent", FourPings, 1500, 3000, 220},
                      TLeastCase{"aPingSentBeforeTheWhileAnsweredInIt", FourPings, 1100, 2100, 500},
                      TLeastCase{"aWhileWithNoPing", FourPings, 2001, 2999, std::nullopt},
                      TLeastCase{"aWhileThatEndsBeforeItBegins", FourPings, 3000, 1000, std::nullopt},
                      TLeastCase{"ninePingsOfWhichTheFirstIsNoLongerKept", nineQuickestFirst(), 0, std::nullopt,
                                 300},
                      TLeastCase{"ninePingsInAWhile", nineQuickestFirst(), 0, 8000, 300}),
    [](const ::testing::TestParamInfo<TLeastCase> &Info) { return std::string(Info.param.m_Name); });

/// Pings sent about once a step while the character walks, over a line of a delay each way, each
/// message late by up to the jitter, the answers in the order of the pings as over TCP, and a
/// world that holds each answer up by a time drawn from [LateLeast, LateMost] (none where both
/// are 0). Calls Judge after each answer with the line and how many answers came.
template <typename TJudge>
void answerPings(std::mt19937 &Random, qint64 DelayEachWay, qint64 Jitter, qint64 LateLeast, qint64 LateMost,
                 int Answers, TJudge Judge)
{
    std::uniform_int_distribution<qint64> jitter(0, Jitter);
    std::uniform_int_distribution<qint64> late(LateLeast, LateMost);
    std::uniform_int_distribution<qint64> apart(280, 320);
    TLineRoundTrip line;
    qint64 sentAt = 0;
    qint64 lastAnsweredAt = 0;
    for (int answer = 1; answer <= Answers; ++answer) {
        sentAt += apart(Random);
        const qint64 answeredAt =
            std::max(sentAt + 2 * DelayEachWay + jitter(Random) + jitter(Random) + late(Random), lastAnsweredAt);
        line.sample(TMilliseconds(sentAt), TMilliseconds(answeredAt));
        lastAnsweredAt = answeredAt;
        Judge(line, answer);
    }
}

// Lines of 10 to 250 ms each way with up to the most jitter a line has, 200 of them, seeded: once
// nine answers came, the walk takes every one of them for the line's.
TEST(TLineRoundTripGridTest, aJitteryLinesAnswersShouldBeTakenForTheLinesOnceEnoughCame)
{
    std::string broken;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        std::mt19937 random(seed);
        const qint64 delay = 10 + static_cast<qint64>(seed % 25) * 10;
        answerPings(random, delay, 50, 0, 0, 80, [&](const TLineRoundTrip &Line, int Answer) {
            if (Answer >= 9 && !Line.isFreeOfHoldUps() && broken.size() < 2000) {
                broken += " seed " + std::to_string(seed) + " answer " + std::to_string(Answer) + ";";
            }
        });
    }
    EXPECT_EQ(broken, "") << "taken for held up:";
}

} // namespace
} // namespace velmo::input
