#include <functional>
#include <stdexcept>
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "../creatures/CreatureTestDoubles.h"
#include "support/TGeneratedAppearances.h"
#include "support/TManualClock.h"
#include "support/TTempBaseLayout.h"
#include "chat/TChatChannel.h"
#include "chat/TChatChannelStorage.h"
#include "chat/TGenericChatGameActionProvider.h"
#include "chat/TWhiteBlacklist.h"
#include "chat/TTextStorage.h"
#include "config/TClientOptions.h"
#include "chat/TLocalChatChannelIdentifier.h"
#include "creatures/TCreature.h"
#include "creatures/TVipStorage.h"
#include "creatures/TCreatureStorage.h"
#include "protocol/TProtocolMessageQueue.h"
#include "renderer/TRenderVolumeProvider.h"
#include "renderer/TWorldMapCamera.h"
#include "reporting/TBugReportProtocolMessageHandler.h"
#include "reporting/TRuleViolationProtocolMessageHandler.h"
#include "shared/TFileSystemHelper.h"
#include "velmoshared/TVelmoFileSystemHelper.h"
#include "worldmap/TWorldMapViewport.h"
#include "game/TExperienceCalculator.h"
#include "game/TGameActionRouter.h"
#include "game/TGameProtocolMessageHandler.h"
#include "game/TPlayerProtocolMessageHandler.h"
#include "game/TPremiumProtocolMessageHandler.h"
#include "game/TPremiumTimeStorage.h"
#include "game/TSpellStorage.h"
#include "game/TTemporaryAppearanceInstanceHolder.h"
#include "input/actions/TGameActionToggleMounted.h"
#include "effects/TEffectStorage.h"
#include "game/TGameSessionBase.h"
#include "game/TGameserverGameSessionMetaInfo.h"
#include "game/TPlayerData.h"
#include "game/TSessiondumpGameSessionMetaInfo.h"
#include "game/TTutorialSessiondumpGameSessionMetaInfo.h"
#include "creatures/TBattleListGameActionProvider.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "creatures/TUnjustifiedPointsStorage.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionChatChannel.h"
#include "input/actions/TGameActionAttackNextTarget.h"
#include "input/actions/TGameActionCreature.h"
#include "input/actions/TGameActionOpenStoreWithServiceType.h"
#include "market/TMarketAppearanceStorage.h"
#include "market/TMarketProtocolMessageHandler.h"
#include "market/TMarketStorage.h"
#include "prey/TPreyData.h"
#include "prey/TPreyProtocolMessageHandler.h"
#include "prey/TPreyStorage.h"
#include "input/actions/TGameActionPreySystem.h"
#include "support/PreyDataMessages.h"
#include "store/TStoreProtocolMessageHandler.h"
#include "store/TStoreStorage.h"
#include "input/actions/TGameActionStartTalkingToNPC.h"
#include "support/TLogCapture.h"
#include "velmoprotobuf/server-messages.pb.h"
#include "renderer/TWorldMapRenderProvider.h"
#include "worldmap/TAmbientLightStorage.h"
#include "worldmap/TWorldMapStorage.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapTileStorage.h"

namespace velmo::game {
namespace {

namespace proto = protobuf::protocol;

/// A server message as the translator hands it to the queue.
template <typename TPayload>
std::shared_ptr<proto::GameserverMessage> envelope(proto::EGameserverMessageType type, const TPayload &payload)
{
    auto pMessage = std::make_shared<proto::GameserverMessage>();
    pMessage->set_type(type);
    *pMessage->MutableExtension(TPayload::payload) = payload;
    return pMessage;
}

/// An envelope carrying one payload, filled by the given function.
template <typename TPayload, typename TFill>
std::shared_ptr<protobuf::protocol::GameserverMessage> envelope(TFill fill)
{
    auto pMessage = std::make_shared<protobuf::protocol::GameserverMessage>();
    fill(*pMessage->MutableExtension(TPayload::payload));
    return pMessage;
}

/// A replay-like session on a clock the test moves, counting its movement steps.
class TTestSession : public TGameSessionBase
{
public:
    using TGameSessionBase::getProtocolMessageQueue;
    using TGameSessionBase::onGameLoginSuccess;
    using TGameSessionBase::onSettingHintsFromServerChanged;
    using TGameSessionBase::TGameSessionBase;

    void initializeWithMetaInfo(std::shared_ptr<TGameSessionMetaInfo> pMetaInfo) override
    {
        TGameSessionBase::initializeWithMetaInfo(pMetaInfo);
        auto pReplay = requireMetaInfo<TSessiondumpGameSessionMetaInfo>(pMetaInfo);
        createStorages(pReplay);
        createProtocolMessageHandlers();
        createRenderProviders();
        createGameActionProvidersAndHandlers();
        connectProtocolMessageHandlers();
        connectGameActionRouting();
    }
    void connectSession() override {}
    void disconnectSession() override {}
    void advanceSessiondumpPlayback() override {}
    void processPlayerMovementIntents() override
    {
        ++m_MovementSteps;
        if (m_OnMovementStep)
            m_OnMovementStep();
    }
    std::shared_ptr<shared::IClockService> getClockService() const override { return m_pClock; }

    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    int m_MovementSteps = 0;
    std::function<void()> m_OnMovementStep;
};

class TGameSessionBaseTest : public ::testing::Test
{
protected:
    TGameSessionBaseTest()
    {
        config::TPlayerOptions tactics;
        tactics.m_CombatMode = 3;
        tactics.m_ChaseModeEnabled = false;
        m_pOptions->setPlayerOptions(tactics);
    }
    std::shared_ptr<TTestSession> makeSession()
    {
        return std::make_shared<TTestSession>(m_pFiles, velmo::testsupport::loadGeneratedAppearances(),
            velmo::testsupport::generatedAppearanceInstanceFactory(),
            m_pOptions, nullptr, nullptr);
    }
    std::shared_ptr<TTestSession> makeInitializedSession()
    {
        auto pSession = makeSession();
        pSession->initializeWithMetaInfo(std::make_shared<TSessiondumpGameSessionMetaInfo>());
        return pSession;
    }
    /// The player as the creature protocol handler announces it after the login.
    std::shared_ptr<creatures::TCreature> addPlayer(TTestSession &session, quint32 id)
    {
        auto pStorage = session.getCreatureStorage();
        pStorage->setPlayerCreatureId(id);
        auto pPlayer = pStorage->createCreature(id);
        pStorage->notifyPlayerAdded(pPlayer);
        return pPlayer;
    }

