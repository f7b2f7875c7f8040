/*
 * Takes the client from a login request through its game sessions and back to having none. A
 * request starts the connect timer, or first quits the running game; onConnectClientToGameserver
 * then queues the sessions to play, and autoconnectNextGameSessionInQueue makes the front one
 * current and connects it. setCurrentGameSession is the one place that swaps sessions: it takes
 * the client's shared storages back from the old one, hands the new one to the controllers and
 * links its signals. When a session ends, onGameSessionDisconnected starts the next queued one or
 * clears the current session, and then follows up a login that was waiting for the logout.
 */
#include "TGameClient.h"
#include <exception>
#include <utility>
#include <QDebug>
#include <QQuickItem>
#include <QQuickWindow>
#include "assets/TAssetManager.h"
#include "assets/TContentCatalog.h"
#include "authentication/TAuthenticationProcessController.h"
#include "authentication/TCharacterLoginData.h"
#include "chat/TWhiteBlacklist.h"
#include "creatures/TCreature.h"
#include "game/IGameSession.h"
#include "game/TGameActionRouter.h"
#include "game/TGameSessionMetaInfo.h"
#include "game/TGameserverGameSession.h"
#include "game/TSessiondumpGameSessionMetaInfo.h"
#include "gamewindow/TBenchmarkController.h"
#include "gamewindow/TCooldownBarController.h"
#include "gamewindow/TGameSessionDisconnectReactionController.h"
#include "gamewindow/TGameWindowController.h"
#include "gamewindow/base/TMessageDialogController.h"
#include "gamewindow/chat/TChatController.h"
#include "gamewindow/chat/TWhiteBlacklistDialogController.h"
#include "gamewindow/dialogs/TBugReportDialogController.h"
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
#include "gamewindow/mapwindow/TMapWindowController.h"
#include "gamewindow/options/TOptionMenuController.h"
#include "gamewindow/prey/TPreyDialogController.h"
#include "gamewindow/sidebar/TContainerStorageController.h"
#include "gamewindow/sidebar/TSidebarController.h"
#include "gamewindow/sidebar/TSidebarManager.h"
#include "gamewindow/sidebar/TSidebarPanelsManager.h"
#include "gamewindow/sidebar/TSidebarWidgetsManager.h"
#include "gamewindow/store/TStoreDialogController.h"
#include "gamewindow/tutorial/TTutorialOverlayController.h"
#include "imbuing/imbuingdialog/TImbuingDialogController.h"
#include "input/TKeyEventHandler.h"
#include "input/TKeyboardStatusStorage.h"
#include "input/TPlayerMovementIntentHandler.h"
#include "input/actions/TGameActionQuitGame.h"
#include "input/actions/TGameActionTryToSwitchHotkeySet.h"
#include "market/marketdialog/TMarketController.h"
#include "sessiondump/TSessiondumpGameSession.h"
#include "tutorial/TTutorialSessiondumpGameSession.h"
#include "velmoshared/TCrashHandler.h"
#include "velmoshared/VersionConstants.h"
#include "client/GameClientWiring.h"
#include "client/TGameSessionMetaInfoBuilder.h"

