#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "input/actions/TMovementIntentDirection.h"
#include "input/actions/TMovementIntentRotate.h"
#include "input/actions/TMovementIntentStop.h"
#include "TWalkingOnTheWorldsClock.h"

namespace velmo::input {
namespace {

using namespace test;

class TStretchJoinTest : public TWalkingOnTheWorldsClock, public ::testing::WithParamInterface<TWorldsClock>
{
protected:
    TStretchJoinTest() : TWalkingOnTheWorldsClock(GetParam()) {}
};

TEST_P(TStretchJoinTest, aLongClickWalkShouldKeepTheWorldsPaceAtEveryJoin)
{
    // The connection has measured the line once before the walk.
    runUntil(1000);
    expectToWalkAtThePaceTo({116, 100, 7}, 16);
    expectToWalkAtThePaceTo({100, 100, 7}, 16);
}

INSTANTIATE_TEST_SUITE_P(Worlds, TStretchJoinTest,
                         ::testing::Values(TWorldsClock{"local_late5", 0, 5, false},
                                           TWorldsClock{"local_late50", 0, 50, false},
                                           TWorldsClock{"local_lateAtRandom", 0, 50, true},
                                           TWorldsClock{"delayed100_late5", 100, 5, false},
                                           TWorldsClock{"delayed100_late50", 100, 50, false},
                                           TWorldsClock{"delayed100_lateAtRandom_jitter40", 100, 50, true, 40},
                                           TWorldsClock{"delayed250_late5", 250, 5, false},
                                           TWorldsClock{"delayed250_late50", 250, 50, false},
                                           TWorldsClock{"delayed250_lateAtRandom_jitter40", 250, 50, true, 40},
                                           TWorldsClock{"delayed280_late5", 280, 5, false},
                                           TWorldsClock{"delayed250_onTicksOf50", 250, 0, false, 0, 50},
                                           TWorldsClock{"delayed280_onTicksOf50", 280, 0, false, 0, 50}),
                         clockName);

/// Each step is drawn once the one before is, whether the walk draws it or the world's move does
/// before the walk's turn, as a world without delay whose steps come on time does.
class TDrawnStepByStepTest : public TWalkingOnTheWorldsClock, public ::testing::WithParamInterface<TWorldsClock>
{
protected:
    TDrawnStepByStepTest() : TWalkingOnTheWorldsClock(GetParam()) {}
};

TEST_P(TDrawnStepByStepTest, theCharacterShouldBeDrawnOntoEachFieldAStepAfterTheOneBefore)
{
    runUntil(1000);
    const std::size_t drawnBefore = m_DrawnSteps.size();
    click(112, 100);
    ASSERT_TRUE(runUntilThat([&] { return m_ServerPosition.getX() == 112 && isSettled(); }, 20000));
    ASSERT_GE(m_DrawnSteps.size(), drawnBefore + 12);
    for (std::size_t step = drawnBefore + 1; step < m_DrawnSteps.size(); ++step) {
        const qint64 gap = m_DrawnSteps[step].first - m_DrawnSteps[step - 1].first;
        EXPECT_GE(gap * 100, StepMs * 85) << "drawn onto field " << step - drawnBefore << " at "
                                          << m_DrawnSteps[step].first << " ms, " << gap << " ms after the one before";
    }
}

INSTANTIATE_TEST_SUITE_P(Worlds, TDrawnStepByStepTest,
                         ::testing::Values(TWorldsClock{"local_onTime", 0, 0, false},
                                           TWorldsClock{"local_late5", 0, 5, false},
                                           TWorldsClock{"local_onTicksOf50", 0, 0, false, 0, 50},
                                           TWorldsClock{"delayed100_onTime", 100, 0, false}),
                         clockName);

/// One step of the world held up early in a walk, as a busy world's timer or a frame of the
/// client's held up on a busy machine does: it says nothing of the world's pace.
TEST_P(TStretchJoinTest, oneLongGapEarlyInAWalkShouldNotShiftTheJoins)
{
    runUntil(1000);
    m_OnServerStep = [this] {
        if (m_ServerMoves.size() == 1) {
            m_StepLate = 150;
        }
    };
    expectToWalkAtThePaceTo({116, 100, 7}, 16, 3);
}

/// A steady line 250 ms late each way with 40 ms of jitter, against a world late at random up to
/// 50 ms, each row's world and line seeded anew: 40-field click-walks there and back. Neither the
/// jitter nor the world's lateness may make a stretch overtake the world's last step.
class TSteadyJitteryLineTest : public TWalkingOnTheWorldsClock, public ::testing::WithParamInterface<int>
{
protected:
    TSteadyJitteryLineTest() : TWalkingOnTheWorldsClock(TWorldsClock{"", 250, 50, true, 40})
    {
        m_Random.seed(static_cast<std::mt19937::result_type>(GetParam()));
    }
};

TEST_P(TSteadyJitteryLineTest, fortyFieldWalksShouldKeepTheWorldsPaceAndNeverStepBack)
{
    runUntil(1000);
    expectToWalkAtThePaceTo({85, 100, 7}, 15);
    expectToWalkAtThePaceTo({125, 100, 7}, 40);
    expectToWalkAtThePaceTo({85, 100, 7}, 40);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TSteadyJitteryLineTest, ::testing::Range(1, 21));

/// Walks to and fro between two fields 16 apart, each next click as the character arrives on the
/// field clicked before: once a message sent then reaches the world after it has taken its last
/// step there, though the client has not seen the world take the step before. The next walk starts
/// where the steps sent end, and joins the walk before at the world's pace, as a stretch does,
/// without a Stop.
class TClickAsTheCharacterArrivesTest : public TWalkingOnTheWorldsClock,
                                        public ::testing::WithParamInterface<TWorldsClock>
{
protected:
    TClickAsTheCharacterArrivesTest() : TWalkingOnTheWorldsClock(GetParam()) {}
};

TEST_P(TClickAsTheCharacterArrivesTest, theNextWalkShouldJoinTheOneBeforeAtTheWorldsPace)
{
    runUntil(1000);
    const std::size_t movesBefore = m_ServerMoves.size();
    const std::size_t sentBefore = m_Sent.size();
    for (int walk = 0; walk < 4; ++walk) {
        const bool east = walk % 2 == 0;
        click(east ? 116 : 100, 100);
        if (walk == 3) {
            break;
        }
        const qint32 lastButOne = east ? 115 : 101;
        ASSERT_TRUE(runUntilThat([&] { return m_ServerPosition.getX() == lastButOne; })) << "no walk";
        // The click reaches the world once it has begun the last step, however late the world
        // takes that step and the line carries the click: a world that may still drop the step
        // must be stopped, which is not this case.
        const qint64 latest = GetParam().m_LateAtRandom ? GetParam().m_LateMs + GetParam().m_JitterMs : 0;
        runUntil(now() + StepMs - GetParam().m_DelayEachWay + 30 + latest);
    }
    expectToEndOn({100, 100, 7}, 3);
    EXPECT_EQ(timesOf(StopSent), std::vector<qint64>{}) << "stops";
    const TPace pace = paceSince(movesBefore);
    ASSERT_EQ(pace.m_Moves.size(), 64u) << "the world's steps";
    expectEveryGapWithin(pace, 115, sentBefore);
}

INSTANTIATE_TEST_SUITE_P(Worlds, TClickAsTheCharacterArrivesTest,
                         ::testing::Values(TWorldsClock{"delayed250_late5", 250, 5, false},
                                           TWorldsClock{"delayed250", 250, 0, false},
                                           TWorldsClock{"delayed250_lateAtRandom_jitter40", 250, 50, true, 40},
                                           TWorldsClock{"delayed200_late5", 200, 5, false},
                                           TWorldsClock{"delayed150_onTicksOf50", 150, 0, false, 0, 50}),
                         clockName);

/// The line's delay rises from 100 to 250 ms each way while the player stands, and falls back
/// later; the connection's pings take their time to follow either way.
class TChangingDelayTest : public TWalkingOnTheWorldsClock
{
protected:
    TChangingDelayTest() : TWalkingOnTheWorldsClock(TWorldsClock{"delayed100_lateAtRandom", 100, 50, true}) {}
};

TEST_F(TChangingDelayTest, theWorldsPaceShouldHoldAtEveryJoinRightAfterTheDelayRoseOrFell)
{
    runUntil(20000);
    setDelayEachWay(250);
    runUntil(now() + 500);
    expectToWalkAtThePaceTo({116, 100, 7}, 16);
    // Long enough at 250 ms for the pings to have followed most of the way.
    for (int walk = 0; walk < 6; ++walk) {
        click(walk % 2 == 0 ? 108 : 116, 100);
        runUntil(now() + 8000);
    }
    ASSERT_EQ(m_ServerPosition, TWorldMapCoordinate(116, 100, 7));
    ASSERT_GE(m_pPings->getRoundTripTime(), 500) << "the pings measured the rise";
    setDelayEachWay(100);
    runUntil(now() + 500);
    expectToWalkAtThePaceTo({100, 100, 7}, 16);
}

/// The line's delay each way moves steadily from one figure to another while the player walks,
/// and back as steadily, as on a line whose load grows and fades, or it stays there: three
/// click-walks of 16 fields go while it moves.
struct TDelayRamp
{
    const char *m_Name;
    qint64 m_From;
    qint64 m_To;
    /// How long the delay takes to move there, and again to move back.
    qint64 m_OverMs;
    bool m_AndBack = true;
};

void PrintTo(const TDelayRamp &Ramp, std::ostream *pStream)
{
    *pStream << Ramp.m_Name;
}

class TDelayRampTest : public TWalkingOnTheWorldsClock, public ::testing::WithParamInterface<TDelayRamp>
{
protected:
    TDelayRampTest() : TWalkingOnTheWorldsClock(TWorldsClock{"", GetParam().m_From, 50, true}) {}

