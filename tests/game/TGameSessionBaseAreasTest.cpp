/*
 * Runs a session with its real storages and handlers and checks that they are wired together.
 * Server messages enter through the session's message queue, game actions through its internal
 * router, and the results are read from the storages, from handler signals or from a listener on
 * the router. The queue handles a message within the enqueue call, so a test can look at the
 * outcome in the next statement. Most storages exist only after initializeWithMetaInfo(), which is
 * why a test either starts from an initialised session or calls that method itself. In a replay a
 * handler still emits its request, but nothing arrives as a client message.
 */
#include "TGameSessionBaseTest.h"

namespace velmo::game {
namespace {

using namespace sessiontest;

// Each area's storages and handlers, as the session builds them, hear their messages and actions,
// and a replay sends nothing to the server.

TEST_F(TGameSessionBaseTest, mapCreatureAndUnjustifiedPointsMessagesShouldReachTheirStorages)
{
    using namespace protobuf::protocol;
    auto pSession = makeSession();
    // The storages do not exist before the initialisation, so code that asks for them early has to
    // cope with null.
    EXPECT_EQ(pSession->getWorldMapStorage(), nullptr);
    EXPECT_EQ(pSession->getUnjustifiedPointsStorage(), nullptr);
    EXPECT_NE(pSession->getCreatureMovementSpeedCalculator(), nullptr) << "made with the session";
    // Builds the storages and handlers; pointers fetched from the session before this call would
    // still be null.
    pSession->initializeWithMetaInfo(std::make_shared<TSessiondumpGameSessionMetaInfo>());
    ASSERT_NE(pSession->getWorldMapStorage(), nullptr);
    ASSERT_NE(pSession->getUnjustifiedPointsStorage(), nullptr);
    EXPECT_NE(pSession->getBattleListGameActionProvider(), nullptr);
    EXPECT_NE(pSession->getBattleListRenderProvider(), nullptr);
    auto pQueue = pSession->getProtocolMessageQueue();

    enterWorld(*pQueue, 0);
    // A progress of 300 is read back below as 44, which is 300 - 256: what the low eight bits
    // hold.
    pQueue->enqueueGameserverMessage(envelope<GameserverMessageUnjustifiedPoints>(
        [](GameserverMessageUnjustifiedPoints &points) { points.mutable_points_week()->set_progress(300); }));

    EXPECT_EQ(pSession->getWorldMapStorage()->getStoredVolume().getOrigin(), worldmap::TWorldMapCoordinate(99, 101, 0));
    EXPECT_TRUE(pSession->getWorldMapStorage()->hasField({92, 94, 7}));
    // The session hands out a weak pointer, so it is locked and checked before use.
    const auto pPlayer = pSession->getPlayerCreature().lock();
    ASSERT_NE(pPlayer, nullptr) << "the player described in the map was announced";
    EXPECT_EQ(pPlayer->getPosition(), worldmap::TWorldMapCoordinate(92, 94, 7));
    EXPECT_EQ(pSession->getUnjustifiedPointsStorage()->getWeekProgress(), 44);

    // A message whose handler fails is dropped; the next one is handled.
    testsupport::TLogCapture log;
    // No creature has id 5, so the handler throws. The queue has to catch and log that, or the
    // health message after it would not be handled.
    pQueue->enqueueGameserverMessage(
        envelope<GameserverMessageMoveCreature>([](GameserverMessageMoveCreature &move) { move.set_creature_id(5); }));
    // Id 9 is the player's, so the change shows on the pointer locked above. The previous id
    // equals the id, as no other creature is replaced.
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
    // Puts creature 30 on the field (94, 95, 7), two columns and one row from the player, so that
    // the battle list has a candidate to attack.
    pQueue->enqueueGameserverMessage(envelope<GameserverMessageCreateOnMap>([](GameserverMessageCreateOnMap &create) {
        create.mutable_position()->set_x(94);
        create.mutable_position()->set_y(95);
        create.mutable_position()->set_z(7);
        create.set_stack_position(1);
        // The creature's data travels in a protobuf extension of the object, not in fields of its
        // own.
        auto *pCreature = create.mutable_object()->MutableExtension(CreatureData::creature_data);
        pCreature->set_creature_id(30);
        pCreature->set_creature_type(ECreatureType_1);
        pCreature->set_health_percent(100);
    }));
    // A frame step runs between the creature's arrival and the request, as it would in the running
    // client.
    pSession->onPrepareNextFrameToRender(shared::TMicroseconds(0));
    std::vector<quint32> attacked;
    // Declared after the vector, so it is destroyed first and ends the connection before the
    // captured reference becomes invalid.
    QObject context;
    const auto pRouter = pSession->getGameActionRouter()->getInternalRouter();
    QObject::connect(pRouter.get(), &TInternalGameActionRouter::publishGameActionInternal, &context,
                     [&attacked](std::shared_ptr<input::IGameAction> pAction) {
                         // Keeps just actions that name a creature, so the request for the next
                         // target itself leaves no entry.
                         if (const auto pAttack = std::dynamic_pointer_cast<input::TGameActionCreature>(pAction))
                             attacked.push_back(pAttack->getCreatureId());
                     });
    pRouter->handleGameActionInternal(std::make_shared<input::TGameActionAttackNextTarget>());
    // Exactly one attack comes out of the request, and it names creature 30.
    EXPECT_EQ(attacked, (std::vector<quint32>{30}));
    EXPECT_EQ(pSession->getCreatureStorage()->getAttackTargetId(), 30u) << "the creatures handler heard it too";
}

TEST_F(TGameSessionBaseTest, connectionMessagesAndRequestsShouldReachNothingInAReplay)
{
    using namespace protobuf::protocol;
    auto pSession = makeInitializedSession();
    auto pQueue = pSession->getProtocolMessageQueue();
    // The three spies watch different places: messages leaving the queue, the session's own
    // signal, and the game message handler's dialog request. All three have to stay empty.
    QSignalSpy sent(pQueue.get(), &protocol::TProtocolMessageQueue::clientMessageReadyToProcess);
    QSignalSpy expected(pSession.get(), &IGameSession::expectDisconnect);
    QSignalSpy deaths(pSession->getGameProtocolMessageHandler().get(),
                      &TGameProtocolMessageHandler::requestOpenDeathDialog);

    // The empty function leaves the message at its defaults; the template argument alone decides
    // which message the envelope holds.
    pQueue->enqueueGameserverMessage(envelope<GameserverMessageLoginChallenge>([](auto &) {}));
    pQueue->enqueueGameserverMessage(envelope<GameserverMessagePing>([](auto &) {}));
    pQueue->enqueueGameserverMessage(envelope<GameserverMessagePendingStateEntered>([](auto &) {}));
    pQueue->enqueueGameserverMessage(envelope<GameserverMessageDead>([](auto &) {}));
    // Made first so that the attack names a creature the storage knows.
    pSession->getCreatureStorage()->createCreature(7);
    pSession->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<input::TGameActionCreature>(input::GameActionTypeAttack, 7));
    // The attack changes the local storage even though no request leaves the session, so an empty
    // spy cannot be explained by an action that was not heard.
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
    // Counts whatever leaves the queue for the server, whichever handler it came from.
    QObject::connect(pQueue.get(), &protocol::TProtocolMessageQueue::clientMessageReadyToProcess, pSession.get(),
                     [&sent] { ++sent; });

