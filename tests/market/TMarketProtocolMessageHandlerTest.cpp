/*
 * Checks the translation between market protocol messages and the market storage, in both
 * directions and without a server. Requests called on the handler are recorded from the signals
 * that would send them, and server messages are built by hand and passed straight to the handle
 * methods. Their effect is then read from the storage that the fixture shares with the handler, or
 * from the signals that ask for a dialog. Recorders and spies have to be connected before the call
 * they watch.
 */
#include <memory>
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "support/SignalRecording.h"
#include "game/TPlayerData.h"
#include "market/TMarketAppearanceStorage.h"
#include "market/TMarketProtocolMessageHandler.h"
#include "market/TMarketStorage.h"

namespace velmo::market {
namespace {

namespace proto = protobuf::protocol;

// Appends one offer of 4 coins at 25 each. A negative state leaves the optional field unset, which
// differs from sending state 0: an unset state is accepted, a sent 0 is refused.
void addOffer(google::protobuf::RepeatedPtrField<proto::MarketOffer> *pOffers, quint32 timestamp, quint32 counter,
              int state = -1)
{
    proto::MarketOffer &offer = *pOffers->Add();
    offer.mutable_offer_id()->set_termination_timestamp(timestamp);
    offer.mutable_offer_id()->set_unique_identifier(counter);
    offer.set_type_id(3031);
    offer.set_amount(4);
    offer.set_piece_price(25);
    // The literal is split because a hex escape takes every hex digit that follows: the d and e of
    // the next letters would otherwise become part of \xa4.
    offer.set_bidder_name("Tr\xc3\xa4"
                          "der");
    if (state >= 0) {
        offer.set_state(static_cast<proto::EMarketOfferState>(state));
    }
}

// Answers with one buy and one sell offer that share a timestamp and differ by counter, 1 and 2.
// Just the buy offer gets the state, so with a bad state the message still holds one valid offer.
proto::GameserverMessageMarketBrowse browse(quint32 browseId, int state = -1)
{
    proto::GameserverMessageMarketBrowse message;
    message.set_browse_id(browseId);
    addOffer(message.mutable_buy_offers(), 1000, 1, state);
    addOffer(message.mutable_sell_offers(), 1000, 2);
    return message;
}

// The storage is declared before the handler because members are initialised in declaration order
// and the handler takes the storage. The appearance storage gets no instance factory, as these
// tests look at ids and amounts and not at pictures.
class TMarketProtocolMessageHandlerTest : public ::testing::Test
{
protected:
    std::shared_ptr<TMarketStorage> m_pStorage = std::make_shared<TMarketStorage>(
        std::make_shared<TMarketAppearanceStorage>(nullptr), std::make_shared<game::TPlayerData>(1, false));
    TMarketProtocolMessageHandler m_Handler{m_pStorage};
};

// Own offers and history are requested with the same message as an object type, under the reserved
// ids 65534 and 65535. Type 0 sends nothing, so the three later requests are the only ones
// recorded.
TEST_F(TMarketProtocolMessageHandlerTest, browsingShouldSendTheListingsIdsButNothingForTypeZero)
{
    const auto pSent = testsupport::recordSignal<proto::GameclientMessageMarketBrowse>(
        &m_Handler, &TMarketProtocolMessageHandler::sendMarketBrowse);
    m_Handler.browseObject(0);
    EXPECT_TRUE(pSent->empty());
    m_Handler.browseObject(3031);
    m_Handler.browseOwnOffers();
    m_Handler.browseHistory();
    ASSERT_EQ(pSent->size(), 3u);
    const quint32 expected[] = {3031, 65534, 65535};
    for (std::size_t index = 0; index < 3; ++index) {
        EXPECT_EQ((*pSent)[index].browse_id(), expected[index]);
    }
}

// Each value differs from the others in its message, so two swapped fields would be noticed.
TEST_F(TMarketProtocolMessageHandlerTest, offerRequestsShouldCarryEveryField)
{
    using Handler = TMarketProtocolMessageHandler;
    const auto pCancelled =
        testsupport::recordSignal<proto::GameclientMessageMarketCancel>(&m_Handler, &Handler::sendMarketCancel);
    const auto pAccepted =
        testsupport::recordSignal<proto::GameclientMessageMarketAccept>(&m_Handler, &Handler::sendMarketAccept);
    const auto pCreated =
        testsupport::recordSignal<proto::GameclientMessageMarketCreate>(&m_Handler, &Handler::sendMarketCreate);
    m_Handler.cancelOffer(TMarketOfferID{1700000000, 7});
    m_Handler.acceptOffer(TMarketOfferID{1700000001, 8}, 12);
    m_Handler.createOffer(MarketOfferKindSell, 3031, 100, 250, true);
    ASSERT_EQ(pCancelled->size(), 1u);
    const auto &cancel = pCancelled->front();
    EXPECT_EQ(cancel.offer_id().termination_timestamp(), 1700000000u);
    EXPECT_EQ(cancel.offer_id().unique_identifier(), 7u);
    ASSERT_EQ(pAccepted->size(), 1u);
    const auto &accept = pAccepted->front();
    EXPECT_EQ(accept.offer_id().unique_identifier(), 8u);
    EXPECT_EQ(accept.amount(), 12u);
    ASSERT_EQ(pCreated->size(), 1u);
    const auto &create = pCreated->front();
    EXPECT_EQ(create.offer_kind(), proto::EMarketOfferKind_Sell);
    EXPECT_EQ(create.type_id(), 3031u);
    EXPECT_EQ(create.amount(), 100u);
    EXPECT_EQ(create.price(), 250u);
    // Presence is checked apart from the value, because reading an unset field would just give its
    // default.
    EXPECT_TRUE(create.has_anonymous() && create.anonymous());
}

// The browse id alone picks the listing: 65534 fills the own offers, 65535 the history and an
// object type the market offers. The history keeps the state sent with it, 3, while an offer sent
// without one gets state 0. The kind is not in the offer message and follows from the list the
// offer came in.
TEST_F(TMarketProtocolMessageHandlerTest, browseAnswersShouldReachTheListingTheirIdNames)
{
    m_Handler.handleMarketBrowseMessage(browse(65534));
    EXPECT_EQ(m_pStorage->getMarketOwnOffers().m_BuyOffers.size(), 1u);
    m_Handler.handleMarketBrowseMessage(browse(65535, 3));
    ASSERT_EQ(m_pStorage->getMarketHistory().m_BuyOffers.size(), 1u);
    EXPECT_EQ(m_pStorage->getMarketHistory().m_BuyOffers[0].m_State, 3);
    m_Handler.handleMarketBrowseMessage(browse(3031));
    ASSERT_EQ(m_pStorage->getMarketOffers().m_SellOffers.size(), 1u);
    const TMarketOffer &sell = m_pStorage->getMarketOffers().m_SellOffers[0];
    EXPECT_EQ(sell.m_Kind, MarketOfferKindSell);
    EXPECT_EQ(sell.m_State, 0);
    EXPECT_EQ(sell.m_OfferID, (TMarketOfferID{1000, 2}));
    EXPECT_EQ(sell.m_CharacterName, QString::fromUtf8("Tr\xc3\xa4"
                                                      "der"));
    EXPECT_EQ(m_pStorage->getMarketOffers().m_BuyOffers[0].m_Kind, MarketOfferKindBuy);
}

// A first valid listing of 3031 gives the storage something to lose. The messages that follow each
// hold a bad buy offer and a good sell offer; had the good one been taken, the signal would fire.
// State 3 is accepted in the history test, so 4 is the first value above the range, and 0 lies
// below it when sent explicitly.
TEST_F(TMarketProtocolMessageHandlerTest, anOfferStateOutOfRangeShouldDropTheWholeListing)
{
    m_Handler.handleMarketBrowseMessage(browse(3031));
    QSignalSpy changed(m_pStorage.get(), &TMarketStorage::marketOffersChanged);
    for (const int state : {0, 4, 200}) {
        m_Handler.handleMarketBrowseMessage(browse(2853, state));
    }
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(m_pStorage->getMarketOffers().m_SellOffers.size(), 1u);
}

// Type 3031 is listed twice, with 500 and then 7. The later entry replaces the earlier one, so the
// depot holds 7 and not the sum of 507.
TEST_F(TMarketProtocolMessageHandlerTest, enteringShouldKeepTheLastCountOfATypeAndOpenTheDialog)
{
    QSignalSpy opened(&m_Handler, &TMarketProtocolMessageHandler::requestOpenMarketDialog);
    proto::GameserverMessageMarketEnter message;
    message.set_active_offer_count(4);
    for (const auto &[type, count] : {std::pair<quint32, quint32>{3031, 500}, {2874, 3}, {3031, 7}}) {
        proto::InventoryTypeInfo &item = *message.add_item_amounts();
        item.set_type_id(type);
        item.set_count(count);
    }
    m_Handler.handleMarketEnterMessage(message);
    EXPECT_EQ(m_pStorage->getDepotCount(3031), 7);
    EXPECT_EQ(m_pStorage->getDepotCount(2874), 3);
    EXPECT_EQ(m_pStorage->getActiveOfferCount(), 4);
    EXPECT_EQ(opened.count(), 1);
}

// Two texts are set that are not neighbours, so a shift in the order of the texts would put one in
// the wrong place. Without any day, the lowest price must also be 0 and not the start value of a
// minimum search.
TEST_F(TMarketProtocolMessageHandlerTest, detailsShouldKeepTheTextsInOrderAndZeroStatisticsWithoutDays)
{
    proto::GameserverMessageMarketDetail message;
    message.set_type_id(3031);
    message.mutable_asset_info()->set_armor("2");
    message.mutable_asset_info()->set_imbuement_slots("1");
    m_Handler.handleMarketDetailMessage(message);
    const TMarketItemDetails &details = m_pStorage->getMarketItemDetails();
    EXPECT_EQ(details.m_AppearanceTypeID, 3031);
    EXPECT_EQ(details.m_Texts[TMarketItemDetails::Armor], QStringLiteral("2"));
    EXPECT_EQ(details.m_Texts[TMarketItemDetails::ImbuementSlots], QStringLiteral("1"));
    EXPECT_TRUE(details.m_Texts[TMarketItemDetails::Weight].isEmpty());
    for (const TMarketTransactionStatistics *pSide : {&details.m_BuyStatistics, &details.m_SellStatistics}) {
        EXPECT_EQ(pSide->getNumberOfTransactions(), 0u);
        EXPECT_EQ(pSide->getHighestPrice(), 0u);
        EXPECT_EQ(pSide->getLowestPrice(), 0u);
        EXPECT_EQ(pSide->getAveragePrice(), 0u);
    }
}

// Mode 42 is the one that opens the dialog. Its neighbours 41 and 43 are tried as well, and it
// comes last, after three messages with the same text that must be ignored.
TEST_F(TMarketProtocolMessageHandlerTest, onlyTheMarketsMessageModeShouldAskForTheMessageDialog)
{
    QSignalSpy shown(&m_Handler, &TMarketProtocolMessageHandler::requestMarketMessageDialog);
    QSignalSpy left(&m_Handler, &TMarketProtocolMessageHandler::requestCloseMarketDialog);
    proto::GameserverMessageMessage message;
    message.set_text("Your offer was created.");
    for (const int mode : {17, 41, 43, 42}) {
        message.set_mode(static_cast<proto::EMessageMode>(mode));
        m_Handler.handleMessageMessage(message);
    }
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.at(0).at(0).toString(), QStringLiteral("Your offer was created."));
    m_Handler.handleMarketLeaveMessage(proto::GameserverMessageMarketLeave());
    EXPECT_EQ(left.count(), 1);
}

} // namespace
} // namespace velmo::market
