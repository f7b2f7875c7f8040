/*
 * Sets up the services, the Qt graphics settings and the QML window of the client, then starts the
 * game client inside that window. The constructor prepares what must exist before any window;
 * loadClientWindow then leads through initClientWindow to createGameClient. Window geometry
 * travels both ways: it is restored from the options, and later changes return to them through a
 * short timer. Closing runs from the close filter to the game client, which reports when it is
 * ready; then the window closes, the event loop quits, and the client and the engine are destroyed
 * before the options are saved a last time.
 */
#include "TGameApplication.h"
#include <stdexcept>
#include <QDebug>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSurfaceFormat>
#include <QSysInfo>
#include <google/protobuf/stubs/common.h>
#include "assets/TAssetManager.h"
#include "client/QtRenderer.h"
#include "client/TCommandLine.h"
#include "client/TGameClient.h"
#include "client/TPreventCloseEventFilter.h"
#include "client/TTextureAtlasProbe.h"
#include "client/TTranslationLoader.h"
#include "config/TClientOptions.h"
#include "config/TVelmoConfig.h"
#include "gamewindow/sidebar/TSidebarManager.h"
#include "gamewindow/QmlTypeRegistration.h"
#include "shared/FirstInstanceTester.h"
#include "shared/Logging.h"
#include "shared/QNetworkAccessManagerWrapper.h"
#include "shared/TDownloadPool.h"
#include "shared/TFileSystemHelper.h"
#include "velmoshared/ClientColors.h"
#include "velmoshared/ClientFileNames.h"
#include "velmoshared/HardwareIdentity.h"
#include "velmoshared/RootContextPropertyNames.h"
#include "velmoshared/TCrashHandler.h"
#include "velmoshared/TVelmoFileSystemHelper.h"
#include "velmoshared/VersionConstants.h"
#include "velmoshared/resourceshelper/ResourcePacks.h"

namespace velmo::client {
namespace {

// Counted from the last change, so a drag that sends many move signals ends in one write to the
// options.
constexpr int s_WindowChangedReactionMs = 50;
const QUrl s_ClientWindowUrl(QStringLiteral("qrc:/qml/clientwindow.qml"));

// Gives null when the window has no screen or no screen bears the stored name, for example after a
// monitor was unplugged; the caller then leaves the window on its present screen.
QScreen *findScreenByName(QQuickWindow *window, const QString &name)
{
    if (!window->screen()) {
        return nullptr;
    }
    for (QScreen *screen : window->screen()->virtualSiblings()) {
        if (screen->name() == name) {
            return screen;
        }
    }
    return nullptr;
}

} // namespace

TGameApplication::TGameApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    // The file system helper comes first because the configuration, the options and the
    // translation loader are all built on it.
    m_pFileSystemHelper = std::make_shared<shared::TVelmoFileSystemHelper>(
        shared::TVelmoFileSystemHelper::getDefaultBaseDirectory(), std::make_shared<shared::TFileSystemHelper>());
    m_pConfig = std::make_shared<config::TVelmoConfig>(m_pFileSystemHelper);
    m_pClientOptions = std::make_shared<config::TClientOptions>(m_pFileSystemHelper);
    m_pTranslationLoader = std::make_unique<TTranslationLoader>(m_pFileSystemHelper);

    auto accessManager =
        std::make_shared<shared::QNetworkAccessManagerWrapper>(std::make_shared<QNetworkAccessManager>());
    m_pDownloadPool = std::make_shared<shared::TDownloadPool>(static_cast<int>(m_pConfig->getMaxConcurrentDownloads()),
                                                              accessManager);

    m_pCloseFilter = new TPreventCloseEventFilter(this);
    m_pInstanceMarker = std::make_unique<shared::FirstInstanceTester>();
    setApplicationName(QStringLiteral("Velmo"));

    m_ClientWindowChangedReactionTimer.setInterval(s_WindowChangedReactionMs);
    m_ClientWindowChangedReactionTimer.setSingleShot(true);
    connect(&m_ClientWindowChangedReactionTimer, &QTimer::timeout, this,
            &TGameApplication::onDelayedCliendWindowChanged);
    connect(this, &QCoreApplication::aboutToQuit, this, &TGameApplication::onAboutToQuit);
    connect(m_pCloseFilter, &TPreventCloseEventFilter::preventedClose, this, &TGameApplication::onRequestClose);

    // What was loaded, migrated or defaulted is on disk from the start.
    m_pClientOptions->saveToJsonFile();

