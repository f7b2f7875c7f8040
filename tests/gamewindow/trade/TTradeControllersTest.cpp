/*
 * Runs the controllers of the NPC trade and player trade widgets against a session double that
 * holds real trade storages and message handlers. Server messages are fed straight into the
 * handlers, the controllers read the result from the storages, and what a player would send is
 * caught from the handlers' signals. The first tests call the controllers directly. Later ones put
 * the widgets in a shown window, where mouse and wheel events, text layout and the scroll position
 * of the goods list count. The last test is parameterized over the events that may or may not move
 * that list.
 */
#include <algorithm>
#include <memory>
#include <gtest/gtest.h>
#include <QFontMetricsF>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include "container/TInventoryContainer.h"
#include "game/TPlayerData.h"
#include "gamewindow/base/TContextMenuController.h"
#include "gamewindow/base/TContextMenuEntryItem.h"
#include "gamewindow/trade/TNPCTradeController.h"
#include "gamewindow/trade/TPlayerTradeController.h"
#include "support/MarkupName.h"
#include "support/SignalRecording.h"
#include "support/TEventLoop.h"
#include "support/TGameSessionDouble.h"
#include "support/TGeneratedAppearances.h"
#include "support/THttpResponder.h"
#include "support/TIdTextsTranslation.h"
#include "support/TLayoutWait.h"
#include "support/VisualDescendant.h"
#include "trade/TNPCTradeProtocolMessageHandler.h"
#include "trade/TNPCTradeStorage.h"
#include "trade/TPlayerTradeObject.h"
#include "trade/TPlayerTradeProtocolMessageHandler.h"
#include "trade/TPlayerTradeStorage.h"
#include "trade/TQmlTradableGood.h"
#include "TDialogTestFixture.h"

namespace velmo::gamewindow {
namespace {

namespace proto = protobuf::protocol;

constexpr quint16 CoinType = 3031;  // cumulative
constexpr quint16 BagType = 2853;
constexpr quint16 FlaskType = 2874;

// Built on the first call and then shared by the tests of this process, so the appearances are
// generated once.
std::shared_ptr<appearances::TAppearanceInstanceFactory> tradeFactory()
{
    static const auto pFactory = testsupport::generatedAppearanceInstanceFactory();
    return pFactory;
}

// A negative count leaves the count extension out altogether, as for a bag. A count of zero would
// still be written.
proto::AppearanceInstance objectOf(quint16 TypeId, int Count = -1)
{
    proto::AppearanceInstance object;
    object.set_type_id(TypeId);
    if (Count >= 0) {
        object.MutableExtension(proto::CumulativeObject::cumulative_object)->set_count(Count);
    }
    return object;
}

class TTradeControllersTest : public testsupport::TDialogTestFixture
{
protected:
    void SetUp() override
    {
        TDialogTestFixture::SetUp();
        // The order matters: the player data goes into the NPC storage, and each storage goes into
        // its message handler, so each must exist before the next is made.
        m_pSession->m_pPlayerData = std::make_shared<game::TPlayerData>(1, false);
        m_pSession->m_pPlayerData->setBankBalance(1000000);
        // The buy case at the end of the document's last test subtracts its price from this same
        // 2345. Change both together.
        m_pSession->m_pPlayerData->setInventoryBalance(2345);
        m_pSession->m_pPlayerData->setFreeCapacity(100000);
        m_pSession->m_pNPCTradeStorage = std::make_shared<trade::TNPCTradeStorage>(
            m_pSession->m_pPlayerData, std::make_shared<container::TInventoryContainer>(), config::TNpcTradeOptions());
        m_pSession->m_pNPCTradeProtocolMessageHandler = std::make_shared<trade::TNPCTradeProtocolMessageHandler>(
            m_pSession->m_pNPCTradeStorage, tradeFactory(), m_pSession->m_pClock);
        m_pSession->m_pPlayerTradeStorage = std::make_shared<trade::TPlayerTradeStorage>();
        m_pSession->m_pPlayerTradeProtocolMessageHandler = std::make_shared<trade::TPlayerTradeProtocolMessageHandler>(
            m_pSession->m_pPlayerTradeStorage, tradeFactory(), m_pSession->m_pClock);
    }

    void TearDown() override
    {
        // Some tests create this global menu with the fixture's engine and root item. It is
        // dropped before those are torn down, so the next test starts without one.
        instances::ContextMenu.reset();
        TDialogTestFixture::TearDown();
    }

    /// Coin (buy 2, sell 1), bag (buy 50, sell 20), flask (sell only, 4).
    void offerGoods()
    {
        proto::GameserverMessageNPCOffer message;
        message.set_npc_name("Trader");
        const struct
        {
            quint16 type;
            // Minus one builds the object without a count. Just the coin is a stack.
            int count;
            const char *name;
            // A buy price of zero keeps the good out of the buying list, so the flask shows up in
            // sell mode alone.
            quint32 buy;
            quint32 sell;
        } goods[] = {{CoinType, 1, "coin", 2, 1}, {BagType, -1, "bag", 50, 20}, {FlaskType, -1, "flask", 0, 4}};
        for (const auto &good : goods) {
            proto::NPCOffer &offer = *message.add_offers();
            *offer.mutable_object() = objectOf(good.type, good.count);
            offer.set_name(good.name);
            offer.set_weight(100);
            offer.set_buy_price(good.buy);
            offer.set_sell_price(good.sell);
        }
        m_pSession->m_pNPCTradeProtocolMessageHandler->handleNPCOfferMessage(message);
    }

