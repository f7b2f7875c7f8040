#include <memory>
#include <gtest/gtest.h>
#include "TClientInWindowTest.h"
#include <QSignalSpy>
#include "game/TSessiondumpGameSessionMetaInfo.h"
#include "gamewindow/TBenchmarkController.h"
#include "sessiondump/TSessiondumpGameSession.h"
#include "support/LoopbackConfig.h"
#include "support/TEventLoop.h"
#include "velmoshared/ClientFileNames.h"
#include "velmoshared/TPerformanceReport.h"

using namespace velmo;

namespace {

// As the application sets it from its configuration: the scene graph on the GUI thread.
const bool s_BenchmarkOnBasicRenderLoop = [] {
    qputenv("QSG_RENDER_LOOP", "basic");
    return true;
}();

class TGameClientBenchmarkTest : public clienttest::TClientInWindowTest {};

TEST_F(TGameClientBenchmarkTest, aReplayShouldShowItsFrameRateAndWhatTheMapDrew)
{
    m_StartMode = 1;
    startClient(testsupport::loopbackConfigIni());
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return m_pClient->getAssetManager()->getState() == assets::TAssetManager::COMPLETE; }, 15000));
    const auto benchmark = m_pClient->getBenchmarkController();
    ASSERT_TRUE(benchmark && benchmark->getBenchmarkItem());
    QObject *text = benchmark->getBenchmarkItem()->findChild<QObject *>(QStringLiteral("framerateText"));
    ASSERT_NE(text, nullptr);
    window().show();

    // The recorded tutorial, replayed as the client replays a dump.
    auto pMetaInfo = std::make_shared<game::TSessiondumpGameSessionMetaInfo>();
    pMetaInfo->m_DumpFileName = shared::filenames::TutorialSessiondump;
    auto pSession = std::make_shared<sessiondump::TSessiondumpGameSession>(
        m_pFiles, m_pClient->getAppearancesManager(), m_pClient->getAppearanceInstanceFactory(), m_pOptions, nullptr,
        nullptr);
    pSession->initializeWithMetaInfo(pMetaInfo);
    m_pClient->setCurrentGameSession(pSession);
    pSession->connectSession();

    // An entry after the one that was under way when the replay began covers it whole. On a
    // starved machine such a period may pass without a frame drawn, which the entry reports as
    // none: the test takes the first entry of a period in which the window drew.
    const auto report = m_pClient->getPerformanceReport();
    QSignalSpy entries(report.get(), &shared::TPerformanceReport::performanceReportEntryAdded);
    QSignalSpy swaps(&window(), &QQuickWindow::frameSwapped);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return entries.count() >= 2 && report->getLastEntry().m_FrameRateAverage > 0.0; }, 60000))
        << "no report period with frames drawn came";
    const shared::TPerformanceReportEntry entry = report->getLastEntry();
    EXPECT_GE(entry.m_FrameRateMaximum, entry.m_FrameRateAverage);
    EXPECT_GT(entry.m_CounterMinimum, 0u) << "every paint of the map drew sprites";
    EXPECT_GE(entry.m_CounterMaximum, entry.m_CounterAverage);
    EXPECT_GE(entry.m_CounterAverage, entry.m_CounterMinimum);
    EXPECT_GT(entry.m_StatisticMaximum, 0) << "a paint takes time";
    EXPECT_GT(swaps.count(), 0);
    EXPECT_TRUE(text->property("text").toString().startsWith(
        QStringLiteral("Framerate (average):\n%1 fps\n").arg(QString::number(entry.m_FrameRateAverage, 'f', 1))))
        << text->property("text").toString().toStdString();
    m_pClient->setCurrentGameSession(nullptr);
}

} // namespace
