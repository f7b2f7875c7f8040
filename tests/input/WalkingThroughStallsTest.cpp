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

/// A line that stalls for a while in one direction, from a moment of a click-walk on.
struct TStall
{
    const char *m_Name;
    qint64 m_DelayEachWay;
    qint64 m_StallMs;
    /// The client's messages stall, not the world's answers.
    bool m_Uplink = false;
};

void PrintTo(const TStall &Stall, std::ostream *pStream)
{
    *pStream << Stall.m_Name;
}

/// Walks against a world on its own clock (its steps 5 ms late) over a line that stalls.
class TWalkingThroughAStall : public TWalkingOnTheWorldsClock
{
protected:
    explicit TWalkingThroughAStall(const TStall &Stall)
        : TWalkingOnTheWorldsClock(TWorldsClock{Stall.m_Name, Stall.m_DelayEachWay, 5, false}), m_Stall(Stall)
    {
    }
    void stall()
    {
        if (m_Stall.m_Uplink) {
            stallUplink(now() + m_Stall.m_StallMs);
        } else {
            stallAnswers(now() + m_Stall.m_StallMs);
        }
    }
    /// The world's fields from now on, and how far east it got.
    void watchTheWorldsWay()
    {
        m_OnServerStep = [this, onStep = m_OnServerStep] {
            m_WorldsWay.push_back(m_ServerPosition);
            if (onStep) {
                onStep();
            }
        };
    }
    qint32 furthestEast() const
    {
        qint32 east = m_ServerPosition.getX();
        for (const TWorldMapCoordinate &field : m_WorldsWay) {
            east = std::max(east, field.getX());
        }
        return east;
    }
    std::string worldsWay() const
    {
        std::string way;
        for (const TWorldMapCoordinate &field : m_WorldsWay) {
            way += " " + std::to_string(field.getX()) + "," + std::to_string(field.getY());
        }
        return way;
    }

    TStall m_Stall;
    std::vector<TWorldMapCoordinate> m_WorldsWay;
};

/// The line stalls as the world takes one of the last steps of a click-walk to (116, 100): on
/// the step onto the clicked field, or on the one before. Until the news comes through, no step
/// drawn may be judged lost: the world walks no step past the clicked field, and the character
/// drawn never goes back.
class TStallAsTheWalkEndsTest : public TWalkingThroughAStall,
                                public ::testing::WithParamInterface<std::tuple<TStall, qint32>>
{
protected:
    TStallAsTheWalkEndsTest() : TWalkingThroughAStall(std::get<0>(GetParam())) {}
};

TEST_P(TStallAsTheWalkEndsTest, theWalkShouldEndOnTheClickedFieldAndTheWorldNeverStepPastIt)
{
    runUntil(1000);
    const qint32 stallOn = 116 - std::get<1>(GetParam());
    bool stalled = false;
    m_OnServerStep = [&] {
        if (m_ServerPosition.getX() == stallOn && !stalled) {
            stalled = true;
            stall();
        }
    };
    watchTheWorldsWay();
    click(116, 100);
    expectToEndOn({116, 100, 7});
    EXPECT_TRUE(stalled);
    EXPECT_EQ(furthestEast(), 116) << "the world's way:" << worldsWay();
    EXPECT_EQ(timesOf(StopSent), std::vector<qint64>{}) << "stops";
}

const TStall EndStalls[] = {
    TStall{"local_answersStalled700", 0, 700},      TStall{"local_answersStalled3000", 0, 3000},
    TStall{"delayed50_answersStalled700", 50, 700}, TStall{"delayed50_answersStalled1500", 50, 1500},
    TStall{"delayed50_answersStalled3000", 50, 3000}, TStall{"delayed250_answersStalled700", 250, 700},
    TStall{"delayed250_answersStalled3000", 250, 3000}, TStall{"delayed50_uplinkStalled1500", 50, 1500, true},
    TStall{"delayed250_uplinkStalled1500", 250, 1500, true},
};

