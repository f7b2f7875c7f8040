/*
 * Drives the sidebars of a running client and checks where panels and widgets stand, what of that
 * is stored in the options, and what comes back after a logout or a restart. A test logs in by
 * making a counting session current, opens or closes widgets by publishing toggle actions, and
 * then reads the controllers or the options. A log capture held by the first fixture collects what
 * the QML engine complains about, so closing and exiting can be judged by the absence of warnings.
 * The second fixture writes an older client's configuration before the start and follows its
 * import through to the saved options file.
 */
#include <memory>
#include <vector>
#include <gtest/gtest.h>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include "TClientInWindowTest.h"
#include "TCountingSession.h"
#include "TOlderClientFiles.h"
#include "config/TClientOptions.h"
#include "config/TPreyWidgetOptions.h"
#include "config/TSidebarWidgetsManagerOptions.h"
#include "game/TPlayerData.h"
#include "gamewindow/TGameWindowController.h"
#include "gamewindow/base/TMessageDialogController.h"
#include "gamewindow/prey/TPreyWidgetController.h"
#include "gamewindow/sidebar/TBattleListController.h"
#include "gamewindow/sidebar/TButtonBarController.h"
#include "gamewindow/sidebar/THitpointManabarController.h"
#include "gamewindow/sidebar/TMinimapController.h"
#include "gamewindow/sidebar/TPlayerInventoryAndStatusController.h"
#include "gamewindow/sidebar/TPremiumPanelController.h"
#include "gamewindow/sidebar/TSidebarManager.h"
#include "gamewindow/sidebar/TSidebarPanelsManager.h"
#include "gamewindow/sidebar/TSidebarWidgetsManager.h"
#include "gamewindow/sidebar/TSkillsWidgetController.h"
#include "gamewindow/sidebar/TVipWidgetController.h"
#include "minimap/TMinimapVisibleArea.h"
#include "prey/TPreyStorage.h"
#include "input/actions/TGameActionToggleWidget.h"
#include "support/LoopbackConfig.h"
#include "support/TEventLoop.h"
#include "support/TLogCapture.h"
#include "support/TLayoutWait.h"

using namespace velmo;
using velmo::clienttest::TCountingSession;
using Layout = std::vector<std::vector<config::EWidgetType>>;

namespace {

/// The client's game screen in its own window, where the sidebars stand.
class TGameClientSidebarsTest : public clienttest::TClientInWindowTest
{
protected:
    // Runs again from restartClient(), so everything in it must work for a second client in the
    // same test. The window is sized and exposed here because the tests that wait for a layout
    // need a window that is really drawn.
    void SetUp() override
    {
        m_InClientWindow = true;
        startClient(testsupport::loopbackConfigIni());
        window().resize(1400, 900);
        window().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    }
    void restartClient()
    {
        // The old client goes completely before the new one starts. Resetting the pointer leaves
        // behind objects that were handed to deleteLater(), and these would otherwise wait for an
        // event loop turn and overlap with the new client's views.
        m_pClient.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetUp();
    }
    // Each call builds a new session with its own player data, so logging in again within a test
    // means a different session object. Whatever is still the same after the second login must
    // have been kept outside the session.
    static std::shared_ptr<TCountingSession> session()
    {
        auto pSession = std::make_shared<TCountingSession>();
        pSession->m_pPlayerData = std::make_shared<game::TPlayerData>(1, false);
        return pSession;
    }
    // Takes the route of a published game action instead of calling the widgets manager directly,
    // so the client's wiring is tested too. Sidebars count from 0; the tests pass -1 when the
    // widget is already open and the toggle is meant to close it.
    void toggle(config::EWidgetType widgetType, config::TSidebarID sidebar)
    {
        Q_EMIT m_pClient->publishGameAction(std::make_shared<input::TGameActionToggleWidget>(widgetType, sidebar));
    }
    gamewindow::TSidebarWidgetsManager &widgets() { return *m_pClient->getSidebarWidgetsManager(); }
    gamewindow::TSidebarPanelsManager &panels() { return *m_pClient->getSidebarPanelsManager(); }
    // Identifiers give the vertical order of the panels: a smaller one stands further up. Tests
    // compare them with each other and not with fixed numbers.
    int identifierOf(const gamewindow::TSidebarPanelControllerBase *pPanel) { return pPanel->identifier(); }
    /// What the QML engine reported about a place in the views' files: binding loops, type
    /// and reference errors, failed assignments.
    QStringList viewWarnings() const { return m_Log.warnings().filter(QStringLiteral("qrc:/")); }

