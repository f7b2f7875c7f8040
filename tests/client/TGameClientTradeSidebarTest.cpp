#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <QDir>
#include <QQuickItem>
#include <QTest>
#include <QWheelEvent>
#include "SidebarTestSupport.h"
#include "TGameClientLoginTest.h"
#include "assetgenerator/TSyntheticAppearanceCatalogue.h"
#include "game/IGameSession.h"
#include "gamewindow/sidebar/TBattleListController.h"
#include "gamewindow/sidebar/TSidebarWidgetsManager.h"
#include "gamewindow/sidebar/TVipWidgetController.h"
#include "gamewindow/trade/TNPCTradeController.h"
#include "gamewindow/trade/TPlayerTradeController.h"
#include "input/actions/TGameActionToggleWidget.h"
#include "support/TLayoutWait.h"
#include "velmoshared/DisplayTexts.h"

using namespace velmo;
using testsupport::TWire;
using testsupport::waitUntil;
using Catalogue = tools::TSyntheticAppearanceCatalogue;

namespace {

// Client message types as the server records them.
constexpr int BuyObject = 122;
constexpr int CloseNPCTrade = 124;
constexpr int AcceptTrade = 127;
constexpr int RejectTrade = 128;
constexpr int CloseContainer = 135;

QRectF tradeSceneRectOf(const QQuickItem *pItem)
{
    return pItem ? pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height())) : QRectF();
}

QString describe(const QRectF &Rect)
{
    return QStringLiteral("x %1 to %2, y %3 to %4").arg(Rect.left()).arg(Rect.right()).arg(Rect.top()).arg(Rect.bottom());
}

/// The whole client at its smallest size, logged in to the test game server, the VIP list open
/// below the panels and a trade between two players running: what the sidebar does with that
/// trade when it has to make room.
class TGameClientTradeSidebarTest : public clienttest::TGameClientLoginTest
{
protected:
    void startTradeInTheGame(int WindowHeight)
    {
        ASSERT_NO_FATAL_FAILURE(enterTheGame(WindowHeight));
        m_Server.sendMessages(ownOffer());
        m_Server.sendMessages(counterOffer());
        ASSERT_NO_FATAL_FAILURE(waitForThePlayerTrade());
    }

    /// In the world, the window WindowHeight high, the VIP list open below the panels.
    void enterTheGame(int WindowHeight)
    {
        ASSERT_NO_FATAL_FAILURE(enterWorldOnScreen());
        constexpr quint32 PlayerId = 0x10000001;
        placePlayerOnGround(PlayerId);
        ASSERT_TRUE(waitUntil([&] {
            return m_pClient->getGameWindowController()->gameWindowState() == shared::texts::GameWindowStateInGame;
        }));
        window().resize(800, WindowHeight);
        ASSERT_TRUE(waitUntil([&] { return window().height() == WindowHeight && sidebarSettled(); }));
        toggle(config::WidgetTypeVip);
        ASSERT_NE(widgets().getVipWidgetController(), nullptr);
        ASSERT_TRUE(testsupport::waitForLayout(window()));
    }

    void toggle(config::EWidgetType WidgetType)
    {
        Q_EMIT m_pClient->publishGameAction(std::make_shared<input::TGameActionToggleWidget>(WidgetType, 0));
    }

    static QByteArray ownOffer()
    {
        return TWire{125}.str("Tester").u8(1).u16(Catalogue::StackableObject).u8(0xFF).u8(25);
    }
    static QByteArray counterOffer()
    {
        return TWire{126}.str("Partner").u8(1).u16(Catalogue::ContainerObject).u8(0xFF);
    }
    static QByteArray traderOffer() { return clienttest::traderOffer(); }
    /// The player's gold in the bank and free capacity: what lets the player buy.
    static QByteArray goldAndCapacity()
    {
        TWire bank{238};
        bank.u8(0).u64(1000);
        TWire data{160};
        data.u16(100).u16(200).u32(40000).u32(45000).u64(0).u16(8).u8(37);
        data.u16(100).u16(100).u16(100).u16(100).u16(100);
        data.u16(50).u16(60).u8(3).u8(3).u8(10).u8(100);
        data.u16(2520).u16(220).u16(0).u16(0).u16(0).u8(0);
        return QByteArray(bank) + QByteArray(data);
    }
    static QByteArray bagOpened()
    {
        TWire bag{110};
        bag.u8(2).u16(Catalogue::ContainerObject).u8(0xFF).str("bag").u8(8).u8(0).u8(1).u8(0).u16(0).u16(0).u8(0);
        return bag;
    }

    void waitForThePlayerTrade()
    {
        ASSERT_TRUE(waitUntil([&] {
            const gamewindow::TPlayerTradeController *pTrade = widgets().getPlayerTradeController();
            return pTrade && pTrade->getCounterOffer().size() == 1;
        }));
        m_pPlayerTrade = widgets().getPlayerTradeController();
    }

    QQuickItem *lowerPane()
    {
        auto *pRow = window().findChild<QQuickItem *>(QStringLiteral("gamewindowSidebar"));
        return pRow && !pRow->childItems().isEmpty()
                   ? pRow->childItems().first()->findChild<QQuickItem *>(QStringLiteral("sidebarLowerPane"))
                   : nullptr;
    }

