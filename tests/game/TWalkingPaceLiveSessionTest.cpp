#include "TWalkingLiveSessionTest.h"
#include <cstdlib>
#include <string>
#include <vector>
#include <QElapsedTimer>
#include <QSaveFile>
#include <QStringList>
#include <QTemporaryDir>
#include "input/actions/TMovementIntentRotate.h"
#include "support/TTestGameServer.h"

namespace velmo::game {
namespace {

using tools::TLocalWorld;
using worldmap::TWorldMapCoordinate;

constexpr int GoPath = 100;
using testsupport::TLine;

/// Walking in the local world over a slow line, timed on the world's own clock: the world walks
/// at its own pace, a step's time after the last step at the earliest, and a client that asks
/// for each step in time keeps it at that pace.
class TWalkingPaceLiveSessionTest : public TWalkingOnALineLiveSessionTest, public ::testing::WithParamInterface<TLine>
{
protected:
    void SetUp() override { setUpLine(GetParam().m_DelayEachWay); }
    /// The times between the world's steps from the one at the first index to the one before the
    /// last, in milliseconds.
    std::vector<qint64> gapsBetween(int First, int Last) const
    {
        std::vector<qint64> gaps;
        for (int index = First + 1; index < Last; ++index) {
            gaps.push_back(m_World.playerSteps()[index].m_AtMs - m_World.playerSteps()[index - 1].m_AtMs);
        }
        return gaps;
    }
    static bool isStepTime(qint64 Gap) { return std::abs(Gap - TLocalWorld::StepMs) <= TLocalWorld::StepMs / 10; }
};

TEST_P(TWalkingPaceLiveSessionTest, aHeldKeyShouldWalkAtTheCharactersPace)
{
    const int first = m_World.playerSteps().size();
    const qint32 north = 0;
    intend(std::make_shared<input::TMovementIntentDirection>(north));
    ASSERT_TRUE(walkUntil([this] { return serverPosition().getY() <= 92; })) << "no walk north";
    const int whileHeld = m_World.playerSteps().size();
    intend(std::make_shared<input::TMovementIntentStop>());
    ASSERT_TRUE(walkUntil([this] { return isSettled(); }));

    // The first steps of a held key may come at the keyboard's pace; the walk is the middle.
    std::vector<qint64> gaps = gapsBetween(first, whileHeld);
    ASSERT_GE(gaps.size(), 6U) << worldStepsFrom(first);
    std::nth_element(gaps.begin(), gaps.begin() + gaps.size() / 2, gaps.end());
    EXPECT_TRUE(isStepTime(gaps[gaps.size() / 2])) << "the middle time between steps is " << gaps[gaps.size() / 2]
                                                   << " ms; the world's steps:" << worldStepsFrom(first);
}

// Twenty fields east and north go in several stretches, each sent while the step drawn ahead is
// still on its way, and the walk ends on the field without a detour. The pace at the joins of the
// stretches is checked on the line model's own clock: here the world's steps share the wall clock
// with a client that a busy machine may hold up for longer than a join's margin.
TEST_P(TWalkingPaceLiveSessionTest, aClickWalkOfTwentyFieldsShouldGoInStretchesStraightToTheField)
{
    const int first = m_World.playerSteps().size();
    const int before = m_World.gameServer().clientMessages().size();
    click(110, 90);
    expectToEndOn({110, 90, 7});
    EXPECT_GE(m_World.gameServer().clientMessageTypes().mid(before).count(GoPath), 2);
    ASSERT_EQ(m_World.playerSteps().size() - first, 20) << "a detour:" << worldStepsFrom(first);
}

INSTANTIATE_TEST_SUITE_P(Lines, TWalkingPaceLiveSessionTest,
                         ::testing::Values(TLine{"local", 0, 0}, TLine{"delayed150", 150, 0},
                                           TLine{"delayed250", 250, 0}),
                         [](const ::testing::TestParamInfo<TLine> &Info) { return std::string(Info.param.m_Name); });

/// A line as before, and a world whose steps come later than the client reckons, as a real
/// server's do, whose steps fall on its own ticks.
struct TLateLine
{
    const char *m_Name;
    int m_DelayEachWay;
    /// Every step this late, and a random lateness of up to m_RandomLateUpTo more.
    int m_Late;
    int m_RandomLateUpTo;
    /// The delay each way rises to this just as the player clicks, and the round trip the
    /// client measured before trails it (0: it stays).
    int m_DelayRisesTo = 0;
};

void PrintTo(const TLateLine &Line, std::ostream *pStream)
{
    *pStream << Line.m_Name;
}

std::string lateLineName(const ::testing::TestParamInfo<TLateLine> &Info)
{
    return Info.param.m_Name;
}

/// Walking in the local world whose steps keep a clock of their own, a little behind the
/// client's reckoning, over a slow line.
class TWalkingLateStepsLiveSessionTest : public TWalkingOnALineLiveSessionTest,
                                         public ::testing::WithParamInterface<TLateLine>
{
protected:
    void SetUp() override
    {
        m_World.setLateSteps(GetParam().m_Late, GetParam().m_RandomLateUpTo);
        setUpLine(GetParam().m_DelayEachWay);
    }
};

class TLongClickWalkLiveSessionTest : public TWalkingLateStepsLiveSessionTest
{
};

// Sixteen fields east and north go in two stretches. The next stretch reaches the world before
// the last step of the one before is carried out, also while the round trip the client measured
// trails a rise of the delay: the world's steps keep their own pace across the join, as along
// each stretch.
TEST_P(TLongClickWalkLiveSessionTest, theWorldShouldKeepItsPaceAtTheJoinsOfTheStretches)
{
    const int first = m_World.playerSteps().size();
    if (GetParam().m_DelayRisesTo > 0) {
        m_World.gameServer().setDelays(GetParam().m_DelayRisesTo, GetParam().m_DelayRisesTo);
    }
    click(108, 92);
    expectToEndOn({108, 92, 7});
    ASSERT_EQ(m_World.playerSteps().size() - first, 16) << "a detour:" << worldStepsFrom(first);

    expectThePaceKeptFrom(first);
}

INSTANTIATE_TEST_SUITE_P(Lines, TLongClickWalkLiveSessionTest,
                         ::testing::Values(TLateLine{"delayed100Late5", 100, 5, 0},
                                           TLateLine{"delayed100LateUpTo50", 100, 0, 50},
                                           TLateLine{"delayed250Late5", 250, 5, 0},
                                           TLateLine{"delayRisingFrom100To250Late5", 100, 5, 0, 250}),
                         lateLineName);

class TStepsAndATurnLiveSessionTest : public TWalkingLateStepsLiveSessionTest
{
};

// Two steps by the keys and a turn pressed 130 ms after each: the world, behind the client's
// reckoning, must still have both steps before the turn, and ends facing the way the player turned
// last, as the client draws it.
TEST_P(TStepsAndATurnLiveSessionTest, theWorldShouldEndFacingTheTurnAfterBothSteps)
{
    QStringList events;
    QObject::connect(&m_World, &TLocalWorld::event, &m_World, [&events](const QString &line) { events.append(line); });
    const auto pause = [this] {
        QElapsedTimer clock;
        clock.start();
        walkUntil([&] { return clock.elapsed() >= 130; });
    };
    const qint32 east = 2;
    const qint32 south = 4;
    const quint8 west = 3;
    pressAndRelease(east);
    pause();
    pressAndRelease(south);
    pause();
    intend(std::make_shared<input::TMovementIntentRotate>(west));
    intend(std::make_shared<input::TMovementIntentStop>());

    const TWorldMapCoordinate end(101, 101, 7);
    ASSERT_TRUE(walkUntil([&] {
        return events.filter(QStringLiteral(" turns ")).size() == 1 && serverPosition() == end;
    })) << "the world's events: "
        << events.join(QStringLiteral("; ")).toStdString();
    expectToStandOn(end);
    int lastStep = -1;
    int turn = -1;
    for (int index = 0; index < events.size(); ++index) {
        lastStep = events[index].contains(QStringLiteral(" steps to ")) ? index : lastStep;
        turn = events[index].contains(QStringLiteral(" turns ")) ? index : turn;
    }
    EXPECT_GT(turn, lastStep) << "the world's events: " << events.join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(m_World.player().m_Direction, west) << "the world's facing";
    // The world's turn, or a step after it, reaches the client a one-way trip later.
    EXPECT_TRUE(walkUntil([&] { return player()->getDirection() == m_World.player().m_Direction; }))
        << "the world faces " << static_cast<int>(m_World.player().m_Direction) << ", the client draws "
        << static_cast<int>(player()->getDirection());
}

INSTANTIATE_TEST_SUITE_P(Lines, TStepsAndATurnLiveSessionTest,
                         ::testing::Values(TLateLine{"localLate5", 0, 5, 0}, TLateLine{"delayed250Late5", 250, 5, 0},
                                           TLateLine{"delayed100LateUpTo50", 100, 0, 50}),
                         lateLineName);

/// The local world's delay file changed during a walk, as a player changes it by hand: the line
/// is that slow before, and the file holds another delay from the world's step of that number on.
struct TDelayFileChange
{
    const char *m_Name;
    int m_DelayBefore;
    int m_DelayAfter;
    int m_AfterWorldSteps;
    /// Where the player clicks, and the world's steps there from the start.
    qint32 m_GoalX;
    qint32 m_GoalY;
    int m_Steps;
    /// A rise may cost the join where it shows: a slower line towards the world shows in no move
    /// before a stretch sent after the rise is answered. The walk learns the rise back from the
    /// moves before that join, and towards the world from the join's first move: that join may
    /// wait for the rise both ways, not for a round trip more.
    int m_LongGapsAllowed;
};

void PrintTo(const TDelayFileChange &Change, std::ostream *pStream)
{
    *pStream << Change.m_Name;
}

class TDelayFileLiveSessionTest : public TWalkingOnALineLiveSessionTest,
                                  public ::testing::WithParamInterface<TDelayFileChange>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Folder.isValid());
        ASSERT_TRUE(writeDelay(GetParam().m_DelayBefore));
        m_World.setLateSteps(5);
        m_World.followDelayFile(delayFile());
        setUpLine(GetParam().m_DelayBefore);
    }
    QString delayFile() const { return m_Folder.filePath(QStringLiteral("localworld.delay")); }
    /// As `echo` would, though whole at once: the world never reads half a number.
    bool writeDelay(int Milliseconds) const
    {
        QSaveFile file(delayFile());
        return file.open(QIODevice::WriteOnly) && file.write(QByteArray::number(Milliseconds) + '\n') > 0 &&
               file.commit();
    }

    QTemporaryDir m_Folder;
};