    /// The login of player 9 and the full map around (100, 100, 7) with only the player on its
    /// first field, (92, 94, 7), wearing Outfit (none for 0).
    static void enterWorld(protocol::TProtocolMessageQueue &Queue, quint32 Outfit)
    {
        using namespace protobuf::protocol;
        Queue.enqueueGameserverMessage(envelope<GameserverMessageLoginSuccess>(
            [](GameserverMessageLoginSuccess &login) { login.set_player_creature_id(9); }));
        Queue.enqueueGameserverMessage(envelope<GameserverMessageFullMap>([Outfit](GameserverMessageFullMap &map) {
            map.mutable_position()->set_x(100);
            map.mutable_position()->set_y(100);
            map.mutable_position()->set_z(7);
            MapField *pField = map.mutable_map_area()->add_fields();
            auto *pPlayer = pField->add_objects()->MutableExtension(CreatureData::creature_data);
            pPlayer->set_creature_id(9);
            if (Outfit != 0)
                pPlayer->mutable_outfit()->set_outfit_type_id(Outfit);
            pField->set_skip_count(2015);
        }));
    }

    testsupport::TTempBaseLayout m_Layout;
    std::shared_ptr<shared::TVelmoFileSystemHelper> m_pFiles = std::make_shared<shared::TVelmoFileSystemHelper>(
        m_Layout.baseDirectory(), std::make_shared<shared::TFileSystemHelper>());
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(m_pFiles);
};

TEST_F(TGameSessionBaseTest, initializationShouldBuildWhatConstructionLeftEmpty)
{
    auto pSession = makeSession();
    EXPECT_EQ(pSession->getProtocolMessageQueue(), nullptr);
    EXPECT_EQ(pSession->getCreatureStorage(), nullptr);
    ASSERT_NE(pSession->getPlayerData(), nullptr);
    EXPECT_EQ(pSession->getPlayerData()->getCombatMode(), 3) << "tactics come from the options";
    EXPECT_FALSE(pSession->getPlayerData()->isChaseEnabled());
    EXPECT_NE(pSession->getExperienceCalculator(), nullptr);
    EXPECT_NE(pSession->getGameActionRouter(), nullptr);
    EXPECT_TRUE(pSession->canChangePvPFrameSetting());
    EXPECT_EQ(pSession->getLatency().count(), 0);
    EXPECT_TRUE(pSession->getPlayerCreature().expired());

    auto pMetaInfo = std::make_shared<TSessiondumpGameSessionMetaInfo>();
    pMetaInfo->m_pQueueConfiguration = std::make_shared<protocol::TProtocolMessageQueueConfiguration>();
    pMetaInfo->m_MaximumNumberOfEffects = 123;
    pSession->initializeWithMetaInfo(pMetaInfo);
    EXPECT_NE(pSession->getProtocolMessageQueue(), nullptr);
    EXPECT_NE(pSession->getCreatureStorage(), nullptr);
    ASSERT_NE(pSession->getEffectStorage(), nullptr);
    EXPECT_EQ(pSession->getEffectStorage()->getMaximumNumberOfEffects(), 123) << "from the meta info";

    pSession->m_pClock->setMilliseconds(123456);
    EXPECT_EQ(pSession->getCurrentTime().count(), 123456) << "read from the session's clock";
}

TEST_F(TGameSessionBaseTest, wrongMetaInfoShouldBeRefusedBeforeAnythingIsBuilt)
{
    const std::shared_ptr<TGameSessionMetaInfo> wrongOnes[] = {std::make_shared<TGameserverGameSessionMetaInfo>(),
                                                               nullptr};
    for (const auto &pMetaInfo : wrongOnes) {
        auto pSession = makeSession();
        try {
            pSession->initializeWithMetaInfo(pMetaInfo);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument &error) {
            EXPECT_STREQ(error.what(), "wrong type of TGameSessionMetaInfo submitted");
        }
        EXPECT_EQ(pSession->getCreatureStorage(), nullptr);
    }
    auto pTutorial = makeSession();
    pTutorial->initializeWithMetaInfo(std::make_shared<TTutorialSessiondumpGameSessionMetaInfo>());
    EXPECT_NE(pTutorial->getCreatureStorage(), nullptr) << "the tutorial is a session dump too";
}

TEST_F(TGameSessionBaseTest, playerShouldBeKnownOnceTheStorageReportsIt)
{
    auto pSession = makeInitializedSession();
    std::vector<std::shared_ptr<creatures::TCreature>> announced;
    QObject context;
    QObject::connect(pSession.get(), &IGameSession::playerCreatureAddedToCreatureStorage, &context,
                     [&announced](std::weak_ptr<creatures::TCreature> pPlayer) { announced.push_back(pPlayer.lock()); });

    auto pPlayer = addPlayer(*pSession, 9);
    EXPECT_EQ(pSession->getPlayerCreature().lock(), pPlayer);
    EXPECT_EQ(announced, std::vector<std::shared_ptr<creatures::TCreature>>{pPlayer});
}

TEST_F(TGameSessionBaseTest, frameStepShouldCountAndAnimateThePlayerToTheNextFrameTime)
{
    auto pSession = makeInitializedSession();
    pSession->onPrepareNextFrameToRender(shared::TMicroseconds(0));
    EXPECT_EQ(pSession->getPreparedFrameCount(), 1) << "frames count without a player";
    EXPECT_EQ(pSession->m_MovementSteps, 1);

    auto pOutfit = std::make_shared<creatures::testing::TFakeOutfit>();
    addPlayer(*pSession, 9)->setOutfitInstance(pOutfit);
    pSession->m_pClock->m_Nanoseconds = 5'000'400'000; // 5,000,400 microseconds
    pSession->onPrepareNextFrameToRender(shared::TMicroseconds(16'700));
    EXPECT_EQ(pOutfit->m_AnimationTimes, std::vector<qint64>{5017}) << "(5,000,400 + 16,700) / 1,000";

    // A player object replaced in the storage is released, and frames go on without it.
    pSession->getCreatureStorage()->createCreature(9);
    EXPECT_TRUE(pSession->getPlayerCreature().expired());
    pSession->onPrepareNextFrameToRender(shared::TMicroseconds(0));
    EXPECT_EQ(pSession->getPreparedFrameCount(), 3);
    EXPECT_EQ(pSession->m_MovementSteps, 3);
}

TEST_F(TGameSessionBaseTest, experienceGainsShouldBeSampledByTheSessionsMinute)
{
    auto pSession = makeInitializedSession();
    auto pPlayerData = pSession->getPlayerData();
    pSession->m_pClock->setMilliseconds(100 * 60000);
    pPlayerData->setExperience(1000);
    pPlayerData->setExperience(1300);
    pSession->m_pClock->setMilliseconds(101 * 60000);
    pPlayerData->setExperience(1900);

    auto pCalculator = pSession->getExperienceCalculator();
    EXPECT_EQ(pCalculator->getExperiencePerMinute(114 * 60000), 60u) << "(300 + 600) / 15";
    EXPECT_EQ(pCalculator->getExperiencePerMinute(115 * 60000), 40u) << "minute 100 has left the window";
}

TEST_F(TGameSessionBaseTest, serverHintsAndLoginShouldReachTheSession)
{
    auto pSession = makeInitializedSession();
    QSignalSpy logins(pSession.get(), &IGameSession::gameLoginSuccessful);
    pSession->onGameLoginSuccess();
    EXPECT_EQ(logins.count(), 1);
    pSession->onSettingHintsFromServerChanged(false);
    EXPECT_FALSE(pSession->canChangePvPFrameSetting());
}

TEST_F(TGameSessionBaseTest, playerGameAndPremiumHandlersShouldBeBuiltAndHearTheirMessages)
{
    auto pUninitialized = makeSession();
    EXPECT_EQ(pUninitialized->getSpellStorage(), nullptr);
    EXPECT_EQ(pUninitialized->getPremiumProtocolMessageHandler(), nullptr);
    pUninitialized->setPremiumTimeStorage(nullptr); // before the handler exists: nothing to hand it to

    auto pSession = makeInitializedSession();
    ASSERT_NE(pSession->getSpellStorage(), nullptr);
    ASSERT_NE(pSession->getPlayerProtocolMessageHandler(), nullptr);
    ASSERT_NE(pSession->getGameProtocolMessageHandler(), nullptr);
    ASSERT_NE(pSession->getPremiumProtocolMessageHandler(), nullptr);
    ASSERT_NE(pSession->getTemporaryAppearanceInstanceHolder(), nullptr);
    auto pQueue = pSession->getProtocolMessageQueue();
    auto pPremium = std::make_shared<TPremiumTimeStorage>(pSession->m_pClock);
    pSession->m_pClock->m_DateTime = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    pSession->setPremiumTimeStorage(pPremium);
    QSignalSpy logins(pSession.get(), &IGameSession::gameLoginSuccessful);

    proto::GameserverMessagePlayerDataBasic basic;
    basic.set_vocation(proto::EVocation_Paladin);
    basic.set_is_premium(true);
    basic.set_premium_until(1700000000 + 2 * 86400);
    pQueue->enqueueGameserverMessage(envelope(proto::EGameserverMessageType_PlayerDataBasic, basic));
    EXPECT_EQ(pSession->getPlayerData()->getVocation(), 2) << "the player handler";
    EXPECT_EQ(pPremium->getRemainingPremiumDays(), 2) << "then the premium handler";

    proto::GameserverMessageLoginSuccess login;
    login.set_can_change_pvp_frame_setting(false);
    login.set_export_mode_button_enabled(true);
    pQueue->enqueueGameserverMessage(envelope(proto::EGameserverMessageType_LoginSuccess, login));
    EXPECT_TRUE(pSession->getPlayerData()->getPlayerOptionFlag());
    EXPECT_FALSE(pSession->canChangePvPFrameSetting());
    EXPECT_EQ(logins.count(), 1);

    pSession->m_pClock->setMilliseconds(1000);
    proto::GameserverMessageSpellDelay delay;
    delay.set_spell_id(1);
    delay.set_delay(500);
    pQueue->enqueueGameserverMessage(envelope(proto::EGameserverMessageType_SpellDelay, delay));
    EXPECT_EQ(pSession->getSpellStorage()->getRunningSpellCooldowns(1000).size(), 1u) << "on the session's clock";

    pSession->setPremiumTimeStorage(nullptr);
    basic.set_is_premium(false);
    pQueue->enqueueGameserverMessage(envelope(proto::EGameserverMessageType_PlayerDataBasic, basic));
    EXPECT_TRUE(pPremium->isPremium()) << "taken back from the session";
}

TEST_F(TGameSessionBaseTest, badServerDataShouldCostOnlyItsOwnMessage)
{
    auto pSession = makeInitializedSession();
    auto pQueue = pSession->getProtocolMessageQueue();
    proto::GameserverMessageSetTactics bad;
    bad.set_combat_mode(static_cast<proto::ECombatMode>(7));
    bad.set_pvp_mode(proto::EPvPMode_RedFist);
    EXPECT_NO_THROW(pQueue->enqueueGameserverMessage(envelope(proto::EGameserverMessageType_SetTactics, bad)));
    EXPECT_EQ(pSession->getPlayerData()->getPvPMode(), 0) << "nothing of it stored";

    proto::GameserverMessageSetTactics good;
    good.set_combat_mode(proto::ECombatMode_Offensive);
    good.set_pvp_mode(proto::EPvPMode_YellowHand);
    pQueue->enqueueGameserverMessage(envelope(proto::EGameserverMessageType_SetTactics, good));
    EXPECT_EQ(pSession->getPlayerData()->getPvPMode(), 2);
}

// The player handler hears the basic player data first and rejects an unknown vocation; the
// premium handler after it still learns the premium time from the same message.
TEST_F(TGameSessionBaseTest, aHandlerThatThrowsShouldNotHideTheMessageFromTheHandlersAfterIt)
{
    auto pSession = makeInitializedSession();
    auto pPremium = std::make_shared<TPremiumTimeStorage>(pSession->m_pClock);
    pSession->m_pClock->m_DateTime = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    pSession->setPremiumTimeStorage(pPremium);

    testsupport::TLogCapture log;
    proto::GameserverMessagePlayerDataBasic basic;
    basic.set_vocation(static_cast<proto::EVocation>(99));
    basic.set_is_premium(true);
    basic.set_premium_until(1700000000 + 3 * 86400);
    EXPECT_NO_THROW(pSession->getProtocolMessageQueue()->enqueueGameserverMessage(
        envelope(proto::EGameserverMessageType_PlayerDataBasic, basic)));

    EXPECT_EQ(pPremium->getRemainingPremiumDays(), 3);
    const QStringList errors = log.criticals();
    ASSERT_EQ(errors.size(), 1) << errors.join('\n').toStdString();
    EXPECT_TRUE(errors.first().contains("PlayerDataBasic")) << errors.first().toStdString();
    EXPECT_TRUE(errors.first().contains("unhandled enum value")) << errors.first().toStdString();
}

TEST_F(TGameSessionBaseTest, playerActionsAndMovementShouldTravelTheSessionsRouterAndQueue)
{
    auto pSession = makeInitializedSession();
    std::vector<int> seen;
    QObject context;
    QObject::connect(pSession->getGameActionRouter()->getInternalRouter().get(),
                     &TInternalGameActionRouter::publishGameActionInternal, &context,
                     [&seen](std::shared_ptr<input::IGameAction> pAction) { seen.push_back(pAction->getType()); });
    std::vector<int> clientMessages;
    QObject::connect(pSession->getProtocolMessageQueue().get(),
                     &protocol::TProtocolMessageQueue::clientMessageReadyToProcess, &context,
                     [&clientMessages](std::shared_ptr<proto::GameclientMessage> pMessage) {
                         clientMessages.push_back(pMessage->type());
                     });

    addPlayer(*pSession, 9);
    pSession->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<input::TGameActionToggleMounted>());
    proto::GameserverMessageSwitchPreset preset;
    preset.set_vocation(proto::EVocation_Knight);
    pSession->getProtocolMessageQueue()->enqueueGameserverMessage(
        envelope(proto::EGameserverMessageType_SwitchPreset, preset));
    EXPECT_EQ(seen, (std::vector<int>{52, 54, 158})) << "the player handlers publish on the session's router";

    auto pPlayerHandler = pSession->getPlayerProtocolMessageHandler();
    pPlayerHandler->sendGoPath({creatures::MovementEast});
    pPlayerHandler->sendRotateWestMessage();
    pPlayerHandler->onCancelMovement();
    EXPECT_EQ(clientMessages, (std::vector<int>{100, 114, 190})) << "movement reaches the queue in every session";
}

TEST_F(TGameSessionBaseTest, mapCreatureAndUnjustifiedPointsMessagesShouldReachTheirStorages)
{
    using namespace protobuf::protocol;
    auto pSession = makeSession();
    EXPECT_EQ(pSession->getWorldMapStorage(), nullptr);
    EXPECT_EQ(pSession->getUnjustifiedPointsStorage(), nullptr);
    EXPECT_NE(pSession->getCreatureMovementSpeedCalculator(), nullptr) << "made with the session";
    pSession->initializeWithMetaInfo(std::make_shared<TSessiondumpGameSessionMetaInfo>());
    ASSERT_NE(pSession->getWorldMapStorage(), nullptr);
    ASSERT_NE(pSession->getUnjustifiedPointsStorage(), nullptr);
    EXPECT_NE(pSession->getBattleListGameActionProvider(), nullptr);
    EXPECT_NE(pSession->getBattleListRenderProvider(), nullptr);
    auto pQueue = pSession->getProtocolMessageQueue();

    enterWorld(*pQueue, 0);
    pQueue->enqueueGameserverMessage(envelope<GameserverMessageUnjustifiedPoints>(
        [](GameserverMessageUnjustifiedPoints &points) { points.mutable_points_week()->set_progress(300); }));

    EXPECT_EQ(pSession->getWorldMapStorage()->getStoredVolume().getOrigin(), worldmap::TWorldMapCoordinate(99, 101, 0));
    EXPECT_TRUE(pSession->getWorldMapStorage()->hasField({92, 94, 7}));
    const auto pPlayer = pSession->getPlayerCreature().lock();
    ASSERT_NE(pPlayer, nullptr) << "the player described in the map was announced";
    EXPECT_EQ(pPlayer->getPosition(), worldmap::TWorldMapCoordinate(92, 94, 7));
    EXPECT_EQ(pSession->getUnjustifiedPointsStorage()->getWeekProgress(), 44);

    // A message whose handler fails is dropped; the next one is handled.
    testsupport::TLogCapture log;
    pQueue->enqueueGameserverMessage(
        envelope<GameserverMessageMoveCreature>([](GameserverMessageMoveCreature &move) { move.set_creature_id(5); }));
    pQueue->enqueueGameserverMessage(envelope<GameserverMessageCreatureHealth>([](GameserverMessageCreatureHealth &health) {
        health.mutable_creature()->set_previous_creature_id(9);
        health.mutable_creature()->set_creature_id(9);
        health.mutable_creature()->set_health_percent(40);
    }));
    EXPECT_EQ(pPlayer->getHealthPercent(), 40);
    EXPECT_TRUE(log.criticals().join('\n').contains(QStringLiteral("no creature with id 5 found")));
}

TEST_F(TGameSessionBaseTest, attackNextTargetShouldAttackTheNextCreatureOfTheBattleListOnTheSessionsRouter)
{
    using namespace protobuf::protocol;
    auto pSession = makeInitializedSession();
    auto pQueue = pSession->getProtocolMessageQueue();
    enterWorld(*pQueue, 0);
    pQueue->enqueueGameserverMessage(envelope<GameserverMessageCreateOnMap>([](GameserverMessageCreateOnMap &create) {
        create.mutable_position()->set_x(94);
        create.mutable_position()->set_y(95);
        create.mutable_position()->set_z(7);
        create.set_stack_position(1);
        auto *pCreature = create.mutable_object()->MutableExtension(CreatureData::creature_data);
        pCreature->set_creature_id(30);
        pCreature->set_creature_type(ECreatureType_1);
        pCreature->set_health_percent(100);
    }));
    pSession->onPrepareNextFrameToRender(shared::TMicroseconds(0));
    std::vector<quint32> attacked;
    QObject context;
    const auto pRouter = pSession->getGameActionRouter()->getInternalRouter();
    QObject::connect(pRouter.get(), &TInternalGameActionRouter::publishGameActionInternal, &context,
                     [&attacked](std::shared_ptr<input::IGameAction> pAction) {
                         if (const auto pAttack = std::dynamic_pointer_cast<input::TGameActionCreature>(pAction))
                             attacked.push_back(pAttack->getCreatureId());
                     });
    pRouter->handleGameActionInternal(std::make_shared<input::TGameActionAttackNextTarget>());
    EXPECT_EQ(attacked, (std::vector<quint32>{30}));
    EXPECT_EQ(pSession->getCreatureStorage()->getAttackTargetId(), 30u) << "the creatures handler heard it too";
}

TEST_F(TGameSessionBaseTest, connectionMessagesAndRequestsShouldReachNothingInAReplay)
{
    using namespace protobuf::protocol;
    auto pSession = makeInitializedSession();
    auto pQueue = pSession->getProtocolMessageQueue();
    QSignalSpy sent(pQueue.get(), &protocol::TProtocolMessageQueue::clientMessageReadyToProcess);
    QSignalSpy expected(pSession.get(), &IGameSession::expectDisconnect);
    QSignalSpy deaths(pSession->getGameProtocolMessageHandler().get(),
                      &TGameProtocolMessageHandler::requestOpenDeathDialog);

    pQueue->enqueueGameserverMessage(envelope<GameserverMessageLoginChallenge>([](auto &) {}));
    pQueue->enqueueGameserverMessage(envelope<GameserverMessagePing>([](auto &) {}));
    pQueue->enqueueGameserverMessage(envelope<GameserverMessagePendingStateEntered>([](auto &) {}));
    pQueue->enqueueGameserverMessage(envelope<GameserverMessageDead>([](auto &) {}));
    pSession->getCreatureStorage()->createCreature(7);
    pSession->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<input::TGameActionCreature>(input::GameActionTypeAttack, 7));
    EXPECT_EQ(pSession->getCreatureStorage()->getAttackTargetId(), 7u) << "handled, but not sent";
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_TRUE(expected.isEmpty());
    EXPECT_TRUE(deaths.isEmpty());
}

TEST_F(TGameSessionBaseTest, reportConfirmationShouldArriveButAReplaySendsNoReport)
{
    using namespace protobuf::protocol;
    auto pSession = makeInitializedSession();
    auto pQueue = pSession->getProtocolMessageQueue();
    ASSERT_NE(pSession->getBugReportProtocolMessageHandler(), nullptr);
    QSignalSpy confirmed(pSession->getRuleViolationProtocolMessageHandler().get(),
                         &reporting::TRuleViolationProtocolMessageHandler::ruleViolationReportConfirmed);
    int sent = 0;
    QObject::connect(pQueue.get(), &protocol::TProtocolMessageQueue::clientMessageReadyToProcess, pSession.get(),
                     [&sent] { ++sent; });

    GameserverMessageMessage confirmation;
    confirmation.set_mode(static_cast<EMessageMode>(38));
    pQueue->enqueueGameserverMessage(envelope(EGameserverMessageType_Message, confirmation));
    EXPECT_EQ(confirmed.count(), 1);

    pSession->getRuleViolationProtocolMessageHandler()->reportRuleViolation(0, 0, QStringLiteral("Abc"), QString(),
                                                                            QString(), 0);
    pSession->getBugReportProtocolMessageHandler()->reportTypo(QString(), QStringLiteral("A"), QStringLiteral("B"));
    EXPECT_EQ(sent, 0);
}

TEST_F(TGameSessionBaseTest, marketAndStoreShouldHearTheirMessagesAndTheStoreActionButAReplaySendsNothing)
{
    using namespace protobuf::protocol;
    auto pSession = makeInitializedSession();
    auto pQueue = pSession->getProtocolMessageQueue();
    const auto pMarket = pSession->getMarketStorage();
    ASSERT_NE(pMarket, nullptr);
    EXPECT_EQ(pMarket->getMarketAppearanceStorage()->getName(3031), QStringLiteral("coin"));
    int sent = 0;
    QObject::connect(pQueue.get(), &protocol::TProtocolMessageQueue::clientMessageReadyToProcess, pSession.get(),
                     [&sent] { ++sent; });
    QSignalSpy marketMessages(pSession->getMarketProtocolMessageHandler().get(),
                              &market::TMarketProtocolMessageHandler::requestMarketMessageDialog);
    QSignalSpy storeRequests(pSession->getStoreProtocolMessageHandler().get(),
                             &store::TStoreProtocolMessageHandler::sendOpenIngameShop);

    pQueue->enqueueGameserverMessage(envelope<GameserverMessageMarketEnter>([](GameserverMessageMarketEnter &enter) {
        InventoryTypeInfo &item = *enter.add_item_amounts();
        item.set_type_id(3031);
        item.set_count(12);
    }));
    pQueue->enqueueGameserverMessage(envelope<GameserverMessageMessage>([](GameserverMessageMessage &message) {
        message.set_mode(static_cast<EMessageMode>(42));
        message.set_text("Offer created.");
    }));
    pQueue->enqueueGameserverMessage(envelope<GameserverMessageCreditBalance>([](GameserverMessageCreditBalance &credits) {
        credits.set_has_balance_(true);
        credits.mutable_balance()->set_total_credits(30);
        credits.mutable_balance()->set_transferable_credits(20);
    }));
    EXPECT_EQ(pMarket->getDepotCount(3031), 12);
    EXPECT_EQ(pMarket->getDepotCount(market::TMarketStorage::StoreCoinTypeID), 20);
    EXPECT_EQ(marketMessages.count(), 1);
    EXPECT_EQ(pSession->getStoreStorage()->getBalance().m_TotalCredits, 30);

    pSession->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<input::TGameActionOpenStoreWithServiceType>(0));
    pSession->getMarketProtocolMessageHandler()->browseHistory();
    EXPECT_EQ(storeRequests.count(), 1) << "handled, but not sent";
    EXPECT_EQ(sent, 0);
}

TEST_F(TGameSessionBaseTest, preyMessagesShouldFillThePreySlotsWhoseRequestsAReplayDoesNotSend)
{
    using namespace protobuf::protocol;
    auto pSession = makeInitializedSession();
    auto pQueue = pSession->getProtocolMessageQueue();
    const auto pPrey = pSession->getPreyStorage();
    ASSERT_NE(pPrey, nullptr);
    int sent = 0;
    QObject::connect(pQueue.get(), &protocol::TProtocolMessageQueue::clientMessageReadyToProcess, pSession.get(),
                     [&sent] { ++sent; });
    QSignalSpy preyRequests(pSession->getPreyProtocolMessageHandler().get(),
                            &prey::TPreyProtocolMessageHandler::sendPreyAction);
    QSignalSpy preyDialogs(pSession->getPreyProtocolMessageHandler().get(),
                           &prey::TPreyProtocolMessageHandler::requestShowMessageDialog);

    GameserverMessagePreyData active = testsupport::preyDataMessage(
        0, prey::STATE_ACTIVE, {"torch"}, tools::TSyntheticAppearanceCatalogue::AnimatedObject);
    active.set_bonus_type(EPreyBonusType_3);
    pQueue->enqueueGameserverMessage(envelope(EGameserverMessageType_PreyData, active));
    pQueue->enqueueGameserverMessage(envelope<GameserverMessageResourceBalance>([](GameserverMessageResourceBalance &b) {
        b.set_resource_type(EResourceType_PreyBonusRerolls);
        b.set_balance(3);
    }));
    pQueue->enqueueGameserverMessage(envelope<GameserverMessageShowMessageDialog>([](GameserverMessageShowMessageDialog &d) {
        d.set_dialog_type(EMessageDialogType_20);
        d.set_message("Your prey bonus was rerolled.");
    }));
    EXPECT_EQ(pPrey->getPreyData()[0]->getState(), prey::STATE_ACTIVE);
    EXPECT_EQ(pPrey->getBonusRerollAmount(), 3u);
    EXPECT_EQ(preyDialogs.count(), 1);

    // The frame step moves the prey's picture on.
    QSignalSpy pictureChanged(pPrey->getPreyData()[0].get(), &prey::TPreyData::monsterIconChanged);
    for (int frame = 1; frame <= 40 && pictureChanged.isEmpty(); ++frame) {
        pSession->m_pClock->m_Nanoseconds = frame * 50'000'000LL;
        pSession->onPrepareNextFrameToRender(shared::TMicroseconds(0));
    }
    EXPECT_FALSE(pictureChanged.isEmpty());

    pSession->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<input::TGameActionPreySystem>(175, 0));
    EXPECT_EQ(preyRequests.count(), 1) << "handled, but not sent";
    EXPECT_EQ(sent, 0);
}

