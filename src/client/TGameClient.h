#pragma once
#include <deque>
#include <memory>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include "client/TFrameLimiter.h"
#include "client/TSampleStatistics.h"
#include "client/TSwapPacing.h"
#include "shared/TimeUnits.h"
#include "sprites/SpritesheetTypes.h"
class QQmlEngine;
class QQuickItem;
class QQuickWindow;
namespace velmo::appearances {
class TAppearanceInstanceFactory;
class TAppearanceInstanceTracker;
class TAppearancesManager;
} // namespace velmo::appearances
namespace velmo::config { class TClientOptions; class TClientOptionsModeSwitcher; class TVelmoConfig; }
namespace velmo::assets { class TAssetHandler; class TAssetManager; }
namespace velmo::authentication { class TAuthenticationProcessController; }
namespace velmo::creatures { class TCreature; }
namespace velmo::game {
class IGameSession;
class TGameActionRouter;
class TGameSessionMetaInfo;
class TPremiumTimeStorage;
}
namespace velmo::chat { class TChatModeManager; class TWhiteBlacklist; }
namespace velmo::input { class IGameAction; class TEventFilterManager; class TMouseInputToGameActionMapper; }
namespace velmo::input {
class TKeyboardInputToGameActionConverter;
class TKeyboardStatusStorage;
class TKeyEventHandler;
class THotkeyActionTable;
class TKeyboardShortcutHandler;
class TPlayerMovementInputInterpreter;
class TRecordKeyboardShortcutHandler;
}
namespace velmo::input { class TClipboardGameActionHandler; class TOpenWebsiteGameActionHandler; }
namespace velmo::minimap {
class TMinimapDiskIOAsync;
class TMinimapMarkerGameActionHandler;
class TMinimapMarkerStorage;
class TMinimapTileStorage;
} // namespace velmo::minimap
namespace velmo::gamewindow {
class TBattleListController;
class TCharacterSelectionController;
class TChatController;
class TContextMenuController;
class TMapWindowController;
class TMouseCursorController;
class TTextCopyController;
class TCrashReportDialogController;
class TDeathDialogController;
class TLoginSurveyInvitationDialog;
class TQuestLogController;
class TTutorialHintDialogController;
class TTutorialOverlayController;
class TInspectObjectDialogController;
class TInspectPlayerDialogController;
class TLinkCopyWarningDialogController;
class TOptionMenuController;
class TSelectOutfitDialogController;
class TSplitStackDialogController;
class TStoreDialogController;
class TServerModalDialogController;
class TEditTextController;
class TImbuingDialogController;
class TPreyDialogController;
class TReportViolationController;
class TWhiteBlacklistDialogController;
class TBugReportDialogController;
class TBenchmarkController;
class TCooldownBarController;
class TEditMinimapMarkerDialogController;
class TSidebarManager;
class TSidebarPanelsManager;
class TSidebarWidgetsManager;
class TContainerStorageController;
class TFPSLatencyIndicatorController;
class TGameSessionDisconnectReactionController;
class TGameWindowController;
class TClosingClickGuard;
class TDialogStackController;
class TMessageDialogController;
enum EMessageDialogButtonIdentifier : int;
}
namespace velmo::market { class TMarketController; }
namespace velmo::qmlcomponents { class TLenshelpManager; }
namespace velmo::renderer {
class TAppearanceInstanceSpriteInfoTextureProvider;
class TAppearanceInstanceSpriteResolver;
} // namespace velmo::renderer
namespace velmo::sprites { class TSpritesheetDecompressorThreadpool; class TSpritesheetManager; }
namespace velmo::store { class TDynamicallyLoadedImageManager; }
namespace velmo::systemsurvey {
class TFPSCounter;
class TFPSHistory;
class TFPSHistoryController;
class TFPSHistoryUploader;
class TSlidingFPSCounter;
}
namespace velmo::shared {
class TClipboardHelper;
class TClockService;
class TCrashReportFlow;
class TJsonDocumentHttpPostSender;
class TDownloadPool;
class TPerformanceReport;
class TRandomNumberGenerator;
class TRingBufferStopWatch;
class TVelmoClipboardHelper;
class TVelmoFileSystemHelper;
class TVelmoUrlTools;
}
namespace velmo::client {
class TX11KeyboardFocus;

/// The composition root of the game services and controllers that live as long as the client
/// window. Holds the current game session, drives the per-frame work and says when the
/// process may close.
class TGameClient : public QObject
{
    Q_OBJECT
public:
    TGameClient(QQmlEngine *engine, QQuickItem *placeholder,
                std::shared_ptr<shared::TVelmoFileSystemHelper> fileSystemHelper,
                std::shared_ptr<config::TVelmoConfig> config, std::shared_ptr<config::TClientOptions> options,
                std::shared_ptr<shared::TDownloadPool> downloadPool, QObject *parent = nullptr);
    ~TGameClient() override;

