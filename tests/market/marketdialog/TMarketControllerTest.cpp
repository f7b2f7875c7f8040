/*
 * Tests the controller between the market storage and the dialog's view, with server answers
 * written as raw messages. A test enters the market, selects an object or calls a controller slot,
 * and then reads the view's properties or the next client message. Effects of server messages are
 * awaited, because they show only after the client has processed them, while those of direct
 * controller calls are mostly read at once. The later tests cover the end of a visit: closing,
 * losing the session and destroying the controller.
 */
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QSignalSpy>
#include "TMarketDialogFixture.h"
#include "gamewindow/base/TMessageDialogController.h"
#include "market/TMarketProtocolMessageHandler.h"
#include "support/TLogCapture.h"
#include "market/TMarketStorage.h"
#include "market/marketdisplay/TDisplayMarketOffer.h"
#include "store/TStoreStorage.h"
using namespace velmo;
using namespace velmo::market;
using velmo::market::test::CoinType;
using testsupport::TWire;
using testsupport::waitUntil;

namespace {


// One offer as the browse answer carries it, in the order it is written; the trader's name follows
// on the wire and is the same for each.
struct TWireOffer
{
    quint32 m_Timestamp;
    quint16 m_Counter;
    quint16 m_Amount;
    quint32 m_PiecePrice;
};

class TMarketControllerTest : public test::TMarketDialogFixture
{
protected:
    /// The server's offers of one object type for the player's browse request.
    void answerBrowse(quint16 typeId, const std::vector<TWireOffer> &buy, const std::vector<TWireOffer> &sell)
    {
        TWire browse = TWire{ServerBrowse}.u16(typeId);
        // Each side starts with its number of offers, so an empty side is still written, as a
        // count of 0. The buy side has to come first.
        for (const auto *pSide : {&buy, &sell}) {
            browse.u32(pSide->size());
            for (const TWireOffer &offer : *pSide) {
                browse.u32(offer.m_Timestamp).u16(offer.m_Counter).u16(offer.m_Amount).u32(offer.m_PiecePrice).str("Trader");
            }
        }
        m_Server.sendMessages(browse);
    }
    /// The object's details with sell statistics of `days` days, each `perDay` sales at `average`.
    void answerDetails(quint16 typeId, quint8 days, quint32 perDay, quint32 average)
    {
        TWire details = TWire{248}.u16(typeId);
        for (int i = 0; i < 16; ++i) {
            details.str("");
        }
        // After the sixteen empty texts come the two statistics, first the buy side with 0 days
        // and then the sell side.
        details.u8(0).u8(days);
        for (quint8 day = 0; day < days; ++day) {
            // A day is written as number, total and two prices. With 2 sales at 100 the total is
            // 200, and the highest and lowest price both equal the average.
            details.u32(perDay).u32(perDay * average).u32(average).u32(average);
        }
        m_Server.sendMessages(details);
    }
    QList<QObject *> shownOffers(const char *property) const { return viewList(property); }
    // Looks an offer up by price, as its position depends on the storage's sorting. It returns
    // null while no such offer is shown, which lets callers wait for it. Prices must be unique
    // within a side.
    const TDisplayMarketOffer *shownOffer(quint8 kind, quint32 piecePrice) const
    {
        for (QObject *pObject : shownOffers(kind == MarketOfferKindBuy ? "buyOffersModel" : "sellOffersModel")) {
            const auto *pOffer = qobject_cast<TDisplayMarketOffer *>(pObject);
            if (pOffer && pOffer->getOffer().m_PiecePrice == piecePrice) {
                return pOffer;
            }
        }
        return nullptr;
    }
};

// The first enter leaves room for a new offer, so the change to false shows that the second
// message has arrived. The same item pointer afterwards proves that the dialog was not built
// again.
TEST_F(TMarketControllerTest, aSecondEnterWhileShownKeepsTheDialogAndOnlyUpdatesTheOfferLimit)
{
    enterMarket(5);
    QQuickItem *pFirst = m_pController->getDialogItem();
    EXPECT_TRUE(view("canCreateNewOffer").toBool());
    enterMarket(100);
    ASSERT_TRUE(waitUntil([this] { return !view("canCreateNewOffer").toBool(); }));
    EXPECT_EQ(m_pController->getDialogItem(), pFirst);
}

// The limit is exclusive: 99 open offers still allow one more, 100 do not, and a count above the
// limit is handled like the limit itself.
TEST_F(TMarketControllerTest, aNewOfferIsAllowedBelowOneHundredOpenOffers)
{
    const struct
    {
        quint8 m_Open;
        bool m_Allowed;
    } cases[] = {{0, true}, {99, true}, {100, false}, {120, false}};
    for (const auto &c : cases) {
        enterMarket(c.m_Open);
        ASSERT_TRUE(waitUntil([&] { return view("canCreateNewOffer").toBool() == c.m_Allowed; })) << int(c.m_Open);
    }
}

// For a buy offer the player gives objects, so the amount is the smaller of the offer and the
// depot: 7 of 50, but 3 of 3. A price is dubious from exactly 25 percent off the average of 100,
// so 75 and 125 are and 76 and 124 are not.
TEST_F(TMarketControllerTest, acceptableAmountsFollowTheDepotAndDubiousPricesFollowTheStatistics)
{
    enterMarket(0, {{CoinType, 7}});
    m_pController->onMarketCategoryItemSelected(CoinType);
    EXPECT_EQ(nextClientMessage(Browse), QByteArray(TWire{Browse}.u16(CoinType)));
    // Ten sales over five days at 100 a piece: a quarter away from the average is suspicious.
    answerDetails(CoinType, 5, 2, 100);
    answerBrowse(CoinType, {{1000, 1, 50, 75}, {1001, 2, 3, 76}, {1002, 3, 50, 100}},
                 {{2000, 1, 10, 125}, {2001, 2, 10, 124}});
    ASSERT_TRUE(waitUntil([this] { return shownOffers("sellOffersModel").size() == 2; }));
    ASSERT_EQ(shownOffers("buyOffersModel").size(), 3);
    // Keyed by price: the storage sorts the offers.
    const struct
    {
        quint8 m_Kind;
        quint32 m_PiecePrice;
        int m_MaximumAccept;
        bool m_Dubious;
    } expected[] = {
        {MarketOfferKindBuy, 75, 7, true}, {MarketOfferKindBuy, 76, 3, false}, {MarketOfferKindBuy, 100, 7, false},
        // The new character has no gold: no sell offer can be accepted.
        {MarketOfferKindSell, 125, 0, true}, {MarketOfferKindSell, 124, 0, false},
    };
    for (const auto &e : expected) {
        const TDisplayMarketOffer *pOffer = shownOffer(e.m_Kind, e.m_PiecePrice);
        ASSERT_NE(pOffer, nullptr) << e.m_PiecePrice;
        EXPECT_EQ(pOffer->getMaximumAcceptAmount(), e.m_MaximumAccept) << e.m_PiecePrice;
        EXPECT_EQ(pOffer->getIsDubious(), e.m_Dubious) << e.m_PiecePrice;
    }
}

// Each case misses one of the two conditions: 4 days with 3 sales give 12 transactions but too few
// days, and 5 days with 1 sale give enough days but only 5 transactions. Prices of 10 and 11
// against an average of 100 would be dubious otherwise. They differ so that the wait recognises
// the new answer.
TEST_F(TMarketControllerTest, tooFewTransactionsOrDaysMakeNoOfferDubious)
{
    enterMarket(0, {{CoinType, 7}});
    m_pController->onMarketCategoryItemSelected(CoinType);
    const struct
    {
        quint8 m_Days;
        quint32 m_PerDay;
        quint32 m_PiecePrice;
    } cases[] = {{4, 3, 10}, {5, 1, 11}};
    for (const auto &c : cases) {
        answerDetails(CoinType, c.m_Days, c.m_PerDay, 100);
        answerBrowse(CoinType, {{1000, c.m_Days, 50, c.m_PiecePrice}}, {});
        ASSERT_TRUE(waitUntil([&] { return shownOffer(MarketOfferKindBuy, c.m_PiecePrice) != nullptr; }));
        EXPECT_FALSE(shownOffer(MarketOfferKindBuy, c.m_PiecePrice)->getIsDubious()) << int(c.m_Days);
    }
}

// Only the store coin uses the packet size; the ordinary coin is traded one by one with the same
// setting of 25. A size of 0 is shown as 1.
TEST_F(TMarketControllerTest, theStoreCoinTradesInCreditPacketsAndOtherObjectsPieceByPiece)
{
    enterMarket(0);
    const struct
    {
        quint16 m_Type;
        quint32 m_PacketSize;
        int m_Shown;
    } cases[] = {{TMarketStorage::StoreCoinTypeID, 25, 25}, {CoinType, 25, 1},
                 // A server that sends no packet size must not leave the sliders without a step.
                 {TMarketStorage::StoreCoinTypeID, 0, 1}};
    for (const auto &c : cases) {
        m_pSession->getStoreStorage()->setCreditPacketSize(c.m_PacketSize);
        m_pController->onMarketCategoryItemSelected(c.m_Type);
        EXPECT_EQ(view("tradePacketSize").toInt(), c.m_Shown) << c.m_Type << " " << c.m_PacketSize;
        EXPECT_EQ(view("selectedAppearanceTypeID").toInt(), c.m_Type);
    }
}

// One percent of 100 x 555 is 555, while 1000 x 1000 would cost 10,000 and is held at 1,000. An
// amount of 0 still shows the smallest fee, but a price of 0 shows none. The last product, about
// 64 trillion, does not fit in 32 bits.
TEST_F(TMarketControllerTest, theFeeIsAPercentKeptBetweenTwentyAndOneThousand)
{
    enterMarket(0);
    const struct
    {
        int m_Amount;
        int m_Price;
        const char *m_Fee;
    } cases[] = {
        {0, 250, "20"}, {1, 1, "20"}, {1000, 1000, "1,000"}, {100, 100000, "1,000"}, {5, 0, "0"},
        {100, 555, "555"}, {64000, 999999999, "1,000"},
    };
    for (const auto &c : cases) {
        m_pController->onMarketFeeRequest(c.m_Amount, c.m_Price);
        EXPECT_EQ(view("creationFee").toString(), QLatin1String(c.m_Fee)) << c.m_Amount << " x " << c.m_Price;
    }
}

TEST_F(TMarketControllerTest, anUnknownOfferTypeIsLoggedAndChangesNothing)
{
    giveGold(10000, 0);
    enterMarket(0, {{CoinType, 7}});
    m_pController->onMarketCategoryItemSelected(CoinType);
    // The depot count may arrive after the dialog has opened, so the request is repeated until the
    // limit is the depot's 7. That value then shows whether the invalid request changed anything.
    ASSERT_TRUE(waitUntil([this] {
        m_pController->onMarketOfferMaximumAmountRequest(QStringLiteral("sell"), 10);
        return view("maximumOfferCreationAmount").toInt() == 7;
    }));
    testsupport::TLogCapture log;
    m_pController->onMarketOfferMaximumAmountRequest(QStringLiteral("swap"), 10);
    m_pController->onMarketOfferCreate(QStringLiteral("swap"), 1, 10, false);
    EXPECT_EQ(view("maximumOfferCreationAmount").toInt(), 7);
    EXPECT_EQ(log.warnings().filter(QStringLiteral("Invalid offer type swap")).size(), 2);
    // The next request that is sent is the valid one: the invalid one sent nothing.
    m_pController->onMarketOfferCreate(QStringLiteral("sell"), 2, 10, true);
    EXPECT_EQ(nextClientMessage(Create), QByteArray(TWire{Create}.u8(1).u16(CoinType).u16(2).u32(10).u8(1)));
}

// The pointers to the dialog and a shown offer are taken before closing, since the controller
// gives out neither afterwards.
TEST_F(TMarketControllerTest, closingTellsTheServerResetsTheStorageAndDropsTheShownObjects)
{
    enterMarket(0, {{CoinType, 7}});
    m_pController->onMarketCategoryItemSelected(CoinType);
    answerBrowse(CoinType, {{1000, 1, 50, 75}}, {});
    ASSERT_TRUE(waitUntil([this] { return shownOffers("buyOffersModel").size() == 1; }));
    // A QPointer turns null when its object is destroyed, so the test can see the offer go without
    // touching freed memory.
    QPointer<QObject> pOffer = shownOffers("buyOffersModel")[0];
    QQuickItem *pDialog = m_pController->getDialogItem();
    // The signal belongs to a property of the dialog and not to QQuickItem, so it has to be named
    // by the SIGNAL macro instead of a member pointer.
    QSignalSpy listChanges(pDialog, SIGNAL(buyOffersModelChanged()));

    m_pController->onCloseButtonPressed();
    EXPECT_EQ(nextClientMessage(Leave), QByteArray(TWire{Leave}));
    EXPECT_EQ(m_pController->getDialogItem(), nullptr);
    EXPECT_GE(listChanges.count(), 1);
    EXPECT_TRUE(m_pSession->getMarketStorage()->getMarketOffers().m_BuyOffers.empty());
    EXPECT_EQ(m_pController->getSelectedAppearanceTypeID(), 0);
    // Awaited and not checked at once, as the object may outlive the close call for a moment.
    EXPECT_TRUE(waitUntil([&] { return pOffer.isNull(); }));
    // The depot stays known for the next visit.
    EXPECT_EQ(m_pSession->getMarketStorage()->getDepotCount(CoinType), 7);
}

// The signal is emitted directly in place of a server message. Disconnecting from the session must
// close the message box as well as the market, so that no dialog is left open.
TEST_F(TMarketControllerTest, theServersMessageGoesWithTheSessionThatSentIt)
{
    enterMarket(0);
    Q_EMIT m_pSession->getMarketProtocolMessageHandler()->requestMarketMessageDialog(QStringLiteral("Offer sold."));
    ASSERT_NE(m_pController->getMessageDialog()->getDialogItem(), nullptr);

    m_pController->connectToGameSession(nullptr);
    EXPECT_EQ(m_pController->getMessageDialog()->getDialogItem(), nullptr);
    EXPECT_FALSE(gamewindow::TDialogControllerBase::isAnyDialogOpen()) << "a market box waits on the dialog stack";
}

} // namespace

