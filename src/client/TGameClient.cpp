#include "TGameClient.h"
#include <QCoreApplication>
#include <QDebug>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>
#include "config/TClientOptions.h"
#include "config/TVelmoConfig.h"
#include "authentication/TAuthenticationProcessController.h"
#include "client/TGameSessionMetaInfoBuilder.h"
#include "config/TClientOptionsModeSwitcher.h"
#include "creatures/TCreature.h"
#include "game/TGameserverGameSession.h"
#include "gamewindow/DialogInstances.h"
#include "authentication/TAuthenticationJsonDocumentHelper.h"
#include "authentication/TLoginRequestUploader.h"
#include "client/TAssetsAlwaysComplete.h"
#include "gamewindow/TCharacterSelectionController.h"
#include "gamewindow/TCrashReportDialogController.h"
#include "gamewindow/TBugReportDialogController.h"
#include "gamewindow/TCooldownBarController.h"
#include "gamewindow/TDeathDialogController.h"
#include "gamewindow/TEditTextController.h"
#include "gamewindow/TFPSLatencyIndicatorController.h"
#include "gamewindow/TGenericEnterTextDialogController.h"
#include "gamewindow/TLoginMessageDialog.h"
#include "gamewindow/TLoginSurveyInvitationDialog.h"
#include "gamewindow/TSurveyInvitationDialogController.h"
#include "gamewindow/TTwoFactorTokenDialog.h"
#include "gamewindow/TDialogStackController.h"
#include "gamewindow/TGameSessionDisconnectReactionController.h"
#include "gamewindow/TGameWindowController.h"
#include "gamewindow/TInspectObjectDialogController.h"
#include "gamewindow/TInspectPlayerDialogController.h"
#include "gamewindow/TLinkCopyWarningDialogController.h"
#include "input/TClipboardGameActionHandler.h"
#include "input/TOpenWebsiteGameActionHandler.h"
#include "gamewindow/TMessageDialogController.h"
#include "gamewindow/TQuestLogController.h"
#include "gamewindow/TReportViolationController.h"
#include "gamewindow/TServerModalDialogController.h"
#include "gamewindow/TSplitStackDialogController.h"
#include "gamewindow/TTutorialHintDialogController.h"
#include "gamewindow/TTutorialOverlayController.h"
#include "input/TEventFilterManager.h"
#include "game/TSessiondumpGameSessionMetaInfo.h"
#include "input/TGameActionFinishedTutorialForCharacter.h"
#include "input/TGameActionAddTextMessage.h"
#include "input/TGameActionQuitGame.h"
#include "input/TGameActionSetStatusLine.h"
#include "input/TGameActionTryToSwitchHotkeySet.h"
#include "sessiondump/TSessiondumpGameSession.h"
#include "tutorial/TTutorialSessiondumpGameSession.h"
#include "velmoshared/TCrashHandler.h"
#include "velmoshared/VersionConstants.h"
#include "config/TStandAloneClientConfigConverter.h"
#include "creatures/CreatureMarkSettings.h"
#include "game/IGameSession.h"
#include "game/TGameActionRouter.h"
#include "game/TPremiumTimeStorage.h"
#include "input/TGameActionSwitchClientOptions.h"
#include "input/MouseBindingTables.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "shared/TJsonDocumentHttpPostSender.h"
#include "systemsurvey/TFPSCounter.h"
#include "systemsurvey/TFPSHistory.h"
#include "systemsurvey/TFPSHistoryController.h"
#include "systemsurvey/TFPSHistoryUploader.h"
#include "systemsurvey/TSlidingFPSCounter.h"
#include "client/QtRenderer.h"
#include "shared/TClipboardHelper.h"
#include "shared/TClockService.h"
#include "shared/TDownloadPool.h"
#include "shared/TRandomNumberGenerator.h"
#include "shared/TRingBufferStopWatch.h"
#include "velmoshared/ClientFileNames.h"
#include "velmoshared/ConfigKeys.h"
#include "velmoshared/ProcessWideInstances.h"
#include "velmoshared/TCrashReportFlow.h"
#include "velmoshared/TPerformanceReport.h"
#include "velmoshared/TVelmoClipboardHelper.h"
#include "velmoshared/TVelmoFileSystemHelper.h"
#include "velmoshared/TVelmoUrlTools.h"