    void setStartMode(int startMode) { m_StartMode = startMode; }
    int getStartMode() const { return m_StartMode; }
    void setFpsTransmission(bool enabled) { m_FpsTransmission = enabled; }

    void initGameClient();
    /// True when "FORCE_PATCH" asked for patching; start-up stops there.
    bool checkForcePatch();
    void connectAssetManager();
    /// One event-loop turn after the first steps.
    void continueStartUp();

    std::shared_ptr<game::IGameSession> getCurrentGameSession() const { return m_pCurrentGameSession; }
    /// The login's state machine; made with the game window's dialogs.
    void setAuthenticationProcessController(
        std::shared_ptr<authentication::TAuthenticationProcessController> controller);
    std::shared_ptr<authentication::TAuthenticationProcessController> getAuthenticationProcessController() const
    {
        return m_pAuthenticationProcessController;
    }
    /// Sessions waiting to be started, front first.
    const std::deque<std::shared_ptr<game::TGameSessionMetaInfo>> &getSessionQueue() const { return m_SessionQueue; }
    bool isReloginWaitActive() const { return m_ReloginWaitTimer.isActive(); }
    void setCurrentGameSession(std::shared_ptr<game::IGameSession> session);
    const TSampleStatistics &getSessionTickStatistics() const { return m_SessionTickStatistics; }
    const TSampleStatistics &getWholeFrameStatistics() const { return m_WholeFrameStatistics; }
    std::shared_ptr<input::TMouseInputToGameActionMapper> getMouseInputMapper() const { return m_pMouseInputMapper; }
    std::shared_ptr<game::TGameActionRouter> getGameActionRouter() const { return m_pGameActionRouter; }
    /// Started by the application once the client is connected to it.
    std::shared_ptr<assets::TAssetManager> getAssetManager() const { return m_pAssetManager; }
    std::shared_ptr<sprites::TSpritesheetManager> getSpritesheetManager() const { return m_pSpritesheetManager; }
    std::shared_ptr<appearances::TAppearancesManager> getAppearancesManager() const { return m_pAppearancesManager; }
    std::shared_ptr<appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const
    {
        return m_pAppearanceInstanceFactory;
    }
    std::shared_ptr<minimap::TMinimapTileStorage> getMinimapTileStorage() const { return m_pMinimapTileStorage; }
    std::shared_ptr<minimap::TMinimapMarkerStorage> getMinimapMarkerStorage() const { return m_pMinimapMarkerStorage; }
    /// Null until the game window is wired, and in a game window without sidebars.
    std::shared_ptr<gamewindow::TSidebarManager> getSidebarManager() const { return m_pSidebarManager; }
    /// Null where the sidebar manager is.
    std::shared_ptr<gamewindow::TSidebarPanelsManager> getSidebarPanelsManager() const
    {
        return m_pSidebarPanelsManager;
    }
    std::shared_ptr<gamewindow::TSidebarWidgetsManager> getSidebarWidgetsManager() const
    {
        return m_pSidebarWidgetsManager;
    }
    /// The open battle list, which the frame step updates after the map window; null while it
    /// is closed. Whoever opens the widget hands it over.
    void setOpenBattleList(gamewindow::TBattleListController *pBattleList);
    std::shared_ptr<systemsurvey::TFPSHistory> getFPSHistory() const { return m_pFPSHistory; }
    bool isFpsHistoryRunning() const { return m_FpsSampleTimer.isActive(); }
    std::shared_ptr<shared::TPerformanceReport> getPerformanceReport() const { return m_pPerformanceReport; }
    /// Only in start mode 1.
    std::shared_ptr<gamewindow::TBenchmarkController> getBenchmarkController() const { return m_pBenchmarkController; }
    std::shared_ptr<game::TPremiumTimeStorage> getPremiumTimeStorage() const { return m_pPremiumTimeStorage; }
    std::shared_ptr<gamewindow::TGameWindowController> getGameWindowController() const { return m_pGameWindowController; }
    std::shared_ptr<gamewindow::TGameSessionDisconnectReactionController> getDisconnectReactionController() const
    {
        return m_pDisconnectReactionController;
    }
    std::shared_ptr<input::TEventFilterManager> getEventFilterManager() const { return m_pEventFilterManager; }
    std::shared_ptr<chat::TWhiteBlacklist> getWhiteBlacklist() const { return m_pWhiteBlacklist; }
    std::shared_ptr<chat::TChatModeManager> getChatModeManager() const { return m_pChatModeManager; }
    std::shared_ptr<input::TKeyboardStatusStorage> getKeyboardStatusStorage() const { return m_pKeyboardStatusStorage; }
    std::shared_ptr<gamewindow::TCharacterSelectionController> getCharacterSelection() const
    {
        return m_pCharacterSelection;
    }
    std::shared_ptr<gamewindow::TChatController> getChatController() const { return m_pChatController; }
    std::shared_ptr<gamewindow::TOptionMenuController> getOptionMenuController() const
    {
        return m_pOptionMenuController;
    }
    std::shared_ptr<gamewindow::TWhiteBlacklistDialogController> getWhiteBlacklistDialogController() const
    {
        return m_pWhiteBlacklistDialogController;
    }
    std::shared_ptr<gamewindow::TMessageDialogController> getConnectingDialog() const { return m_pConnectingDialog; }
    std::shared_ptr<gamewindow::TMessageDialogController> getExitDialog() const { return m_pExitDialog; }
    std::shared_ptr<gamewindow::TMessageDialogController> getLoginAdviceDialog() const { return m_pLoginAdviceDialog; }
    std::shared_ptr<qmlcomponents::TLenshelpManager> getLenshelpManager() const { return m_pLenshelpManager; }
    std::shared_ptr<gamewindow::TTutorialOverlayController> getTutorialOverlayController() const
    {
        return m_pTutorialOverlayController;
    }
    /// The store pictures' manager, made with the game window; the store's views request through it.
    std::shared_ptr<store::TDynamicallyLoadedImageManager> getDynamicallyLoadedImageManager() const
    {
        return m_pDynamicallyLoadedImageManager;
    }
    std::shared_ptr<gamewindow::TStoreDialogController> getStoreDialogController() const
    {
        return m_pStoreDialogController;
    }
    std::shared_ptr<gamewindow::TInspectPlayerDialogController> getInspectPlayerDialogController() const
    {
        return m_pInspectPlayerDialogController;
    }
    std::shared_ptr<gamewindow::TEditMinimapMarkerDialogController> getEditMinimapMarkerDialogController() const
    {
        return m_pEditMinimapMarkerDialogController;
    }
    std::shared_ptr<gamewindow::TInspectObjectDialogController> getInspectObjectDialogController() const
    {
        return m_pInspectObjectDialogController;
    }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);
    void clientReadyToClose();
    void numberOfSidebarsChanged(size_t NewNumber);
    void currentGamesessionDisconnected(std::shared_ptr<velmo::game::IGameSession> pCurrentGameSession);

public Q_SLOTS:
    void autoconnectNextGameSessionInQueue();
    void connectClientToGameserverWithExistingCredentials();
    void onBeforeRenderFrameMainThread();
    void showErrorAsPopupAndCriticalLog(QString ErrorMessage);
    void onExitClientRequested();
    /// Opens the options dialog on its first tab.
    void onShowOptions();
    void onRequestLoginWithCredentials(QString AccountName, QString Password);
    /// A sprite sheet on disk is damaged: tell the player and patch at the next start.
    void onSpritesheetUncompressFailed(velmo::sprites::TSpritesheetID SpritesheetID);
    /// Closes the client when completion is announced in any but the final state.
    void onAssetsComplete();

private Q_SLOTS:
    void onRenderThreadFrameSwapped();
    /// A frame reached the screen: the FPS counters count it.
    void countDrawnFrame();
    void wakeUpPlayerMovementIntentHandler();
    void onPatchClient();
    void onTryToPatchClient();
    void onOpenLauncherRequested();
    void onSendCrashReportRequested(bool SendReport);
    void onConnectClientToGameserver();
    void onAbortConnectClientToGameserver();
    void onGameSessionConnected();
    void onGameSessionLoginSuccessful();
    void onGameSessionLoginAdvice(QString AdviceMessage);
    void onGameSessionLoginError(QString ErrorMessage);
    void onGameSessionDisconnectExpected(bool DisconnectWasExpected);
    void onShowCharacterSelectionDialogRequested();
    void onConfirmOrCancelExitGame(velmo::gamewindow::EMessageDialogButtonIdentifier ButtonIdentifier);
    void onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<velmo::creatures::TCreature> pPlayer);
    void onGameSessionDisconnected();
    /// The authentication controller stops offering the tutorial to that character.
    void onFinishedTutorial(const std::shared_ptr<velmo::input::IGameAction> &action);
    void onGeneralOptionsChanged();
    void onCreatureMarkOptionsChanged();
    /// The live session asks for a target: the game window's target selection starts.
    void onStartTargetSelection();
    void checkKeyboardStatusStorageAfterDelay(velmo::shared::TMilliseconds Delay);
    /// Publishes the movement intent of the held keys when it changed.
    void onKeyboardStatusStorageChanged();

