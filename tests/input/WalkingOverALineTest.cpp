#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>
#include <gtest/gtest.h>
#include "input/actions/EGameActionType.h"
#include "input/actions/TMovementIntentDirection.h"
#include "input/actions/TMovementIntentRotate.h"
#include "input/actions/TMovementIntentStop.h"
#include "input/actions/TMovementIntentTargetCoordinate.h"
#include "TWalkingOverALine.h"

namespace velmo::input {
namespace {

using namespace test;

/// How the server answers a stop, how fast it walks and how late it reads: as fast as the client
/// reckons, so that no step is drawn ahead when the stop is sent; slower, so that the stop cuts
/// the step drawn ahead; or late, so that the step drawn ahead is carried out after the stop
/// was sent.
struct TStopAnswer
{
    const char *m_Name;
    bool m_SnapBack;
    qint64 m_ServerStepMs;
    qint64 m_AnswerDelay;
    bool m_DrawnAhead; ///< a step is drawn ahead of the server when the stop is sent
};

void PrintTo(const TStopAnswer &Answer, std::ostream *pStream)
{
    *pStream << Answer.m_Name;
}

class TStopAnswerTest : public TPlayerMovementIntentHandlerTest, public ::testing::WithParamInterface<TStopAnswer>
{
protected:
    TStopAnswerTest()
    {
        m_SnapBackOnStop = GetParam().m_SnapBack;
        m_ServerStepMs = GetParam().m_ServerStepMs;
        m_AnswerDelay = GetParam().m_AnswerDelay;
    }
    /// A click on a field far east, and a second one south-east of the player while the
    /// character is on its way.
    void clickTwice()
    {
        intend(std::make_shared<TMovementIntentTargetCoordinate>(shared::TCoordinate(110, 100, 7), 1));
        // A frame on which the server is under way and the character drawn as the row has it;
        // with nothing drawn ahead, right after a step of the server's, so that a stop sent then
        // reaches it before the next.
        const auto asTheRowHasIt = [this] {
            return m_ServerPosition.getX() > 100 &&
                   (m_pPlayer->getPosition() != m_ServerPosition) == GetParam().m_DrawnAhead &&
                   (GetParam().m_DrawnAhead || now() - m_ServerMoves.back() < GetParam().m_ServerStepMs / 2);
        };
        runUntil(100);
        while (!asTheRowHasIt() && now() < 400) {
            runUntil(now() + 1);
        }
        ASSERT_GT(m_ServerPosition.getX(), 100) << "under way";
        ASSERT_LT(m_ServerPosition.getX(), 104);
        ASSERT_EQ(m_pPlayer->getPosition() != m_ServerPosition, GetParam().m_DrawnAhead) << "a step drawn ahead";
        intend(std::make_shared<TMovementIntentTargetCoordinate>(shared::TCoordinate(104, 106, 7), 1));
        ASSERT_EQ(timesOf(StopSent).size(), GetParam().m_DrawnAhead ? 0u : 1u) << "the stop waits for the step drawn ahead";
    }
};

TEST_P(TStopAnswerTest, aSecondClickDuringAWalkShouldWalkThereAndTheKeysShouldStepAfterwards)
{
    clickTwice();
    runUntil(3000);
    EXPECT_EQ(m_ServerPosition, TWorldMapCoordinate(104, 106, 7));
    EXPECT_EQ(shownAt(), TWorldMapCoordinate(104, 106, 7));

    pressAndRelease(2);
    runUntil(3500);
    EXPECT_EQ(m_ServerPosition, TWorldMapCoordinate(105, 106, 7));
    EXPECT_EQ(shownAt(), TWorldMapCoordinate(105, 106, 7));
}

TEST_P(TStopAnswerTest, anArrowKeyRightAfterTheSecondClickShouldStepFromWhereThePlayerIsShown)
{
    clickTwice();
    const TWorldMapCoordinate shown = shownAt();
    pressAndRelease(2);
    runUntil(3000);
    const TWorldMapCoordinate east(shown.getX() + 1, shown.getY(), shown.getZ());
    EXPECT_EQ(m_ServerPosition, east);
    EXPECT_EQ(shownAt(), east);

    // Held, the key walks on.
    intend(std::make_shared<TMovementIntentDirection>(4));
    runUntil(3400);
    intend(std::make_shared<TMovementIntentStop>());
    runUntil(4000);
    EXPECT_EQ(m_ServerPosition.getX(), east.getX());
    EXPECT_GE(m_ServerPosition.getY(), east.getY() + 2);
    EXPECT_EQ(shownAt(), m_ServerPosition);
}

INSTANTIATE_TEST_SUITE_P(
    Servers, TStopAnswerTest,
    ::testing::Values(TStopAnswer{"silent", false, 50, 0, false}, TStopAnswer{"snapBack", true, 50, 0, false},
                      TStopAnswer{"silentCuttingTheStepDrawnAhead", false, 80, 0, true},
                      TStopAnswer{"snapBackCuttingTheStepDrawnAhead", true, 80, 0, true},
                      TStopAnswer{"silentLate", false, 50, 30, true}, TStopAnswer{"snapBackLate", true, 50, 30, true}),
    [](const ::testing::TestParamInfo<TStopAnswer> &Info) { return std::string(Info.param.m_Name); });

/// The lines every walk below is tried over: late each way, the answers stalled, both, and the
/// client's messages stalled (a lost segment waiting for its retransmission).
const TLine Lines[] = {
    TLine{"local", 0, 0},
    TLine{"delayed50", 50, 0},
    TLine{"delayed150", 150, 0},
    TLine{"stalled1500", 0, 1500},
    TLine{"delayed75stalled1500", 75, 1500},
    TLine{"uplinkStalled700", 0, 0, 700},
    TLine{"uplinkStalled1500", 0, 0, 1500},
    TLine{"uplinkStalled3000", 0, 0, 3000},
};

/// The client's messages stalled from the change of mind, and stalls of either direction from
/// before it, against a world whose steps each come 5 ms later than the client reckons.
const TLine LateStepLines[] = {
    TLine{"lateStepUplinkStalled700", 0, 0, 700, 0, 5},
    TLine{"lateStepUplinkStalled1500", 0, 0, 1500, 0, 5},
    TLine{"lateStepUplinkStalled3000", 0, 0, 3000, 0, 5},
    TLine{"lateStepStalled1500From400Before", 0, 1500, 0, 400, 5},
    TLine{"lateStepUplinkStalled1500From400Before", 0, 0, 1500, 400, 5},
};

std::string lineName(const ::testing::TestParamInfo<TLine> &Info)
{
    return Info.param.m_Name;
}

class TWalkOverALineTest : public TWalkingOverALine, public ::testing::WithParamInterface<TLine>
{
protected:
    TWalkOverALineTest() : TWalkingOverALine(GetParam()) {}
};

TEST_P(TWalkOverALineTest, aSecondClickShouldWalkOnceToTheSecondField)
{
    walkEast();
    changeMind();
    click(106, 106);
    expectToEndOn({106, 106, 7});
}

TEST_P(TWalkOverALineTest, aSecondClickBeyondTenStepsShouldWalkOnceToTheSecondField)
{
    walkEast();
    changeMind();
    click(118, 108);
    expectToEndOn({118, 108, 7});
}

TEST_P(TWalkOverALineTest, fiveQuickClicksShouldWalkOnceToTheLastAndKeepTheAttackTarget)
{
    for (qint32 click = 0; click < 5; ++click) {
        if (click == 1) {
            changeMind();
        }
        this->click(104 + click, 101 + click);
        runUntil(now() + 200);
    }
    expectToEndOn({108, 105, 7});
}

TEST_P(TWalkOverALineTest, aKeyAfterAClickShouldStepFromWhereTheWalkStopped)
{
    walkEast();
    changeMind();
    pressAndRelease(4);
    ASSERT_TRUE(runUntilThat([this] { return m_ServerPosition.getY() == 101; })) << "no step south";
    expectToEndOn({standingField().getX(), 101, 7});
}

TEST_P(TWalkOverALineTest, aHeldKeyShouldEndWhereItTookThePlayer)
{
    intend(std::make_shared<TMovementIntentDirection>(4));
    ASSERT_TRUE(runUntilThat([this] { return m_ServerPosition.getY() >= 102; })) << "no walk south";
    changeMind();
    runUntil(now() + 1000);
    const TWorldMapCoordinate releasedOn = m_pPlayer->getPosition();
    intend(std::make_shared<TMovementIntentStop>());
    const TWorldMapCoordinate end = standingField();
    // A repeat may have asked for the next field before the key was let go; a stalled line
    // brings the steps asked for before it later, not fewer of them.
    const qint32 beyond = end.getY() - releasedOn.getY();
    EXPECT_TRUE(beyond == 0 || beyond == 1) << "released on " << releasedOn.getY() << ", ended on " << end.getY();
    expectToEndOn({100, end.getY(), 7});
}

INSTANTIATE_TEST_SUITE_P(Lines, TWalkOverALineTest, ::testing::ValuesIn(Lines), lineName);
INSTANTIATE_TEST_SUITE_P(LateSteps, TWalkOverALineTest, ::testing::ValuesIn(LateStepLines), lineName);

/// Where the second click lands, seen from the field the character is drawn on: on the old
/// path's way, right beyond the character or further; beside it; or behind the character.
struct TSecondTarget
{
    const char *m_Name;
    qint32 m_Dx;
    qint32 m_Dy;
    int m_TurnsBack;
};

class TSecondTargetTest : public TWalkingOverALine,
                          public ::testing::WithParamInterface<std::tuple<TLine, TSecondTarget>>
{
protected:
    TSecondTargetTest() : TWalkingOverALine(std::get<0>(GetParam())) {}
};

TEST_P(TSecondTargetTest, aSecondClickShouldEndOnItsFieldWhereverTheOldPathLed)
{
    const TSecondTarget &target = std::get<1>(GetParam());
    walkEast();
    changeMind();
    const TWorldMapCoordinate drawn = m_pPlayer->getPosition();
    click(drawn.getX() + target.m_Dx, drawn.getY() + target.m_Dy);
    expectToEndOn({drawn.getX() + target.m_Dx, drawn.getY() + target.m_Dy, 7}, target.m_TurnsBack);
}

const TSecondTarget SecondTargets[] = {TSecondTarget{"oneBeyond", 1, 0, 0}, TSecondTarget{"aheadOnTheWay", 3, 0, 0},
                                       TSecondTarget{"beside", 1, 3, 0}, TSecondTarget{"behind", -2, 0, 1}};

std::string secondTargetName(const ::testing::TestParamInfo<std::tuple<TLine, TSecondTarget>> &Info)
{
    return std::string(std::get<0>(Info.param).m_Name) + "_" + std::get<1>(Info.param).m_Name;
}

INSTANTIATE_TEST_SUITE_P(Lines, TSecondTargetTest,
                         ::testing::Combine(::testing::ValuesIn(Lines), ::testing::ValuesIn(SecondTargets)),
                         secondTargetName);
INSTANTIATE_TEST_SUITE_P(LateSteps, TSecondTargetTest,
                         ::testing::Combine(::testing::ValuesIn(LateStepLines), ::testing::ValuesIn(SecondTargets)),
                         secondTargetName);

/// The server's answers stall from just after a step was drawn ahead, and the player clicks
/// another field inside the stall.
class TClickInsideAStallTest : public TWalkingOverALine, public ::testing::WithParamInterface<TLine>
{
protected:
    TClickInsideAStallTest() : TWalkingOverALine(GetParam()) {}
};

TEST_P(TClickInsideAStallTest, theServerShouldBeToldToStopAtOnceAndWalkNoFurtherThanTheStepDrawn)
{
    walkEast();
    // The next step drawn ahead of where the server has the player.
    const qint32 drawnX = m_pPlayer->getPosition().getX();
    ASSERT_TRUE(runUntilThat([&] { return m_pPlayer->getPosition().getX() > drawnX; })) << "no step drawn";
    changeMind();
    runUntil(now() + 100);
    const qint64 clickedAt = now();
    const std::size_t movesBefore = m_ServerMoves.size();
    const TWorldMapCoordinate drawn = m_pPlayer->getPosition();
    click(drawn.getX(), drawn.getY() + 3);
    ASSERT_TRUE(runUntilThat([this] { return !m_StopsRead.empty(); })) << "no stop reached the server";
    EXPECT_LE(m_StopsRead.front().first, clickedAt + 2 * m_Line.m_DelayEachWay) << "the stop left " << clickedAt;
    EXPECT_LE(m_StopsRead.front().second - movesBefore, 1u) << "steps of the old path after the click";
    expectToEndOn({drawn.getX(), drawn.getY() + 3, 7});
}

INSTANTIATE_TEST_SUITE_P(Lines, TClickInsideAStallTest,
                         ::testing::Values(TLine{"delayed50stalled1500", 50, 1500}, TLine{"delayed150stalled1500", 150, 1500}),
                         lineName);

/// A second click right after the line's delay fell: from 250 or 600 ms each way to nothing,
/// two steps before the click, during a walk, against a world that answers a stop with a snap
/// back or with silence. The click needs exactly one Stop, wherever it lands, and the world
/// stands no longer than a step between two of its steps.
struct TDelayFall
{
    const char *m_Name;
    qint64 m_DelayBefore;
    bool m_SnapBack;
};

class TSecondClickAfterAFallTest : public TWalkingOverALine,
                                   public ::testing::WithParamInterface<std::tuple<TDelayFall, TSecondTarget>>
{
protected:
    TSecondClickAfterAFallTest() : TWalkingOverALine(TLine{"localLateStep", 0, 0, 0, 0, 5})
    {
        m_AnswerDelay = std::get<0>(GetParam()).m_DelayBefore;
        m_ReturnDelay = m_AnswerDelay;
        m_SnapBackOnStop = std::get<0>(GetParam()).m_SnapBack;
    }
};

TEST_P(TSecondClickAfterAFallTest, aSecondClickShouldEndOnItsFieldWithOneStopAndNoLongStand)
{
    const TSecondTarget &target = std::get<1>(GetParam());
    // The pings have measured the slow line.
    runUntil(2000);
    walkEast();
    m_AnswerDelay = 0;
    m_ReturnDelay = 0;
    // Two steps on the local line before the player changes their mind.
    const qint32 fellOn = m_ServerPosition.getX();
    ASSERT_TRUE(runUntilThat([&] { return m_ServerPosition.getX() >= fellOn + 2; })) << "no walk on";
    const TWorldMapCoordinate drawn = m_pPlayer->getPosition();
    const std::size_t movesBefore = m_ServerMoves.size();
    const std::size_t stopsBefore = timesOf(StopSent).size();
    click(drawn.getX() + target.m_Dx, drawn.getY() + target.m_Dy);
    expectToEndOn({drawn.getX() + target.m_Dx, drawn.getY() + target.m_Dy, 7}, target.m_TurnsBack);
    EXPECT_EQ(timesOf(StopSent).size() - stopsBefore, 1u) << "stops";
    for (std::size_t move = std::max<std::size_t>(movesBefore, 1); move < m_ServerMoves.size(); ++move) {
        EXPECT_LE(m_ServerMoves[move] - m_ServerMoves[move - 1], 2 * StepMs) << "the player stood before move " << move;
    }
}

INSTANTIATE_TEST_SUITE_P(Falls, TSecondClickAfterAFallTest,
                         ::testing::Combine(::testing::Values(TDelayFall{"snapBackAfter250", 250, true},
                                                              TDelayFall{"silentAfter250", 250, false},
                                                              TDelayFall{"snapBackAfter600", 600, true},
                                                              TDelayFall{"silentAfter600", 600, false}),
                                            ::testing::ValuesIn(SecondTargets)),
                         [](const ::testing::TestParamInfo<std::tuple<TDelayFall, TSecondTarget>> &Info) {
                             return std::string(std::get<0>(Info.param).m_Name) + "_" + std::get<1>(Info.param).m_Name;
                         });

/// A world that drops a path on a stop without a word: a click on the field the character is
/// drawn on stops the walk there, and a turn pressed at some moment afterwards turns the player.
class TTurnAfterAKeptTargetTest : public TWalkingOverALine, public ::testing::WithParamInterface<int>
{
protected:
    TTurnAfterAKeptTargetTest() : TWalkingOverALine(TLine{"local", 0, 0, 0, 0, 5}) { m_SnapBackOnStop = false; }
};

TEST_P(TTurnAfterAKeptTargetTest, theTurnShouldReachTheWorldAndBeDrawn)
{
    walkEast();
    const TWorldMapCoordinate drawn = m_pPlayer->getPosition();
    click(drawn.getX(), drawn.getY());
    runUntil(now() + GetParam() * StepMs / 4);
    intend(std::make_shared<TMovementIntentRotate>(3));
    intend(std::make_shared<TMovementIntentStop>());
    expectToEndOn(drawn);
    EXPECT_EQ(timesOf(turnSent(3)).size(), 1u) << "turns sent";
    EXPECT_EQ(m_ServerFacing, 3) << "the world's facing";
    EXPECT_EQ(m_pPlayer->getDirection(), 3) << "the facing drawn";
}

INSTANTIATE_TEST_SUITE_P(Moments, TTurnAfterAKeptTargetTest, ::testing::Range(0, 12),
                         [](const ::testing::TestParamInfo<int> &Info) {
                             return "quarterSteps" + std::to_string(Info.param);
                         });

/// A server faster than the client draws: the stop after a second click, sent while by the
/// client's reckoning the server still has steps to take, finds nothing left to cut and says
/// nothing; then the server refuses every step towards the second field.
class TSilentStopTest : public TWalkingOverALine
{
protected:
    TSilentStopTest() : TWalkingOverALine(TLine{"delayed150", 150, 0}) { m_ServerStepMs = StepMs / 2; }
};

TEST_F(TSilentStopTest, aRefusedStepOnTheWayShouldBeTakenBackAndTriedAgainUntilTheFifthRefusalThereCancels)
{
    click(103, 100);
    ASSERT_TRUE(runUntilThat([this] { return m_ServerPosition.getX() == 102; })) << "no walk east";
    ASSERT_LT(m_pPlayer->getPosition().getX(), 103) << "the character drawn still on its way";
    // Once on the field clicked first, the world refuses every step.
    m_OnServerStep = [this] { m_RefuseSteps = m_ServerPosition.getX() == 103; };
    click(104, 102);
    ASSERT_EQ(timesOf(StopSent).size(), 1u);
    const std::size_t sentBefore = m_Sent.size();
    runUntil(now() + 5000);
    std::vector<int> sent;
    for (std::size_t message = sentBefore; message < m_Sent.size(); ++message) {
        sent.push_back(m_Sent[message].m_Kind > PathSent ? PathSent : m_Sent[message].m_Kind);
    }
    EXPECT_EQ(sent, (std::vector<int>{PathSent, PathSent, PathSent, PathSent, PathSent, CancelSent}))
        << "the walk tried five times from the field, then cancelled";
    EXPECT_EQ(m_SnapBacksDelivered, 5);
    EXPECT_EQ(m_ServerPosition, TWorldMapCoordinate(103, 100, 7));
    EXPECT_EQ(shownAt(), TWorldMapCoordinate(103, 100, 7));
}

/// The world's pace: on a line late each way by up to half a step less than a step, the server
/// walks each step of a held key and of a long click-walk a step's time after the one before.
class TWalkingPaceTest : public TWalkingOverALine, public ::testing::WithParamInterface<TLine>
{
protected:
    TWalkingPaceTest() : TWalkingOverALine(GetParam()) {}