namespace velmo::client {
namespace {

constexpr int s_FrameWatchdogMs = 500;
constexpr int s_ReloginWaitMs = 2500;
constexpr int s_SessiondumpPlaybackMs = 50;
constexpr int s_RenderStopWatchSamples = 10;
constexpr shared::TMilliseconds s_SlidingFPSWindow{1000};
constexpr int s_BenchmarkSampleRateMs = 2000;

/// Routes what the publisher publishes into the client's router.
template <typename TPublisher>
void publishInto(TPublisher *publisher, game::TInternalGameActionRouter *router)
{
    QObject::connect(publisher, &TPublisher::publishGameAction, router,
                     &game::TInternalGameActionRouter::handleGameActionInternal);
}

/// Delivers every action of the client's router to the subscriber, which picks its own codes.
template <typename TSubscriber>
void subscribeTo(game::TInternalGameActionRouter *router, TSubscriber *subscriber)
{
    QObject::connect(router, &game::TInternalGameActionRouter::publishGameActionInternal, subscriber,
                     &TSubscriber::handleGameAction);
}

/// Controllers that follow the session drop the old one and take the new one (or none).
template <typename TController>
void handSessionTo(const std::shared_ptr<TController> &controller, const std::shared_ptr<game::IGameSession> &session)
{
    if (controller) {
        controller->connectToGameSession(session);
    }
}

} // namespace

TGameClient::TGameClient(QQmlEngine *engine, QQuickItem *placeholder,
                         std::shared_ptr<shared::TVelmoFileSystemHelper> fileSystemHelper,
                         std::shared_ptr<config::TVelmoConfig> config, std::shared_ptr<config::TClientOptions> options,
                         std::shared_ptr<shared::TDownloadPool> downloadPool, QObject *parent)
    : QObject(parent),
      m_pEngine(engine),
      m_pPlaceholder(placeholder),
      m_pFileSystemHelper(std::move(fileSystemHelper)),
      m_pConfig(std::move(config)),
      m_pClientOptions(std::move(options)),
      m_pDownloadPool(std::move(downloadPool))
{
}

TGameClient::~TGameClient()
{
    // The animator slot must not outlive the services it was filled from.
    if (shared::instances::AnimatorRandomNumberGenerator == m_pRandomNumberGenerator) {
        shared::instances::AnimatorRandomNumberGenerator.reset();
    }
    if (gamewindow::instances::DialogStack == m_pDialogStack) {
        gamewindow::instances::DialogStack.reset();
    }
}

void TGameClient::initGameClient()
{
    // Minimap storages and their disk I/O take their place here when the minimap module exists.
    createServices();

    m_FrameLimiterTimer.setSingleShot(true);
    m_FrameLimiterTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_FrameLimiterTimer, &QTimer::timeout, this, &TGameClient::onBeforeRenderFrameMainThread);
    m_FrameWatchdogTimer.setSingleShot(true);
    m_FrameWatchdogTimer.setInterval(s_FrameWatchdogMs);
    connect(&m_FrameWatchdogTimer, &QTimer::timeout, this, &TGameClient::onBeforeRenderFrameMainThread);
    m_ReloginWaitTimer.setSingleShot(true);
    m_ReloginWaitTimer.setInterval(s_ReloginWaitMs);
}

void TGameClient::createServices()
{
    // Services come in the order of their dependencies; those of modules not built yet join
    // at their place in this list as their modules arrive (white/black list, chat mode
    // manager, assets, sprite sheets, appearances, keyboard input, movement, game-action
    // handlers, dialog stack).
    m_pGameActionRouter = std::make_shared<game::TGameActionRouter>();
    m_pClipboardHelper = std::make_shared<shared::TClipboardHelper>();
    m_pUrlTools = std::make_shared<shared::TVelmoUrlTools>();
    m_pVelmoClipboardHelper = std::make_shared<shared::TVelmoClipboardHelper>(m_pClipboardHelper, m_pUrlTools);

    m_pMouseInputMapper = std::make_shared<input::TMouseInputToGameActionMapper>();
    m_pMouseInputMapper->addControlScheme(config::ControlSchemeClassic, input::classicMouseBindings());
    m_pMouseInputMapper->addControlScheme(config::ControlSchemeLegacy, input::legacyMouseBindings());
    m_pMouseInputMapper->addControlScheme(config::ControlSchemeLeftSmartClick,
                                          input::leftSmartClickMouseBindings());
    connect(m_pClientOptions.get(), &config::TClientOptions::generalOptionsChanged, this,
            &TGameClient::onGeneralOptionsChanged);
    onGeneralOptionsChanged();

    creatures::instances::TemporaryMarkDisplayDurationMs = m_pConfig->getInt64(
        shared::configkeys::SectionGraphics, shared::configkeys::TemporaryMarkDisplayDurationMsec, 1000);
    // The options dialog writes the option records' properties directly; their own change
    // signals cover that, the client options' signal covers a whole group replaced.
    connect(m_pClientOptions.get(), &config::TClientOptions::clientOptionsChanged, this,
            &TGameClient::onCreatureMarkOptionsChanged);
    for (config::TOptionsRecordBase *record :
         {static_cast<config::TOptionsRecordBase *>(m_pClientOptions->getStatusOptions()),
          static_cast<config::TOptionsRecordBase *>(m_pClientOptions->getGeneralOptions())}) {
        connect(record, &config::TOptionsRecordBase::changed, this, &TGameClient::onCreatureMarkOptionsChanged);
    }
    onCreatureMarkOptionsChanged();

    m_pClockService = std::make_shared<shared::TClockService>();
    m_pRenderStopWatch = std::make_shared<shared::TRingBufferStopWatch>(s_RenderStopWatchSamples, m_pClockService);

    m_pSlidingFPSCounter = std::make_shared<systemsurvey::TSlidingFPSCounter>(s_SlidingFPSWindow, m_pClockService);
    m_pFPSCounter = std::make_shared<systemsurvey::TFPSCounter>(m_pClockService);
    m_pFPSHistory = std::make_shared<systemsurvey::TFPSHistory>(m_pFPSCounter, m_pClockService);
    m_pFPSHistoryPostSender = std::make_shared<shared::TJsonDocumentHttpPostSender>();
    m_pFPSHistoryUploader = std::make_shared<systemsurvey::TFPSHistoryUploader>(m_pConfig->getFpsHistoryRecipient(),
                                                                                m_pFPSHistoryPostSender);
    m_pFPSHistoryController = std::make_shared<systemsurvey::TFPSHistoryController>(
        m_pFPSHistoryUploader, m_pFPSHistory, activeRendererId());
    // The keyboard status storage, key event and shortcut handlers join the filter manager here.
    m_pEventFilterManager = std::make_shared<input::TEventFilterManager>();
    m_pPremiumTimeStorage = std::make_shared<game::TPremiumTimeStorage>(m_pClockService);
    m_pOpenWebsiteGameActionHandler = std::make_shared<input::TOpenWebsiteGameActionHandler>(m_pConfig);
    m_pClipboardGameActionHandler = std::make_shared<input::TClipboardGameActionHandler>(
        m_pVelmoClipboardHelper, m_pClientOptions, m_pUrlTools);
    m_pRandomNumberGenerator = std::make_shared<shared::TRandomNumberGenerator>();
    shared::instances::AnimatorRandomNumberGenerator = m_pRandomNumberGenerator;
    m_pDialogStack = std::make_shared<gamewindow::TDialogStackController>(m_pEventFilterManager);
    gamewindow::instances::DialogStack = m_pDialogStack;
}

