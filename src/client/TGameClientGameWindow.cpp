/*
 * Builds the client's user interface and connects its controllers to each other and to the game
 * client. wireGameWindow makes the full game window, and wireMapWindowOnly puts the map into a
 * benchmark view instead. In the full window the game window controller comes first, because later
 * steps look up named QML items below its item. The controllers are kept in shared member
 * pointers, and some of these stay empty when a QML item is absent, so later steps test them.
 * After that, control travels by Qt signals between pairs of objects and through the internal
 * action router, to which publishers and subscribers are attached once they exist. The
 * configuration check and the crash report offer end the sequence.
 */
#include "TGameClient.h"
#include <exception>
#include <stdexcept>
#include <QDebug>
#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include "assets/TAssetManager.h"
#include "authentication/TAuthenticationJsonDocumentHelper.h"
#include "authentication/TAuthenticationProcessController.h"
#include "authentication/TLoginRequestUploader.h"
#include "chat/TChatModeManager.h"
#include "chat/TWhiteBlacklist.h"
#include "config/EQtRenderer.h"
#include "config/OptionValueNames.h"
#include "config/TClientOptions.h"
#include "config/TClientOptionsModeSwitcher.h"
#include "config/TGraphicsOptions.h"
#include "config/TVelmoConfig.h"
#include "game/TGameActionRouter.h"
#include "game/TInternalGameActionRouter.h"
#include "game/TPremiumTimeStorage.h"
#include "gamewindow/TBenchmarkController.h"
#include "gamewindow/TCooldownBarController.h"
#include "gamewindow/TFPSLatencyIndicatorController.h"
#include "gamewindow/TGameSessionDisconnectReactionController.h"
#include "gamewindow/TGameWindowController.h"
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/base/EMessageDialogButtonIdentifier.h"
#include "gamewindow/base/TContextMenuController.h"
#include "gamewindow/base/TDialogControllerBase.h"
#include "gamewindow/base/TMessageDialogButton.h"
#include "gamewindow/base/TMessageDialogController.h"
#include "gamewindow/base/TMouseCursorController.h"
#include "gamewindow/base/TTargetSelectionController.h"
#include "gamewindow/base/TTextCopyController.h"
#include "gamewindow/characterselection/TCharacterSelectionController.h"
#include "gamewindow/characterselection/TLoginMessageDialog.h"
#include "gamewindow/characterselection/TLoginSurveyInvitationDialog.h"
#include "gamewindow/characterselection/TTwoFactorTokenDialog.h"
#include "gamewindow/chat/TChatController.h"
#include "gamewindow/chat/TWhiteBlacklistDialogController.h"
#include "gamewindow/dialogs/TBugReportDialogController.h"
#include "gamewindow/dialogs/TCrashReportDialogController.h"
#include "gamewindow/dialogs/TDeathDialogController.h"
#include "gamewindow/dialogs/TEditMinimapMarkerDialogController.h"
#include "gamewindow/dialogs/TEditTextController.h"
#include "gamewindow/dialogs/TInspectObjectDialogController.h"
#include "gamewindow/dialogs/TInspectPlayerDialogController.h"
#include "gamewindow/dialogs/TLinkCopyWarningDialogController.h"
#include "gamewindow/dialogs/TQuestLogController.h"
#include "gamewindow/dialogs/TReportViolationController.h"
#include "gamewindow/dialogs/TSelectOutfitDialogController.h"
#include "gamewindow/dialogs/TServerModalDialogController.h"
#include "gamewindow/dialogs/TSplitStackDialogController.h"
#include "gamewindow/dialogs/TSurveyInvitationDialogController.h"
#include "gamewindow/dialogs/TTutorialHintDialogController.h"
#include "gamewindow/mapwindow/TMapWindowController.h"
#include "gamewindow/options/TOptionMenuController.h"
#include "gamewindow/options/TVelmoGraphicOptionsQmlWrapper.h"
#include "gamewindow/prey/TPreyDialogController.h"
#include "gamewindow/sidebar/TButtonBarController.h"
#include "gamewindow/sidebar/TContainerStorageController.h"
#include "gamewindow/sidebar/TPremiumPanelController.h"
#include "gamewindow/sidebar/TSidebarManager.h"
#include "gamewindow/sidebar/TSidebarPanelsManager.h"
#include "gamewindow/sidebar/TSidebarWidgetsManager.h"
#include "gamewindow/store/TStoreDialogController.h"
#include "gamewindow/tutorial/TTutorialOverlayController.h"
#include "imbuing/imbuingdialog/TImbuingDialogController.h"
#include "input/TClipboardGameActionHandler.h"
#include "input/TEventFilterManager.h"
#include "input/THotkeyActionTable.h"
#include "input/TKeyboardShortcutHandler.h"
#include "input/TOpenWebsiteGameActionHandler.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/IGameAction.h"
#include "input/actions/TGameActionFinishedTutorialForCharacter.h"
#include "input/actions/TGameActionSwitchClientOptions.h"
#include "market/marketdialog/TMarketController.h"
#include "minimap/TMinimapMarkerGameActionHandler.h"
#include "qmlcomponents/IMouseCursor.h"
#include "qmlcomponents/TLenshelpManager.h"
#include "renderer/ContextMenuShield.h"
#include "shared/TClockService.h"
#include "shared/TJsonDocumentHttpPostSender.h"
#include "store/TDynamicallyLoadedImageManager.h"
#include "velmoshared/TCrashReportFlow.h"
#include "velmoshared/TVelmoFileSystemHelper.h"
#include "client/GameClientWiring.h"
#include "client/QtRenderer.h"
#include "client/TAssetManagerCompletion.h"

