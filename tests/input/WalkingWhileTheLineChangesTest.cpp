#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>
#include <vector>
#include <gtest/gtest.h>
#include "TWalkingOnTheWorldsClock.h"

namespace velmo::input {
namespace {

using namespace test;

/// The line's delay each way changes during a click-walk of 24 fields, in stretches of eight: as
/// the world takes its step that many steps before the last of the first stretch, and this much
/// after it. Or, on a line with jitter, against a world late at random; or during a walk of 40
/// fields from (85, 100), before the join of that number.
struct TDelayChange
{
    const char *m_Name;
    qint64 m_From;
    qint64 m_To;
    qint32 m_StepsBeforeTheJoin;
    qint64 m_AfterMs = 0;
    qint64 m_JitterMs = 0;
    bool m_FortyFields = false;
    qint32 m_Join = 1;
};

void PrintTo(const TDelayChange &Change, std::ostream *pStream)
{
    *pStream << Change.m_Name;
}

class TDelayChangeTest : public TWalkingOnTheWorldsClock, public ::testing::WithParamInterface<TDelayChange>
{
protected:
    TDelayChangeTest()
        : TWalkingOnTheWorldsClock(GetParam().m_JitterMs > 0
                                       ? TWorldsClock{"", GetParam().m_From, 50, true, GetParam().m_JitterMs}
                                       : TWorldsClock{"", GetParam().m_From, 5, false})
    {
    }