// A line whose delay rises during a walk, after the walk measured the round trip on its first
// steps, costs at most the join where it shows; the joins after it keep the pace. One whose delay falls must not let the
// next stretch reach the world before the world's last step of the stretch before, which it would
// replace: where the way turns there, the world's move shows it and the drawn character goes back;
// on a straight way the world ends a field short of the clicked field, with the character drawn on
// it.
TEST_P(TDelayFileLiveSessionTest, theWorldShouldEndOnTheClickedFieldAsDrawnAndKeepItsPace)
{
    const TDelayFileChange &change = GetParam();
    const int first = m_World.playerSteps().size();
    click(change.m_GoalX, change.m_GoalY);
    ASSERT_TRUE(walkUntil([&] { return m_World.playerSteps().size() - first >= change.m_AfterWorldSteps; }))
        << "no walk";
    ASSERT_TRUE(writeDelay(change.m_DelayAfter));
    ASSERT_TRUE(walkUntil([&] { return m_World.gameServer().delayTowardsServer() == change.m_DelayAfter; }))
        << "the world did not take the delay from its file";

    expectToEndOn({change.m_GoalX, change.m_GoalY, 7});
    ASSERT_EQ(m_World.playerSteps().size() - first, change.m_Steps) << "the world's steps:" << worldStepsFrom(first);
    expectThePaceKeptFrom(first, change.m_LongGapsAllowed,
                          2 * std::max(change.m_DelayAfter - change.m_DelayBefore, 0));
}

INSTANTIATE_TEST_SUITE_P(Lines, TDelayFileLiveSessionTest,
                         ::testing::Values(TDelayFileChange{"risingFrom0To250", 0, 250, 1, 111, 90, 21, 1},
                                           TDelayFileChange{"risingFrom100To250", 100, 250, 1, 111, 90, 21, 1},
                                           TDelayFileChange{"fallingFrom250To0", 250, 0, 4, 108, 92, 16, 0},
                                           TDelayFileChange{"fallingFrom250To0OnAStraightWay", 250, 0, 3, 100, 90, 10, 0}),
                         [](const ::testing::TestParamInfo<TDelayFileChange> &Info) {
                             return std::string(Info.param.m_Name);
                         });
} // namespace
} // namespace velmo::game
