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
/// let go, over a line late each way by the delay, against a world whose steps come 5 ms late, or
/// late at random over a line with jitter.
class THeldKeyTurnTest : public TWalkingOnTheWorldsClock,
                         public ::testing::WithParamInterface<std::tuple<TWorldsClock, int>>
{
protected:
    static constexpr int Phases = 12;

    THeldKeyTurnTest() : TWalkingOnTheWorldsClock(std::get<0>(GetParam())) {}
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
                         ::testing::Combine(::testing::Values(TWorldsClock{"delayed0", 0, 5, false},
                                                              TWorldsClock{"delayed100", 100, 5, false},
                                                              TWorldsClock{"delayed150", 150, 5, false},
                                                              TWorldsClock{"delayed250", 250, 5, false},
                                                              TWorldsClock{"delayed150_lateAtRandom_jitter40", 150,
                                                                           50, true, 40},
                                                              TWorldsClock{"delayed250_lateAtRandom_jitter40", 250,
                                                                           50, true, 40},
                                                              TWorldsClock{"delayed200", 200, 5, false},
                                                              TWorldsClock{"delayed280", 280, 5, false},
                                                              TWorldsClock{"delayed150_slowFrames", 150, 5, false, 0, 0, 10},
                                                              TWorldsClock{"delayed250_slowFrames", 250, 5, false, 0, 0, 10},
                                                              TWorldsClock{"delayed150_jitter40_slowFrames", 150, 50, true, 40, 0, 10},
                                                              TWorldsClock{"delayed150_onTicksOf50", 150, 0, false, 0, 50}),
                                            ::testing::Range(0, 12)),
                         [](const ::testing::TestParamInfo<std::tuple<TWorldsClock, int>> &Info) {
                             return std::string(std::get<0>(Info.param).m_Name) + "_phase" +
                                    std::to_string(std::get<1>(Info.param));
                         });

/// An arrow held straight on for four seconds: the world takes every step at its pace, the first
/// ones at the keyboard's, however slow the line.
class THeldKeyPaceTest : public TWalkingOnTheWorldsClock, public ::testing::WithParamInterface<TWorldsClock>
{
protected:
    THeldKeyPaceTest() : TWalkingOnTheWorldsClock(GetParam()) {}
};

TEST_P(THeldKeyPaceTest, everyStepShouldFollowTheOneBeforeAtTheWorldsPace)
{
    runUntil(1000);
    const TPace pace = holdEastForFourSeconds();
    ASSERT_GE(pace.m_Moves.size(), 12u) << "the world's steps";
    expectEveryGapWithin(pace, 115, 0);
    if (!GetParam().m_LateAtRandom && GetParam().m_TickMs == 0) {
        // The world's own pace, not only an even one: a key whose steps wait for their drawing
        // walks evenly, a frame or two slower than the world.
        EXPECT_LE(pace.m_Median * 100, (StepMs + GetParam().m_LateMs) * 103) << "median step of the hold";
    }
}

INSTANTIATE_TEST_SUITE_P(Worlds, THeldKeyPaceTest,
                         ::testing::Values(TWorldsClock{"local_late5", 0, 5, false},
                                           TWorldsClock{"delayed100_late5", 100, 5, false},
                                           TWorldsClock{"delayed250", 250, 0, false},
                                           TWorldsClock{"delayed250_late5", 250, 5, false},
                                           TWorldsClock{"delayed250_lateAtRandom_jitter40", 250, 50, true, 40},
                                           TWorldsClock{"delayed150_onTicksOf50", 150, 0, false, 0, 50},
                                           TWorldsClock{"delayed250_onTicksOf50", 250, 0, false, 0, 50},
                                           // A slow machine, drawing 10 to 15 frames a second.
                                           TWorldsClock{"local_late5_slowFrames", 0, 5, false, 0, 0, 10},
                                           TWorldsClock{"delayed100_late5_slowFrames", 100, 5, false, 0, 0, 10},
                                           TWorldsClock{"delayed250_late5_slowFrames", 250, 5, false, 0, 0, 10},
                                           TWorldsClock{"delayed250_lateAtRandom_jitter20_slowFrames", 250, 50, true,
                                                        20, 0, 10}),
                         clockName);

/// The same corner on a busy machine: the client held up for 700 ms just after the press, so
/// that the world's moves of the steps sent before come late, after the frame that was due.
class TKeyTurnOnABusyClientTest : public TWalkingOnTheWorldsClock, public ::testing::WithParamInterface<int>
{
protected:
    TKeyTurnOnABusyClientTest() : TWalkingOnTheWorldsClock(TWorldsClock{"", 100, 5, false}) {}
};