    void expectTheStepTime(std::size_t AtLeast)
    {
        ASSERT_GE(m_ServerMoves.size(), AtLeast);
        for (std::size_t move = 1; move < m_ServerMoves.size(); ++move) {
            EXPECT_LE(m_ServerMoves[move] - m_ServerMoves[move - 1], StepMs + StepMs / 10)
                << "step " << move << " at " << m_ServerMoves[move] << " ms";
        }
    }
};

TEST_P(TWalkingPaceTest, aHeldKeyShouldWalkAtTheStepTime)
{
    intend(std::make_shared<TMovementIntentDirection>(2));
    runUntil(4000);
    intend(std::make_shared<TMovementIntentStop>());
    const TWorldMapCoordinate end = standingField();
    expectTheStepTime(12);
    expectToEndOn(end);
}

TEST_P(TWalkingPaceTest, aLongClickWalkShouldWalkAtTheStepTime)
{
    click(120, 100);
    expectToEndOn({120, 100, 7});
    expectTheStepTime(20);
}

TEST_P(TWalkingPaceTest, twoStepsAndATurnShouldReachTheServerInTheirOrderAndEndFacingTheTurn)
{
    pressAndRelease(2);
    runUntil(130);
    pressAndRelease(4);
    runUntil(260);
    intend(std::make_shared<TMovementIntentRotate>(3));
    intend(std::make_shared<TMovementIntentStop>());
    const TWorldMapCoordinate end = standingField();
    std::vector<int> order;
    for (const TSent &sent : m_Sent) {
        order.push_back(sent.m_Kind);
    }
    EXPECT_EQ(order, (std::vector<int>{PathStepEast, PathStepSouth, turnSent(3)}));
    EXPECT_EQ(end, TWorldMapCoordinate(101, 101, 7));
    EXPECT_EQ(m_ServerFacing, 3) << "the world's facing";
    EXPECT_EQ(m_pPlayer->getDirection(), 3) << "the facing drawn";
}

INSTANTIATE_TEST_SUITE_P(Lines, TWalkingPaceTest,
                         ::testing::Values(TLine{"local", 0, 0}, TLine{"delayed150", 150, 0}, TLine{"delayed250", 250, 0}),
                         lineName);

} // namespace
} // namespace velmo::input
