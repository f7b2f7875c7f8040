/*
 * Runs trading with a trader and with another player through a live session and the test server.
 * Offers sent as wire bytes fill the two storages and ask for a trade window; calls on the
 * handlers are then compared with the bytes the server receives. The same message number can mean
 * different things in the two directions, so it has to be read together with its sender. Each test
 * ends with the server closing the trade.
 */
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "TLoggedInLiveSessionTest.h"
#include "assetgenerator/TSyntheticAppearanceCatalogue.h"
#include "support/TEventLoop.h"
#include "support/TTestGameServer.h"
#include "support/TWire.h"
#include "trade/TNPCTradeProtocolMessageHandler.h"
#include "trade/TNPCTradeStorage.h"
#include "trade/TPlayerTradeProtocolMessageHandler.h"
#include "trade/TPlayerTradeStorage.h"

namespace velmo::game {
namespace {

using testsupport::TTestGameServer;
using testsupport::TWire;
using testsupport::waitUntil;
using Catalogue = tools::TSyntheticAppearanceCatalogue;

/// A live session against the test game server: the trade messages fill both trade storages,
/// and the trade requests reach the server as wire messages.
class TTradeSessionTest : public TLoggedInLiveSessionTest
{
};

TEST_F(TTradeSessionTest, aTraderOfferOpensTheTradeAndABuyReachesTheServerWithBothOptions)
{
    const auto pStorage = m_pSession->getNPCTradeStorage();
    const auto pHandler = m_pSession->getNPCTradeProtocolMessageHandler();
    ASSERT_TRUE(pStorage && pHandler);
    QSignalSpy open(pHandler.get(), &trade::TNPCTradeProtocolMessageHandler::requestOpenNPCTradeWidget);
    QSignalSpy close(pHandler.get(), &trade::TNPCTradeProtocolMessageHandler::requestCloseNPCTradeWidget);
    // After the name and the number of goods, a good is its object id, one byte, its name and
    // three 32-bit values.
    TWire offer{122};
    offer.str("Trader").u16(2);
    offer.u16(Catalogue::StackableObject).u8(1).str("coin").u32(10).u32(2).u32(1);
    offer.u16(Catalogue::ContainerObject).u8(0).str("bag").u32(800).u32(50).u32(20);
    m_Server.sendMessages(offer);
    ASSERT_TRUE(waitUntil([&] { return open.count() == 1; }));
    const auto goods = pStorage->getTradableGoods();
    ASSERT_EQ(goods.size(), 2u);
    // The bag was sent second but is listed first, so the storage does not keep the wire order.
    // The coin is goods[1] in the purchase below.
    EXPECT_EQ(goods[0].m_Name, QStringLiteral("bag"));

    // Changed options persist in the client options.
    config::TNpcTradeOptions options = pStorage->getTradeOptions();
    options.m_IgnoreCapacityWhenBuying = true;
    options.m_PurchaseShoppingBagWhenBuying = true;
    // The options above are a local copy; handing them back is what makes the client options
    // change.
    pStorage->setTradeOptions(options);
    EXPECT_EQ(m_pOptions->getNpcTradeOptions(), options);

    const int before = m_Server.clientMessages().size();
    // Gives 122, the object id, the coin's byte 1 from the offer, the amount 5 and a 1 for each of
    // the two flags.
    pHandler->buyGood(goods[1], 5, true, true);
    pHandler->closeNPCTrade();
    const QList<QByteArray> sent = sentSince(before, 2);
    EXPECT_EQ(sent.value(0), QByteArray(TWire{122}.u16(Catalogue::StackableObject).u8(1).u8(5).u8(1).u8(1)));
    EXPECT_EQ(sent.value(1), QByteArray(TWire{124}));

    m_Server.sendMessages(TWire{124});
    ASSERT_TRUE(waitUntil([&] { return close.count() == 1; }));
    // Read right after the close signal, so the goods have to be gone by the time that signal has
    // been seen.
    EXPECT_TRUE(pStorage->getTradableGoods().empty());
    EXPECT_TRUE(m_Server.violations().isEmpty()) << m_Server.violations().join(", ").toStdString();
}

TEST_F(TTradeSessionTest, bothOffersFillThePlayerTradeAndAcceptRejectAndCloseTravel)
{
    const auto pStorage = m_pSession->getPlayerTradeStorage();
    const auto pHandler = m_pSession->getPlayerTradeProtocolMessageHandler();
    ASSERT_TRUE(pStorage && pHandler);
    QSignalSpy open(pHandler.get(), &trade::TPlayerTradeProtocolMessageHandler::requestOpenPlayerTradeWidget);
    QSignalSpy close(pHandler.get(), &trade::TPlayerTradeProtocolMessageHandler::requestClosePlayerTradeWidget);
    TWire own{125};
    // The stackable object has one more byte, 25, after the 0xFF. The containers in the counter
    // offer have none, so a parser that read one there would lose its place in the second object.
    own.str("Me").u8(1).u16(Catalogue::StackableObject).u8(0xFF).u8(25);
    TWire counter{126};
    counter.str("Partner").u8(2).u16(Catalogue::ContainerObject).u8(0xFF).u16(Catalogue::ContainerObject).u8(0xFF);
    m_Server.sendMessages(own);
    m_Server.sendMessages(counter);
    // The counter offer is sent last, so its two objects show that both messages have been
    // handled. The two offers together ask for one window.
    ASSERT_TRUE(waitUntil([&] { return pStorage->getCounterOffer().size() == 2; }));
    EXPECT_EQ(open.count(), 1);
    EXPECT_EQ(pStorage->getOwnOfferName(), QStringLiteral("Me"));
    EXPECT_EQ(pStorage->getOwnOffer().size(), 1u);
    EXPECT_EQ(pStorage->getCounterOfferName(), QStringLiteral("Partner"));

    const int before = m_Server.clientMessages().size();
    // Going out, 126 looks at an object and 127 accepts; coming in, 126 was the counter offer and
    // 127 below closes the trade.
    pHandler->lookAtTradeObject(1, 1);
    pHandler->acceptTrade();
    pHandler->rejectTrade();
    const QList<QByteArray> sent = sentSince(before, 3);
    EXPECT_EQ(sent.value(0), QByteArray(TWire{126}.u8(1).u8(1)));
    EXPECT_EQ(sent.value(1), QByteArray(TWire{127}));
    EXPECT_EQ(sent.value(2), QByteArray(TWire{128}));

    m_Server.sendMessages(TWire{127});
    ASSERT_TRUE(waitUntil([&] { return close.count() == 1; }));
    EXPECT_TRUE(m_Server.violations().isEmpty()) << m_Server.violations().join(", ").toStdString();
}

} // namespace
} // namespace velmo::game
