/*
 * Exercises player trading at two points: the handler that turns server messages into stored
 * offers and widget requests, and the handler that turns game actions into a trade message or a
 * choice of partner. The first fixture feeds protobuf offers in and reads the outcome from the
 * shared storage and from Qt signals. The second collects what the handler publishes, and its
 * tests pass the follow-up actions in by hand. Order matters in both: a signal spy counts only
 * what is emitted after its creation, and a selected target has an effect only while a trade is
 * pending.
 */
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "support/SignalRecording.h"
#include "support/TManualClock.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionPlayerTradeItem.h"
#include "input/actions/TGameActionSetStatusLine.h"
#include "input/actions/TGameActionSimple.h"
#include "input/actions/TGameActionTargetSelected.h"
#include "input/actions/TLocationInventoryGameActionContext.h"
#include "input/actions/TObjectApperanceTypeGameActionContext.h"
#include "input/actions/TObjectCreatureGameActionContext.h"
#include "protocol/TGameActionContextHelper.h"
#include "trade/TPlayerTradeGameActionHandler.h"
#include "trade/TPlayerTradeProtocolMessageHandler.h"
#include "trade/TPlayerTradeStorage.h"
#include "TradeTestObjects.h"

namespace velmo::trade {
namespace {

namespace proto = protobuf::protocol;

// Serves both the own and the counter offer, because the two message types have the same field
// names. Objects is the number of identical bags; 0 gives an offer with a name and no objects.
template <typename TMessage> TMessage offerMessage(const char *Name, int Objects)
{
    TMessage message;
    message.set_player_name(Name);
    for (int index = 0; index < Objects; ++index) {
        *message.add_objects() = test::tradeObject(test::Bag);
    }
    return message;
}

class TPlayerTradeProtocolTest : public ::testing::Test
{
protected:
    // Has to stay above m_Handler: members are initialised in the order of their declaration, and
    // the handler is built with this pointer. The tests read the storage directly to see what the
    // handler stored.
    std::shared_ptr<TPlayerTradeStorage> m_pStorage = std::make_shared<TPlayerTradeStorage>();
    TPlayerTradeProtocolMessageHandler m_Handler{m_pStorage, test::tradeTestFactory(),
                                                 std::make_shared<testsupport::TManualClock>()};
};

TEST_F(TPlayerTradeProtocolTest, aCounterOfferWithoutOwnOfferIsStoredAndOpensNothing)
{
    QSignalSpy open(&m_Handler, &TPlayerTradeProtocolMessageHandler::requestOpenPlayerTradeWidget);
    QSignalSpy counter(m_pStorage.get(), &TPlayerTradeStorage::counterOfferChanged);
    m_Handler.handleCounterOfferMessage(offerMessage<proto::GameserverMessageCounterOffer>("Partner", 2));
    // No own offer has arrived in this test, so the partner's offer alone must not ask for the
    // widget.
    EXPECT_EQ(open.count(), 0);
    EXPECT_EQ(counter.count(), 1);
    EXPECT_EQ(m_pStorage->getCounterOfferName(), QStringLiteral("Partner"));
    EXPECT_EQ(m_pStorage->getCounterOffer().size(), 2u);
}

TEST_F(TPlayerTradeProtocolTest, anOwnOfferWithoutObjectsOpensTheWidgetAndClearsTheCounterOffer)
{
    // Sent before the spies exist, so the counts below belong to the own offer alone and there are
    // two partner objects to clear.
    m_Handler.handleCounterOfferMessage(offerMessage<proto::GameserverMessageCounterOffer>("Partner", 2));
    QSignalSpy open(&m_Handler, &TPlayerTradeProtocolMessageHandler::requestOpenPlayerTradeWidget);
    QSignalSpy own(m_pStorage.get(), &TPlayerTradeStorage::ownOfferChanged);
    QSignalSpy counter(m_pStorage.get(), &TPlayerTradeStorage::counterOfferChanged);
    m_Handler.handleOwnOfferMessage(offerMessage<proto::GameserverMessageOwnOffer>("Me", 0));
    EXPECT_EQ(open.count(), 1);
    EXPECT_EQ(own.count(), 1);
    // This one signal comes from clearing the partner's objects, as the spy was created after they
    // had been stored.
    EXPECT_EQ(counter.count(), 1);
    EXPECT_EQ(m_pStorage->getOwnOfferName(), QStringLiteral("Me"));
    EXPECT_TRUE(m_pStorage->getOwnOffer().empty());
    EXPECT_TRUE(m_pStorage->getCounterOffer().empty());
    EXPECT_TRUE(m_pStorage->getCounterOfferName().isEmpty());
}

TEST_F(TPlayerTradeProtocolTest, closingAndRejectingEmptyTheStorageSilently)
{
    m_Handler.handleOwnOfferMessage(offerMessage<proto::GameserverMessageOwnOffer>("Me", 1));
    QSignalSpy own(m_pStorage.get(), &TPlayerTradeStorage::ownOfferChanged);
    QSignalSpy counter(m_pStorage.get(), &TPlayerTradeStorage::counterOfferChanged);
    QSignalSpy close(&m_Handler, &TPlayerTradeProtocolMessageHandler::requestClosePlayerTradeWidget);
    const auto pRejected = testsupport::recordSignal<proto::GameclientMessageRejectTrade>(
        &m_Handler, &TPlayerTradeProtocolMessageHandler::sendRejectTrade);
    m_Handler.handleCloseTradeMessage(proto::GameserverMessageCloseTrade());
    EXPECT_EQ(close.count(), 1);
    EXPECT_TRUE(m_pStorage->getOwnOffer().empty());
    // Closing has emptied the storage, so a new offer is needed for rejectTrade to have something
    // to remove.
    m_Handler.handleOwnOfferMessage(offerMessage<proto::GameserverMessageOwnOffer>("Me", 1));
    // Storing the offer again emitted a signal, so both spies are reset and the sum at the end
    // counts only what rejectTrade emits.
    own.clear();
    counter.clear();
    m_Handler.rejectTrade();
    EXPECT_EQ(pRejected->size(), 1u);
    EXPECT_TRUE(m_pStorage->getOwnOffer().empty());
    EXPECT_TRUE(m_pStorage->getOwnOfferName().isEmpty());
    EXPECT_EQ(own.count() + counter.count(), 0);
}

TEST_F(TPlayerTradeProtocolTest, lookAndInspectNameTheSideAndIndexAndRefuseOtherSides)
{
    const auto pLooked = testsupport::recordSignal<proto::GameclientMessageLookTrade>(
        &m_Handler, &TPlayerTradeProtocolMessageHandler::sendLookTrade);
    const auto pInspected = testsupport::recordSignal<proto::GameclientMessageInspectObject>(
        &m_Handler, &TPlayerTradeProtocolMessageHandler::sendInspectObject);
    // The first argument is the index and the second the side: 1 is sent as Partner, 0 as Own.
    m_Handler.lookAtTradeObject(3, 1);
    m_Handler.inspectTradeObject(2, 0);
    // Sides 2 and -1 lie just outside the range of 0 to 1. Both recordings must still hold one
    // message afterwards, so these calls send nothing.
    m_Handler.lookAtTradeObject(0, 2);
    m_Handler.inspectTradeObject(0, -1);
    // An ASSERT, because calling front() on an empty recording would be undefined.
    ASSERT_EQ(pLooked->size(), 1u);
    EXPECT_EQ(pLooked->front().index(), 3u);
    EXPECT_EQ(pLooked->front().side(), proto::ETradeSide_Partner);
    ASSERT_EQ(pInspected->size(), 1u);
    EXPECT_EQ(pInspected->front().inspection_type(), proto::EInspectObjectType_PlayerTrade);
    EXPECT_EQ(pInspected->front().trade_index(), 2u);
    EXPECT_EQ(pInspected->front().trade_side(), proto::ETradeSide_Own);
}

TEST_F(TPlayerTradeProtocolTest, theFrameAdvancesOnlyNonEmptyOffers)
{
    QSignalSpy updated(m_pStorage.get(), &TPlayerTradeStorage::offerAppearanceInstancesUpdated);
    // Both offers are still empty, so this frame has nothing to advance and must not report an
    // update.
    m_pStorage->updateForNextFrame(100);
    EXPECT_EQ(updated.count(), 0);
    m_Handler.handleCounterOfferMessage(offerMessage<proto::GameserverMessageCounterOffer>("Partner", 1));
    // One partner object is enough for an update, even though the own offer is still empty.
    m_pStorage->updateForNextFrame(200);
    EXPECT_EQ(updated.count(), 1);
}

// Provides three known creatures, so that a test can offer the own player, another player or a
// monster as partner, and records each published action in m_Published in the order of arrival.
class TPlayerTradeGameActionHandlerTest : public ::testing::Test
{
protected:
    enum : quint32 { Own = 10, OtherPlayer = 11, Monster = 12 };

