#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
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

/// What the world does to a key held east from (100, 100).
enum class ESnapBack
{
    /// It cancels the walk it has as the key's third step is on the line to it: the world walks
    /// that step once it comes, from where it stands.
    CancelsWithTheKeysStepOnTheLine,
    /// A person stands on (102, 100) and refuses five tries; then they step aside, the key held on.
    PersonLetsThroughAfterFiveRefusals,
    /// The world refuses five tries from (101, 100) for a reason the map does not show, as for a
    /// person it has not shown yet; then it lets the key through.
    WorldLetsThroughAfterFiveRefusals,
};

/// A moment of the snap back: for a cancel, this far of the key's step's way there (percent), less
/// these milliseconds; for refusals, this long after the fifth the key is let through.
struct TSnapBackRow
{
    const char *m_Name;
    ESnapBack m_What;
    qint64 m_Ms;
    qint64 m_PercentOfTheWay = 100;
};

void PrintTo(const TSnapBackRow &Row, std::ostream *pStream)
{
    *pStream << Row.m_Name;
}

class TAKeyHeldThroughASnapBackTest
    : public TWalkingOnTheWorldsClock,
      public ::testing::WithParamInterface<std::tuple<TSnapBackRow, TWorldsClock>>
{
protected:
    TAKeyHeldThroughASnapBackTest() : TWalkingOnTheWorldsClock(std::get<1>(GetParam()))
    {
        m_OnServerStep = [this] { m_WorldFields.push_back(m_ServerPosition); };
    }
    const TSnapBackRow &row() const { return std::get<0>(GetParam()); }
    qint64 wayThere() const { return std::get<1>(GetParam()).m_DelayEachWay; }
    /// The single steps the client sent east.
    std::size_t keyStepsSent() const { return timesOf(PathStepEast).size(); }

    std::vector<TWorldMapCoordinate> m_WorldFields{{100, 100, 7}};
};

// After a snap back the key walks on from where the steps it still has on their way end, or waits
// for the world's word on them: the world walks each field of the key's way once, and ends where
// the key let go leaves it, the field drawn then or the one after it, which a step sent just before
// may have asked for.
TEST_P(TAKeyHeldThroughASnapBackTest, theWorldShouldWalkEachFieldOnceAndEndWhereTheKeyLetGoLeavesIt)
{
    runUntil(1000);
    intend(std::make_shared<TMovementIntentDirection>(2));
    switch (row().m_What) {
    case ESnapBack::CancelsWithTheKeysStepOnTheLine: {
        ASSERT_TRUE(runUntilThat([this] { return keyStepsSent() >= 3; })) << "no third step";
        runUntil(timesOf(PathStepEast).back() + wayThere() * row().m_PercentOfTheWay / 100 - row().m_Ms);
        ASSERT_EQ(keyStepsSent(), 3u) << "a step went out before the world cancelled";
        cancelTheWalk();
        break;
    }
    case ESnapBack::PersonLetsThroughAfterFiveRefusals:
        standOnTheWay({102, 100, 7}, 0, std::nullopt, true);
        ASSERT_TRUE(runUntilThat([this] { return m_StepsRefused.size() >= 5; }, 20000)) << "five refusals";
        runUntil(now() + row().m_Ms);
        m_CreaturesOnTheWay.back().m_Until = now();
        break;
    case ESnapBack::WorldLetsThroughAfterFiveRefusals:
        ASSERT_TRUE(runUntilThat([this] { return m_ServerPosition.getX() == 101; })) << "no step";
        m_RefusesEveryStepFrom = m_ServerPosition;
        ASSERT_TRUE(runUntilThat([this] { return m_StepsRefused.size() >= 5; }, 20000)) << "five refusals";
        runUntil(now() + row().m_Ms);
        m_RefusesEveryStepFrom.reset();
        break;
    }
    runUntil(now() + 2500);
    const TWorldMapCoordinate letGoOn = m_pPlayer->getPosition();
    const std::size_t sentAtTheKeyUp = m_Sent.size();
    intend(std::make_shared<TMovementIntentStop>());
    const TWorldMapCoordinate end = standingField();
    EXPECT_EQ(shownAt(), end);
    EXPECT_EQ(end.getY(), 100) << "the key's walk went off its row";
    EXPECT_GE(end.getX(), letGoOn.getX()) << "the world ends behind the field drawn at the key-up";
    EXPECT_LE(end.getX(), letGoOn.getX() + 1)
        << "the world ends on " << end.getX() << ",100, the key let go drawn on " << letGoOn.getX()
        << ",100; steps sent at " << ::testing::PrintToString(timesOf(PathStepEast));
    for (std::size_t field = 1; field < m_WorldFields.size(); ++field) {
        EXPECT_EQ(m_WorldFields[field].getX(), m_WorldFields[field - 1].getX() + 1)
            << "the world's step " << field << " onto " << m_WorldFields[field].getX() << ","
            << m_WorldFields[field].getY();
    }
    EXPECT_EQ(stepsSentSince(sentAtTheKeyUp), std::vector<qint64>{}) << "steps sent after the key-up";
    // Every fifth snap back on one field sends a cancel, the world's own cancel counted with the
    // refusals.
    const std::size_t snapBacks = m_StepsRefused.size() + (row().m_What == ESnapBack::CancelsWithTheKeysStepOnTheLine ? 1 : 0);
    EXPECT_EQ(timesOf(CancelSent).size(), snapBacks / 5) << "cancels, of snap backs " << snapBacks;
}

