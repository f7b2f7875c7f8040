#include "TGameClient.h"
#include <algorithm>
#include <exception>
#include <QDateTime>
#include <QDebug>
#include <QQuickWindow>
#include <QScreen>
#include <QThread>
#include "config/TClientOptions.h"
#include "config/TGraphicsOptions.h"
#include "game/IGameSession.h"
#include "gamewindow/TCooldownBarController.h"
#include "gamewindow/TFPSLatencyIndicatorController.h"
#include "gamewindow/base/TMouseCursorController.h"
#include "gamewindow/dialogs/TEditTextController.h"
#include "gamewindow/dialogs/TInspectObjectDialogController.h"
#include "gamewindow/dialogs/TInspectPlayerDialogController.h"
#include "gamewindow/dialogs/TSelectOutfitDialogController.h"
#include "gamewindow/mapwindow/TMapWindowController.h"
#include "gamewindow/options/TOptionMenuController.h"
#include "gamewindow/sidebar/TBattleListController.h"
#include "gamewindow/sidebar/TContainerStorageController.h"
#include "gamewindow/sidebar/TPlayerInventoryAndStatusController.h"
#include "gamewindow/sidebar/TSidebarPanelsManager.h"
#include "gamewindow/tutorial/TTutorialOverlayController.h"
#include "imbuing/imbuingdialog/TImbuingDialogController.h"
#include "qmlcomponents/TWorldMapQuickItem.h"
#include "shared/TClockService.h"
#include "shared/TRingBufferStopWatch.h"
#include "systemsurvey/TFPSCounter.h"
#include "systemsurvey/TFPSHistory.h"
#include "systemsurvey/TFPSSample.h"
#include "systemsurvey/TSlidingFPSCounter.h"
#include "velmoshared/TPerformanceReport.h"
#include "velmoshared/TPerformanceReportEntry.h"

