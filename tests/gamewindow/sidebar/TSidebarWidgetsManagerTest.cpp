/*
 * Drives the manager of the movable sidebar widgets through toggles, trade requests, session
 * changes and window sizes, and checks which widgets are open, in which sidebar, how high they are
 * and what the options hold afterwards. The fixture shows a real window, feeds the manager's
 * published actions back to it and records its shown and hidden signals. Geometry and some closes
 * settle only on later turns of the event loop, so the tests wait for a condition before the step
 * that depends on it. Connecting another session stores the layout and restores it, so the options
 * link one session to the next.
 */
#include "gamewindow/sidebar/TSidebarWidgetsManager.h"
#include <algorithm>
#include <memory>
#include <vector>
#include <gtest/gtest.h>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include "config/TClientOptions.h"
#include "config/TBattleListWidgetOptions.h"
#include "config/TSidebarWidgetsManagerOptions.h"
#include "config/TPreyWidgetOptions.h"
#include "config/TSkillsWidgetOptions.h"
#include "config/TVipWidgetOptions.h"
#include "container/TInventoryContainer.h"
#include "game/TPlayerData.h"
#include "input/actions/TGameActionToggleWidget.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "prey/PreyTypes.h"
#include "prey/TPreyStorage.h"
#include "support/SignalRecording.h"
#include "support/TEventLoop.h"
#include "support/TGameSessionDouble.h"
#include "support/TGeneratedAppearances.h"
#include "trade/TNPCTradeProtocolMessageHandler.h"
#include "trade/TNPCTradeStorage.h"
#include "trade/TPlayerTradeProtocolMessageHandler.h"
#include "trade/TPlayerTradeStorage.h"
#include "gamewindow/sidebar/TBattleListController.h"
#include "gamewindow/trade/TNPCTradeController.h"
#include "gamewindow/trade/TPlayerTradeController.h"
#include "gamewindow/prey/TPreyWidgetController.h"
#include "gamewindow/sidebar/TSidebarManager.h"
#include "gamewindow/sidebar/TSkillsWidgetController.h"
#include "gamewindow/sidebar/TUnjustifiedPointsWidgetController.h"
#include "gamewindow/sidebar/TVipWidgetController.h"
#include "TDialogTestFixture.h"
#include "TSidebarTestGameWindow.h"
using namespace velmo;
using namespace velmo::gamewindow;
using config::EWidgetType;
using Layout = std::vector<std::vector<EWidgetType>>;

namespace {

/// A session whose NPC and player trade handlers the test drives as the server would.
std::shared_ptr<testsupport::TGameSessionDouble> tradingSession()
{
    // Generated on the first call and shared by all later sessions of the test run.
    static const auto pFactory = testsupport::generatedAppearanceInstanceFactory();
    auto pSession = std::make_shared<testsupport::TGameSessionDouble>();
    // The order of the assignments matters: the NPC trade storage receives the player data, and
    // each protocol handler receives its storage, so each object must exist before the one that
    // takes it.
    pSession->m_pPlayerData = std::make_shared<game::TPlayerData>(1, false);
    pSession->m_pNPCTradeStorage = std::make_shared<trade::TNPCTradeStorage>(
        pSession->m_pPlayerData, std::make_shared<container::TInventoryContainer>(), config::TNpcTradeOptions());
    pSession->m_pNPCTradeProtocolMessageHandler =
        std::make_shared<trade::TNPCTradeProtocolMessageHandler>(pSession->m_pNPCTradeStorage, pFactory, pSession->m_pClock);
    pSession->m_pPlayerTradeStorage = std::make_shared<trade::TPlayerTradeStorage>();
    pSession->m_pPlayerTradeProtocolMessageHandler = std::make_shared<trade::TPlayerTradeProtocolMessageHandler>(
        pSession->m_pPlayerTradeStorage, pFactory, pSession->m_pClock);
    return pSession;
}

/// The widgets manager on the sidebar area of a shown game window, its toggles delivered back to
/// it as the client's router delivers them.
class TSidebarWidgetsManagerTest : public testsupport::TDialogTestFixture
{
protected:
    // The window and game window pointers are borrowed from the area and can be taken only once it
    // is shown. They must not be used after the area has closed.
    void SetUp() override
    {
        TDialogTestFixture::SetUp();
        m_Area.show(m_Engine, 900, 600);
        m_pWindow = m_Area.m_pWindow.get();
        m_pGameWindow = m_Area.m_pGameWindow;
        m_pSidebars = m_Area.m_pSidebars;
        m_pManager = std::make_unique<TSidebarWidgetsManager>(
            m_pSidebars, std::make_shared<input::TMouseInputToGameActionMapper>(), m_pOptions, m_pGameWindow);
        // The manager is both sender and receiver, so the connection ends with it and needs no
        // disconnecting.
        QObject::connect(m_pManager.get(), &TSidebarWidgetsManager::publishGameAction, m_pManager.get(),
                         &TSidebarWidgetsManager::handleGameAction);
        // Attached before a test opens anything, so the lists cover everything since the set-up. A
        // test that wants to look at a later stretch alone has to clear them.
        m_pShown = testsupport::recordSignal<EWidgetType>(m_pManager.get(), &TSidebarWidgetsManager::widgetVisible);
        m_pHidden = testsupport::recordSignal<EWidgetType>(m_pManager.get(), &TSidebarWidgetsManager::widgetHidden);
    }
    void TearDown() override
    {
        // The manager is destroyed before the fixture lets go of its sidebars and closes the area,
        // so whatever it does on its way out still finds them.
        m_pManager.reset();
        m_pSidebars.reset();
        m_Area.close();
        TDialogTestFixture::TearDown();
    }