    // Connecting the session fills the list from the storage, so goods offered before this call
    // are listed right away. Callers hold the controller as a local, which ends it before
    // TearDown.
    std::unique_ptr<TNPCTradeController> npcTrade()
    {
        auto pController = std::make_unique<TNPCTradeController>(m_pRoot.get(), &m_Engine);
        pController->connectToGameSession(m_pSession);
        return pController;
    }

    // Keeps the order of the list, so a name's position is the row number that traderGoodsSelected
    // takes. Each entry must be a TQmlTradableGood, as the cast is used unchecked.
    QStringList listedNames(const TNPCTradeController &Controller) const
    {
        QStringList names;
        for (QObject *pGood : Controller.getTraderInventory()) {
            names << qobject_cast<trade::TQmlTradableGood *>(pGood)->getName();
        }
        return names;
    }

    // Writes the menu as plain strings: a separator becomes "-" and a checked entry gets a
    // trailing "*". The menu instance must have been created first.
    QStringList menuTexts() const
    {
        QStringList texts;
        for (QObject *pEntry : instances::ContextMenu->entries()) {
            auto *pItem = qobject_cast<TContextMenuEntryItem *>(pEntry);
            texts << (pItem->isSeparator() ? QStringLiteral("-") : pItem->text() + (pItem->checked() ? "*" : ""));
        }
        return texts;
    }

