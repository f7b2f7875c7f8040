/*
 * Builds the long-lived services of the client and brings its window up in stages. initGameClient
 * makes the minimap storages, the services and the timers; connectAssetManager ties asset loading
 * to the sprite sheets and appearances; continueStartUp wires the window for the start mode,
 * either at once or, when an older client's configuration needs the appearance catalogue, after
 * the assets are complete. Both later stages use services the first one made, so the order is
 * fixed. Members share ownership of the services, and a few of these also sit in process-wide
 * slots that the destructor empties.
 */
#include "TGameClient.h"
#include <chrono>
#include <exception>
#include <stdexcept>
#include <utility>
#include <QDebug>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include "appearances/AppearanceEnumerations.h"
#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearanceInstanceTracker.h"
#include "appearances/TAppearanceType.h"
#include "appearances/TAppearancesManager.h"
#include "assets/TAssetFileSystemHelper.h"
#include "assets/TAssetHandler.h"
#include "assets/TAssetManager.h"
#include "chat/TChatModeManager.h"
#include "chat/TWhiteBlacklist.h"
#include "config/EControlScheme.h"
#include "config/TClientOptions.h"
#include "config/TGeneralOptions.h"
#include "config/TOptionsRecordBase.h"
#include "config/TStandAloneClientConfigConverter.h"
#include "config/TStandAloneClientHotkeyConverter.h"
#include "config/TStatusOptions.h"
#include "config/TVelmoConfig.h"
#include "creatures/CreatureMarkSettings.h"
#include "effects/NumericalEffectSettings.h"
#include "game/IGameSession.h"
#include "game/TGameActionRouter.h"
#include "game/TPremiumTimeStorage.h"
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/base/TClosingClickGuard.h"
#include "gamewindow/base/TDialogStackController.h"
#include "gamewindow/base/TMouseCursorController.h"
#include "input/MouseBindingTables.h"
#include "input/TClipboardGameActionHandler.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "input/TOpenWebsiteGameActionHandler.h"
#include "minimap/TMinimapDiskIOAsync.h"
#include "minimap/TStandAloneClientMinimapConverter.h"
#include "qmlcomponents/IMouseCursor.h"
#include "renderer/TAppearanceInstanceSpriteInfoTextureProvider.h"
#include "renderer/TAppearanceInstanceSpriteResolver.h"
#include "shared/TClipboardHelper.h"
#include "shared/TClockService.h"
#include "shared/TDownloadPool.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TJsonDocumentHttpPostSender.h"
#include "shared/TRandomNumberGenerator.h"
#include "shared/TRingBufferStopWatch.h"
#include "sprites/TSpritesheetCache.h"
#include "sprites/TSpritesheetDecompressorThreadpool.h"
#include "sprites/TSpritesheetManager.h"
#include "systemsurvey/TFPSCounter.h"
#include "systemsurvey/TFPSHistory.h"
#include "systemsurvey/TFPSHistoryController.h"
#include "systemsurvey/TFPSHistoryUploader.h"
#include "systemsurvey/TSlidingFPSCounter.h"
#include "systemsurvey/TSystemSurveyValueRetriever.h"
#include "velmoshared/ClientFileNames.h"
#include "velmoshared/ConfigKeys.h"
#include "velmoshared/ProcessWideInstances.h"
#include "velmoshared/RootContextPropertyNames.h"
#include "velmoshared/TCrashReportFlow.h"
#include "velmoshared/TPerformanceReport.h"
#include "velmoshared/TVelmoClipboardHelper.h"
#include "velmoshared/TVelmoFileSystemHelper.h"
#include "velmoshared/TVelmoUrlTools.h"
#include "velmoshared/resourceshelper/ImageProviders.h"
#include "worldmap/items/SpeechBubbleSettings.h"
#include "client/GameClientWiring.h"
#include "client/QtRenderer.h"