    // An ordinary text message: its mode, 38, is what makes the rule violation handler report the
    // confirmation.
    GameserverMessageMessage confirmation;
    confirmation.set_mode(static_cast<EMessageMode>(38));
    pQueue->enqueueGameserverMessage(envelope(EGameserverMessageType_Message, confirmation));
    EXPECT_EQ(confirmed.count(), 1);

    // Called directly on the handlers, since the question is whether their output is passed on to
    // the queue.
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
    // The name comes from the appearance catalogue, so the market's own storage was filled while
    // the session was built.
    EXPECT_EQ(pMarket->getMarketAppearanceStorage()->getName(3031), QStringLiteral("coin"));
    int sent = 0;
    QObject::connect(pQueue.get(), &protocol::TProtocolMessageQueue::clientMessageReadyToProcess, pSession.get(),
                     [&sent] { ++sent; });
    QSignalSpy marketMessages(pSession->getMarketProtocolMessageHandler().get(),
                              &market::TMarketProtocolMessageHandler::requestMarketMessageDialog);
    QSignalSpy storeRequests(pSession->getStoreProtocolMessageHandler().get(),
                             &store::TStoreProtocolMessageHandler::sendOpenIngameShop);

    // Reports twelve pieces of type 3031, which must turn up as the depot count of that type.
    pQueue->enqueueGameserverMessage(envelope<GameserverMessageMarketEnter>([](GameserverMessageMarketEnter &enter) {
        InventoryTypeInfo &item = *enter.add_item_amounts();
        item.set_type_id(3031);
        item.set_count(12);
    }));
    // Mode 42 sends this text to the market's message dialog, although it arrives as a general
    // message.
    pQueue->enqueueGameserverMessage(envelope<GameserverMessageMessage>([](GameserverMessageMessage &message) {
        message.set_mode(static_cast<EMessageMode>(42));
        message.set_text("Offer created.");
    }));
    pQueue->enqueueGameserverMessage(envelope<GameserverMessageCreditBalance>([](GameserverMessageCreditBalance &credits) {
        // A field of its own that has to be set by hand; filling the nested balance does not set
        // it.
        credits.set_has_balance_(true);
        credits.mutable_balance()->set_total_credits(30);
        credits.mutable_balance()->set_transferable_credits(20);
    }));
    EXPECT_EQ(pMarket->getDepotCount(3031), 12);
    // One balance message feeds two storages: the 20 transferable credits become the market's
    // count of store coins, and the 30 in total become the store's balance.
    EXPECT_EQ(pMarket->getDepotCount(market::TMarketStorage::StoreCoinTypeID), 20);
    EXPECT_EQ(marketMessages.count(), 1);
    EXPECT_EQ(pSession->getStoreStorage()->getBalance().m_TotalCredits, 30);