    std::shared_ptr<testsupport::TGameSessionDouble> m_pSession = std::make_shared<testsupport::TGameSessionDouble>();
};

TEST_F(TTradeControllersTest, withoutPlayerDataTheBalancesReadADashAndNothingIsListed)
{
    offerGoods();
    // Taken away after the offer was handled but before the controller connects. The storage has
    // goods, yet the list must stay empty and the balances must read a dash, not zero.
    m_pSession->m_pPlayerData.reset();
    const auto pController = npcTrade();
    EXPECT_EQ(pController->getBankBalance(), QStringLiteral("-"));
    EXPECT_EQ(pController->getInventoryBalance(), QStringLiteral("-"));
    EXPECT_EQ(pController->getTotalBalance(), QStringLiteral("-"));
    EXPECT_TRUE(pController->getTraderInventory().isEmpty());
}

TEST_F(TTradeControllersTest, switchingModesClearsTheSelectionButReSortingKeepsIt)
{
    offerGoods();
    const auto pController = npcTrade();
    EXPECT_EQ(pController->getBankBalance(), QStringLiteral("1,000,000"));
    EXPECT_EQ(listedNames(*pController), QStringList({"bag", "coin"}));
    // Row 1 is the coin while the list is sorted by name.
    pController->traderGoodsSelected(1);
    config::TNpcTradeOptions byPrice = m_pSession->m_pNPCTradeStorage->getTradeOptions();
    // Field 1 sorts by price. The coin costs 2 and the bag 50, so the coin moves from row 1 to row
    // 0 and the selected index has to follow it.
    byPrice.m_SortFieldWhenBuying = 1;
    m_pSession->m_pNPCTradeStorage->setTradeOptions(byPrice);
    EXPECT_EQ(listedNames(*pController), QStringList({"coin", "bag"}));
    EXPECT_EQ(pController->getSelectedGoodIndex(), 0) << "still the coin";

    QSignalSpy mode(pController.get(), &TNPCTradeController::tradeModeChanged);
    pController->switchToSellItems();
    EXPECT_EQ(pController->getSelectedGoodIndex(), -1);
    EXPECT_EQ(pController->getTradeMode(), 1);
    // The flask joins because it has a sell price. The player owns none of the three goods, so a
    // sort by amount finds them equal and they appear in name order.
    EXPECT_EQ(listedNames(*pController), QStringList({"bag", "coin", "flask"}));
    // A new offer trades in buy mode again, and the view hears of it.
    offerGoods();
    EXPECT_EQ(pController->getTradeMode(), 0);
    // One change to sell mode by the player and one back to buy mode by the new offer.
    EXPECT_EQ(mode.count(), 2);
}

TEST_F(TTradeControllersTest, onlyAmountsOfOneToOneHundredOfAListedGoodTradeOrHaveAPrice)
{
    offerGoods();
    const auto pController = npcTrade();
    // Collects the messages the handler would send, so that their fields can be checked
    // afterwards.
    const auto pBought = testsupport::recordSignal<proto::GameclientMessageBuyObject>(
        m_pSession->m_pNPCTradeProtocolMessageHandler.get(), &trade::TNPCTradeProtocolMessageHandler::sendBuyObject);
    EXPECT_EQ(pController->buyOrSellPrice(3), QStringLiteral("0")) << "nothing selected";
    pController->traderGoodsSelected(0);
    // The values just outside the range on both sides, and a negative one. Each must send nothing
    // and show a price of zero.
    for (const int amount : {0, 101, -1}) {
        pController->buyOrSellSelectedGoods(amount);
        EXPECT_EQ(pController->buyOrSellPrice(amount), QStringLiteral("0")) << amount;
    }
    EXPECT_TRUE(pBought->empty());
    // Row 0 is the bag at 50 gold, so the largest allowed amount of 100 costs 5,000.
    EXPECT_EQ(pController->buyOrSellPrice(100), QStringLiteral("5,000"));
    config::TNpcTradeOptions bags = m_pSession->m_pNPCTradeStorage->getTradeOptions();
    bags.m_PurchaseShoppingBagWhenBuying = true;
    bags.m_IgnoreCapacityWhenBuying = true;
    m_pSession->m_pNPCTradeStorage->setTradeOptions(bags);
    // The shopping bags bought along add 100 gold to the 5,000 for the goods.
    EXPECT_EQ(pController->buyOrSellPrice(100), QStringLiteral("5,100"));

    pController->buyOrSellSelectedGoods(7);
    ASSERT_EQ(pBought->size(), 1u);
    EXPECT_EQ(pBought->front().identifier().type_id(), BagType);
    EXPECT_EQ(pBought->front().amount(), 7u);
    EXPECT_TRUE(pBought->front().ignore_capacity());
    EXPECT_TRUE(pBought->front().buy_with_backpacks());
    // A purchase remembers its amount for the next one. Picking the same row again keeps the 7,
    // while another row falls back to 1.
    EXPECT_EQ(pController->getAmountPreselected(), 7);
    pController->traderGoodsSelected(0);
    EXPECT_EQ(pController->getAmountPreselected(), 7) << "the same row keeps it";
    pController->traderGoodsSelected(1);
    EXPECT_EQ(pController->getAmountPreselected(), 1);
}

TEST_F(TTradeControllersTest, sellingOffersWhatThePlayerOwnsButAtMostOneHundred)
{
    offerGoods();
    // Set before the controller connects. Owning 150 bags is above the limit of one hundred, 3
    // coins are below it, and flasks are missing from the map, which counts as owning none.
    m_pSession->m_pNPCTradeStorage->setPlayerGoods({{BagType, 150}, {CoinType, 3}});
    const auto pController = npcTrade();
    pController->switchToSellItems();
    // Keyed by name, so the check doesn't depend on the row order.
    std::map<QString, int> maximum;
    for (QObject *pGood : pController->getTraderInventory()) {
        auto *pListed = qobject_cast<trade::TQmlTradableGood *>(pGood);
        maximum[pListed->getName()] = pListed->getMaximumTradeAmount();
    }
    EXPECT_EQ(maximum, (std::map<QString, int>{{"bag", 100}, {"coin", 3}, {"flask", 0}}));
    const auto pSold = testsupport::recordSignal<proto::GameclientMessageSellObject>(
        m_pSession->m_pNPCTradeProtocolMessageHandler.get(), &trade::TNPCTradeProtocolMessageHandler::sendSellObject);
    // Row 0 is the bag, of which the player owns the most. One hundred at 20 gold each make 2,000.
    pController->traderGoodsSelected(0);
    EXPECT_EQ(pController->buyOrSellPrice(100), QStringLiteral("2,000"));
    pController->buyOrSellSelectedGoods(100);
    ASSERT_EQ(pSold->size(), 1u);
    // The message states the option the other way round: selling equipped items is off by default,
    // so equipped ones are to be ignored.
    EXPECT_TRUE(pSold->front().ignore_equipped());
    EXPECT_EQ(pController->getAmountPreselected(), 1) << "selling leaves it";
}

TEST_F(TTradeControllersTest, theMenuOffersLookOnlyForAListedRowAndTheSortAndOptionsOfTheMode)
{
    offerGoods();
    // contextMenuRequested fills this global instance, so it has to exist before the first
    // request.
    TContextMenuController::createInstance(&m_Engine, m_pRoot.get(), m_pEventFilterManager);
    const auto pController = npcTrade();
    // Minus one stands for a click beside the rows. Without a good there is nothing to look at or
    // inspect, so the menu starts with the sorting.
    pController->contextMenuRequested(-1);
    EXPECT_EQ(menuTexts(), QStringList({qtTrId("npc_trade_sort_name") + "*", qtTrId("npc_trade_sort_price"),
                                        qtTrId("npc_trade_sort_weight"), "-", qtTrId("npc_trade_buy_backpacks"),
                                        qtTrId("npc_trade_ignore_capacity")}));
    pController->switchToSellItems();
    pController->contextMenuRequested(2);
    // Separators count as entries. Counted from zero, "sort by name" is therefore entry 3 and
    // selling equipped items is entry 7, the numbers used below.
    EXPECT_EQ(menuTexts(), QStringList({qtTrId("context_look"), qtTrId("context_inspect_object"), "-",
                                        qtTrId("npc_trade_sort_name"), qtTrId("npc_trade_sort_price"),
                                        qtTrId("npc_trade_sort_amount") + "*", "-", qtTrId("npc_trade_sell_equipped")}));
    // Choosing "sort by name" in sell mode changes only the selling sort field.
    Q_EMIT qobject_cast<TContextMenuEntryItem *>(instances::ContextMenu->entries()[3])->triggered();
    EXPECT_EQ(m_pSession->m_pNPCTradeStorage->getTradeOptions().m_SortFieldWhenSelling, 0);
    EXPECT_EQ(m_pSession->m_pNPCTradeStorage->getTradeOptions().m_SortFieldWhenBuying, 0);
    // The menu is asked for again before its next entry is triggered. Row 0 is listed, so look and
    // inspect are there again and the option is entry 7 once more.
    pController->contextMenuRequested(0);
    Q_EMIT qobject_cast<TContextMenuEntryItem *>(instances::ContextMenu->entries()[7])->triggered();
    EXPECT_TRUE(m_pSession->m_pNPCTradeStorage->getTradeOptions().m_AllowSellingEquippedItems);
}

TEST_F(TTradeControllersTest, closingTheNPCTradeTellsTheServer)
{
    const auto pController = npcTrade();
    QSignalSpy sent(m_pSession->m_pNPCTradeProtocolMessageHandler.get(),
                    &trade::TNPCTradeProtocolMessageHandler::sendCloseNPCTrade);
    QSignalSpy closed(pController.get(), &TNPCTradeController::widgetClosed);
    pController->onRequestClose();
    EXPECT_EQ(sent.count(), 1);
    EXPECT_EQ(closed.count(), 1);
}

// Takes its own share of the session, so the caller's m_pSession stays set after the move.
std::unique_ptr<TPlayerTradeController> playerTrade(QQuickItem *pRoot, QQmlEngine *pEngine,
                                                    std::shared_ptr<game::IGameSession> pSession)
{
    auto pController = std::make_unique<TPlayerTradeController>(pRoot, pEngine);
    pController->connectToGameSession(std::move(pSession));
    return pController;
}

// Both ways to close must reject first and then report the widget closed. One list filled by both
// senders records the order between them, which two separate signal counts could not show.
TEST_F(TTradeControllersTest, closingThePlayerTradeRejectsBeforeTheWidgetGoes)
{
    const auto pController = playerTrade(m_pRoot.get(), &m_Engine, m_pSession);
    QStringList order;
    QObject::connect(m_pSession->m_pPlayerTradeProtocolMessageHandler.get(),
                     &trade::TPlayerTradeProtocolMessageHandler::sendRejectTrade, [&order] { order << "reject"; });
    QObject::connect(pController.get(), &TPlayerTradeController::widgetClosed, [&order] { order << "closed"; });
    pController->onCloseClicked();
    pController->onRequestClose();
    EXPECT_EQ(order, QStringList({"reject", "closed", "reject", "closed"}));
}

// Slots follow the order of the message: bag 0, coin 1, bag 2. An object sent without a count
// shows as 1, and the coin keeps its 25.
TEST_F(TTradeControllersTest, offeredObjectsRunFromSlotZeroAndShowTheirStackCount)
{
    const auto pController = playerTrade(m_pRoot.get(), &m_Engine, m_pSession);
    proto::GameserverMessageOwnOffer own;
    own.set_player_name("Me");
    for (const auto &object : {objectOf(BagType), objectOf(CoinType, 25), objectOf(BagType)}) {
        *own.add_objects() = object;
    }
    m_pSession->m_pPlayerTradeProtocolMessageHandler->handleOwnOfferMessage(own);
    EXPECT_EQ(pController->getOwnName(), QStringLiteral("Me"));
    ASSERT_EQ(pController->getOwnOffer().size(), 3);
    const uint counts[] = {1, 25, 1};
    for (int index = 0; index < 3; ++index) {
        auto *pObject = qobject_cast<trade::TPlayerTradeObject *>(pController->getOwnOffer()[index]);
        EXPECT_EQ(pObject->getSlotID(), uint(index));
        EXPECT_EQ(pObject->getObjectCount(), counts[index]);
        EXPECT_TRUE(pObject->getDisplaySprite().isValid());
    }
}

TEST_F(TTradeControllersTest, lookingOutsideAnOfferSendsNothing)
{
    const auto pController = playerTrade(m_pRoot.get(), &m_Engine, m_pSession);
    proto::GameserverMessageCounterOffer counter;
    counter.set_player_name("Partner");
    *counter.add_objects() = objectOf(BagType);
    *counter.add_objects() = objectOf(BagType);
    m_pSession->m_pPlayerTradeProtocolMessageHandler->handleCounterOfferMessage(counter);
    const auto pLooked = testsupport::recordSignal<proto::GameclientMessageLookTrade>(
        m_pSession->m_pPlayerTradeProtocolMessageHandler.get(), &trade::TPlayerTradeProtocolMessageHandler::sendLookTrade);
    // The partner offers two objects, so 0 and 1 are the valid slots. The own offer is empty,
    // which puts even slot 0 outside it.
    pController->lookCounterOfferTradeSide(5);
    pController->lookCounterOfferTradeSide(-1);
    pController->lookOwnTradeSide(0);
    EXPECT_TRUE(pLooked->empty());
    pController->lookCounterOfferTradeSide(1);
    ASSERT_EQ(pLooked->size(), 1u);
    EXPECT_EQ(pLooked->front().index(), 1u);
}

TEST_F(TTradeControllersTest, withoutASessionBothNamesAreUnknownBothOffersEmptyAndNothingIsSent)
{
    // The session the widget was opened in has ended.
    const auto pController = playerTrade(m_pRoot.get(), &m_Engine, m_pSession);
    // Only the controller loses the session. The test still owns it, so its handler lives on and
    // would be heard below if the controller kept sending through it.
    pController->connectToGameSession(nullptr);
    EXPECT_EQ(pController->getOwnName(), qtTrId("dummy_unknown"));
    EXPECT_EQ(pController->getTradePartnerName(), qtTrId("dummy_unknown"));
    EXPECT_TRUE(pController->getOwnOffer().isEmpty());
    EXPECT_TRUE(pController->getCounterOffer().isEmpty());

    QStringList heard;
    const auto *pHandler = m_pSession->m_pPlayerTradeProtocolMessageHandler.get();
    QObject::connect(pHandler, &trade::TPlayerTradeProtocolMessageHandler::sendAcceptTrade, [&] { heard << "accept"; });
    QObject::connect(pHandler, &trade::TPlayerTradeProtocolMessageHandler::sendRejectTrade, [&] { heard << "reject"; });
    QObject::connect(pController.get(), &TPlayerTradeController::widgetClosed, [&] { heard << "closed"; });
    pController->acceptTrade();
    EXPECT_EQ(heard, QStringList()) << "an accept sends nothing and leaves the widget open";
    pController->rejectTrade();
    EXPECT_EQ(heard, QStringList({"closed"})) << "a reject sends nothing but still closes the widget";
}

/// Both trade widgets on a shown window, where their texts are laid out and drawn.
class TTradeWidgetsInWindowTest : public TTradeControllersTest
{
protected:
    void SetUp() override
    {
        TTradeControllersTest::SetUp();
        m_Window.resize(800, 400);
        // Items are laid out and drawn only as part of a window's scene, so the root is hung below
        // the window's content.
        m_pRoot->setParentItem(m_Window.contentItem());
        m_Window.show();
        // A failed assertion here makes GoogleTest skip the test body, which would be meaningless
        // without an exposed window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    }
    void TearDown() override
    {
        TTradeControllersTest::TearDown();
        // The window is a member of this class and would be destroyed before the root item, which
        // the base class holds. Dropping the root here takes it out of the scene while the window
        // still exists.
        m_pRoot.reset();
    }
    /// The widget's view side by side with the others, as tall as a sidebar.
    QQuickItem *place(TSidebarWidgetControllerBase &Widget, qreal X)
    {
        // Two widgets fit next to each other: with a width of 180, one at 0 ends before the other
        // starts at 200.
        QQuickItem *pView = Widget.getWidgetQuickItem();
        pView->setParentItem(m_pRoot.get());
        pView->setPosition(QPointF(X, 0));
        pView->setSize(QSizeF(180, 380));
        return pView;
    }
    /// The text shows every character of the name: as markup it would be one bold letter and a
    /// picture.
    static void expectShownAsWritten(QQuickItem *pText, const QString &Name)
    {
        ASSERT_NE(pText, nullptr);
        EXPECT_EQ(pText->property("text").toString(), Name) << pText->objectName().toStdString();
        const QFontMetricsF metrics(pText->property("font").value<QFont>());
        // Measured with the item's own font. Text taken as markup would come out far narrower than
        // all its characters side by side, while the tenth of slack allows for small differences
        // in measuring.
        EXPECT_GT(pText->implicitWidth(), 0.9 * metrics.horizontalAdvance(Name)) << pText->objectName().toStdString();
    }

    /// Texts that keep their placeholders, so the bubble holds the good's name.
    const testsupport::TIdTextsTranslation m_Texts;
    QQuickWindow m_Window;
};

TEST_F(TTradeWidgetsInWindowTest, namesWithMarkupFromTheServerShowTheirCharactersAndFetchNothing)
{
    testsupport::THttpResponder listener;
    // If a text item took this name as markup, it would ask the listener for the picture, and the
    // request would be recorded there.
    const QString name = testsupport::nameWithMarkupFetching(listener.url(QStringLiteral("/p.png")));
    proto::GameserverMessageNPCOffer goods;
    goods.set_npc_name("Trader");
    proto::NPCOffer &good = *goods.add_offers();
    *good.mutable_object() = objectOf(BagType);
    good.set_name(name.toStdString());
    good.set_weight(100);
    good.set_buy_price(50);
    m_pSession->m_pNPCTradeProtocolMessageHandler->handleNPCOfferMessage(goods);
    const auto pNpcTrade = npcTrade();
    QQuickItem *pNpcView = place(*pNpcTrade, 0);

    const auto pPlayerTrade = playerTrade(m_pRoot.get(), &m_Engine, m_pSession);
    proto::GameserverMessageOwnOffer own;
    own.set_player_name(name.toStdString());
    *own.add_objects() = objectOf(BagType);
    m_pSession->m_pPlayerTradeProtocolMessageHandler->handleOwnOfferMessage(own);
    proto::GameserverMessageCounterOffer counter;
    counter.set_player_name(name.toStdString());
    *counter.add_objects() = objectOf(BagType);
    m_pSession->m_pPlayerTradeProtocolMessageHandler->handleCounterOfferMessage(counter);
    QQuickItem *pPlayerView = place(*pPlayerTrade, 200);
    // Widths and positions are valid only after a layout pass, so this comes before the texts are
    // measured and clicked.
    ASSERT_TRUE(testsupport::waitForLayout(m_Window));

    expectShownAsWritten(testsupport::visualDescendant(pNpcView, QStringLiteral("goodName")), name);
    expectShownAsWritten(testsupport::visualDescendant(pPlayerView, QStringLiteral("ownName")), name);
    expectShownAsWritten(testsupport::visualDescendant(pPlayerView, QStringLiteral("tradePartnerName")), name);

    // The OK button's bubble names the good the player picked.
    QQuickItem *pGood = testsupport::visualDescendant(pNpcView, QStringLiteral("goodName"));
    QTest::mouseClick(&m_Window, Qt::LeftButton, Qt::NoModifier, pGood->mapToScene(QPointF(10, 5)).toPoint());
    // The bubble names the selected good, so the click must have picked the row before the bubble
    // is opened.
    ASSERT_EQ(pNpcTrade->getSelectedGoodIndex(), 0);
    QQuickItem *pOk = testsupport::visualDescendant(pNpcView, QStringLiteral("okButton"));
    ASSERT_NE(pOk, nullptr);
    QQuickItem *pTooltip = testsupport::visualDescendant(pOk, QStringLiteral("buttonTooltip"));
    ASSERT_NE(pTooltip, nullptr);
    QTest::mouseMove(&m_Window, pOk->mapToScene(QPointF(5, 5)).toPoint());
    // Opens the bubble by a direct call, so the test doesn't hang on how the hover alone would
    // open it.
    QMetaObject::invokeMethod(pTooltip, "showTooltip");
    ASSERT_TRUE(pTooltip->property("tooltipVisible").toBool());
    ASSERT_TRUE(testsupport::waitForLayout(m_Window));
    // Searched from the window's content item, because the bubble's text need not lie below the
    // button.
    QQuickItem *pBubbleText = testsupport::visualDescendant(m_Window.contentItem(), QStringLiteral("tooltipText"));
    ASSERT_NE(pBubbleText, nullptr);
    // It wraps at its greatest width: its lines together hold every character of the name.
    EXPECT_GT(pBubbleText->property("contentWidth").toReal() * pBubbleText->property("lineCount").toInt(),
              0.9 * QFontMetricsF(pBubbleText->property("font").value<QFont>()).horizontalAdvance(name));

    // Gives a fetch half a second to arrive. Checked at once, the list of requests could be empty
    // merely because the event loop had not run.
    testsupport::processEventsFor(500);
    EXPECT_TRUE(listener.requests().isEmpty()) << "a picture was fetched";
}

// What happens between scrolling the list and checking it. Each value has its own case in the
// switch of the test.
enum class EGoodsListChange
{
    Buy,
    Sale,
    ReSort,
    NewTraderOffer,
    BuyButton,
};

struct TGoodsListChange
{
    const char *name;
    EGoodsListChange change;
    bool selling;     ///< The player switched to selling before scrolling.
    bool startsAtTop; ///< Else the list stays where the player scrolled it.
    // Becomes part of the GoogleTest name, which may hold only letters, digits and underscores, so
    // the readable text is kept apart in name.
    const char *testName;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Otherwise a failure would print the raw bytes of the parameter.
void PrintTo(const TGoodsListChange &Change, std::ostream *pOut)
{
    *pOut << Change.name;
}

/// The NPC trade on a shown window: a trader with 20 bags, the player owning 20.
class TGoodsListPlaceTest : public TTradeWidgetsInWindowTest, public ::testing::WithParamInterface<TGoodsListChange>
{
protected:
    // Enough rows that the list has to scroll. It also serves as the number of bags owned and
    // bounds the wheel steps.
    static constexpr int Goods = 20;

