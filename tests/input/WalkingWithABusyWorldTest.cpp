#include <limits>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>
#include <gtest/gtest.h>
#include "input/actions/TMovementIntentDirection.h"
#include "input/actions/TMovementIntentStop.h"
#include "TWalkingOnTheWorldsClock.h"

namespace velmo::input {
namespace {

using namespace test;

/// A busy world: from some step of a 40-field walk on, its ping answers come 300 to 800 ms late
/// for two to six seconds, while its moves keep their pace. Each row's moment, length and
/// lateness are drawn from its seed.
class TBusyWorldTest : public TWalkingOnTheWorldsClock,
                       public ::testing::WithParamInterface<std::tuple<TWorldsClock, int>>
{
protected:
    TBusyWorldTest() : TWalkingOnTheWorldsClock(std::get<0>(GetParam()))
    {
        m_Random.seed(static_cast<std::mt19937::result_type>(std::get<1>(GetParam())));
    }
};

TEST_P(TBusyWorldTest, pingsAnsweredLateShouldNeitherHoldUpNorOvertakeTheWorldsSteps)
{
    runUntil(1000);
    expectToWalkAtThePaceTo({85, 100, 7}, 15);
    const std::size_t busyFrom = m_ServerMoves.size() + std::uniform_int_distribution<std::size_t>(1, 20)(m_Random);
    const qint64 busyFor = std::uniform_int_distribution<qint64>(2000, 6000)(m_Random);
    m_OnServerStep = [this, busyFrom, busyFor] {
        if (m_ServerMoves.size() == busyFrom) {
            holdPingAnswers(now() + busyFor, 300, 800);
        }
    };
    expectToWalkAtThePaceTo({125, 100, 7}, 40);
}

INSTANTIATE_TEST_SUITE_P(Worlds, TBusyWorldTest,
                         ::testing::Combine(::testing::Values(TWorldsClock{"delayed50_late5", 50, 5, false},
                                                              TWorldsClock{"delayed100_lateAtRandom", 100, 50, true},
                                                              TWorldsClock{"delayed250_late5", 250, 5, false},
                                                              TWorldsClock{"delayed250_lateAtRandom_jitter40", 250,
                                                                           50, true, 40}),
                                            ::testing::Range(1, 61)),
                         [](const ::testing::TestParamInfo<std::tuple<TWorldsClock, int>> &Info) {
                             return std::string(std::get<0>(Info.param).m_Name) + "_seed" +
                                    std::to_string(std::get<1>(Info.param));
                         });

/// A busy world all along: every ping answer comes 50 to 300 ms late, at random, from before the
/// walk to its end, while the world's moves keep their pace. The walk must still never send a
/// stretch that reaches the world before it began the last step it had queued: such a stretch
/// replaces that step, and the last field drawn is taken back.
class TPingsLateAllAlongTest : public TBusyWorldTest
{
};

TEST_P(TPingsLateAllAlongTest, aStretchShouldNeverReplaceTheLastStepQueued)
{
    holdPingAnswers(std::numeric_limits<qint64>::max(), 50, 300);
    runUntil(1000);
    expectToWalkAtThePaceTo({84, 100, 7}, 16);
    expectToWalkAtThePaceTo({124, 100, 7}, 40);
}

INSTANTIATE_TEST_SUITE_P(Worlds, TPingsLateAllAlongTest,
                         ::testing::Combine(::testing::Values(TWorldsClock{"local_lateAtRandom_jitter40", 0, 50, true, 40},
                                                              TWorldsClock{"local_onTicksOf50", 0, 0, false, 0, 50},
                                                              TWorldsClock{"delayed100_late5", 100, 5, false},
                                                              TWorldsClock{"delayed100_onTicksOf50", 100, 0, false, 0, 50},
                                                              TWorldsClock{"delayed250_lateAtRandom_jitter40", 250,
                                                                           50, true, 40}),
                                            ::testing::Range(1, 9)),
                         [](const ::testing::TestParamInfo<std::tuple<TWorldsClock, int>> &Info) {
                             return std::string(std::get<0>(Info.param).m_Name) + "_seed" +
                                    std::to_string(std::get<1>(Info.param));
                         });

/// How many pings the walk sends: no more than one a step while the player walks or holds a key,
/// none of its own while the player stands.
class TPingsPerStepTest : public TWalkingOnTheWorldsClock, public ::testing::WithParamInterface<TWorldsClock>
{
protected:
    TPingsPerStepTest() : TWalkingOnTheWorldsClock(GetParam()) {}

    /// Pings sent from From until To: one a step's time, and one more for the ping behind the
    /// walk's first message.
    void expectAtMostOnePingAStep(qint64 From, qint64 To, const char *While)
    {
        EXPECT_LE(pingsSentBetween(From, To), static_cast<std::size_t>((To - From) / StepMs + 1))
            << "pings while " << While << " for " << To - From << " ms";
    }
};

TEST_P(TPingsPerStepTest, theWalkShouldPingNoMoreThanOnceAStep)
{
    runUntil(1000);
    qint64 from = now();
    click(125, 100);
    ASSERT_TRUE(runUntilThat([this] { return m_ServerPosition.getX() == 125 && isSettled(); }, 20000));
    expectAtMostOnePingAStep(from, now(), "walking by a click");

    from = now();
    intend(std::make_shared<TMovementIntentDirection>(6));
    runUntil(now() + 4000);
    intend(std::make_shared<TMovementIntentStop>());
    standingField();
    expectAtMostOnePingAStep(from, now(), "holding a key");

    // Standing: only the connection's own pings, which keep it alive.
    from = now();
    runUntil(now() + 10000);
    EXPECT_LE(pingsSentBetween(from, now()), 1u) << "pings while standing for 10 s";
}

INSTANTIATE_TEST_SUITE_P(Worlds, TPingsPerStepTest,
                         ::testing::Values(TWorldsClock{"local_late5", 0, 5, false},
                                           TWorldsClock{"delayed100_late5", 100, 5, false},
                                           TWorldsClock{"delayed250_lateAtRandom_jitter40", 250, 50, true, 40}),
                         clockName);

} // namespace
} // namespace velmo::input
