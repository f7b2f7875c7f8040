#include <memory>
#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include "support/TEventLoop.h"
#include "support/TLogCapture.h"
#include "TGameScreenFixture.h"
#include "config/TClientOptions.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "velmoshared/resourceshelper/ImageProviders.h"
#include "gamewindow/TCooldownBarController.h"
#include "gamewindow/TFPSLatencyIndicatorController.h"
#include "gamewindow/mapwindow/TMapWindowController.h"
#include "gamewindow/sidebar/TSidebarController.h"
#include "gamewindow/sidebar/TSidebarManager.h"

namespace velmo::gamewindow {
namespace {

using testsupport::waitUntil;

constexpr int HandleHeight = 5;
constexpr int LowerPaneMinimum = 135;
constexpr int MapMargins = 2 * 5;

/// The game screen after a game login, 1200 x 700, with the controllers that fill its named
/// items: the map window (scaling with its pane), the cooldown bar, the indicator and the
/// sidebars.
class TGameScreenLayoutTest : public testsupport::TGameScreenFixture
{
protected:
    void SetUp() override
    {
        shared::registerImageProviders(&m_Engine);
        config::TGraphicsOptions graphics = m_pOptions->getGraphicsOptions();
        graphics.m_GameWindowFixedSize = false;
        m_pOptions->setGraphicsOptions(graphics);
        showGameScreen(1200, 700);
        m_pMap = gameScreenItem("mapWindowPane");
        m_pLower = gameScreenItem("gamewindowLowerPane");
        m_pSplit = gameScreenItem("mainFrame");
        ASSERT_NE(m_pMap, nullptr);
        ASSERT_NE(m_pLower, nullptr);
        ASSERT_NE(m_pSplit, nullptr);
        m_pMapWindowController = std::make_unique<TMapWindowController>(
            &m_Engine, m_pMap, m_pOptions, std::make_shared<input::TMouseInputToGameActionMapper>(), nullptr);
        m_pCooldownBarController = std::make_unique<TCooldownBarController>(gameScreenItem("cooldownBar"));
        m_pSidebars = std::make_unique<TSidebarManager>(&m_Engine, gameScreenItem("gamewindowSidebar"),
                                                        gameScreenItem("sidebarManager"));
        ASSERT_TRUE(settled());
    }
    void TearDown() override
    {
        m_pSidebars.reset();
        m_pCooldownBarController.reset();
        m_pMapWindowController.reset();
        TGameScreenFixture::TearDown();
    }

    /// The panes fill the split view and the map's height has been reported for storage.
    bool settled() const
    {
        return waitUntil([this] {
            return m_pSplit->height() == m_Window.height() && m_pMap->height() > 0 &&
                   m_pMap->height() + HandleHeight + m_pLower->height() == m_pSplit->height() &&
                   m_pOptions->getGameWindowOptions().m_MapWindowHeight == m_pMap->height() - MapMargins;
        });
    }
    void resizeWindowBy(int Height)
    {
        m_Window.resize(m_Window.width(), m_Window.height() + Height);
        ASSERT_TRUE(settled());
    }
    void mouse(QEvent::Type Type, const QPoint &Point, Qt::MouseButton Button, Qt::MouseButtons Held)
    {
        QMouseEvent event(Type, Point, Point, m_Window.mapToGlobal(Point), Button, Held, Qt::NoModifier);
        QGuiApplication::sendEvent(&m_Window, &event);
    }
    /// The player drags the split handle by Distance pixels, or to the window's edge.
    void dragHandleBy(int Distance)
    {
        const QPoint handle(300, static_cast<int>(m_pMap->height()) + HandleHeight / 2);
        const int hold = Distance > 0 ? 1 : -1;
        const QPoint target(handle.x(), qBound(1, handle.y() + hold + Distance, m_Window.height() - 1));
        mouse(QEvent::MouseButtonPress, handle, Qt::LeftButton, Qt::LeftButton);
        // The first small move takes hold of the handle, the next one moves it.
        mouse(QEvent::MouseMove, handle + QPoint(0, hold), Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, target, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, target, Qt::LeftButton, Qt::NoButton);
        ASSERT_TRUE(settled());
    }