    TPlayerTradeGameActionHandlerTest()
    {
        for (const quint32 id : {Own, OtherPlayer, Monster}) {
            auto pCreature = m_pCreatures->createCreature(id);
            // Type 0 makes a creature a player for the handler, type 1 does not. This is the only
            // difference between OtherPlayer and Monster apart from their ids.
            pCreature->setCreatureType(id == Monster ? 1 : 0);
        }
        // The own player is made known twice, on the creature itself and by its id in the storage.
        m_pCreatures->getCreature(Own)->markAsOwnPlayer();
        m_pCreatures->setPlayerCreatureId(Own);
        // The lambda captures the fixture without a receiver object, so the connection lasts as
        // long as m_Handler, which is itself a member of the fixture.
        QObject::connect(&m_Handler, &TPlayerTradeGameActionHandler::publishGameAction,
                         [this](std::shared_ptr<input::IGameAction> pAction) { m_Published.push_back(pAction); });
    }

    // A PartnerId of 0 means that no partner has been chosen yet, which makes the handler start a
    // target selection. The traded object is a bag in inventory slot 5.
    std::shared_ptr<input::TGameActionPlayerTradeItem> trade(quint32 PartnerId) const
    {
        return std::make_shared<input::TGameActionPlayerTradeItem>(
            std::make_shared<input::TLocationInventoryGameActionContext>(5),
            std::make_shared<input::TObjectApperanceTypeGameActionContext>(test::Bag), PartnerId);
    }