INSTANTIATE_TEST_SUITE_P(Stalls, TStallAsTheWalkEndsTest,
                         ::testing::Combine(::testing::ValuesIn(EndStalls), ::testing::Values(0, 1)),
                         [](const ::testing::TestParamInfo<std::tuple<TStall, qint32>> &Info) {
                             return std::string(std::get<0>(Info.param).m_Name) +
                                    (std::get<1>(Info.param) == 0 ? "_ontoTheField" : "_aStepBefore");
                         });

/// The line stalls in the first steps of a 16-field click-walk, this long after the click: a
/// round trip held up by the stall is no measure of the line, and the next stretch must not go
/// out so early that it replaces a step the world still had to take.
class TStallInTheFirstStepsTest : public TWalkingThroughAStall,
                                  public ::testing::WithParamInterface<std::tuple<TStall, qint64>>
{
protected:
    TStallInTheFirstStepsTest() : TWalkingThroughAStall(std::get<0>(GetParam())) {}
};

TEST_P(TStallInTheFirstStepsTest, theWalkShouldEndOnTheClickedFieldDrawnWhereTheWorldHasIt)
{
    runUntil(1000);
    watchTheWorldsWay();
    const std::size_t movesBefore = m_ServerMoves.size();
    click(116, 100);
    runUntil(now() + std::get<1>(GetParam()));
    stall();
    expectToEndOn({116, 100, 7});
    EXPECT_EQ(m_ServerMoves.size() - movesBefore, 16u) << "the world's way:" << worldsWay();
    EXPECT_EQ(timesOf(StopSent), std::vector<qint64>{}) << "stops";
}

const TStall FirstStepStalls[] = {
    TStall{"delayed250_uplinkStalled700", 250, 700, true},   TStall{"delayed250_uplinkStalled1500", 250, 1500, true},
    TStall{"delayed250_answersStalled700", 250, 700},        TStall{"delayed250_answersStalled1500", 250, 1500},
    TStall{"delayed100_uplinkStalled700", 100, 700, true},   TStall{"delayed100_answersStalled3000", 100, 3000},
    TStall{"local_uplinkStalled700", 0, 700, true},
};

INSTANTIATE_TEST_SUITE_P(Stalls, TStallInTheFirstStepsTest,
                         ::testing::Combine(::testing::ValuesIn(FirstStepStalls), ::testing::Values(200, 500, 900)),
                         [](const ::testing::TestParamInfo<std::tuple<TStall, qint64>> &Info) {
                             return std::string(std::get<0>(Info.param).m_Name) + "_after" +
                                    std::to_string(std::get<1>(Info.param));
                         });

/// A short click-walk three fields east, the line stalling both ways for five seconds from its
/// first step on, and the player's change of mind a second into the stall: a key north or south,
/// or a click two fields north of the field clicked. The world hears of it only after the stall;
/// the new way must start where the world then stands, never from where it was last heard of.
struct TNearbyChange
{
    const char *m_Name;
    qint64 m_DelayEachWay;
    /// A key's direction (0 north, 4 south), or -1 for the click.
    int m_Key;
};

void PrintTo(const TNearbyChange &Change, std::ostream *pStream)
{
    *pStream << Change.m_Name;
}

class TNearbyChangeInAStallTest : public TWalkingOverALine, public ::testing::WithParamInterface<TNearbyChange>
{
protected:
    TNearbyChangeInAStallTest()
        : TWalkingOverALine(TLine{GetParam().m_Name, static_cast<int>(GetParam().m_DelayEachWay), 0, 0, 0, 5})
    {
    }
};

