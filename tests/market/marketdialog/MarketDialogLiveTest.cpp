/*
 * Plays one whole market visit through the real dialog: search, browse, accept, create, cancel and
 * leave. Input goes in as clicks and keys, and each step is checked by the exact bytes the client
 * sends. The test also plays the server and answers the browse requests by hand, so later steps
 * depend on the offers sent before. The steps form one chain: the selected object, the open view
 * and the selected row carry over from one to the next.
 */
#include "TMarketDialogFixture.h"
using namespace velmo;
using namespace velmo::market;
using velmo::market::test::CoinType;
using testsupport::TWire;
using testsupport::waitUntil;

namespace {


class TMarketDialogLiveTest : public test::TMarketDialogFixture
{
protected:
    /// Clicks the first row of the table inside the named loader, on one of its cell texts.
    void clickFirstRow(const char *loaderName, const char *cellName)
    {
        QQuickItem *pCell = nullptr;
        // A cell can exist before it is laid out or has its text. Clicking at half its width makes
        // sense only once the width is above 0.
        ASSERT_TRUE(waitUntil([&] {
            pCell = testsupport::visualDescendant(part(loaderName), QString::fromLatin1(cellName));
            return pCell && pCell->isVisible() && pCell->width() > 0 && !pCell->property("text").toString().isEmpty();
        })) << loaderName;
        clickAt(pCell, QPointF(pCell->width() / 2, pCell->height() / 2));
    }
};

TEST_F(TMarketDialogLiveTest, aPlayerBrowsesAcceptsCreatesCancelsAndLeaves)
{
    giveGold(10000, 500);
    enterMarket(3, {{CoinType, 40}});
    QQuickItem *pSearch = nullptr;
    // The search field takes the focus by itself when the dialog opens. Typing earlier would send
    // the keys elsewhere.
    ASSERT_TRUE(waitUntil([&] {
        pSearch = part("nameFilterText");
        return pSearch && pSearch->hasActiveFocus();
    }));

    type(QStringLiteral("coin"));
    QQuickItem *pItems = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        pItems = part("itemView");
        return pItems && pItems->property("count").toInt() >= 1 && part("itemListIcon") != nullptr;
    }));
    click("itemListIcon");
    EXPECT_EQ(nextClientMessage(Browse), QByteArray(TWire{Browse}.u16(CoinType)));

    // The server's answer: one buy offer of 50 and one sell offer of 10.
    m_Server.sendMessages(TWire{ServerBrowse}
                              .u16(CoinType)
                              .u32(1).u32(1000).u16(1).u16(50).u32(20).str("Buyer")
                              .u32(1).u32(2000).u16(2).u16(10).u32(30).str("Seller"));
    ASSERT_TRUE(waitUntil([this] { return viewList("buyOffersModel").size() == 1; }));

    clickFirstRow("buyOffersTable", "offerCellText");
    QQuickItem *pBuyAccept = part("buyAcceptArea");
    ASSERT_NE(pBuyAccept, nullptr);
    QQuickItem *pAcceptButton = testsupport::visualDescendant(pBuyAccept, QStringLiteral("acceptButton"));
    ASSERT_NE(pAcceptButton, nullptr);
    // The button depends on the row just selected, and a click on a disabled button would send
    // nothing.
    ASSERT_TRUE(waitUntil([&] { return pAcceptButton->isEnabled(); }));
    clickAt(pAcceptButton, QPointF(pAcceptButton->width() / 2, pAcceptButton->height() / 2));
    // The slider starts at one packet; the depot's 40 allow up to 40 of the 50 wanted.
    EXPECT_EQ(nextClientMessage(Accept), QByteArray(TWire{Accept}.u32(1000).u16(1).u16(1)));

    click("piecePriceText");
    type(QStringLiteral("12"));
    ASSERT_TRUE(waitUntil([this] { return part("createOfferButton")->isEnabled(); }));
    click("createOfferButton");
    // The fields are kind 1 for sell, the type, an amount of 1, the price of 12 and 0 for not
    // anonymous.
    EXPECT_EQ(nextClientMessage(Create), QByteArray(TWire{Create}.u8(1).u16(CoinType).u16(1).u32(12).u8(0)));

    click("myOffersButton");
    EXPECT_EQ(nextClientMessage(Browse), QByteArray(TWire{Browse}.u16(0xFFFE)));
    // The own listing has no buy offer and one sell offer. Its entries carry the object type after
    // the counter and no character name, unlike the answer for a single object.
    m_Server.sendMessages(TWire{ServerBrowse}.u16(0xFFFE).u32(0).u32(1).u32(3000).u16(4).u16(CoinType).u16(5).u32(99));
    ASSERT_TRUE(waitUntil([this] { return viewList("ownSellOffersModel").size() == 1; }));
    // Cancelling needs a selected row, so the button is still disabled although an offer is
    // listed.
    EXPECT_FALSE(part("cancelSellOffer")->isEnabled());
    clickFirstRow("ownSellOffersTable", "cellText");
    ASSERT_TRUE(waitUntil([this] { return part("cancelSellOffer")->isEnabled(); }));
    click("cancelSellOffer");
    EXPECT_EQ(nextClientMessage(Cancel), QByteArray(TWire{Cancel}.u32(3000).u16(4)));

    // Escape goes back one level at a time. From the own offers it returns to the coin's offers
    // and browses them again; from there it leaves the market and the dialog is gone.
    key(Qt::Key_Escape);
    EXPECT_EQ(nextClientMessage(Browse), QByteArray(TWire{Browse}.u16(CoinType)));
    EXPECT_EQ(view("state").toString(), QStringLiteral("OFFERS"));
    key(Qt::Key_Escape);
    EXPECT_EQ(nextClientMessage(Leave), QByteArray(TWire{Leave}));
    EXPECT_EQ(m_pController->getDialogItem(), nullptr);
}

} // namespace