INSTANTIATE_TEST_SUITE_P(
    Moments, TAKeyHeldThroughASnapBackTest,
    ::testing::Combine(
        ::testing::Values(
            TSnapBackRow{"cancelAsTheStepLeaves", ESnapBack::CancelsWithTheKeysStepOnTheLine, 0, 0},
            TSnapBackRow{"cancel40PercentOfTheWayThere", ESnapBack::CancelsWithTheKeysStepOnTheLine, 0, 40},
            TSnapBackRow{"cancel30msBeforeTheStepComes", ESnapBack::CancelsWithTheKeysStepOnTheLine, 30},
            TSnapBackRow{"cancel8msBeforeTheStepComes", ESnapBack::CancelsWithTheKeysStepOnTheLine, 8},
            TSnapBackRow{"cancel2msBeforeTheStepComes", ESnapBack::CancelsWithTheKeysStepOnTheLine, 2},
            TSnapBackRow{"personGoesAsTheFifthIsRefused", ESnapBack::PersonLetsThroughAfterFiveRefusals, 1},
            TSnapBackRow{"personGoes100msAfterTheFifth", ESnapBack::PersonLetsThroughAfterFiveRefusals, 100},
            TSnapBackRow{"personGoes250msAfterTheFifth", ESnapBack::PersonLetsThroughAfterFiveRefusals, 250},
            TSnapBackRow{"worldLetsThroughAsTheFifthIsRefused", ESnapBack::WorldLetsThroughAfterFiveRefusals, 1},
            TSnapBackRow{"worldLetsThrough100msAfterTheFifth", ESnapBack::WorldLetsThroughAfterFiveRefusals, 100}),
        ::testing::Values(TWorldsClock{"delayed100_late5", 100, 5, false}, TWorldsClock{"delayed150_late5", 150, 5, false},
                          TWorldsClock{"delayed250_late5", 250, 5, false},
                          TWorldsClock{"delayed200_lateAtRandom_jitter40", 200, 50, true, 40})),
    [](const ::testing::TestParamInfo<std::tuple<TSnapBackRow, TWorldsClock>> &Info) {
        return std::string(std::get<0>(Info.param).m_Name) + "_" + std::get<1>(Info.param).m_Name;
    });

} // namespace
} // namespace velmo::input