    // The outer index is the sidebar's number and each inner list holds that sidebar's widgets in
    // order. This only writes the options; open widgets follow when the manager restores the
    // layout or connects a session.
    void storeLayout(const Layout &layout)
    {
        config::TSidebarWidgetsManagerOptions options;
        options.m_OpenWidgetsOrderPerSidebar = layout;
        m_pOptions->setSidebarWidgetsManagerOptions(options);
    }
    Layout storedLayout() const { return m_pOptions->getSidebarWidgetsManagerOptions().m_OpenWidgetsOrderPerSidebar; }
    void openSidebars(std::size_t count)
    {
        // Only adds sidebars, so nothing happens if enough are open already. Each call has to
        // succeed in adding one, as the loop ends only when the count is reached.
        while (m_pSidebars->numberOfSidebars() < count) {
            m_pSidebars->openAdditionalSidebar();
        }
    }
    // Takes a plain int so that a test can also pass numbers that name no widget. The action goes
    // straight to the handler, and the default of -1 names no particular sidebar.
    void toggle(int widgetType, config::TSidebarID sidebar = -1)
    {
        m_pManager->handleGameAction(
            std::make_shared<input::TGameActionToggleWidget>(static_cast<EWidgetType>(widgetType), sidebar));
    }
    /// The open typed widgets, each with its sidebar, in the order battle list, VIP, skills,
    /// unjustified points, prey; -1 for a closed one.
    std::vector<int> sidebarsOfTypedWidgets() const
    {
        // The manager returns a null controller for a closed widget, which becomes -1 here.
        const auto sidebarOf = [](const TSidebarWidgetControllerBase *pWidget) {
            return pWidget ? static_cast<int>(pWidget->getSidebarId()) : -1;
        };
        return {sidebarOf(m_pManager->getBattleListController()), sidebarOf(m_pManager->getVipWidgetController()),
                sidebarOf(m_pManager->getSkillsWidgetController()),
                sidebarOf(m_pManager->getUnjustifiedPointsWidgetController()),
                sidebarOf(m_pManager->getPreyWidgetController())};
    }