    /// Where the player sees the widget's content: inside its content area, above the sign that
    /// more lies below, and inside the sidebar's lower pane and the window.
    QRectF sightOf(const QQuickItem *pWidget)
    {
        const auto *pContent = pWidget->findChild<QQuickItem *>(QStringLiteral("sidebarWidgetContent"));
        QRectF sight = tradeSceneRectOf(pContent) & tradeSceneRectOf(lowerPane()) &
                       QRectF(0, 0, window().width(), window().height());
        if (const QQuickItem *pSign = signOf(pWidget); pSign && pSign->isVisible()) {
            sight.setBottom(std::min(sight.bottom(), tradeSceneRectOf(pSign).top()));
        }
        return sight;
    }

    static QQuickItem *signOf(const QQuickItem *pWidget)
    {
        return pWidget->findChild<QQuickItem *>(QStringLiteral("moreBelowSign"));
    }

    /// What of the trades lies below their sight with no sign to show it; empty when nothing.
    QString unsignedContentBelow()
    {
        QString unsigned_;
        for (const QQuickItem *pTrade : {m_pPlayerTrade->getWidgetQuickItem(),
                                         widgets().getNPCTradeController()->getWidgetQuickItem()}) {
            const auto *pScroller = pTrade->findChild<QQuickItem *>(QStringLiteral("tradeScroller"));
            const qreal below = pScroller->property("contentHeight").toReal() - pScroller->property("contentY").toReal() -
                                pScroller->height();
            const QQuickItem *pSign = signOf(pTrade);
            const bool signSeen = pSign && pSign->isVisible() &&
                                  (tradeSceneRectOf(pSign) & tradeSceneRectOf(lowerPane())) == tradeSceneRectOf(pSign);
            if (below > 0.5 && !signSeen) {
                unsigned_ += QStringLiteral("%1: %2 px below, %3 px high; ")
                                 .arg(pTrade->objectName()).arg(below).arg(pTrade->height());
            }
        }
        return unsigned_;
    }

    /// The player turns the wheel over the trade, down over the sign that more lies below its
    /// sight or up over its top, until Item is in sight; false, with the reason, when it never comes.
    bool wheelIntoSight(const QQuickItem *pWidget, const QQuickItem *pItem)
    {
        for (int notch = 0; notch < 30; ++notch) {
            if (!testsupport::waitForLayout(window())) {
                ADD_FAILURE() << "the window never settled";
                return false;
            }
            // Where the player clicks it, its centre, and its whole height: the test client's
            // text ids are wider than the words, which pushes a button a little to the right.
            const QRectF sight = sightOf(pWidget);
            const QRectF item = tradeSceneRectOf(pItem);
            if (sight.contains(item.center()) && sight.top() <= item.top() && item.bottom() <= sight.bottom()) {
                return true;
            }
            const bool up = item.top() < sight.top();
            const QQuickItem *pSign = signOf(pWidget);
            if (!up && (!pSign || !pSign->isVisible())) {
                ADD_FAILURE() << pItem->objectName().toStdString() << " at " << describe(item).toStdString()
                              << ", seen " << describe(sight).toStdString() << ", and no sign of more below";
                return false;
            }
            const QPoint at = up ? QPointF(sight.center().x(), sight.top() + 2).toPoint()
                                 : tradeSceneRectOf(pSign).center().toPoint();
            QWheelEvent wheel(at, window().mapToGlobal(at), QPoint(), QPoint(0, up ? 120 : -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(&window(), &wheel);
        }
        ADD_FAILURE() << pItem->objectName().toStdString() << " never came into sight by the wheel";
        return false;
    }

    /// Item (a row of a trade's list) as the player sees it within Widget and the list's view:
    /// empty when it is whole in sight, else what is seen.
    QString notWhollyInSight(const QQuickItem *pWidget, const QQuickItem *pItem, const QQuickItem *pListView)
    {
        if (!pItem) {
            return QStringLiteral("no first row in %1").arg(pWidget->objectName());
        }
        const QRectF sight = sightOf(pWidget) & tradeSceneRectOf(pListView);
        const QRectF row = tradeSceneRectOf(pItem);
        if (sight.contains(row)) {
            return {};
        }
        return QStringLiteral("%1: the first row at %2, its list seen at %3 (the widget %4 px high)")
            .arg(pWidget->objectName(), describe(row), describe(sight))
            .arg(pWidget->height());
    }

    /// The row of the NPC trade's first good.
    QQuickItem *firstGood()
    {
        QQuickItem *pWidget = widgets().getNPCTradeController()->getWidgetQuickItem();
        const auto *pTable = pWidget->findChild<QQuickItem *>(QStringLiteral("itemsTableView"));
        QQuickItem *pRow = nullptr;
        if (auto *pList = pTable ? pTable->property("__listView").value<QQuickItem *>() : nullptr) {
            QMetaObject::invokeMethod(pList, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, pRow), Q_ARG(int, 0));
        }
        return pRow;
    }

    /// What the player cannot see whole of the first good and of the first offered object.
    QString firstRowsNotInSight()
    {
        QQuickItem *pNPCTrade = widgets().getNPCTradeController()->getWidgetQuickItem();
        const auto *pTable = pNPCTrade->findChild<QQuickItem *>(QStringLiteral("itemsTableView"));
        QString unseen = notWhollyInSight(pNPCTrade, firstGood(), pTable->property("__listView").value<QQuickItem *>());
        const QQuickItem *pPlayerTrade = m_pPlayerTrade->getWidgetQuickItem();
        const auto *pOffers = pPlayerTrade->findChild<QQuickItem *>(QStringLiteral("tradableGoodsOuterParent"));
        auto *pOwnOffer = pPlayerTrade->findChild<QQuickItem *>(QStringLiteral("ownTradeItemsGrid"));
        QQuickItem *pFirstOffered = nullptr;
        if (pOwnOffer) {
            QMetaObject::invokeMethod(pOwnOffer, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, pFirstOffered), Q_ARG(int, 0));
        }
        const QString offerUnseen = notWhollyInSight(pPlayerTrade, pFirstOffered, pOffers);
        return unseen.isEmpty() || offerUnseen.isEmpty() ? unseen + offerUnseen : unseen + QStringLiteral("; ") + offerUnseen;
    }

