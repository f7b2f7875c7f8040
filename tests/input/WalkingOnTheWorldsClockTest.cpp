#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "input/actions/TMovementIntentDirection.h"
#include "input/actions/TMovementIntentRotate.h"
#include "input/actions/TMovementIntentStop.h"
#include "network/TNetworkQualityProtocolMessageHandler.h"
#include "TWalkingOverALine.h"

namespace velmo::input {
namespace {

using namespace test;

/// A world on a clock of its own: its steps come this much later than the client reckons them
/// (always, or at random up to it, as steps that fall on a server's ticks do), over a line late
/// each way by the delay and up to the jitter more.
struct TWorldsClock
{
    const char *m_Name;
    qint64 m_DelayEachWay;
    qint64 m_LateMs;
    bool m_LateAtRandom;
    qint64 m_JitterMs = 0;
};

void PrintTo(const TWorldsClock &Clock, std::ostream *pStream)
{
    *pStream << Clock.m_Name;
}

std::string clockName(const ::testing::TestParamInfo<TWorldsClock> &Info)
{
    return Info.param.m_Name;
}

/// Walks against such a world, and hands the walk the round trip that the connection's own pings
/// measure over the line, as the session does.
class TWalkingOnTheWorldsClock : public TWalkingOverALine
{
protected:
    explicit TWalkingOnTheWorldsClock(const TWorldsClock &Clock)
        : TWalkingOverALine(TLine{Clock.m_Name, static_cast<int>(Clock.m_DelayEachWay), 0})
    {
        m_ServerLateMs = Clock.m_LateMs;
        m_ServerLateAtRandom = Clock.m_LateAtRandom;
        m_JitterMs = Clock.m_JitterMs;
        QObject::connect(m_pPings.get(), &network::TNetworkQualityProtocolMessageHandler::sendPingMessage,
                         m_pPings.get(), [this] { toServer(PingToServer); });
        m_OnPingBack = [this] { m_pPings->handlePingBackMessage({}); };
        m_OnGameMessage = [this] {
            m_pPings->handleMessage(std::make_shared<protobuf::protocol::GameserverMessage>());
        };
        m_pPings->handleLoginSuccessMessage({});
        m_OnFrame = [this] {
            watchDrawnPosition();
            m_pPings->checkPingTimeout();
            m_Handler.setRoundTripTime(shared::TMilliseconds(m_pPings->getSmoothedRoundTripTime()));
        };
        m_Handler.setRoundTripTime(shared::TMilliseconds(0));
    }

    void setDelayEachWay(qint64 Delay)
    {
        m_AnswerDelay = Delay;
        m_ReturnDelay = Delay;
    }
    /// Walks to the field and checks that it ends there, the world stepping at its own pace all
    /// the way: no step of the world later than 1.15 times the walk's median step after the one
    /// before, at a join of two stretches or anywhere else.
    void expectToWalkAtThePaceTo(const TWorldMapCoordinate &Field, std::size_t Steps)
    {
        const std::size_t movesBefore = m_ServerMoves.size();
        const std::size_t sentBefore = m_Sent.size();
        m_DrawnWay = testsupport::TDrawnWay(Field.getX() >= m_ServerPosition.getX() ? 1 : -1, 1);
        m_TurnsBack = TTurnsBack();
        click(Field.getX(), Field.getY());
        expectToEndOn(Field);
        const std::vector<qint64> moves(m_ServerMoves.begin() + static_cast<std::ptrdiff_t>(movesBefore),
                                        m_ServerMoves.end());
        ASSERT_EQ(moves.size(), Steps) << "the world's steps";
        std::vector<qint64> gaps;
        for (std::size_t move = 1; move < moves.size(); ++move) {
            gaps.push_back(moves[move] - moves[move - 1]);
        }
        std::vector<qint64> sorted = gaps;
        std::sort(sorted.begin(), sorted.end());
        const qint64 median = sorted[sorted.size() / 2];
        std::vector<qint64> stretchesSent;
        for (std::size_t sent = sentBefore; sent < m_Sent.size(); ++sent) {
            if (m_Sent[sent].m_Kind > PathSent) {
                stretchesSent.push_back(m_Sent[sent].m_Time);
            }
        }
        EXPECT_GE(stretchesSent.size(), 2u) << "stretches";
        for (std::size_t gap = 0; gap < gaps.size(); ++gap) {
            EXPECT_LE(gaps[gap] * 100, median * 115)
                << "the world's step to the " << gap + 2 << "th field came " << gaps[gap] << " ms after the one before, at "
                << moves[gap + 1] << " ms; median " << median << " ms; stretches sent at " << ::testing::PrintToString(stretchesSent);
        }
    }

