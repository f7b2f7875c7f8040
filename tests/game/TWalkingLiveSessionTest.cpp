#include <functional>
#include <memory>
#include <gtest/gtest.h>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include "localworld/TLocalWorld.h"
#include "support/TEventLoop.h"
#include "support/TGeneratedAppearances.h"
#include "support/TTempBaseLayout.h"
#include "support/TTestServerMetaInfo.h"
#include "config/TClientOptions.h"
#include "creatures/ICreaturePlaceholderAppearanceInstance.h"
#include "creatures/TCreature.h"
#include "game/TGameActionRouter.h"
#include "game/TGameserverGameSession.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionCreature.h"
#include "input/actions/TGameActionPlayerMovementIntent.h"
#include "input/actions/TGameActionSetTactics.h"
#include "input/actions/TMovementIntentDirection.h"
#include "input/actions/TMovementIntentStop.h"
#include "input/actions/TMovementIntentTargetCoordinate.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapTileStorage.h"
#include "protocol/TProtocolMessageQueue.h"
#include "shared/TFileSystemHelper.h"
#include "velmoprotobuf/server-messages.pb.h"
#include "velmoshared/TVelmoFileSystemHelper.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapStorage.h"

namespace velmo::game {
namespace {

using tools::TLocalWorld;
using worldmap::TWorldMapCoordinate;

constexpr int GoPath = 100;
constexpr int SetTactics = 160;
constexpr quint8 NotOnField = 255;
const TWorldMapCoordinate Start(100, 100, 7);
const TWorldMapCoordinate EastOfStart(101, 100, 7);

/// The session key of the world's account, from its login service.
QString sessionKeyOf(const TLocalWorld &world)
{
    QNetworkAccessManager network;
    network.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(world.loginUrl());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    const QJsonObject body{{"type", "login"}, {"accountname", TLocalWorld::AccountName}, {"password", TLocalWorld::Password}};
    QNetworkReply *reply = network.post(request, QJsonDocument(body).toJson());
    testsupport::waitUntil([reply] { return reply->isFinished(); });
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    delete reply;
    return answer["session"].toObject()["sessionkey"].toString();
}

/// The live session, with the queue through which the server's translated messages reach its handlers.
class TWalkingSession : public TGameserverGameSession
{
public:
    using TGameserverGameSession::getProtocolMessageQueue;
    using TGameserverGameSession::TGameserverGameSession;
};

/// The client's live session in the local world (still, without its wandering monsters), with
/// the minimap storages the client hands it, drawn frame by frame as the window would.
class TWalkingLiveSessionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_World.setAmbientActivity(false);
        auto pMetaInfo = testsupport::testServerMetaInfo(m_World.gameServer());
        pMetaInfo->m_LoginCredentials.m_AccountName = QString::fromLatin1(TLocalWorld::AccountName);
        pMetaInfo->m_LoginCredentials.m_SessionKey = sessionKeyOf(m_World);
        pMetaInfo->m_Character.m_CharacterName = QString::fromLatin1(TLocalWorld::Character);
        ASSERT_FALSE(pMetaInfo->m_LoginCredentials.m_SessionKey.isEmpty());
        m_pSession = std::make_shared<TWalkingSession>(m_pFiles, testsupport::loadGeneratedAppearances(),
                                                       testsupport::generatedAppearanceInstanceFactory(), m_pOptions,
                                                       nullptr, nullptr);
        m_pSession->initializeWithMetaInfo(pMetaInfo);
        m_pSession->setMinimapStorages(m_pTiles, m_pMarkers);
        m_pTiles->setWorldMapStorage(m_pSession->getWorldMapStorage());
        m_pSession->handMovementIntentHandlerToLogin();
        m_pSession->startGameserverLogin();
        m_pSession->connectSession();
        ASSERT_TRUE(framesUntil([this] { return player() && player()->getPosition() == Start; }, 10000));
    }
    void TearDown() override
    {
        if (m_pSession) {
            m_pSession->disconnectSession();
        }
    }

    std::shared_ptr<creatures::TCreature> player() const { return m_pSession->getPlayerCreature().lock(); }
    std::shared_ptr<worldmap::TWorldMapStorage> map() const { return m_pSession->getWorldMapStorage(); }
    void publish(std::shared_ptr<input::IGameAction> pAction)
    {
        m_pSession->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(std::move(pAction));
    }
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
    bool framesUntil(const std::function<bool()> &condition, int timeoutMs = 5000)
    {
        return testsupport::waitUntil(
            [&] {
                m_pSession->onPrepareNextFrameToRender(shared::TMicroseconds(0));
                return condition();
            },
            timeoutMs);
    }
    /// The field on which the map shows the player, checked to be the only one.
    TWorldMapCoordinate shownAt() const
    {
        int fields = 0;
        for (const auto &entry : map()->getFieldsInVolume(map()->getStoredVolume())) {
            fields += entry.second->getStackPosition(player()->getPlaceholderInstance()) != NotOnField ? 1 : 0;
        }
        EXPECT_EQ(fields, 1) << "fields that show the player";
        return player()->getPosition();
    }
    TWorldMapCoordinate serverPosition() const
    {
        const shared::TCoordinate &position = m_World.player().m_Position;
        return {position.getX(), position.getY(), position.getZ()};
    }

    TLocalWorld m_World;
    testsupport::TTempBaseLayout m_Layout;
    std::shared_ptr<shared::TVelmoFileSystemHelper> m_pFiles = std::make_shared<shared::TVelmoFileSystemHelper>(
        m_Layout.baseDirectory(), std::make_shared<shared::TFileSystemHelper>());
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(m_pFiles);
    std::shared_ptr<minimap::TMinimapTileStorage> m_pTiles = std::make_shared<minimap::TMinimapTileStorage>();
    std::shared_ptr<minimap::TMinimapMarkerStorage> m_pMarkers = std::make_shared<minimap::TMinimapMarkerStorage>();
    std::shared_ptr<TWalkingSession> m_pSession;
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
    namespace proto = protobuf::protocol;
    m_World.setAnswerDelay(60000);
    pressAndRelease(2);
    ASSERT_EQ(shownAt(), EastOfStart);

    const TWorldMapCoordinate elsewhere(102, 101, 7);
    auto pMessage = std::make_shared<proto::GameserverMessage>();
    pMessage->set_type(proto::EGameserverMessageType_CreateOnMap);
    auto &create = *pMessage->MutableExtension(proto::GameserverMessageCreateOnMap::payload);
    create.mutable_position()->set_x(elsewhere.getX());
    create.mutable_position()->set_y(elsewhere.getY());
    create.mutable_position()->set_z(elsewhere.getZ());
    create.set_stack_position(1);
    create.mutable_object()->set_type_id(99);
    auto &creature = *create.mutable_object()->MutableExtension(proto::CreatureData::creature_data);
    creature.set_creature_id(TLocalWorld::PlayerId);
    creature.set_previous_creature_id(TLocalWorld::PlayerId);
    creature.set_direction(proto::EDirection_2);
    creature.set_unpassable(true);
    m_pSession->getProtocolMessageQueue()->enqueueGameserverMessage(pMessage);

    EXPECT_EQ(shownAt(), elsewhere);
    EXPECT_EQ(map()->getField(elsewhere)->getStackPosition(player()->getPlaceholderInstance()), 1);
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