    /// The player clicks on Item's centre.
    void clickOn(const QQuickItem *pItem)
    {
        QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, tradeSceneRectOf(pItem).center().toPoint());
    }

    /// The player picks the first good, turns the wheel over the trade's sign of more below until
    /// its OK button is in sight, if need be, and buys; true once the purchase has reached the server.
    bool buyTheFirstGood()
    {
        QQuickItem *pWidget = widgets().getNPCTradeController()->getWidgetQuickItem();
        if (!wheelIntoSight(pWidget, firstGood())) {
            return false;
        }
        clickOn(firstGood());
        const auto *pOk = pWidget->findChild<QQuickItem *>(QStringLiteral("okButton"));
        if (!wheelIntoSight(pWidget, pOk)) {
            return false;
        }
        const int before = m_Server.clientMessages().size();
        clickOn(pOk);
        return waitUntil([&] { return m_Server.clientMessageTypes().mid(before).contains(BuyObject); });
    }

    gamewindow::TSidebarWidgetsManager &widgets() { return *m_pClient->getSidebarWidgetsManager(); }

    /// The first sidebar's column, as high as the window: its widgets stand within it, one below
    /// the other.
    bool sidebarSettled()
    {
        auto *pRow = window().findChild<QQuickItem *>(QStringLiteral("gamewindowSidebar"));
        if (!pRow || pRow->childItems().isEmpty()) {
            return false;
        }
        QQuickItem *pSidebar = pRow->childItems().first();
        const auto *pUpper = pSidebar->findChild<QQuickItem *>(QStringLiteral("upperPaneFrame"));
        const auto *pLower = pSidebar->findChild<QQuickItem *>(QStringLiteral("sidebarLowerPane"));
        const auto *pFree = pSidebar->findChild<QQuickItem *>(QStringLiteral("fillPane"));
        qreal widgets = 0;
        for (const QQuickItem *pWidget : pLower->childItems()) {
            widgets += pWidget->isVisible() ? pWidget->height() : 0;
        }
        return pSidebar->height() == window().height() && pLower->height() == widgets &&
               pUpper->height() + pLower->height() + pFree->height() == pSidebar->height();
    }

    /// The player turns the wheel over the player trade's sign of more below until Accept is in
    /// sight, if need be, and clicks it: once the server has that, it has everything the client
    /// sent before.
    QList<int> everythingSentUntilAnAccept()
    {
        const QQuickItem *pWidget = m_pPlayerTrade->getWidgetQuickItem();
        const auto *pAccept = pWidget->findChild<QQuickItem *>(QStringLiteral("acceptButton"));
        const int before = m_Server.clientMessages().size();
        if (wheelIntoSight(pWidget, pAccept)) {
            clickOn(pAccept);
        }
        if (!waitUntil([&] { return m_Server.clientMessageTypes().mid(before).contains(AcceptTrade); })) {
            ADD_FAILURE() << "the accept never reached the server";
        }
        return m_Server.clientMessageTypes();
    }

    /// The container widget in the column, if any.
    QQuickItem *bagWidget()
    {
        for (QQuickItem *pWidget : lowerPane()->childItems()) {
            if (pWidget->isVisible() && pWidget->findChild<QQuickItem *>(QStringLiteral("containerScrollView"))) {
                return pWidget;
            }
        }
        return nullptr;
    }

    void dragTheGrip(const QQuickItem *pWidget, int Distance) { clienttest::dragTheGrip(window(), pWidget, Distance); }

    void saveScreenshot(const QString &Name)
    {
        if (const QString folder = qEnvironmentVariable("VELMO_SCREENSHOT_DIR"); !folder.isEmpty()) {
            ASSERT_TRUE(testsupport::waitForLayout(window()));
            window().grabWindow().save(QDir(folder).filePath(Name + QStringLiteral(".png")));
        }
    }

    gamewindow::TPlayerTradeController *m_pPlayerTrade = nullptr;
};

