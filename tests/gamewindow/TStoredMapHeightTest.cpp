#include <algorithm>
#include <functional>
#include <memory>
#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QMouseEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>
#include "support/TEventLoop.h"
#include "support/THttpResponder.h"
#include "support/TIdTextsTranslation.h"
#include "support/TLayoutWait.h"
#include "support/TTempBaseLayout.h"
#include "config/TClientOptions.h"
#include "config/TClientOptionsModeSwitcher.h"
#include "shared/TFileSystemHelper.h"
#include "velmoshared/TVelmoFileSystemHelper.h"
#include "game/TGameActionRouter.h"
#include "input/TEventFilterManager.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "velmoshared/resourceshelper/ImageProviders.h"
#include "gamewindow/TCooldownBarController.h"
#include "gamewindow/TGameWindowController.h"
#include "gamewindow/mapwindow/TMapWindowController.h"
#include "gamewindow/sidebar/TSidebarManager.h"

namespace velmo::gamewindow {
namespace {

using testsupport::waitUntil;

constexpr int DividerHeight = 5;
constexpr int PaneMargins = 2 * 5;

/// One run of the client's game window, made as the client makes it: the window shows the start
/// screen at the size the options keep (800 x 600 without one, maximised when it was) and the
/// game screen's controllers exist from then on, long before the login switches to the game
/// screen. The options come from what the run before left, as the options file carries them from
/// one run to the next, and keep the window as the client does whenever it changes: a maximised
/// window keeps the geometry of its normal state.
class TClientRun
{
public:
    explicit TClientRun(const QByteArray &StoredOptions)
    {
        m_pOptions->readFromJsonDocument(QJsonDocument::fromJson(StoredOptions));
        shared::registerImageProviders(&m_Engine);
        m_Responder.setDefaultResponse(testsupport::TCannedResponse{200, "Welcome", "text/plain"});
        m_Window.setFlag(Qt::WindowTransparentForInput);
        const config::TGameWindowOptions stored = m_pOptions->getGameWindowOptions();
        m_Window.resize(stored.m_ClientWindowGeometry.height() > 0 ? stored.m_ClientWindowGeometry.size()
                                                                   : QSize(800, 600));
        for (auto signal : {&QWindow::widthChanged, &QWindow::heightChanged}) {
            QObject::connect(&m_Window, signal, &m_Window, [this] { keepGeometry(); });
        }
        m_Window.show();
        if (stored.m_ClientWindowIsMaximized) {
            takeTheScreen();
        }
        m_pGameWindow = std::make_unique<TGameWindowController>(std::make_shared<game::TGameActionRouter>(),
                                                                &m_Engine, m_pOptions, m_Window.contentItem(),
                                                                m_pFilters, m_Responder.url(QStringLiteral("/motd")));
        m_pGameWindow->createView();
        m_pMap = item("mapWindowPane");
        m_pLower = item("gamewindowLowerPane");
        m_pSplit = item("mainFrame");
        m_pMapWindow = std::make_unique<TMapWindowController>(
            &m_Engine, m_pMap, m_pOptions, std::make_shared<input::TMouseInputToGameActionMapper>(), nullptr);
        m_pCooldownBar = std::make_unique<TCooldownBarController>(item("cooldownBar"));
        m_pSidebars = std::make_unique<TSidebarManager>(&m_Engine, item("gamewindowSidebar"), item("sidebarManager"));
        // The client keeps the shown window a moment after it shows, when the game screen's
        // controllers exist: a first start has no window in its options until then.
        keepGeometry();
    }
    ~TClientRun()
    {
        m_pSidebars.reset();
        m_pCooldownBar.reset();
        m_pMapWindow.reset();
        m_pGameWindow.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    /// The start screen is drawn, then the player logs in (again, after a logout); true once the
    /// game screen is laid out.
    bool logIn()
    {
        if (!QTest::qWaitForWindowExposed(&m_Window) || !testsupport::waitForLayout(m_Window)) {
            return false;
        }
        m_pGameWindow->setIngameState();
        return settled();
    }
    /// The player logs out to the start screen.
    bool logOut()
    {
        m_pGameWindow->setLoginState();
        return testsupport::waitForLayout(m_Window);
    }
    /// A character whose game starts with the tutorial logs in: the tutorial's own options come
    /// in as the game screen is shown.
    bool logInToTheTutorial()
    {
        if (!testsupport::waitForLayout(m_Window)) {
            return false;
        }
        config::TClientOptionsModeSwitcher(m_pOptions).switchMode(config::ClientOptionsModeTutorial);
        m_pGameWindow->setIngameState();
        return settled();
    }
    /// The tutorial is played to its end: the player's own options come back in the game screen.
    bool leaveTheTutorial()
    {
        config::TClientOptionsModeSwitcher(m_pOptions).switchMode(config::ClientOptionsModeNormal);
        return settled();
    }
    /// Where the lower pane ends, in the window.
    qreal lowerPaneBottom() const { return m_pLower->mapToScene(QPointF(0, m_pLower->height())).y(); }
    int windowHeight() const { return m_Window.height(); }
    /// What the options file would keep at the exit.
    QByteArray exit() const { return m_pOptions->writeToJsonDocument().toJson(); }
    int storedHeight() const { return m_pOptions->getGameWindowOptions().m_MapWindowHeight; }
    int innerMapHeight() const { return static_cast<int>(m_pMap->height()) - PaneMargins; }
    int lowerPaneHeight() const { return static_cast<int>(m_pLower->height()); }

    /// Sizes the window; on the start screen, before the login, as a client that brings the
    /// window back to its last size does, or as a player who sizes it there.
    bool resize(int Width, int Height)
    {
        m_Window.resize(Width, Height);
        return m_pGameWindow->gameWindowState() == QLatin1String("INGAME") ? settled()
                                                                           : testsupport::waitForLayout(m_Window);
    }
    /// The player maximises the window; the test display has no window manager, so the window
    /// takes the screen's size as one would give it.
    bool maximise()
    {
        takeTheScreen();
        return resize(m_Window.width(), m_Window.height());
    }
    /// The player brings the maximised window back to its normal size.
    bool makeNormal()
    {
        m_Window.setWindowState(Qt::WindowNoState);
        const QSize normal = m_pOptions->getGameWindowOptions().m_ClientWindowGeometry.size();
        return resize(normal.width(), normal.height());
    }
    /// The player switches "Do not stretch the game window" in the game.
    bool setUnstretched(bool Unstretched)
    {
        config::TGraphicsOptions graphics = m_pOptions->getGraphicsOptions();
        graphics.m_GameWindowFixedSize = Unstretched;
        m_pOptions->setGraphicsOptions(graphics);
        return settled();
    }
    bool openSecondSidebar()
    {
        const qreal width = m_pSplit->width();
        m_pSidebars->openAdditionalSidebar();
        return m_pSidebars->numberOfSidebars() == 2 && waitUntil([&] { return m_pSplit->width() < width; }) &&
               (!m_pSplit->isVisible() || settled());
    }
    /// The lower pane's height kept through changes of the window's height.
    int keptLowerPaneHeight() const { return m_pSplit->property("lastGamewindowLowerPaneHeight").toInt(); }
    /// The map's own limits hold it back: the lower pane is taller than the height it keeps.
    bool mapHeldBack() const { return lowerPaneHeight() > keptLowerPaneHeight(); }
    /// The player drags the divider by Distance pixels.
    bool dragDividerBy(int Distance)
    {
        const QPoint handle(200, static_cast<int>(m_pMap->height()) + DividerHeight / 2);
        const int hold = Distance > 0 ? 1 : -1;
        mouse(QEvent::MouseButtonPress, handle, Qt::LeftButton, Qt::LeftButton);
        // The first small move takes hold of the handle, the next one moves it.
        mouse(QEvent::MouseMove, handle + QPoint(0, hold), Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, handle + QPoint(0, hold + Distance), Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, handle + QPoint(0, hold + Distance), Qt::LeftButton, Qt::NoButton);
        return settled();
    }

private:
    void keepGeometry()
    {
        config::TGameWindowOptions options = m_pOptions->getGameWindowOptions();
        options.m_ClientWindowIsMaximized = m_Window.windowState() == Qt::WindowMaximized;
        if (!options.m_ClientWindowIsMaximized) {
            options.m_ClientWindowGeometry = m_Window.geometry();
        }
        m_pOptions->setGameWindowOptions(options);
    }
    void takeTheScreen()
    {
        m_Window.setWindowState(Qt::WindowMaximized);
        m_Window.resize(m_Window.screen()->availableGeometry().size());
    }
    QQuickItem *item(const char *Name) const
    {
        return m_pGameWindow->getGameWindowItem()->findChild<QQuickItem *>(QString::fromLatin1(Name));
    }
    void mouse(QEvent::Type Type, const QPoint &Point, Qt::MouseButton Button, Qt::MouseButtons Held)
    {
        QMouseEvent event(Type, Point, Point, m_Window.mapToGlobal(Point), Button, Held, Qt::NoModifier);
        QGuiApplication::sendEvent(&m_Window, &event);
    }
    /// The panes fill the window's height, two frames have been drawn since, and the map's
    /// height has been reported for storage: the one shown, or the one the kept lower pane
    /// leaves when the map's own limits hold it back.
    bool settled()
    {
        const auto laidOut = [this] {
            const int leftByTheLowerPane =
                static_cast<int>(m_pSplit->height()) - DividerHeight - keptLowerPaneHeight() - PaneMargins;
            return m_pSplit->height() == m_Window.height() &&
                   m_pMap->height() + DividerHeight + m_pLower->height() == m_pSplit->height() &&
                   storedHeight() == std::max(innerMapHeight(), leftByTheLowerPane);
        };
        return waitUntil(laidOut) && testsupport::waitForLayout(m_Window) && waitUntil(laidOut);
    }

    // The texts the client installs, so that the views fill their placeholders as in the client.
    testsupport::TIdTextsTranslation m_Translation;
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    testsupport::THttpResponder m_Responder;
    // The options file's folder; the tutorial's options come from the program's resources.
    testsupport::TTempBaseLayout m_Layout;
    std::shared_ptr<config::TClientOptions> m_pOptions =
        std::make_shared<config::TClientOptions>(std::make_shared<shared::TVelmoFileSystemHelper>(
            m_Layout.baseDirectory(), std::make_shared<shared::TFileSystemHelper>()));
    std::shared_ptr<input::TEventFilterManager> m_pFilters = std::make_shared<input::TEventFilterManager>();
    std::unique_ptr<TGameWindowController> m_pGameWindow;
    std::unique_ptr<TMapWindowController> m_pMapWindow;
    std::unique_ptr<TCooldownBarController> m_pCooldownBar;
    std::unique_ptr<TSidebarManager> m_pSidebars;
    QQuickItem *m_pMap = nullptr;
    QQuickItem *m_pLower = nullptr;
    QQuickItem *m_pSplit = nullptr;
};

const QByteArray Stored300 = R"({"gameWindowOptions": {"mapWindowHeight": 300}})";
const QByteArray Stored448 = R"({"gameWindowOptions": {"mapWindowHeight": 448}})";

TEST(TStoredMapHeightTest, EveryStartShowsTheStoredMapHeightAndKeepsIt)
{
    // A first start without an options file, whose exit stores the default for the next ones,
    // and heights below and at the most that 800 x 600 gives the map beside one sidebar. A first
    // start whose window is made larger before the login shows the lower pane of the default
    // split, as one at 800 x 600 does, and the map takes the rest.
    struct TCase {
        const char *m_Name;
        QByteArray m_Options;
        QSize m_Window;
        int m_Height;
    };
    for (const TCase &startCase :
         {TCase{"no options file", "{}", {800, 600}, 352}, TCase{"300", Stored300, {800, 600}, 300},
          TCase{"448", Stored448, {800, 600}, 448},
          TCase{"no options file, a larger window before the login", "{}", {1200, 900}, 652}}) {
        QByteArray options = startCase.m_Options;
        for (int start = 1; start <= 10; ++start) {
            SCOPED_TRACE(testing::Message() << startCase.m_Name << ", start " << start);
            TClientRun run(options);
            ASSERT_TRUE(run.resize(startCase.m_Window.width(), startCase.m_Window.height()));
            ASSERT_TRUE(run.logIn());
            EXPECT_EQ(run.innerMapHeight(), startCase.m_Height);
            options = run.exit();
            EXPECT_EQ(run.storedHeight(), startCase.m_Height);
        }
    }
}

TEST(TStoredMapHeightTest, TheLowerPaneReachesTheWindowsBottomInTheTutorialAfterAResizeOnTheStartScreen)
{
    TClientRun run(Stored448);
    ASSERT_TRUE(run.resize(1600, 1200));
    ASSERT_TRUE(run.logIn());
    ASSERT_TRUE(run.logOut());
    ASSERT_TRUE(run.resize(800, 600));
    ASSERT_TRUE(run.logInToTheTutorial());
    EXPECT_EQ(run.lowerPaneBottom(), run.windowHeight());
    EXPECT_EQ(run.innerMapHeight(), 352) << "the tutorial's map height";
}

/// The client's runs one after another: each starts on the options the one before left.
class TClientRuns
{
public:
    explicit TClientRuns(const QByteArray &Options) : m_pRun(std::make_unique<TClientRun>(Options)) {}
    TClientRun &run() { return *m_pRun; }
    /// The player exits and starts the client again.
    bool restart()
    {
        const QByteArray options = m_pRun->exit();
        m_pRun.reset();
        m_pRun = std::make_unique<TClientRun>(options);
        return true;
    }

private:
    std::unique_ptr<TClientRun> m_pRun;
};

/// A lower pane made in the game, what happens while the game screen is hidden (or shows the
/// tutorial's own split), and what is done in the game after the next login.
struct THiddenChange
{
    const char *m_Name;
    std::function<bool(TClientRun &)> m_InTheGame;
    std::function<bool(TClientRuns &)> m_WhileHidden;
    std::function<bool(TClientRun &)> m_AfterTheLogin;
};

class TLowerPaneWhileTheGameScreenIsHiddenTest : public testing::TestWithParam<THiddenChange>
{
};

TEST_P(TLowerPaneWhileTheGameScreenIsHiddenTest, TheLowerPaneKeepsItsHeightAndTheMapTakesTheRest)
{
    const THiddenChange &change = GetParam();
    TClientRuns runs("{}");
    ASSERT_TRUE(runs.run().logIn());
    ASSERT_TRUE(change.m_InTheGame(runs.run()));
    const int lower = runs.run().keptLowerPaneHeight();
    ASSERT_TRUE(change.m_WhileHidden(runs));
    ASSERT_TRUE(runs.run().logIn());
    ASSERT_TRUE(change.m_AfterTheLogin(runs.run()));
    EXPECT_FALSE(runs.run().mapHeldBack());
    EXPECT_EQ(runs.run().lowerPaneHeight(), lower);
    EXPECT_EQ(runs.run().innerMapHeight() + PaneMargins + DividerHeight + lower, runs.run().windowHeight());
}

const auto inGame = [](TClientRun &) { return true; };
const auto largeWindow = [](TClientRun &run) { return run.resize(1200, 900); };
/// At 1200 x 900 the lower pane is dragged to 468 pixels; at 800 x 600 the map's minimum leaves
/// it 409.
const auto dragTallThenSmall = [](TClientRun &run) {
    return largeWindow(run) && run.dragDividerBy(run.lowerPaneHeight() - 468) && run.lowerPaneHeight() == 468 &&
           run.resize(800, 600) && run.lowerPaneHeight() == 409;
};

INSTANTIATE_TEST_SUITE_P(
    Hidden, TLowerPaneWhileTheGameScreenIsHiddenTest,
    testing::Values(
        // Exit at 800 x 600, a larger window on the start screen of the next run.
        THiddenChange{"ALargerWindowAfterARestart", [](TClientRun &run) { return run.dragDividerBy(-96); },
                      [](TClientRuns &runs) { return runs.restart() && runs.run().resize(1200, 900); }, inGame},
        // The same, and back to the size of the exit in the game.
        THiddenChange{"ALargerWindowAfterARestartThenTheSizeOfTheExit",
                      [](TClientRun &run) { return run.dragDividerBy(-96); },
                      [](TClientRuns &runs) { return runs.restart() && runs.run().resize(1200, 900); },
                      [](TClientRun &run) { return run.resize(800, 600); }},
        // Exit at 1600 x 1200 after a drag, a smaller window on the start screen of the next run.
        THiddenChange{"ASmallerWindowAfterARestart",
                      [](TClientRun &run) { return run.resize(1600, 1200) && run.dragDividerBy(-94); },
                      [](TClientRuns &runs) { return runs.restart() && runs.run().resize(800, 600); }, inGame},
        // A logout, a larger window on the character list, the next login.
        THiddenChange{"ALargerWindowAfterALogout", inGame,
                      [](TClientRuns &runs) { return runs.run().logOut() && runs.run().resize(1200, 900); },
                      inGame},
        // A logout, a larger window on the character list, the exit there and the next start.
        THiddenChange{"ALargerWindowAfterALogoutThenARestart", inGame,
                      [](TClientRuns &runs) {
                          return runs.run().logOut() && runs.run().resize(1200, 900) && runs.restart();
                      },
                      inGame},
        // A larger window on the start screen before the first entry of a run, the exit there.
        THiddenChange{"ALargerWindowBeforeTheFirstEntryThenARestart",
                      [](TClientRun &run) { return run.dragDividerBy(-96); },
                      [](TClientRuns &runs) {
                          return runs.restart() && runs.run().resize(1200, 900) && runs.restart();
                      },
                      inGame},
        // A larger window in the tutorial, which is played to its end.
        THiddenChange{"ALargerWindowInTheTutorial", [](TClientRun &run) { return run.dragDividerBy(-96); },
                      [](TClientRuns &runs) {
                          TClientRun &run = runs.run();
                          return run.logOut() && run.logInToTheTutorial() && run.resize(1200, 900) &&
                                 run.leaveTheTutorial();
                      },
                      inGame},
        // The lower pane dragged tall in a large window, squeezed by a small one, and the session
        // ended there: a logout and an exit, an exit from the game, the tutorial; the next large
        // window gives the dragged height back.
        THiddenChange{"ASqueezeAtALogoutThenARestart", dragTallThenSmall,
                      [](TClientRuns &runs) { return runs.run().logOut() && runs.restart(); }, largeWindow},
        THiddenChange{"ASqueezeAtTheExit", dragTallThenSmall, [](TClientRuns &runs) { return runs.restart(); },
                      largeWindow},
        THiddenChange{"ASqueezeThroughTheTutorial", dragTallThenSmall,
                      [](TClientRuns &runs) {
                          TClientRun &run = runs.run();
                          return run.logOut() && run.logInToTheTutorial() && run.leaveTheTutorial();
                      },
                      largeWindow},
        // A window maximised in the tutorial, which is played to its end.
        THiddenChange{"AMaximisedWindowInTheTutorial", [](TClientRun &run) { return run.dragDividerBy(-96); },
                      [](TClientRuns &runs) {
                          TClientRun &run = runs.run();
                          return run.logOut() && run.logInToTheTutorial() && run.maximise() &&
                                 run.leaveTheTutorial();
                      },
                      inGame},
        // The player's own window maximised at the exit, made normal on the next start screen.
        THiddenChange{"AMaximisedWindowMadeNormalBeforeTheFirstEntry",
                      [](TClientRun &run) { return run.maximise() && run.dragDividerBy(-96); },
                      [](TClientRuns &runs) { return runs.restart() && runs.run().makeNormal(); }, inGame},
        // The map held back by "Do not stretch" at the exit, given free in the next run.
        THiddenChange{"DoNotStretchUntilARestart",
                      [](TClientRun &run) { return run.resize(1600, 1200) && run.setUnstretched(true); },
                      [](TClientRuns &runs) { return runs.restart(); },
                      [](TClientRun &run) { return run.setUnstretched(false); }}),
    [](const testing::TestParamInfo<THiddenChange> &info) { return std::string(info.param.m_Name); });

/// What a player does in one run before the exit, and the window he starts the next runs with.
struct TPlayedRun
{
    const char *m_Name;
    QByteArray m_Options;
    std::function<bool(TClientRun &)> m_Play;
    QSize m_Window;
    /// Whether the map is held back by its own limits at the exit.
    bool m_MapHeldBack;
    bool m_SecondSidebar;
};

class TStoredMapHeightAtTheNextStartTest : public testing::TestWithParam<TPlayedRun>
{
};

TEST_P(TStoredMapHeightAtTheNextStartTest, TheNextStartsInAWindowOfTheSameSizeShowWhatTheExitShowed)
{
    const TPlayedRun &played = GetParam();
    QByteArray options;
    int map = 0;
    int lower = 0;
    {
        TClientRun run(played.m_Options);
        ASSERT_TRUE(run.logIn());
        ASSERT_TRUE(played.m_Play(run));
        EXPECT_EQ(run.mapHeldBack(), played.m_MapHeldBack);
        map = run.innerMapHeight();
        lower = run.lowerPaneHeight();
        options = run.exit();
    }
    for (int start = 2; start <= 3; ++start) {
        SCOPED_TRACE(testing::Message() << "start " << start);
        TClientRun run(options);
        ASSERT_TRUE(run.resize(played.m_Window.width(), played.m_Window.height()));
        if (played.m_SecondSidebar) {
            ASSERT_TRUE(run.openSecondSidebar());
        }
        ASSERT_TRUE(run.logIn());
        EXPECT_EQ(run.innerMapHeight(), map);
        EXPECT_EQ(run.lowerPaneHeight(), lower);
        options = run.exit();
    }
}


INSTANTIATE_TEST_SUITE_P(
    Played, TStoredMapHeightAtTheNextStartTest,
    testing::Values(
        // The map takes what a taller window adds, and the lower pane keeps its height.
        TPlayedRun{"ATallerWindow", "{}", [](TClientRun &run) { return run.resize(1600, 1200); }, {1600, 1200},
                   false, false},
        TPlayedRun{"ADragThenATallerWindow", Stored300,
                   [](TClientRun &run) { return run.dragDividerBy(120) && run.resize(1600, 1200); }, {1600, 1200},
                   false, false},
        // Squeezed by a smaller window, by "Do not stretch" and by a second sidebar: the next start
        // shows the map as small as the exit did, and the lower pane as tall.
        TPlayedRun{"ASmallerWindow", Stored448, [](TClientRun &run) { return run.resize(640, 480); }, {640, 480},
                   false, false},
        TPlayedRun{"DoNotStretch",
                   "{}", [](TClientRun &run) { return run.resize(1600, 1200) && run.setUnstretched(true); },
                   {1600, 1200}, true, false},
        TPlayedRun{"ASecondSidebar", "{}",
                   [](TClientRun &run) { return run.resize(1600, 1200) && run.openSecondSidebar(); }, {1600, 1200},
                   true, true}),
    [](const testing::TestParamInfo<TPlayedRun> &info) { return std::string(info.param.m_Name); });

} // namespace
} // namespace velmo::gamewindow