    /// Bags "bag 00" to "bag 19", bought for 10 + n and sold for 30 - n gold.
    void offerBags()
    {
        proto::GameserverMessageNPCOffer offer;
        offer.set_npc_name("Trader");
        for (int good = 0; good < Goods; ++good) {
            proto::NPCOffer &entry = *offer.add_offers();
            *entry.mutable_object() = objectOf(BagType);
            entry.set_name(bagName(good).toStdString());
            entry.set_weight(100);
            // Buying prices rise from 10 to 29 while selling prices fall from 30 to 11. Sorting by
            // price in sell mode therefore turns the name order around.
            entry.set_buy_price(static_cast<quint32>(10 + good));
            entry.set_sell_price(static_cast<quint32>(30 - good));
        }
        m_pSession->m_pNPCTradeProtocolMessageHandler->handleNPCOfferMessage(offer);
    }
    /// The server's count of the player's bags.
    void ownBags(int Count)
    {
        // Carries the new total, not a difference. The twenty goods share one type, so a single
        // entry covers them.
        proto::GameserverMessagePlayerGoods goods;
        proto::InventoryTypeInfo &owned = *goods.add_goods();
        owned.set_type_id(BagType);
        owned.set_count(static_cast<quint32>(Count));
        m_pSession->m_pNPCTradeProtocolMessageHandler->handlePlayerGoodsMessage(goods);
    }
    // Pads to two digits, so 7 becomes "bag 07". Without this, sorting by name would put "bag 10"
    // before "bag 2".
    static QString bagName(int Good) { return QStringLiteral("bag %1").arg(Good, 2, 10, QLatin1Char('0')); }