namespace velmo::client {

// Only stores what it is given. The services stay null until initGameClient, so neither
// connectAssetManager nor continueStartUp may run before it.
TGameClient::TGameClient(QQmlEngine *engine, QQuickItem *placeholder,
                         std::shared_ptr<shared::TVelmoFileSystemHelper> fileSystemHelper,
                         std::shared_ptr<config::TVelmoConfig> config, std::shared_ptr<config::TClientOptions> options,
                         std::shared_ptr<shared::TDownloadPool> downloadPool, QObject *parent)
    : QObject(parent), m_pEngine(engine), m_pPlaceholder(placeholder), m_pFileSystemHelper(std::move(fileSystemHelper)),
      m_pConfig(std::move(config)), m_pClientOptions(std::move(options)), m_pDownloadPool(std::move(downloadPool))
{
}

// The body runs before any member is destroyed, so each step still finds the other services alive.
// A slot compared here is emptied only while it holds this client's own object; one that was
// refilled by another owner is left alone.
TGameClient::~TGameClient()
{
    // The application's exit waits for the global thread pool, where sheets decode: none of
    // them may hold it up, and no sheet is shown any more.
    if (m_pSpritesheetDecompressor) {
        // The pool is null when the client is destroyed without createServices having made it,
        // hence the check.
        m_pSpritesheetDecompressor->cancelDecoding();
    }
    // The sidebars' managers store the layout and tell the button bar and this client about the
    // widgets they close as they go: while everything they tell still exists.
    m_pSidebarWidgetsManager.reset();
    // Left to implicit destruction, both managers would go only after the members declared below
    // them, such as the container storage and store dialog controllers, had already been released.
    m_pSidebarPanelsManager.reset();
    // The animator slot must not outlive the services it was filled from.
    if (shared::instances::AnimatorRandomNumberGenerator == m_pRandomNumberGenerator) {
        shared::instances::AnimatorRandomNumberGenerator.reset();
    }
    // Two null pointers compare equal as well; the reset then changes nothing.
    if (gamewindow::instances::DialogStack == m_pDialogStack) {
        gamewindow::instances::DialogStack.reset();
    }
    releaseInstance(gamewindow::instances::ClosingClickGuard, m_pClosingClickGuard);
    releaseInstance(gamewindow::instances::ContextMenu, m_pContextMenuController);
    // The same cursor controller sits in two slots, this one and the game window's below. Both
    // have to be emptied, since a shared pointer left in either would keep the controller alive
    // beyond this client.
    if (qmlcomponents::instances::MouseCursor == m_pMouseCursorController) {
        qmlcomponents::instances::MouseCursor.reset();
    }
    releaseInstance(gamewindow::instances::MouseCursor, m_pMouseCursorController);
    releaseInstance(gamewindow::instances::TextCopy, m_pTextCopyController);
}

// Sets the timers up without starting any of them. All are single-shot, so each further run needs
// a new start.
void TGameClient::initGameClient()
{
    createMinimapStorages();
    createServices();

    m_FrameLimiterTimer.setSingleShot(true);
    // The interval decides when the next frame step runs. Qt's default coarse type allows itself
    // about 5 percent of deviation, 1 ms in a 20 ms slot, which would make the pacing uneven.
    m_FrameLimiterTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_FrameLimiterTimer, &QTimer::timeout, this, &TGameClient::onBeforeRenderFrameMainThread);
    m_FrameWatchdogTimer.setSingleShot(true);
    m_FrameWatchdogTimer.setInterval(s_FrameWatchdogMs);
    // The watchdog ends in the same slot as the limiter, so a frame step runs the same code
    // whichever of the two timers fired.
    connect(&m_FrameWatchdogTimer, &QTimer::timeout, this, &TGameClient::onBeforeRenderFrameMainThread);
    m_ReloginWaitTimer.setSingleShot(true);
    m_ReloginWaitTimer.setInterval(s_ReloginWaitMs);
    m_ConnectTimer.setSingleShot(true);
    m_ConnectTimer.setInterval(1);
    connect(&m_ConnectTimer, &QTimer::timeout, this, &TGameClient::onConnectClientToGameserver);
}