private:
    void createMinimapStorages();
    /// The minimap storages to the session that becomes current where no minimap panel hands
    /// them over; none to the one released.
    void handMinimapStoragesTo(game::IGameSession &session, bool isCurrent);
    void createServices();
    /// The keyboard status storage, the key event handler, the event filter manager that
    /// installs it, and the movement-key interpreter and converter.
    void createKeyboardServices();
    void wireGameWindow();
    /// Start mode 1: the benchmark screen with the map window alone.
    void wireMapWindowOnly();
    /// The context menu, the mouse cursor and the text copy controller, with their
    /// process-wide slots and root-context properties.
    void createWindowWideControllers();
    void wireGameActionRouting();
    void offerPendingCrashReport();
    bool startPatchingThroughLauncher();
    /// Also hands back the error pop-up shown when the launcher does not start.
    bool startPatchingThroughLauncher(gamewindow::TMessageDialogController **errorDialog);
    void saveMinimapAndWait();
    void addPerformanceReportEntry();
    /// An older client's configuration is to be imported, and the object kinds it needs are not
    /// read yet.
    bool importMustWaitForAssets() const;
    /// The import of an older client's configuration, then the window for the start mode.
    void importAndWireWindow();
    /// The rate the frame limiter holds the frame steps to: the limit when it is on; with
    /// vertical sync on and a swap that returns at once, at most the screen's refresh rate;
    /// 0 when the steps follow the drawn frames.
    quint8 pacedFrameRate();
    /// After a frame step: the frame-limiter timer runs the next one at the next slot, or, when
    /// frames are not paced, after one refresh period without a drawn frame.
    void scheduleNextFrameStep(quint8 pacedRate);
    void importOlderClientConfiguration();
    void updateWindowTitleExtension();
    void updateCrashDataCharacter();
    std::shared_ptr<game::IGameSession> createSession(const std::shared_ptr<game::TGameSessionMetaInfo> &metaInfo);
    void startFpsHistory(shared::TMilliseconds sampleRate, shared::TSeconds uploadRate);
    void createGameWindowController();
    /// Lens help over the game screen's main frame, for the client's lifetime.
    void createLenshelpManager();
    /// The sidebar row's manager, when the game window has the sidebar row and its buttons.
    void createSidebarManager();
    /// The fixed panels and the openable widgets of the sidebars.
    void createSidebarPanelsAndWidgets();
    void createAuthentication();
    void createSessionDialogs();
    void createDisconnectReactions();
    /// The options dialog, on the renderers this machine has, opened by the login screen too.
    void createOptionMenu();
    /// The store pictures' manager with its own download pool, decoder and disk cache.
    void createStoreImageManager();
    void checkClientOptions();
    void connectControllersToGameSession(const std::shared_ptr<game::IGameSession> &session);
    /// The error pop-up, or null when there is no window to show it in.
    gamewindow::TMessageDialogController *showErrorPopup(const QString &message);
    QQuickWindow *window() const;

    QQmlEngine *m_pEngine;
    QPointer<QQuickItem> m_pPlaceholder;
    std::shared_ptr<shared::TVelmoFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<config::TVelmoConfig> m_pConfig;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<shared::TDownloadPool> m_pDownloadPool;

    std::shared_ptr<minimap::TMinimapTileStorage> m_pMinimapTileStorage;
    std::shared_ptr<minimap::TMinimapMarkerStorage> m_pMinimapMarkerStorage;
    std::shared_ptr<minimap::TMinimapDiskIOAsync> m_pMinimapDiskIO;
    std::shared_ptr<minimap::TMinimapMarkerGameActionHandler> m_pMinimapMarkerGameActionHandler;
    std::shared_ptr<game::TGameActionRouter> m_pGameActionRouter;
    std::shared_ptr<game::IGameSession> m_pCurrentGameSession;
    std::deque<std::shared_ptr<game::TGameSessionMetaInfo>> m_SessionQueue;
    std::shared_ptr<authentication::TAuthenticationProcessController> m_pAuthenticationProcessController;

    std::shared_ptr<shared::TClipboardHelper> m_pClipboardHelper;
    std::shared_ptr<shared::TVelmoUrlTools> m_pUrlTools;
    std::shared_ptr<shared::TVelmoClipboardHelper> m_pVelmoClipboardHelper;
    std::shared_ptr<chat::TWhiteBlacklist> m_pWhiteBlacklist;
    std::shared_ptr<chat::TChatModeManager> m_pChatModeManager;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseInputMapper;
    std::shared_ptr<assets::TAssetManager> m_pAssetManager;
    std::shared_ptr<sprites::TSpritesheetDecompressorThreadpool> m_pSpritesheetDecompressor;
    std::shared_ptr<sprites::TSpritesheetManager> m_pSpritesheetManager;
    std::shared_ptr<renderer::TAppearanceInstanceSpriteResolver> m_pSpriteResolver;
    /// Set as the root-context property through which the scene-graph items find it.
    std::shared_ptr<renderer::TAppearanceInstanceSpriteInfoTextureProvider> m_pSpriteInfoTextureProvider;
    std::shared_ptr<assets::TAssetHandler> m_pAssetHandler;
    std::shared_ptr<shared::TClockService> m_pClockService;
    std::shared_ptr<shared::TRingBufferStopWatch> m_pRenderStopWatch;
    std::shared_ptr<appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<appearances::TAppearanceInstanceTracker> m_pAppearanceInstanceTracker;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<systemsurvey::TSlidingFPSCounter> m_pSlidingFPSCounter;
    std::shared_ptr<systemsurvey::TFPSCounter> m_pFPSCounter;
    std::shared_ptr<systemsurvey::TFPSHistory> m_pFPSHistory;
    std::shared_ptr<shared::TJsonDocumentHttpPostSender> m_pFPSHistoryPostSender;
    std::shared_ptr<systemsurvey::TFPSHistoryUploader> m_pFPSHistoryUploader;
    std::shared_ptr<systemsurvey::TFPSHistoryController> m_pFPSHistoryController;
    std::shared_ptr<shared::TRandomNumberGenerator> m_pRandomNumberGenerator;
    std::shared_ptr<shared::TPerformanceReport> m_pPerformanceReport;
    std::shared_ptr<shared::TCrashReportFlow> m_pCrashReportFlow;
    std::shared_ptr<config::TClientOptionsModeSwitcher> m_pClientOptionsModeSwitcher;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    std::shared_ptr<input::TKeyboardStatusStorage> m_pKeyboardStatusStorage;
    std::shared_ptr<input::TKeyEventHandler> m_pKeyEventHandler;
    /// On the X server only: the keyboard going to another window, as the server tells it.
    std::shared_ptr<TX11KeyboardFocus> m_pX11KeyboardFocus;
    std::shared_ptr<input::TEventFilterManager> m_pEventFilterManager;
    std::shared_ptr<const input::THotkeyActionTable> m_pHotkeyActionTable;
    std::shared_ptr<input::TKeyboardShortcutHandler> m_pKeyboardShortcutHandler;
    std::shared_ptr<input::TRecordKeyboardShortcutHandler> m_pRecordKeyboardShortcutHandler;
    std::shared_ptr<input::TPlayerMovementInputInterpreter> m_pMovementInputInterpreter;
    std::shared_ptr<input::TKeyboardInputToGameActionConverter> m_pKeyboardInputConverter;
    std::shared_ptr<input::TOpenWebsiteGameActionHandler> m_pOpenWebsiteGameActionHandler;
    std::shared_ptr<input::TClipboardGameActionHandler> m_pClipboardGameActionHandler;
    std::shared_ptr<gamewindow::TDialogStackController> m_pDialogStack;
    std::shared_ptr<gamewindow::TClosingClickGuard> m_pClosingClickGuard;
    std::shared_ptr<gamewindow::TGameWindowController> m_pGameWindowController;
    std::shared_ptr<gamewindow::TContextMenuController> m_pContextMenuController;
    std::shared_ptr<gamewindow::TMouseCursorController> m_pMouseCursorController;
    std::shared_ptr<gamewindow::TTextCopyController> m_pTextCopyController;
    std::shared_ptr<gamewindow::TChatController> m_pChatController;
    std::shared_ptr<qmlcomponents::TLenshelpManager> m_pLenshelpManager;
    std::shared_ptr<gamewindow::TMapWindowController> m_pMapWindowController;
    std::shared_ptr<gamewindow::TSplitStackDialogController> m_pSplitStackDialogController;
    std::shared_ptr<gamewindow::TOptionMenuController> m_pOptionMenuController;
    std::shared_ptr<gamewindow::TEditMinimapMarkerDialogController> m_pEditMinimapMarkerDialogController;
    std::shared_ptr<gamewindow::TSelectOutfitDialogController> m_pSelectOutfitDialogController;
    std::shared_ptr<gamewindow::TCooldownBarController> m_pCooldownBarController;
    std::shared_ptr<gamewindow::TBenchmarkController> m_pBenchmarkController;
    std::shared_ptr<gamewindow::TSidebarManager> m_pSidebarManager;
    // After the sidebar manager: they go first, storing the layout while the sidebars still stand.
    std::shared_ptr<gamewindow::TSidebarPanelsManager> m_pSidebarPanelsManager;
    std::shared_ptr<gamewindow::TSidebarWidgetsManager> m_pSidebarWidgetsManager;
    std::shared_ptr<gamewindow::TContainerStorageController> m_pContainerStorageController;
    QPointer<gamewindow::TBattleListController> m_pOpenBattleList;
    std::shared_ptr<gamewindow::TQuestLogController> m_pQuestLogController;
    std::shared_ptr<gamewindow::TReportViolationController> m_pReportViolationController;
    std::shared_ptr<gamewindow::TWhiteBlacklistDialogController> m_pWhiteBlacklistDialogController;
    std::shared_ptr<gamewindow::TTutorialHintDialogController> m_pTutorialHintDialogController;
    std::shared_ptr<gamewindow::TFPSLatencyIndicatorController> m_pFPSLatencyIndicatorController;
    std::shared_ptr<gamewindow::TBugReportDialogController> m_pBugReportDialogController;
    std::shared_ptr<gamewindow::TServerModalDialogController> m_pServerModalDialogController;
    std::shared_ptr<gamewindow::TGameSessionDisconnectReactionController> m_pDisconnectReactionController;
    std::shared_ptr<gamewindow::TEditTextController> m_pEditTextController;
    std::shared_ptr<gamewindow::TImbuingDialogController> m_pImbuingDialogController;
    std::shared_ptr<market::TMarketController> m_pMarketController;
    std::shared_ptr<gamewindow::TPreyDialogController> m_pPreyDialogController;
    std::shared_ptr<gamewindow::TMessageDialogController> m_pConnectingDialog;
    std::shared_ptr<gamewindow::TMessageDialogController> m_pExitDialog;
    std::shared_ptr<gamewindow::TMessageDialogController> m_pLoginAdviceDialog;
    std::shared_ptr<gamewindow::TDeathDialogController> m_pDeathDialog;
    std::shared_ptr<gamewindow::TInspectObjectDialogController> m_pInspectObjectDialogController;
    std::shared_ptr<gamewindow::TInspectPlayerDialogController> m_pInspectPlayerDialogController;
    std::shared_ptr<gamewindow::TLinkCopyWarningDialogController> m_pLinkCopyWarningDialogController;
    std::shared_ptr<gamewindow::TCharacterSelectionController> m_pCharacterSelection;
    std::shared_ptr<gamewindow::TCrashReportDialogController> m_pCrashReportDialog;
    std::shared_ptr<gamewindow::TTutorialOverlayController> m_pTutorialOverlayController;
    std::shared_ptr<gamewindow::TLoginSurveyInvitationDialog> m_pLoginSurveyDialog;
    std::shared_ptr<store::TDynamicallyLoadedImageManager> m_pDynamicallyLoadedImageManager;
    std::shared_ptr<gamewindow::TStoreDialogController> m_pStoreDialogController;

    QTimer m_MinimapMarkerTimer;
    QTimer m_FpsSampleTimer;
    QTimer m_FpsUploadTimer;
    QTimer m_SessiondumpPlaybackTimer;
    QTimer m_FrameLimiterTimer;
    QTimer m_FrameWatchdogTimer;
    QTimer m_ReloginWaitTimer;
    /// Connects one event-loop turn after the "connecting" box came up; its Cancel stops it.
    QTimer m_ConnectTimer;
    /// Guards the render stopwatch, the swap pacing and the refresh period, which the render
    /// thread's frameSwapped uses too.
    QMutex m_RenderStopWatchMutex;
    TSwapPacing m_SwapPacing;
    qint64 m_RefreshPeriodUs = 1000000 / 60;
    /// Frames swapped since the last frame step; a paced step skips its slot when another frame
    /// took it, but not twice in a row.
    int m_SwapsSinceStep = 0;
    bool m_SkippedLastStep = false;
    TSampleStatistics m_SessionTickStatistics;
    TSampleStatistics m_WholeFrameStatistics;
    TFrameLimiter m_FrameLimiter;

    int m_StartMode = 0;
    bool m_FpsTransmission = true;
};

} // namespace velmo::client
