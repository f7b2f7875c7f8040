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
#include "TLocalWorldLiveSessionTest.h"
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

/// Walking in the local world, with the world's answers late or refused.
class TWalkingLiveSessionTest : public TLocalWorldLiveSessionTest
{
protected:
    /// What the client publishes when the movement keys change, or a click walks.
    void intend(std::shared_ptr<input::TPlayerMovementIntent> pIntent)
    {
        publish(std::make_shared<input::TGameActionPlayerMovementIntent>(std::move(pIntent)));
    }
    void pressAndRelease(qint32 Direction)
    {
        intend(std::make_shared<input::TMovementIntentDirection>(Direction));
        intend(std::make_shared<input::TMovementIntentStop>());
    }
    /// The field on which the map shows the player, checked to be the only one.
    TWorldMapCoordinate shownAt() const
    {
        int fields = 0;
        for (const auto &entry : map()->getFieldsInVolume(map()->getStoredVolume())) {
            const quint8 stackPosition = entry.second->getStackPosition(player()->getPlaceholderInstance());
            fields += stackPosition != worldmap::TWorldMapField::NotOnField ? 1 : 0;
        }
        EXPECT_EQ(fields, 1) << "fields that show the player";
        return player()->getPosition();
    }
    TWorldMapCoordinate serverPosition() const
    {
        const shared::TCoordinate &position = m_World.player().m_Position;
        return {position.getX(), position.getY(), position.getZ()};
    }
    /// Walks as a player does with the arrow keys: a press for each step once the last one is done.
    void walkByKeys(const std::vector<std::pair<qint32, int>> &Stretches)
    {
        for (const auto &[direction, steps] : Stretches) {
            for (int step = 0; step < steps; ++step) {
                const TWorldMapCoordinate from = serverPosition();
                pressAndRelease(direction);
                ASSERT_TRUE(framesUntil([&] {
                    return serverPosition() != from && player()->getPosition() == serverPosition()
                        && !map()->getMovementFlagAt(serverPosition()) && player()->allowsNextMovement();
                })) << "no step from " << from.getX() << "," << from.getY();
            }
        }
    }
    /// Clicks the field as the map window does and follows the player there; every field on the
    /// way must lie between the start and the goal.
    void clickAndWalkStraightTo(const TWorldMapCoordinate &Goal)
    {
        const TWorldMapCoordinate start = serverPosition();
        publish(input::createTargetCoordinateMovementGameAction({Goal.getX(), Goal.getY(), Goal.getZ()}, 1));
        std::vector<TWorldMapCoordinate> way{start};
        const bool arrived = framesUntil(
            [&] {
                if (way.back() != serverPosition()) {
                    way.push_back(serverPosition());
                }
                return serverPosition() == Goal;
            },
            20000);
        std::string fields;
        for (const TWorldMapCoordinate &field : way) {
            fields += " " + std::to_string(field.getX()) + "," + std::to_string(field.getY());
        }
        EXPECT_TRUE(arrived) << "the way:" << fields;
        const auto between = [](int value, int a, int b) { return value >= std::min(a, b) && value <= std::max(a, b); };
        for (const TWorldMapCoordinate &field : way) {
            EXPECT_TRUE(between(field.getX(), start.getX(), Goal.getX()) && between(field.getY(), start.getY(), Goal.getY()))
                << "a detour in the way:" << fields;
        }
    }
};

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