bool TGameClient::checkForcePatch()
{
    const QString marker = shared::TVelmoFileSystemHelper::getDefaultBaseDirectory().filePath(
        shared::filenames::ForcePatchMarker);
    if (!QFileInfo::exists(marker)) {
        return false;
    }
    onPatchClient();
    return true;
}

void TGameClient::connectAssetManager()
{
    // The asset handler and the asset manager's signals are wired here once the asset module exists.
}

void TGameClient::continueStartUp()
{
    try {
        m_pPerformanceReport = std::make_shared<shared::TPerformanceReport>();
        m_SessiondumpPlaybackTimer.setInterval(s_SessiondumpPlaybackMs);
        connect(&m_SessiondumpPlaybackTimer, &QTimer::timeout, this, [this] {
            if (m_pCurrentGameSession) {
                m_pCurrentGameSession->advanceSessiondumpPlayback();
            }
        });
        m_SessiondumpPlaybackTimer.start();

        if (m_StartMode == 0) {
            importOlderClientConfiguration();
        }
        switch (m_StartMode) {
        case 0:
        case 2:
            wireGameWindow();
            break;
        case 1:
            // The benchmark view (map window only) is created here once it exists.
            startFpsHistory(shared::TMilliseconds(s_BenchmarkSampleRateMs), m_pConfig->getFpsHistoryUploadRate());
            connect(&m_FpsSampleTimer, &QTimer::timeout, this, &TGameClient::addPerformanceReportEntry);
            break;
        default:
            throw std::logic_error("can't happen");
        }
    } catch (const std::exception &error) {
        showErrorAsPopupAndCriticalLog(QString::fromUtf8(error.what()));
    }
}

QQuickWindow *TGameClient::window() const
{
    return m_pPlaceholder ? m_pPlaceholder->window() : nullptr;
}

void TGameClient::wireGameWindow()
{
    createGameWindowController();
    // The game window lives in the client window, whose frame signals drive the game.
    if (QQuickWindow *view = window()) {
        connect(view, &QQuickWindow::afterAnimating, this, &TGameClient::onBeforeRenderFrameMainThread,
                Qt::DirectConnection);
        connect(view, &QQuickWindow::frameSwapped, this, &TGameClient::onRenderThreadFrameSwapped,
                Qt::DirectConnection);
    }
    if (m_FpsTransmission) {
        startFpsHistory(m_pConfig->getFpsHistorySampleRate(), m_pConfig->getFpsHistoryUploadRate());
    }
    // The context menu, mouse cursor and text copy controllers, the map window and chat
    // controllers take their places here as their modules arrive.
    m_pCooldownBarController =
        std::make_shared<gamewindow::TCooldownBarController>(m_pGameWindowController->findCooldownBarItem());
    // The sidebars and the container storage controller follow here.
    m_pSplitStackDialogController =
        std::make_shared<gamewindow::TSplitStackDialogController>(m_pEngine, m_pPlaceholder);
    createAuthentication();
    // The options, market, minimap marker, outfit and prey dialogs follow here.
    createSessionDialogs();
    m_pQuestLogController = std::make_shared<gamewindow::TQuestLogController>(m_pEngine, m_pPlaceholder);
    m_pServerModalDialogController =
        std::make_shared<gamewindow::TServerModalDialogController>(m_pEngine, m_pPlaceholder);
    createDisconnectReactions();
    m_pReportViolationController =
        std::make_shared<gamewindow::TReportViolationController>(m_pClockService, m_pEngine, m_pPlaceholder);
    // The white/black list dialog takes its place here.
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
    // The store with its images follows here.
    m_pBugReportDialogController = std::make_shared<gamewindow::TBugReportDialogController>(m_pEngine, m_pPlaceholder);
    m_pCrashReportDialog = std::make_shared<gamewindow::TCrashReportDialogController>(m_pEngine, m_pPlaceholder);
    if (QQuickItem *gameScreen = m_pGameWindowController->getGameWindowItem()) {
        if (auto *overlayItem = gameScreen->findChild<QQuickItem *>(QStringLiteral("tutorialOverlay"))) {
            m_pTutorialOverlayController = std::make_shared<gamewindow::TTutorialOverlayController>(
                m_pEngine, overlayItem, gameScreen, m_pEventFilterManager);
        }
    }
    // The imbuing dialog follows here.
    m_pClientOptionsModeSwitcher = std::make_shared<config::TClientOptionsModeSwitcher>(m_pClientOptions);
    wireGameActionRouting();
    checkClientOptions();
    offerPendingCrashReport();
}

void TGameClient::createGameWindowController()
{
    m_pGameWindowController = std::make_shared<gamewindow::TGameWindowController>(
        m_pGameActionRouter, m_pEngine, m_pClientOptions, m_pPlaceholder, m_pEventFilterManager,
        m_pConfig->getMotdUrl());
    m_pGameWindowController->createView();
    connect(m_pEventFilterManager.get(), &input::TEventFilterManager::requestDialogFocus,
            m_pGameWindowController.get(), &gamewindow::TGameWindowController::onRequestReleaseFocusFromChatInput);
    connect(m_pEventFilterManager.get(), &input::TEventFilterManager::releaseDialogFocus,
            m_pGameWindowController.get(), &gamewindow::TGameWindowController::onRequestBindFocusToChatInput);
    // The options dialog opens on gameOptionsDialogRequested once the option menu exists.
    connect(m_pGameWindowController.get(), &gamewindow::TGameWindowController::gameExitRequested, this,
            &TGameClient::onExitClientRequested);
    connect(m_pGameWindowController.get(), &gamewindow::TGameWindowController::openLauncherRequested, this,
            &TGameClient::onOpenLauncherRequested);
    connect(m_pGameWindowController.get(), &gamewindow::TGameWindowController::loginRequested, this,
            &TGameClient::onRequestLoginWithCredentials);
}

