#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "input/actions/EGameActionType.h"
#include "input/actions/TMovementIntentDirection.h"
#include "input/actions/TMovementIntentRotate.h"
#include "input/actions/TMovementIntentStop.h"
#include "input/pathsearch/PathSearch.h"
#include "TWalkingOnTheWorldsClock.h"

namespace velmo::input {
namespace {

using namespace test;

/// A movement key's way: the direction its intent asks for, the step code it sends and the move.
struct TKeyWay
{
    const char *m_Name;
    int m_Direction;
    int m_StepCode;
    qint32 m_Dx;
    qint32 m_Dy;
    /// The turn of the arrow with the turn modifier (0 north ... 3 west); none for a diagonal key.
    int m_Turn;
};

const TKeyWay EveryKeyWay[] = {
    {"north", 0, PathStepNorth, 0, -1, 0},         {"east", 2, PathStepEast, 1, 0, 1},
    {"south", 4, PathStepSouth, 0, 1, 2},          {"west", 6, PathStepWest, -1, 0, 3},
    {"northEast", 1, PathStepNorthEast, 1, -1, -1}, {"southEast", 3, PathStepSouthEast, 1, 1, -1},
    {"southWest", 5, PathStepSouthWest, -1, 1, -1}, {"northWest", 7, PathStepNorthWest, -1, -1, -1},
};

std::string keyWayName(const ::testing::TestParamInfo<TKeyWay> &Info)
{
    return Info.param.m_Name;
}

class TEveryKeyHeldTest : public TPlayerMovementIntentHandlerTest, public ::testing::WithParamInterface<TKeyWay>
{
};

// A key held: one step at once, the second after the keyboard's delay, then one every 50 ms.
TEST_P(TEveryKeyHeldTest, shouldStepAtOnceThenAfterTheDelayThenEvery50Milliseconds)
{
    const TKeyWay &way = GetParam();
    intend(std::make_shared<TMovementIntentDirection>(way.m_Direction));
    runUntil(410);
    EXPECT_EQ(timesOf(way.m_StepCode), (std::vector<qint64>{0, 250, 300, 350, 400}));
    EXPECT_EQ(m_pPlayer->getPosition(), TWorldMapCoordinate(100 + 5 * way.m_Dx, 100 + 5 * way.m_Dy, 7));
    intend(std::make_shared<TMovementIntentStop>());
    runUntil(700);
    EXPECT_EQ(timesOf(way.m_StepCode).size(), 5u) << "steps after the key-up";
}

INSTANTIATE_TEST_SUITE_P(Ways, TEveryKeyHeldTest, ::testing::ValuesIn(EveryKeyWay), keyWayName);

class TEveryArrowTurnedTest : public TPlayerMovementIntentHandlerTest, public ::testing::WithParamInterface<TKeyWay>
{
};

// The turn modifier and an arrow: a turn; the modifier let go with the arrow held, the walk goes on
// at the cadence of the key's repeats, without the keyboard's delay.
TEST_P(TEveryArrowTurnedTest, shouldTurnThenWalkOnWithoutTheDelayOnceTheModifierIsLetGo)
{
    const TKeyWay &way = GetParam();
    intend(std::make_shared<TMovementIntentRotate>(static_cast<quint8>(way.m_Turn)));
    runUntil(100);
    EXPECT_EQ(timesOf(turnSent(way.m_Turn)), (std::vector<qint64>{0}));
    EXPECT_TRUE(timesOf(way.m_StepCode).empty());
    intend(std::make_shared<TMovementIntentDirection>(way.m_Direction));
    runUntil(260);
    EXPECT_EQ(timesOf(way.m_StepCode), (std::vector<qint64>{150, 200, 250}));
}

INSTANTIATE_TEST_SUITE_P(Arrows, TEveryArrowTurnedTest, ::testing::ValuesIn(EveryKeyWay, EveryKeyWay + 4), keyWayName);

class TEveryKeyIntoAPersonTest : public TWalkingOnTheWorldsClock, public ::testing::WithParamInterface<TKeyWay>
{
protected:
    TEveryKeyIntoAPersonTest() : TWalkingOnTheWorldsClock(TWorldsClock{"local_late5", 0, 5, false}) {}
};

// A key held toward someone who stays: every fifth refusal on the field ends the walk, the attack
// and the following with a cancel, and nothing is sent after the key-up.
TEST_P(TEveryKeyIntoAPersonTest, everyFifthRefusalShouldCancel)
{
    const TKeyWay &way = GetParam();
    runUntil(1000);
    standOnTheWay({100 + way.m_Dx, 100 + way.m_Dy, 7}, 0, std::nullopt, true);
    runUntil(1100);
    intend(std::make_shared<TMovementIntentDirection>(way.m_Direction));
    runUntil(now() + 3000);
    const std::size_t sentAtTheKeyUp = m_Sent.size();
    intend(std::make_shared<TMovementIntentStop>());
    EXPECT_EQ(standingField(), TWorldMapCoordinate(100, 100, 7));
    const auto refused = static_cast<std::size_t>(m_StepsRefused.size());
    ASSERT_GE(refused, 5u) << "refusals";
    EXPECT_EQ(timesOf(CancelSent).size(), refused / 5) << "cancels, of refusals " << refused;
    EXPECT_EQ(std::count(m_Published.begin(), m_Published.end(), GameActionTypeStopAttacking),
              static_cast<std::ptrdiff_t>(refused / 5));
    EXPECT_EQ(stepsSentSince(sentAtTheKeyUp), std::vector<qint64>{}) << "steps sent after the key-up";
}

INSTANTIATE_TEST_SUITE_P(Ways, TEveryKeyIntoAPersonTest, ::testing::ValuesIn(EveryKeyWay), keyWayName);

} // namespace
} // namespace velmo::input
