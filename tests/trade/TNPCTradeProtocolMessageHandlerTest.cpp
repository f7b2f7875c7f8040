/*
 * Passes server messages to the trade handler and watches the two things it acts on: the trade
 * storage, and the signals it emits to open or close the widget and to send requests. Offers go
 * through the real storage, so the goods a test reads back are already filtered and sorted for the
 * current mode. Requests start from such a good and must name it by type and a data value, which
 * is its count or its liquid.
 */
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "support/SignalRecording.h"
#include "support/TManualClock.h"
#include "container/TInventoryContainer.h"
#include "game/TPlayerData.h"
#include "trade/TNPCTradeProtocolMessageHandler.h"
#include "trade/TNPCTradeStorage.h"
#include "TradeTestObjects.h"

namespace velmo::trade {
namespace {

namespace proto = protobuf::protocol;

// Appends one offer to the message, with a fixed weight of 120 that the first test looks for.
void addOffer(proto::GameserverMessageNPCOffer &Message, const proto::AppearanceInstance &Object, const char *Name,
              quint32 Buy, quint32 Sell)
{
    proto::NPCOffer &offer = *Message.add_offers();
    *offer.mutable_object() = Object;
    offer.set_name(Name);
    offer.set_weight(120);
    offer.set_buy_price(Buy);
    offer.set_sell_price(Sell);
}

class TNPCTradeProtocolMessageHandlerTest : public ::testing::Test
{
protected:
    // The storage gets an empty equipment container, so nothing is taken off the amounts the
    // server reports.
    std::shared_ptr<TNPCTradeStorage> m_pStorage = std::make_shared<TNPCTradeStorage>(
        std::make_shared<game::TPlayerData>(1, false), std::make_shared<container::TInventoryContainer>(),
        config::TNpcTradeOptions());
    TNPCTradeProtocolMessageHandler m_Handler{m_pStorage, test::tradeTestFactory(),
                                              std::make_shared<testsupport::TManualClock>()};
};

TEST_F(TNPCTradeProtocolMessageHandlerTest, anOfferFillsTheStorageInBuyModeAndOpensTheWidget)
{
    // Buying is the mode a new offer must bring back, so the test leaves it first.
    m_pStorage->setTradeMode(NPCTradeModeSell);
    QSignalSpy open(&m_Handler, &TNPCTradeProtocolMessageHandler::requestOpenNPCTradeWidget);
    proto::GameserverMessageNPCOffer message;
    // The name arrives as UTF-8 bytes; reading them as Latin-1 would turn the last letter into
    // two.
    message.set_npc_name("Al\xc3\xa9");
    addOffer(message, test::tradeObject(test::Coin, 7), "coin", 2, 1);
    // A sell price of 0 keeps the flask out of the sell list, so finding it below also shows that
    // the buy list is in use.
    addOffer(message, test::tradeObject(test::Flask, -1, 3), "flask", 5, 0);
    m_Handler.handleNPCOfferMessage(message);
    EXPECT_EQ(open.count(), 1);
    EXPECT_EQ(m_pStorage->getTradeMode(), NPCTradeModeBuy);
    EXPECT_EQ(m_pStorage->getTraderOffer().m_TraderName, QString::fromUtf8("Al\xc3\xa9"));
    const auto goods = m_pStorage->getTradableGoods();
    ASSERT_EQ(goods.size(), 2u);
    EXPECT_EQ(goods[0].m_Name, QStringLiteral("coin"));
    EXPECT_EQ(goods[0].getTypeId(), test::Coin);
    EXPECT_EQ(goods[0].m_Weight, 120u);
    EXPECT_EQ(goods[0].m_BuyPrice, 2u);
    EXPECT_EQ(goods[0].m_SellPrice, 1u);

    // An offer without goods is still an offer: it opens the widget again and replaces the old
    // list.
    m_Handler.handleNPCOfferMessage(proto::GameserverMessageNPCOffer());
    EXPECT_EQ(open.count(), 2);
    EXPECT_TRUE(m_pStorage->getTradableGoods().empty());
}

TEST_F(TNPCTradeProtocolMessageHandlerTest, requestsIdentifyTheGoodWithItsCountOrLiquid)
{
    proto::GameserverMessageNPCOffer message;
    addOffer(message, test::tradeObject(test::Coin, 7), "coin", 2, 1);
    addOffer(message, test::tradeObject(test::Flask, -1, 3), "flask", 5, 1);
    addOffer(message, test::tradeObject(test::Bag), "bag", 5, 1);
    m_Handler.handleNPCOfferMessage(message);
    // The list is sorted by name and does not follow the message, so the indexes used below depend
    // on these names.
    const auto goods = m_pStorage->getTradableGoods(); // bag, coin, flask
    // The recorders have to be connected before the calls, since an earlier signal would be
    // missed.
    const auto pBought = testsupport::recordSignal<proto::GameclientMessageBuyObject>(
        &m_Handler, &TNPCTradeProtocolMessageHandler::sendBuyObject);
    const auto pSold = testsupport::recordSignal<proto::GameclientMessageSellObject>(
        &m_Handler, &TNPCTradeProtocolMessageHandler::sendSellObject);
    const auto pLooked = testsupport::recordSignal<proto::GameclientMessageLookNPCTrade>(
        &m_Handler, &TNPCTradeProtocolMessageHandler::sendLookNPCTrade);
    const auto pInspected = testsupport::recordSignal<proto::GameclientMessageInspectObject>(
        &m_Handler, &TNPCTradeProtocolMessageHandler::sendInspectObject);
    m_Handler.buyGood(goods[1], 42, true, false);
    m_Handler.sellGood(goods[2], 3, true);
    m_Handler.lookAtGood(goods[0]);
    m_Handler.inspectGood(goods[1]);
    ASSERT_EQ(pBought->size(), 1u);
    const proto::GameclientMessageBuyObject &buy = pBought->front();
    EXPECT_EQ(buy.identifier().type_id(), test::Coin);
    // This is the count of 7 from the offered object and not the 42 pieces being bought, which
    // travel in the amount field.
    EXPECT_EQ(buy.identifier().data(), 7u);
    EXPECT_EQ(buy.amount(), 42u);
    EXPECT_TRUE(buy.has_ignore_capacity() && buy.ignore_capacity());
    // A false flag must be set explicitly, hence the check for its presence as well as its value.
    EXPECT_TRUE(buy.has_buy_with_backpacks() && !buy.buy_with_backpacks());
    ASSERT_EQ(pSold->size(), 1u);
    EXPECT_EQ(pSold->front().identifier().type_id(), test::Flask);
    // The flask has no count, so its liquid 3 becomes the data value.
    EXPECT_EQ(pSold->front().identifier().data(), 3u);
    EXPECT_TRUE(pSold->front().ignore_equipped());
    ASSERT_EQ(pLooked->size(), 1u);
    EXPECT_EQ(pLooked->front().identifier().type_id(), test::Bag);
    // A bag has neither count nor liquid. The field is sent all the same, with the value 0.
    EXPECT_TRUE(pLooked->front().identifier().has_data());
    EXPECT_EQ(pLooked->front().identifier().data(), 0u);
    ASSERT_EQ(pInspected->size(), 1u);
    EXPECT_EQ(pInspected->front().inspection_type(), proto::EInspectObjectType_NpcTrade);
    EXPECT_EQ(pInspected->front().identifier().data(), 7u);
}

TEST_F(TNPCTradeProtocolMessageHandlerTest, playerGoodsKeepTheLastAmountOfATypeInFull)
{
    proto::GameserverMessagePlayerGoods message;
    // Coin comes twice, and the later entry replaces the earlier: 700, not 2 + 700 = 702. The
    // number is also too large for a single byte, so an amount that was cut to one would show.
    const std::pair<quint32, quint32> entries[] = {{test::Coin, 2}, {test::Bag, 1}, {test::Coin, 700}};
    for (const auto &[type, count] : entries) {
        proto::InventoryTypeInfo &entry = *message.add_goods();
        entry.set_type_id(type);
        entry.set_count(count);
    }
    m_Handler.handlePlayerGoodsMessage(message);
    EXPECT_EQ(m_pStorage->getPlayerGoodsAmount(test::Coin), 700u);
    EXPECT_EQ(m_pStorage->getPlayerGoodsAmount(test::Bag), 1u);
}

TEST_F(TNPCTradeProtocolMessageHandlerTest, closingEmptiesTheOfferButDeathOnlyClosesTheWidget)
{
    proto::GameserverMessageNPCOffer message;
    addOffer(message, test::tradeObject(test::Bag), "bag", 5, 1);
    m_Handler.handleNPCOfferMessage(message);
    QSignalSpy close(&m_Handler, &TNPCTradeProtocolMessageHandler::requestCloseNPCTradeWidget);
    // Death asks for the widget to close but leaves the offer in the storage.
    m_Handler.handleDeadMessage(proto::GameserverMessageDead());
    EXPECT_EQ(close.count(), 1);
    EXPECT_EQ(m_pStorage->getTradableGoods().size(), 1u);
    // A close message from the server asks for the same and also empties the offer, so the second
    // close signal comes with an empty list.
    m_Handler.handleCloseNPCTradeMessage(proto::GameserverMessageCloseNPCTrade());
    EXPECT_EQ(close.count(), 2);
    EXPECT_TRUE(m_pStorage->getTradableGoods().empty());
}

TEST(TNPCTradeProtocolMessageHandlerWithoutFactoryTest, anOfferThatCannotBeMadeIsDroppedWithoutAWidget)
{
    // Without a factory no object can be made for the offer. The storage's own null arguments play
    // no part in what is checked.
    auto pStorage = std::make_shared<TNPCTradeStorage>(nullptr, nullptr, config::TNpcTradeOptions());
    TNPCTradeProtocolMessageHandler handler(pStorage, nullptr, std::make_shared<testsupport::TManualClock>());
    QSignalSpy open(&handler, &TNPCTradeProtocolMessageHandler::requestOpenNPCTradeWidget);
    proto::GameserverMessageNPCOffer message;
    addOffer(message, test::tradeObject(test::Bag), "bag", 5, 1);
    handler.handleNPCOfferMessage(message);
    // A dropped offer must not open a widget that would have nothing new to show.
    EXPECT_EQ(open.count(), 0);
}

} // namespace
} // namespace velmo::trade