namespace velmo::client {

// Null is accepted and leaves the client without a controller; the methods that use it test for
// that.
void TGameClient::setAuthenticationProcessController(
    std::shared_ptr<authentication::TAuthenticationProcessController> controller)
{
    if (m_pAuthenticationProcessController) {
        // With signal and slot left open this drops all connections from the old controller to the
        // client, so a replaced controller can no longer start a login.
        disconnect(m_pAuthenticationProcessController.get(), nullptr, this, nullptr);
    }
    m_pAuthenticationProcessController = std::move(controller);
    if (m_pAuthenticationProcessController) {
        connect(m_pAuthenticationProcessController.get(),
                &authentication::TAuthenticationProcessController::requestCharacterGameserverLogin, this,
                &TGameClient::connectClientToGameserverWithExistingCredentials);
    }
}

// Without a session the login goes ahead; with one, the game is quit first and
// onGameSessionDisconnected calls this method again once the session is gone. A further request
// during that wait does nothing, so the quit action is not sent twice.
void TGameClient::connectClientToGameserverWithExistingCredentials()
{
    if (!m_pCurrentGameSession) {
        // A wait still running here would make the end of the coming session look like the awaited
        // logout and log in once more.
        m_ReloginWaitTimer.stop();
        if (m_pConnectingDialog) {
            m_pConnectingDialog->showMessage(qtTrId("connecting_caption"), qtTrId("connecting_description"),
                                             gamewindow::TMessageDialogController::cancelButtons());
        }
        // The login is put off to the timer rather than made here, which leaves
        // onAbortConnectClientToGameserver a chance to stop it.
        m_ConnectTimer.start();
    } else if (!m_ReloginWaitTimer.isActive()) {
        // Log out of the running game first; the login follows when its disconnect comes in time.
        Q_EMIT publishGameAction(std::make_shared<input::TGameActionQuitGame>(false));
        // The running timer is also the mark that onGameSessionDisconnected tests. The session's
        // disconnected signal is delivered queued, so the timer is already running when that slot
        // is reached, even if the quit ends the session at once.
        m_ReloginWaitTimer.start();
    }
}

void TGameClient::onConnectClientToGameserver()
{
    // Entries left from an earlier attempt would otherwise be played before the ones added below.
    m_SessionQueue.clear();
    if (m_pAuthenticationProcessController) {
        const auto characters = m_pAuthenticationProcessController->getSelectedCharacters();
        // With no character or several selected the queue stays empty, and the call at the end
        // returns without starting anything.
        if (characters.size() == 1) {
            if (m_pDisconnectReactionController) {
                m_pDisconnectReactionController->setShowCharacterSelectionOnDisconnect(false);
            }
            const auto metaInfos = TGameSessionMetaInfoBuilder(m_pConfig).build(
                m_pAuthenticationProcessController->getLoginCredentials(), characters.front(),
                m_pAssetManager->contentCatalog()->getVersion());
            // The builder's order is the order of play. If it gives a tutorial replay and a live
            // session, the replay starts now and the live session waits in the queue until the
            // replay disconnects.
            m_SessionQueue.insert(m_SessionQueue.end(), metaInfos.begin(), metaInfos.end());
        }
    }
    autoconnectNextGameSessionInQueue();
}

// Makes the session object for the kind of meta info but neither initializes nor connects it. The
// meta info must not be null; an unknown kind gives null, which the caller logs.
std::shared_ptr<game::IGameSession>
TGameClient::createSession(const std::shared_ptr<game::TGameSessionMetaInfo> &metaInfo)
{
    const int kind = metaInfo->getType();
    if (kind == game::TGameSessionMetaInfo::Sessiondump || kind == game::TGameSessionMetaInfo::TutorialSessiondump) {
        // The cast is unchecked: both kinds let in by the condition must carry a
        // TSessiondumpGameSessionMetaInfo, and so must a kind added to it.
        const auto &dump = static_cast<const game::TSessiondumpGameSessionMetaInfo &>(*metaInfo);
        qDebug().noquote() << "Start playing sessiondump: " + dump.m_DumpFileName;
        QQuickItem *benchmarkView = m_pBenchmarkController ? m_pBenchmarkController->getBenchmarkItem() : nullptr;
        // An item has no window until it is part of a scene, so having the benchmark item is not
        // enough.
        if (benchmarkView && benchmarkView->window()) {
            benchmarkView->window()->setTitle(dump.m_DumpFileName);
        }
    }
    switch (kind) {
    case game::TGameSessionMetaInfo::Sessiondump:
        return std::make_shared<sessiondump::TSessiondumpGameSession>(
            m_pFileSystemHelper, m_pAppearancesManager, m_pAppearanceInstanceFactory, m_pClientOptions, m_pVelmoClipboardHelper, m_pUrlTools);
    case game::TGameSessionMetaInfo::TutorialSessiondump:
        return std::make_shared<tutorial::TTutorialSessiondumpGameSession>(
            m_pFileSystemHelper, m_pAppearancesManager, m_pAppearanceInstanceFactory, m_pClientOptions, m_pVelmoClipboardHelper, m_pUrlTools);
    case game::TGameSessionMetaInfo::Gameserver:
        return std::make_shared<game::TGameserverGameSession>(
            m_pFileSystemHelper, m_pAppearancesManager, m_pAppearanceInstanceFactory, m_pClientOptions, m_pVelmoClipboardHelper, m_pUrlTools);
    default:
        return nullptr;
    }
}

// Plays one queue entry: makes the session, makes it current, wires up what only a live session
// needs, and connects it. It serves both the first session of a login and the one that follows
// when a session ends.
void TGameClient::autoconnectNextGameSessionInQueue()
{
    if (m_SessionQueue.empty()) {
        return;
    }
    const std::shared_ptr<game::TGameSessionMetaInfo> metaInfo = m_SessionQueue.front();
    // The entry leaves the queue before anything can fail, so a session that throws is not tried
    // again with the next call.
    m_SessionQueue.pop_front();
    try {
        const std::shared_ptr<game::IGameSession> session = metaInfo ? createSession(metaInfo) : nullptr;
        if (!session) {
            // A null entry is logged as kind -1.
            qWarning() << "No session can be made for kind" << (metaInfo ? metaInfo->getType() : -1);
            return;
        }
        // Has to come before setCurrentGameSession, which reads the session's router and storages
        // at once and hands it to the controllers.
        session->initializeWithMetaInfo(metaInfo);
        // This also ends and releases the session that was current until now, so two sessions are
        // never current side by side.
        setCurrentGameSession(session);
        // The cast gives null for a replay, which skips the whole block and goes straight to
        // connectSession.
        if (auto *live = dynamic_cast<game::TGameserverGameSession *>(session.get())) {
            if (m_pSplitStackDialogController) {
                connect(live, &game::IGameSession::showSplitStackDialog, m_pSplitStackDialogController.get(),
                        &gamewindow::TSplitStackDialogController::onShowSplitStackDialog);
            }
            // Connections from the session to the client, like this one, are removed by
            // setCurrentGameSession. The split stack one above has another receiver and lasts
            // until the session object is destroyed.
            connect(live, &game::IGameSession::startTargetSelection, this, &TGameClient::onStartTargetSelection);
            connect(live, &game::IGameSession::showCharacterSelectionDialog, this,
                    &TGameClient::onShowCharacterSelectionDialogRequested);
            connect(live, &game::IGameSession::gameLoginAdviceMessage, this, &TGameClient::onGameSessionLoginAdvice);
            connect(live, &game::IGameSession::gameLoginErrorMessage, this, &TGameClient::onGameSessionLoginError);
            connect(live, &game::IGameSession::expectDisconnect, this, &TGameClient::onGameSessionDisconnectExpected);
            // Only a live session walks by the keyboard; a replay moves the recorded player.
            connect(m_pKeyboardStatusStorage.get(), &input::TKeyboardStatusStorage::changed, this,
                    &TGameClient::onKeyboardStatusStorageChanged, Qt::UniqueConnection);
            // While a key's release may be half of the keyboard's repeat, or the keyboard has let
            // go of the key before its release is read, the walk sends none of the key's steps.
            if (const auto pWalk = live->getPlayerMovementIntentHandler()) {
                pWalk->setKeyLetGoUnreadTest(
                    [keys = std::weak_ptr<input::TKeyEventHandler>(m_pKeyEventHandler)] {
                        // With the key event handler gone the test answers false, so it holds no
                        // step back.
                        const auto pKeys = keys.lock();
                        return pKeys && pKeys->isKeyLetGoUnread();
                    });
                // The walk is the context object, so the connection ends with it. The lambda holds
                // a raw pointer because a shared one would keep the walk alive for as long as the
                // connection exists.
                connect(m_pKeyEventHandler.get(), &input::TKeyEventHandler::movementKeyMayBeLetGo, pWalk.get(),
                        [pWalk = pWalk.get()](bool MayBeLetGo) {
                            // Qt does not support exceptions that leave a slot, so a failure is
                            // logged here and goes no further.
                            try {
                                pWalk->onHeldKeyMayBeLetGo(MayBeLetGo);
                            } catch (const std::exception &error) {
                                qWarning() << "The walk did not hear of a key's release held back:" << error.what();
                            }
                        });
            }
            // Comes after the walk has its test and its connection, and before the login starts,
            // so the login is given a walk that is fully set up.
            live->handMovementIntentHandlerToLogin();
            live->startGameserverLogin();
        }
        // Comes last for replays and live sessions alike, so that the connections above exist
        // before the session starts to signal.
        session->connectSession();
    } catch (const std::exception &error) {
        // Whatever step threw, clearing the current session takes a half-started one away from the
        // controllers again. If the failure came before the swap, the previous session is released
        // here.
        showErrorAsPopupAndCriticalLog(QString::fromUtf8(error.what()));
        setCurrentGameSession(nullptr);
    }
}

// Null is a valid argument and leaves the client without a session. The old session is first cut
// off, ended and stripped of what the client lent it; then the controllers change over; then the
// new session is linked.
void TGameClient::setCurrentGameSession(std::shared_ptr<game::IGameSession> session)
{
    if (m_pCurrentGameSession) {
        // Done before disconnectSession below, so that the old session's own disconnected signal
        // does not come back as a lost connection and start the next queued session in the middle
        // of the swap.
        disconnect(m_pCurrentGameSession.get(), nullptr, this, nullptr);
        disconnect(m_pKeyboardStatusStorage.get(), &input::TKeyboardStatusStorage::changed, this,
                   &TGameClient::onKeyboardStatusStorageChanged);
        // The slot is a lambda and cannot be named, so the signal is cut from all its receivers. A
        // further receiver of this signal would lose its connection here too.
        disconnect(m_pKeyEventHandler.get(), &input::TKeyEventHandler::movementKeyMayBeLetGo, nullptr, nullptr);
        // Still linked: what the session publishes as it ends (the tutorial switching its mode
        // off) must reach the client.
        m_pCurrentGameSession->disconnectSession();
        if (const auto pSessionRouter = m_pCurrentGameSession->getGameActionRouter()) {
            m_pGameActionRouter->unlinkFromRouter(pSessionRouter);
        }
        // The lists and storages belong to the client and outlast the session. Controllers may
        // hold the old session until they are given the next one, so it is detached from them
        // explicitly.
        m_pCurrentGameSession->setWhiteBlacklist(nullptr);
        handMinimapStoragesTo(*m_pCurrentGameSession, false);
        m_pCurrentGameSession->setPremiumTimeStorage(nullptr);
        // From here to the assignment below the client has no current session, also for code that
        // the controllers reach while they change over.
        m_pCurrentGameSession.reset();
    }
    // Must run before the move, which leaves the parameter empty; the controllers would then be
    // given no session.
    connectControllersToGameSession(session);
    m_pCurrentGameSession = std::move(session);
    if (m_pCurrentGameSession) {
        game::IGameSession *current = m_pCurrentGameSession.get();
        if (const auto pSessionRouter = current->getGameActionRouter()) {
            m_pGameActionRouter->linkWithRouter(pSessionRouter);
        }
        current->setWhiteBlacklist(m_pWhiteBlacklist);
        handMinimapStoragesTo(*current, true);
        current->setPremiumTimeStorage(m_pPremiumTimeStorage);
        // Not forced to be queued, unlike the connection to onGameSessionDisconnected below: in
        // the same thread it runs within the session's signal, while m_pCurrentGameSession still
        // is the session that ended.
        connect(current, &game::IGameSession::disconnected, this,
                [this] { Q_EMIT currentGamesessionDisconnected(m_pCurrentGameSession); });
        connect(current, &game::IGameSession::playerCreatureAddedToCreatureStorage, this,
                &TGameClient::onPlayerCreatureAddedToCreatureStorage);
        connect(current, &game::IGameSession::connected, this, &TGameClient::onGameSessionConnected,
                Qt::QueuedConnection);
        connect(current, &game::IGameSession::gameLoginSuccessful, this, &TGameClient::onGameSessionLoginSuccessful,
                Qt::QueuedConnection);
        // Queued because the slot may release the session; called directly, it could destroy the
        // object that is still emitting the signal.
        connect(current, &game::IGameSession::disconnected, this, &TGameClient::onGameSessionDisconnected,
                Qt::QueuedConnection);
        // A failed connection takes the same way out as a lost one.
        connect(current, &game::IGameSession::connectionError, this, &TGameClient::onGameSessionDisconnected,
                Qt::QueuedConnection);
    }
}

// One list serves both directions: a session attaches the controllers, null detaches them from the
// old one. A controller that keeps a session belongs in it, or it would go on using one that has
// ended.
void TGameClient::connectControllersToGameSession(const std::shared_ptr<game::IGameSession> &session)
{
    // A crosshair left from the old session would take the first click of whatever comes next
    // (the box telling that the connection was lost).
    if (m_pGameWindowController) {
        if (gamewindow::TTargetSelectionController *targetSelection =
                m_pGameWindowController->getTargetSelectionController()) {
            targetSelection->endTargetSelection();
        }
    }
    // In the order the controllers depend on each other. Controllers of a start mode without
    // game window are absent.
    // The map window and container storage come first.
    handSessionTo(m_pMapWindowController, session);
    handSessionTo(m_pContainerStorageController, session);
    handSessionTo(m_pChatController, session);
    handSessionTo(m_pMarketController, session);
    handSessionTo(m_pSelectOutfitDialogController, session);
    handSessionTo(m_pSidebarWidgetsManager, session);
    handSessionTo(m_pSidebarPanelsManager, session);
    handSessionTo(m_pSplitStackDialogController, session);
    handSessionTo(m_pCooldownBarController, session);
    handSessionTo(m_pQuestLogController, session);
    handSessionTo(m_pServerModalDialogController, session);
    handSessionTo(m_pDisconnectReactionController, session);
    // The list itself belongs to the client and is used without a null test, so it must exist by
    // now. Its VIP storage is the session's and goes with it.
    m_pWhiteBlacklist->setVipStorage(session ? session->getVipStorage() : nullptr);
    handSessionTo(m_pReportViolationController, session);
    handSessionTo(m_pEditTextController, session);
    handSessionTo(m_pDeathDialog, session);
    if (m_pOptionMenuController) {
        m_pOptionMenuController->connectToGameSession(session);
        // The premium time storage is the client's own, so the option menu gets it even when there
        // is no session.
        m_pOptionMenuController->setPremiumTimeStorage(m_pPremiumTimeStorage);
    }
    handSessionTo(m_pStoreDialogController, session);
    handSessionTo(m_pBugReportDialogController, session);
    handSessionTo(m_pPreyDialogController, session);
    handSessionTo(m_pImbuingDialogController, session);
    handSessionTo(m_pInspectObjectDialogController, session);
    handSessionTo(m_pInspectPlayerDialogController, session);
    handSessionTo(m_pLinkCopyWarningDialogController, session);
    // Not in the hand-off list of its own, but a session that ends in tutorial mode must not
    // leave the window blocked.
    handSessionTo(m_pTutorialOverlayController, session);
}

// Linked for replays as well as live sessions, since setCurrentGameSession makes the connection.
void TGameClient::onGameSessionConnected()
{
    if (m_pAuthenticationProcessController) {
        m_pAuthenticationProcessController->finishLogin();
    }
}

// Shows the advice and leaves the session and the connecting box as they are, so the login goes on
// behind it.
void TGameClient::onGameSessionLoginAdvice(QString AdviceMessage)
{
    if (m_pLoginAdviceDialog) {
        m_pLoginAdviceDialog->showMessage(qtTrId("login_advice_dialog_caption"), AdviceMessage,
                                          gamewindow::TMessageDialogController::okButtons());
    }
}

// Takes away only the waiting box. The session stays current; releasing it is left to
// onGameSessionDisconnected.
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

// Works whether the connect timer is still waiting, a session is already there, or neither. The
// login data is reset last, after the session has been ended.
void TGameClient::onAbortConnectClientToGameserver()
{
    // A Cancel before the connect timer ran: the credentials go below, so nothing may connect,
    // and without a session the disconnect below leaves the box up.
    if (m_ConnectTimer.isActive()) {
        m_ConnectTimer.stop();
        if (m_pConnectingDialog) {
            m_pConnectingDialog->hideDialog();
        }
    }
    // The live session still queued behind a tutorial replay would otherwise connect in its place.
    m_SessionQueue.clear();
    // The player ended it: once connected, the session's end would otherwise count as a lost
    // line, and bring back the character list (whose Ok would log in again) rather than the
    // login form.
    if (m_pDisconnectReactionController) {
        // Both flags have to be set before onGameSessionDisconnected, which ends the session and
        // passes null on to this same controller.
        m_pDisconnectReactionController->setDisconnectExpected(true);
        m_pDisconnectReactionController->setShowCharacterSelectionOnDisconnect(false);
    }
    // Called directly, not through the queued signal. With the queue just emptied it cannot move
    // on to another session, and without a session it returns at once.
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

// Both updates read the current session and the selected character, so they belong after the
// session has become current.
void TGameClient::onGameSessionLoginSuccessful()
{
    updateWindowTitleExtension();
    updateCrashDataCharacter();
}

// The player's creature is the sign that the game can be shown, so the connecting box goes only
// now. If the creature has already been destroyed, only the switch of the hotkey set is skipped.
void TGameClient::onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<creatures::TCreature> pPlayer)
{
    if (m_pConnectingDialog) {
        m_pConnectingDialog->hideDialog();
    }
    if (m_pSidebarManager) {
        for (const auto &sidebar : m_pSidebarManager->getSidebars()) {
            Q_EMIT sidebar->checkBounds();
        }
    }
    if (const auto player = pPlayer.lock()) {
        // The character's name goes along as the key for the hotkey set to switch to.
        Q_EMIT publishGameAction(std::make_shared<input::TGameActionTryToSwitchHotkeySet>(player->getName(), false));
    }
    if (m_pGameWindowController) {
        m_pGameWindowController->setIngameState();
    }
}

// Without a session or a selected character the extension is empty, and setting it clears the
// previous name. After a login as "Anna" it is "Anna"; once the session has been cleared, the next
// call sets "".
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
        // The property is addressed by its name as a string: for an undeclared name Qt adds a
        // dynamic property instead of failing, so a renamed property would go unnoticed here.
        m_pPlaceholder->setProperty("windowTitleExtension", extension);
    }
}