TEST_F(TGameClientTradeSidebarTest, AnNPCTradeDuringAPlayerTradeOpensBesideItAndNothingIsRejected)
{
    ASSERT_NO_FATAL_FAILURE(startTradeInTheGame(600));
    // Each server message comes in a frame of its own: the column has laid out the player
    // trade when the NPC trade comes.
    ASSERT_TRUE(waitUntil([&] { return sidebarSettled(); }));
    TWire offer{122};
    offer.str("Trader").u16(1).u16(Catalogue::StackableObject).u8(1).str("coin").u32(10).u32(2).u32(1);
    m_Server.sendMessages(offer);
    ASSERT_TRUE(waitUntil([&] { return widgets().getNPCTradeController() != nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return sidebarSettled(); }));

    ASSERT_EQ(widgets().getPlayerTradeController(), m_pPlayerTrade) << "the player trade was closed";
    EXPECT_TRUE(m_pPlayerTrade->getWidgetQuickItem()->isVisible());
    ASSERT_NE(widgets().getNPCTradeController(), nullptr);
    EXPECT_TRUE(widgets().getNPCTradeController()->getWidgetQuickItem()->isVisible());
    const QList<int> sent = everythingSentUntilAnAccept();
    EXPECT_FALSE(sent.contains(RejectTrade));
    EXPECT_FALSE(sent.contains(CloseNPCTrade));
    saveScreenshot(QStringLiteral("trade-npc-trade-during-player-trade-800x600"));
    EXPECT_TRUE(m_Server.violations().isEmpty()) << m_Server.violations().join(", ").toStdString();
    m_Server.closeClient();
}

TEST_F(TGameClientTradeSidebarTest, AWindowMadeSmallerDuringAPlayerTradeKeepsTheTrade)
{
    ASSERT_NO_FATAL_FAILURE(startTradeInTheGame(768));
    window().resize(800, 600);
    ASSERT_TRUE(waitUntil([&] { return sidebarSettled(); }));

    ASSERT_EQ(widgets().getPlayerTradeController(), m_pPlayerTrade) << "the player trade was closed";
    EXPECT_TRUE(m_pPlayerTrade->getWidgetQuickItem()->isVisible());
    EXPECT_FALSE(everythingSentUntilAnAccept().contains(RejectTrade));
    saveScreenshot(QStringLiteral("trade-window-made-smaller-800x600"));
    EXPECT_TRUE(m_Server.violations().isEmpty()) << m_Server.violations().join(", ").toStdString();
    m_Server.closeClient();
}

/// The player drags a bag's grip above an NPC trade: the trade gives what the bag grows by and
/// takes what it gives up, and a window change afterwards keeps the heights he made.
TEST_F(TGameClientTradeSidebarTest, ABagAboveATradeResizedByItsGripKeepsItsHeightsThroughTheNextWindowChange)
{
    ASSERT_NO_FATAL_FAILURE(enterTheGame(600));
    toggle(config::WidgetTypeVip);
    m_Server.sendMessages(bagOpened());
    ASSERT_TRUE(waitUntil([&] { return bagWidget() != nullptr && sidebarSettled(); }));
    m_Server.sendMessages(traderOffer());
    ASSERT_TRUE(waitUntil([&] {
        return widgets().getNPCTradeController() != nullptr && sidebarSettled() && testsupport::waitForLayout(window());
    }));
    ASSERT_EQ(widgets().getVipWidgetController(), nullptr);
    QQuickItem *pBag = bagWidget();
    QQuickItem *pTrade = widgets().getNPCTradeController()->getWidgetQuickItem();
    const auto heights = [&] { return std::vector<qreal>{pBag->height(), pTrade->height()}; };
    const std::vector<qreal> opened = heights();
    // The bag of eight slots shows them all 103 px high.
    ASSERT_GE(opened[1] - 40, pTrade->property("minHeight").toReal())
        << "the bag " << opened[0] << " and the trade " << opened[1] << " px high: the trade has nothing to give";
    ASSERT_LE(opened[0] + 40, pBag->property("maxHeight").toReal());
    ASSERT_GE(opened[0] + 40 - 35, pBag->property("minHeight").toReal());
    saveScreenshot(QStringLiteral("grip-bag-above-a-trade-800x600"));

    const auto changeTheWindowTo = [&](int Height) {
        window().resize(800, Height);
        return waitUntil(
            [&] { return window().height() == Height && sidebarSettled() && testsupport::waitForLayout(window()); });
    };
    dragTheGrip(pBag, 40);
    const std::vector<qreal> grown{opened[0] + 40, opened[1] - 40};
    EXPECT_TRUE(waitUntil([&] { return heights() == grown && sidebarSettled(); }))
        << "bag " << pBag->height() << ", trade " << pTrade->height();
    saveScreenshot(QStringLiteral("grip-bag-grown-against-the-trade-800x600"));
    ASSERT_TRUE(changeTheWindowTo(640));
    EXPECT_EQ(heights(), grown) << "a taller window undid the player's heights";

    dragTheGrip(pBag, -35);
    const std::vector<qreal> shrunk{opened[0] + 5, opened[1] - 5};
    EXPECT_TRUE(waitUntil([&] { return heights() == shrunk && sidebarSettled(); }))
        << "bag " << pBag->height() << ", trade " << pTrade->height();
    ASSERT_TRUE(changeTheWindowTo(600));
    EXPECT_EQ(heights(), shrunk) << "a shorter window with the room for them undid the player's heights";
    saveScreenshot(QStringLiteral("grip-bag-shrunk-the-trade-taking-800x600"));
    EXPECT_EQ(m_Server.clientMessageTypes().count(CloseContainer), 0);
    EXPECT_EQ(m_Server.clientMessageTypes().count(CloseNPCTrade), 0);
    EXPECT_TRUE(m_Server.violations().isEmpty()) << m_Server.violations().join(", ").toStdString();
    m_Server.closeClient();
}