    /// Walks from (100, 100) to (124, 100), or from (85, 100) to (125, 100), the delay changing
    /// on the way.
    void walkWhileTheDelayChanges(std::size_t PaceFromStep, int TurnsBack = 0)
    {
        runUntil(1000);
        const qint32 fromX = GetParam().m_FortyFields ? 85 : 100;
        if (GetParam().m_FortyFields) {
            expectToWalkAtThePaceTo({fromX, 100, 7}, 15);
        }
        const qint32 changeOn = fromX + 8 * GetParam().m_Join - GetParam().m_StepsBeforeTheJoin;
        std::optional<qint64> changeAt;
        m_OnServerStep = [this, changeOn, &changeAt] {
            if (m_ServerPosition.getX() == changeOn && !changeAt) {
                changeAt = now() + GetParam().m_AfterMs;
            }
            if (changeAt && now() >= *changeAt) {
                setDelayEachWay(GetParam().m_To);
            }
        };
        const auto onFrame = m_OnFrame;
        m_OnFrame = [this, onFrame, &changeAt] {
            if (changeAt && now() >= *changeAt) {
                setDelayEachWay(GetParam().m_To);
            }
            onFrame();
        };
        if (GetParam().m_FortyFields) {
            expectToWalkAtThePaceTo({125, 100, 7}, 40, PaceFromStep, TurnsBack);
        } else {
            expectToWalkAtThePaceTo({124, 100, 7}, 24, PaceFromStep, TurnsBack);
        }
        EXPECT_EQ(timesOf(StopSent), std::vector<qint64>{}) << "stops";
        m_OnServerStep = nullptr;
        m_OnFrame = onFrame;
    }
};

/// A rise costs at most the join where it happens: the world waits for a stretch sent by the
/// round trip before the rise. The joins after it keep the world's pace.
class TDelayRiseTest : public TDelayChangeTest
{
};

TEST_P(TDelayRiseTest, theJoinsAfterTheFirstShouldKeepTheWorldsPace)
{
    // The gap before the world's tenth step follows the first join, that before the 18th the
    // second.
    walkWhileTheDelayChanges(8 * static_cast<std::size_t>(GetParam().m_Join) + 2);
}

INSTANTIATE_TEST_SUITE_P(Lines, TDelayRiseTest,
                         ::testing::Values(TDelayChange{"from100To250TwoStepsBefore", 100, 250, 2},
                                           TDelayChange{"from100To250OneStepBefore", 100, 250, 1},
                                           TDelayChange{"from0To250TwoStepsBefore", 0, 250, 2},
                                           TDelayChange{"from0To250OneStepBefore", 0, 250, 1},
                                           TDelayChange{"from100To250AtTheSecondStep", 100, 250, 6},
                                           TDelayChange{"from0To250AtTheSecondStep", 0, 250, 6},
                                           TDelayChange{"from0To250OneStepBeforeTheFirstJoinOf40", 0, 250, 1, 0, 0, true},
                                           TDelayChange{"from0To250TwoStepsBeforeTheFirstJoinOf40", 0, 250, 2, 0, 0, true},
                                           TDelayChange{"from100To250OneStepBeforeTheSecondJoinOf40", 100, 250, 1, 0, 0,
                                                        true, 2},
                                           TDelayChange{"from100To250TwoStepsBeforeTheSecondJoinOf40", 100, 250, 2, 0, 0,
                                                        true, 2},
                                           TDelayChange{"from0To250OneStepBeforeTheFirstJoinOf40_jitter40", 0, 250, 1, 0,
                                                        40, true},
                                           TDelayChange{"from0To250TwoStepsBeforeTheFirstJoinOf40_jitter40", 0, 250, 2, 0,
                                                        40, true},
                                           TDelayChange{"from100To250OneStepBeforeTheSecondJoinOf40_jitter40", 100, 250, 1,
                                                        0, 40, true, 2},
                                           TDelayChange{"from100To250TwoStepsBeforeTheSecondJoinOf40_jitter40", 100, 250, 2,
                                                        0, 40, true, 2}),
                         [](const ::testing::TestParamInfo<TDelayChange> &Info) {
                             return std::string(Info.param.m_Name);
                         });

/// A fall the world's moves show before the next stretch goes out: the stretch reaches the world
/// after it began its last step of the stretch before, and the joins keep its pace.
class TDelayFallTest : public TDelayChangeTest
{
};

TEST_P(TDelayFallTest, everyJoinShouldKeepTheWorldsPace)
{
    walkWhileTheDelayChanges(2);
}

INSTANTIATE_TEST_SUITE_P(Lines, TDelayFallTest,
                         ::testing::Values(TDelayChange{"from250To0TwoStepsBefore", 250, 0, 2},
                                           TDelayChange{"from250To0OneStepBefore", 250, 0, 1},
                                           TDelayChange{"from250To100TwoStepsBefore", 250, 100, 2},
                                           TDelayChange{"from250To100OneStepBefore", 250, 100, 1},
                                           TDelayChange{"from250To0FourStepsBefore", 250, 0, 4},
                                           TDelayChange{"from250To200OneStepBefore", 250, 200, 1},
                                           TDelayChange{"from250To0OneStepBefore_jitter40", 250, 0, 1, 0, 40},
                                           TDelayChange{"from250To0TwoStepsBefore_jitter40", 250, 0, 2, 0, 40},
                                           TDelayChange{"from250To100OneStepBefore_jitter40", 250, 100, 1, 0, 40},
                                           TDelayChange{"from250To100TwoStepsBefore_jitter40", 250, 100, 2, 0, 40},
                                           TDelayChange{"from250To0OneStepBeforeTheSecondJoinOf40", 250, 0, 1, 0, 0,
                                                        true, 2}),
                         [](const ::testing::TestParamInfo<TDelayChange> &Info) {
                             return std::string(Info.param.m_Name);
                         });

/// A fall after the world's move of its last step but one left, before the stretch goes out:
/// nothing the client has heard shows it, and the stretch reaches the world before its last step.
/// The world walks it from a field short; the step drawn onto the clicked field is never
/// confirmed: the character goes back where the world has it, and the walk brings the world there.
class TUnseenDelayFallTest : public TDelayChangeTest
{
};

TEST_P(TUnseenDelayFallTest, theWorldShouldEndOnTheClickedFieldAndTheCharacterBeDrawnThere)
{
    // Back once, and on again.
    walkWhileTheDelayChanges(25, 2);
}

INSTANTIATE_TEST_SUITE_P(Lines, TUnseenDelayFallTest,
                         ::testing::Values(TDelayChange{"from250To0After100", 250, 0, 1, 100},
                                           TDelayChange{"from250To0After200", 250, 0, 1, 200}),
                         [](const ::testing::TestParamInfo<TDelayChange> &Info) {
                             return std::string(Info.param.m_Name);
                         });

/// The line's delay rises from nothing to 250 ms each way while the player stands, after the busy
/// machine read a ping's answer late: the pings' rises go both ways and look like a busy world's. The walk's first move, which the world waited for, measures
/// the new line before any ping does; a held key or a click-walk, the session's first walk or one
/// after a walk on the old line.
struct TRiseWhileStanding
{
    const char *m_Name;
    bool m_HeldKey;
    bool m_WalkedBefore;
};

class TRiseWhileStandingTest : public TWalkingOnTheWorldsClock, public ::testing::WithParamInterface<TRiseWhileStanding>
{
protected:
    TRiseWhileStandingTest() : TWalkingOnTheWorldsClock(TWorldsClock{"", 0, 5, false}) {}
};

TEST_P(TRiseWhileStandingTest, everyStepShouldKeepTheWorldsPace)
{
    runUntil(1000);
    if (GetParam().m_WalkedBefore) {
        expectToWalkAtThePaceTo({84, 100, 7}, 16);
    }
    // The machine gets busy just as a ping goes out, as when the game screen builds: its answer
    // is read late, the next ping's on time.
    const std::size_t pings = m_PingsSentAt.size();
    // A quiet world is pinged every 15 s.
    constexpr qint64 PingsWithin = 16000;
    ASSERT_TRUE(runUntilThat([&] { return m_PingsSentAt.size() > pings; }, PingsWithin));
    holdUpClient(now() + 250);
    ASSERT_TRUE(runUntilThat([&] { return m_PingsSentAt.size() > pings + 1; }, PingsWithin));
    runUntil(now() + 100);
    setDelayEachWay(250);
    runUntil(now() + 500);
    if (!GetParam().m_HeldKey) {
        expectToWalkAtThePaceTo({m_ServerPosition.getX() + 16, 100, 7}, 16);
        EXPECT_EQ(timesOf(StopSent), std::vector<qint64>{}) << "stops";
        return;
    }
    const TPace pace = holdEastForFourSeconds();
    ASSERT_GE(pace.m_Moves.size(), 10u) << "the world's steps";
    expectEveryGapWithin(pace, 115, 0);
}

INSTANTIATE_TEST_SUITE_P(Walks, TRiseWhileStandingTest,
                         ::testing::Values(TRiseWhileStanding{"heldKeyFirst", true, false},
                                           TRiseWhileStanding{"heldKeyAfterAWalk", true, true},
                                           TRiseWhileStanding{"clickFirst", false, false},
                                           TRiseWhileStanding{"clickAfterAWalk", false, true}),
                         [](const ::testing::TestParamInfo<TRiseWhileStanding> &Info) {
                             return std::string(Info.param.m_Name);
                         });

/// A line that stalls both ways for five seconds as the player clicks another field during a walk:
/// the world walks on along the old path meanwhile.
class TSecondClickAfterALongStallTest : public TWalkingOverALine, public ::testing::WithParamInterface<qint64>
{
protected:
    TSecondClickAfterALongStallTest() : TWalkingOverALine(TLine{"", static_cast<int>(GetParam()), 5000, 5000, 0, 5}) {}
};

TEST_P(TSecondClickAfterALongStallTest, theWalkShouldTakeTheShortestWayFromWhereTheWorldHasThePlayer)
{
    walkEast();
    const qint64 flowsAgainAt = now() + 5000;
    changeMind();
    click(106, 106);
    TWorldMapCoordinate whenItFlows = m_ServerPosition;
    std::size_t movesWhenItFlows = 0;
    ASSERT_TRUE(runUntilThat([&] { return now() >= flowsAgainAt; }));
    whenItFlows = m_ServerPosition;
    movesWhenItFlows = m_ServerMoves.size();
    // The character drawn goes back to where the world was last heard of once the line has said
    // nothing for a few seconds, and back again where the world walked past the field clicked.
    expectToEndOn({106, 106, 7}, 2);
    // The path search walks a diagonal only where it saves more than two steps.
    const std::size_t shortest =
        static_cast<std::size_t>(std::abs(whenItFlows.getX() - 106) + std::abs(whenItFlows.getY() - 106));
    EXPECT_EQ(m_ServerMoves.size() - movesWhenItFlows, shortest)
        << "the world's steps once the line flowed again, from " << whenItFlows.getX() << "," << whenItFlows.getY();
}

INSTANTIATE_TEST_SUITE_P(Lines, TSecondClickAfterALongStallTest, ::testing::Values(0, 100, 250),
                         [](const ::testing::TestParamInfo<qint64> &Info) {
                             return "delayed" + std::to_string(Info.param);
                         });

/// The client's event loop held up twice during a long click-walk: a second in the middle of
/// the first stretch, so that the world's moves come late and together, and then just as the
/// world takes the first step of the next stretch, so that its move comes late, as a step the
/// world waited for would.
class TClientHeldUpTest : public TWalkingOnTheWorldsClock, public ::testing::WithParamInterface<TWorldsClock>
{
protected:
    TClientHeldUpTest() : TWalkingOnTheWorldsClock(GetParam()) {}
};

TEST_P(TClientHeldUpTest, theJoinsAfterShouldKeepTheWorldsPace)
{
    runUntil(1000);
    m_OnServerStep = [this] {
        if (m_ServerPosition.getX() == 103) {
            holdUpClient(now() + 1000);
        } else if (m_ServerPosition.getX() == 109) {
            holdUpClient(now() + 600);
        }
    };
    // The gaps before the world's tenth step are those the hold-ups may stretch.
    expectToWalkAtThePaceTo({124, 100, 7}, 24, 11);
    EXPECT_EQ(timesOf(StopSent), std::vector<qint64>{}) << "stops";
}

INSTANTIATE_TEST_SUITE_P(Lines, TClientHeldUpTest,
                         ::testing::Values(TWorldsClock{"delayed100_late5", 100, 5, false},
                                           TWorldsClock{"delayed250_late5", 250, 5, false}),
                         clockName);

} // namespace
} // namespace velmo::input