    // This must precede chooseRenderer, whose desktop OpenGL probe may already create a context.
    qputenv("QT_OPENGL_BUGLIST",
            m_pFileSystemHelper->getConfFilePath(shared::filenames::GpuBlacklistJson).toLocal8Bit());
    chooseRenderer();
    // Qt Quick picks its render loop once, when it is first needed, so the variable has to be set
    // before any Quick window exists.
    qputenv("QSG_RENDER_LOOP", m_pConfig->getRenderLoopType().toLocal8Bit());
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(m_pClientOptions->getGraphicsOptions().m_VSync ? 1 : 0);
    // Only windows created afterwards take up the default format. An interval of 1 waits for the
    // vertical refresh, 0 does not.
    QSurfaceFormat::setDefaultFormat(format);

    m_pEngine = new QQmlEngine();

    const TCommandLine commandLine = TCommandLine::parse(arguments());
    m_StartMode = commandLine.m_StartMode;
    m_FpsTransmission = commandLine.m_FpsTransmission;

    // Comes after chooseRenderer, because the crash data records the id of the renderer that was
    // applied.
    initCrashReportData(m_pFileSystemHelper->getCrashdumpDirectory().absolutePath());
    shared::TCrashHandler::instance().clearStartUpFlag();

    shared::configureLogging(m_pFileSystemHelper->getLogDirectory().filePath(shared::filenames::ClientLog));
    // Pictures before types: no view may exist before both are there. A missing pack ends
    // start-up here.
    shared::registerResourcesBinaryFiles({QStringLiteral("graphics")});
    gamewindow::registerQmlTypes();
}

TGameApplication::~TGameApplication()
{
    // An exception that left the destructor would end the process, so a failed save is only
    // logged.
    try {
        m_pClientOptions->saveToJsonFile();
    } catch (const std::exception &) {
        qWarning() << "Failed to save client options to disk!";
    }
    // Frees protobuf's global data; no protobuf message may be used after this.
    google::protobuf::ShutdownProtobufLibrary();
}

void TGameApplication::chooseRenderer()
{
    auto renderer = static_cast<EQtRenderer>(m_pClientOptions->getGraphicsOptions().m_Renderer);
    // The automatic choice is resolved before it is applied, so that activeRendererId reports a
    // concrete renderer and not the number of Automatic.
    if (renderer == EQtRenderer::Automatic) {
        renderer = resolveAutomaticRenderer();
    }
    applyRendererSelection(renderer);
}

void TGameApplication::initCrashReportData(const QString &crashDumpDirectory)
{
    shared::TCrashHandler &handler = shared::TCrashHandler::instance();
    handler.install(crashDumpDirectory);
    handler.setCrashData(shared::crashkeys::ProductName, shared::version::ProductName);
    handler.setCrashData(shared::crashkeys::Version, shared::crashkeys::VersionPattern.arg(
                                                         shared::version::ClientVersion, shared::version::BuildNumber));
    handler.setCrashData(shared::crashkeys::HardwareID, shared::hardwareId());
    handler.setCrashData(shared::crashkeys::OperatingSystem, QSysInfo::prettyProductName());
    handler.setCrashData(shared::crashkeys::EngineID, QString::number(activeRendererId()));
}

// Fails in two ways: a component with errors throws, while one that is not ready, or whose root
// object is no QQuickWindow, returns false. The game client is created only on success.
bool TGameApplication::loadClientWindow()
{
    // Fixes number and date formats for every default-constructed QLocale, whatever the machine's
    // own settings, and does so before any QML is loaded.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Missing translations do not stop the start; the window loads anyway.
    if (!m_pTranslationLoader->load()) {
        qWarning() << "Loading of translations failed!";
    }
    QQmlComponent component(m_pEngine, s_ClientWindowUrl, this);
    if (component.isError()) {
        qCritical() << "Component creation error for " << s_ClientWindowUrl << "\n" << component.errors();
        throw std::runtime_error(component.errorString().toStdString());
    }
    if (!component.isReady()) {
        qCritical() << component.errors();
        return false;
    }
    QObject *created = component.create();
    m_pClientWindow = qobject_cast<QQuickWindow *>(created);
    // The cast gives null both when nothing was created and when the root has another type; in the
    // second case the object belongs to this method and must be deleted.
    if (!m_pClientWindow) {
        qCritical() << "Component creation error: " << component.errors();
        delete created;
        return false;
    }
    // The content item exists only once the window does, so the property cannot be set before the
    // component is created.
    m_pEngine->rootContext()->setContextProperty(shared::rootcontext::ClientRootQmlObject,
                                                 m_pClientWindow->contentItem());
    TTextureAtlasProbe::probeWhenReady(m_pClientWindow, QSize(static_cast<int>(m_pConfig->getQsgAtlasWidth()),
                                                              static_cast<int>(m_pConfig->getQsgAtlasHeight())));
    m_pClientWindow->setColor(shared::colors::GameWindowOutside);
    initClientWindow();
    return true;
}