    // pTarget may be null, which the tests use as one of the refused targets.
    static std::shared_ptr<input::TGameActionTargetSelected>
    selected(std::shared_ptr<input::IGameActionContext> pTarget)
    {
        return std::make_shared<input::TGameActionTargetSelected>(nullptr, std::move(pTarget));
    }

    // Declared before m_Handler, which receives it during initialisation. The creatures are added
    // to the same shared object later, in the constructor body.
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatures = std::make_shared<creatures::TCreatureStorage>(nullptr);
    TPlayerTradeGameActionHandler m_Handler{m_pCreatures, std::make_shared<protocol::TGameActionContextHelper>()};
    std::vector<std::shared_ptr<input::IGameAction>> m_Published;
};

TEST_F(TPlayerTradeGameActionHandlerTest, aTradeWithAPartnerIsSentAtOnce)
{
    const auto pSent = testsupport::recordSignal<proto::GameclientMessageTradeObject>(
        &m_Handler, &TPlayerTradeGameActionHandler::sendTradeObject);
    m_Handler.handleGameAction(trade(OtherPlayer));
    ASSERT_EQ(pSent->size(), 1u);
    EXPECT_EQ(pSent->front().partner_creature_id(), quint32(OtherPlayer));
    EXPECT_EQ(pSent->front().identifier().type_id(), test::Bag);
    EXPECT_EQ(int(pSent->front().position().inventory_object_position().inventory_slot()), 5);
    // With the partner already known, no target selection may be started.
    EXPECT_TRUE(m_Published.empty());
}

TEST_F(TPlayerTradeGameActionHandlerTest, choosingAnotherPlayerRepublishesTheTradeWithThatPartner)
{
    m_Handler.handleGameAction(trade(0));
    ASSERT_EQ(m_Published.size(), 1u);
    EXPECT_EQ(m_Published[0]->getType(), input::GameActionTypeStartTargetSelection);
    // The handler does not send the trade at this point. It publishes a new trade action with the
    // partner filled in, and handling that action again would take the direct path of the test
    // above.
    m_Handler.handleGameAction(selected(std::make_shared<input::TObjectCreatureGameActionContext>(OtherPlayer)));
    ASSERT_EQ(m_Published.size(), 2u);
    const auto pTrade = std::dynamic_pointer_cast<input::TGameActionPlayerTradeItem>(m_Published[1]);
    ASSERT_TRUE(pTrade);
    EXPECT_EQ(pTrade->getCreatureId(), quint32(OtherPlayer));
    EXPECT_EQ(pTrade->getObjectContext()->getType(), input::GameActionContextObjectAppearanceType);
    // A trade left pending here would be started again by the next selected target.
    EXPECT_FALSE(m_Handler.getPendingTradeAction());
}

TEST_F(TPlayerTradeGameActionHandlerTest, anyOtherTargetAsksForAPlayerAndDropsTheTrade)
{
    // Each target fails for a reason of its own: the own player, a creature that is no player, an
    // id unknown to the storage, an object instead of a creature, and no target.
    const std::shared_ptr<input::IGameActionContext> targets[] = {
        std::make_shared<input::TObjectCreatureGameActionContext>(Own),
        std::make_shared<input::TObjectCreatureGameActionContext>(Monster),
        std::make_shared<input::TObjectCreatureGameActionContext>(999),
        std::make_shared<input::TObjectApperanceTypeGameActionContext>(test::Bag),
        nullptr,
    };
    for (const auto &pTarget : targets) {
        // Starts each round from zero, so that entry 0 is the start of the selection and entry 1
        // the answer to the target.
        m_Published.clear();
        m_Handler.handleGameAction(trade(0));
        m_Handler.handleGameAction(selected(pTarget));
        ASSERT_EQ(m_Published.size(), 2u);
        const auto pStatus = std::dynamic_pointer_cast<input::TGameActionSetStatusLine>(m_Published[1]);
        ASSERT_TRUE(pStatus);
        EXPECT_EQ(pStatus->getText(), qtTrId("player_trade_select_player_to_trade"));
        // A later choice of a player trades nothing.
        m_Handler.handleGameAction(selected(std::make_shared<input::TObjectCreatureGameActionContext>(OtherPlayer)));
        // The count stays at two because the refused target has also cleared the pending trade.
        EXPECT_EQ(m_Published.size(), 2u);
    }
}

TEST_F(TPlayerTradeGameActionHandlerTest, aSelectionEndedWithoutTargetDropsThePendingTrade)
{
    m_Handler.handleGameAction(trade(0));
    // No target action precedes this one, so it is the end of the selection itself that must clear
    // the trade.
    m_Handler.handleGameAction(std::make_shared<input::TGameActionSimple>(input::GameActionTypeTargetSelectionFinished));
    m_Handler.handleGameAction(selected(std::make_shared<input::TObjectCreatureGameActionContext>(OtherPlayer)));
    // The single entry is the start of the selection; the player chosen afterwards adds nothing.
    EXPECT_EQ(m_Published.size(), 1u);
}

} // namespace
} // namespace velmo::trade
