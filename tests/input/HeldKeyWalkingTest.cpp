#include <algorithm>
#include <memory>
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

/// A held arrow key, and at some moment of a step the arrow of another way pressed and the first
/// let go, over a line late each way by the delay, against a world whose steps come 5 ms late.
class THeldKeyTurnTest : public TWalkingOnTheWorldsClock, public ::testing::WithParamInterface<std::tuple<qint64, int>>
{
protected:
    static constexpr int Phases = 12;

    THeldKeyTurnTest() : TWalkingOnTheWorldsClock(TWorldsClock{"", std::get<0>(GetParam()), 5, false}) {}
    int phase() const { return std::get<1>(GetParam()); }
};

TEST_P(THeldKeyTurnTest, theCornerShouldKeepTheWorldsPaceWithoutAStop)
{
    // East then north, or west then south.
    const bool eastThenNorth = phase() % 2 == 0;
    const int walked = eastThenNorth ? 2 : 6;
    const int turned = eastThenNorth ? 0 : 4;
    const qint32 signX = eastThenNorth ? 1 : -1;
    const qint32 signY = eastThenNorth ? -1 : 1;
    m_DrawnWay = testsupport::TDrawnWay(signX, signY);
    runUntil(1000);
    const std::size_t movesBefore = m_ServerMoves.size();
    intend(std::make_shared<TMovementIntentDirection>(walked));
    ASSERT_TRUE(runUntilThat([&] { return std::abs(m_ServerPosition.getX() - 100) >= 3; })) << "no walk";
    // The moment the character drawn starts its next step, and then the phase of that step.
    const TWorldMapCoordinate drawnBefore = m_pPlayer->getPosition();
    ASSERT_TRUE(runUntilThat([&] { return m_pPlayer->getPosition() != drawnBefore; })) << "no next step drawn";
    runUntil(now() + phase() * StepMs / Phases);
    const TWorldMapCoordinate drawnAtThePress = m_pPlayer->getPosition();
    intend(std::make_shared<TMovementIntentDirection>(turned));
    ASSERT_TRUE(runUntilThat([&] { return std::abs(m_ServerPosition.getY() - 100) >= 3; })) << "no walk after the turn";
    intend(std::make_shared<TMovementIntentStop>());
    const TWorldMapCoordinate end = standingField();
    expectToEndOn(end);

    EXPECT_EQ(timesOf(StopSent), std::vector<qint64>{}) << "stops";
    // The steps sent before the press are walked; the corner comes after them.
    const qint32 beyond = (end.getX() - drawnAtThePress.getX()) * signX;
    EXPECT_TRUE(beyond == 0 || beyond == 1) << "the corner " << beyond << " fields beyond the field drawn at the press";
    const TPace pace = paceSince(movesBefore);
    expectEveryGapWithin(pace, 115, 0);
}

INSTANTIATE_TEST_SUITE_P(Phases, THeldKeyTurnTest,
                         ::testing::Combine(::testing::Values(0, 100, 150), ::testing::Range(0, 12)),
                         [](const ::testing::TestParamInfo<std::tuple<qint64, int>> &Info) {
                             return "delayed" + std::to_string(std::get<0>(Info.param)) + "_phase" +
                                    std::to_string(std::get<1>(Info.param));
                         });

/// Held keys on a line 300 ms late each way, then, once it is local, held keys again.
class TKeysAfterASlowLineTest : public TWalkingOnTheWorldsClock
{
protected:
    TKeysAfterASlowLineTest() : TWalkingOnTheWorldsClock(TWorldsClock{"delayed300_late5_jitter40", 300, 5, false, 40})
    {
    }

    /// Holds the key for four seconds: answers how many steps the world took meanwhile.
    std::size_t holdForFourSeconds(int Direction)
    {
        const std::size_t movesBefore = m_ServerMoves.size();
        const qint64 pressed = now();
        intend(std::make_shared<TMovementIntentDirection>(Direction));
        runUntil(pressed + 4000);
        intend(std::make_shared<TMovementIntentStop>());
        const TWorldMapCoordinate end = standingField();
        EXPECT_EQ(shownAt(), end);
        return static_cast<std::size_t>(std::count_if(m_ServerMoves.begin() + static_cast<std::ptrdiff_t>(movesBefore),
                                                      m_ServerMoves.end(),
                                                      [&](qint64 Move) { return Move < pressed + 4000; }));
    }
};

TEST_F(TKeysAfterASlowLineTest, theWorldShouldWalkAtItsPaceOnceTheLineIsFast)
{
    runUntil(1000);
    holdForFourSeconds(2);
    setDelayEachWay(0);
    runUntil(now() + 1000);
    // Steps 300 ms apart, the first at once: 14 in four seconds.
    EXPECT_GE(holdForFourSeconds(6), 14u) << "the world's steps in four seconds";
    m_DrawnWay = testsupport::TDrawnWay(1, 1);
    expectToWalkAtThePaceTo({m_ServerPosition.getX() + 16, 100, 7}, 16);
}

} // namespace
} // namespace velmo::input