namespace velmo::client {
namespace {

/// The configuration error dialog's text: what could not be read, what stands in for it, and
/// where the file as it was is kept.
QString clientOptionsLoadFailureText(const config::TClientOptions &options)
{
    const QString problems = options.getLoadErrorText();
    QString text;
    // With the defaults in use, the general text stands alone when there are no details. With
    // details "X" the result is "X", a blank line, then the general text. In the other branch the
    // details fill the placeholder of the hotkey text.
    if (options.loadFellBackToDefaults()) {
        text = problems.isEmpty() ? qtTrId("configuration_invalid")
                                  : problems + QStringLiteral("\n\n") + qtTrId("configuration_invalid");
    } else {
        // Only single hotkeys were skipped; saying that the defaults replace everything would
        // send the user hunting for settings that are still there.
        text = qtTrId("configuration_hotkeys_dropped").arg(problems);
    }
    // An empty path means that no copy was kept, and the paragraph about it is left out. Otherwise
    // the path is shown in the platform's style, so on Windows C:/a/b appears with backslashes.
    const QString keptCopy = options.getKeptCopyOfUnreadableFile();
    if (!keptCopy.isEmpty()) {
        text += QStringLiteral("\n\n") + qtTrId("configuration_invalid_file_kept").arg(QDir::toNativeSeparators(keptCopy));
    }
    return text;
}

} // namespace

// Runs the construction steps in the order of their dependencies. Most constructors and helpers
// are handed member pointers filled by an earlier step, so moving a step up can pass on a pointer
// that is still empty without a compiler error. A new controller that publishes or receives game
// actions belongs before wireGameActionRouting.
void TGameClient::wireGameWindow()
{
    // Has to be the first step: those below ask m_pGameWindowController for its item or connect to
    // its signals without testing the pointer.
    createGameWindowController();
    // The game window lives in the client window, whose frame signals drive the game.
    if (QQuickWindow *view = window()) {
        // Qt emits afterAnimating on the GUI thread, before the scene graph is synchronised. The
        // direct connection runs the slot inside that emission, so what it changes in the items
        // still gets into the same frame.
        connect(view, &QQuickWindow::afterAnimating, this, &TGameClient::onBeforeRenderFrameMainThread,
                Qt::DirectConnection);
        // With Qt's threaded render loop, frameSwapped is emitted on the render thread, and a
        // direct connection runs the slot there as well. The slot therefore must not touch GUI
        // thread objects without synchronisation.
        connect(view, &QQuickWindow::frameSwapped, this, &TGameClient::onRenderThreadFrameSwapped,
                Qt::DirectConnection);
    }
    // Here the sampling depends on a flag and uses the configured rate; the benchmark path starts
    // it unconditionally with a rate of its own.
    if (m_FpsTransmission) {
        startFpsHistory(m_pConfig->getFpsHistorySampleRate(), m_pConfig->getFpsHistoryUploadRate());
    }
    createWindowWideControllers();
    // Comes before the map window controller, which is handed m_pLenshelpManager. That pointer is
    // still empty afterwards if the window has no main frame.
    createLenshelpManager();
    QQuickItem *gameScreen = m_pGameWindowController->getGameWindowItem();
    // findChild searches the whole subtree by object name and returns null when nothing matches.
    // The pane argument is therefore null both without a game screen and without a pane of that
    // name, and renaming the item in QML breaks the link silently.
    m_pMapWindowController = std::make_shared<gamewindow::TMapWindowController>(
        m_pEngine, gameScreen ? gameScreen->findChild<QQuickItem *>(QStringLiteral("mapWindowPane")) : nullptr,
        m_pClientOptions, m_pMouseInputMapper, m_pLenshelpManager);
    m_pChatController = std::make_shared<gamewindow::TChatController>(
        m_pConfig->getMaxChatInputHistoryLength(), m_pPlaceholder,
        gameScreen ? gameScreen->findChild<QObject *>(QStringLiteral("chat")) : nullptr, m_pEngine, m_pClientOptions,
        m_pMouseInputMapper, m_pFileSystemHelper, m_pClockService, m_pUrlTools, m_pChatModeManager);
    connect(m_pWhiteBlacklist.get(), &chat::TWhiteBlacklist::messageFiltered, m_pChatController.get(),
            &gamewindow::TChatController::onMessageFiltered);
    m_pCooldownBarController =
        std::make_shared<gamewindow::TCooldownBarController>(m_pGameWindowController->findCooldownBarItem());
    // Needs the map window controller made above, because the sidebar manager gets its available
    // width from it. The panels and widgets of the next step need the manager in turn.
    createSidebarManager();
    createSidebarPanelsAndWidgets();
    m_pContainerStorageController = std::make_shared<gamewindow::TContainerStorageController>(
        m_pSidebarManager, m_pMouseInputMapper, m_pClientOptions, m_pGameWindowController->getGameWindowItem());
    m_pSplitStackDialogController =
        std::make_shared<gamewindow::TSplitStackDialogController>(m_pEngine, m_pPlaceholder);
    // Has to precede createDisconnectReactions, which passes the authentication process controller
    // on to the reaction controller.
    createAuthentication();
    // Follows the sidebar steps, since the option menu connects to the panels manager and asks it
    // for the premium panel's present state.
    createOptionMenu();
    m_pMarketController = std::make_shared<market::TMarketController>(m_pEngine, m_pPlaceholder);
    m_pEditMinimapMarkerDialogController = std::make_shared<gamewindow::TEditMinimapMarkerDialogController>(
        m_pMinimapMarkerStorage, m_pEngine, m_pPlaceholder);
    m_pSelectOutfitDialogController = std::make_shared<gamewindow::TSelectOutfitDialogController>(
        m_pAppearanceInstanceFactory, m_pClientOptions, m_pEngine, m_pPlaceholder);
    m_pPreyDialogController =
        std::make_shared<gamewindow::TPreyDialogController>(m_pClientOptions, m_pEngine, m_pPlaceholder);
    createSessionDialogs();
    m_pQuestLogController = std::make_shared<gamewindow::TQuestLogController>(m_pEngine, m_pPlaceholder);
    m_pServerModalDialogController =
        std::make_shared<gamewindow::TServerModalDialogController>(m_pEngine, m_pPlaceholder);
    createDisconnectReactions();
    m_pReportViolationController =
        std::make_shared<gamewindow::TReportViolationController>(m_pClockService, m_pEngine, m_pPlaceholder);
    m_pWhiteBlacklistDialogController =
        std::make_shared<gamewindow::TWhiteBlacklistDialogController>(m_pEngine, m_pPlaceholder, m_pWhiteBlacklist);
    m_pTutorialHintDialogController =
        std::make_shared<gamewindow::TTutorialHintDialogController>(m_pEngine, m_pPlaceholder);
    m_pFPSLatencyIndicatorController = std::make_shared<gamewindow::TFPSLatencyIndicatorController>();
    if (QQuickItem *gameScreen = m_pGameWindowController->getGameWindowItem()) {
        m_pFPSLatencyIndicatorController->setIndicatorItem(
            gameScreen->findChild<QQuickItem *>(QStringLiteral("velmoFpsLatencyIndicator")));
    }
    m_pEditTextController = std::make_shared<gamewindow::TEditTextController>(m_pEngine, m_pPlaceholder);
    m_pDeathDialog = std::make_shared<gamewindow::TDeathDialogController>(m_pEngine, m_pPlaceholder);
    m_pInspectObjectDialogController =
        std::make_shared<gamewindow::TInspectObjectDialogController>(m_pClientOptions, m_pEngine, m_pPlaceholder);
    m_pInspectPlayerDialogController =
        std::make_shared<gamewindow::TInspectPlayerDialogController>(m_pClientOptions, m_pEngine, m_pPlaceholder);
    m_pLinkCopyWarningDialogController =
        std::make_shared<gamewindow::TLinkCopyWarningDialogController>(m_pEngine, m_pPlaceholder);
    // The store dialog below takes the image manager in its constructor, so the manager has to
    // exist by then.
    createStoreImageManager();
    m_pStoreDialogController = std::make_shared<gamewindow::TStoreDialogController>(
        m_pDynamicallyLoadedImageManager, m_pClientOptions, m_pClockService, m_pEngine, m_pPlaceholder);
    m_pBugReportDialogController = std::make_shared<gamewindow::TBugReportDialogController>(m_pEngine, m_pPlaceholder);
    m_pCrashReportDialog = std::make_shared<gamewindow::TCrashReportDialogController>(m_pEngine, m_pPlaceholder);
    if (QQuickItem *gameScreen = m_pGameWindowController->getGameWindowItem()) {
        // The overlay controller exists only if the QML tree has the overlay item; otherwise the
        // pointer stays empty, and wireGameActionRouting tests it before attaching it.
        if (auto *overlayItem = gameScreen->findChild<QQuickItem *>(QStringLiteral("tutorialOverlay"))) {
            m_pTutorialOverlayController = std::make_shared<gamewindow::TTutorialOverlayController>(
                m_pEngine, overlayItem, gameScreen, m_pEventFilterManager);
        }
    }
    m_pImbuingDialogController = std::make_shared<gamewindow::TImbuingDialogController>(
        m_pClientOptions, m_pAppearanceInstanceFactory, m_pEngine, m_pPlaceholder);
    m_pImbuingDialogController->setPremiumTimeStorage(m_pPremiumTimeStorage);
    m_pClientOptionsModeSwitcher = std::make_shared<config::TClientOptionsModeSwitcher>(m_pClientOptions);
    // One test covers both managers: createSidebarPanelsAndWidgets makes the widgets manager only
    // after the panels manager has been made, so where the first exists the second does too.
    if (m_pSidebarWidgetsManager) {
        // Another mode's options bring their own layout.
        connect(m_pClientOptionsModeSwitcher.get(), &config::TClientOptionsModeSwitcher::configureSidebarFromClientOptions,
                m_pSidebarWidgetsManager.get(), &gamewindow::TSidebarWidgetsManager::restoreRecentlyOpenedWidgets);
        // Qt calls directly connected slots in the order of their connection, so on a mode change
        // the widgets are restored first and the panels reordered after that. Swapping the two
        // connects would swap this order.
        connect(m_pClientOptionsModeSwitcher.get(), &config::TClientOptionsModeSwitcher::configureSidebarFromClientOptions,
                m_pSidebarPanelsManager.get(), &gamewindow::TSidebarPanelsManager::reorderPanelsFromClientOptions);
    }
    // Reads the raw pointers out of the members at this moment. A controller created after this
    // call would be attached to nothing.
    wireGameActionRouting();
    checkClientOptions();
    // Needs m_pCrashReportDialog from above, since the offer is made during this call and has to
    // find its dialog connected.
    offerPendingCrashReport();
}

// The counterpart of wireGameWindow for a benchmark run. It makes no game window, chat, sidebar or
// login controllers, so code shared by both paths must not assume that those pointers are filled.
void TGameClient::wireMapWindowOnly()
{
    m_pBenchmarkController =
        std::make_shared<gamewindow::TBenchmarkController>(m_pEngine, m_pPerformanceReport, m_pPlaceholder);
    // The minimap is saved before readiness is announced. In the other order a listener could
    // close the client while the save was still outstanding.
    connect(m_pBenchmarkController.get(), &gamewindow::TBenchmarkController::benchmarkClosed, this, [this] {
        saveMinimapAndWait();
        Q_EMIT clientReadyToClose();
    });
    // The replay's end is the benchmark's end.
    connect(this, &TGameClient::currentGamesessionDisconnected, m_pBenchmarkController.get(),
            &gamewindow::TBenchmarkController::onBenchmarkFinished);
    m_pBenchmarkController->showBenchmarkWindow(true);
    if (QQuickWindow *view = window()) {
        connect(view, &QQuickWindow::afterAnimating, this, &TGameClient::onBeforeRenderFrameMainThread,
                Qt::DirectConnection);
        connect(view, &QQuickWindow::frameSwapped, this, &TGameClient::onRenderThreadFrameSwapped,
                Qt::DirectConnection);
    }
    // The map pane is searched for below the benchmark item here, under the same object name as in
    // the game window. Without the item, or without such a child, the map controller gets a null
    // pane.
    QQuickItem *benchmarkView = m_pBenchmarkController->getBenchmarkItem();
    m_pMapWindowController = std::make_shared<gamewindow::TMapWindowController>(
        m_pEngine, benchmarkView ? benchmarkView->findChild<QQuickItem *>(QStringLiteral("mapWindowPane")) : nullptr,
        m_pClientOptions, m_pMouseInputMapper, m_pLenshelpManager);
    // The sample rate is a fixed constant, not the configured one, so that runs are sampled alike
    // whatever the configuration says; just the upload rate comes from the configuration.
    startFpsHistory(shared::TMilliseconds(s_BenchmarkSampleRateMs), m_pConfig->getFpsHistoryUploadRate());
    // At each tick of the sample timer the benchmark also adds an entry to the performance report,
    // a connection that wireGameWindow does not make.
    connect(&m_FpsSampleTimer, &QTimer::timeout, this, &TGameClient::addPerformanceReportEntry);
}

// Collects what the dialog needs to know about renderers and hotkeys, then connects the requests
// that open it. The dialog gets the renderer check as a callback, so support is determined when
// the dialog asks and not at start.
void TGameClient::createOptionMenu()
{
    gamewindow::TRendererAvailability renderers;
    renderers.m_ActiveRenderer = static_cast<EQtRenderer>(activeRendererId());
    renderers.m_IsSupported = [](EQtRenderer renderer) {
        try {
            return isRendererSupported(renderer);
        } catch (const std::invalid_argument &) {
            // isRendererSupported can answer with invalid_argument. The callback turns that into
            // "not supported", so the dialog can ask about a value without handling exceptions;
            // other exception types still pass through.
            return false;
        }
    };
    m_pOptionMenuController = std::make_shared<gamewindow::TOptionMenuController>(
        m_pClientOptions, m_pSlidingFPSCounter, renderers, m_pFileSystemHelper, m_pEngine, m_pPlaceholder);
    // Without a hotkey action table the dialog gets an empty list of action names instead of a
    // null dereference.
    m_pOptionMenuController->setHotkeyServices(
        m_pChatModeManager, m_pHotkeyActionTable ? m_pHotkeyActionTable->getActionNames() : QStringList(),
        m_pEventFilterManager, m_pAppearanceInstanceFactory);
    // The login screen's Options button and the panels' request open the first tab.
    connect(m_pGameWindowController.get(), &gamewindow::TGameWindowController::gameOptionsDialogRequested, this,
            &TGameClient::onShowOptions);
    // Empty when the sidebar items were not found or the panels could not be made. The options
    // then stay reachable through the game window's own request.
    if (m_pSidebarPanelsManager) {
        connect(m_pSidebarPanelsManager.get(), &gamewindow::TSidebarPanelsManager::requestOptionsDisplay, this,
                &TGameClient::onShowOptions);
        connect(m_pSidebarPanelsManager.get(), &gamewindow::TSidebarPanelsManager::premiumPanelIsVisibleChanged,
                m_pOptionMenuController.get(), &gamewindow::TOptionMenuController::onPremiumPanelIsVisibleChanged);
        // The panel reports only changes: the dialog needs what is shown already.
        if (const auto *premiumPanel = m_pSidebarPanelsManager->getPremiumPanelController()) {
            // A premium panel without an item counts as hidden, so the dialog gets false both for
            // a missing item and for an invisible one.
            const QQuickItem *item = premiumPanel->getPanelQuickItem();
            m_pOptionMenuController->onPremiumPanelIsVisibleChanged(item && item->isVisible());
        }
    }
}

// Shared target of the game window's and the sidebar panels' requests. It does nothing as long as
// there is no option menu, and it asks for the general tab whichever of them sent the request.
void TGameClient::onShowOptions()
{
    if (m_pOptionMenuController) {
        m_pOptionMenuController->showDialog(gamewindow::TOptionMenuController::TabGeneral);
    }
}

void TGameClient::createStoreImageManager()
{
    // The store's pictures come through an access manager and a pool of their own, so that they
    // never wait behind the client's other downloads, and are decoded where they arrive.
    m_pDynamicallyLoadedImageManager = store::createDynamicallyLoadedImageManager();
    // Set right after creation, before the store dialog receives the manager, so the dialog cannot
    // request a picture while the directory is still unset.
    m_pDynamicallyLoadedImageManager->setCacheDirectory(m_pFileSystemHelper->getStoreImagesDirectory());
}

// Makes the controller, has it build its view, and then connects it with the event filter and the
// client. Exit, launcher and login requests are only passed on here; the client's own slots carry
// them out.
void TGameClient::createGameWindowController()
{
    m_pGameWindowController = std::make_shared<gamewindow::TGameWindowController>(
        m_pGameActionRouter, m_pEngine, m_pClientOptions, m_pPlaceholder, m_pEventFilterManager,
        m_pConfig->getMotdUrl());
    // The view is created before wireGameWindow goes on, because the following steps fetch the
    // game window item and search it for named children.
    m_pGameWindowController->createView();
    // Keyboard focus changes hands in a pair: a dialog that requests it makes the chat input let
    // go, and the release connected below binds it to the chat input again. With only one of the
    // two connected, focus would stay on the wrong side.
    connect(m_pEventFilterManager.get(), &input::TEventFilterManager::requestDialogFocus,
            m_pGameWindowController.get(), &gamewindow::TGameWindowController::onRequestReleaseFocusFromChatInput);
    connect(m_pEventFilterManager.get(), &input::TEventFilterManager::releaseDialogFocus,
            m_pGameWindowController.get(), &gamewindow::TGameWindowController::onRequestBindFocusToChatInput);
    connect(m_pGameWindowController.get(), &gamewindow::TGameWindowController::gameExitRequested, this,
            &TGameClient::onExitClientRequested);
    connect(m_pGameWindowController.get(), &gamewindow::TGameWindowController::openLauncherRequested, this,
            &TGameClient::onOpenLauncherRequested);
    connect(m_pGameWindowController.get(), &gamewindow::TGameWindowController::loginRequested, this,
            &TGameClient::onRequestLoginWithCredentials);
}

// Makes the controllers that belong to the whole window and not to one pane, and puts the cursor
// controller and the shield query into global slots, where code without access to the client can
// reach them.
void TGameClient::createWindowWideControllers()
{
    QQuickWindow *view = window();
    // The content item spans the whole window, so a menu is not confined to the pane it was opened
    // from. Without a window the placeholder item takes its place.
    QQuickItem *menuArea = view ? view->contentItem() : m_pPlaceholder.data();
    m_pContextMenuController =
        gamewindow::TContextMenuController::createInstance(m_pEngine, menuArea, m_pEventFilterManager);
    // Reads the slot at every call, so a menu released with its client answers "no shield".
    renderer::instances::ContextMenuShieldVisible = [] {
        const auto menu = gamewindow::instances::ContextMenu;
        return menu && menu->isMouseShieldVisible();
    };
    // A single cursor controller fills both global slots below, so controllers and native items
    // act on the same object. If one slot were given another instance, the two sides could
    // disagree about the cursor.
    m_pMouseCursorController = std::make_shared<gamewindow::TMouseCursorController>(m_pEngine, m_pClientOptions);
    gamewindow::instances::MouseCursor = m_pMouseCursorController;
    // The native items below the game window reach the same cursor through their interface.
    qmlcomponents::instances::MouseCursor = m_pMouseCursorController;
    m_pTextCopyController = gamewindow::TTextCopyController::createInstance(m_pEngine);
}

// Lens help is optional: without the main frame a warning is logged and m_pLenshelpManager stays
// empty. Start-up goes on, and the map window controller is then handed the empty pointer.
void TGameClient::createLenshelpManager()
{
    QQuickItem *gameScreen = m_pGameWindowController->getGameWindowItem();
    QQuickItem *mainFrame = gameScreen ? gameScreen->findChild<QQuickItem *>(QStringLiteral("mainFrame")) : nullptr;
    if (!mainFrame) {
        qWarning() << "The game window has no \"mainFrame\": lens help stays off";
        return;
    }
    m_pLenshelpManager = std::make_shared<qmlcomponents::TLenshelpManager>(m_pEngine, mainFrame);
    // This subscription is made here, past the test for the main frame, and so has no entry in
    // wireGameActionRouting.
    m_pGameActionRouter->getInternalRouter()->subscribe(m_pLenshelpManager.get(),
                                                        &qmlcomponents::TLenshelpManager::handleGameAction);
}

// Needs both QML items, and gives up with a warning if either is missing. m_pSidebarManager then
// stays empty, which makes createSidebarPanelsAndWidgets return at once.
void TGameClient::createSidebarManager()
{
    QQuickItem *gameScreen = m_pGameWindowController->getGameWindowItem();
    QQuickItem *sidebarRow =
        gameScreen ? gameScreen->findChild<QQuickItem *>(QStringLiteral("gamewindowSidebar")) : nullptr;
    QQuickItem *managerItem =
        gameScreen ? gameScreen->findChild<QQuickItem *>(QStringLiteral("sidebarManager")) : nullptr;
    if (!sidebarRow || !managerItem) {
        qWarning() << "The game window has no \"gamewindowSidebar\" or \"sidebarManager\": no sidebars";
        return;
    }
    m_pSidebarManager = std::make_shared<gamewindow::TSidebarManager>(m_pEngine, sidebarRow, managerItem);
    // The map pane decides how much width is left over, and the sidebar manager follows it. This
    // is why the map window controller has to exist before this function runs.
    connect(m_pMapWindowController.get(), &gamewindow::TMapWindowController::unusedWidthChanged,
            m_pSidebarManager.get(), &gamewindow::TSidebarManager::onUnusedWidthChanged);
    // One signal is connected to another: the client emits its own numberOfSidebarsChanged, so
    // listeners need to know only the client.
    connect(m_pSidebarManager.get(), &gamewindow::TSidebarManager::numberOfSidebarsChanged, this,
            &TGameClient::numberOfSidebarsChanged);
    // The pane reports only changes: the manager needs the width there is already.
    m_pMapWindowController->onUnusedWidthChanged();
}

// Makes the panels manager first and the widgets manager second, and keeps the rule that the
// second never exists without the first. wireGameWindow and wireGameActionRouting rely on it when
// they test just the widgets manager.
void TGameClient::createSidebarPanelsAndWidgets()
{
    if (!m_pSidebarManager) {
        return;
    }
    QQuickItem *gameScreen = m_pGameWindowController->getGameWindowItem();
    // If the constructor throws, the assignment is not reached and m_pSidebarPanelsManager stays
    // empty. The early return also leaves out the widgets, so the client runs without sidebar
    // content instead of failing to start.
    try {
        m_pSidebarPanelsManager = std::make_shared<gamewindow::TSidebarPanelsManager>(
            m_pSidebarManager, m_pClientOptions, m_pMouseInputMapper, m_pMinimapTileStorage, m_pMinimapMarkerStorage,
            gameScreen, m_pEngine);
    } catch (const std::exception &error) {
        qCritical() << "The sidebar panels cannot be made:" << error.what();
        return;
    }
    m_pSidebarPanelsManager->setPremiumTimeStorage(m_pPremiumTimeStorage);
    m_pSidebarWidgetsManager = std::make_shared<gamewindow::TSidebarWidgetsManager>(
        m_pSidebarManager, m_pMouseInputMapper, m_pClientOptions, gameScreen);
    m_pSidebarWidgetsManager->setPremiumTimeStorage(m_pPremiumTimeStorage);
    gamewindow::TButtonBarController *buttonBar = m_pSidebarPanelsManager->getButtonBarController();
    // The button bar is told of widgets both appearing and disappearing, so that its buttons can
    // match what is open.
    connect(m_pSidebarWidgetsManager.get(), &gamewindow::TSidebarWidgetsManager::widgetVisible, buttonBar,
            &gamewindow::TButtonBarController::onWidgetVisible);
    connect(m_pSidebarWidgetsManager.get(), &gamewindow::TSidebarWidgetsManager::widgetHidden, buttonBar,
            &gamewindow::TButtonBarController::onWidgetHidden);
    // The frame step updates the battle list while it is open.
    // The manager itself, not the slot that holds it: it tells of its closes also as it goes.
    const auto followBattleList = [this, widgets = m_pSidebarWidgetsManager.get()](config::EWidgetType WidgetType) {
        // Opening and closing are handled alike: the manager is asked for its current battle list
        // controller, and the answer replaces what the client held. Other widget types are
        // ignored.
        if (WidgetType == config::WidgetTypeBattleList) {
            setOpenBattleList(widgets->getBattleListController());
        }
    };
    // The client is the context object of both connections, so Qt drops them when either the
    // client or the widgets manager is destroyed, and the captured pointers are not used after
    // that.
    connect(m_pSidebarWidgetsManager.get(), &gamewindow::TSidebarWidgetsManager::widgetVisible, this, followBattleList);
    connect(m_pSidebarWidgetsManager.get(), &gamewindow::TSidebarWidgetsManager::widgetHidden, this, followBattleList);
}

// Looks the controller up in the QML root context at each call instead of keeping a pointer. If
// none is found nothing happens, and an exception ends here as a warning, since Qt does not
// support exceptions thrown through signal delivery.
void TGameClient::onStartTargetSelection()
{
    try {
        auto *controller =
            gamewindow::TTargetSelectionController::targetSelectionControllerFromContext(m_pEngine->rootContext());
        if (controller) {
            controller->startTargetSelection();
        }
    } catch (const std::exception &error) {
        qWarning() << "Target selection cannot start:" << error.what();
    }
}

// Assembles the login: the uploader sends the request, the dialogs show messages, ask for a token
// and offer a survey, and the process controller receives them as its parts. The client is given
// only the finished process.
void TGameClient::createAuthentication()
{
    m_pCharacterSelection =
        std::make_shared<gamewindow::TCharacterSelectionController>(m_pClientOptions, m_pEngine, m_pPlaceholder);
    auto uploader = std::make_shared<authentication::TLoginRequestUploader>(
        m_pConfig->getLoginWebService(), nullptr, std::make_shared<authentication::TAuthenticationJsonDocumentHelper>(),
        std::make_shared<shared::TJsonDocumentHttpPostSender>());
    // Where the address is missing, the player learns which file to mend, not a rule about https.
    if (!m_pConfig->getUnreadableFile().isEmpty()) {
        uploader->setAddressProblem(qtTrId("loginerror_config_unreadable")
                                        .arg(QDir::toNativeSeparators(m_pConfig->getUnreadableFile())));
    } else if (m_pConfig->getLoginWebService().isEmpty()) {
        uploader->setAddressProblem(
            qtTrId("loginerror_config_no_login_address").arg(QDir::toNativeSeparators(m_pConfig->getFileName())));
    }
    auto messageDialog = std::make_shared<gamewindow::TLoginMessageDialog>(
        std::make_shared<gamewindow::TMessageDialogController>(m_pEngine, m_pPlaceholder));
    auto tokenDialog = std::make_shared<gamewindow::TTwoFactorTokenDialog>(
        gamewindow::TTwoFactorTokenDialog::createTokenInput(m_pEngine, m_pPlaceholder));
    // Unlike the message and token dialogs this one is kept in a member, because
    // wireGameActionRouting later has to reach the dialog inside it.
    m_pLoginSurveyDialog = std::make_shared<gamewindow::TLoginSurveyInvitationDialog>(
        std::make_shared<gamewindow::TSurveyInvitationDialogController>(m_pClientOptions, m_pEngine, m_pPlaceholder));
    auto process = std::make_shared<authentication::TAuthenticationProcessController>(
        m_pClientOptions, m_pPremiumTimeStorage, m_pCharacterSelection, uploader,
        std::make_shared<TAssetManagerCompletion>(m_pAssetManager), tokenDialog, messageDialog, m_pLoginSurveyDialog);
    // The dialogs are constructor arguments of the process, so they exist before it and can be
    // connected to it only in this second step.
    messageDialog->connectToLoginProcess(*process);
    tokenDialog->connectToLoginProcess(*process);
    m_pLoginSurveyDialog->connectToLoginProcess(*process);
    // The login waiting for the assets goes on when they are complete.
    connect(m_pAssetManager.get(), &assets::TAssetManager::assetsComplete, process.get(),
            &authentication::TAuthenticationProcessController::onAssetsComplete);
    connect(m_pCharacterSelection.get(), &gamewindow::TCharacterSelectionController::requestCharacterLogin,
            process.get(), &authentication::TAuthenticationProcessController::onCharacterLoginRequested);
    connect(m_pCharacterSelection.get(), &gamewindow::TDialogControllerBase::abort, process.get(),
            &authentication::TAuthenticationProcessController::onCharacterSelectionAborted);
    // Carries the login state to the game window, which has no other link to the process in this
    // function.
    connect(process.get(), &authentication::TAuthenticationProcessController::authenticatedChanged,
            m_pGameWindowController.get(), &gamewindow::TGameWindowController::onAuthenticatedChanged);
    // The handover comes after the connections, so whatever the process emits from here on finds
    // its receivers.
    setAuthenticationProcessController(process);
}

void TGameClient::createDisconnectReactions()
{
    m_pDisconnectReactionController = std::make_shared<gamewindow::TGameSessionDisconnectReactionController>(
        m_pAuthenticationProcessController, m_pGameWindowController, m_pEngine, m_pPlaceholder);
    // The queued connection lets the reaction controller finish its own handler before the new
    // login starts from the event loop. A direct call would begin connecting again while the old
    // disconnect was still being handled.
    connect(m_pDisconnectReactionController.get(),
            &gamewindow::TGameSessionDisconnectReactionController::loginAgainAfterLoginWaitElapsed, this,
            &TGameClient::connectClientToGameserverWithExistingCredentials, Qt::QueuedConnection);
    connect(m_pDisconnectReactionController.get(),
            &gamewindow::TGameSessionDisconnectReactionController::quitAndPatchClient, this,
            &TGameClient::onTryToPatchClient);
}

// Has two separate outcomes: a failed load is reported to the player, or a renderer change that
// still awaits confirmation is taken up. After a failed load the second part is skipped, so
// nothing is saved over the options file from here.
void TGameClient::checkClientOptions()
{
    if (m_pClientOptions->loadFailed) {
        auto *dialog = new gamewindow::TMessageDialogController(m_pEngine, m_pPlaceholder, this);
        // Has to be set for the clean-up below to work: the button closes the dialog, closing
        // emits closedDialog, and that signal schedules the deletion.
        dialog->m_CloseOnButtonClicked = true;
        connect(dialog, &gamewindow::TDialogControllerBase::closedDialog, dialog, &QObject::deleteLater);
        dialog->showMessage(qtTrId("configuration_invalid_caption"), clientOptionsLoadFailureText(*m_pClientOptions),
                            gamewindow::TMessageDialogController::okButtons());
        return;
    }
    config::TGraphicsOptions graphics = m_pClientOptions->getGraphicsOptions();
    if (graphics.m_RendererChangeConfirmationRequired) {
        // Read before the next line overwrites the field. With a stored renderer of 3, previous is
        // 3, the file receives 0, and the question is asked about 3.
        const auto previous = static_cast<config::EQtRenderer>(graphics.m_Renderer);
        graphics.m_Renderer = 0;
        graphics.m_RendererChangeConfirmationRequired = false;
        m_pClientOptions->setGraphicsOptions(graphics);
        // The reset is written to disk before the player is asked. If the client ends before an
        // answer comes, for instance because the renderer shows nothing usable, the next start
        // finds renderer 0 and no open question.
        m_pClientOptions->saveToJsonFile();
        m_pGameWindowController->askKeepRendererAfterRestart(previous);
    }
}

// These dialogs are made once and reused for the session. The connecting and exit dialogs report
// their buttons to client slots.
void TGameClient::createSessionDialogs()
{
    m_pConnectingDialog = std::make_shared<gamewindow::TMessageDialogController>(m_pEngine, m_pPlaceholder);
    connect(m_pConnectingDialog.get(), &gamewindow::TMessageDialogController::discardClicked, this,
            &TGameClient::onAbortConnectClientToGameserver);
    m_pExitDialog = std::make_shared<gamewindow::TMessageDialogController>(m_pEngine, m_pPlaceholder);
    connect(m_pExitDialog.get(), &gamewindow::TMessageDialogController::buttonClicked, this,
            &TGameClient::onConfirmOrCancelExitGame);
    m_pLoginAdviceDialog = std::make_shared<gamewindow::TMessageDialogController>(m_pEngine, m_pPlaceholder);
    // No slot is connected to this dialog here, so it has to close by itself on a click; the other
    // two leave this flag alone.
    m_pLoginAdviceDialog->m_CloseOnButtonClicked = true;
}

// Attaches the controllers to the internal router, through which they exchange game actions
// without knowing each other. Sending and receiving are registered separately: the death dialog
// only publishes, the quest log only subscribes, and the chat does both. A controller missing from
// one list compiles, but its actions go nowhere or never arrive.
void TGameClient::wireGameActionRouting()
{
    game::TInternalGameActionRouter *router = m_pGameActionRouter->getInternalRouter().get();
    // Publishers: the client and every controller that publishes.
    publishInto(this, router);
    publishInto(m_pGameWindowController.get(), router);
    publishInto(m_pContextMenuController.get(), router);
    publishInto(m_pTextCopyController.get(), router);
    publishInto(m_pMapWindowController.get(), router);
    publishInto(m_pChatController.get(), router);
    publishInto(m_pContainerStorageController.get(), router);
    publishInto(m_pSplitStackDialogController.get(), router);
    publishInto(m_pOptionMenuController.get(), router);
    publishInto(m_pEditMinimapMarkerDialogController.get(), router);
    publishInto(m_pSelectOutfitDialogController.get(), router);
    publishInto(m_pReportViolationController.get(), router);
    publishInto(m_pDeathDialog.get(), router);
    publishInto(m_pBugReportDialogController.get(), router);
    publishInto(m_pInspectObjectDialogController.get(), router);
    publishInto(m_pInspectPlayerDialogController.get(), router);
    publishInto(m_pLinkCopyWarningDialogController.get(), router);
    publishInto(m_pStoreDialogController.get(), router);
    publishInto(m_pImbuingDialogController.get(), router);
    publishInto(m_pMarketController.get(), router);
    publishInto(m_pPreyDialogController.get(), router);
    // The widgets manager stands for both managers in this test, because it is made only after the
    // panels manager.
    if (m_pSidebarWidgetsManager) {
        publishInto(m_pSidebarPanelsManager.get(), router);
        subscribeTo(router, m_pSidebarPanelsManager.get());
        publishInto(m_pSidebarWidgetsManager.get(), router);
        subscribeTo(router, m_pSidebarWidgetsManager.get());
    }
    if (m_pTutorialOverlayController) {
        publishInto(m_pTutorialOverlayController.get(), router);
        subscribeTo(router, m_pTutorialOverlayController.get());
    }
    publishInto(m_pClipboardGameActionHandler.get(), router);
    publishInto(m_pKeyboardShortcutHandler.get(), router);
    publishInto(m_pCharacterSelection.get(), router);
    // The wrapper only ties the survey to the login; the dialog controller inside it is the one
    // that publishes, so it is unwrapped here.
    publishInto(m_pLoginSurveyDialog->getSurveyDialog().get(), router);
    // Subscribers.
    subscribeTo(router, m_pContextMenuController.get());
    subscribeTo(router, m_pMapWindowController.get());
    subscribeTo(router, m_pChatController.get());
    subscribeTo(router, m_pSplitStackDialogController.get());
    subscribeTo(router, m_pOptionMenuController.get());
    subscribeTo(router, m_pQuestLogController.get());
    subscribeTo(router, m_pFPSLatencyIndicatorController.get());
    subscribeTo(router, m_pReportViolationController.get());
    subscribeTo(router, m_pWhiteBlacklistDialogController.get());
    subscribeTo(router, m_pBugReportDialogController.get());
    subscribeTo(router, m_pLinkCopyWarningDialogController.get());
    subscribeTo(router, m_pTutorialHintDialogController.get());
    subscribeTo(router, m_pPreyDialogController.get());
    subscribeTo(router, m_pDisconnectReactionController.get());
    subscribeTo(router, m_pClipboardGameActionHandler.get());
    subscribeTo(router, m_pOpenWebsiteGameActionHandler.get());
    subscribeTo(router, m_pChatModeManager.get());
    subscribeTo(router, m_pMinimapMarkerGameActionHandler.get());
    subscribeTo(router, m_pEditMinimapMarkerDialogController.get());
    subscribeTo(router, m_pKeyboardShortcutHandler.get()); // the preset switches
    router->subscribe(this, &TGameClient::onFinishedTutorial);
    // The lambda turns a general action into a call of switchMode. It holds a raw pointer, so the
    // switcher has to live as long as this subscription is in use.
    const auto switchMode =
        [switcher = m_pClientOptionsModeSwitcher.get()](const std::shared_ptr<input::IGameAction> &action) {
            // The type test has to come before the static_cast, which checks nothing at run time.
            // Null actions and other types are ignored.
            if (action && action->getType() == input::GameActionTypeSwitchClientOptions) {
                const auto &switchAction = static_cast<const input::TGameActionSwitchClientOptions &>(*action);
                switcher->switchMode(switchAction.getTargetMode());
            }
        };
    router->subscribe(m_pClientOptionsModeSwitcher.get(), switchMode);
}

// Receives actions from the router and picks out the finished tutorial itself, so that the
// authentication process can note it for the named character. A null action, another type or a
// missing process controller leaves everything as it was.
void TGameClient::onFinishedTutorial(const std::shared_ptr<input::IGameAction> &action)
{
    if (action && action->getType() == input::GameActionTypeFinishedTutorialForCharacter &&
        m_pAuthenticationProcessController) {
        const auto &finished = static_cast<const input::TGameActionFinishedTutorialForCharacter &>(*action);
        m_pAuthenticationProcessController->onTutorialCompleted(finished.getCharacterName());
    }
}

// Creates the crash report flow, connects it in both directions and then starts it: the flow's
// offer opens the dialog, and the dialog's consent goes to the client, which handles the sending.
void TGameClient::offerPendingCrashReport()
{
    m_pCrashReportFlow =
        std::make_shared<shared::TCrashReportFlow>(m_pFileSystemHelper, m_pConfig->getCrashReportUrl());
    if (m_pCrashReportDialog) {
        connect(m_pCrashReportFlow.get(), &shared::TCrashReportFlow::crashReportOffered, m_pCrashReportDialog.get(),
                &gamewindow::TCrashReportDialogController::showDialog);
        connect(m_pCrashReportDialog.get(), &gamewindow::TCrashReportDialogController::requestSendCrashReport, this,
                &TGameClient::onSendCrashReportRequested);
    }
    // Has to stay behind the connects. A signal emitted without receivers is lost, so an offer
    // made earlier would never reach the dialog.
    m_pCrashReportFlow->offerPendingCrashReport();
}

// A variant of showErrorPopup for callers that do not need the dialog; the pointer is dropped, and
// the dialog removes itself when its button is clicked.
void TGameClient::showErrorAsPopupAndCriticalLog(QString ErrorMessage)
{
    showErrorPopup(ErrorMessage);
}

// Returns the dialog so that a caller can connect to it, or null when there is no window or the
// dialog cannot be made. The pointer is not the caller's to delete, and it becomes invalid soon
// after the button is clicked, so it should not be stored without tracking.
gamewindow::TMessageDialogController *TGameClient::showErrorPopup(const QString &message)
{
    // Logged before anything can fail, so the message is on record even when no pop-up appears.
    // noquote keeps Qt from adding quotation marks and escaping line breaks.
    qCritical().noquote() << message;
    QQuickWindow *view = window();
    if (!view) {
        return nullptr;
    }
    try {
        // The client is the parent, so a dialog that is never clicked is destroyed with the client
        // at the latest.
        auto *dialog = new gamewindow::TMessageDialogController(m_pEngine, view->contentItem(), this);
        // The lambda runs inside a signal of the dialog itself. deleteLater puts the destruction
        // off to the event loop, whereas an immediate delete would destroy the sender in the
        // middle of its own emission.
        connect(dialog, &gamewindow::TMessageDialogController::buttonClicked, dialog, [dialog] {
            dialog->hideDialog();
            dialog->deleteLater();
        });
        dialog->showMessage(qtTrId("error"), message,
                            {gamewindow::TMessageDialogButton(gamewindow::MessageDialogButtonYes, qtTrId("ok"),
                                                              gamewindow::TMessageDialogButton::KeysReturnEnter)});
        return dialog;
    } catch (const std::exception &error) {
        qCritical() << "The error pop-up cannot be shown:" << error.what();
        return nullptr;
    }
}

} // namespace velmo::client