TEST_F(TGameSessionBaseTest, creatureActionsShouldBeHeardOnTheSessionsRouter)
{
    auto pSession = makeInitializedSession();
    pSession->getCreatureStorage()->createCreature(7);
    pSession->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<input::TGameActionCreature>(input::GameActionTypeAttack, 7));
    EXPECT_EQ(pSession->getCreatureStorage()->getAttackTargetId(), 7u);
}

TEST_F(TGameSessionBaseTest, vipMessagesShouldFillTheVipListWhoseLoginNoticesTravelTheRouter)
{
    auto pSession = makeInitializedSession();
    ASSERT_NE(pSession->getVipStorage(), nullptr);
    std::vector<int> seen;
    QObject context;
    QObject::connect(pSession->getGameActionRouter()->getInternalRouter().get(),
                     &TInternalGameActionRouter::publishGameActionInternal, &context,
                     [&seen](std::shared_ptr<input::IGameAction> pAction) { seen.push_back(pAction->getType()); });
    auto pQueue = pSession->getProtocolMessageQueue();

    proto::GameserverMessageBuddyData data;
    data.mutable_buddy()->set_creature_id(42);
    data.mutable_buddy()->set_name("Mira");
    data.mutable_buddy()->set_notify_login(true);
    data.mutable_buddy()->set_status(proto::EBuddyStatus_0);
    pQueue->enqueueGameserverMessage(envelope(proto::EGameserverMessageType_BuddyData, data));
    proto::GameserverMessageBuddyStatusChange change;
    change.mutable_buddy()->set_creature_id(42);
    change.mutable_buddy()->set_status(proto::EBuddyStatus_1);
    pQueue->enqueueGameserverMessage(envelope(proto::EGameserverMessageType_BuddyStatusChange, change));

    EXPECT_EQ(pSession->getVipStorage()->vipByName("Mira").state, creatures::EVipState::Online);
    EXPECT_EQ(seen, (std::vector<int>{input::GameActionTypeSetStatusLine, input::GameActionTypeAddTextMessageToChat}));
}

