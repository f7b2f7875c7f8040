#include <memory>
#include "CreateOnMapMessage.h"
#include "TLocalWorldLiveSessionTest.h"
#include "creatures/ICreaturePlaceholderAppearanceInstance.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionCreature.h"
#include "input/actions/TGameActionPlayerMovementIntent.h"
#include "input/actions/TGameActionSetTactics.h"
#include "input/actions/TMovementIntentDirection.h"
#include "input/actions/TMovementIntentStop.h"
#include "input/actions/TMovementIntentTargetCoordinate.h"
#include "protocol/TProtocolMessageQueue.h"
#include "velmoprotobuf/server-messages.pb.h"
#include "worldmap/TWorldMapField.h"

namespace velmo::game {
namespace {

using tools::TLocalWorld;
using worldmap::TWorldMapCoordinate;

constexpr int GoPath = 100;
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

} // namespace
} // namespace velmo::game