// Must run once only, as a second call would double the connections to the client options. A
// member that is still null when it is passed to a make_shared call is handed on as null without
// any compiler message, so a new service belongs below everything it takes.
void TGameClient::createServices()
{
    // Services come in the order of their dependencies.
    m_pGameActionRouter = std::make_shared<game::TGameActionRouter>();
    m_pClipboardHelper = std::make_shared<shared::TClipboardHelper>();
    m_pUrlTools = std::make_shared<shared::TVelmoUrlTools>();
    m_pVelmoClipboardHelper = std::make_shared<shared::TVelmoClipboardHelper>(m_pClipboardHelper, m_pUrlTools);
    m_pWhiteBlacklist = std::make_shared<chat::TWhiteBlacklist>(m_pClientOptions);
    m_pWhiteBlacklist->loadFromOptions();

    m_pMouseInputMapper = std::make_shared<input::TMouseInputToGameActionMapper>();
    m_pMouseInputMapper->addControlScheme(config::ControlSchemeClassic, input::classicMouseBindings());
    m_pMouseInputMapper->addControlScheme(config::ControlSchemeLegacy, input::legacyMouseBindings());
    m_pMouseInputMapper->addControlScheme(config::ControlSchemeLeftSmartClick, input::leftSmartClickMouseBindings());
    connect(m_pClientOptions.get(), &config::TClientOptions::generalOptionsChanged, this,
            &TGameClient::onGeneralOptionsChanged);
    // The signal tells only of later changes, so the scheme already stored is selected by this
    // direct call. It follows the three registrations because the selection picks among them.
    onGeneralOptionsChanged();

    // These values go into process-wide variables once, at start-up. Unlike the creature mark
    // options below, no signal connected here refreshes them.
    creatures::instances::TemporaryMarkDisplayDurationMs = m_pConfig->getInt64(
        shared::configkeys::SectionGraphics, shared::configkeys::TemporaryMarkDisplayDurationMsec, 1000);
    effects::instances::NumericalEffectDisplayDurationMs = m_pConfig->getInt64(
        shared::configkeys::SectionGraphics, shared::configkeys::NumericalEffectDisplayDurationMsec, 1000);
    effects::instances::NumericalEffectMergeDurationMs = m_pConfig->getInt64(
        shared::configkeys::SectionGraphics, shared::configkeys::NumericalEffectMergeDurationMsec, 100);
    worldmap::instances::ShowSpeechBubbleBoundingRect = m_pConfig->getBool(
        shared::configkeys::SectionDebug, shared::configkeys::ShowSpeechBubbleBoundingRect, false);
    // The options dialog writes the option records' properties directly; their own change
    // signals cover that, the client options' signal covers a whole group replaced.
    connect(m_pClientOptions.get(), &config::TClientOptions::clientOptionsChanged, this,
            &TGameClient::onCreatureMarkOptionsChanged);
    // The casts give both elements one type. Without them the braced list would hold two different
    // pointer types and the loop could not deduce what it iterates over.
    for (config::TOptionsRecordBase *record :
         {static_cast<config::TOptionsRecordBase *>(m_pClientOptions->getStatusOptions()),
          static_cast<config::TOptionsRecordBase *>(m_pClientOptions->getGeneralOptions())}) {
        connect(record, &config::TOptionsRecordBase::changed, this, &TGameClient::onCreatureMarkOptionsChanged);
    }
    onCreatureMarkOptionsChanged();
    m_pChatModeManager = std::make_shared<chat::TChatModeManager>();
    connect(this, &TGameClient::currentGamesessionDisconnected, m_pChatModeManager.get(),
            &chat::TChatModeManager::onCurrentGamesessionDisconnected);

    m_pAssetManager = std::make_shared<assets::TAssetManager>(std::make_shared<assets::TAssetFileSystemHelper>(
        m_pFileSystemHelper->getBaseDirectory(), shared::filenames::AssetsFolder,
        std::make_shared<shared::TFileSystemHelper>()));
    // The machine's memory sizes the cache; the survey's retriever is wanted for that figure only.
    const quint64 totalPhysicalMemory = systemsurvey::TSystemSurveyValueRetriever().totalPhysicalMemory();
    // The sheet manager shares this pool; the client keeps its own pointer so that the destructor
    // can cancel the decoding directly.
    m_pSpritesheetDecompressor =
        std::make_shared<sprites::TSpritesheetDecompressorThreadpool>(sprites::TSpritesheetDecompressor::MaxSheetFileBytes);
    m_pSpritesheetManager = std::make_shared<sprites::TSpritesheetManager>(
        m_pSpritesheetDecompressor,
        std::make_shared<sprites::TSpritesheetCache>(m_pConfig->getSpritesheetCacheSize(totalPhysicalMemory)));
    connect(m_pSpritesheetManager.get(), &sprites::TSpritesheetManager::spritesheetUncompressFailed, this,
            &TGameClient::onSpritesheetUncompressFailed);

    // One clock serves the stopwatch, both FPS counters, the FPS history and the premium time
    // storage, so it is made ahead of them all.
    m_pClockService = std::make_shared<shared::TClockService>();
    m_pRenderStopWatch = std::make_shared<shared::TRingBufferStopWatch>(s_RenderStopWatchSamples, m_pClockService);
    m_pAppearancesManager = std::make_shared<appearances::TAppearancesManager>();
    // The tracker asks for the sheets of every appearance type that comes into use.
    m_pAppearanceInstanceTracker =
        std::make_shared<appearances::TAppearanceInstanceTracker>(m_pAppearancesManager->getSpritesheetMapping());
    // The call matters for the request it makes, so its result is dropped. The lambda captures a
    // bare pointer because a shared one would let the connection keep the manager alive. With the
    // manager as the context object, Qt cuts the connection when the manager is destroyed, and the
    // pointer is not used after that.
    connect(m_pAppearanceInstanceTracker.get(), &appearances::TAppearanceInstanceTracker::loadSpritesheetWithID,
            m_pSpritesheetManager.get(), [pSheets = m_pSpritesheetManager.get()](sprites::TSpritesheetID SpritesheetID) {
                pSheets->getSpritesheet(SpritesheetID);
            });
    m_pAppearanceInstanceFactory = std::make_shared<appearances::TAppearanceInstanceFactory>(
        m_pAppearancesManager, m_pAppearanceInstanceTracker);

    m_pSlidingFPSCounter = std::make_shared<systemsurvey::TSlidingFPSCounter>(s_SlidingFPSWindow, m_pClockService);
    m_pFPSCounter = std::make_shared<systemsurvey::TFPSCounter>(m_pClockService);
    m_pFPSHistory = std::make_shared<systemsurvey::TFPSHistory>(m_pFPSCounter, m_pClockService);
    m_pFPSHistoryPostSender = std::make_shared<shared::TJsonDocumentHttpPostSender>();
    m_pFPSHistoryUploader = std::make_shared<systemsurvey::TFPSHistoryUploader>(m_pConfig->getFpsHistoryRecipient(),
                                                                                m_pFPSHistoryPostSender);
    // Nothing is sampled or sent yet: the periodic work begins with the timers in startFpsHistory.
    m_pFPSHistoryController = std::make_shared<systemsurvey::TFPSHistoryController>(
        m_pFPSHistoryUploader, m_pFPSHistory, activeRendererId());
    // Has to come before the dialog stack, which takes the event filter manager made in this call.
    createKeyboardServices();
    m_pPremiumTimeStorage = std::make_shared<game::TPremiumTimeStorage>(m_pClockService);
    m_pOpenWebsiteGameActionHandler = std::make_shared<input::TOpenWebsiteGameActionHandler>(m_pConfig);
    m_pClipboardGameActionHandler =
        std::make_shared<input::TClipboardGameActionHandler>(m_pVelmoClipboardHelper, m_pClientOptions, m_pUrlTools);
    m_pRandomNumberGenerator = std::make_shared<shared::TRandomNumberGenerator>();
    // The slot shares ownership of the generator. Every slot filled in this method needs its
    // matching release in the destructor, or the object outlives the client.
    shared::instances::AnimatorRandomNumberGenerator = m_pRandomNumberGenerator;
    m_pAppearanceInstanceFactory->setMissileFlyDelay(m_pConfig->getMissileFlyDelayMsec());
    m_pDialogStack = std::make_shared<gamewindow::TDialogStackController>(m_pEventFilterManager);
    gamewindow::instances::DialogStack = m_pDialogStack;
    m_pClosingClickGuard = std::make_shared<gamewindow::TClosingClickGuard>();
    gamewindow::instances::ClosingClickGuard = m_pClosingClickGuard;
}