/// The NPC trade squeezed above a player trade at 800x600: the player picks a good (1 to buy),
/// scrolls down to OK, then turns the wheel back up with the pointer over the amount's slider. The
/// trade scrolls, the amount stays, and OK buys one.
TEST_F(TGameClientTradeSidebarTest, TheWheelOverASqueezedNPCTradesAmountScrollsItAndOkBuysTheAmountChosen)
{
    ASSERT_NO_FATAL_FAILURE(enterTheGame(600));
    m_Server.sendMessages(goldAndCapacity() + traderOffer());
    ASSERT_TRUE(waitUntil([&] { return widgets().getNPCTradeController() != nullptr && sidebarSettled(); }));
    m_Server.sendMessages(ownOffer() + counterOffer());
    ASSERT_NO_FATAL_FAILURE(waitForThePlayerTrade());
    ASSERT_TRUE(waitUntil([&] { return sidebarSettled() && testsupport::waitForLayout(window()); }));
    QQuickItem *pTrade = widgets().getNPCTradeController()->getWidgetQuickItem();
    const QQuickItem *pAmount = pTrade->findChild<QQuickItem *>(QStringLiteral("amountSlider"));
    const QQuickItem *pGroove = pTrade->findChild<QQuickItem *>(QStringLiteral("innerSlider"));
    const auto *pScroller = pTrade->findChild<QQuickItem *>(QStringLiteral("tradeScroller"));
    const auto *pOk = pTrade->findChild<QQuickItem *>(QStringLiteral("okButton"));
    ASSERT_TRUE(pAmount && pGroove && pScroller && pOk);
    ASSERT_TRUE(wheelIntoSight(pTrade, firstGood()));
    clickOn(firstGood());
    ASSERT_TRUE(waitUntil([&] { return pAmount->property("value").toInt() == 1; }));
    ASSERT_TRUE(wheelIntoSight(pTrade, pOk));
    ASSERT_TRUE(testsupport::waitForLayout(window()));
    ASSERT_TRUE(sightOf(pTrade).contains(tradeSceneRectOf(pGroove).center())) << "the slider is out of sight";

    const qreal scrolled = pScroller->property("contentY").toReal();
    const QPoint onGroove = tradeSceneRectOf(pGroove).center().toPoint();
    QWheelEvent wheel(onGroove, window().mapToGlobal(onGroove), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&window(), &wheel);
    EXPECT_EQ(pAmount->property("value").toInt(), 1) << "the wheel changed the amount to buy";
    EXPECT_TRUE(waitUntil([&] {
        return !pScroller->property("moving").toBool() && pScroller->property("contentY").toReal() < scrolled;
    })) << "the trade did not scroll up from " << scrolled;
    saveScreenshot(QStringLiteral("trade-wheel-over-the-amount-800x600"));

    ASSERT_TRUE(wheelIntoSight(pTrade, pOk));
    const int before = m_Server.clientMessages().size();
    clickOn(pOk);
    ASSERT_TRUE(waitUntil([&] { return m_Server.clientMessageTypes().mid(before).contains(BuyObject); }));
    for (const QByteArray &message : m_Server.clientMessages().mid(before)) {
        if (static_cast<quint8>(message.at(0)) == BuyObject) {
            // The amount, then whether to ignore the capacity and whether to buy in backpacks.
            EXPECT_EQ(static_cast<quint8>(message.at(message.size() - 3)), 1) << "bought another amount";
        }
    }
    EXPECT_TRUE(m_Server.violations().isEmpty()) << m_Server.violations().join(", ").toStdString();
    m_Server.closeClient();
}

enum class ETurns
{
    NPCTradeThenPlayerTrade,
    PlayerTradeThenNPCTradeAndBagTogether,
    NPCTradeAndPlayerTradeTogether,
};

/// A row of a live table: what the player sees happen, the case, and the test's name.
template <typename TCase> struct TLiveRow
{
    const char *name;
    TCase value;
    const char *testName;
};

template <typename TCase> void PrintTo(const TLiveRow<TCase> &Row, std::ostream *pOut)
{
    *pOut << Row.name;
}

using TTradeSequence = TLiveRow<ETurns>;

/// The client at its starting size, the VIP list and the battle list open, gets two trades in
/// different turns or in one: it keeps both, shows the trader's goods readably and the player buys.
class TGameClientTwoTradesTest : public TGameClientTradeSidebarTest,
                                 public ::testing::WithParamInterface<TTradeSequence>
{
};