TEST_F(TGameSessionBaseTest, talkingToAnNpcShouldOpenTheLocalChatBeforeGreeting)
{
    auto pSession = makeInitializedSession();
    addPlayer(*pSession, 9)->setPosition({100, 100, 7});
    pSession->getCreatureStorage()->createCreature(50)->setPosition({101, 100, 7});
    std::vector<std::shared_ptr<input::IGameAction>> seen;
    QObject context;
    QObject::connect(pSession->getGameActionRouter()->getInternalRouter().get(),
                     &TInternalGameActionRouter::publishGameActionInternal, &context,
                     [&seen](std::shared_ptr<input::IGameAction> pAction) { seen.push_back(pAction); });

    pSession->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<input::TGameActionStartTalkingToNPC>(50));

    // The handler publishes while the request is delivered, so its actions reach this late
    // listener before the request itself.
    ASSERT_EQ(seen.size(), 3u);
    const auto pChannel = std::dynamic_pointer_cast<input::TGameActionChatChannel>(seen[0]);
    ASSERT_TRUE(pChannel && pChannel->getChannelIdentifier());
    EXPECT_EQ(pChannel->getType(), input::GameActionTypeOpenChatChannel);
    EXPECT_EQ(*pChannel->getChannelIdentifier(), chat::TLocalChatChannelIdentifier());
    EXPECT_EQ(seen[1]->getType(), input::GameActionTypeSetCurrentChatChannelInputText) << "then \"Hi\"";
    EXPECT_EQ(seen[2]->getType(), input::GameActionTypeStartTalkingToNPC);
}