// Call it before the asset manager is started: Qt does not repeat a signal for a receiver
// connected later, so metadata or asset data announced earlier would never reach the handler.
void TGameClient::connectAssetManager()
{
    // Held as a member because Qt drops the connections as soon as the handler is destroyed; a
    // local pointer would leave the signals without a receiver.
    m_pAssetHandler = std::make_shared<assets::TAssetHandler>(m_pSpritesheetManager, m_pAppearancesManager);
    connect(m_pAssetManager.get(), &assets::TAssetManager::spritesheetMetadataComplete, m_pAssetHandler.get(),
            &assets::TAssetHandler::handleSpritesheetMetadata);
    connect(m_pAssetManager.get(), &assets::TAssetManager::assetDataAccessible, m_pAssetHandler.get(),
            &assets::TAssetHandler::handleAssetData);
    connect(m_pAssetManager.get(), &assets::TAssetManager::assetsComplete, this, &TGameClient::onAssetsComplete);
    // The reason is in the log already; patching repairs whatever it was.
    connect(m_pAssetManager.get(), &assets::TAssetManager::error, this, &TGameClient::onPatchClient);
}

// The final state needs nothing here, as a window start-up that waits for the assets listens to
// the same signal through its own connection in continueStartUp.
void TGameClient::onAssetsComplete()
{
    if (m_pAssetManager->getState() == assets::TAssetManager::COMPLETE) {
        return;
    }
    // Loading is told to stop and the minimap is saved before the signal goes out, because the
    // signal declares the client ready to close. Once startFpsHistory has run, it also triggers
    // the last upload of the FPS history.
    m_pAssetManager->requestStop();
    saveMinimapAndWait();
    Q_EMIT clientReadyToClose();
}