/// Walking in the local world over a line that is slow or stalls. Every walk here leads east and
/// north, so the character drawn must never move west or south; it must end where the player
/// asked, whenever the world's answers arrive.
class TWalkingOnALineLiveSessionTest : public TWalkingLiveSessionTest
{
protected:
    /// Every message this late in each direction; the walk counts on the round trip that the
    /// first ping measures.
    void setUpLine(int DelayEachWay)
    {
        m_World.gameServer().setDelays(DelayEachWay, DelayEachWay);
        m_SinceStart.start();
        TWalkingLiveSessionTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(framesUntil([&] { return m_pSession->getLatency().count() >= 2 * DelayEachWay; }))
            << "no ping measured the round trip";
    }
    void click(qint32 X, qint32 Y) { publish(input::createTargetCoordinateMovementGameAction({X, Y, 7}, 1)); }
    /// Frames until the condition holds, watching where the character is drawn.
    bool walkUntil(const std::function<bool()> &Condition, int TimeoutMs = 15000)
    {
        return framesUntil(
            [&] {
                watchDrawnPosition();
                return Condition();
            },
            TimeoutMs);
    }
    /// A click far north, and the walk under way.
    void walkNorth()
    {
        click(100, 91);
        ASSERT_TRUE(walkUntil([this] { return serverPosition().getY() <= 98; })) << "no walk north";
    }
    bool isSettled() const
    {
        return player()->getPosition() == serverPosition() && player()->isMovementFinished()
            && !map()->getMovementFlagAt(serverPosition());
    }
    /// Frames until the player stands on the field, as drawn and as the world has it.
    void expectToStandOn(const TWorldMapCoordinate &Field)
    {
        const bool arrived = walkUntil([&] { return serverPosition() == Field && isSettled(); });
        EXPECT_TRUE(arrived) << "the world has the player at " << serverPosition().getX() << ","
                             << serverPosition().getY() << ", drawn on " << player()->getPosition().getX() << ","
                             << player()->getPosition().getY();
        EXPECT_EQ(shownAt(), Field);
    }
    /// The same, having walked there without going back.
    void expectToEndOn(const TWorldMapCoordinate &Field)
    {
        expectToStandOn(Field);
        EXPECT_EQ(m_DrawnWay.backMoves(), std::vector<std::string>{}) << "the character drawn went back";
    }
    void watchDrawnPosition()
    {
        m_DrawnWay.sample(player()->getSubfieldPosition(),
                          "at " + std::to_string(m_SinceStart.elapsed()) + " ms, the world having the player on "
                              + std::to_string(serverPosition().getX()) + "," + std::to_string(serverPosition().getY()));
    }
    /// The world's steps from the one at that index on, each with its time on the world's clock.
    std::string worldStepsFrom(int First) const
    {
        std::string steps;
        for (const tools::TLocalStep &step : m_World.playerSteps().mid(First)) {
            steps += " " + std::to_string(step.m_To.getX()) + "," + std::to_string(step.m_To.getY()) + "@"
                   + std::to_string(step.m_AtMs);
        }
        return steps;
    }

    /// East and north.
    testsupport::TDrawnWay m_DrawnWay{1, -1};
    QElapsedTimer m_SinceStart;
};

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

    std::vector<qint64> gaps;
    for (int index = first + 1; index < m_World.playerSteps().size(); ++index) {
        gaps.push_back(m_World.playerSteps()[index].m_AtMs - m_World.playerSteps()[index - 1].m_AtMs);
    }
    std::vector<qint64> sorted = gaps;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    const qint64 median = sorted[sorted.size() / 2];
    // The world's clock here is the wall clock of a process that also runs the client's frames: a
    // busy machine that holds a frame up at a join adds its own lateness to that gap. The walk's
    // own pace at the joins (within 1.15 times the median) is held on the line model's clock; here
    // a stretch that waits for a round trip that trails the line (half a step and more) must show.
    const auto longer = std::count_if(gaps.begin(), gaps.end(), [median](qint64 gap) { return gap * 100 > median * 150; });
    EXPECT_EQ(longer, 0) << "gaps longer than 1.5 times the median gap of " << median
                         << " ms; the world's steps:" << worldStepsFrom(first);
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
    ASSERT_TRUE(walkUntil([&] { return events.filter(QStringLiteral(" turns ")).size() == 1 && serverPosition() == end; }))
        << "the world's events: " << events.join(QStringLiteral("; ")).toStdString();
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

} // namespace
} // namespace velmo::game