// A player clicks through a few items with long listings and quits the game with the market
// open: the client then destroys the controller while its view still lists the offers.
TEST_F(TMarketControllerTest, quittingWithLongListingsShownTakesTheViewDownBeforeItsOffers)
{
    enterMarket(0, {{CoinType, 7}});
    m_pController->onMarketCategoryItemSelected(CoinType);
    QQuickItem *pSellTable = part("sellOffersTable");
    ASSERT_NE(pSellTable, nullptr);
    constexpr int PerSide = 250;
    for (int answer = 0; answer < 3; ++answer) {
        std::vector<TWireOffer> offers;
        // The counter keeps the ids within an answer apart. Since 37 and 500 have no common
        // factor, the 250 prices are all different and out of order: indexes 0, 1 and 14 of the
        // first answer give 7, 44 and 25.
        for (int index = 0; index < PerSide; ++index) {
            offers.push_back({static_cast<quint32>(1000 + answer), static_cast<quint16>(index),
                              static_cast<quint16>(1 + index), static_cast<quint32>(7 + (index * 37 + answer) % 500)});
        }
        // The type alternates between two ids, so each answer replaces the listing. The same type
        // twice would be merged, and the lists would grow beyond 250.
        answerBrowse(static_cast<quint16>(answer % 2 == 0 ? CoinType : CoinType + 1), offers, offers);
        ASSERT_TRUE(waitUntil([&] {
            QObject *pTable = pSellTable->property("item").value<QObject *>();
            return shownOffers("sellOffersModel").size() == PerSide && pTable &&
                   pTable->property("rowCount").toInt() == PerSide;
        })) << "answer " << answer;
        // And drawn once, before the next answer replaces it.
        QEventLoop frame;
        // Both connections are made before the update is requested, so the frame cannot be missed.
        // The timer ends the loop after five seconds if the window draws nothing.
        QObject::connect(&m_Window, &QQuickWindow::frameSwapped, &frame, &QEventLoop::quit);
        QTimer::singleShot(5000, &frame, &QEventLoop::quit);
        m_Window.update();
        frame.exec();
    }
    const QPointer<QObject> pShownOffer = shownOffers("sellOffersModel").front();

    // Destroys the controller without closing the dialog first, so its destructor has to take down
    // a view that still shows 250 offers on each side.
    m_pController.reset();
    EXPECT_TRUE(waitUntil([&] { return pShownOffer.isNull(); }));
}