    // Makes the store handler emit its request once; the browse call after it does the same job
    // for the market, and neither adds to the count of sent messages.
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

    // Slot 0 gets an animated object as its picture, because the frame loop below waits for that
    // picture to change.
    GameserverMessagePreyData active = testsupport::preyDataMessage(
        0, prey::STATE_ACTIVE, {"torch"}, tools::TSyntheticAppearanceCatalogue::AnimatedObject);
    active.set_bonus_type(EPreyBonusType_3);
    pQueue->enqueueGameserverMessage(envelope(EGameserverMessageType_PreyData, active));
    // The number of rerolls arrives as a general resource balance; the resource type tells the
    // prey storage that it is meant.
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
    // Steps of 50 ms, up to 40 of them, give the animation two seconds; the loop ends at the first
    // change, so the test does not depend on the length of a phase.
    for (int frame = 1; frame <= 40 && pictureChanged.isEmpty(); ++frame) {
        // The clock is set to the total and not moved by a difference: frame 3 stands at
        // 150,000,000 ns. Time passes here alone, as the argument of the frame step stays 0.
        pSession->m_pClock->m_Nanoseconds = frame * 50'000'000LL;
        pSession->onPrepareNextFrameToRender(shared::TMicroseconds(0));
    }
    EXPECT_FALSE(pictureChanged.isEmpty());

