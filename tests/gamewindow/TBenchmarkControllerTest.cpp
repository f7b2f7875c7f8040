/*
 * Runs the benchmark screen in a real, exposed window and checks what it shows while the report
 * fills and after the benchmark ends. The fixture and the controller share one performance report,
 * so a test drives the screen by adding entries and reads the text item back. Ending the benchmark
 * opens a separate result window, and its button, Return or Escape lead to the closed signal.
 */
#include "gamewindow/TBenchmarkController.h"
#include <memory>
#include <gtest/gtest.h>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include "support/TEventLoop.h"
#include "support/TWindowActivation.h"
#include "velmoshared/TPerformanceReport.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

// The spread around both arguments is fixed: 120 draw commands give a minimum of 110 and a maximum
// of 130. DrawCommands must be at least 10, because the subtraction is unsigned and would wrap.
// The remaining values are constants that the expected text repeats.
shared::TPerformanceReportEntry entry(double FrameRate, quint32 DrawCommands)
{
    shared::TPerformanceReportEntry result;
    result.m_FrameRateMinimum = FrameRate - 2;
    result.m_FrameRateMaximum = FrameRate + 2;
    result.m_FrameRateAverage = FrameRate;
    result.m_CounterMinimum = DrawCommands - 10;
    result.m_CounterMaximum = DrawCommands + 10;
    result.m_CounterAverage = DrawCommands;
    result.m_StatisticMinimum = 900;
    result.m_StatisticMaximum = 4100;
    result.m_StatisticAverage = 1500;
    result.m_SessionTickTimeMean = 310;
    result.m_FrameTimeMean = 2200;
    return result;
}

/// The benchmark screen in a shown window, as start mode 1 makes it in the client window.
class TBenchmarkControllerTest : public ::testing::Test
{
protected:
    // A failed assertion here keeps the test body from running, so the tests use the benchmark
    // item without checking it again.
    void SetUp() override
    {
        m_Window.resize(800, 600);
        m_Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
        m_pController = std::make_unique<TBenchmarkController>(&m_Engine, m_pReport, m_Window.contentItem());
        m_pController->showBenchmarkWindow(true);
        ASSERT_NE(m_pController->getBenchmarkItem(), nullptr);
    }
    QString shownText() const
    {
        return m_pController->getBenchmarkItem()
            ->findChild<QQuickItem *>(QStringLiteral("framerateText"))
            ->property("text")
            .toString();
    }

    // Members are destroyed from last to first, so the controller goes while the report, the
    // window and the engine it was given still exist.
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::shared_ptr<shared::TPerformanceReport> m_pReport = std::make_shared<shared::TPerformanceReport>();
    std::unique_ptr<TBenchmarkController> m_pController;
};

TEST_F(TBenchmarkControllerTest, TheScreenHoldsTheMapWindowAndTheControllerSetsItself)
{
    QQuickItem *view = m_pController->getBenchmarkItem();
    EXPECT_EQ(view->parentItem(), m_Window.contentItem());
    EXPECT_EQ(view->property("controller").value<QObject *>(), m_pController.get());
    EXPECT_TRUE(view->property("showOnlyMapwindow").toBool());
    QQuickItem *pane = view->findChild<QQuickItem *>(QStringLiteral("mapWindowPane"));
    ASSERT_NE(pane, nullptr);
    EXPECT_NE(pane->findChild<QQuickItem *>(QStringLiteral("worldmap")), nullptr);
    EXPECT_EQ(view->size(), QSizeF(800, 600));
    // The pane must reach the full window width of 800; for its height it is enough not to be
    // zero.
    EXPECT_TRUE(testsupport::waitUntil([pane] { return pane->width() == 800 && pane->height() > 0; }));
    EXPECT_EQ(shownText(), "");
}

