/*
 * Runs the game screen: creates its QML item inside the root item, moves it between the login and
 * in-game states, and turns button presses from QML into signals or simple game actions. A state
 * change updates the background image, the input filters, the state text and the window colour
 * before it is announced. The message of the day comes through a download pool whose results are
 * matched by address before they become text. View objects are held in QPointers, which turn null
 * when Qt deletes them. Whatever needs the screen item, such as the cooldown bar, does nothing
 * until createView has run.
 */
#include "TGameWindowController.h"
#include <exception>
#include <QColor>
#include <QDebug>
#include <QNetworkAccessManager>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include "shared/QNetworkAccessManagerWrapper.h"
#include "config/TClientOptions.h"
#include "input/actions/EGameActionType.h"
#include "input/TEventFilterManager.h"
#include "input/actions/TGameActionSimple.h"
#include "game/TGameActionRouter.h"
#include "game/TInternalGameActionRouter.h"
#include "qmlcomponents/QmlComponentCreation.h"
#include "gamewindow/base/TDragAndDropController.h"
#include "gamewindow/base/TMessageDialogController.h"
#include "gamewindow/base/TTargetSelectionController.h"
#include "velmoshared/ClientColors.h"
#include "velmoshared/RootContextPropertyNames.h"

namespace velmo::gamewindow {
namespace {

const QUrl GameWindowUrl(QStringLiteral("qrc:/qml/gamewindow.qml"));
const QColor IngameWindowColor(Qt::black);

} // namespace

TGameWindowController::TGameWindowController(std::shared_ptr<game::TGameActionRouter> gameActionRouter,
                                             QQmlEngine *engine,
                                             std::shared_ptr<config::TClientOptions> clientOptions,
                                             QQuickItem *rootItem,
                                             std::shared_ptr<input::TEventFilterManager> eventFilterManager,
                                             const QUrl &messageOfTheDayUrl, QObject *parent)
    : QObject(parent), m_pGameActionRouter(std::move(gameActionRouter)), m_pQmlEngine(engine),
      m_pClientOptions(std::move(clientOptions)), m_pRootItem(rootItem),
      m_pEventFilterManager(std::move(eventFilterManager)), m_MessageOfTheDayUrl(messageOfTheDayUrl),
      m_MessageOfTheDayDownloadPool(
          1, std::make_shared<shared::QNetworkAccessManagerWrapper>(std::make_shared<QNetworkAccessManager>()))
{
    // Both results are connected before the first download starts, so that neither can be missed.
    connect(&m_MessageOfTheDayDownloadPool, &shared::TDownloadPool::success, this,
            &TGameWindowController::onMessageOfTheDayDownloadSuccess);
    connect(&m_MessageOfTheDayDownloadPool, &shared::TDownloadPool::failed, this,
            &TGameWindowController::onMessageOfTheDayDownloadFailed);
    updateMessageOfTheDay();
}

TGameWindowController::~TGameWindowController()
{
    // Undoes what createView switched on. If no view was created, there is nothing to undo.
    if (m_pGameWindowItem && m_pEventFilterManager) {
        m_pEventFilterManager->setDiscardUnhandledMouseButtons(false);
        m_pEventFilterManager->updateInstalledEventFilters();
    }
    deleteKeepRendererDialog();
}

void TGameWindowController::createView()
{
    // A second call keeps the existing item; going on would repeat every connection below and
    // handle each options change twice.
    if (m_pGameWindowItem) {
        qWarning() << "The game window exists already";
        return;
    }
    // The engine that made the root item is preferred. The one from the constructor is the
    // fallback when there is no root item or it was not created by QML.
    QQmlEngine *engine = m_pRootItem ? qmlEngine(m_pRootItem) : nullptr;
    if (!engine) {
        engine = m_pQmlEngine;
    }
    m_pGameWindowItem = qmlcomponents::createQmlComponentFromUrl(GameWindowUrl, engine, m_pRootItem, m_pRootItem);
    // Gives the QML item its way back to this object's properties and invokable methods.
    m_pGameWindowItem->setProperty("controller", QVariant::fromValue<QObject *>(this));

    setRootItemProperty("backgroundImageVisible", true);
    // Applied once here for the current options, then again through the connection on each change
    // of the graphics options.
    applyBackgroundImageSmooth();
    if (m_pClientOptions) {
        connect(m_pClientOptions.get(), &config::TClientOptions::graphicsOptionsChanged, this,
                &TGameWindowController::applyBackgroundImageSmooth);
    }

    // The view is the context object of both connections, so Qt drops them when the view is
    // deleted and the lambdas never run with a dangling pointer.
    QQuickItem *view = m_pGameWindowItem;
    connect(this, &TGameWindowController::bindFocusToChatInput, view,
            [view] { QMetaObject::invokeMethod(view, "bindFocusToChatInput"); });
    connect(this, &TGameWindowController::releaseFocusFromChatInput, view,
            [view] { QMetaObject::invokeMethod(view, "releaseFocusFromChatInput"); });

    // Needs the game window item, which becomes the owner of both controllers.
    createDragAndDropAndTargetSelection(engine);

    applyCooldownBarVisibility();
    if (m_pClientOptions) {
        connect(m_pClientOptions.get(), &config::TClientOptions::generalOptionsChanged, this,
                &TGameWindowController::applyCooldownBarVisibility);
    }

    if (m_pEventFilterManager) {
        m_pEventFilterManager->setDiscardUnhandledMouseButtons(true);
        m_pEventFilterManager->updateInstalledEventFilters();
    }
}

// Makes the two controllers for the game window item and puts them in the engine's root context,
// where QML reaches them by name.
void TGameWindowController::createDragAndDropAndTargetSelection(QQmlEngine *engine)
{
    m_pDragAndDropController = new TDragAndDropController(m_pGameWindowItem, m_pGameWindowItem);
    m_pTargetSelectionController = new TTargetSelectionController(m_pGameWindowItem, m_pGameWindowItem);
    if (engine) {
        engine->rootContext()->setContextProperty(shared::rootcontext::DragAndDropController,
                                                  m_pDragAndDropController.data());
        engine->rootContext()->setContextProperty(shared::rootcontext::TargetSelectionController,
                                                  m_pTargetSelectionController.data());
    }
    // Wires a loop: actions from the target selection go into the internal router, and actions
    // from that router come back to it through the subscription. Without a router the controllers
    // exist but stay unconnected.
    if (m_pGameActionRouter) {
        const auto router = m_pGameActionRouter->getInternalRouter();
        connect(m_pTargetSelectionController.data(), &TTargetSelectionController::publishGameAction, router.get(),
                &game::TInternalGameActionRouter::handleGameActionInternal);
        router->subscribe(m_pTargetSelectionController.data(), &TTargetSelectionController::handleGameAction);
    }
}

void TGameWindowController::setIngameState()
{
    // A repeated call ends here, so the change signal goes out only when the state really changes.
    if (m_GameWindowState == shared::texts::GameWindowStateInGame) {
        return;
    }
    setRootItemProperty("backgroundImageVisible", false);
    setInGameFilters(true);
    // Set before the signal, because handlers of gameWindowStateChanged read the property again.
    m_GameWindowState = shared::texts::GameWindowStateInGame;
    setWindowColor(IngameWindowColor);
    Q_EMIT gameWindowStateChanged();
}

void TGameWindowController::setLoginState()
{
    updateMessageOfTheDay();
    // The state starts as GameWindowStateOutside, so a first call on a fresh controller refreshes
    // the message and leaves filters and colour as they are.
    if (m_GameWindowState == shared::texts::GameWindowStateOutside) {
        return;
    }
    setRootItemProperty("backgroundImageVisible", true);
    setInGameFilters(false);
    m_GameWindowState = shared::texts::GameWindowStateOutside;
    setWindowColor(shared::colors::GameWindowOutside);
    Q_EMIT gameWindowStateChanged();
}

// Gives game input and key tracking the same value. The installed filters are updated after each
// of the two changes.
void TGameWindowController::setInGameFilters(bool enabled)
{
    if (!m_pEventFilterManager) {
        return;
    }
    m_pEventFilterManager->setGameInputEnabled(enabled);
    m_pEventFilterManager->updateInstalledEventFilters();
    m_pEventFilterManager->setKeyTrackingEnabled(enabled);
    m_pEventFilterManager->updateInstalledEventFilters();
}

void TGameWindowController::askKeepRendererAfterRestart(config::EQtRenderer renderer)
{
    // A second question replaces the first rather than stacking an orphan.
    deleteKeepRendererDialog();
    m_pKeepRendererDialog = new TMessageDialogController(m_pQmlEngine, m_pGameWindowItem, this);
    // The lambda carries the renderer that was asked about, so the answer stores that one and does
    // not depend on later changes to the options.
    connect(m_pKeepRendererDialog.data(), &TMessageDialogController::buttonClicked, this,
            [this, renderer](EMessageDialogButtonIdentifier identifier) {
                onKeepRendererAnswered(renderer, identifier);
            });
    // The renderer's name serves as a translation id; the translated text goes into the question.
    const QString name = qtTrId(config::rendererName(renderer).toUtf8().constData());
    try {
        m_pKeepRendererDialog->showMessage(qtTrId("info"), qtTrId("keep_renderer_after_restart").arg(name),
                                           TMessageDialogController::yesNoButtons());
    } catch (const std::exception &error) {
        // The pending-restart flag stays, so the question comes again at the next start.
        qWarning() << "Cannot ask whether to keep the renderer:" << error.what();
        // Without this, getKeepRendererDialog would report a question that never opened.
        deleteKeepRendererDialog();
    }
}

void TGameWindowController::onKeepRendererAnswered(config::EQtRenderer renderer,
                                                   EMessageDialogButtonIdentifier identifier)
{
    // Any other button leaves the options and the file untouched.
    if (identifier == MessageDialogButtonYes && m_pClientOptions) {
        // A full copy is changed and written back, so the other graphics settings keep their
        // values.
        config::TGraphicsOptions options = m_pClientOptions->getGraphicsOptions();
        options.m_Renderer = static_cast<int>(renderer);
        options.m_RendererChangeConfirmationRequired = false;
        m_pClientOptions->setGraphicsOptions(options);
        // Saved at once, as no options dialog is open here whose closing would write the file.
        m_pClientOptions->saveToJsonFile();
    }
    if (m_pKeepRendererDialog) {
        m_pKeepRendererDialog->closeDialog();
    }
    deleteKeepRendererDialog();
}

// Does nothing without a dialog, so callers need not check first.
void TGameWindowController::deleteKeepRendererDialog()
{
    if (m_pKeepRendererDialog) {
        // Disconnecting stops further clicks from reaching this controller. The deletion is
        // deferred because this can run inside the dialog's own buttonClicked signal.
        m_pKeepRendererDialog->disconnect(this);
        m_pKeepRendererDialog->deleteLater();
        m_pKeepRendererDialog = nullptr;
    }
}

QQuickItem *TGameWindowController::findCooldownBarItem() const
{
    // The child is found by its object name at any depth, so the QML item has to keep that name.
    return m_pGameWindowItem ? m_pGameWindowItem->findChild<QQuickItem *>(QStringLiteral("cooldownBar")) : nullptr;
}

void TGameWindowController::applyBackgroundImageSmooth()
{
    if (m_pClientOptions) {
        setRootItemProperty("backgroundImageSmooth", m_pClientOptions->getGraphicsOptions().m_Antialiasing);
    }
}

void TGameWindowController::applyCooldownBarVisibility()
{
    // Finds nothing before the view exists; createView therefore calls this itself after making
    // the item.
    QQuickItem *cooldownBar = findCooldownBarItem();
    if (cooldownBar && m_pClientOptions) {
        cooldownBar->setVisible(m_pClientOptions->getGeneralOptions()->showCooldownBar());
    }
}

void TGameWindowController::setRootItemProperty(const char *name, bool value)
{
    if (m_pRootItem) {
        // Qt accepts an unknown property name without an error and stores it as a dynamic
        // property, so a misspelt name would simply have no visible effect.
        m_pRootItem->setProperty(name, value);
    }
}

void TGameWindowController::setWindowColor(const QColor &color)
{
    // An item has a window only while it is part of a scene; until then the colour change is
    // skipped.
    if (m_pRootItem && m_pRootItem->window()) {
        m_pRootItem->window()->setColor(color);
    }
}

void TGameWindowController::updateMessageOfTheDay()
{
    m_MessageOfTheDayDownloadPool.download(m_MessageOfTheDayUrl);
}

void TGameWindowController::onMessageOfTheDayDownloadSuccess(QUrl Url, QByteArray Data)
{
    if (Url == m_MessageOfTheDayUrl) {
        // Each byte is read as one Latin-1 character. Trimming turns "Hello\r\n" into "Hello", and
        // a reply of blanks alone into an empty text, which selects the default message.
        setMessageOfTheDay(QString::fromLatin1(Data).trimmed());
    }
}

void TGameWindowController::onMessageOfTheDayDownloadFailed(QUrl Url, QNetworkReply::NetworkError, QString ErrorString)
{
    if (Url == m_MessageOfTheDayUrl) {
        qInfo().noquote() << "No message of the day:" << ErrorString;
        // An empty text selects the default message, so a failed refresh also replaces a message
        // shown earlier.
        setMessageOfTheDay(QString());
    }
}

void TGameWindowController::setMessageOfTheDay(const QString &text)
{
    // The default is filled in before the comparison, so two failures in a row emit the change
    // signal once at most.
    const QString message = text.isEmpty() ? qtTrId("default_motd") : text;
    if (message != m_MessageOfTheDay) {
        m_MessageOfTheDay = message;
        Q_EMIT messageOfTheDayChanged();
    }
}

// Emits on every call, even when the value stays the same.
void TGameWindowController::onAuthenticatedChanged(bool HasAuthenticated)
{
    m_IsAuthenticated = HasAuthenticated;
    Q_EMIT authenticatedStateChanged();
}

void TGameWindowController::onGameWindowClosed()
{
    Q_EMIT gameWindowClosed();
}

void TGameWindowController::onRequestBindFocusToChatInput()
{
    Q_EMIT bindFocusToChatInput();
}

void TGameWindowController::onRequestReleaseFocusFromChatInput()
{
    Q_EMIT releaseFocusFromChatInput();
}

// Wraps a bare action type for the buttons that need no further data; what happens then is up to
// the receivers of publishGameAction.
void TGameWindowController::publishSimpleGameAction(int type)
{
    Q_EMIT publishGameAction(std::make_shared<input::TGameActionSimple>(type));
}

void TGameWindowController::loginPressed(QString AccountName, QString Password)
{
    Q_EMIT loginRequested(AccountName, Password);
}

void TGameWindowController::optionsPressed()
{
    Q_EMIT gameOptionsDialogRequested();
}

void TGameWindowController::quitPressed()
{
    Q_EMIT gameExitRequested();
}

// QML calls invokable methods by name at run time, so a new spelling here needs the same change
// there.
void TGameWindowController::mangeClientsPressed()
{
    Q_EMIT openLauncherRequested();
}

void TGameWindowController::manageAccountPressed()
{
    publishSimpleGameAction(input::GameActionTypeOpenAccessAccountUrl);
}

void TGameWindowController::forgotAccountNameOrPasswordPressed()
{
    publishSimpleGameAction(input::GameActionTypeOpenLostAccountUrl);
}

void TGameWindowController::createNewAccountPressed()
{
    publishSimpleGameAction(input::GameActionTypeOpenCreateAccountUrl);
}

void TGameWindowController::dunMarkLogoPressed()
{
    publishSimpleGameAction(input::GameActionTypeOpenDunMarkUrl);
}

void TGameWindowController::velmoLogoPressed()
{
    publishSimpleGameAction(input::GameActionTypeOpenVelmoPageUrl);
}

} // namespace velmo::gamewindow