    // The action reaches the prey handler through the router and makes it emit one request, which
    // the replay then keeps from the queue.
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
    // The target is set during the call, so the creature handler was subscribed when the session
    // was built and needs no further step.
    EXPECT_EQ(pSession->getCreatureStorage()->getAttackTargetId(), 7u);
}

TEST_F(TGameSessionBaseTest, vipMessagesShouldFillTheVipListWhoseLoginNoticesTravelTheRouter)
{
    auto pSession = makeInitializedSession();
    ASSERT_NE(pSession->getVipStorage(), nullptr);
    // Filled from the moment before the first message, so the final comparison also shows that
    // adding the buddy published nothing.
    std::vector<int> seen;
    QObject context;
    QObject::connect(pSession->getGameActionRouter()->getInternalRouter().get(),
                     &TInternalGameActionRouter::publishGameActionInternal, &context,
                     [&seen](std::shared_ptr<input::IGameAction> pAction) { seen.push_back(pAction->getType()); });
    auto pQueue = pSession->getProtocolMessageQueue();

    proto::GameserverMessageBuddyData data;
    data.mutable_buddy()->set_creature_id(42);
    data.mutable_buddy()->set_name("Mira");
    // Asks for a notice at login; the status change below is meant to trigger it.
    data.mutable_buddy()->set_notify_login(true);
    data.mutable_buddy()->set_status(proto::EBuddyStatus_0);
    pQueue->enqueueGameserverMessage(envelope(proto::EGameserverMessageType_BuddyData, data));
    // Names the buddy by id alone. The name "Mira" used in the lookup comes from the first
    // message, so the change has to update the entry and not replace it.
    proto::GameserverMessageBuddyStatusChange change;
    change.mutable_buddy()->set_creature_id(42);
    change.mutable_buddy()->set_status(proto::EBuddyStatus_1);
    pQueue->enqueueGameserverMessage(envelope(proto::EGameserverMessageType_BuddyStatusChange, change));

    EXPECT_EQ(pSession->getVipStorage()->vipByName("Mira").state, creatures::EVipState::Online);
    // One login gives two notices, the status line before the chat text, and the order is part of
    // the check.
    EXPECT_EQ(seen, (std::vector<int>{input::GameActionTypeSetStatusLine, input::GameActionTypeAddTextMessageToChat}));
}

TEST_F(TGameSessionBaseTest, talkingToAnNpcShouldOpenTheLocalChatBeforeGreeting)
{
    auto pSession = makeInitializedSession();
    // Player and NPC stand on neighbouring fields, so distance is no obstacle to the talk.
    addPlayer(*pSession, 9)->setPosition({100, 100, 7});
    pSession->getCreatureStorage()->createCreature(50)->setPosition({101, 100, 7});
    // Keeps the actions themselves and not just their types, because the channel of the first one
    // is examined.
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
    // A failed cast gives null and the channel identifier may be absent, so both are checked
    // before the values are read.
    ASSERT_TRUE(pChannel && pChannel->getChannelIdentifier());
    EXPECT_EQ(pChannel->getType(), input::GameActionTypeOpenChatChannel);
    // Compares the identifiers' values, hence the dereference.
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
    // The tile storage works from the session's map, which exists only once the session is
    // initialised.
    pTiles->setWorldMapStorage(pSession->getWorldMapStorage());
    pSession->setMinimapStorages(pTiles, std::make_shared<minimap::TMinimapMarkerStorage>());
    // Describes a map around the given x. Its one described field is the map's first, eight
    // columns and six rows before the position: (92, 94) for x = 100 and (192, 94) for x = 200.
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

    // Takes the minimap away, after which the map handlers must do without it and still accept the
    // next map.
    pSession->setMinimapStorages(nullptr, nullptr);
    pSession->getProtocolMessageQueue()->enqueueGameserverMessage(fullMapAt(200));
    // The second map has its first field at x = 192, so a count of 1 would mean that the released
    // storage was still being written to.
    EXPECT_EQ(pTiles->waypointCosts()->count({192, 94, 7}), 0u) << "released";
}

TEST_F(TGameSessionBaseTest, automapFlagsShouldBecomeMarkersAtTheSessionsTimeOnlyWhileItHasTheMarkers)
{
    using namespace protobuf::protocol;
    auto pSession = makeInitializedSession();
    // A fixed date, so the marker's time of change can be compared exactly and cannot come from
    // the system clock.
    pSession->m_pClock->m_DateTime = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC);
    auto pMarkers = std::make_shared<minimap::TMinimapMarkerStorage>();
    // Handed over twice, as a session that becomes current again is: still one handler.
    pSession->setMinimapStorages(nullptr, pMarkers);
    pSession->setMinimapStorages(nullptr, pMarkers);
    // Counts changes from here on. Had the second hand-over added a second handler, one flag could
    // have been reported twice.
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

    // The marker must carry the flag's position, symbol and description and the session's time.
    pSession->getProtocolMessageQueue()->enqueueGameserverMessage(flagAt(100));
    EXPECT_EQ(changes.count(), 1);
    const auto pMarker = pMarkers->marker({100, 200, 7});
    ASSERT_TRUE(pMarker);
    EXPECT_EQ(pMarker->m_SymbolId, 5);
    EXPECT_EQ(pMarker->m_Description, QStringLiteral("Bridge"));
    EXPECT_EQ(pMarker->m_LastModified, pSession->m_pClock->m_DateTime);

    // From here on the session holds no markers, while the test's own pointer keeps the storage
    // alive for the last check.
    pSession->setMinimapStorages(nullptr, nullptr);
    pSession->getProtocolMessageQueue()->enqueueGameserverMessage(flagAt(300));
    // Just the flag at x = 100 is there; the one at x = 300 came after the release.
    EXPECT_EQ(pMarkers->markers().size(), 1u) << "released";
}