void TGameClient::createAuthentication()
{
    m_pCharacterSelection =
        std::make_shared<gamewindow::TCharacterSelectionController>(m_pClientOptions, m_pEngine, m_pPlaceholder);
    auto uploader = std::make_shared<authentication::TLoginRequestUploader>(
        m_pConfig->getLoginWebService(), nullptr, std::make_shared<authentication::TAuthenticationJsonDocumentHelper>(),
        std::make_shared<shared::TJsonDocumentHttpPostSender>());
    auto messageDialog = std::make_shared<gamewindow::TLoginMessageDialog>(
        std::make_shared<gamewindow::TMessageDialogController>(m_pEngine, m_pPlaceholder));
    auto tokenDialog = std::make_shared<gamewindow::TTwoFactorTokenDialog>(
        gamewindow::TTwoFactorTokenDialog::createTokenInput(m_pEngine, m_pPlaceholder));
    m_pLoginSurveyDialog = std::make_shared<gamewindow::TLoginSurveyInvitationDialog>(
        std::make_shared<gamewindow::TSurveyInvitationDialogController>(m_pClientOptions, m_pEngine, m_pPlaceholder));
    auto process = std::make_shared<authentication::TAuthenticationProcessController>(
        m_pClientOptions, m_pPremiumTimeStorage, m_pCharacterSelection, uploader,
        std::make_shared<TAssetsAlwaysComplete>(), tokenDialog, messageDialog, m_pLoginSurveyDialog);
    messageDialog->connectToLoginProcess(*process);
    tokenDialog->connectToLoginProcess(*process);
    m_pLoginSurveyDialog->connectToLoginProcess(*process);
    connect(m_pCharacterSelection.get(), &gamewindow::TCharacterSelectionController::requestCharacterLogin,
            process.get(), &authentication::TAuthenticationProcessController::onCharacterLoginRequested);
    connect(m_pCharacterSelection.get(), &gamewindow::TDialogControllerBase::abort, process.get(),
            &authentication::TAuthenticationProcessController::onCharacterSelectionAborted);
    connect(process.get(), &authentication::TAuthenticationProcessController::authenticatedChanged,
            m_pGameWindowController.get(), &gamewindow::TGameWindowController::onAuthenticatedChanged);
    setAuthenticationProcessController(process);
}

void TGameClient::createDisconnectReactions()
{
    m_pDisconnectReactionController = std::make_shared<gamewindow::TGameSessionDisconnectReactionController>(
        m_pAuthenticationProcessController, m_pGameWindowController, m_pEngine, m_pPlaceholder);
    connect(m_pDisconnectReactionController.get(),
            &gamewindow::TGameSessionDisconnectReactionController::loginAgainAfterLoginWaitElapsed, this,
            &TGameClient::connectClientToGameserverWithExistingCredentials, Qt::QueuedConnection);
    connect(m_pDisconnectReactionController.get(),
            &gamewindow::TGameSessionDisconnectReactionController::quitAndPatchClient, this,
            &TGameClient::onTryToPatchClient);
}

void TGameClient::checkClientOptions()
{
    if (m_pClientOptions->loadFailed) {
        QString text = m_pClientOptions->getLoadErrorText();
        if (!text.isEmpty()) {
            text += QStringLiteral("\n\n");
        }
        text += qtTrId("configuration_invalid");
        auto *dialog = new gamewindow::TMessageDialogController(m_pEngine, m_pPlaceholder, this);
        dialog->m_CloseOnButtonClicked = true;
        connect(dialog, &gamewindow::TDialogControllerBase::closedDialog, dialog, &QObject::deleteLater);
        dialog->showMessage(qtTrId("configuration_invalid_caption"), text,
                            gamewindow::TMessageDialogController::okButtons());
        return;
    }
    config::TGraphicsOptions graphics = m_pClientOptions->getGraphicsOptions();
    if (graphics.m_RendererChangeConfirmationRequired) {
        const auto previous = static_cast<config::EQtRenderer>(graphics.m_Renderer);
        graphics.m_Renderer = 0;
        graphics.m_RendererChangeConfirmationRequired = false;
        m_pClientOptions->setGraphicsOptions(graphics);
        m_pClientOptions->saveToJsonFile();
        m_pGameWindowController->askKeepRendererAfterRestart(previous);
    }
}

void TGameClient::createSessionDialogs()
{
    m_pConnectingDialog = std::make_shared<gamewindow::TMessageDialogController>(m_pEngine, m_pPlaceholder);
    connect(m_pConnectingDialog.get(), &gamewindow::TMessageDialogController::discardClicked, this,
            &TGameClient::onAbortConnectClientToGameserver);
    m_pExitDialog = std::make_shared<gamewindow::TMessageDialogController>(m_pEngine, m_pPlaceholder);
    connect(m_pExitDialog.get(), &gamewindow::TMessageDialogController::buttonClicked, this,
            &TGameClient::onConfirmOrCancelExitGame);
    m_pLoginAdviceDialog = std::make_shared<gamewindow::TMessageDialogController>(m_pEngine, m_pPlaceholder);
    m_pLoginAdviceDialog->m_CloseOnButtonClicked = true;
}

void TGameClient::startFpsHistory(shared::TMilliseconds sampleRate, shared::TSeconds uploadRate)
{
    m_FpsSampleTimer.setInterval(static_cast<int>(sampleRate.count()));
    connect(&m_FpsSampleTimer, &QTimer::timeout, m_pFPSHistory.get(),
            &systemsurvey::TFPSHistory::sampleCurrentFPSInformationAndClearFPSCounter, Qt::UniqueConnection);
    m_FpsSampleTimer.start();
    m_FpsUploadTimer.setInterval(static_cast<int>(std::chrono::duration_cast<shared::TMilliseconds>(uploadRate).count()));
    connect(&m_FpsUploadTimer, &QTimer::timeout, m_pFPSHistoryController.get(),
            &systemsurvey::TFPSHistoryController::uploadHistoryAndClearIt, Qt::UniqueConnection);
    m_FpsUploadTimer.start();
}

