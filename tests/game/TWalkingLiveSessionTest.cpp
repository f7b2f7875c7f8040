#include "TWalkingLiveSessionTest.h"
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <QElapsedTimer>
#include "CreateOnMapMessage.h"
#include "creatures/ICreaturePlaceholderAppearanceInstance.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionCreature.h"
#include "input/actions/TGameActionPlayerMovementIntent.h"
#include "input/actions/TGameActionSetTactics.h"
#include "input/actions/TMovementIntentDirection.h"
#include "input/actions/TMovementIntentRotate.h"
#include "input/actions/TMovementIntentStop.h"
#include "input/actions/TMovementIntentTargetCoordinate.h"
#include "creatures/TCreatureStorage.h"
#include "protocol/TProtocolMessageQueue.h"
#include "support/TDrawnWay.h"
#include "support/TTestGameServer.h"
#include "velmoprotobuf/server-messages.pb.h"
#include "worldmap/TWorldMapField.h"

namespace velmo::game {
namespace {

using tools::TLocalWorld;
using worldmap::TWorldMapCoordinate;

constexpr int GoPath = 100;
constexpr int Stop = 105;
constexpr int SetTactics = 160;
const TWorldMapCoordinate Start(100, 100, 7);
const TWorldMapCoordinate EastOfStart(101, 100, 7);

/// The server's creation of the player, a creature the client knows, on the field at that place.
std::shared_ptr<protobuf::protocol::GameserverMessage> playerCreatedAt(const TWorldMapCoordinate &Field,
                                                                       quint32 StackPosition)
{
    namespace proto = protobuf::protocol;
    return sessiontest::createOnMapMessage(Field, StackPosition, [](proto::AppearanceInstance &Object) {
        Object.set_type_id(99);
        auto &creature = *Object.MutableExtension(proto::CreatureData::creature_data);
        creature.set_creature_id(TLocalWorld::PlayerId);
        creature.set_previous_creature_id(TLocalWorld::PlayerId);
        creature.set_direction(proto::EDirection_2);
        creature.set_unpassable(true);
    });
}


TEST_F(TWalkingLiveSessionTest, aKeyPressShouldMoveThePlayerOnTheMapBeforeTheServerAnswers)
{
    m_World.setAnswerDelay(400);
    pressAndRelease(2);
    EXPECT_EQ(shownAt(), EastOfStart);
    EXPECT_EQ(serverPosition(), Start) << "the server has not even read the step";

    ASSERT_TRUE(framesUntil([this] { return serverPosition() == EastOfStart; }));
    // The server's answer confirms the step where the player already stands.
    ASSERT_TRUE(framesUntil([this] { return !map()->getMovementFlagAt(EastOfStart); }));
    EXPECT_EQ(shownAt(), EastOfStart);
    EXPECT_FALSE(map()->getMovementFlagAt(Start));
}

TEST_F(TWalkingLiveSessionTest, aRefusedStepShouldPutThePlayerBack)
{
    m_World.setAnswerDelay(200);
    m_World.setRefuseSteps(true);
    pressAndRelease(2);
    EXPECT_EQ(shownAt(), EastOfStart);

    ASSERT_TRUE(framesUntil([this] { return player()->getPosition() == Start; }));
    EXPECT_EQ(shownAt(), Start);
    EXPECT_EQ(serverPosition(), Start);
    EXPECT_FALSE(map()->getMovementFlagAt(Start));
    EXPECT_FALSE(map()->getMovementFlagAt(EastOfStart));
}

// The server puts the player on another field (a teleport) before the step has reached it, and
// tells so by describing the creature there, as one the client knows already.
TEST_F(TWalkingLiveSessionTest, thePlayerCreatedElsewhereWhileAStepIsAheadShouldStandThereAlone)
{
    m_World.setAnswerDelay(60000);
    pressAndRelease(2);
    ASSERT_EQ(shownAt(), EastOfStart);

    const TWorldMapCoordinate elsewhere(102, 101, 7);
    m_pSession->getProtocolMessageQueue()->enqueueGameserverMessage(playerCreatedAt(elsewhere, 1));

    EXPECT_EQ(shownAt(), elsewhere);
    EXPECT_EQ(map()->getField(elsewhere)->getStackPosition(player()->getPlaceholderInstance()), 1);
    EXPECT_FALSE(map()->getMovementFlagAt(Start));
    EXPECT_FALSE(map()->getMovementFlagAt(EastOfStart));
}

// The same on the field where the server still has the player: the step is put back, and the
// player stands there once, in the place the server names, so that the server's stack positions
// on that field hit the same objects as before.
TEST_F(TWalkingLiveSessionTest, thePlayerCreatedOnItsOwnFieldWhileAStepIsAheadShouldStandThereOnce)
{
    const auto stackBefore = map()->getField(Start)->getAppearanceInstances();
    const quint8 place = map()->getField(Start)->getStackPosition(player()->getPlaceholderInstance());
    m_World.setAnswerDelay(60000);
    pressAndRelease(2);
    ASSERT_EQ(shownAt(), EastOfStart);

    m_pSession->getProtocolMessageQueue()->enqueueGameserverMessage(playerCreatedAt(Start, place));

    EXPECT_EQ(shownAt(), Start);
    EXPECT_EQ(map()->getField(Start)->getAppearanceInstances(), stackBefore);
    EXPECT_FALSE(map()->getMovementFlagAt(Start));
    EXPECT_FALSE(map()->getMovementFlagAt(EastOfStart));
}

TEST_F(TWalkingLiveSessionTest, aClickWalkOfSeveralStretchesShouldArriveWithTheServerAnsweringLate)
{
    m_World.setAnswerDelay(150);
    const TWorldMapCoordinate goal(88, 100, 7);
    const int before = m_World.gameServer().clientMessages().size();
    intend(std::make_shared<input::TMovementIntentTargetCoordinate>(shared::TCoordinate(88, 100, 7), 0));

    ASSERT_TRUE(framesUntil([&] { return serverPosition() == goal; }, 20000)) << "the server has the player at "
        << serverPosition().getX() << "," << serverPosition().getY();
    ASSERT_TRUE(framesUntil([&] { return !map()->getMovementFlagAt(goal); }));
    EXPECT_EQ(shownAt(), goal);
    int paths = 0;
    for (const int type : m_World.gameServer().clientMessageTypes().mid(before)) {
        paths += type == GoPath ? 1 : 0;
    }
    EXPECT_GE(paths, 2) << "twelve steps go in stretches of at most ten";
}

TEST_F(TWalkingLiveSessionTest, walkingAwayFromAnAttackShouldSendThePlayersOwnTacticsWithTheChaseOff)
{
    // What the combat controls do when the player, chasing, picks offensive, secure mode off and
    // the red fist; then the player attacks the neighbour.
    config::TPlayerOptions playerOptions = m_pOptions->getPlayerOptions();
    playerOptions.m_CombatMode = 1;
    m_pOptions->setPlayerOptions(playerOptions);
    const auto tacticsSent = [this] { return m_World.gameServer().clientMessageTypes().count(SetTactics); };
    const int tacticsBefore = tacticsSent();
    publish(std::make_shared<input::TGameActionSetTactics>(1, true, false, 3));
    publish(std::make_shared<input::TGameActionCreature>(input::GameActionTypeAttack, TLocalWorld::NeighbourId));
    ASSERT_TRUE(framesUntil([&] { return tacticsSent() > tacticsBefore; }));
    const int before = m_World.gameServer().clientMessages().size();

    pressAndRelease(6);
    ASSERT_TRUE(framesUntil([&] { return m_World.gameServer().clientMessageTypes().mid(before).contains(SetTactics); }));
    for (const QByteArray &message : m_World.gameServer().clientMessages().mid(before)) {
        if (static_cast<quint8>(message.at(0)) == SetTactics) {
            EXPECT_EQ(message.toHex(), QByteArray("a001000003")) << "offensive, no chase, secure mode off, red fist";
        }
    }
}

// The fields a creature has left can be entered again: a player who walked round a field by the
// keys can click it from afar, and a click next to the way walked goes there straight.
TEST_F(TWalkingLiveSessionTest, aClickShouldFindTheWayOverGroundThePlayerHasWalked)
{
    const qint32 north = 0;
    const qint32 east = 2;
    const qint32 south = 4;
    const qint32 west = 6;
    walkByKeys({{north, 4}, {east, 1}, {north, 2}, {west, 2}, {south, 1}, {north, 5}, {east, 7}});
    ASSERT_EQ(serverPosition(), TWorldMapCoordinate(106, 90, 7));
    clickAndWalkStraightTo({100, 95, 7});
}

TEST_F(TWalkingLiveSessionTest, aShortClickWalkBesideTheWayWalkedShouldGoStraight)
{
    const qint32 north = 0;
    const qint32 east = 2;
    const qint32 south = 4;
    walkByKeys({{east, 3}, {north, 9}, {east, 1}, {south, 1}});
    ASSERT_EQ(serverPosition(), TWorldMapCoordinate(104, 92, 7));
    clickAndWalkStraightTo({102, 93, 7});
}

// The clay pot lies on the road like any bag: the client plans over it, and the world lets the
// player stand on it.
TEST_F(TWalkingLiveSessionTest, aClickOnThePotsFieldShouldWalkOntoIt)
{
    clickAndWalkStraightTo({97, 103, 7});
}

// The player changes their mind while the character walks: a second click leads it to the second
// field, and the keys and clicks walk on from there. The world answers the stop that cuts the
// first path short with a snap back, as a server does.
TEST_F(TWalkingLiveSessionTest, aSecondClickDuringAWalkShouldWalkThereAndLeaveKeysAndClicksWorking)
{
    int snapBacks = 0;
    QObject::connect(m_pSession->getProtocolMessageQueue().get(), &protocol::TProtocolMessageQueue::receivedSnapBackMessage,
                     m_pSession.get(), [&snapBacks] { ++snapBacks; });
    publish(input::createTargetCoordinateMovementGameAction({107, 100, 7}, 1));
    ASSERT_TRUE(framesUntil([this] { return serverPosition().getX() >= 102; }));
    const int before = m_World.gameServer().clientMessages().size();
    const TWorldMapCoordinate second(102, 105, 7);
    publish(input::createTargetCoordinateMovementGameAction({second.getX(), second.getY(), second.getZ()}, 1));
    ASSERT_TRUE(framesUntil(
        [&] { return serverPosition() == second && player()->getPosition() == second && player()->allowsNextMovement(); },
        10000))
        << "the server has the player at " << serverPosition().getX() << "," << serverPosition().getY();
    EXPECT_TRUE(m_World.gameServer().clientMessageTypes().mid(before).contains(Stop));
    EXPECT_EQ(snapBacks, 1);
    EXPECT_EQ(shownAt(), second);

    const qint32 east = 2;
    walkByKeys({{east, 1}});
    clickAndWalkStraightTo({100, 102, 7});
}

using testsupport::TLine;


class TWalkingOverALineLiveSessionTest : public TWalkingOnALineLiveSessionTest,
                                         public ::testing::WithParamInterface<TLine>
{
protected:
    void SetUp() override { setUpLine(GetParam().m_DelayEachWay); }
    /// The player changes their mind now: from here on the world's answers may stall.
    void changeMind()
    {
        if (GetParam().m_Stall > 0) {
            m_World.gameServer().stallAnswers(GetParam().m_Stall);
        }
    }
};

TEST_P(TWalkingOverALineLiveSessionTest, aSecondClickShouldWalkOnceToTheSecondField)
{
    walkNorth();
    changeMind();
    click(107, 97);
    expectToEndOn({107, 97, 7});
}

TEST_P(TWalkingOverALineLiveSessionTest, aSecondClickBeyondTenStepsShouldWalkOnceToTheSecondField)
{
    walkNorth();
    changeMind();
    click(111, 97);
    expectToEndOn({111, 97, 7});
}

TEST_P(TWalkingOverALineLiveSessionTest, fiveQuickClicksShouldWalkOnceToTheLastAndKeepTheAttackTarget)
{
    publish(std::make_shared<input::TGameActionCreature>(input::GameActionTypeAttack, TLocalWorld::NeighbourId));
    ASSERT_TRUE(walkUntil([this] { return m_pSession->getCreatureStorage()->getAttackTargetId() != 0; }));
    const TWorldMapCoordinate clicks[] = {{101, 99, 7}, {102, 98, 7}, {103, 98, 7}, {104, 97, 7}, {105, 97, 7}};
    for (const TWorldMapCoordinate &field : clicks) {
        if (field == clicks[1]) {
            changeMind();
        }
        click(field.getX(), field.getY());
        // A fifth of a second between the clicks, whatever the frames take.
        QElapsedTimer clock;
        clock.start();
        walkUntil([&] { return clock.elapsed() >= 200; });
    }
    expectToEndOn(clicks[4]);
    EXPECT_EQ(m_pSession->getCreatureStorage()->getAttackTargetId(), TLocalWorld::NeighbourId);
}

TEST_P(TWalkingOverALineLiveSessionTest, aKeyAfterAClickShouldStepFromWhereTheWalkStopped)
{
    walkNorth();
    changeMind();
    const qint32 east = 2;
    pressAndRelease(east);
    ASSERT_TRUE(walkUntil([this] { return serverPosition().getX() == 101; })) << "no step east";
    expectToEndOn({101, serverPosition().getY(), 7});
}

TEST_P(TWalkingOverALineLiveSessionTest, aHeldKeyShouldEndWhereItTookThePlayer)
{
    const qint32 north = 0;
    intend(std::make_shared<input::TMovementIntentDirection>(north));
    ASSERT_TRUE(walkUntil([this] { return serverPosition().getY() <= 98; })) << "no walk north";
    changeMind();
    QElapsedTimer clock;
    clock.start();
    walkUntil([&] { return clock.elapsed() >= 1000; });
    const TWorldMapCoordinate releasedOn = player()->getPosition();
    intend(std::make_shared<input::TMovementIntentStop>());
    ASSERT_TRUE(walkUntil([this] { return isSettled(); }));
    // At most the one step a repeat asked for may still follow; no more, within a few steps' time.
    EXPECT_FALSE(walkUntil([&] { return releasedOn.getY() - serverPosition().getY() > 1; },
                           4 * TLocalWorld::StepMs + 2 * GetParam().m_DelayEachWay));
    // A repeat may have asked for the next field before the key was let go.
    const qint32 beyond = releasedOn.getY() - serverPosition().getY();
    EXPECT_TRUE(beyond == 0 || beyond == 1) << "released on " << releasedOn.getY() << ", ended on "
                                            << serverPosition().getY();
    expectToEndOn({100, serverPosition().getY(), 7});
}

INSTANTIATE_TEST_SUITE_P(Lines, TWalkingOverALineLiveSessionTest,
                         ::testing::Values(TLine{"local", 0, 0}, TLine{"delayed50", 50, 0}, TLine{"delayed150", 150, 0},
                                           TLine{"stalled1500", 0, 1500}),
                         [](const ::testing::TestParamInfo<TLine> &Info) { return std::string(Info.param.m_Name); });

/// A line that stalls in one direction from the moment the player changes their mind, over a
/// delay in each direction.
struct TStalledLine
{
    const char *m_Name;
    int m_DelayEachWay;
    int m_AnswersStallMs;
    int m_RequestsStallMs;
    /// Steps of the old path that the world may still take after the change of mind.
    int m_OldStepsAtMost;
};

void PrintTo(const TStalledLine &Line, std::ostream *pStream)
{
    *pStream << Line.m_Name;
}

class TChangeOfMindInAStallLiveSessionTest : public TWalkingOnALineLiveSessionTest,
                                             public ::testing::WithParamInterface<TStalledLine>
{
protected:
    void SetUp() override { setUpLine(GetParam().m_DelayEachWay); }
};

// The player changes their mind just as the client starts drawing the next step of a walk, and
// the line stalls right then. Waiting for the answer to the step drawn ahead would leave the
// world walking the old path on for the whole stall: the Stop goes out at once, so the world
// takes at most that one step of it, and the character ends on the field clicked beside the
// way. When the Stop overtakes that step, the world stops short and the step drawn ahead is
// taken back; so the way drawn is not checked here.
TEST_P(TChangeOfMindInAStallLiveSessionTest, aSecondClickJustAsAStepIsDrawnShouldEndTheOldPathThere)
{
    walkNorth();
    const TWorldMapCoordinate drawnBefore = player()->getPosition();
    ASSERT_TRUE(walkUntil([&] { return player()->getPosition() != drawnBefore; })) << "no next step drawn";
    const TWorldMapCoordinate drawn = player()->getPosition();
    const TWorldMapCoordinate second(drawn.getX() + 3, drawn.getY(), 7);
    const int messagesBefore = m_World.gameServer().clientMessages().size();
    const int stepsBefore = m_World.playerSteps().size();
    const TWorldMapCoordinate worldBefore = serverPosition();
    m_World.gameServer().stallAnswers(GetParam().m_AnswersStallMs);
    m_World.gameServer().stallRequests(GetParam().m_RequestsStallMs);
    click(second.getX(), second.getY());

    expectToStandOn(second);
    EXPECT_TRUE(m_World.gameServer().clientMessageTypes().mid(messagesBefore).contains(Stop));
    // The old path leads north; the new one, from the field drawn, east.
    int oldSteps = 0;
    qint32 y = worldBefore.getY();
    for (const tools::TLocalStep &step : m_World.playerSteps().mid(stepsBefore)) {
        if (step.m_To.getY() >= y) {
            break;
        }
        y = step.m_To.getY();
        ++oldSteps;
    }
    EXPECT_LE(oldSteps, GetParam().m_OldStepsAtMost)
        << "clicked with the client drawing " << drawn.getX() << "," << drawn.getY() << ", the world on "
        << worldBefore.getX() << "," << worldBefore.getY() << "; the world's steps after it:"
        << worldStepsFrom(stepsBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, TChangeOfMindInAStallLiveSessionTest,
    ::testing::Values(TStalledLine{"answersStalled1500", 0, 1500, 0, 1},
                      TStalledLine{"delayed50AnswersStalled2000", 50, 2000, 0, 1},
                      // The world hears nothing of the change of mind before the line comes free.
                      TStalledLine{"delayed50RequestsStalled1500", 50, 0, 1500, std::numeric_limits<int>::max()}),
    [](const ::testing::TestParamInfo<TStalledLine> &Info) { return std::string(Info.param.m_Name); });


} // namespace
} // namespace velmo::game