namespace velmo::client {

void TGameClient::onBeforeRenderFrameMainThread()
{
    try {
        m_FrameWatchdogTimer.start();
        if (!m_pCurrentGameSession) {
            return;
        }
        const qint64 frameStart = m_pClockService->getMicroseconds().count();
        const quint8 pacedRate = pacedFrameRate();
        if (pacedRate > 0) {
            // Paced steps come from the limiter's timer, drawn frames or not: a frame drawn in
            // between shows the last step's picture and must not cost another step.
            if (m_FrameLimiterTimer.isActive()) {
                return;
            }
            const TFrameLimiter::TDecision decision = m_FrameLimiter.beginFrame(frameStart, pacedRate);
            if (decision.m_TimerMs > 0) {
                m_FrameLimiterTimer.start(decision.m_TimerMs);
                return;
            }
            if (decision.m_SleepUs > 0) {
                QThread::usleep(static_cast<unsigned long>(decision.m_SleepUs));
            }
            m_FrameLimiter.alignDeadline(m_pClockService->getMicroseconds().count());
        }
        int swapsSinceLastStep = 0;
        {
            QMutexLocker lock(&m_RenderStopWatchMutex);
            swapsSinceLastStep = m_SwapsSinceStep;
            m_SwapsSinceStep = 0;
        }
        // A frame drawn for something else (a blinking cursor, a list that changed) took the
        // place of one: this step waits for the next slot, so that no more frames are drawn than
        // the pace allows. Never twice in a row, so that a view that draws on its own cannot hold
        // the map still.
        if (pacedRate > 0 && swapsSinceLastStep > 1 && !m_SkippedLastStep) {
            m_SkippedLastStep = true;
            scheduleNextFrameStep(pacedRate);
            return;
        }
        m_SkippedLastStep = false;

        shared::TMicroseconds averageRenderTime;
        {
            QMutexLocker lock(&m_RenderStopWatchMutex);
            averageRenderTime = m_pRenderStopWatch->getAverage();
            m_pRenderStopWatch->start();
        }
        m_pCurrentGameSession->onPrepareNextFrameToRender(averageRenderTime);
        m_SessionTickStatistics.addSample(m_pClockService->getMicroseconds().count() - frameStart);
        wakeUpPlayerMovementIntentHandler();
        // The containers' and the inventory's cursors first; then the mouse cursor, the map
        // window and the battle list; then the option menu and outfit dialogs get the frame's time.
        if (m_pContainerStorageController) {
            m_pContainerStorageController->updateMouseCursorForCurrentSlots();
        }
        if (m_pSidebarPanelsManager) {
            m_pSidebarPanelsManager->getInventoryAndStatusController()->updateMouseCursorForCurrentSlot();
        }
        if (m_pMouseCursorController) {
            m_pMouseCursorController->updateCursor();
        }
        const bool mapRedrawn = m_pMapWindowController && m_pMapWindowController->updateBeforeRenderFrame();
        if (!mapRedrawn) {
            // No frame follows for this step's picture: the next swap would time something else.
            QMutexLocker lock(&m_RenderStopWatchMutex);
            m_pRenderStopWatch->cancel();
        }
        if (m_pOpenBattleList) {
            m_pOpenBattleList->triggerUpdate();
        }
        const qint64 frameTime = m_pClockService->getMilliseconds().count();
        if (m_pOptionMenuController) {
            m_pOptionMenuController->updateWithTimestamp(frameTime);
        }
        if (m_pSelectOutfitDialogController) {
            m_pSelectOutfitDialogController->updateWithTimestamp(frameTime);
        }
        if (m_pEditTextController) {
            m_pEditTextController->updateWithTimestamp(frameTime);
        }
        if (m_pImbuingDialogController) {
            m_pImbuingDialogController->updateWithTimestamp(frameTime);
        }
        if (m_pInspectObjectDialogController) {
            m_pInspectObjectDialogController->updateWithTimestamp(frameTime);
        }
        if (m_pInspectPlayerDialogController) {
            m_pInspectPlayerDialogController->updateWithTimestamp(frameTime);
        }
        if (m_pCooldownBarController) {
            m_pCooldownBarController->updateCooldowns();
        }
        if (m_pFPSLatencyIndicatorController) {
            m_pFPSLatencyIndicatorController->updateFrameRateAndLatency(
                m_pCurrentGameSession->getPreparedFrameCount(),
                static_cast<qint64>(m_pCurrentGameSession->getLatency().count()), m_pSlidingFPSCounter->currentRate());
        }
        if (m_pTutorialOverlayController) {
            m_pTutorialOverlayController->updateOverlays();
        }
        m_WholeFrameStatistics.addSample(m_pClockService->getMicroseconds().count() - frameStart);
        wakeUpPlayerMovementIntentHandler();
        scheduleNextFrameStep(pacedRate);
    } catch (const std::exception &error) {
        qCritical() << "Frame step failed:" << error.what();
    }
}

quint8 TGameClient::pacedFrameRate()
{
    const config::TGraphicsOptions graphics = m_pClientOptions->getGraphicsOptions();
    int rate = graphics.m_FrameRateLimitEnabled ? graphics.m_FrameRateLimit : 0;
    bool swapWaits = true;
    {
        QMutexLocker lock(&m_RenderStopWatchMutex);
        const QQuickWindow *view = window();
        const qreal refreshRate = view && view->screen() ? view->screen()->refreshRate() : 0;
        // A screen that reports no rate is taken for the common one.
        m_RefreshPeriodUs = static_cast<qint64>(1000000 / (refreshRate >= 1 ? refreshRate : 60));
        swapWaits = m_SwapPacing.swapWaitsForScreen();
    }
    if (graphics.m_VSync && !swapWaits) {
        const int refreshRate = static_cast<int>((1000000 + m_RefreshPeriodUs / 2) / m_RefreshPeriodUs);
        rate = rate > 0 ? std::min(rate, refreshRate) : refreshRate;
    }
    return static_cast<quint8>(std::clamp(rate, 0, 255));
}

void TGameClient::scheduleNextFrameStep(quint8 pacedRate)
{
    // A hidden or minimised window shows nothing: the watchdog's steps keep the session going.
    if (const QQuickWindow *view = window(); view && !view->isExposed()) {
        return;
    }
    if (pacedRate > 0) {
        m_FrameLimiterTimer.start(m_FrameLimiter.timerToNextSlot(m_pClockService->getMicroseconds().count()));
        return;
    }
    // A picture that did not change draws no frame, and so no afterAnimating comes: the map is
    // looked at again after one refresh period, sooner when a frame is drawn.
    QMutexLocker lock(&m_RenderStopWatchMutex);
    m_FrameLimiterTimer.start(static_cast<int>(m_RefreshPeriodUs / 1000));
}

void TGameClient::setOpenBattleList(gamewindow::TBattleListController *pBattleList)
{
    m_pOpenBattleList = pBattleList;
}

void TGameClient::onRenderThreadFrameSwapped()
{
    {
        QMutexLocker lock(&m_RenderStopWatchMutex);
        m_pRenderStopWatch->stop();
        m_SwapPacing.frameSwapped(m_pClockService->getMicroseconds().count(), m_RefreshPeriodUs);
        ++m_SwapsSinceStep;
    }
    if (QThread::currentThread() == thread()) {
        countDrawnFrame();
        wakeUpPlayerMovementIntentHandler();
    } else {
        // A threaded render loop: the counters and the session belong to the GUI thread.
        QMetaObject::invokeMethod(this, &TGameClient::countDrawnFrame, Qt::QueuedConnection);
        QMetaObject::invokeMethod(this, &TGameClient::wakeUpPlayerMovementIntentHandler, Qt::QueuedConnection);
    }
}

void TGameClient::countDrawnFrame()
{
    m_pFPSCounter->startNewFrame();
    m_pSlidingFPSCounter->startNewFrame();
}

void TGameClient::wakeUpPlayerMovementIntentHandler()
{
    if (m_pCurrentGameSession) {
        m_pCurrentGameSession->processPlayerMovementIntents();
    }
}

void TGameClient::addPerformanceReportEntry()
{
    shared::TPerformanceReportEntry entry;
    entry.m_TimeStamp = QDateTime::currentDateTime();
    // The same timer has just closed the FPS history's sample period: its rates are this entry's.
    if (m_pFPSHistory && !m_pFPSHistory->samples().empty()) {
        const systemsurvey::TFPSSample &sample = m_pFPSHistory->samples().back();
        entry.m_FrameRateMinimum = sample.m_MinimumFps;
        entry.m_FrameRateMaximum = sample.m_MaximumFps;
        entry.m_FrameRateAverage = sample.m_AverageFps;
    }
    if (worldmap::TWorldMapQuickItem *worldMap =
            m_pMapWindowController ? m_pMapWindowController->getWorldMapItem() : nullptr) {
        const worldmap::TWorldMapDrawCounters counters = worldMap->takeDrawCounters();
        if (counters.m_Paints > 0) {
            entry.m_CounterMinimum = counters.m_SpritesMinimum;
            entry.m_CounterMaximum = counters.m_SpritesMaximum;
            entry.m_CounterAverage = counters.m_SpritesAverage;
            entry.m_StatisticMinimum = counters.m_PaintTimeMinimum;
            entry.m_StatisticMaximum = counters.m_PaintTimeMaximum;
            entry.m_StatisticAverage = counters.m_PaintTimeAverage;
        }
    }
    entry.m_SessionTickTimeMinimum = m_SessionTickStatistics.m_Minimum;
    entry.m_SessionTickTimeMaximum = m_SessionTickStatistics.m_Maximum;
    entry.m_SessionTickTimeMean = m_SessionTickStatistics.m_Mean;
    entry.m_FrameTimeMinimum = m_WholeFrameStatistics.m_Minimum;
    entry.m_FrameTimeMaximum = m_WholeFrameStatistics.m_Maximum;
    entry.m_FrameTimeMean = m_WholeFrameStatistics.m_Mean;
    m_SessionTickStatistics.m_Count = 0;
    m_WholeFrameStatistics.m_Count = 0;
    m_pPerformanceReport->addEntry(entry);
}

} // namespace velmo::client