void TGameClient::importOlderClientConfiguration()
{
    if (m_pClientOptions->hasConvertedLegacyConfiguration()) {
        return;
    }
    const QString legacyConfig = m_pFileSystemHelper->getLegacyConfigFile();
    if (!legacyConfig.isEmpty()) {
        // Object flags come from the appearance catalogue once it exists; until then no object
        // counts as multi-use or liquid.
        config::TStandAloneClientConfigConverter converter([](quint16) { return config::TObjectTypeFlags{}; });
        converter.convert(legacyConfig, *m_pClientOptions);
    }
    // The older client's automap goes into the minimap storages here once they exist.
    m_pClientOptions->setConvertedLegacyConfiguration(true);
}

void TGameClient::onGeneralOptionsChanged()
{
    try {
        m_pMouseInputMapper->selectControlScheme(
            static_cast<int>(m_pClientOptions->getGeneralOptions()->getControlScheme()));
    } catch (const std::exception &error) {
        qWarning() << "Cannot select the control scheme:" << error.what();
    }
}

void TGameClient::onCreatureMarkOptionsChanged()
{
    creatures::instances::ShowFrames = m_pClientOptions->getStatusOptions()->showFrames();
    creatures::instances::ShowFramesPvp = m_pClientOptions->getStatusOptions()->showFramesPvp();
    creatures::instances::HighlightMouseTarget = m_pClientOptions->getGeneralOptions()->highlightMouseTarget();
}

void TGameClient::wireGameActionRouting()
{
    game::TInternalGameActionRouter *router = m_pGameActionRouter->getInternalRouter().get();
    // Publishers: every controller that publishes joins here as it is created; the client too.
    publishInto(this, router);
    publishInto(m_pGameWindowController.get(), router);
    publishInto(m_pSplitStackDialogController.get(), router);
    publishInto(m_pReportViolationController.get(), router);
    publishInto(m_pDeathDialog.get(), router);
    publishInto(m_pBugReportDialogController.get(), router);
    publishInto(m_pInspectObjectDialogController.get(), router);
    publishInto(m_pInspectPlayerDialogController.get(), router);
    publishInto(m_pLinkCopyWarningDialogController.get(), router);
    if (m_pTutorialOverlayController) {
        publishInto(m_pTutorialOverlayController.get(), router);
        subscribeTo(router, m_pTutorialOverlayController.get());
    }
    publishInto(m_pClipboardGameActionHandler.get(), router);
    publishInto(m_pCharacterSelection.get(), router);
    publishInto(m_pLoginSurveyDialog->getSurveyDialog().get(), router);
    // Subscribers.
    subscribeTo(router, m_pSplitStackDialogController.get());
    subscribeTo(router, m_pQuestLogController.get());
    subscribeTo(router, m_pFPSLatencyIndicatorController.get());
    subscribeTo(router, m_pReportViolationController.get());
    subscribeTo(router, m_pBugReportDialogController.get());
    subscribeTo(router, m_pLinkCopyWarningDialogController.get());
    subscribeTo(router, m_pTutorialHintDialogController.get());
    subscribeTo(router, m_pDisconnectReactionController.get());
    subscribeTo(router, m_pClipboardGameActionHandler.get());
    subscribeTo(router, m_pOpenWebsiteGameActionHandler.get());
    connect(router, &game::TInternalGameActionRouter::publishGameActionInternal, this, &TGameClient::onFinishedTutorial);
    connect(router, &game::TInternalGameActionRouter::publishGameActionInternal, m_pClientOptionsModeSwitcher.get(),
            [switcher = m_pClientOptionsModeSwitcher.get()](const std::shared_ptr<input::IGameAction> &action) {
                if (action && action->getType() == input::GameActionTypeSwitchClientOptions) {
                    const auto &switchAction = static_cast<const input::TGameActionSwitchClientOptions &>(*action);
                    switcher->switchMode(switchAction.getTargetMode());
                }
            });
}

void TGameClient::onFinishedTutorial(const std::shared_ptr<input::IGameAction> &action)
{
    if (action && action->getType() == input::GameActionTypeFinishedTutorialForCharacter &&
        m_pAuthenticationProcessController) {
        const auto &finished = static_cast<const input::TGameActionFinishedTutorialForCharacter &>(*action);
        m_pAuthenticationProcessController->onTutorialCompleted(finished.getCharacterName());
    }
}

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
    m_pCrashReportFlow->offerPendingCrashReport();
}

void TGameClient::setAuthenticationProcessController(
    std::shared_ptr<authentication::TAuthenticationProcessController> controller)
{
    if (m_pAuthenticationProcessController) {
        disconnect(m_pAuthenticationProcessController.get(), nullptr, this, nullptr);
    }
    m_pAuthenticationProcessController = std::move(controller);
    if (m_pAuthenticationProcessController) {
        connect(m_pAuthenticationProcessController.get(),
                &authentication::TAuthenticationProcessController::requestCharacterGameserverLogin, this,
                &TGameClient::connectClientToGameserverWithExistingCredentials);
    }
}

void TGameClient::connectClientToGameserverWithExistingCredentials()
{
    if (!m_pCurrentGameSession) {
        m_ReloginWaitTimer.stop();
        if (m_pConnectingDialog) {
            m_pConnectingDialog->showMessage(qtTrId("connecting_caption"), qtTrId("connecting_description"),
                                             gamewindow::TMessageDialogController::cancelButtons());
        }
        QTimer::singleShot(1, this, &TGameClient::onConnectClientToGameserver);
    } else if (!m_ReloginWaitTimer.isActive()) {
        // Log out of the running game first; the login follows when its disconnect comes in time.
        Q_EMIT publishGameAction(std::make_shared<input::TGameActionQuitGame>(false));
        m_ReloginWaitTimer.start();
    }
}