TEST_P(TKeyTurnOnABusyClientTest, theWorldShouldTurnTheCornerOnceAndNeverStepBack)
{
    m_DrawnWay = testsupport::TDrawnWay(-1, 1);
    runUntil(1000);
    intend(std::make_shared<TMovementIntentDirection>(6));
    ASSERT_TRUE(runUntilThat([&] { return m_ServerPosition.getX() <= 97; })) << "no walk west";
    const TWorldMapCoordinate drawnBefore = m_pPlayer->getPosition();
    ASSERT_TRUE(runUntilThat([&] { return m_pPlayer->getPosition() != drawnBefore; })) << "no next step drawn";
    runUntil(now() + GetParam() * StepMs / 12);
    std::vector<TWorldMapCoordinate> worldFields{m_ServerPosition};
    m_OnServerStep = [&] { worldFields.push_back(m_ServerPosition); };
    intend(std::make_shared<TMovementIntentDirection>(4));
    holdUpClient(now() + 700);
    ASSERT_TRUE(runUntilThat([&] { return m_ServerPosition.getY() >= 103; })) << "no walk south";
    intend(std::make_shared<TMovementIntentStop>());
    expectToEndOn(standingField());
    m_OnServerStep = nullptr;
    for (std::size_t field = 1; field < worldFields.size(); ++field) {
        EXPECT_LE(worldFields[field].getX(), worldFields[field - 1].getX()) << "the world stepped back east";
        EXPECT_GE(worldFields[field].getY(), worldFields[field - 1].getY()) << "the world stepped back north";
    }
    EXPECT_EQ(timesOf(StopSent), std::vector<qint64>{}) << "stops";
}

INSTANTIATE_TEST_SUITE_P(Phases, TKeyTurnOnABusyClientTest, ::testing::Range(0, 12));

/// An arrow held for four seconds right after the line's delay rose from nothing to 250 ms each
/// way, before any ping measured the rise: the rise may cost the step where it shows, and no more.
class THeldKeyAfterARiseTest : public THeldKeyPaceTest
{
};

TEST_P(THeldKeyAfterARiseTest, everyStepAfterTheOneWhereTheRiseShowsShouldFollowAtTheWorldsPace)
{
    runUntil(2000);
    setDelayEachWay(250);
    const TPace pace = holdEastForFourSeconds();
    ASSERT_GE(pace.m_Moves.size(), 11u) << "the world's steps";
    // The rise shows in the first answers after the key's first steps: the step the walk sends
    // then may come late, the fourth on keeps the pace.
    expectEveryGapWithin(pace, 115, 0, 4);
}

INSTANTIATE_TEST_SUITE_P(Worlds, THeldKeyAfterARiseTest,
                         ::testing::Values(TWorldsClock{"from0_late5", 0, 5, false},
                                           TWorldsClock{"from0_lateAtRandom_jitter40", 0, 50, true, 40}),
                         clockName);

/// Held keys on a line 300 ms late each way, then, once it is local, held keys again.
class TKeysAfterASlowLineTest : public TWalkingOnTheWorldsClock
{
protected:
    TKeysAfterASlowLineTest() : TWalkingOnTheWorldsClock(TWorldsClock{"delayed300_late5_jitter40", 300, 5, false, 40})
    {
    }

    /// Holds the key for four seconds: answers how many steps the world took in the four seconds
    /// from its first, which reaches it a line's jitter after the press.
    std::size_t holdForFourSeconds(int Direction)
    {
        const std::size_t movesBefore = m_ServerMoves.size();
        const std::size_t sentBefore = m_Sent.size();
        const qint64 pressed = now();
        intend(std::make_shared<TMovementIntentDirection>(Direction));
        runUntil(pressed + 4000);
        intend(std::make_shared<TMovementIntentStop>());
        const TWorldMapCoordinate end = standingField();
        EXPECT_EQ(shownAt(), end);
        const std::vector<qint64> sent = stepsSentSince(sentBefore);
        EXPECT_TRUE(!sent.empty() && sent.front() == pressed) << "the first step goes out at the press";
        if (m_ServerMoves.size() <= movesBefore) {
            return 0;
        }
        const qint64 first = m_ServerMoves[movesBefore];
        return static_cast<std::size_t>(std::count_if(m_ServerMoves.begin() + static_cast<std::ptrdiff_t>(movesBefore),
                                                      m_ServerMoves.end(),
                                                      [&](qint64 Move) { return Move < first + 4000; }));
    }
};

TEST_F(TKeysAfterASlowLineTest, theWorldShouldWalkAtItsPaceOnceTheLineIsFast)
{
    runUntil(1000);
    holdForFourSeconds(2);
    setDelayEachWay(0);
    runUntil(now() + 1000);
    // Steps 300 ms apart: 14 in four seconds.
    EXPECT_GE(holdForFourSeconds(6), 14u) << "the world's steps in four seconds";
    m_DrawnWay = testsupport::TDrawnWay(1, 1);
    expectToWalkAtThePaceTo({m_ServerPosition.getX() + 16, 100, 7}, 16);
}

} // namespace
} // namespace velmo::input