    /// Logged in, with a second sidebar, the skills widget in it and the battle list in the first.
    void playWithWidgetsInBothSidebars()
    {
        m_pClient->setCurrentGameSession(session());
        // Must come before the skills toggle, because sidebar 1 exists only once a second sidebar
        // has been opened beside sidebar 0.
        m_pClient->getSidebarManager()->openAdditionalSidebar();
        toggle(config::WidgetTypeSkills, 1);
        toggle(config::WidgetTypeBattleList, 0);
        ASSERT_TRUE(testsupport::waitForLayout(window())) << "the sidebars were never drawn";
    }

    // Being a member of this fixture, it exists before SetUp() starts the client, and it is
    // destroyed before the members of the base fixture. A test that wants to see warnings from the
    // client's end must therefore reset the client itself while the capture is still there.
    testsupport::TLogCapture m_Log;
};

TEST_F(TGameClientSidebarsTest, TheFixedPanelsStandInTheFirstSidebarAndTheButtonBarFollowsTheWidgets)
{
    ASSERT_TRUE(m_pClient->getSidebarPanelsManager());
    ASSERT_TRUE(m_pClient->getSidebarWidgetsManager());
    // Listed from top to bottom as expected. The loop below compares each panel with the one
    // before it, so it starts at 1 and makes four comparisons for the five panels.
    const std::vector<gamewindow::TSidebarPanelControllerBase *> inOrder{
        panels().getMinimapController(), panels().getInventoryAndStatusController(),
        panels().getHitpointManabarController(), panels().getButtonBarController(),
        panels().getPremiumPanelController()};
    for (std::size_t place = 1; place < inOrder.size(); ++place) {
        EXPECT_LT(identifierOf(inOrder[place - 1]), identifierOf(inOrder[place])) << place;
    }
    m_pClient->setCurrentGameSession(session());
    // The button bar's toggle goes through the client's router to the widgets manager.
    panels().getButtonBarController()->onBattleListButtonClicked();
    ASSERT_NE(widgets().getBattleListController(), nullptr);
    EXPECT_TRUE(panels().getButtonBarController()->isBattleListVisible());
    m_pClient->onBeforeRenderFrameMainThread(); // the frame step updates the open battle list
    // Closes the widget that the button bar opened. The button bar's own state has to follow
    // although the request did not come from the button bar this time.
    toggle(config::WidgetTypeBattleList, -1);
    EXPECT_EQ(widgets().getBattleListController(), nullptr);
    EXPECT_FALSE(panels().getButtonBarController()->isBattleListVisible());
    // A frame step right after the closing: the client must no longer reach for the battle list
    // controller that it updated in the step before.
    m_pClient->onBeforeRenderFrameMainThread();
    m_pClient->setCurrentGameSession(nullptr);
}

TEST_F(TGameClientSidebarsTest, TheLayoutComesBackForTheNextSessionAndAfterARestart)
{
    m_pClient->setCurrentGameSession(session());
    m_pClient->getSidebarManager()->openAdditionalSidebar();
    // The skills widget is opened before the VIP widget in the same sidebar, and this order is
    // part of what has to be restored later.
    toggle(config::WidgetTypeSkills, 1);
    toggle(config::WidgetTypeBattleList, 0);
    toggle(config::WidgetTypeVip, 1);
    // The player drags the button bar above the minimap: the pane renumbers the panels.
    int place = 1;
    for (gamewindow::TSidebarPanelControllerBase *pPanel :
         std::vector<gamewindow::TSidebarPanelControllerBase *>{
             panels().getButtonBarController(), panels().getMinimapController(),
             panels().getInventoryAndStatusController(), panels().getHitpointManabarController(),
             panels().getPremiumPanelController()}) {
        // Sets the identifier on the panel's QML item, from where the controller has to pick it
        // up. The places run from 1 for the button bar and 2 for the minimap to 5 for the premium
        // panel.
        pPanel->getPanelQuickItem()->setProperty("identifier", place++);
    }
    // The outer index is the sidebar, the inner order is the order from top to bottom: the battle
    // list alone in sidebar 0, skills above VIP in sidebar 1.
    const Layout expected{{config::WidgetTypeBattleList}, {config::WidgetTypeSkills, config::WidgetTypeVip}};

    // Logged out and in again.
    m_pClient->setCurrentGameSession(nullptr);
    EXPECT_EQ(m_pOptions->getSidebarWidgetsManagerOptions().m_OpenWidgetsOrderPerSidebar, expected);
    // The widgets live only as long as a session is current. The layout checked just above is
    // therefore all that is left to rebuild them from at the next login.
    EXPECT_EQ(widgets().getSkillsWidgetController(), nullptr);
    m_pClient->setCurrentGameSession(session());
    ASSERT_NE(widgets().getSkillsWidgetController(), nullptr);
    EXPECT_EQ(widgets().getSkillsWidgetController()->getSidebarId(), 1);
    EXPECT_EQ(widgets().getBattleListController()->getSidebarId(), 0);
    EXPECT_LT(widgets().getSkillsWidgetController()->getIdentifier(), widgets().getVipWidgetController()->getIdentifier());

    // The client goes while logged in, and starts again.
    restartClient();
    // Four panels are stored by number, in their order from the top: button bar 3, minimap 0,
    // inventory 1, hitpoints and mana 2. The premium panel has no entry, which is why its place
    // below the others is checked separately.
    EXPECT_EQ(m_pOptions->getSidebarPanelsManagerOptions().m_PanelsOrder, (std::vector<int>{3, 0, 1, 2}));
    EXPECT_LT(identifierOf(panels().getButtonBarController()), identifierOf(panels().getMinimapController()));
    EXPECT_LT(identifierOf(panels().getHitpointManabarController()),
              identifierOf(panels().getPremiumPanelController()));
    m_pClient->setCurrentGameSession(session());
    // The number of sidebars is restored with the layout. Without the second sidebar the widgets
    // stored for sidebar 1 would have nowhere to go.
    EXPECT_EQ(m_pClient->getSidebarManager()->numberOfSidebars(), 2u);
    ASSERT_NE(widgets().getVipWidgetController(), nullptr);
    EXPECT_EQ(widgets().getVipWidgetController()->getSidebarId(), 1);
    EXPECT_EQ(widgets().getBattleListController()->getSidebarId(), 0);
    m_pClient->setCurrentGameSession(nullptr);
}

TEST_F(TGameClientSidebarsTest, WidgetsAndSidebarsClosedInTheGameLeaveNoWarning)
{
    playWithWidgetsInBothSidebars();
    ASSERT_NE(widgets().getSkillsWidgetController(), nullptr);
    // The two widgets go in different ways: the battle list by its own toggle, the skills widget
    // together with the sidebar that holds it.
    toggle(config::WidgetTypeBattleList, -1);
    m_pClient->getSidebarManager()->closeLeftMostSidebar(); // with the widgets in it
    // Carries out the pending deletions before the next layout is awaited, so that a binding which
    // still refers to a deleted object is evaluated, and reported, before the warnings are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(testsupport::waitForLayout(window())) << "the window was never drawn again";
    EXPECT_EQ(widgets().getSkillsWidgetController(), nullptr);
    EXPECT_TRUE(viewWarnings().isEmpty()) << viewWarnings().join('\n').toStdString();
    m_pClient->setCurrentGameSession(nullptr);
}

TEST_F(TGameClientSidebarsTest, TheClientExitsThroughItsExitQuestionWithoutAWarningFromItsViews)
{
    playWithWidgetsInBothSidebars();
    // The spy must be in place before the request, since the signal may come as soon as the
    // question is answered. With a session in play the client asks first, and the E key gives the
    // answer that lets it close.
    QSignalSpy ready(m_pClient.get(), &client::TGameClient::clientReadyToClose);
    m_pClient->onExitClientRequested();
    m_pClient->getExitDialog()->onDialogKeyPressed(Qt::Key_E, 0);
    ASSERT_EQ(ready.count(), 1);
    // What the application does then: the window closes and, as the event loop ends, the
    // client goes and the deletions it left behind are carried out.
    window().close();
    m_pClient.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Read only after the client and its deferred deletions are gone, because views that outlive
    // the controllers they are bound to complain at exactly that point.
    EXPECT_TRUE(viewWarnings().isEmpty()) << viewWarnings().join('\n').toStdString();
}

TEST_F(TGameClientSidebarsTest, AGameThatEndsLeavesThePreyWidgetTheHeightThePlayerGaveIt)
{
    // The player made the prey widget 60 high and plays with every slot unlocked.
    config::TPreyWidgetOptions prey;
    prey.m_ContentHeight = 60;
    m_pOptions->setPreyWidgetOptions(prey);
    config::TSidebarWidgetsManagerOptions layout;
    // One sidebar holding only the prey widget. The options are filled before the session becomes
    // current, since the login is what opens the stored widgets.
    layout.m_OpenWidgetsOrderPerSidebar = {{config::WidgetTypePrey}};
    m_pOptions->setSidebarWidgetsManagerOptions(layout);
    const auto pSession = session();
    pSession->m_pPreyStorage = std::make_shared<prey::TPreyStorage>();
    m_pClient->setCurrentGameSession(pSession);
    m_pClient->getGameWindowController()->setIngameState();
    const gamewindow::TPreyWidgetController *pPrey = widgets().getPreyWidgetController();
    ASSERT_NE(pPrey, nullptr);
    ASSERT_TRUE(testsupport::waitForLayout(window())) << "the game screen was never drawn";
    // Makes sure that the stored height really arrived in the widget. Without this the final check
    // could pass merely because nobody had touched the option. The pointer is not used after the
    // disconnect, when the widget may be gone.
    ASSERT_EQ(pPrey->getMaximizedContentHeight(), 60);

    // The connection ends: the game screen goes at once, the session on a later turn of the
    // event loop, and the window may draw a frame in between.
    Q_EMIT pSession->disconnected();
    // Forces the in-between frame instead of leaving it to chance. A layout pass without the game
    // screen could squeeze the widget, and that height must not be stored in place of the player's
    // 60.
    window().grabWindow();
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_pClient->getCurrentGameSession() == nullptr; }));
    EXPECT_EQ(m_pOptions->getPreyWidgetOptions().m_ContentHeight, 60);
}