TEST_P(TGameClientTwoTradesTest, BothTradesStayOpenWithAWholeRowOfGoodsInSightAndNothingIsClosed)
{
    ASSERT_NO_FATAL_FAILURE(enterTheGame(600));
    m_Server.sendMessages(goldAndCapacity());
    toggle(config::WidgetTypeBattleList);
    ASSERT_NE(widgets().getBattleListController(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return sidebarSettled(); }));

    switch (GetParam().value) {
    case ETurns::NPCTradeThenPlayerTrade:
        m_Server.sendMessages(traderOffer());
        ASSERT_TRUE(waitUntil([&] { return widgets().getNPCTradeController() != nullptr && sidebarSettled(); }));
        m_Server.sendMessages(ownOffer() + counterOffer());
        break;
    case ETurns::PlayerTradeThenNPCTradeAndBagTogether:
        m_Server.sendMessages(ownOffer() + counterOffer());
        ASSERT_NO_FATAL_FAILURE(waitForThePlayerTrade());
        ASSERT_TRUE(waitUntil([&] { return sidebarSettled(); }));
        m_Server.sendMessages(traderOffer() + bagOpened());
        break;
    case ETurns::NPCTradeAndPlayerTradeTogether:
        m_Server.sendMessages(traderOffer() + ownOffer() + counterOffer());
        break;
    }
    ASSERT_NO_FATAL_FAILURE(waitForThePlayerTrade());
    ASSERT_TRUE(waitUntil([&] { return widgets().getNPCTradeController() != nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return sidebarSettled() && testsupport::waitForLayout(window()); }));

    const auto sentSoFar = [this] { return ::testing::PrintToString(m_Server.clientMessageTypes()); };
    ASSERT_EQ(widgets().getPlayerTradeController(), m_pPlayerTrade) << "the player trade was closed; sent " << sentSoFar();
    ASSERT_NE(widgets().getNPCTradeController(), nullptr) << "the NPC trade was closed; sent " << sentSoFar();
    for (const QQuickItem *pTrade : {m_pPlayerTrade->getWidgetQuickItem(),
                                     widgets().getNPCTradeController()->getWidgetQuickItem()}) {
        EXPECT_TRUE(pTrade->isVisible()) << pTrade->objectName().toStdString();
        EXPECT_FALSE(sightOf(pTrade).isEmpty()) << pTrade->objectName().toStdString() << " shows no content";
    }
    EXPECT_EQ(firstRowsNotInSight().toStdString(), "");
    EXPECT_EQ(unsignedContentBelow().toStdString(), "");
    saveScreenshot(QStringLiteral("%1-800x600").arg(QLatin1String(GetParam().testName)));
    EXPECT_TRUE(buyTheFirstGood()) << "no purchase reached the server";
    saveScreenshot(QStringLiteral("%1-bought-800x600").arg(QLatin1String(GetParam().testName)));
    const QList<int> sent = everythingSentUntilAnAccept();
    saveScreenshot(QStringLiteral("%1-accepted-800x600").arg(QLatin1String(GetParam().testName)));
    EXPECT_FALSE(sent.contains(RejectTrade));
    EXPECT_FALSE(sent.contains(CloseNPCTrade));
    EXPECT_TRUE(m_Server.violations().isEmpty()) << m_Server.violations().join(", ").toStdString();
    m_Server.closeClient();
}

INSTANTIATE_TEST_SUITE_P(
    AtTheStartingSize, TGameClientTwoTradesTest,
    ::testing::Values(TTradeSequence{"an NPC trade, then a player trade", ETurns::NPCTradeThenPlayerTrade,
                                     "NPCTradeThenPlayerTrade"},
                      TTradeSequence{"a player trade, then an NPC trade and a bag in one turn",
                                     ETurns::PlayerTradeThenNPCTradeAndBagTogether,
                                     "PlayerTradeThenNPCTradeAndBagTogether"},
                      TTradeSequence{"an NPC trade and a player trade in one turn",
                                     ETurns::NPCTradeAndPlayerTradeTogether, "NPCTradeAndPlayerTradeTogether"}),
    [](const ::testing::TestParamInfo<TTradeSequence> &Info) { return std::string(Info.param.testName); });

enum class ETradeOrder
{
    NPCTradeAbove,
    PlayerTradeAbove,
};

using TTradeOrder = TLiveRow<ETradeOrder>;