    qint64 delayAfter(qint64 Since) const
    {
        const TDelayRamp &ramp = GetParam();
        if (Since <= ramp.m_OverMs || !ramp.m_AndBack) {
            return ramp.m_From + (ramp.m_To - ramp.m_From) * std::min(Since, ramp.m_OverMs) / ramp.m_OverMs;
        }
        const qint64 back = std::min(Since - ramp.m_OverMs, ramp.m_OverMs);
        return ramp.m_To + (ramp.m_From - ramp.m_To) * back / ramp.m_OverMs;
    }
};

/// Neither a rise nor a fall may hold the world up at a join, nor let a stretch reach the world
/// before its last step of the stretch before: the world would replace that step, and the
/// character drawn on it would have to go back.
TEST_P(TDelayRampTest, theWorldsPaceShouldHoldAtEveryJoinWhileTheDelayMoves)
{
    // The connection has measured the line as it was.
    runUntil(20000);
    const qint64 rampStart = now();
    const auto onFrame = m_OnFrame;
    m_OnFrame = [this, onFrame, rampStart] {
        setDelayEachWay(delayAfter(now() - rampStart));
        onFrame();
    };
    expectToWalkAtThePaceTo({116, 100, 7}, 16);
    expectToWalkAtThePaceTo({100, 100, 7}, 16);
    expectToWalkAtThePaceTo({116, 100, 7}, 16);
}

INSTANTIATE_TEST_SUITE_P(Lines, TDelayRampTest,
                         ::testing::Values(TDelayRamp{"from100To250AndBackOver10sEach", 100, 250, 10000},
                                           TDelayRamp{"from250To0AndBackOver10sEach", 250, 0, 10000},
                                           TDelayRamp{"from250To0AndBackOver8sEach", 250, 0, 8000},
                                           TDelayRamp{"from250To0Over5s", 250, 0, 5000, false},
                                           TDelayRamp{"from250To100AndBackOver5sEach", 250, 100, 5000},
                                           TDelayRamp{"from150To0AndBackOver8sEach", 150, 0, 8000},
                                           TDelayRamp{"from100To250AndBackOver5sEach", 100, 250, 5000}),
                         [](const ::testing::TestParamInfo<TDelayRamp> &Info) {
                             return std::string(Info.param.m_Name);
                         });

/// Two steps and a turn pressed right after them, against a world behind the client's reckoning.
class TTurnAfterStepsTest : public TWalkingOnTheWorldsClock, public ::testing::WithParamInterface<TWorldsClock>
{
protected:
    TTurnAfterStepsTest() : TWalkingOnTheWorldsClock(GetParam()) {}
};

TEST_P(TTurnAfterStepsTest, theWorldShouldEndFacingTheTurnAndTheCharacterBeDrawnSo)
{
    runUntil(1000);
    pressAndRelease(2);
    runUntil(now() + 130);
    pressAndRelease(4);
    runUntil(now() + 130);
    intend(std::make_shared<TMovementIntentRotate>(3));
    intend(std::make_shared<TMovementIntentStop>());
    EXPECT_EQ(standingField(), TWorldMapCoordinate(101, 101, 7));
    EXPECT_EQ(m_ServerFacing, 3) << "the world's facing";
    EXPECT_EQ(m_pPlayer->getDirection(), 3) << "the facing drawn";
    EXPECT_EQ(shownAt(), TWorldMapCoordinate(101, 101, 7));
}

INSTANTIATE_TEST_SUITE_P(
    Worlds, TTurnAfterStepsTest,
    ::testing::Values(TWorldsClock{"local_late5", 0, 5, false}, TWorldsClock{"delayed150_late5", 150, 5, false},
                      TWorldsClock{"delayed250_late5", 250, 5, false},
                      TWorldsClock{"delayed50_jitter40", 50, 0, false, 40},
                      TWorldsClock{"delayed250_lateAtRandom_jitter40", 250, 50, true, 40}),
    clockName);

/// A second click during a walk on a line 250 ms late each way, and the world's answers stalled
/// from 300 ms after it, while the walk waits for the answer to its stop and plans anew: the walk
/// must still end on the field clicked, wherever that lies from the character drawn.
struct TStalledAfterTheClick
{
    const char *m_Name;
    qint32 m_Dx;
    qint32 m_Dy;
    int m_Stall;
};

void PrintTo(const TStalledAfterTheClick &Row, std::ostream *pStream)
{
    *pStream << Row.m_Name;
}

class TAnswersStalledAfterTheClickTest : public TWalkingOnTheWorldsClock,
                                         public ::testing::WithParamInterface<TStalledAfterTheClick>
{
protected:
    TAnswersStalledAfterTheClickTest() : TWalkingOnTheWorldsClock(TWorldsClock{"delayed250_late5", 250, 5, false}) {}
};

TEST_P(TAnswersStalledAfterTheClickTest, theWalkShouldEndOnTheFieldClicked)
{
    runUntil(1000);
    click(110, 100);
    ASSERT_TRUE(runUntilThat([this] { return m_ServerPosition.getX() >= 102; })) << "no walk east";
    runUntil(now() + 100);
    const TWorldMapCoordinate drawn = m_pPlayer->getPosition();
    const TWorldMapCoordinate clicked(drawn.getX() + GetParam().m_Dx, drawn.getY() + GetParam().m_Dy, 7);
    click(clicked.getX(), clicked.getY());
    runUntil(now() + 300);
    stallAnswers(now() + GetParam().m_Stall);
    expectToEndOn(clicked, 1);
}

INSTANTIATE_TEST_SUITE_P(Stalls, TAnswersStalledAfterTheClickTest,
                         ::testing::Values(TStalledAfterTheClick{"onto_stalled1500", 0, 0, 1500},
                                           TStalledAfterTheClick{"onto_stalled3000", 0, 0, 3000},
                                           TStalledAfterTheClick{"oneBeyond_stalled3000", 1, 0, 3000},
                                           TStalledAfterTheClick{"aheadOnTheWay_stalled3000", 3, 0, 3000},
                                           TStalledAfterTheClick{"beside_stalled3000", 1, 3, 3000}),
                         [](const ::testing::TestParamInfo<TStalledAfterTheClick> &Info) {
                             return std::string(Info.param.m_Name);
                         });

/// Where a click lands on a walk to a field six away: on the field the character is just
/// stepping onto.
struct TSteppedOnto
{
    const char *m_Name;
    qint64 m_DelayEachWay;
    /// The server's answers stall from the click on.
    int m_Stall;
    /// The client's messages stall from the click on.
    int m_UplinkStall = 0;
};

void PrintTo(const TSteppedOnto &Line, std::ostream *pStream)
{
    *pStream << Line.m_Name;
}

class TClickOnTheFieldSteppedOntoTest : public TWalkingOverALine, public ::testing::WithParamInterface<TSteppedOnto>
{
protected:
    TClickOnTheFieldSteppedOntoTest()
        : TWalkingOverALine(TLine{GetParam().m_Name, static_cast<int>(GetParam().m_DelayEachWay), GetParam().m_Stall,
                                  GetParam().m_UplinkStall})
    {
        m_ServerLateMs = 5;
    }
};

TEST_P(TClickOnTheFieldSteppedOntoTest, theWalkShouldEndOnIt)
{
    click(106, 100);
    // The character starts its step onto the third field.
    ASSERT_TRUE(runUntilThat([this] { return m_pPlayer->getPosition().getX() == 103; })) << "no walk east";
    const TWorldMapCoordinate steppedOnto = m_pPlayer->getPosition();
    ASSERT_FALSE(m_pPlayer->isMovementFinished()) << "the character drawn on its way";
    changeMind();
    click(steppedOnto.getX(), steppedOnto.getY());
    expectToEndOn(steppedOnto);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, TClickOnTheFieldSteppedOntoTest,
    ::testing::Values(TSteppedOnto{"local", 0, 0}, TSteppedOnto{"delayed50", 50, 0}, TSteppedOnto{"delayed250", 250, 0},
                      TSteppedOnto{"delayed50stalled1500", 50, 1500}, TSteppedOnto{"uplinkStalled700", 0, 0, 700},
                      TSteppedOnto{"uplinkStalled1500", 0, 0, 1500}),
    [](const ::testing::TestParamInfo<TSteppedOnto> &Info) { return std::string(Info.param.m_Name); });

} // namespace
} // namespace velmo::input