// Makes what all start modes share, then wires the window directly or leaves that to a queued
// handler. On both paths a standard exception ends in the error pop-up and the log instead of
// escaping into the event loop. What was made before the failure stays in place.
void TGameClient::continueStartUp()
{
    try {
        m_pSpriteResolver = std::make_shared<renderer::TAppearanceInstanceSpriteResolver>(m_pSpritesheetManager);
        shared::registerImageProviders(m_pEngine);
        m_pPerformanceReport = std::make_shared<shared::TPerformanceReport>();
        m_SessiondumpPlaybackTimer.setInterval(s_SessiondumpPlaybackMs);
        // The timer runs whether or not there is a session. A tick without one does nothing, so
        // the timer needs no attention when sessions come and go.
        connect(&m_SessiondumpPlaybackTimer, &QTimer::timeout, this, [this] {
            if (m_pCurrentGameSession) {
                m_pCurrentGameSession->advanceSessiondumpPlayback();
            }
        });
        m_SessiondumpPlaybackTimer.start();

        // Only start mode 0 imports anything, so modes 1 and 2 wire their window at once, even
        // while assets are still loading.
        if (m_StartMode == 0 && importMustWaitForAssets()) {
            // Queued: completion is announced before the last file is handed over, and that file
            // may be the catalogue.
            connect(
                m_pAssetManager.get(), &assets::TAssetManager::assetsComplete, this,
                [this] {
                    // The outer try block has been left by the time this runs, and Qt does not
                    // support exceptions thrown out of a slot, so the deferred path needs a
                    // handler of its own.
                    try {
                        importAndWireWindow();
                    } catch (const std::exception &error) {
                        showErrorAsPopupAndCriticalLog(QString::fromUtf8(error.what()));
                    }
                },
                Qt::QueuedConnection);
            // Going on from here would wire the window now and a second time when the assets
            // complete.
            return;
        }
        importAndWireWindow();
    } catch (const std::exception &error) {
        showErrorAsPopupAndCriticalLog(QString::fromUtf8(error.what()));
    }
}