void TGameClient::onConnectClientToGameserver()
{
    m_SessionQueue.clear();
    if (m_pAuthenticationProcessController) {
        const auto characters = m_pAuthenticationProcessController->getSelectedCharacters();
        if (characters.size() == 1) {
            if (m_pDisconnectReactionController) {
                m_pDisconnectReactionController->setShowCharacterSelectionOnDisconnect(false);
            }
            // The asset catalogue's version joins here once the asset manager exists.
            const auto metaInfos = TGameSessionMetaInfoBuilder(m_pConfig).build(
                m_pAuthenticationProcessController->getLoginCredentials(), characters.front(), 0);
            m_SessionQueue.insert(m_SessionQueue.end(), metaInfos.begin(), metaInfos.end());
        }
    }
    autoconnectNextGameSessionInQueue();
}

std::shared_ptr<game::IGameSession>
TGameClient::createSession(const std::shared_ptr<game::TGameSessionMetaInfo> &metaInfo)
{
    const int kind = metaInfo->getType();
    if (kind == game::TGameSessionMetaInfo::Sessiondump || kind == game::TGameSessionMetaInfo::TutorialSessiondump) {
        const auto &dump = static_cast<const game::TSessiondumpGameSessionMetaInfo &>(*metaInfo);
        qDebug().noquote() << "Start playing sessiondump: " + dump.m_DumpFileName;
    }
    switch (kind) {
    case game::TGameSessionMetaInfo::Sessiondump:
        return std::make_shared<sessiondump::TSessiondumpGameSession>(m_pFileSystemHelper, m_pClientOptions,
                                                                      m_pVelmoClipboardHelper, m_pUrlTools);
    case game::TGameSessionMetaInfo::TutorialSessiondump:
        return std::make_shared<tutorial::TTutorialSessiondumpGameSession>(m_pFileSystemHelper, m_pClientOptions,
                                                                           m_pVelmoClipboardHelper, m_pUrlTools);
    case game::TGameSessionMetaInfo::Gameserver:
        return std::make_shared<game::TGameserverGameSession>(m_pFileSystemHelper, m_pClientOptions,
                                                              m_pVelmoClipboardHelper, m_pUrlTools);
    default:
        return nullptr;
    }
}

void TGameClient::autoconnectNextGameSessionInQueue()
{
    if (m_SessionQueue.empty()) {
        return;
    }
    const std::shared_ptr<game::TGameSessionMetaInfo> metaInfo = m_SessionQueue.front();
    m_SessionQueue.pop_front();
    try {
        const std::shared_ptr<game::IGameSession> session = metaInfo ? createSession(metaInfo) : nullptr;
        if (!session) {
            qWarning() << "No session can be made for kind" << (metaInfo ? metaInfo->getType() : -1);
            return;
        }
        session->initializeWithMetaInfo(metaInfo);
        setCurrentGameSession(session);
        if (auto *live = dynamic_cast<game::TGameserverGameSession *>(session.get())) {
            if (m_pSplitStackDialogController) {
                connect(live, &game::IGameSession::showSplitStackDialog, m_pSplitStackDialogController.get(),
                        &gamewindow::TSplitStackDialogController::onShowSplitStackDialog);
            }
            // Target selection and the keyboard status storage connect here once they exist.
            connect(live, &game::IGameSession::showCharacterSelectionDialog, this,
                    &TGameClient::onShowCharacterSelectionDialogRequested);
            connect(live, &game::IGameSession::gameLoginAdviceMessage, this, &TGameClient::onGameSessionLoginAdvice);
            connect(live, &game::IGameSession::gameLoginErrorMessage, this, &TGameClient::onGameSessionLoginError);
            connect(live, &game::IGameSession::expectDisconnect, this, &TGameClient::onGameSessionDisconnectExpected);
            live->startGameserverLogin();
        }
        session->connectSession();
    } catch (const std::exception &error) {
        showErrorAsPopupAndCriticalLog(QString::fromUtf8(error.what()));
        setCurrentGameSession(nullptr);
    }
}

void TGameClient::setCurrentGameSession(std::shared_ptr<game::IGameSession> session)
{
    if (m_pCurrentGameSession) {
        if (const auto pSessionRouter = m_pCurrentGameSession->getGameActionRouter()) {
            m_pGameActionRouter->unlinkFromRouter(pSessionRouter);
        }
        disconnect(m_pCurrentGameSession.get(), nullptr, this, nullptr);
        m_pCurrentGameSession->disconnectSession();
        m_pCurrentGameSession->setPremiumTimeStorage(nullptr);
        m_pCurrentGameSession.reset();
    }
    connectControllersToGameSession(session);
    m_pCurrentGameSession = std::move(session);
    if (m_pCurrentGameSession) {
        game::IGameSession *current = m_pCurrentGameSession.get();
        if (const auto pSessionRouter = current->getGameActionRouter()) {
            m_pGameActionRouter->linkWithRouter(pSessionRouter);
        }
        current->setPremiumTimeStorage(m_pPremiumTimeStorage);
        connect(current, &game::IGameSession::disconnected, this,
                [this] { Q_EMIT currentGamesessionDisconnected(m_pCurrentGameSession); });
        connect(current, &game::IGameSession::playerCreatureAddedToCreatureStorage, this,
                &TGameClient::onPlayerCreatureAddedToCreatureStorage);
        connect(current, &game::IGameSession::connected, this, &TGameClient::onGameSessionConnected,
                Qt::QueuedConnection);
        connect(current, &game::IGameSession::gameLoginSuccessful, this, &TGameClient::onGameSessionLoginSuccessful,
                Qt::QueuedConnection);
        connect(current, &game::IGameSession::disconnected, this, &TGameClient::onGameSessionDisconnected,
                Qt::QueuedConnection);
        connect(current, &game::IGameSession::connectionError, this, &TGameClient::onGameSessionDisconnected,
                Qt::QueuedConnection);
    }
}