    // Asks the list view for the item of a row. It returns null for a row that has no item at the
    // moment, as can happen far outside the visible part. m_pList must be set first.
    QQuickItem *rowItem(int Row) const
    {
        QQuickItem *pRow = nullptr;
        QMetaObject::invokeMethod(m_pList, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, pRow), Q_ARG(int, Row));
        return pRow;
    }
    /// Wholly between the list's top and bottom edges.
    bool inSight(int Row) const
    {
        QQuickItem *pRow = rowItem(Row);
        if (pRow == nullptr) {
            return false;
        }
        // Mapped into the list's own coordinates, which already include the scroll position, so
        // zero and the list's height are its visible edges.
        const QRectF shown = pRow->mapRectToItem(m_pList, QRectF(0, 0, pRow->width(), pRow->height()));
        return shown.top() >= 0 && shown.bottom() <= m_pList->height();
    }
    // Sends a real mouse click to the item's centre through the window. It arrives only if that
    // point lies inside the window and nothing covers it.
    void click(const QQuickItem *pItem, Qt::MouseButton Button = Qt::LeftButton)
    {
        QTest::mouseClick(&m_Window, Button, Qt::NoModifier,
                          pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint());
    }
    QString selectedName(const TNPCTradeController &Trade) const
    {
        const int index = Trade.getSelectedGoodIndex();
        // Without a selection the index is -1 and the name is empty, so comparing names fails
        // cleanly.
        return index < 0 ? QString() : listedNames(Trade).value(index);
    }