    std::shared_ptr<network::TNetworkQualityProtocolMessageHandler> m_pPings =
        std::make_shared<network::TNetworkQualityProtocolMessageHandler>(m_pClock);
};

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

INSTANTIATE_TEST_SUITE_P(
    Worlds, TStretchJoinTest,
    ::testing::Values(TWorldsClock{"local_late5", 0, 5, false}, TWorldsClock{"local_late50", 0, 50, false},
                      TWorldsClock{"local_lateAtRandom", 0, 50, true},
                      TWorldsClock{"delayed100_late5", 100, 5, false}, TWorldsClock{"delayed100_late50", 100, 50, false},
                      TWorldsClock{"delayed100_lateAtRandom_jitter40", 100, 50, true, 40},
                      TWorldsClock{"delayed250_late5", 250, 5, false}, TWorldsClock{"delayed250_late50", 250, 50, false},
                      TWorldsClock{"delayed250_lateAtRandom_jitter40", 250, 50, true, 40},
                      TWorldsClock{"delayed280_late5", 280, 5, false}),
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
    ASSERT_GT(m_pPings->getSmoothedRoundTripTime(), 350) << "the pings followed the rise";
    setDelayEachWay(100);
    runUntil(now() + 500);
    expectToWalkAtThePaceTo({100, 100, 7}, 16);
}

TEST_F(TChangingDelayTest, theWorldsPaceShouldHoldAtEveryJoinWhileTheDelayRisesAndFalls)
{
    runUntil(20000);
    // 100 to 250 ms each way over ten seconds, and back over the next ten.
    const qint64 rampStart = now();
    const auto ramp = m_OnFrame;
    m_OnFrame = [this, ramp, rampStart] {
        const qint64 since = std::min<qint64>(now() - rampStart, 20000);
        setDelayEachWay(since <= 10000 ? 100 + since * 150 / 10000 : 250 - (since - 10000) * 150 / 10000);
        ramp();
    };
    expectToWalkAtThePaceTo({116, 100, 7}, 16);
    expectToWalkAtThePaceTo({100, 100, 7}, 16);
    expectToWalkAtThePaceTo({116, 100, 7}, 16);
}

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

/// Where a click lands on a walk to a field six away: on the field the character is just
/// stepping onto.
struct TSteppedOnto
{
    const char *m_Name;
    qint64 m_DelayEachWay;
    /// The server's answers stall from the click on.
    int m_Stall;
};

void PrintTo(const TSteppedOnto &Line, std::ostream *pStream)
{
    *pStream << Line.m_Name;
}

class TClickOnTheFieldSteppedOntoTest : public TWalkingOverALine, public ::testing::WithParamInterface<TSteppedOnto>
{
protected:
    TClickOnTheFieldSteppedOntoTest()
        : TWalkingOverALine(TLine{GetParam().m_Name, static_cast<int>(GetParam().m_DelayEachWay), GetParam().m_Stall})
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

INSTANTIATE_TEST_SUITE_P(Lines, TClickOnTheFieldSteppedOntoTest,
                         ::testing::Values(TSteppedOnto{"local", 0, 0}, TSteppedOnto{"delayed50", 50, 0},
                                           TSteppedOnto{"delayed250", 250, 0},
                                           TSteppedOnto{"delayed50stalled1500", 50, 1500}),
                         [](const ::testing::TestParamInfo<TSteppedOnto> &Info) { return std::string(Info.param.m_Name); });

} // namespace
} // namespace velmo::input