void TGameClient::connectControllersToGameSession(const std::shared_ptr<game::IGameSession> &session)
{
    // In the order the controllers depend on each other; those not built yet join at their
    // place. Controllers of a start mode without game window are absent.
    // The map window, container storage, chat, market, outfit dialog and sidebars come first.
    handSessionTo(m_pSplitStackDialogController, session);
    handSessionTo(m_pCooldownBarController, session);
    handSessionTo(m_pQuestLogController, session);
    handSessionTo(m_pServerModalDialogController, session);
    handSessionTo(m_pDisconnectReactionController, session);
    // The white/black list follows here.
    handSessionTo(m_pReportViolationController, session);
    handSessionTo(m_pEditTextController, session);
    handSessionTo(m_pDeathDialog, session);
    // The options and the store follow here.
    handSessionTo(m_pBugReportDialogController, session);
    // The prey and imbuing dialogs follow here.
    handSessionTo(m_pInspectObjectDialogController, session);
    handSessionTo(m_pInspectPlayerDialogController, session);
    // Not in the hand-off list of its own, but a session that ends in tutorial mode must not
    // leave the window blocked.
    handSessionTo(m_pTutorialOverlayController, session);
}

void TGameClient::onGameSessionConnected()
{
    if (m_pAuthenticationProcessController) {
        m_pAuthenticationProcessController->finishLogin();
    }
}

void TGameClient::onGameSessionLoginAdvice(QString AdviceMessage)
{
    if (m_pLoginAdviceDialog) {
        m_pLoginAdviceDialog->showMessage(qtTrId("login_advice_dialog_caption"), AdviceMessage,
                                          gamewindow::TMessageDialogController::okButtons());
    }
}

void TGameClient::onGameSessionLoginError(QString ErrorMessage)
{
    Q_UNUSED(ErrorMessage) // the disconnect reactions show it
    if (m_pConnectingDialog) {
        m_pConnectingDialog->hideDialog();
    }
}

void TGameClient::onGameSessionDisconnectExpected(bool DisconnectWasExpected)
{
    if (m_pDisconnectReactionController) {
        m_pDisconnectReactionController->setDisconnectExpected(DisconnectWasExpected);
    }
}

void TGameClient::onAbortConnectClientToGameserver()
{
    onGameSessionDisconnected();
    if (m_pAuthenticationProcessController) {
        m_pAuthenticationProcessController->resetAuthentication();
    }
}

void TGameClient::onShowCharacterSelectionDialogRequested()
{
    if (m_pAuthenticationProcessController) {
        m_pAuthenticationProcessController->showCharacterSelection(false);
    }
}

void TGameClient::onRequestLoginWithCredentials(QString AccountName, QString Password)
{
    if (m_pAuthenticationProcessController) {
        m_pAuthenticationProcessController->loginWithCredentials(AccountName, Password);
    }
}

void TGameClient::onGameSessionLoginSuccessful()
{
    updateWindowTitleExtension();
    updateCrashDataCharacter();
}

void TGameClient::onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<creatures::TCreature> pPlayer)
{
    if (m_pConnectingDialog) {
        m_pConnectingDialog->hideDialog();
    }
    // The sidebars check their bounds here once they exist.
    if (const auto player = pPlayer.lock()) {
        Q_EMIT publishGameAction(std::make_shared<input::TGameActionTryToSwitchHotkeySet>(player->getName(), false));
    }
    if (m_pGameWindowController) {
        m_pGameWindowController->setIngameState();
    }
}

void TGameClient::updateWindowTitleExtension()
{
    QString extension;
    if (m_pCurrentGameSession && m_pAuthenticationProcessController) {
        const auto characters = m_pAuthenticationProcessController->getSelectedCharacters();
        if (!characters.empty()) {
            extension = characters.front().m_CharacterName;
        }
    }
    if (m_pPlaceholder) {
        m_pPlaceholder->setProperty("windowTitleExtension", extension);
    }
}

void TGameClient::updateCrashDataCharacter()
{
    shared::TCrashHandler &crashHandler = shared::TCrashHandler::instance();
    if (m_pCurrentGameSession && m_pAuthenticationProcessController &&
        !m_pAuthenticationProcessController->getSelectedCharacters().empty()) {
        const auto character = m_pAuthenticationProcessController->getSelectedCharacters().front();
        crashHandler.setCrashData(shared::crashkeys::Character, character.m_CharacterName);
        crashHandler.setCrashData(shared::crashkeys::Server, character.m_WorldName);
    } else {
        crashHandler.removeCrashData(shared::crashkeys::Character);
        crashHandler.removeCrashData(shared::crashkeys::Server);
        crashHandler.removeCrashData(shared::crashkeys::Position);
    }
}

void TGameClient::onGameSessionDisconnected()
{
    if (!m_pCurrentGameSession) {
        return;
    }
    // The minimap marker, outfit and white/black list dialogs are hidden here too once they
    // exist, and the keyboard status storage lets go of the client.
    for (const auto &dialog : {m_pConnectingDialog, m_pLoginAdviceDialog}) {
        if (dialog) {
            dialog->hideDialog();
        }
    }
    if (!m_SessionQueue.empty()) {
        autoconnectNextGameSessionInQueue(); // the tutorial is followed by the live session this way
        return;
    }
    setCurrentGameSession(nullptr);
    updateWindowTitleExtension();
    updateCrashDataCharacter();
    if (m_ReloginWaitTimer.isActive()) {
        m_ReloginWaitTimer.stop();
        connectClientToGameserverWithExistingCredentials();
    }
}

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
        // The containers' and inventory's cursors, the mouse cursor, the map window and the battle
        // list are updated here, in that order, once their controllers exist; then the option
        // menu and outfit dialogs get the frame's time.
        const qint64 frameTime = m_pClockService->getMilliseconds().count();
        if (m_pEditTextController) {
            m_pEditTextController->updateWithTimestamp(frameTime);
        }
        // The imbuing dialog is timed here once it exists.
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