    // Belongs to the view. It stays null until the test has found the table.
    QQuickItem *m_pList = nullptr;
};

// A refresh keeps the list where the player scrolled it: a buy or a sale (the gold, the capacity
// and the player's goods change), a re-sort. The other mode's goods are another list: they
// start at the top with nothing picked, whether the player switched or a new trader offer
// switched back to buying while the player sold.
TEST_P(TGoodsListPlaceTest, theGoodsListKeepsItsPlaceUnlessTheModeChanges)
{
    const TGoodsListChange &change = GetParam();
    offerBags();
    ownBags(Goods);
    const auto pNpcTrade = npcTrade();
    QQuickItem *pView = place(*pNpcTrade, 0);
    // The height a sidebar gives a new trade widget.
    pView->setProperty("widgetHeight", pView->property("initialHeight"));
    ASSERT_TRUE(testsupport::waitForLayout(m_Window));
    QQuickItem *pTable = testsupport::visualDescendant(pView, QStringLiteral("itemsTableView"));
    QQuickItem *pBuyButton = testsupport::visualDescendant(pView, QStringLiteral("buyButton"));
    QQuickItem *pOk = testsupport::visualDescendant(pView, QStringLiteral("okButton"));
    ASSERT_TRUE(pTable && pBuyButton && pOk);
    // The table's inner list, which holds the rows and contentY. It is reached through an internal
    // property of the table control.
    m_pList = pTable->property("__listView").value<QQuickItem *>();
    ASSERT_NE(m_pList, nullptr);
    // Switched before scrolling, because a mode change moves the list to its top and would undo
    // the scrolling.
    if (change.selling) {
        click(testsupport::visualDescendant(pView, QStringLiteral("sellButton")));
        ASSERT_EQ(pNpcTrade->getTradeMode(), 1);
        ASSERT_TRUE(testsupport::waitForLayout(m_Window));
    }

    // The wheel over the list, as the player scrolls, until a good near the end is in sight.
    constexpr int Later = 16;
    const QPoint overList = m_pList->mapToScene(QPointF(m_pList->width() / 2, m_pList->height() / 2)).toPoint();
    // At most 60 notches, so a list that doesn't scroll ends in the failed check below instead of
    // looping forever.
    for (int step = 0; step < 3 * Goods && !inSight(Later); ++step) {
        // An angle of -120 is one notch of a common mouse wheel, turned towards the user, which
        // scrolls down.
        QWheelEvent wheel(overList, m_Window.mapToGlobal(overList), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&m_Window, &wheel);
        ASSERT_TRUE(testsupport::waitForLayout(m_Window));
    }
    ASSERT_TRUE(inSight(Later)) << "the wheel never brought the good into sight";
    const qreal scrolled = m_pList->property("contentY").toReal();
    // At zero the list would not have moved, and "kept its place" could not be told from "went to
    // the top".
    ASSERT_GT(scrolled, 0.0);
    click(rowItem(Later));
    ASSERT_EQ(pNpcTrade->getSelectedGoodIndex(), Later);
    ASSERT_TRUE(testsupport::waitForLayout(m_Window));

    // Recording starts before the change, so whatever the OK button sends is caught.
    const auto pBought = testsupport::recordSignal<proto::GameclientMessageBuyObject>(
        m_pSession->m_pNPCTradeProtocolMessageHandler.get(), &trade::TNPCTradeProtocolMessageHandler::sendBuyObject);
    const auto pSold = testsupport::recordSignal<proto::GameclientMessageSellObject>(
        m_pSession->m_pNPCTradeProtocolMessageHandler.get(), &trade::TNPCTradeProtocolMessageHandler::sendSellObject);
    switch (change.change) {
    case EGoodsListChange::Buy:
        // Outside a sidebar the button lies beyond the widget's right edge, where no click
        // reaches it: it is pressed through its signal.
        ASSERT_TRUE(QMetaObject::invokeMethod(pOk, "clicked"));
        ASSERT_EQ(pBought->size(), 1u);
        EXPECT_EQ(pBought->front().amount(), 1u);
        // The server's answer: the bag is the player's, its price is gone from the gold.
        ownBags(Goods + 1);
        // The picked bag costs 10 + 16 = 26, which leaves 2319 gold.
        m_pSession->m_pPlayerData->setInventoryBalance(2345 - (10 + Later));
        break;
    case EGoodsListChange::Sale:
        ASSERT_TRUE(QMetaObject::invokeMethod(pOk, "clicked"));
        ASSERT_EQ(pSold->size(), 1u);
        // Uses the amount actually sent. Selling one bag leaves 19.
        ownBags(Goods - static_cast<int>(pSold->front().amount()));
        break;
    case EGoodsListChange::ReSort: {
        // By price: the cheapest first, the other way round.
        TContextMenuController::createInstance(&m_Engine, m_pRoot.get(), m_pEventFilterManager);
        click(m_pList, Qt::RightButton);
        const QList<QObject *> entries = instances::ContextMenu->entries();
        const auto byPrice = std::find_if(entries.begin(), entries.end(), [](QObject *pEntry) {
            return qobject_cast<TContextMenuEntryItem *>(pEntry)->text() == qtTrId("npc_trade_sort_price");
        });
        ASSERT_NE(byPrice, entries.end()) << menuTexts().join(", ").toStdString();
        Q_EMIT qobject_cast<TContextMenuEntryItem *>(*byPrice)->triggered();
        // Bag 19 sells for 11, the least, and now leads. The picked bag 16 moves from row 16 to
        // row 3.
        ASSERT_EQ(listedNames(*pNpcTrade).front(), bagName(Goods - 1));
        break;
    }
    case EGoodsListChange::NewTraderOffer:
        // The same goods once more. What counts is that a new offer puts the trade back into buy
        // mode.
        offerBags();
        break;
    case EGoodsListChange::BuyButton:
        click(pBuyButton);
        break;
    }
    ASSERT_TRUE(testsupport::waitForLayout(m_Window));

    if (change.startsAtTop) {
        EXPECT_EQ(pNpcTrade->getTradeMode(), 0);
        EXPECT_TRUE(pBuyButton->property("checked").toBool()) << "the buttons still say sell";
        EXPECT_EQ(pNpcTrade->getSelectedGoodIndex(), -1) << selectedName(*pNpcTrade).toStdString() << " still picked";
        EXPECT_TRUE(inSight(0)) << "the buy list shown from contentY " << m_pList->property("contentY").toReal();
        // Also shows that the list is too short to hold row 16 from the top. Otherwise the check
        // of row 0 would prove little.
        EXPECT_FALSE(inSight(Later));
    } else {
        EXPECT_EQ(selectedName(*pNpcTrade), bagName(Later));
        // Compared exactly, since a refresh must leave the scroll position untouched and not just
        // close to where it was.
        EXPECT_EQ(m_pList->property("contentY").toReal(), scrolled);
        // inSight goes by row, not by good. After the re-sort row 16 holds bag 03, so it says
        // nothing about the picked bag.
        if (change.change != EGoodsListChange::ReSort) {
            EXPECT_TRUE(inSight(Later)) << "the good is out of sight";
        }
    }
}

// The two flags are selling and startsAtTop. Buying is the one case that stays in buy mode. The
// last argument names each case by its testName, so a failure reads "ABuy" instead of a number.
INSTANTIATE_TEST_SUITE_P(
    TTradeWidgetsInWindowTest, TGoodsListPlaceTest,
    ::testing::Values(TGoodsListChange{"a buy", EGoodsListChange::Buy, false, false, "ABuy"},
                      TGoodsListChange{"a sale", EGoodsListChange::Sale, true, false, "ASale"},
                      TGoodsListChange{"a re-sort", EGoodsListChange::ReSort, true, false, "AReSort"},
                      TGoodsListChange{"a new trader offer while selling", EGoodsListChange::NewTraderOffer, true,
                                       true, "ANewTraderOfferWhileSelling"},
                      TGoodsListChange{"the buy button while selling", EGoodsListChange::BuyButton, true, true,
                                       "TheBuyButtonWhileSelling"}),
    [](const ::testing::TestParamInfo<TGoodsListChange> &Info) { return std::string(Info.param.testName); });

} // namespace
} // namespace velmo::gamewindow