TEST_P(TNearbyChangeInAStallTest, theWorldShouldWalkOnlyTowardsTheNewFieldWithOneStop)
{
    const TNearbyChange &change = GetParam();
    std::vector<TWorldMapCoordinate> worldsWay{m_ServerPosition};
    m_OnServerStep = [&] { worldsWay.push_back(m_ServerPosition); };
    click(103, 100);
    ASSERT_TRUE(runUntilThat([this] { return m_ServerPosition.getX() >= 101; })) << "no walk east";
    stallAnswers(now() + 5000);
    stallUplink(now() + 5000);
    runUntil(now() + 1000);
    const bool north = change.m_Key != 4;
    if (change.m_Key >= 0) {
        pressAndRelease(change.m_Key);
    } else {
        click(103, 98);
    }
    const TWorldMapCoordinate end = change.m_Key < 0 ? TWorldMapCoordinate(103, 98, 7)
                                                      : TWorldMapCoordinate(103, north ? 99 : 101, 7);
    m_DrawnWay = testsupport::TDrawnWay(1, north ? -1 : 1);
    expectToEndOn(end);
    std::string way;
    for (const TWorldMapCoordinate &field : worldsWay) {
        way += " " + std::to_string(field.getX()) + "," + std::to_string(field.getY());
    }
    // East along the old way, then only towards the new field.
    const qint32 signY = north ? -1 : 1;
    for (std::size_t field = 1; field < worldsWay.size(); ++field) {
        EXPECT_GE(worldsWay[field].getX(), worldsWay[field - 1].getX()) << "the world's way:" << way;
        EXPECT_GE((worldsWay[field].getY() - worldsWay[field - 1].getY()) * signY, 0) << "the world's way:" << way;
    }
    EXPECT_LE(timesOf(StopSent).size(), 1u) << "stops";
}

INSTANTIATE_TEST_SUITE_P(Changes, TNearbyChangeInAStallTest,
                         ::testing::Values(TNearbyChange{"delayed100_keyNorth", 100, 0},
                                           TNearbyChange{"delayed100_keySouth", 100, 4},
                                           TNearbyChange{"delayed250_keyNorth", 250, 0},
                                           TNearbyChange{"delayed250_keySouth", 250, 4},
                                           TNearbyChange{"delayed100_clickNorth", 100, -1},
                                           TNearbyChange{"delayed250_clickNorth", 250, -1}),
                         [](const ::testing::TestParamInfo<TNearbyChange> &Info) {
                             return std::string(Info.param.m_Name);
                         });

/// The world hangs right after the first step of a click-walk six fields east: it takes no step
/// and its answers are held, as a server that stops for a moment. The client, which reckons the
/// world on its way by its pace, has heard nothing for a while when the player clicks a field
/// four rows below the character: the walk east must be cut by a stop, not taken for one the
/// world has walked to its end.
class TSecondClickWhileTheWorldHangsTest : public TWalkingOverALine, public ::testing::WithParamInterface<qint64>
{
protected:
    TSecondClickWhileTheWorldHangsTest() : TWalkingOverALine(TLine{"", static_cast<int>(GetParam()), 0, 0, 0, 5}) {}
};

TEST_P(TSecondClickWhileTheWorldHangsTest, theWalkEastShouldBeCutAndEndOnTheSecondField)
{
    // The connection has measured the line.
    runUntil(1000);
    std::vector<TWorldMapCoordinate> worldsWay;
    m_OnServerStep = [&] { worldsWay.push_back(m_ServerPosition); };
    click(106, 100);
    ASSERT_TRUE(runUntilThat([this] { return m_ServerPosition.getX() == 101; })) << "no walk east";
    // From its first step on, the world takes no step and its answers are held.
    m_NextServerMove = now() + 3000;
    stallAnswers(now() + 3000);
    runUntil(now() + 2000);
    const TWorldMapCoordinate drawn = m_pPlayer->getPosition();
    const TWorldMapCoordinate second(drawn.getX(), drawn.getY() + 4, 7);
    click(second.getX(), second.getY());
    // The step drawn ahead of the world, which the world never took, may be drawn back, and the
    // way to the second field then turns east again.
    expectToEndOn(second, 2);
    EXPECT_EQ(timesOf(StopSent).size(), 1u) << "stops";
    std::string way;
    qint32 furthestEast = 0;
    for (const TWorldMapCoordinate &field : worldsWay) {
        way += " " + std::to_string(field.getX()) + "," + std::to_string(field.getY());
        furthestEast = std::max(furthestEast, field.getX());
    }
    EXPECT_LT(furthestEast, 106) << "the walk east was not cut; the world's way:" << way;
}

INSTANTIATE_TEST_SUITE_P(Lines, TSecondClickWhileTheWorldHangsTest, ::testing::Values(0, 50, 250),
                         [](const ::testing::TestParamInfo<qint64> &Info) {
                             return "delayed" + std::to_string(Info.param);
                         });

} // namespace
} // namespace velmo::input