TEST_F(TGameSessionBaseTest, theMapHandlersShouldRecordSeenFieldsOnlyWhileTheSessionHasTheMinimap)
{
    using namespace protobuf::protocol;
    auto pSession = makeSession();
    pSession->initializeWithMetaInfo(std::make_shared<TSessiondumpGameSessionMetaInfo>());
    auto pTiles = std::make_shared<minimap::TMinimapTileStorage>();
    pTiles->setWorldMapStorage(pSession->getWorldMapStorage());
    pSession->setMinimapStorages(pTiles, std::make_shared<minimap::TMinimapMarkerStorage>());
    const auto fullMapAt = [](int x) {
        return envelope<GameserverMessageFullMap>([x](GameserverMessageFullMap &map) {
            map.mutable_position()->set_x(x);
            map.mutable_position()->set_y(100);
            map.mutable_position()->set_z(7);
            map.mutable_map_area()->add_fields()->set_skip_count(2015); // one field without objects
        });
    };

    pSession->getProtocolMessageQueue()->enqueueGameserverMessage(fullMapAt(100));
    EXPECT_EQ(pTiles->currentFloor(), 7);
    EXPECT_EQ(pTiles->waypointCosts()->count({92, 94, 7}), 1u) << "the first field of the map";

    pSession->setMinimapStorages(nullptr, nullptr);
    pSession->getProtocolMessageQueue()->enqueueGameserverMessage(fullMapAt(200));
    EXPECT_EQ(pTiles->waypointCosts()->count({192, 94, 7}), 0u) << "released";
}