// Keeps the crash data in step with the game: character and world are set while a session is
// current, and removed otherwise.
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
        // The position is not set in this method but is removed here, so that a crash after the
        // game does not report a place from it.
        crashHandler.removeCrashData(shared::crashkeys::Position);
    }
}

// Closes what belonged to the ended game, then either starts the next queued session or returns to
// having none. Reached through the session's disconnected and connectionError signals and directly
// from an abort.
void TGameClient::onGameSessionDisconnected()
{
    // An abort may come before there is a session, and a queued signal may arrive after the
    // session has been released.
    if (!m_pCurrentGameSession) {
        return;
    }
    // The exit warning asks about the game that just ended: left on the dialog stack under the
    // box that tells of the end, it would show again over the next game and take its Return.
    for (const auto &dialog : {m_pConnectingDialog, m_pLoginAdviceDialog, m_pExitDialog}) {
        if (dialog) {
            dialog->hideDialog();
        }
    }
    // These dialogs are closed before the queue is looked at, so they do not stay open over a
    // following session either.
    if (m_pEditMinimapMarkerDialogController) {
        m_pEditMinimapMarkerDialogController->hideDialog();
    }
    if (m_pSelectOutfitDialogController) {
        m_pSelectOutfitDialogController->hideDialog();
    }
    if (m_pWhiteBlacklistDialogController) {
        m_pWhiteBlacklistDialogController->hideDialog();
    }
    // Only the check on every change is let go: the delayed check, connected once at start-up,
    // would not come back with the next session.
    disconnect(m_pKeyboardStatusStorage.get(), &input::TKeyboardStatusStorage::changed, this,
               &TGameClient::onKeyboardStatusStorageChanged);
    // The ended session is still current here; the swap inside the call releases it, so the
    // controllers pass from one session to the other. Returning skips the cleanup below, which
    // would end the new session at once.
    if (!m_SessionQueue.empty()) {
        autoconnectNextGameSessionInQueue(); // the tutorial is followed by the live session this way
        return;
    }
    // Has to precede the two updates, which clear the title and the crash data only when there is
    // no current session.
    setCurrentGameSession(nullptr);
    updateWindowTitleExtension();
    updateCrashDataCharacter();
    if (m_ReloginWaitTimer.isActive()) {
        m_ReloginWaitTimer.stop();
        // The second half of a change of game: the first request found a session, sent the quit
        // and started the wait; now that the session is null, the same method takes its other
        // branch and starts the connect timer.
        connectClientToGameserverWithExistingCredentials();
    }
}

} // namespace velmo::client