    // Held by the fixture, so the options can still be read after a widget, a session or the
    // manager is gone.
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(nullptr);
    testsupport::TSidebarArea m_Area;
    QQuickWindow *m_pWindow = nullptr;
    QQuickItem *m_pGameWindow = nullptr;
    std::shared_ptr<TSidebarManager> m_pSidebars;
    std::unique_ptr<TSidebarWidgetsManager> m_pManager;
    // These lists are filled by the connections made in the set-up, in the order in which the
    // manager signals.
    std::shared_ptr<std::vector<EWidgetType>> m_pShown;
    std::shared_ptr<std::vector<EWidgetType>> m_pHidden;
};

TEST_F(TSidebarWidgetsManagerTest, RestoringFitsTheSidebarsToTheStoredLayoutAndOpensItsWidgets)
{
    using config::WidgetTypeBattleList;
    using config::WidgetTypePrey;
    using config::WidgetTypeSkills;
    using config::WidgetTypeUnjustifiedPoints;
    using config::WidgetTypeVip;
    struct TCase
    {
        const char *name;
        int windowWidth;
        std::size_t openSidebars;
        Layout layout;
        std::size_t expectedSidebars;
        // Sidebar of battle list, VIP, skills, unjustified points, prey; -1 closed; -2 any sidebar.
        std::vector<int> expectedPlaces;
    };
    // The window's width decides how many sidebars a layout gets. At 900 two lists get two
    // sidebars, while at 600 three lists have to share one, so skills, battle list and prey all
    // end up in sidebar 0. Surplus sidebars are closed: three open ones shrink to one for a single
    // list. A type listed twice ends up closed, the same result as toggling it twice, while the
    // widget listed between the two entries stays open.
    const std::vector<TCase> cases{
        {"no lists", 900, 2, {}, 1, {-1, -1, -1, -1, -1}},
        {"fewer lists than sidebars", 900, 3, {{WidgetTypeSkills}}, 1, {-1, -1, 0, -1, -1}},
        {"two lists, wide window", 900, 1, {{WidgetTypeSkills}, {WidgetTypeBattleList, WidgetTypeVip}}, 2,
         {1, 1, 0, -1, -1}},
        {"three lists, too narrow", 600, 1, {{WidgetTypeSkills}, {WidgetTypeBattleList}, {WidgetTypePrey}}, 1,
         {0, -1, 0, -1, 0}},
        {"one type twice", 900, 1, {{WidgetTypeBattleList, WidgetTypeUnjustifiedPoints, WidgetTypeBattleList}}, 1,
         {-1, -1, -1, 0, -1}},
    };
    for (const TCase &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        m_pWindow->resize(testCase.windowWidth, 600);
        // The new size reaches the game window item only later. Restoring before that would fit
        // the sidebars to the width of the case before.
        ASSERT_TRUE(testsupport::waitUntil([&] { return m_pGameWindow->width() == testCase.windowWidth; }));
        openSidebars(testCase.openSidebars);
        storeLayout(testCase.layout);
        m_pManager->restoreRecentlyOpenedWidgets();
        EXPECT_EQ(m_pSidebars->numberOfSidebars(), testCase.expectedSidebars);
        EXPECT_EQ(sidebarsOfTypedWidgets(), testCase.expectedPlaces);
        m_pManager->restoreRecentlyOpenedWidgets(); // empty again for the next case
        // As the first case shows, an empty layout leaves one sidebar, so each case adds its
        // sidebars starting from the same state.
        storeLayout({});
        m_pManager->restoreRecentlyOpenedWidgets();
    }
}

TEST_F(TSidebarWidgetsManagerTest, TogglingOpensThenClosesAndTellsTheButtonBar)
{
    // Skills opens without a named sidebar and prey in sidebar 0, so both forms of the action are
    // covered.
    toggle(config::WidgetTypeSkills);
    toggle(config::WidgetTypePrey, 0);
    ASSERT_NE(m_pManager->getSkillsWidgetController(), nullptr);
    ASSERT_NE(m_pManager->getPreyWidgetController(), nullptr);
    toggle(config::WidgetTypeSkills);
    EXPECT_EQ(m_pManager->getSkillsWidgetController(), nullptr);
    // The second skills toggle adds nothing here: it appears in the hidden list alone.
    EXPECT_EQ(*m_pShown, (std::vector<EWidgetType>{config::WidgetTypeSkills, config::WidgetTypePrey}));
    EXPECT_EQ(*m_pHidden, std::vector<EWidgetType>{config::WidgetTypeSkills});

    // No such widget: nothing opens or closes.
    m_pShown->clear();
    m_pHidden->clear();
    toggle(5);
    toggle(-1);
    EXPECT_TRUE(m_pShown->empty());
    EXPECT_TRUE(m_pHidden->empty());
    // Prey was left open so that a close caused by an unknown type would be noticed.
    EXPECT_NE(m_pManager->getPreyWidgetController(), nullptr);
}

TEST_F(TSidebarWidgetsManagerTest, AFreshWidgetOpensAtItsViewsHeightWhereItFitsAndTheColumnMakesRoomOtherwise)
{
    using config::WidgetTypeBattleList;
    using config::WidgetTypePrey;
    using config::WidgetTypeSkills;
    using config::WidgetTypeVip;
    // Fresh options hold no height for any widget: each opens at its view's own height. The VIP,
    // skills and battle list views' own content height is 200, the prey view's its unlocked
    // slots' rows of 22 and a footer of 5, at least 38; a widget is 19 higher with its caption bar.
    struct TCase
    {
        const char *name;
        int sidebarHeight;
        std::vector<EWidgetType> opened; // in this order
        std::vector<int> contentHeights; // of each, in the same order; -1 closed
        // The prey widget's height depends on the session's slots. Without a session it opens at
        // the minimum of 38, just as with three locked slots, where the footer of 5 alone is below
        // that minimum.
        int lockedPreySlots = -1;        // of a session's three; -1 without a session
    };
    // With three unlocked slots the prey content is 3 * 22 + 5 = 71, and with two it is 2 * 22 + 5
    // = 49. Below a VIP list of 219 in a sidebar of 300, prey gets 300 - 219 - 19 = 62 instead of
    // 71. In 250, skills stops at its smallest content of 38, 57 with the caption, and the VIP
    // list shrinks to 250 - 57 - 19 = 174. In 100, two smallest heights need 114, so the VIP list
    // closes and skills takes 100 - 19 = 81.
    const std::vector<TCase> cases{
        {"VIP with room", 600, {WidgetTypeVip}, {200}},
        {"skills with room", 600, {WidgetTypeSkills}, {200}},
        {"battle list with room", 600, {WidgetTypeBattleList}, {200}},
        {"prey with room", 600, {WidgetTypePrey}, {38}},
        {"prey, three slots unlocked", 600, {WidgetTypePrey}, {71}, 0},
        {"prey, one slot locked", 600, {WidgetTypePrey}, {49}, 1},
        {"prey, every slot locked", 600, {WidgetTypePrey}, {38}, 3},
        // A new widget that does not fit gives up what it can itself first.
        {"VIP with little room", 150, {WidgetTypeVip}, {150 - 19}},
        {"prey with little room", 80, {WidgetTypePrey}, {80 - 19}, 0},
        {"prey below the VIP", 300, {WidgetTypeVip, WidgetTypePrey}, {200, 300 - 219 - 19}, 0},
        // A later widget that cannot give enough takes it from the widgets above it...
        {"skills below the VIP", 250, {WidgetTypeVip, WidgetTypeSkills}, {250 - 57 - 19, 38}},
        // ...and closes them when shrinking them is not enough: the widget asked for shows, with
        // the room the close freed.
        {"skills with no room left", 100, {WidgetTypeVip, WidgetTypeSkills}, {-1, 100 - 19}},
    };
    // Looks the controller up afresh on each call, since it becomes null when the column closes
    // the widget. Types without a case of their own fall through to skills, so a new type in the
    // table needs a case here.
    const auto widgetOf = [this](EWidgetType type) -> TSidebarWidgetControllerBase * {
        switch (type) {
        case config::WidgetTypeVip:
            return m_pManager->getVipWidgetController();
        case config::WidgetTypePrey:
            return m_pManager->getPreyWidgetController();
        case config::WidgetTypeBattleList:
            return m_pManager->getBattleListController();
        default:
            return m_pManager->getSkillsWidgetController();
        }
    };
    // The sidebar view is an item child of the row, not a QObject child of the window.
    auto *pRow = m_pWindow->findChild<QQuickItem *>(QStringLiteral("gamewindowSidebar"));
    // Stops the test before the first child is used below.
    ASSERT_TRUE(pRow && !pRow->childItems().isEmpty());
    auto *pFreeHeight = pRow->childItems().first()->findChild<QQuickItem *>(QStringLiteral("fillPane"));
    auto *pLowerPane = pRow->childItems().first()->findChild<QQuickItem *>(QStringLiteral("sidebarLowerPane"));
    ASSERT_TRUE(pFreeHeight && pLowerPane);
    // The widgets stand one below the other and the free height is what the column has left.
    const auto columnLaidOut = [&](int sidebarHeight) {
        qreal widgets = 0;
        for (const QQuickItem *pWidget : pLowerPane->childItems()) {
            widgets += pWidget->isVisible() ? pWidget->height() : 0;
        }
        // Both panes have to agree, so a column caught halfway through its layout does not pass.
        // In a sidebar of 300, a VIP list of 219 and a prey widget of 81 give a lower pane of 300
        // and a free height of 0. The free height is never expected to be negative, even while the
        // widgets are still too high.
        return pLowerPane->height() == widgets &&
               pFreeHeight->height() == std::max<qreal>(sidebarHeight - widgets, 0);
    };
    for (const TCase &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        if (testCase.lockedPreySlots >= 0) {
            auto pSession = tradingSession();
            // A new storage counts its three slots as unlocked, so only the locked ones are set.
            // This happens before the session is connected, so the prey widget finds the final
            // state when it opens.
            pSession->m_pPreyStorage = std::make_shared<prey::TPreyStorage>();
            for (int slot = 0; slot < testCase.lockedPreySlots; ++slot) {
                pSession->m_pPreyStorage->setLocked(static_cast<prey::TPreyId>(slot), prey::UNLOCK_OPTION_STORE);
            }
            m_pManager->connectToGameSession(pSession);
        }
        // Fresh options: the heights the widgets of the case before stored when they closed go.
        m_pOptions->setVipWidgetOptions(config::TVipWidgetOptions());
        m_pOptions->setPreyWidgetOptions(config::TPreyWidgetOptions());
        m_pOptions->setSkillsWidgetOptions(config::TSkillsWidgetOptions());
        m_pOptions->setBattleListWidgetOptions(config::TBattleListWidgetOptions());
        m_pWindow->resize(900, testCase.sidebarHeight);
        // An empty column leaves the whole sidebar free, so this wait shows both that the new size
        // has arrived and that no widget is left from before.
        ASSERT_TRUE(testsupport::waitUntil([&] { return pFreeHeight->height() == testCase.sidebarHeight; }))
            << "the empty sidebar is not " << testCase.sidebarHeight << " high but " << pFreeHeight->height();
        // One after the other, as a player opens them: each once the column has laid out the one
        // before.
        for (EWidgetType type : testCase.opened) {
            toggle(type, 0);
            ASSERT_TRUE(testsupport::waitUntil([&] { return columnLaidOut(testCase.sidebarHeight); })) << "the column was not laid out";
        }
        std::vector<int> heights;
        // Rebuilds the list on each poll and leaves the last one in the outer variable, so a
        // failure prints the heights actually reached.
        const auto heightsReached = [&] {
            heights.clear();
            for (EWidgetType type : testCase.opened) {
                const TSidebarWidgetControllerBase *pWidget = widgetOf(type);
                heights.push_back(pWidget ? pWidget->getMaximizedContentHeight() : -1);
            }
            return heights == testCase.contentHeights;
        };
        EXPECT_TRUE(testsupport::waitUntil(heightsReached)) << "content heights " << ::testing::PrintToString(heights);
        for (EWidgetType type : testCase.opened) {
            // A toggle for a widget that the column has already closed would open it again, so
            // only the open ones are toggled.
            if (widgetOf(type)) {
                toggle(type, 0);
            }
        }
        ASSERT_TRUE(testsupport::waitUntil([&] { return pFreeHeight->height() == testCase.sidebarHeight; }))
            << "the widgets of the case did not go";
        // Nothing is open by now, so ending the session stores no widget that the next session
        // would bring back.
        m_pManager->connectToGameSession(nullptr);
    }
}

TEST_F(TSidebarWidgetsManagerTest, MakingRoomNeverRejectsARunningPlayerTradeNorClosesTheNewWidgetForIt)
{
    // The VIP list (219 high when fresh), a player trade below it (94 when fresh with one row of
    // offers, 76 at its smallest), then an NPC trade (230 when fresh, 94 at its smallest) or a
    // shorter window.
    struct TCase
    {
        const char *name;
        int sidebarHeight;
        bool npcTrade;
        // With the VIP list and the trade alone, the fresh heights need 219 + 94 = 313 and the
        // smallest ones 57 + 76 = 133. A window of 240 or 150 therefore keeps both by shrinking,
        // while 120 is below 133 and costs the VIP list its place.
        int shorterSidebarHeight; // 0: unchanged
        bool vipStaysOpen;
        int npcTradeHeight; // 0: none
    };
    // The smallest heights of all three widgets add up to 57 + 76 + 94 = 227, more than 200, so
    // the VIP list closes. The player trade then keeps its 94 and the NPC trade gets 106. In 160
    // even the two trades' smallest heights, 76 + 94 = 170, do not fit: the player trade goes down
    // to 76 and the NPC trade gets the remaining 84.
    const std::vector<TCase> cases{
        // The VIP closes only as the smallest heights do not fit; the new NPC trade, the lowest,
        // gives first and keeps what the close freed.
        {"an NPC trade with room once the VIP is closed", 200, true, 0, false, 200 - 94},
        // The column's last widget, the new one, takes what is left below its smallest height.
        {"an NPC trade with too little room even then", 160, true, 0, false, 160 - 76},
        {"a shorter window with room once the VIP is shrunk", 400, false, 240, true, 0},
        {"a shorter window where the smallest heights still fit", 400, false, 150, true, 0},
        {"a shorter window with room once the VIP is closed", 400, false, 120, false, 0},
    };
    auto *pRow = m_pWindow->findChild<QQuickItem *>(QStringLiteral("gamewindowSidebar"));
    ASSERT_TRUE(pRow && !pRow->childItems().isEmpty());
    auto *pFreeHeight = pRow->childItems().first()->findChild<QQuickItem *>(QStringLiteral("fillPane"));
    auto *pLowerPane = pRow->childItems().first()->findChild<QQuickItem *>(QStringLiteral("sidebarLowerPane"));
    ASSERT_TRUE(pFreeHeight && pLowerPane);
    // A missing widget counts as 0, so the result can be added to a column's sum or compared with
    // the table's 0 for no NPC trade.
    const auto heightOf = [](const TSidebarWidgetControllerBase *pWidget) {
        return pWidget && pWidget->getWidgetQuickItem() ? static_cast<int>(pWidget->getWidgetQuickItem()->height()) : 0;
    };
    // A widget the column closes leaves its sidebar at once; its controller goes on a later turn.
    const auto vipShown = [this] {
        const TVipWidgetController *pVip = m_pManager->getVipWidgetController();
        return pVip && pVip->getWidgetQuickItem() && pVip->getWidgetQuickItem()->isVisible();
    };
    for (const TCase &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        m_pOptions->setVipWidgetOptions(config::TVipWidgetOptions());
        // A case that ends with the VIP list open stores it in the layout when its session goes.
        // Without this reset the next session would reopen it and the toggle below would close it
        // instead of opening it.
        storeLayout({});
        const auto pSession = tradingSession();
        // Both recorders are attached before the session is connected, so no message sent while
        // the column makes room is missed.
        const auto pRejects = testsupport::recordSignal<protobuf::protocol::GameclientMessageRejectTrade>(
            pSession->m_pPlayerTradeProtocolMessageHandler.get(), &trade::TPlayerTradeProtocolMessageHandler::sendRejectTrade);
        const auto pNPCCloses = testsupport::recordSignal<protobuf::protocol::GameclientMessageCloseNPCTrade>(
            pSession->m_pNPCTradeProtocolMessageHandler.get(), &trade::TNPCTradeProtocolMessageHandler::sendCloseNPCTrade);
        m_pManager->connectToGameSession(pSession);
        m_pWindow->resize(900, testCase.sidebarHeight);
        ASSERT_TRUE(testsupport::waitUntil([&] { return pFreeHeight->height() == testCase.sidebarHeight; }))
            << "free " << pFreeHeight->height() << ", column " << pLowerPane->height() << ", window " << m_pWindow->height();
        toggle(config::WidgetTypeVip, 0);
        // The VIP list has to be laid out alone first, so that the trade comes into a column that
        // has settled at the VIP list's fresh height.
        ASSERT_TRUE(testsupport::waitUntil([&] { return pLowerPane->height() == heightOf(m_pManager->getVipWidgetController()); }));
        pSession->m_pPlayerTradeProtocolMessageHandler->requestOpenPlayerTradeWidget();
        const TPlayerTradeController *pPlayerTrade = m_pManager->getPlayerTradeController();
        // The pointer is kept to be compared at the end: the trade has to be the same controller
        // throughout, not one that was closed and opened again.
        ASSERT_NE(pPlayerTrade, nullptr);
        // As each server message comes in a frame of its own: the column has laid it out.
        ASSERT_TRUE(testsupport::waitUntil([&] {
            return pLowerPane->height() == heightOf(pPlayerTrade) + heightOf(m_pManager->getVipWidgetController());
        }));
        // Neither this request nor the resize below is followed by a wait of its own; the wait for
        // the settled column covers both.
        if (testCase.npcTrade) {
            pSession->m_pNPCTradeProtocolMessageHandler->requestOpenNPCTradeWidget();
        }
        if (testCase.shorterSidebarHeight > 0) {
            m_pWindow->resize(900, testCase.shorterSidebarHeight);
        }
        // The height in force at the end, which the column must not exceed.
        const int sidebarHeight = testCase.shorterSidebarHeight > 0 ? testCase.shorterSidebarHeight : testCase.sidebarHeight;
        // Settled: the column holds its widgets within the window, one below the other.
        EXPECT_TRUE(testsupport::waitUntil([&] {
            return m_pManager->getPlayerTradeController() == pPlayerTrade &&
                   vipShown() == testCase.vipStaysOpen &&
                   heightOf(m_pManager->getNPCTradeController()) == testCase.npcTradeHeight &&
                   pLowerPane->height() <= sidebarHeight &&
                   pLowerPane->height() + pFreeHeight->height() == sidebarHeight;
        })) << "player trade " << heightOf(m_pManager->getPlayerTradeController()) << ", VIP "
            << heightOf(m_pManager->getVipWidgetController()) << ", NPC trade "
            << heightOf(m_pManager->getNPCTradeController()) << ", column " << pLowerPane->height();
        EXPECT_TRUE(pPlayerTrade->getWidgetQuickItem()->isVisible());
        // Both lists are read before the session ends, since ending it closes the trade widgets
        // too.
        EXPECT_TRUE(pRejects->empty());
        EXPECT_TRUE(pNPCCloses->empty());
        m_pManager->connectToGameSession(nullptr);
    }
}

TEST_F(TSidebarWidgetsManagerTest, AWidgetOpensAgainAtThePlayersHeightNotAtOneTheColumnForcedOnIt)
{
    // The VIP list is 219 high when fresh (content 200); a shorter window squeezes it, and
    // closes it when not even its smallest height (57) fits.
    struct TCase
    {
        const char *name;
        int shorterSidebarHeight;
        bool closedByTheColumn;
    };
    // At 150 the VIP list can shrink and stays open, so the test closes it itself. At 40 not even
    // its smallest height of 57 fits, and the column does the closing.
    const std::vector<TCase> cases{
        {"squeezed, then closed by the player", 150, false},
        {"squeezed and closed by the column", 40, true},
    };
    auto *pRow = m_pWindow->findChild<QQuickItem *>(QStringLiteral("gamewindowSidebar"));
    ASSERT_TRUE(pRow && !pRow->childItems().isEmpty());
    auto *pFreeHeight = pRow->childItems().first()->findChild<QQuickItem *>(QStringLiteral("fillPane"));
    ASSERT_NE(pFreeHeight, nullptr);
    // Gives 0 while the VIP list is closed, so waiting for 219 also waits for it to open.
    const auto vipHeight = [this] {
        const TVipWidgetController *pVip = m_pManager->getVipWidgetController();
        return pVip && pVip->getWidgetQuickItem() ? static_cast<int>(pVip->getWidgetQuickItem()->height()) : 0;
    };
    // The window's first size has reached the sidebar: a resize asked for before that can be lost.
    ASSERT_TRUE(testsupport::waitUntil([&] { return pFreeHeight->height() == m_pWindow->height(); }));
    for (const TCase &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        m_pOptions->setVipWidgetOptions(config::TVipWidgetOptions());
        m_pWindow->resize(900, 400);
        ASSERT_TRUE(testsupport::waitUntil([&] { return pFreeHeight->height() == 400; }))
            << "free " << pFreeHeight->height() << ", window " << m_pWindow->height();
        toggle(config::WidgetTypeVip, 0);
        // The list has to stand at its fresh height, 200 of content and 19 of caption bar, before
        // it is squeezed. Otherwise there would be no height of the player's to come back to.
        ASSERT_TRUE(testsupport::waitUntil([&] { return vipHeight() == 219; })) << "VIP " << vipHeight();

        m_pWindow->resize(900, testCase.shorterSidebarHeight);
        if (testCase.closedByTheColumn) {
            // The column's close removes the controller only on a later turn, so this needs a
            // wait. The toggle in the other branch removes it within the call and can be checked
            // at once.
            ASSERT_TRUE(testsupport::waitUntil([&] { return m_pManager->getVipWidgetController() == nullptr; }));
        } else {
            ASSERT_TRUE(testsupport::waitUntil([&] { return vipHeight() == testCase.shorterSidebarHeight; }))
                << "VIP " << vipHeight();
            toggle(config::WidgetTypeVip, 0);
            ASSERT_EQ(m_pManager->getVipWidgetController(), nullptr);
        }
        // In the squeezed case the content was down to 150 - 19 = 131 when the widget closed. The
        // stored 200 shows that the forced height did not replace the player's.
        EXPECT_EQ(m_pOptions->getVipWidgetOptions().m_ContentHeight, 200);

        m_pWindow->resize(900, 400);
        ASSERT_TRUE(testsupport::waitUntil([&] { return pFreeHeight->height() == 400; }));
        toggle(config::WidgetTypeVip, 0);
        EXPECT_TRUE(testsupport::waitUntil([&] { return vipHeight() == 219; })) << "VIP opened again at " << vipHeight();
        // Closes the list again, as the next case waits for a free height of the full 400 before
        // it opens its own.
        toggle(config::WidgetTypeVip, 0);
    }
}

TEST_F(TSidebarWidgetsManagerTest, AWidgetClosedByItsOwnButtonGoesOnTheNextTurnAndStoresItsHeight)
{
    toggle(config::WidgetTypeSkills);
    TSkillsWidgetController *pSkills = m_pManager->getSkillsWidgetController();
    ASSERT_NE(pSkills, nullptr);
    // Copied now, because the controller is gone by the time the stored value is compared.
    const int height = pSkills->getMaximizedContentHeight();
    // If the options already held this height, the comparison at the end would pass without
    // anything having been stored.
    ASSERT_NE(height, m_pOptions->getSkillsWidgetOptions().m_ContentHeight);
    pSkills->onCloseClicked();
    // Still there while its own signal runs.
    EXPECT_EQ(m_pManager->getSkillsWidgetController(), pSkills);
    // The controller is removed once the event loop turns, so the pointer taken above must not be
    // used after this wait.
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_pManager->getSkillsWidgetController() == nullptr; }));
    EXPECT_EQ(m_pOptions->getSkillsWidgetOptions().m_ContentHeight, height);
    EXPECT_EQ(m_pHidden->back(), config::WidgetTypeSkills);
}