TEST_F(TGameSessionBaseTest, automapFlagsShouldBecomeMarkersAtTheSessionsTimeOnlyWhileItHasTheMarkers)
{
    using namespace protobuf::protocol;
    auto pSession = makeInitializedSession();
    pSession->m_pClock->m_DateTime = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC);
    auto pMarkers = std::make_shared<minimap::TMinimapMarkerStorage>();
    // Handed over twice, as a session that becomes current again is: still one handler.
    pSession->setMinimapStorages(nullptr, pMarkers);
    pSession->setMinimapStorages(nullptr, pMarkers);
    QSignalSpy changes(pMarkers.get(), &minimap::TMinimapMarkerStorage::markersChanged);
    const auto flagAt = [](int x) {
        return envelope<GameserverMessageAutomapFlag>([x](GameserverMessageAutomapFlag &flag) {
            flag.mutable_position()->set_x(x);
            flag.mutable_position()->set_y(200);
            flag.mutable_position()->set_z(7);
            flag.set_mark_type(5);
            flag.set_description("Bridge");
        });
    };

    pSession->getProtocolMessageQueue()->enqueueGameserverMessage(flagAt(100));
    EXPECT_EQ(changes.count(), 1);
    const auto pMarker = pMarkers->marker({100, 200, 7});
    ASSERT_TRUE(pMarker);
    EXPECT_EQ(pMarker->m_SymbolId, 5);
    EXPECT_EQ(pMarker->m_Description, QStringLiteral("Bridge"));
    EXPECT_EQ(pMarker->m_LastModified, pSession->m_pClock->m_DateTime);

    pSession->setMinimapStorages(nullptr, nullptr);
    pSession->getProtocolMessageQueue()->enqueueGameserverMessage(flagAt(300));
    EXPECT_EQ(pMarkers->markers().size(), 1u) << "released";
}