/// The first start of a player who comes from the older client, in the program's start mode.
class TGameClientOlderConfigurationTest : public clienttest::TClientInWindowTest
{
protected:
    // Called by the test and not from SetUp(), because the configuration text differs per test.
    // The file and the helper that points to it must both be ready before startClient(), which
    // takes the client through its start.
    void startWithOlderConfiguration(const QByteArray &olderConfiguration)
    {
        const QString file = m_Layout.writeFile(QStringLiteral("legacy/Velmo.cfg"), olderConfiguration);
        m_pFiles = std::make_shared<clienttest::TOlderClientFiles>(m_Layout.baseDirectory(), QString(), file);
        m_InClientWindow = true;
        // Mode 0 is the start that imports an older configuration.
        m_StartMode = 0;
        startClient(testsupport::loopbackConfigIni());
        window().resize(1400, 900);
        window().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    }
};

TEST_F(TGameClientOlderConfigurationTest, ThePanelsAndTheMinimapOfTheOlderClientShowInTheFirstSessionAndAreKept)
{
    // Buttons, bars, the inventory minimised, the minimap; the automap eight times enlarged.
    startWithOlderConfiguration("OpenDialogs = 5\nOpenDialogs = 4\nOpenDialogs = 2\nOpenDialogs = 3\n"
                                "AutomapZoom = 8\n");
    // The game screen comes once the assets are read.
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_pClient->getSidebarPanelsManager() != nullptr; }));
    gamewindow::TSidebarPanelsManager &panels = *m_pClient->getSidebarPanelsManager();
    auto pSession = std::make_shared<TCountingSession>();
    pSession->m_pPlayerData = std::make_shared<game::TPlayerData>(1, false);
    m_pClient->setCurrentGameSession(pSession);

    const std::vector<gamewindow::TSidebarPanelControllerBase *> inOrder{
        panels.getButtonBarController(), panels.getHitpointManabarController(),
        panels.getInventoryAndStatusController(), panels.getMinimapController(), panels.getPremiumPanelController()};
    for (std::size_t place = 1; place < inOrder.size(); ++place) {
        EXPECT_LT(inOrder[place - 1]->identifier(), inOrder[place]->identifier()) << place;
    }
    EXPECT_TRUE(panels.getInventoryAndStatusController()->inventoryMinimized());
    // The automap zoom of 8 in the older configuration arrives as zoom level 2.0, the same value
    // that is expected in the stored options further down.
    EXPECT_EQ(panels.getMinimapController()->getVisibleArea()->zoomLevel(), 2.0F);

    // The client ends as the application ends it; the next start reads what it saved.
    m_pClient->setCurrentGameSession(nullptr);
    window().close();
    m_pClient.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Saved after the client is gone, so that anything it writes to the options while it ends is
    // included.
    m_pOptions->saveToJsonFile();
    // A second options object on the same file helper reads what was stored, so the checks do not
    // merely see values still held in memory.
    const config::TClientOptions stored(m_pFiles);
    EXPECT_EQ(stored.getSidebarPanelsManagerOptions().m_PanelsOrder,
              (std::vector<int>{gamewindow::TSidebarPanelsManager::PanelButtonBar,
                                gamewindow::TSidebarPanelsManager::PanelHitpointsMana,
                                gamewindow::TSidebarPanelsManager::PanelInventoryAndStatus,
                                gamewindow::TSidebarPanelsManager::PanelMinimap}));
    EXPECT_TRUE(stored.getPlayerOptions().m_MinimizeInventory);
    EXPECT_EQ(stored.getGameWindowOptions().m_MinimapZoomLevel, 2.0F);
}

} // namespace