void TGameApplication::initClientWindow()
{
    // Restored before the change signals are connected, so that the first placement does not start
    // the timer that writes geometry back.
    restoreClientWindowGeometry();
    connect(m_pClientOptions.get(), &config::TClientOptions::graphicsOptionsChanged, this,
            &TGameApplication::restoreClientWindowGeometry);
    // These four signals share one signature, which lets a single loop connect them;
    // windowStateChanged carries a different argument and is connected on its own.
    for (auto signal : {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged}) {
        connect(m_pClientWindow, signal, this, &TGameApplication::startClientWindowChangedReactionTimer);
    }
    connect(m_pClientWindow, &QWindow::windowStateChanged, this,
            &TGameApplication::startClientWindowChangedReactionTimer);
    m_pPlaceholder = m_pClientWindow->findChild<QQuickItem *>(QStringLiteral("placeholder"));
    m_pClientWindow->installEventFilter(m_pCloseFilter);
    createGameClient();
}

// Creates the client, connects it and starts it, in that order. The client stays alive until
// onAboutToQuit deletes it.
void TGameApplication::createGameClient()
{
    m_pGameClient =
        new TGameClient(m_pEngine, m_pPlaceholder, m_pFileSystemHelper, m_pConfig, m_pClientOptions, m_pDownloadPool);
    // Connected before initGameClient, so that a request to close or a failed save during start-up
    // is not missed.
    connect(m_pGameClient, &TGameClient::clientReadyToClose, this, &TGameApplication::onClientPluginReadyToClose);
    connect(m_pClientOptions.get(), &config::TClientOptions::failedToSaveClientOptions, m_pGameClient,
            &TGameClient::showErrorAsPopupAndCriticalLog);
    connect(m_pGameClient, &TGameClient::numberOfSidebarsChanged, this, &TGameApplication::onNumberOfSidebarsChanged);
    m_pGameClient->setFpsTransmission(m_FpsTransmission);
    m_pGameClient->setStartMode(m_StartMode);

    m_pGameClient->initGameClient();
    // When a patch is forced, start-up ends here: the asset manager is not started and
    // continueStartUp is not scheduled.
    if (m_pGameClient->checkForcePatch()) {
        return;
    }
    m_pGameClient->connectAssetManager();
    m_pGameClient->getAssetManager()->start();
    // Runs from the event loop, after this method and its callers have returned. With the client
    // as context object, the call is dropped if the client is deleted first.
    QTimer::singleShot(1, m_pGameClient, &TGameClient::continueStartUp);
}

// Runs once at start and again whenever the graphics options change, so switching the borderless
// window takes effect at once.
void TGameApplication::restoreClientWindowGeometry()
{
    if (!m_pClientWindow) {
        return;
    }
    // The map window alone may take any size, so the limits are lifted, the upper one to the
    // largest int.
    if (m_StartMode == 1) {
        m_pClientWindow->setMinimumSize(QSize(0, 0));
        m_pClientWindow->setMaximumSize(QSize(2147483647, 2147483647));
    }
    const config::TGameWindowOptions windowOptions = m_pClientOptions->getGameWindowOptions();
    const config::TGraphicsOptions graphics = m_pClientOptions->getGraphicsOptions();
    if (QScreen *screen = findScreenByName(m_pClientWindow, windowOptions.m_ClientWindowScreenName)) {
        m_pClientWindow->setScreen(screen);
    }
    // In this mode only the screen is restored; size, position and state stay as they are.
    if (m_StartMode == 2) {
        return;
    }
    // No widget may be shrunk or closed for the sizes the window passes through on its way.
    const auto sidebarManager = m_pGameClient ? m_pGameClient->getSidebarManager() : nullptr;
    // Null on the first call, because the window is placed before the game client is created.
    if (sidebarManager) {
        sidebarManager->setTriggerCheckBoundsEnabled(false);
    }
    // Back to the normal state first, so that the stored rectangle becomes the normal geometry and
    // not that of a maximised or full-screen window.
    m_pClientWindow->setWindowState(Qt::WindowNoState);
    const QRect geometry = windowOptions.m_ClientWindowGeometry;
    // An empty stored rectangle, such as 0 by 0, leaves the window at the size it already has.
    if (geometry.width() > 0 && geometry.height() > 0) {
        m_pClientWindow->setGeometry(geometry);
    }
    if (windowOptions.m_ClientWindowIsMaximized) {
        m_pClientWindow->setWindowState(Qt::WindowMaximized);
    }
    // Applied last, so a borderless window wins over a stored maximised state.
    if (graphics.m_BorderlessWindow) {
        m_pClientWindow->setWindowState(Qt::WindowFullScreen);
    }
    if (sidebarManager) {
        sidebarManager->setTriggerCheckBoundsEnabled(true);
    }
}