TEST_F(TGameSessionBaseTest, chatStoragesShouldBeBuiltFollowThePlayerAndHearTutorialHints)
{
    auto pSession = makeSession();
    EXPECT_EQ(pSession->getTextStorage(), nullptr);
    EXPECT_EQ(pSession->getChatChannelStorage(), nullptr);
    pSession->onPrepareNextFrameToRender(shared::TMicroseconds(0)); // a frame before the build is harmless
    auto pMetaInfo = std::make_shared<TSessiondumpGameSessionMetaInfo>();
    pMetaInfo->m_MaximumChatBacklogLength = 5;
    pSession->initializeWithMetaInfo(pMetaInfo);

    const auto pChannels = pSession->getChatChannelStorage();
    ASSERT_NE(pChannels, nullptr);
    for (int index = 0; index < 6; ++index) {
        pChannels->addServerLogEntry(QDateTime(), Qt::white, QStringLiteral("notice"));
    }
    EXPECT_EQ(pChannels->getServerLogChannel()->entryCount(), 5) << "the backlog limit of the meta info";

    // The player stands far from the NPC, so the next frame drops the NPC's waiting lines.
    const auto pTexts = pSession->getTextStorage();
    ASSERT_NE(pTexts, nullptr);
    addPlayer(*pSession, 9)->setPosition({10, 10, 7});
    pTexts->startNpcBubble(QStringLiteral("Oswald"), Qt::yellow, {100, 100, 7});
    pTexts->addNpcBubbleText(QStringLiteral("Oswald"), QStringLiteral("one"));
    pTexts->addNpcBubbleText(QStringLiteral("Oswald"), QStringLiteral("two"));
    ASSERT_EQ(pTexts->npcBubblePendingCount(), 1);
    pSession->onPrepareNextFrameToRender(shared::TMicroseconds(0));
    EXPECT_EQ(pTexts->npcBubblePendingCount(), 0);

    std::vector<int> seen;
    QObject context;
    QObject::connect(pSession->getGameActionRouter()->getInternalRouter().get(),
                     &TInternalGameActionRouter::publishGameActionInternal, &context,
                     [&seen](std::shared_ptr<input::IGameAction> pAction) { seen.push_back(pAction->getType()); });
    protobuf::protocol::GameserverMessageTutorialHint hint;
    hint.set_hint_id(2);
    pSession->getProtocolMessageQueue()->enqueueGameserverMessage(
        envelope(protobuf::protocol::EGameserverMessageType_TutorialHint, hint));
    EXPECT_EQ(seen, std::vector<int>{input::GameActionTypeShowTutorialHint});
    EXPECT_NE(pSession->getTutorialProtocolMessageHandler(), nullptr);
}