/// Both trades in the column of the client at its starting size, in either order; the window
/// then gets shorter, and the player opens a bag and his lists beside them.
class TGameClientTwoTradesInShorterWindowsTest : public TGameClientTradeSidebarTest,
                                                 public ::testing::WithParamInterface<TTradeOrder>
{
protected:
    void openTheTradesInTurn()
    {
        const bool npcTradeFirst = GetParam().value == ETradeOrder::NPCTradeAbove;
        for (const bool npcTrade : {npcTradeFirst, !npcTradeFirst}) {
            if (npcTrade) {
                m_Server.sendMessages(traderOffer());
                ASSERT_TRUE(waitUntil([&] { return widgets().getNPCTradeController() != nullptr; }));
            } else {
                m_Server.sendMessages(ownOffer() + counterOffer());
                ASSERT_NO_FATAL_FAILURE(waitForThePlayerTrade());
            }
            ASSERT_TRUE(waitUntil([&] { return sidebarSettled() && testsupport::waitForLayout(window()); }));
        }
    }

    void resizeTo(int Height)
    {
        window().resize(800, Height);
        ASSERT_TRUE(waitUntil([&] {
            return window().height() == Height && sidebarSettled() && testsupport::waitForLayout(window());
        })) << "the column does not fit the window "
            << Height << " px high: its widgets " << tradeSceneRectOf(lowerPane()).top() << " to "
            << tradeSceneRectOf(lowerPane()).bottom() << ", the NPC trade "
            << widgets().getNPCTradeController()->getWidgetQuickItem()->height() << " and the player trade "
            << m_pPlayerTrade->getWidgetQuickItem()->height() << " px high";
    }

    /// The widget shows whole in the column, some of its content below its caption bar, and at
    /// least as high as it stays usable when the column has that room.
    bool showsWhole(const QQuickItem *pWidget, bool AtItsSmallest)
    {
        return pWidget && pWidget->isVisible() && !sightOf(pWidget).isEmpty() &&
               (!AtItsSmallest || pWidget->height() >= pWidget->property("minHeight").toReal()) &&
               tradeSceneRectOf(lowerPane()).contains(tradeSceneRectOf(pWidget)) &&
               QRectF(0, 0, window().width(), window().height()).contains(tradeSceneRectOf(pWidget));
    }

    int sentOf(int MessageType) { return m_Server.clientMessageTypes().count(MessageType); }

    /// The player presses Key with Ctrl over the map.
    void pressWithCtrl(Qt::Key Key)
    {
        QTest::keyClick(&window(), Key, Qt::ControlModifier);
    }
};