TEST_F(TSidebarWidgetsManagerTest, ClosingTheLeftmostSidebarWithTheBattleListStoresItsOptions)
{
    openSidebars(2);
    toggle(config::WidgetTypeBattleList, 1);
    TBattleListController *pBattleList = m_pManager->getBattleListController();
    ASSERT_NE(pBattleList, nullptr);
    ASSERT_EQ(pBattleList->getSidebarId(), 1);
    const int height = pBattleList->getMaximizedContentHeight();
    // The options must differ beforehand, so that the later match can come only from the closing.
    ASSERT_NE(height, m_pOptions->getBattleListWidgetOptions().m_ContentHeight);
    // With two sidebars open the leftmost one is number 1, the one that holds the battle list. Its
    // widget is not toggled: it has to close because its sidebar goes.
    m_pSidebars->closeLeftMostSidebar();
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_pManager->getBattleListController() == nullptr; }));
    EXPECT_EQ(m_pOptions->getBattleListWidgetOptions().m_ContentHeight, height);
    // Compares the whole list, so a second hidden signal for the same close would fail too.
    EXPECT_EQ(*m_pHidden, std::vector<EWidgetType>{config::WidgetTypeBattleList});
}

TEST_F(TSidebarWidgetsManagerTest, TheLayoutGoesWithTheSessionAndComesBackWithTheNext)
{
    // The test keeps this session alive after it is replaced, so its handlers can still send
    // requests and show that the manager no longer listens to them.
    const auto pFirst = tradingSession();
    m_pManager->connectToGameSession(pFirst);
    openSidebars(2);
    // The toggles switch between the sidebars on purpose. The VIP list and the battle list go to
    // sidebar 1 and skills to sidebar 0, so the expected layout groups them by sidebar and keeps
    // the VIP list before the battle list.
    toggle(config::WidgetTypeVip, 1);
    toggle(config::WidgetTypeSkills, 0);
    toggle(config::WidgetTypeBattleList, 1);
    pFirst->m_pNPCTradeProtocolMessageHandler->requestOpenNPCTradeWidget();
    pFirst->m_pPlayerTradeProtocolMessageHandler->requestOpenPlayerTradeWidget();
    ASSERT_NE(m_pManager->getNPCTradeController(), nullptr);
    ASSERT_NE(m_pManager->getPlayerTradeController(), nullptr);

    const auto pSecond = tradingSession();
    // One call does both halves: it stores the layout of the session that ends and opens it again
    // for the new one.
    m_pManager->connectToGameSession(pSecond);
    using config::WidgetTypeBattleList;
    using config::WidgetTypeSkills;
    using config::WidgetTypeVip;
    EXPECT_EQ(storedLayout(), (Layout{{WidgetTypeSkills}, {WidgetTypeVip, WidgetTypeBattleList}}));
    // Trade widgets are no part of the layout and do not outlive their session.
    EXPECT_EQ(m_pManager->getNPCTradeController(), nullptr);
    EXPECT_EQ(m_pManager->getPlayerTradeController(), nullptr);
    EXPECT_EQ(sidebarsOfTypedWidgets(), (std::vector<int>{1, 1, 0, -1, -1}));
    // The sidebar numbers do not show the order within a sidebar, so the identifiers are compared
    // as well: the VIP list has to come back before the battle list.
    EXPECT_LT(m_pManager->getVipWidgetController()->getIdentifier(),
              m_pManager->getBattleListController()->getIdentifier());

    // Only the current session's server opens trade widgets.
    pFirst->m_pNPCTradeProtocolMessageHandler->requestOpenNPCTradeWidget();
    pFirst->m_pPlayerTradeProtocolMessageHandler->requestOpenPlayerTradeWidget();
    EXPECT_EQ(m_pManager->getNPCTradeController(), nullptr);
    EXPECT_EQ(m_pManager->getPlayerTradeController(), nullptr);
    pSecond->m_pNPCTradeProtocolMessageHandler->requestOpenNPCTradeWidget();
    EXPECT_NE(m_pManager->getNPCTradeController(), nullptr);

    // Without a session the layout is stored and everything closes.
    m_pManager->connectToGameSession(nullptr);
    // Built from the widgets that were reopened, this has to equal the first stored layout, so a
    // round trip changes nothing. The NPC trade that is open at this point must not appear in it.
    EXPECT_EQ(storedLayout(), (Layout{{WidgetTypeSkills}, {WidgetTypeVip, WidgetTypeBattleList}}));
    EXPECT_EQ(sidebarsOfTypedWidgets(), (std::vector<int>{-1, -1, -1, -1, -1}));
    EXPECT_EQ(m_pManager->getNPCTradeController(), nullptr);
}

