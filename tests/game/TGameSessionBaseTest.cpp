/*
 * Drives one game session at a time through its getters, signals and server message queue, and
 * checks that its parts are wired to each other. A session comes to life in two phases:
 * construction supplies player data, the experience calculator and the action router, and
 * initializeWithMetaInfo then builds the message queue, the storages and the premium handler.
 * After that a test pushes messages into the queue, moves the session's clock or asks for the next
 * frame, and reads the result back directly. Each test makes its own session, so no state passes
 * between tests.
 */
#include "TGameSessionBaseTest.h"

namespace velmo::game {
namespace {

using namespace sessiontest;

TEST_F(TGameSessionBaseTest, initializationShouldBuildWhatConstructionLeftEmpty)
{
    auto pSession = makeSession();
    // Before initialization these getters return null, so callers must not use the queue or
    // creature storage of a session that is merely constructed. Player data, the experience
    // calculator and the router are usable already.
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
    // An arbitrary value that is easy to recognise, so that finding it again in the effect storage
    // shows it was passed through.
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
    // A meta info of another session kind and a null pointer take the same path: both must end in
    // the same exception with the same text.
    const std::shared_ptr<TGameSessionMetaInfo> wrongOnes[] = {std::make_shared<TGameserverGameSessionMetaInfo>(),
                                                               nullptr};
    for (const auto &pMetaInfo : wrongOnes) {
        auto pSession = makeSession();
        try {
            pSession->initializeWithMetaInfo(pMetaInfo);
            // Reached when the call returns normally. The failure is non-fatal, so the loop still
            // checks the storage and goes on to the next entry; an exception of another type would
            // leave the try block and fail the test.
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument &error) {
            EXPECT_STREQ(error.what(), "wrong type of TGameSessionMetaInfo submitted");
        }
        // The storage is still null after the refusal, so the type check has to run before the
        // first part is built. Otherwise a rejected call would leave a half-initialized session.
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
    // Declared after the vector that the lambda writes to, so it is destroyed first. That cuts the
    // connection before the vector goes away, and no late signal can write to a dead object.
    QObject context;
    QObject::connect(pSession.get(), &IGameSession::playerCreatureAddedToCreatureStorage, &context,
                     [&announced](std::weak_ptr<creatures::TCreature> pPlayer) { announced.push_back(pPlayer.lock()); });

    // The player must be added after the connection is made, because the signal is emitted while
    // the storage reports the creature.
    auto pPlayer = addPlayer(*pSession, 9);
    EXPECT_EQ(pSession->getPlayerCreature().lock(), pPlayer);
    // Comparing with a one-element list checks two things: the announced object is the very one
    // that was stored, and it was announced exactly once.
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
    // The odd 400 microseconds show where rounding takes place. The sum is 5,017,100 microseconds,
    // which gives 5,017 ms; cutting the clock to whole milliseconds first would give 5,016,700 and
    // so 5,016 ms.
    pSession->m_pClock->m_Nanoseconds = 5'000'400'000; // 5,000,400 microseconds
    pSession->onPrepareNextFrameToRender(shared::TMicroseconds(16'700));
    EXPECT_EQ(pOutfit->m_AnimationTimes, std::vector<qint64>{5017}) << "(5,000,400 + 16,700) / 1,000";

    // A player object replaced in the storage is released, and frames go on without it.
    pSession->getCreatureStorage()->createCreature(9);
    // The session holds the player weakly. The pointer from addPlayer was used as a temporary and
    // not kept here, so once the storage replaces creature 9 nothing owns the old object.
    EXPECT_TRUE(pSession->getPlayerCreature().expired());
    pSession->onPrepareNextFrameToRender(shared::TMicroseconds(0));
    // Three frame steps so far: before there was a player, with one, and after it was released.
    // Both counters rise by one for each, whatever the state of the player.
    EXPECT_EQ(pSession->getPreparedFrameCount(), 3);
    EXPECT_EQ(pSession->m_MovementSteps, 3);
}

TEST_F(TGameSessionBaseTest, experienceGainsShouldBeSampledByTheSessionsMinute)
{
    auto pSession = makeInitializedSession();
    auto pPlayerData = pSession->getPlayerData();
    pSession->m_pClock->setMilliseconds(100 * 60000);
    // The first value sets the baseline and is not a gain. The next call adds 300 in minute 100,
    // and the one after the clock moves adds 600 in minute 101.
    pPlayerData->setExperience(1000);
    pPlayerData->setExperience(1300);
    pSession->m_pClock->setMilliseconds(101 * 60000);
    pPlayerData->setExperience(1900);

    auto pCalculator = pSession->getExperienceCalculator();
    // The window is 15 minutes long and includes the current one. At minute 114 it covers 100 to
    // 114 and holds both gains; at 115 it covers 101 to 115, leaving 600 / 15 = 40.
    EXPECT_EQ(pCalculator->getExperiencePerMinute(114 * 60000), 60u) << "(300 + 600) / 15";
    EXPECT_EQ(pCalculator->getExperiencePerMinute(115 * 60000), 40u) << "minute 100 has left the window";
}

TEST_F(TGameSessionBaseTest, serverHintsAndLoginShouldReachTheSession)
{
    auto pSession = makeInitializedSession();
    QSignalSpy logins(pSession.get(), &IGameSession::gameLoginSuccessful);
    pSession->onGameLoginSuccess();
    EXPECT_EQ(logins.count(), 1);
    // The setting starts out as true, so reading false afterwards proves that the hint was stored.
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
    // Built on the session's own clock, so the date set on the next line is also the one from
    // which the remaining days are counted.
    auto pPremium = std::make_shared<TPremiumTimeStorage>(pSession->m_pClock);
    pSession->m_pClock->m_DateTime = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    pSession->setPremiumTimeStorage(pPremium);
    QSignalSpy logins(pSession.get(), &IGameSession::gameLoginSuccessful);

    proto::GameserverMessagePlayerDataBasic basic;
    basic.set_vocation(proto::EVocation_Paladin);
    basic.set_is_premium(true);
    basic.set_premium_until(1700000000 + 2 * 86400);
    // The queue delivers during this call: the checks below read the results without running an
    // event loop. One message serves two handlers, the vocation going to player data and the
    // premium fields to the premium storage.
    pQueue->enqueueGameserverMessage(envelope(proto::EGameserverMessageType_PlayerDataBasic, basic));
    EXPECT_EQ(pSession->getPlayerData()->getVocation(), 2) << "the player handler";
    EXPECT_EQ(pPremium->getRemainingPremiumDays(), 2) << "then the premium handler";

    proto::GameserverMessageLoginSuccess login;
    login.set_can_change_pvp_frame_setting(false);
    login.set_export_mode_button_enabled(true);
    pQueue->enqueueGameserverMessage(envelope(proto::EGameserverMessageType_LoginSuccess, login));
    // The export button field of the login message ends up as the player option flag, while the
    // PvP frame field goes to the session.
    EXPECT_TRUE(pSession->getPlayerData()->getPlayerOptionFlag());
    EXPECT_FALSE(pSession->canChangePvPFrameSetting());
    EXPECT_EQ(logins.count(), 1);

    pSession->m_pClock->setMilliseconds(1000);
    proto::GameserverMessageSpellDelay delay;
    delay.set_spell_id(1);
    delay.set_delay(500);
    pQueue->enqueueGameserverMessage(envelope(proto::EGameserverMessageType_SpellDelay, delay));
    // The delay starts at clock time 1,000 and lasts 500 ms, so it ends at 1,500 and is still
    // running when asked at 1,000. A start time of 0 would have ended it at 500.
    EXPECT_EQ(pSession->getSpellStorage()->getRunningSpellCooldowns(1000).size(), 1u) << "on the session's clock";

    // Null is accepted after the handler exists as well, and detaches the storage. The following
    // message says the premium is over, yet the detached storage keeps its earlier state.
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
    // A valid PvP mode is paired with the bad combat mode on purpose. If the handler stored fields
    // one by one as it converted them, this one could slip through; the message has to be taken
    // whole or not at all.
    bad.set_pvp_mode(proto::EPvPMode_RedFist);
    EXPECT_NO_THROW(pQueue->enqueueGameserverMessage(envelope(proto::EGameserverMessageType_SetTactics, bad)));
    EXPECT_EQ(pSession->getPlayerData()->getPvPMode(), 0) << "nothing of it stored";

    proto::GameserverMessageSetTactics good;
    good.set_combat_mode(proto::ECombatMode_Offensive);
    good.set_pvp_mode(proto::EPvPMode_YellowHand);
    pQueue->enqueueGameserverMessage(envelope(proto::EGameserverMessageType_SetTactics, good));
    // The same queue still delivers after the failed message, so one conversion error does not
    // block later traffic.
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

    // Must exist before the message is queued, since the error is logged during that call.
    testsupport::TLogCapture log;
    proto::GameserverMessagePlayerDataBasic basic;
    basic.set_vocation(static_cast<proto::EVocation>(99));
    basic.set_is_premium(true);
    basic.set_premium_until(1700000000 + 3 * 86400);
    EXPECT_NO_THROW(pSession->getProtocolMessageQueue()->enqueueGameserverMessage(
        envelope(proto::EGameserverMessageType_PlayerDataBasic, basic)));

    EXPECT_EQ(pPremium->getRemainingPremiumDays(), 3);
    const QStringList errors = log.criticals();
    // Fatal on purpose, because first() below needs a non-empty list. Exactly one entry also means
    // that the failure is reported once and that the premium handler adds no error of its own.
    ASSERT_EQ(errors.size(), 1) << errors.join('\n').toStdString();
    EXPECT_TRUE(errors.first().contains("PlayerDataBasic")) << errors.first().toStdString();
    EXPECT_TRUE(errors.first().contains("unhandled enum value")) << errors.first().toStdString();
}

TEST_F(TGameSessionBaseTest, playerActionsAndMovementShouldTravelTheSessionsRouterAndQueue)
{
    auto pSession = makeInitializedSession();
    // Both collectors are connected before the player is added, so they record everything
    // published from that point on. The later comparisons are exact: a missing, extra or reordered
    // entry fails.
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
    // The three handler calls above, a one-step path, a turn and a cancel, appear as three message
    // types in call order.
    EXPECT_EQ(clientMessages, (std::vector<int>{100, 114, 190})) << "movement reaches the queue in every session";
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
            // The map data must account for the whole stored volume: 18 x 14 x 8 is 2,016 fields,
            // which is this one entry plus the 2,015 skipped after it.
            map.mutable_map_area()->add_fields()->set_skip_count(2015);
        }));
    // No frame has been prepared yet, so this centre comes from the map message alone. The frame
    // step below then replaces it with the player's position.
    EXPECT_EQ(pViewport->getCenterField(), worldmap::TWorldMapCoordinate(50, 60, 7)) << "the map handler centres";

    addPlayer(*pSession, 9)->setPosition({100, 100, 7});
    pSession->onPrepareNextFrameToRender(shared::TMicroseconds(0));
    EXPECT_EQ(pViewport->getCenterField(), worldmap::TWorldMapCoordinate(100, 100, 7));
    // The visible top-left field (93, 95, 7) shares its pixels with (100, 102, 0).
    EXPECT_EQ(pCamera->getViewPositionX(), 100.0F * 32);
    // Going up one floor shifts a field by one in x and y to keep the same pixels. From floor 7 to
    // floor 0 that is seven: 93 + 7 = 100 and 95 + 7 = 102, each times 32 pixels per field.
    EXPECT_EQ(pCamera->getViewPositionY(), 102.0F * 32);
    EXPECT_EQ(pCamera->mapToWorld(QPoint(0, 0)), QPoint(3200, 3264));
    // The render volume starts one field before the top-left field (100, 102, 0) in both x and y.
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
    // Unlike the first light, this one is a target to fade towards. The intensity stays at 250
    // until a frame step moves it.
    pQueue->enqueueGameserverMessage(envelope<GameserverMessageAmbientLight>([](GameserverMessageAmbientLight &light) {
        light.set_light_intensity(40);
        light.set_light_color(215);
    }));

    // The movement step comes after the render volume and before the draw list.
    worldmap::TWorldMapCuboid volumeAtMovementStep;
    // Starts at 1 so that the 0 expected below can come only from the hook having run.
    std::size_t drawCommandsAtMovementStep = 1;
    // The hook stays set for the second frame too and captures local variables by reference, so
    // they must outlive both frame steps. The values checked below are those of the first frame.
    pSession->m_OnMovementStep = [&] {
        volumeAtMovementStep = pSession->getRenderVolumeProvider()->getRenderVolume();
        drawCommandsAtMovementStep = pSession->getWorldMapRenderProvider()->getDrawCommands()->size();
    };
    pSession->m_pClock->setMilliseconds(1'000);
    pSession->onPrepareNextFrameToRender(shared::TMicroseconds(0));
    // No draw command exists at the movement step, but the list is filled once the call returns,
    // which places the building of the draw list after the movement.
    EXPECT_EQ(drawCommandsAtMovementStep, 0u);
    EXPECT_EQ(volumeAtMovementStep.getOrigin().getZ(), 0) << "the surface view: every floor";
    EXPECT_EQ(pSession->getWorldMapViewport()->getCenterField(), worldmap::TWorldMapCoordinate(92, 94, 7));
    EXPECT_FALSE(pSession->getWorldMapRenderProvider()->getDrawCommands()->empty()) << "the player";
    EXPECT_EQ(pSession->getAmbientLightStorage()->getAmbientLight().m_Intensity, 225u) << "1,000 ms: 25 steps";

    // The next frame is predicted 8 ms after the clock: another 1,000 ms of fading.
    pSession->m_pClock->setMilliseconds(1'992);
    // The light follows the predicted time, 1,992 + 8 = 2,000 ms, not the clock reading. At 25
    // steps per 1,000 ms it drops from 225 to 200.
    pSession->onPrepareNextFrameToRender(shared::TMicroseconds(8'000));
    EXPECT_EQ(pSession->getAmbientLightStorage()->getAmbientLight().m_Intensity, 200u);
}

TEST_F(TGameSessionBaseTest, highlightingACreatureShouldHighlightItOnTheMap)
{
    auto pSession = makeInitializedSession();
    auto pCreature = pSession->getCreatureStorage()->createCreature(17);
    pSession->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<input::TGameActionCreature>(input::GameActionTypeHighlightCreature, 17));
    // Compares identity, not content: the highlighted instance must be the creature's own
    // placeholder. The cast brings both pointers to the same interface type.
    EXPECT_EQ(pSession->getWorldMapRenderProvider()->getHighlightedInstance(),
              static_cast<const worldmap::IWorldMapAppearanceInstance *>(pCreature->getPlaceholderInstance().get()));
}

} // namespace
} // namespace velmo::game