TEST_F(TGameSessionBaseTest, theWhiteBlacklistShouldReachTheNameActionsWheneverItIsHandedOver)
{
    const auto pList = std::make_shared<chat::TWhiteBlacklist>(m_pOptions);
    const auto offersIgnore = [](const TTestSession &session) {
        std::vector<std::shared_ptr<input::IGameAction>> actions;
        session.getGenericChatGameActionProvider()->collectGameActions(actions, QStringLiteral("Mira"));
        return std::any_of(actions.begin(), actions.end(), [](const auto &pAction) {
            return pAction->getType() == input::GameActionTypeIgnoreName;
        });
    };
    auto pEarly = makeSession();
    pEarly->setWhiteBlacklist(pList);
    pEarly->initializeWithMetaInfo(std::make_shared<TSessiondumpGameSessionMetaInfo>());
    EXPECT_TRUE(offersIgnore(*pEarly)) << "handed over before the build";

    auto pSession = makeInitializedSession();
    EXPECT_FALSE(offersIgnore(*pSession));
    pSession->setWhiteBlacklist(pList);
    EXPECT_TRUE(offersIgnore(*pSession));
    pSession->setWhiteBlacklist(nullptr);
    EXPECT_FALSE(offersIgnore(*pSession)) << "taken back when the session is released";
}

TEST_F(TGameSessionBaseTest, theViewShouldFollowTheMapCentreAndThenThePlayerEveryFrame)
{
    using namespace protobuf::protocol;
    auto pSession = makeInitializedSession();
    const auto pViewport = pSession->getWorldMapViewport();
    const auto pCamera = pSession->getWorldMapCamera();
    const auto pRenderVolume = pSession->getRenderVolumeProvider();
    ASSERT_NE(pViewport, nullptr);
    ASSERT_NE(pCamera, nullptr);
    ASSERT_NE(pRenderVolume, nullptr);
    EXPECT_EQ(pViewport->getStoredVolume().getExtent(), worldmap::TWorldMapExtent(18, 14, 8)) << "the margins";

    pSession->getProtocolMessageQueue()->enqueueGameserverMessage(
        envelope<GameserverMessageFullMap>([](GameserverMessageFullMap &map) {
            map.mutable_position()->set_x(50);
            map.mutable_position()->set_y(60);
            map.mutable_position()->set_z(7);
            map.mutable_map_area()->add_fields()->set_skip_count(2015);
        }));
    EXPECT_EQ(pViewport->getCenterField(), worldmap::TWorldMapCoordinate(50, 60, 7)) << "the map handler centres";

    addPlayer(*pSession, 9)->setPosition({100, 100, 7});
    pSession->onPrepareNextFrameToRender(shared::TMicroseconds(0));
    EXPECT_EQ(pViewport->getCenterField(), worldmap::TWorldMapCoordinate(100, 100, 7));
    // The visible top-left field (93, 95, 7) shares its pixels with (100, 102, 0).
    EXPECT_EQ(pCamera->getViewPositionX(), 100.0F * 32);
    EXPECT_EQ(pCamera->getViewPositionY(), 102.0F * 32);
    EXPECT_EQ(pCamera->mapToWorld(QPoint(0, 0)), QPoint(3200, 3264));
    EXPECT_EQ(pRenderVolume->getRenderVolume().getOrigin(), worldmap::TWorldMapCoordinate(99, 101, 0));
}

TEST_F(TGameSessionBaseTest, frameStepShouldAdvanceTheWorldThenFollowThePlayerThenBuildTheDrawList)
{
    using namespace protobuf::protocol;
    auto pSession = makeInitializedSession();
    ASSERT_NE(pSession->getAmbientLightStorage(), nullptr);
    ASSERT_NE(pSession->getWorldMapRenderProvider(), nullptr);
    auto pQueue = pSession->getProtocolMessageQueue();
    enterWorld(*pQueue, 128);
    pQueue->enqueueGameserverMessage(envelope<GameserverMessageAmbientLight>([](GameserverMessageAmbientLight &light) {
        light.set_light_intensity(250);
        light.set_light_color(215);
    }));
    EXPECT_EQ(pSession->getAmbientLightStorage()->getAmbientLight().m_Intensity, 250u) << "the first light at once";
    pQueue->enqueueGameserverMessage(envelope<GameserverMessageAmbientLight>([](GameserverMessageAmbientLight &light) {
        light.set_light_intensity(40);
        light.set_light_color(215);
    }));

    // The movement step comes after the render volume and before the draw list.
    worldmap::TWorldMapCuboid volumeAtMovementStep;
    std::size_t drawCommandsAtMovementStep = 1;
    pSession->m_OnMovementStep = [&] {
        volumeAtMovementStep = pSession->getRenderVolumeProvider()->getRenderVolume();
        drawCommandsAtMovementStep = pSession->getWorldMapRenderProvider()->getDrawCommands()->size();
    };
    pSession->m_pClock->setMilliseconds(1'000);
    pSession->onPrepareNextFrameToRender(shared::TMicroseconds(0));
    EXPECT_EQ(drawCommandsAtMovementStep, 0u);
    EXPECT_EQ(volumeAtMovementStep.getOrigin().getZ(), 0) << "the surface view: every floor";
    EXPECT_EQ(pSession->getWorldMapViewport()->getCenterField(), worldmap::TWorldMapCoordinate(92, 94, 7));
    EXPECT_FALSE(pSession->getWorldMapRenderProvider()->getDrawCommands()->empty()) << "the player";
    EXPECT_EQ(pSession->getAmbientLightStorage()->getAmbientLight().m_Intensity, 225u) << "1,000 ms: 25 steps";

    // The next frame is predicted 8 ms after the clock: another 1,000 ms of fading.
    pSession->m_pClock->setMilliseconds(1'992);
    pSession->onPrepareNextFrameToRender(shared::TMicroseconds(8'000));
    EXPECT_EQ(pSession->getAmbientLightStorage()->getAmbientLight().m_Intensity, 200u);
}

TEST_F(TGameSessionBaseTest, highlightingACreatureShouldHighlightItOnTheMap)
{
    auto pSession = makeInitializedSession();
    auto pCreature = pSession->getCreatureStorage()->createCreature(17);
    pSession->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<input::TGameActionCreature>(input::GameActionTypeHighlightCreature, 17));
    EXPECT_EQ(pSession->getWorldMapRenderProvider()->getHighlightedInstance(),
              static_cast<const worldmap::IWorldMapAppearanceInstance *>(pCreature->getPlaceholderInstance().get()));
}

} // namespace
} // namespace velmo::game