// Any one of three findings makes waiting pointless: the import was done before, the assets are
// already complete, or there is no older configuration file. An older automap directory alone does
// not cause a wait, because its converter works on the minimap storages and takes no appearance
// data.
bool TGameClient::importMustWaitForAssets() const
{
    // The older client's object hotkeys take their use and liquid kinds from the appearance
    // catalogue, which is one of the asset files. The game window waits with the import: its
    // panels, minimap and sidebars take their settings when they are made, and store their own
    // at exit.
    return !m_pClientOptions->hasConvertedLegacyConfiguration() &&
           m_pAssetManager->getState() != assets::TAssetManager::COMPLETE &&
           !m_pFileSystemHelper->getLegacyConfigFile().isEmpty();
}

void TGameClient::importAndWireWindow()
{
    if (m_StartMode == 0) {
        // What the import could not take over must not keep the game window away.
        try {
            importOlderClientConfiguration();
        } catch (const std::exception &error) {
            qCritical() << "Importing the older client's configuration failed:" << error.what();
        }
    }
    // Modes 0 and 2 get the same game window and differ here only in the import above. Any other
    // value, 3 for example, throws; the handlers in continueStartUp catch that, and the texture
    // provider below is then not made.
    switch (m_StartMode) {
    case 0:
    case 2:
        wireGameWindow();
        break;
    case 1:
        wireMapWindowOnly();
        break;
    default:
        throw std::logic_error("can't happen");
    }
    if (QQuickWindow *view = window()) {
        // Made only when there is a window to make it for. A context property does not own the
        // object behind it, so the member has to keep the provider alive for as long as QML may
        // use it.
        m_pSpriteInfoTextureProvider =
            std::make_shared<renderer::TAppearanceInstanceSpriteInfoTextureProvider>(view, m_pSpriteResolver);
        m_pEngine->rootContext()->setContextProperty(shared::rootcontext::AppearanceInstanceSpriteInfoTextureProvider,
                                                     m_pSpriteInfoTextureProvider.get());
    }
}

// The placeholder is a QPointer and turns null when the item is destroyed, and an item that is in
// no scene has no window. Callers must expect null in both cases.
QQuickWindow *TGameClient::window() const
{
    return m_pPlaceholder ? m_pPlaceholder->window() : nullptr;
}

