#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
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

/// Keys at some moment of a step, in eighths, at a pace of 150, 200 or 300 ms a step.
class TKeyAtAMomentTest : public TWalkingOnTheWorldsClock,
                          public ::testing::WithParamInterface<std::tuple<TWorldsClock, qint64, int>>
{
public:
    static constexpr int Phases = 8;

    static std::string name(const ::testing::TestParamInfo<std::tuple<TWorldsClock, qint64, int>> &Info)
    {
        return std::string(std::get<0>(Info.param).m_Name) + "_" + std::to_string(std::get<1>(Info.param)) +
               "msAStep_phase" + std::to_string(std::get<2>(Info.param));
    }

protected:
    TKeyAtAMomentTest() : TWalkingOnTheWorldsClock(std::get<0>(GetParam()))
    {
        enterAtSpeed(pace() == 150 ? 600 : pace() == 200 ? 400 : 220);
    }
    qint64 pace() const { return std::get<1>(GetParam()); }
    /// The moment in the step, from its start.
    qint64 moment() const { return std::get<2>(GetParam()) * pace() / Phases; }
};

/// An arrow held past the keyboard's delay and let go at some moment of a step: once the key is
/// let go no step goes out, and the world ends on the field the character was drawn stepping
/// onto, or on the one after where the key's step to it had gone out before.
class TKeyLetGoTest : public TKeyAtAMomentTest
{
};

TEST_P(TKeyLetGoTest, nothingShouldBeWalkedBeyondTheStepsOnTheirWay)
{
    runUntil(1000);
    intend(std::make_shared<TMovementIntentDirection>(2));
    ASSERT_TRUE(runUntilThat([&] { return m_pPlayer->getPosition().getX() >= 106; })) << "no walk";
    runUntil(now() + moment());
    const TWorldMapCoordinate drawnAtTheKeyUp = m_pPlayer->getPosition();
    const qint64 keyUp = now();
    const std::size_t sentBefore = m_Sent.size();
    intend(std::make_shared<TMovementIntentStop>());
    const TWorldMapCoordinate end = standingField();
    expectToEndOn(end);
    EXPECT_EQ(stepsSentSince(sentBefore), std::vector<qint64>{}) << "steps sent after the key-up at " << keyUp << " ms";
    const qint32 beyond = end.getX() - drawnAtTheKeyUp.getX();
    EXPECT_TRUE(beyond == 0 || beyond == 1) << "the world ends " << beyond << " fields beyond the field drawn at the key-up";
}

INSTANTIATE_TEST_SUITE_P(Moments, TKeyLetGoTest,
                         ::testing::Combine(::testing::Values(TWorldsClock{"local_late5", 0, 5, false},
                                                              TWorldsClock{"delayed100_late5", 100, 5, false},
                                                              TWorldsClock{"delayed250_late5", 250, 5, false},
                                                              TWorldsClock{"delayed150_lateAtRandom_jitter40", 150,
                                                                           50, true, 40},
                                                              TWorldsClock{"delayed100_onTicksOf50", 100, 0, false, 0,
                                                                           50}),
                                            ::testing::Values(200, 300), ::testing::Range(0, TKeyAtAMomentTest::Phases)),
                         TKeyAtAMomentTest::name);

/// Two arrows held in turn, each pressed while the other is still held: east, north at some moment
/// of a step, east again a step later, let go a step after that; at 150 or 200 ms a step over a
/// slow line, where the key's steps go out ahead of the drawing. Each key's steps follow those sent
/// before: the world walks only east and north, each field once, and no step goes out after the
/// key-up but the last key's own where it had none go out yet.
class TKeysInTurnTest : public TKeyAtAMomentTest
{
};

TEST_P(TKeysInTurnTest, eachKeysStepsShouldFollowThoseSentBefore)
{
    runUntil(1000);
    std::vector<TWorldMapCoordinate> worldFields{m_ServerPosition};
    m_OnServerStep = [&] { worldFields.push_back(m_ServerPosition); };
    intend(std::make_shared<TMovementIntentDirection>(2));
    ASSERT_TRUE(runUntilThat([&] { return m_pPlayer->getPosition().getX() >= 103; })) << "no walk east";
    runUntil(now() + moment());
    intend(std::make_shared<TMovementIntentDirection>(0));
    runUntil(now() + pace());
    const std::size_t sentAtTheLastPress = m_Sent.size();
    intend(std::make_shared<TMovementIntentDirection>(2));
    runUntil(now() + pace());
    const TWorldMapCoordinate drawnAtTheKeyUp = m_pPlayer->getPosition();
    const std::size_t sentBefore = m_Sent.size();
    intend(std::make_shared<TMovementIntentStop>());
    const TWorldMapCoordinate end = standingField();
    EXPECT_EQ(shownAt(), end);
    m_OnServerStep = nullptr;
    std::set<std::pair<qint32, qint32>> walked;
    for (std::size_t field = 1; field < worldFields.size(); ++field) {
        EXPECT_GE(worldFields[field].getX(), worldFields[field - 1].getX()) << "the world stepped back west";
        EXPECT_LE(worldFields[field].getY(), worldFields[field - 1].getY()) << "the world stepped back south";
        EXPECT_TRUE(walked.insert({worldFields[field].getX(), worldFields[field].getY()}).second)
            << "the world steps onto " << worldFields[field].getX() << "," << worldFields[field].getY() << " again";
    }
    // But the last key's one step, where it had not gone out before: a press walks it however short.
    const std::vector<qint64> afterTheKeyUp = stepsSentSince(sentBefore);
    const bool stepOwed = stepsSentSince(sentAtTheLastPress).size() == afterTheKeyUp.size();
    EXPECT_LE(afterTheKeyUp.size(), stepOwed ? 1u : 0u) << "steps sent after the key-up, at "
                                                        << ::testing::PrintToString(afterTheKeyUp);
    EXPECT_LE(std::max(std::abs(end.getX() - drawnAtTheKeyUp.getX()), std::abs(end.getY() - drawnAtTheKeyUp.getY())), 1)
        << "the world ends on " << end.getX() << "," << end.getY() << ", drawn on " << drawnAtTheKeyUp.getX() << ","
        << drawnAtTheKeyUp.getY() << " at the key-up";
}

INSTANTIATE_TEST_SUITE_P(Moments, TKeysInTurnTest,
                         ::testing::Combine(::testing::Values(TWorldsClock{"delayed100_late5", 100, 5, false},
                                                              TWorldsClock{"delayed250_late5", 250, 5, false},
                                                              TWorldsClock{"delayed250_onTicksOf50", 250, 0, false, 0,
                                                                           50}),
                                            ::testing::Values(150, 200), ::testing::Range(0, TKeyAtAMomentTest::Phases)),
                         TKeyAtAMomentTest::name);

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