TEST_F(TBenchmarkControllerTest, EveryReportEntryReplacesTheWholeText)
{
    m_pReport->addEntry(entry(59.94, 120));
    // The rate is cut to one decimal for display only: the last figure is 59.94 * 120 = 7192.8,
    // whereas the shown 59.9 would give 7188.0.
    EXPECT_EQ(shownText(), "Framerate (average):\n59.9 fps\nDraw Commands:\navg: 120\nmin: 110\nmax: 130\n"
                           "WorldMap Frameduration:\navg: 1500\nmin: 900\nmax: 4100\nUpdate Storages:\navg: 310\n"
                           "Update Creature HUDs:\navg: 2200\n\nDraw Commands/sec:\n7192.8\n");
    m_pReport->addEntry(entry(30, 80));
    // Comparing the whole text, not just its start, shows that nothing of the first entry is left.
    EXPECT_EQ(shownText(), TBenchmarkController::performanceText(entry(30, 80)));
    EXPECT_TRUE(shownText().startsWith("Framerate (average):\n30.0 fps\nDraw Commands:\navg: 80\n"));
}

TEST_F(TBenchmarkControllerTest, TheEndShowsTheAverageFrameRateInAWindowWhoseButtonClosesTheBenchmark)
{
    m_pReport->addEntry(entry(50, 100));
    m_pReport->addEntry(entry(60.6, 100));
    QSignalSpy closed(m_pController.get(), &TBenchmarkController::benchmarkClosed);
    m_pController->onBenchmarkFinished();
    QQuickView *result = m_pController->getResultWindow();
    ASSERT_NE(result, nullptr);
    ASSERT_NE(result->rootObject(), nullptr);
    // The mean of the two entries' averages: (50 + 60.6) / 2 = 55.3.
    EXPECT_EQ(result->rootObject()->property("fpsResultText").toString(), "55.3 fps");
    EXPECT_TRUE(testsupport::waitUntil([result] { return result->isExposed(); }));
    EXPECT_FALSE(m_Window.isVisible()) << "the benchmark screen gives way to the result";
    if (!qEnvironmentVariableIsEmpty("VELMO_SCREENSHOT_DIR")) {
        result->grabWindow().save(qEnvironmentVariable("VELMO_SCREENSHOT_DIR") + "/benchmark-result.png");
    }

    auto *button = result->rootObject()->findChild<QQuickItem *>(QStringLiteral("closeBenchmarkResultsButton"));
    ASSERT_NE(button, nullptr);
    // The click is given in window coordinates, so the centre of the button is mapped to the scene
    // first.
    QTest::mouseClick(result, Qt::LeftButton, Qt::NoModifier,
                      button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    EXPECT_TRUE(testsupport::waitUntil([&] { return closed.count() == 1; }));
    EXPECT_FALSE(result->isVisible());
}

TEST_F(TBenchmarkControllerTest, ReturnAndEscapeOnTheResultCloseTheBenchmarkToo)
{
    // The second round ends the benchmark again on the same controller, after its result window
    // was closed. The spy is made anew in each round, so its count starts at 0.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        QSignalSpy closed(m_pController.get(), &TBenchmarkController::benchmarkClosed);
        m_pController->onBenchmarkFinished();
        QQuickView *result = m_pController->getResultWindow();
        ASSERT_NE(result, nullptr);
        // Key presses go to the item with active focus, so the window has to be active before the
        // key is sent.
        ASSERT_TRUE(testsupport::activateWindow(*result));
        QTest::keyClick(result, key);
        EXPECT_TRUE(testsupport::waitUntil([&] { return closed.count() == 1; }));
        EXPECT_FALSE(result->isVisible());
    }
}

TEST_F(TBenchmarkControllerTest, WithoutEntriesTheResultIsZero)
{
    // With no entries there is nothing to average, and the result must still be a readable number.
    m_pController->onBenchmarkFinished();
    ASSERT_NE(m_pController->getResultWindow(), nullptr);
    EXPECT_EQ(m_pController->getResultWindow()->rootObject()->property("fpsResultText").toString(), "0.0 fps");
    m_pController->closeBenchmarkResults();
    EXPECT_FALSE(m_pController->getResultWindow()->isVisible());
}

} // namespace