TEST_F(TGameSessionBaseTest, chatStoragesShouldBeBuiltFollowThePlayerAndHearTutorialHints)
{
    auto pSession = makeSession();
    // Null before the build, so the frame step two lines below has to get by without either
    // storage.
    EXPECT_EQ(pSession->getTextStorage(), nullptr);
    EXPECT_EQ(pSession->getChatChannelStorage(), nullptr);
    pSession->onPrepareNextFrameToRender(shared::TMicroseconds(0)); // a frame before the build is harmless
    auto pMetaInfo = std::make_shared<TSessiondumpGameSessionMetaInfo>();
    // A small limit, so that six entries are enough to exceed it.
    pMetaInfo->m_MaximumChatBacklogLength = 5;
    pSession->initializeWithMetaInfo(pMetaInfo);

    const auto pChannels = pSession->getChatChannelStorage();
    ASSERT_NE(pChannels, nullptr);
    // Six entries against a limit of 5, so one has to go.
    for (int index = 0; index < 6; ++index) {
        pChannels->addServerLogEntry(QDateTime(), Qt::white, QStringLiteral("notice"));
    }
    EXPECT_EQ(pChannels->getServerLogChannel()->entryCount(), 5) << "the backlog limit of the meta info";

    // The player stands far from the NPC, so the next frame drops the NPC's waiting lines.
    const auto pTexts = pSession->getTextStorage();
    ASSERT_NE(pTexts, nullptr);
    // 90 fields from the NPC in both directions; the position is read at the frame step, not when
    // the lines are added.
    addPlayer(*pSession, 9)->setPosition({10, 10, 7});
    pTexts->startNpcBubble(QStringLiteral("Oswald"), Qt::yellow, {100, 100, 7});
    pTexts->addNpcBubbleText(QStringLiteral("Oswald"), QStringLiteral("one"));
    pTexts->addNpcBubbleText(QStringLiteral("Oswald"), QStringLiteral("two"));
    // The first of the two lines is shown at once, which leaves one waiting. Without this check
    // the 0 after the frame would prove nothing.
    ASSERT_EQ(pTexts->npcBubblePendingCount(), 1);
    pSession->onPrepareNextFrameToRender(shared::TMicroseconds(0));
    EXPECT_EQ(pTexts->npcBubblePendingCount(), 0);

    // Connected after the chat steps, so the list holds just what the hint causes.
    std::vector<int> seen;
    QObject context;
    QObject::connect(pSession->getGameActionRouter()->getInternalRouter().get(),
                     &TInternalGameActionRouter::publishGameActionInternal, &context,
                     [&seen](std::shared_ptr<input::IGameAction> pAction) { seen.push_back(pAction->getType()); });
    protobuf::protocol::GameserverMessageTutorialHint hint;
    hint.set_hint_id(2);
    pSession->getProtocolMessageQueue()->enqueueGameserverMessage(
        envelope(protobuf::protocol::EGameserverMessageType_TutorialHint, hint));
    // The server's message comes back out as one action on the router, where other listeners can
    // react to it.
    EXPECT_EQ(seen, std::vector<int>{input::GameActionTypeShowTutorialHint});
    EXPECT_NE(pSession->getTutorialProtocolMessageHandler(), nullptr);
}

TEST_F(TGameSessionBaseTest, theWhiteBlacklistShouldReachTheNameActionsWheneverItIsHandedOver)
{
    const auto pList = std::make_shared<chat::TWhiteBlacklist>(m_pOptions);
    // Collects the actions offered for a name and looks for the one that ignores it, which is
    // offered only while the provider has the list.
    const auto offersIgnore = [](const TTestSession &session) {
        std::vector<std::shared_ptr<input::IGameAction>> actions;
        session.getGenericChatGameActionProvider()->collectGameActions(actions, QStringLiteral("Mira"));
        return std::any_of(actions.begin(), actions.end(), [](const auto &pAction) {
            return pAction->getType() == input::GameActionTypeIgnoreName;
        });
    };
    auto pEarly = makeSession();
    // At this point the provider does not exist, so the session has to remember the list and pass
    // it on during the initialisation.
    pEarly->setWhiteBlacklist(pList);
    pEarly->initializeWithMetaInfo(std::make_shared<TSessiondumpGameSessionMetaInfo>());
    EXPECT_TRUE(offersIgnore(*pEarly)) << "handed over before the build";

    auto pSession = makeInitializedSession();
    // Checked first without a list, so that the change after the hand-over is known to come from
    // it.
    EXPECT_FALSE(offersIgnore(*pSession));
    pSession->setWhiteBlacklist(pList);
    EXPECT_TRUE(offersIgnore(*pSession));
    // Null is a valid argument and must reach the provider too, or it would go on offering the
    // action.
    pSession->setWhiteBlacklist(nullptr);
    EXPECT_FALSE(offersIgnore(*pSession)) << "taken back when the session is released";
}

} // namespace
} // namespace velmo::game