TEST_P(TGameClientTwoTradesInShorterWindowsTest, TheTradesStayUsableAndWhatThePlayerOpensBesideThemShows)
{
    const QString name = QLatin1String(GetParam().testName);
    ASSERT_NO_FATAL_FAILURE(enterTheGame(600));
    m_Server.sendMessages(goldAndCapacity());
    toggle(config::WidgetTypeBattleList);
    ASSERT_TRUE(waitUntil([&] { return sidebarSettled(); }));
    ASSERT_NO_FATAL_FAILURE(openTheTradesInTurn());
    QQuickItem *pNPCTrade = widgets().getNPCTradeController()->getWidgetQuickItem();
    QQuickItem *pPlayerTrade = m_pPlayerTrade->getWidgetQuickItem();
    const auto *pAccept = pPlayerTrade->findChild<QQuickItem *>(QStringLiteral("acceptButton"));
    const auto *pReject = pPlayerTrade->findChild<QQuickItem *>(QStringLiteral("rejectButton"));

    // The trades alone in the column: the player closes his VIP list.
    pressWithCtrl(Qt::Key_P);
    ASSERT_TRUE(waitUntil([&] { return widgets().getVipWidgetController() == nullptr && sidebarSettled(); }));
    // Taller, then shorter windows: every button of both trades within the player's reach, and the
    // trade goes on. The test world's panels leave the widgets 291 and 271 px of a window 660 and
    // 640 high, 216 and 201 px at 585 and 570, where both trades fit at their smallest (94 and
    // 76), and 151 px at 520.
    for (const int height : {660, 640, 585, 570, 520}) {
        SCOPED_TRACE(height);
        ASSERT_NO_FATAL_FAILURE(resizeTo(height));
        ASSERT_EQ(widgets().getPlayerTradeController(), m_pPlayerTrade) << "the player trade was closed";
        ASSERT_NE(widgets().getNPCTradeController(), nullptr) << "the NPC trade was closed";
        const bool roomForBoth = height > 520;
        EXPECT_TRUE(showsWhole(pNPCTrade, roomForBoth)) << "NPC trade " << pNPCTrade->height() << " px high";
        EXPECT_TRUE(showsWhole(pPlayerTrade, roomForBoth)) << "player trade " << pPlayerTrade->height() << " px high";
        // Where the column has the room for both trades whole, neither hides a part below; where
        // it has not, neither keeps more than its whole height.
        const qreal room = lowerPane()->height() + lowerPane()->property("remainingHeight").toReal();
        const qreal npcWhole = pNPCTrade->property("wholeHeight").toReal();
        const qreal playerWhole = pPlayerTrade->property("wholeHeight").toReal();
        if (room >= npcWhole + playerWhole) {
            EXPECT_FALSE(pNPCTrade->property("moreBelow").toBool() || pPlayerTrade->property("moreBelow").toBool())
                << "room " << room << ": NPC trade " << pNPCTrade->height() << " of " << npcWhole << ", player trade "
                << pPlayerTrade->height() << " of " << playerWhole;
        } else {
            EXPECT_LE(pNPCTrade->height(), npcWhole);
            EXPECT_LE(pPlayerTrade->height(), playerWhole);
        }
        saveScreenshot(QStringLiteral("%1-800x%2").arg(name).arg(height));
        EXPECT_TRUE(wheelIntoSight(pPlayerTrade, pReject));
        EXPECT_TRUE(wheelIntoSight(pPlayerTrade, pAccept));
        EXPECT_TRUE(buyTheFirstGood()) << "no purchase reached the server";
    }
    EXPECT_TRUE(wheelIntoSight(pPlayerTrade, pAccept));
    clickOn(pAccept);
    EXPECT_TRUE(waitUntil([&] { return sentOf(AcceptTrade) == 1; })) << "the accept never reached the server";

    // Back at the starting size the player opens a bag beside both trades.
    ASSERT_NO_FATAL_FAILURE(resizeTo(600));
    m_Server.sendMessages(bagOpened());
    ASSERT_TRUE(waitUntil([&] { return bagWidget() != nullptr && sidebarSettled(); }));
    QTest::qWait(300); // the client once closed it a tenth of a second later
    ASSERT_TRUE(waitUntil([&] { return testsupport::waitForLayout(window()); }));
    EXPECT_TRUE(showsWhole(bagWidget(), true)) << "the bag does not show";
    EXPECT_EQ(sentOf(CloseContainer), 0);
    saveScreenshot(QStringLiteral("%1-bag-800x600").arg(name));
    const auto *pBagClose = bagWidget()->findChild<QQuickItem *>(QStringLiteral("closeButton"));
    clickOn(pBagClose);
    ASSERT_TRUE(waitUntil([&] { return bagWidget() == nullptr && sentOf(CloseContainer) == 1 && sidebarSettled(); }));

    // The player's lists, by their keys, beside both trades.
    ASSERT_EQ(widgets().getBattleListController(), nullptr) << "the battle list gave way to the trades";
    pressWithCtrl(Qt::Key_B);
    ASSERT_TRUE(waitUntil([&] { return widgets().getBattleListController() != nullptr && sidebarSettled(); }));
    EXPECT_TRUE(showsWhole(widgets().getBattleListController()->getWidgetQuickItem(), false))
        << "Ctrl+B shows no battle list";
    saveScreenshot(QStringLiteral("%1-ctrl-b-800x600").arg(name));
    pressWithCtrl(Qt::Key_B);
    ASSERT_TRUE(waitUntil([&] { return widgets().getBattleListController() == nullptr && sidebarSettled(); }));
    ASSERT_EQ(widgets().getVipWidgetController(), nullptr) << "the VIP list the player closed came back";
    pressWithCtrl(Qt::Key_P);
    ASSERT_TRUE(waitUntil([&] { return widgets().getVipWidgetController() != nullptr && sidebarSettled(); }));
    EXPECT_TRUE(showsWhole(widgets().getVipWidgetController()->getWidgetQuickItem(), true))
        << "Ctrl+P shows no VIP list";
    saveScreenshot(QStringLiteral("%1-ctrl-p-800x600").arg(name));

    EXPECT_EQ(sentOf(RejectTrade), 0);
    EXPECT_EQ(sentOf(CloseNPCTrade), 0);
    ASSERT_EQ(widgets().getPlayerTradeController(), m_pPlayerTrade);
    ASSERT_NE(widgets().getNPCTradeController(), nullptr);

    // The player trade ends and the player closes his VIP list again: the NPC trade gets back
    // the height it opened at, its gold line in sight.
    m_Server.sendMessages(TWire{127});
    ASSERT_TRUE(waitUntil([&] { return widgets().getPlayerTradeController() == nullptr; }));
    m_pPlayerTrade = nullptr;
    pressWithCtrl(Qt::Key_P);
    ASSERT_TRUE(waitUntil([&] { return widgets().getVipWidgetController() == nullptr && sidebarSettled(); }));
    const auto *pGold = pNPCTrade->findChild<QQuickItem *>(QStringLiteral("goldText"));
    EXPECT_TRUE(waitUntil([&] {
        return testsupport::waitForLayout(window()) &&
               pNPCTrade->height() == pNPCTrade->property("initialHeight").toReal() &&
               sightOf(pNPCTrade).contains(tradeSceneRectOf(pGold));
    })) << "the NPC trade "
        << pNPCTrade->height() << " px high, its gold line at " << describe(tradeSceneRectOf(pGold)).toStdString()
        << ", seen " << describe(sightOf(pNPCTrade)).toStdString();
    saveScreenshot(QStringLiteral("%1-npc-trade-alone-800x600").arg(name));
    EXPECT_EQ(sentOf(CloseNPCTrade), 0);
    EXPECT_TRUE(m_Server.violations().isEmpty()) << m_Server.violations().join(", ").toStdString();
    m_Server.closeClient();
}

INSTANTIATE_TEST_SUITE_P(
    AtTheStartingSize, TGameClientTwoTradesInShorterWindowsTest,
    ::testing::Values(TTradeOrder{"the NPC trade above the player trade", ETradeOrder::NPCTradeAbove, "NPCTradeAbove"},
                      TTradeOrder{"the player trade above the NPC trade", ETradeOrder::PlayerTradeAbove,
                                  "PlayerTradeAbove"}),
    [](const ::testing::TestParamInfo<TTradeOrder> &Info) { return std::string(Info.param.testName); });

} // namespace