void TGameApplication::startClientWindowChangedReactionTimer()
{
    // Starting a running timer begins its wait anew, which joins a burst of changes into one.
    m_ClientWindowChangedReactionTimer.start();
}

void TGameApplication::onDelayedCliendWindowChanged()
{
    if (!m_pClientWindow) {
        return;
    }
    // Works on a copy of the current options, so the fields not touched below are written back
    // unchanged.
    config::TGameWindowOptions options = m_pClientOptions->getGameWindowOptions();
    const Qt::WindowState state = m_pClientWindow->windowState();
    QRect rectangle = m_pClientWindow->geometry();
    if (m_StartMode != 0) {
        // Other start modes update the position but keep the stored size: with 1280 by 720 stored,
        // a 400 by 300 window at (100, 50) is recorded as 1280 by 720 at (100, 50).
        rectangle = QRect(rectangle.topLeft(), options.m_ClientWindowGeometry.size());
    }
    if (m_pClientWindow->screen()) {
        options.m_ClientWindowScreenName = m_pClientWindow->screen()->name();
    }
    if (state == Qt::WindowNoState) {
        options.m_ClientWindowGeometry = rectangle;
        options.m_ClientWindowIsMaximized = false;
    } else if (state == Qt::WindowMaximized) {
        // The rectangle is left alone here, so the stored normal geometry survives for when the
        // window is no longer maximised.
        options.m_ClientWindowIsMaximized = true;
    }
    // A minimised or full-screen window stores nothing, not even its screen, so the last normal or
    // maximised placement remains.
    if (state != Qt::WindowMinimized && state != Qt::WindowFullScreen) {
        m_pClientOptions->setGameWindowOptions(options);
    }
}

void TGameApplication::onNumberOfSidebarsChanged(size_t NewNumber)
{
    if (m_pClientWindow) {
        // Converted to unsigned because QVariant has a constructor for it, while size_t can be
        // ambiguous between its integer overloads.
        m_pClientWindow->setProperty("numberOfSidebars", static_cast<unsigned>(NewNumber));
    }
}

// Only passes the wish to close on to the client; the window itself closes later, in
// onClientPluginReadyToClose.
void TGameApplication::onRequestClose()
{
    if (m_pGameClient) {
        m_pGameClient->onExitClientRequested();
    }
}

void TGameApplication::onClientPluginReadyToClose()
{
    // The filter is disarmed before close is called below, or it would hold back this close as
    // well.
    m_pCloseFilter->setArmed(false);
    if (m_pGameClient) {
        // From here on a failed save must not open a popup in a client that is closing.
        disconnect(m_pClientOptions.get(), &config::TClientOptions::failedToSaveClientOptions, m_pGameClient, nullptr);
    }
    if (m_pClientWindow) {
        m_pClientWindow->removeEventFilter(m_pCloseFilter);
        // Called directly instead of waiting for the timer, so a move made within the last 50 ms
        // is still stored before the window closes.
        onDelayedCliendWindowChanged();
        m_pClientWindow->close();
    }
    // The last window closed ends only an event loop that runs already. Patching at start-up asks
    // to close before the loop starts; queued, the quit ends the loop as soon as it runs.
    QMetaObject::invokeMethod(this, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
}

void TGameApplication::onAboutToQuit()
{
    // The client goes at once, before the options are written: its sidebars store their layout
    // as they go, and the views it lets go later must go while their engine still exists.
    delete m_pGameClient.data();
    // Objects that the client released with deleteLater are destroyed now, while the engine still
    // exists. The engine's own deletion is posted only after this, so it comes later than theirs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (m_pEngine) {
        m_pEngine->deleteLater();
    }
}

} // namespace velmo::client