    // Built before the game screen, so that it hears what the screen's files report.
    testsupport::TLogCapture m_Log;
    QQuickItem *m_pMap = nullptr;
    QQuickItem *m_pLower = nullptr;
    QQuickItem *m_pSplit = nullptr;
    std::unique_ptr<TMapWindowController> m_pMapWindowController;
    std::unique_ptr<TCooldownBarController> m_pCooldownBarController;
    std::unique_ptr<TSidebarManager> m_pSidebars;
};

TEST_F(TGameScreenLayoutTest, AWindowHeightChangeGoesToTheMapAlone)
{
    // A first start: the lower pane as high as the default map leaves it in the window's first
    // size, 800 x 600, whatever size the window has at the login; the map takes the rest.
    EXPECT_EQ(m_pLower->height(), 600 - (352 + MapMargins + HandleHeight));
    EXPECT_EQ(m_pMap->height(), 700 - (m_pLower->height() + HandleHeight));
    const qreal map = m_pMap->height();
    const qreal lower = m_pLower->height();
    resizeWindowBy(100);
    EXPECT_EQ(m_pMap->height(), map + 100);
    EXPECT_EQ(m_pLower->height(), lower);
    resizeWindowBy(-160);
    EXPECT_EQ(m_pMap->height(), map - 60);
    EXPECT_EQ(m_pLower->height(), lower);
}

TEST_F(TGameScreenLayoutTest, TheLowerPaneKeepsADraggedHeightAndNeverGoesBelowItsMinimum)
{
    const qreal lower = m_pLower->height();
    dragHandleBy(60);
    EXPECT_EQ(m_pLower->height(), lower - 60);
    const qreal map = m_pMap->height();
    resizeWindowBy(80);
    EXPECT_EQ(m_pLower->height(), lower - 60);
    EXPECT_EQ(m_pMap->height(), map + 80);

    dragHandleBy(1000);
    EXPECT_EQ(m_pLower->height(), LowerPaneMinimum);
    resizeWindowBy(-50);
    EXPECT_EQ(m_pLower->height(), LowerPaneMinimum);
    resizeWindowBy(120);
    EXPECT_EQ(m_pLower->height(), LowerPaneMinimum);
}

TEST_F(TGameScreenLayoutTest, TheDarkStripBacksTheCooldownBarOnlyWhileItShows)
{
    QQuickItem *strip = gameScreenItem("lowerPaneBackground");
    QQuickItem *bar = gameScreenItem("cooldownBar");
    const qreal tabBar = gameScreenItem("chat")->property("tabBarHeight").toReal();
    ASSERT_GT(tabBar, 0);
    for (const bool shown : {false, true, false}) {
        SCOPED_TRACE(shown);
        config::TGeneralOptions general;
        general.assign(*m_pOptions->getGeneralOptions());
        general.setShowCooldownBar(shown);
        m_pOptions->setGeneralOptions(general);
        EXPECT_EQ(bar->isVisible(), shown);
        // The group icons with their frames and bars, and the bar's margins.
        EXPECT_TRUE(waitUntil([&] { return !shown || bar->height() == 20 + 4 + 2 * 3; })) << bar->height();
        EXPECT_TRUE(waitUntil([&] { return strip->height() == tabBar + (shown ? bar->height() : 0); }))
            << strip->height();
        EXPECT_EQ(strip->y(), 0);
    }
}

TEST_F(TGameScreenLayoutTest, TheGameScreenIsBuiltAndLaidOutWithoutAWarningFromItsFiles)
{
    // Binding loops, type errors and failed assignments are reported at their place in a file.
    const QStringList fromFiles = m_Log.warnings().filter(QStringLiteral("qrc:/"));
    EXPECT_TRUE(fromFiles.isEmpty()) << fromFiles.join('\n').toStdString();
}

TEST_F(TGameScreenLayoutTest, TheIndicatorStaysAtTheMapsTopLeftCornerWhateverTheSplit)
{
    TFPSLatencyIndicatorController indicator;
    indicator.setIndicatorItem(gameScreenItem("velmoFpsLatencyIndicator"));
    indicator.handleGameAction(std::make_shared<input::TGameActionSimple>(input::GameActionTypeToggleFPSLagIndicator));
    QQuickItem *item = gameScreenItem("velmoFpsLatencyIndicator");
    ASSERT_TRUE(waitUntil([item] { return item->isVisible(); }));
    for (const int drag : {0, -120, 200}) {
        SCOPED_TRACE(drag);
        if (drag != 0) {
            dragHandleBy(drag);
        }
        EXPECT_EQ(item->mapToItem(m_pMap, QPointF(0, 0)), QPointF(5, 5));
        EXPECT_GT(item->z(), m_pSplit->z());
    }
}

TEST_F(TGameScreenLayoutTest, AFurtherSidebarStandsLeftOfTheFirstAndNarrowsTheSplit)
{
    ASSERT_EQ(m_pSidebars->numberOfSidebars(), 1u);
    QQuickItem *first = m_pSidebars->getSidebars()[0]->getRootItem();
    ASSERT_TRUE(waitUntil([&] { return first->width() > 0 && m_pSplit->width() == m_Window.width() - first->width(); }));
    // The manager's buttons overlap the sidebars by two pixels, over the map's right edge.
    QQuickItem *buttons = gameScreenItem("sidebarManager");
    EXPECT_EQ(buttons->mapToScene(QPointF(buttons->width(), 0)).x(), m_pSplit->width() + 2);

    const qreal split = m_pSplit->width();
    m_pSidebars->openAdditionalSidebar();
    QQuickItem *second = m_pSidebars->getSidebars()[1]->getRootItem();
    ASSERT_TRUE(waitUntil([&] { return second->width() > 0 && m_pSplit->width() == split - second->width(); }))
        << m_pSplit->width();
    EXPECT_LT(second->mapToScene(QPointF(0, 0)).x(), first->mapToScene(QPointF(0, 0)).x());
    EXPECT_EQ(first->mapToScene(QPointF(first->width(), 0)).x(), m_Window.width());
    EXPECT_EQ(m_pMap->width(), m_pSplit->width());
}

} // namespace
} // namespace velmo::gamewindow
