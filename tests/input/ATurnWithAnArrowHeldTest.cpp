#include <memory>
#include <string>
#include <tuple>
#include <vector>
#include <gtest/gtest.h>
#include "input/actions/TMovementIntentDirection.h"
#include "input/actions/TMovementIntentRotate.h"
#include "input/actions/TMovementIntentStop.h"
#include "TWalkingOnTheWorldsClock.h"

namespace velmo::input {
namespace {

using namespace test;

/// An arrow held, and the turn modifier pressed at a moment of a step (in eighths of it): the turn
/// it asks for; the steps the arrow sent before are on their way.
struct TTurnWithAnArrowHeld
{
    const char *m_Name;
    /// The arrow's way (a move direction) and the turn pressed (0 north ... 3 west).
    int m_ArrowWay;
    int m_Turn;
};

class TATurnWithAnArrowHeldTest
    : public TWalkingOnTheWorldsClock,
      public ::testing::WithParamInterface<std::tuple<TTurnWithAnArrowHeld, TWorldsClock, int>>
{
protected:
    TATurnWithAnArrowHeldTest() : TWalkingOnTheWorldsClock(std::get<1>(GetParam())) {}
    const TTurnWithAnArrowHeld &row() const { return std::get<0>(GetParam()); }
};

// The turn goes as it is asked for where the steps on their way leave the player facing its way
// anyway: the world turns as it reads a turn, and each step it takes faces the player the step's
// way. Where a step on its way faces elsewhere, the turn follows it, or that step would undo it.
// Either way the world ends facing the turn, on the field the steps on their way end.
TEST_P(TATurnWithAnArrowHeldTest, theWorldShouldEndFacingTheTurnWhichWaitsOnlyForAStepFacingElsewhere)
{
    runUntil(1000);
    intend(std::make_shared<TMovementIntentDirection>(row().m_ArrowWay));
    runUntil(now() + 1200 + StepMs * std::get<2>(GetParam()) / 8);
    const qint64 pressedAt = now();
    intend(std::make_shared<TMovementIntentRotate>(static_cast<quint8>(row().m_Turn)));
    runUntil(now() + 100);
    intend(std::make_shared<TMovementIntentStop>());
    const TWorldMapCoordinate end = standingField();
    const std::vector<qint64> turns = timesOf(turnSent(row().m_Turn));
    ASSERT_EQ(turns.size(), 1u) << "turns sent";
    EXPECT_EQ(m_ServerFacing, row().m_Turn) << "the world's facing";
    EXPECT_EQ(m_pPlayer->getDirection(), row().m_Turn) << "the facing drawn";
    EXPECT_EQ(shownAt(), end);
    if (row().m_Turn * 2 == row().m_ArrowWay) {
        EXPECT_LE(turns.front() - pressedAt, 0) << "the turn left " << turns.front() - pressedAt
                                                << " ms after it was asked for";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Phases, TATurnWithAnArrowHeldTest,
    ::testing::Combine(::testing::Values(TTurnWithAnArrowHeld{"eastHeldTurnEast", 2, 1},
                                         TTurnWithAnArrowHeld{"northHeldTurnNorth", 0, 0},
                                         TTurnWithAnArrowHeld{"southHeldTurnSouth", 4, 2},
                                         TTurnWithAnArrowHeld{"westHeldTurnWest", 6, 3},
                                         TTurnWithAnArrowHeld{"eastHeldTurnNorth", 2, 0},
                                         TTurnWithAnArrowHeld{"southHeldTurnWest", 4, 3}),
                       ::testing::Values(TWorldsClock{"local_late5", 0, 5, false},
                                         TWorldsClock{"delayed100_late5", 100, 5, false},
                                         TWorldsClock{"delayed250_lateAtRandom_jitter40", 250, 50, true, 40}),
                       ::testing::Range(0, 8, 3)),
    [](const ::testing::TestParamInfo<std::tuple<TTurnWithAnArrowHeld, TWorldsClock, int>> &Info) {
        return std::string(std::get<0>(Info.param).m_Name) + "_" + std::get<1>(Info.param).m_Name + "_atEighth" +
               std::to_string(std::get<2>(Info.param));
    });

} // namespace
} // namespace velmo::input