void TGameClient::showErrorAsPopupAndCriticalLog(QString ErrorMessage)
{
    showErrorPopup(ErrorMessage);
}

gamewindow::TMessageDialogController *TGameClient::showErrorPopup(const QString &message)
{
    qCritical().noquote() << message;
    QQuickWindow *view = window();
    if (!view) {
        return nullptr;
    }
    try {
        auto *dialog = new gamewindow::TMessageDialogController(m_pEngine, view->contentItem(), this);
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

void TGameClient::onSpritesheetUncompressFailed(quint32 SpritesheetID)
{
    qWarning() << "Sprite sheet" << SpritesheetID << "could not be unpacked; patching at the next start";
    const QString text = qtTrId("asset_file_corrupted_please_restart");
    const QColor color(248, 96, 96, 255);
    Q_EMIT publishGameAction(std::make_shared<input::TGameActionSetStatusLine>(text, color));
    Q_EMIT publishGameAction(std::make_shared<input::TGameActionAddTextMessage>(input::GameActionTypeAddTextMessageToChat, text, color));
    shared::TVelmoFileSystemHelper::createForcePatchMarker();
}

void TGameClient::onExitClientRequested()
{
    const bool tutorial = dynamic_cast<tutorial::TTutorialSessiondumpGameSession *>(m_pCurrentGameSession.get());
    if (!m_pCurrentGameSession || !m_pExitDialog) {
        saveMinimapAndWait();
        Q_EMIT clientReadyToClose();
        return;
    }
    using gamewindow::TMessageDialogButton;
    const TMessageDialogButton cancel(gamewindow::MessageDialogButtonCancel, qtTrId("cancel"),
                                      TMessageDialogButton::KeysEscape);
    if (tutorial) {
        m_pExitDialog->showMessage(qtTrId("warning"), qtTrId("quit_game_end_tutorial_warning"),
                                   {TMessageDialogButton(gamewindow::MessageDialogButtonOk,
                                                         qtTrId("quit_game_exit_button"), 0),
                                    cancel});
        return;
    }
    m_pExitDialog->showMessage(
        qtTrId("warning"), qtTrId("quit_game_logout_warning"),
        {TMessageDialogButton(qtTrId("quit_game_exit_button"), QKeySequence(QStringLiteral("E"))),
         TMessageDialogButton(gamewindow::MessageDialogButtonAdditional, qtTrId("quit_game_logout_button"),
                              TMessageDialogButton::KeysReturnEnter),
         cancel});
}

void TGameClient::onConfirmOrCancelExitGame(gamewindow::EMessageDialogButtonIdentifier ButtonIdentifier)
{
    if (m_pExitDialog) {
        m_pExitDialog->hideDialog();
    }
    switch (ButtonIdentifier) {
    case gamewindow::MessageDialogButtonOk:
        saveMinimapAndWait();
        Q_EMIT clientReadyToClose();
        break;
    case gamewindow::MessageDialogButtonAdditional:
        // Logging out ends the session through the quit action; the client stays open.
        Q_EMIT publishGameAction(std::make_shared<input::TGameActionQuitGame>(true));
        break;
    default:
        break;
    }
}

void TGameClient::saveMinimapAndWait()
{
    // Saves every changed minimap tile and waits for the disk I/O, once the minimap exists.
}

bool TGameClient::startPatchingThroughLauncher()
{
    return startPatchingThroughLauncher(nullptr);
}

bool TGameClient::startPatchingThroughLauncher(gamewindow::TMessageDialogController **errorDialog)
{
    const bool started = shared::TVelmoFileSystemHelper::startLauncher(4, QCoreApplication::applicationFilePath());
    if (!started) {
        gamewindow::TMessageDialogController *dialog = showErrorPopup(qtTrId("launcher_start_failed"));
        if (errorDialog) {
            *errorDialog = dialog;
        }
    }
    return started;
}

void TGameClient::onPatchClient()
{
    gamewindow::TMessageDialogController *errorDialog = nullptr;
    if (startPatchingThroughLauncher(&errorDialog) || !errorDialog) {
        Q_EMIT clientReadyToClose();
        return;
    }
    // The user must be able to read why patching did not start; closing waits for the answer.
    qCritical().noquote() << "Patching is asked for by the marker file"
                          << shared::TVelmoFileSystemHelper::getDefaultBaseDirectory().filePath(
                                 shared::filenames::ForcePatchMarker)
                          << "or by the assets; remove the marker to start without patching.";
    connect(errorDialog, &gamewindow::TMessageDialogController::buttonClicked, this,
            [this] { Q_EMIT clientReadyToClose(); });
}

void TGameClient::onTryToPatchClient()
{
    saveMinimapAndWait();
    if (startPatchingThroughLauncher()) {
        Q_EMIT clientReadyToClose();
    }
}

void TGameClient::onOpenLauncherRequested()
{
    saveMinimapAndWait();
    if (shared::TVelmoFileSystemHelper::startLauncher(3, QString())) {
        Q_EMIT clientReadyToClose();
    } else {
        showErrorAsPopupAndCriticalLog(qtTrId("launcher_start_failed"));
    }
}

void TGameClient::onSendCrashReportRequested(bool SendReport)
{
    if (m_pCrashReportFlow) {
        m_pCrashReportFlow->onSendCrashReportRequested(SendReport);
    }
}

} // namespace velmo::client