// May be called again with other rates: the timers restart with the new intervals, and the unique
// connections keep a second call from doubling each sample and upload.
void TGameClient::startFpsHistory(shared::TMilliseconds sampleRate, shared::TSeconds uploadRate)
{
    m_FpsSampleTimer.setInterval(static_cast<int>(sampleRate.count()));
    connect(&m_FpsSampleTimer, &QTimer::timeout, m_pFPSHistory.get(),
            &systemsurvey::TFPSHistory::sampleCurrentFPSInformationAndClearFPSCounter, Qt::UniqueConnection);
    m_FpsSampleTimer.start();
    // QTimer counts in int milliseconds, so an upload rate of 60 s becomes 60000. The largest
    // value that fits is 2147483647 ms, a little under 25 days.
    m_FpsUploadTimer.setInterval(
        static_cast<int>(std::chrono::duration_cast<shared::TMilliseconds>(uploadRate).count()));
    connect(&m_FpsUploadTimer, &QTimer::timeout, m_pFPSHistoryController.get(),
            &systemsurvey::TFPSHistoryController::uploadHistoryAndClearIt, Qt::UniqueConnection);
    // The samples of the last period would be lost at a disconnect or at exit otherwise.
    connect(this, &TGameClient::currentGamesessionDisconnected, m_pFPSHistoryController.get(),
            &systemsurvey::TFPSHistoryController::uploadHistoryAndClearIt, Qt::UniqueConnection);
    connect(this, &TGameClient::clientReadyToClose, m_pFPSHistoryController.get(),
            &systemsurvey::TFPSHistoryController::uploadHistoryAndClearIt, Qt::UniqueConnection);
    m_FpsUploadTimer.start();
}

// Takes over the older client's options and its minimap, each only where its path was found. The
// options converter asks back for the flags of an object type, which is why the catalogue has to
// be read before a configuration file is converted.
void TGameClient::importOlderClientConfiguration()
{
    if (m_pClientOptions->hasConvertedLegacyConfiguration()) {
        return;
    }
    const QString legacyConfig = m_pFileSystemHelper->getLegacyConfigFile();
    if (!legacyConfig.isEmpty()) {
        // An id the catalogue lacks gets the empty fallback type, which has no flags.
        config::TStandAloneClientConfigConverter converter(
            [pFactory = m_pAppearanceInstanceFactory](quint16 objectTypeId) {
                const auto *pType = pFactory->getAppearanceType(appearances::EAppearanceCategory::Object, objectTypeId);
                return config::TObjectTypeFlags{pType->isMultiUse(), pType->isLiquid()};
            });
        // Writes straight into the live options, which the game window reads when it is wired
        // afterwards. An exception here skips the minimap import too.
        converter.convert(legacyConfig, *m_pClientOptions);
    }
    const QString legacyAutomap = m_pFileSystemHelper->getLegacyAutomapDirectory();
    if (!legacyAutomap.isEmpty()) {
        minimap::TStandAloneClientMinimapConverter(m_pMinimapTileStorage, m_pMinimapMarkerStorage, m_pMinimapDiskIO)
            .readAutomapDirectory(legacyAutomap);
    }
    // Reached only when nothing above threw, so after a failure the import does not count as done.
    // The flag is also set when neither path was found; later calls then return at once, even if
    // an older configuration has turned up since.
    m_pClientOptions->setConvertedLegacyConfiguration(true);
}

// Runs on the signal and directly from createServices. The scheme is a number from the options,
// and a failed selection costs only a warning; an escaping exception would break off
// createServices halfway.
void TGameClient::onGeneralOptionsChanged()
{
    try {
        m_pMouseInputMapper->selectControlScheme(
            static_cast<int>(m_pClientOptions->getGeneralOptions()->getControlScheme()));
    } catch (const std::exception &error) {
        qWarning() << "Cannot select the control scheme:" << error.what();
    }
}

// Copies the flags into process-wide variables, which go stale unless this runs after each change.
// It rewrites all three whatever changed, so every option signal can lead here.
void TGameClient::onCreatureMarkOptionsChanged()
{
    creatures::instances::ShowFrames = m_pClientOptions->getStatusOptions()->showFrames();
    creatures::instances::ShowFramesPvp = m_pClientOptions->getStatusOptions()->showFramesPvp();
    creatures::instances::HighlightMouseTarget = m_pClientOptions->getGeneralOptions()->highlightMouseTarget();
}

// Without a crash report flow there is nothing to answer, and the request is ignored.
void TGameClient::onSendCrashReportRequested(bool SendReport)
{
    if (m_pCrashReportFlow) {
        m_pCrashReportFlow->onSendCrashReportRequested(SendReport);
    }
}

} // namespace velmo::client
