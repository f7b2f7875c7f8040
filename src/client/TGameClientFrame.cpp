#include "TGameClient.h"
#include <QCoreApplication>
#include <QDebug>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>
#include "authentication/TAuthenticationJsonDocumentHelper.h"
#include "authentication/TAuthenticationProcessController.h"
#include "authentication/TLoginRequestUploader.h"
#include "client/QtRenderer.h"
#include "client/TGameSessionMetaInfoBuilder.h"
#include "config/TClientOptions.h"
#include "config/TClientOptionsModeSwitcher.h"
#include "config/TStandAloneClientConfigConverter.h"
#include "config/TVelmoConfig.h"
#include "creatures/CreatureMarkSettings.h"
#include "creatures/TCreature.h"
#include "game/IGameSession.h"
#include "game/TGameActionRouter.h"
#include "game/TGameserverGameSession.h"
#include "game/TPremiumTimeStorage.h"
#include "game/TSessiondumpGameSessionMetaInfo.h"
#include "gamewindow/DialogInstances.h"
#include "gamewindow/TBattleListController.h"
#include "gamewindow/TPlayerInventoryAndStatusController.h"
#include "gamewindow/TSidebarPanelsManager.h"
#include "gamewindow/TBugReportDialogController.h"
#include "gamewindow/TCharacterSelectionController.h"
#include "gamewindow/TContainerStorageController.h"
#include "gamewindow/TCooldownBarController.h"
#include "gamewindow/TCrashReportDialogController.h"
#include "gamewindow/TDeathDialogController.h"
#include "gamewindow/TDialogStackController.h"
#include "gamewindow/TEditTextController.h"
#include "gamewindow/TFPSLatencyIndicatorController.h"
#include "gamewindow/TGameSessionDisconnectReactionController.h"
#include "gamewindow/TGameWindowController.h"
#include "gamewindow/TGenericEnterTextDialogController.h"
#include "gamewindow/TInspectObjectDialogController.h"
#include "gamewindow/TInspectPlayerDialogController.h"
#include "gamewindow/TLinkCopyWarningDialogController.h"
#include "gamewindow/TLoginMessageDialog.h"
#include "gamewindow/TLoginSurveyInvitationDialog.h"
#include "gamewindow/TMapWindowController.h"
#include "gamewindow/TMessageDialogController.h"
#include "gamewindow/TMouseCursorController.h"
#include "gamewindow/TOptionMenuController.h"
#include "gamewindow/TQuestLogController.h"
#include "gamewindow/TReportViolationController.h"
#include "gamewindow/TSelectOutfitDialogController.h"
#include "gamewindow/TServerModalDialogController.h"
#include "gamewindow/TSplitStackDialogController.h"
#include "gamewindow/TSurveyInvitationDialogController.h"
#include "gamewindow/TTutorialHintDialogController.h"
#include "gamewindow/TTutorialOverlayController.h"
#include "gamewindow/TTwoFactorTokenDialog.h"
#include "imbuing/imbuingdialog/TImbuingDialogController.h"
#include "input/MouseBindingTables.h"
#include "input/TClipboardGameActionHandler.h"
#include "input/TEventFilterManager.h"
#include "input/TGameActionAddTextMessage.h"
#include "input/TGameActionFinishedTutorialForCharacter.h"
#include "input/TGameActionQuitGame.h"
#include "input/TGameActionSetStatusLine.h"
#include "input/TGameActionSwitchClientOptions.h"
#include "input/TGameActionTryToSwitchHotkeySet.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "input/TOpenWebsiteGameActionHandler.h"
#include "sessiondump/TSessiondumpGameSession.h"
#include "shared/TClipboardHelper.h"
#include "shared/TClockService.h"
#include "shared/TDownloadPool.h"
#include "shared/TJsonDocumentHttpPostSender.h"
#include "shared/TRandomNumberGenerator.h"
#include "shared/TRingBufferStopWatch.h"
#include "systemsurvey/TFPSCounter.h"
#include "systemsurvey/TFPSHistory.h"
#include "systemsurvey/TFPSHistoryController.h"
#include "systemsurvey/TFPSHistoryUploader.h"
#include "systemsurvey/TSlidingFPSCounter.h"
#include "tutorial/TTutorialSessiondumpGameSession.h"
#include "velmoshared/ClientFileNames.h"
#include "velmoshared/ConfigKeys.h"
#include "velmoshared/ProcessWideInstances.h"
#include "velmoshared/TCrashHandler.h"
#include "velmoshared/TCrashReportFlow.h"
#include "velmoshared/TPerformanceReport.h"
#include "velmoshared/TVelmoClipboardHelper.h"
#include "velmoshared/TVelmoFileSystemHelper.h"
#include "velmoshared/TVelmoUrlTools.h"
#include "velmoshared/VersionConstants.h"
#include "client/GameClientWiring.h"

namespace velmo::client {

void TGameClient::onBeforeRenderFrameMainThread()
{
    try {
        m_FrameWatchdogTimer.start();
        if (!m_pCurrentGameSession) {
            return;
        }
        const qint64 frameStart = m_pClockService->getMicroseconds().count();
        const config::TGraphicsOptions graphics = m_pClientOptions->getGraphicsOptions();
        if (graphics.m_FrameRateLimitEnabled) {
            const TFrameLimiter::TDecision decision =
                m_FrameLimiter.beginFrame(frameStart, graphics.m_FrameRateLimit);
            if (decision.m_TimerMs > 0) {
                m_FrameLimiterTimer.start(decision.m_TimerMs);
                return;
            }
            if (decision.m_SleepUs > 0) {
                QThread::usleep(static_cast<unsigned long>(decision.m_SleepUs));
            }
            m_FrameLimiter.alignDeadline(m_pClockService->getMicroseconds().count());
        }

        shared::TMicroseconds averageRenderTime;
        {
            QMutexLocker lock(&m_RenderStopWatchMutex);
            averageRenderTime = m_pRenderStopWatch->getAverage();
            m_pRenderStopWatch->start();
        }
        m_pFPSCounter->startNewFrame();
        m_pSlidingFPSCounter->startNewFrame();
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
        if (m_pMapWindowController) {
            m_pMapWindowController->updateBeforeRenderFrame();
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
    } catch (const std::exception &error) {
        qCritical() << "Frame step failed:" << error.what();
    }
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
    }
    if (QThread::currentThread() == thread()) {
        wakeUpPlayerMovementIntentHandler();
    } else {
        // A threaded render loop: the session belongs to the GUI thread.
        QMetaObject::invokeMethod(this, &TGameClient::wakeUpPlayerMovementIntentHandler, Qt::QueuedConnection);
    }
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