TEST_F(TSidebarWidgetsManagerTest, AWidgetWhoseSidebarWentIsNoPartOfTheStoredLayout)
{
    m_pManager->connectToGameSession(tradingSession());
    openSidebars(2);
    toggle(config::WidgetTypeSkills, 0);
    toggle(config::WidgetTypePrey, 1);
    // Closes sidebar 1, which holds the prey widget, and leaves sidebar 0 with skills.
    m_pSidebars->closeLeftMostSidebar();
    // The prey widget's queued close has not run yet.
    ASSERT_NE(m_pManager->getPreyWidgetController(), nullptr);
    m_pManager->connectToGameSession(nullptr);
    // The prey controller still exists when the layout is stored, so going by controllers alone
    // would list it. Only the remaining sidebar counts, which leaves a single list with skills in
    // it.
    EXPECT_EQ(storedLayout(), Layout{{config::WidgetTypeSkills}});
}

TEST_F(TSidebarWidgetsManagerTest, TheServerOpensOneNPCTradeAndReplacesThePlayerTrade)
{
    const auto pSession = tradingSession();
    m_pManager->connectToGameSession(pSession);
    pSession->m_pNPCTradeProtocolMessageHandler->requestOpenNPCTradeWidget();
    TNPCTradeController *pNPCTrade = m_pManager->getNPCTradeController();
    ASSERT_NE(pNPCTrade, nullptr);
    // The request names no sidebar, so the manager has to have picked one.
    EXPECT_NE(pNPCTrade->getSidebarId(), NoSidebarID);
    pSession->m_pNPCTradeProtocolMessageHandler->requestOpenNPCTradeWidget();
    // A second request leaves the open NPC trade as it is, unlike the player trade below, which is
    // replaced.
    EXPECT_EQ(m_pManager->getNPCTradeController(), pNPCTrade);

    pSession->m_pPlayerTradeProtocolMessageHandler->requestOpenPlayerTradeWidget();
    // QPointer turns null when its object is deleted. A plain pointer could not show the
    // replacement reliably, because the new controller might get the address of the old one.
    QPointer<TPlayerTradeController> pFirstTrade = m_pManager->getPlayerTradeController();
    ASSERT_NE(pFirstTrade, nullptr);
    pSession->m_pPlayerTradeProtocolMessageHandler->requestOpenPlayerTradeWidget();
    // Checked without a wait: the old trade has to be gone by the time the request returns.
    EXPECT_TRUE(pFirstTrade.isNull());
    ASSERT_NE(m_pManager->getPlayerTradeController(), nullptr);

    pSession->m_pNPCTradeProtocolMessageHandler->requestCloseNPCTradeWidget();
    pSession->m_pPlayerTradeProtocolMessageHandler->requestClosePlayerTradeWidget();
    // Closes asked for by the server also take effect within the call, unlike a widget's own close
    // button.
    EXPECT_EQ(m_pManager->getNPCTradeController(), nullptr);
    EXPECT_EQ(m_pManager->getPlayerTradeController(), nullptr);
    // Trade widgets are not the button bar's.
    EXPECT_TRUE(m_pShown->empty());
}

} // namespace
