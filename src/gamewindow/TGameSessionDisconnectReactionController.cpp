/*
 * Turns the events of a game session into dialogs, retries and a return to the character list or
 * login form. Session signals enter through the slots wired in connectToGameSession; the dialogs'
 * answers come back through the connections made once in the constructor. Two flags link events
 * that arrive separately: one says whether a disconnect opens the character list, the other
 * whether a connection error stays silent. A slot that shows its own box therefore sets them
 * before the disconnect arrives. New logins are not started here but requested by signal.
 */
#include "TGameSessionDisconnectReactionController.h"
#include <array>
#include <exception>
#include <QDebug>
#include "input/actions/IGameAction.h"
#include "input/actions/TGameActionQuitGame.h"
#include "authentication/TAuthenticationProcessController.h"
#include "game/IGameSession.h"
#include "gamewindow/TGameWindowController.h"
#include "gamewindow/base/TMessageDialogController.h"
#include "gamewindow/dialogs/TWaitDialogController.h"

namespace velmo::gamewindow {
namespace {

// Waits before the attempts 1 to 9: quick at first, then backing off.
constexpr std::array<int, TGameSessionDisconnectReactionController::MaximumReconnectionAttempts>
    ReconnectionWaitSeconds{1, 1, 1, 2, 4, 5, 5, 5, 5};

// A dialog whose view cannot be built must not take the rest of the reaction with it.
template <typename Show>
void showGuarded(const char *what, Show show)
{
    // Exceptions derived from std::exception end here as a log line, so the caller still reaches
    // its following steps, such as setLoginState().
    try {
        show();
    } catch (const std::exception &error) {
        qWarning() << "Cannot show the" << what << "dialog:" << error.what();
    }
}

} // namespace

TGameSessionDisconnectReactionController::TGameSessionDisconnectReactionController(
    std::shared_ptr<authentication::TAuthenticationProcessController> authenticationProcessController,
    std::shared_ptr<TGameWindowController> gameWindowController, QQmlEngine *engine, QQuickItem *parentItem)
    : m_pLoginErrorDialog(std::make_shared<TMessageDialogController>(engine, parentItem)),
      m_pConnectionErrorDialog(std::make_shared<TMessageDialogController>(engine, parentItem)),
      m_pClientTooOldDialog(std::make_shared<TMessageDialogController>(engine, parentItem)),
      m_pLoginWaitDialog(std::make_shared<TWaitDialogController>(engine, parentItem)),
      m_pPingTimeoutWaitDialog(std::make_shared<TWaitDialogController>(engine, parentItem)),
      m_pReconnectionWaitDialog(std::make_shared<TWaitDialogController>(engine, parentItem)),
      m_pAuthenticationProcessController(std::move(authenticationProcessController)),
      m_pGameWindowController(std::move(gameWindowController))
{
    // The box for an outdated client is left out: onClientTooOldAnswered closes that one itself.
    m_pLoginErrorDialog->m_CloseOnButtonClicked = true;
    m_pConnectionErrorDialog->m_CloseOnButtonClicked = true;
    for (const auto &dialog : {m_pLoginErrorDialog, m_pConnectionErrorDialog}) {
        connect(dialog.get(), &TMessageDialogController::buttonClicked, this,
                &TGameSessionDisconnectReactionController::onDialogResponseShowCharacterSelection);
    }
    // Connects signal to signal: the elapsed wait is passed straight on as this controller's own
    // request for a new login.
    connect(m_pLoginWaitDialog.get(), &TWaitDialogController::waitTimeElapsed, this,
            &TGameSessionDisconnectReactionController::loginAgainAfterLoginWaitElapsed);
    connect(m_pLoginWaitDialog.get(), &TWaitDialogController::waitAborted, this,
            &TGameSessionDisconnectReactionController::onWaitAbortedShowCharacterSelection);
    connect(m_pPingTimeoutWaitDialog.get(), &TWaitDialogController::waitTimeElapsed, this,
            &TGameSessionDisconnectReactionController::onPingTimeoutWaitTimeElapsed);
    // Aborting the wait has the same effect as letting it run out: both end the stalled session.
    connect(m_pPingTimeoutWaitDialog.get(), &TWaitDialogController::waitAborted, this,
            &TGameSessionDisconnectReactionController::onPingTimeoutWaitTimeElapsed);
    // A retry asks for a new login through the same signal as the waiting list, but aborting it
    // leads to the login form instead of the character list.
    connect(m_pReconnectionWaitDialog.get(), &TWaitDialogController::waitTimeElapsed, this,
            &TGameSessionDisconnectReactionController::loginAgainAfterLoginWaitElapsed);
    connect(m_pReconnectionWaitDialog.get(), &TWaitDialogController::waitAborted, this,
            &TGameSessionDisconnectReactionController::onFailedConnectionWaitAborted);
    connect(m_pClientTooOldDialog.get(), &TMessageDialogController::buttonClicked, this,
            &TGameSessionDisconnectReactionController::onClientTooOldAnswered);
}

TGameSessionDisconnectReactionController::~TGameSessionDisconnectReactionController() = default;

void TGameSessionDisconnectReactionController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Comes first so that late signals of the old session cannot change the state of the new one.
    // With a null session this is all that happens besides dropping the pointer; flags and open
    // dialogs stay as they are.
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession) {
        return;
    }
    // The retry count is left alone on purpose: if a session made for a retry reset it, each
    // failure would be attempt 1 again and the limit would never be reached.
    m_Connected = false;
    m_DisconnectExpected = false;
    // What an ended session's box offers (the character list, a restart) must not act on the
    // new one, nor may the box show over its game: it goes unanswered.
    for (const auto &dialog : {m_pLoginErrorDialog, m_pConnectionErrorDialog, m_pClientTooOldDialog}) {
        dialog->closeDialog();
    }
    using game::IGameSession;
    using Self = TGameSessionDisconnectReactionController;
    IGameSession *session = m_pGameSession.get();
    m_Connections.addConnection(connect(session, &IGameSession::connectionError, this, &Self::onConnectionError));
    m_Connections.addConnection(
        connect(session, &IGameSession::gameLoginErrorMessage, this, &Self::onGameLoginErrorMessage));
    m_Connections.addConnection(
        connect(session, &IGameSession::gameLoginWaitMessage, this, &Self::onGameLoginWaitMessage));
    m_Connections.addConnection(
        connect(session, &IGameSession::gameLoginChallengeMessage, this, &Self::onGameLoginChallengeMessage));
    m_Connections.addConnection(
        connect(session, &IGameSession::gameLoginSuccessful, this, &Self::onGameSessionLoginSuccessful));
    m_Connections.addConnection(connect(session, &IGameSession::disconnected, this, &Self::onGameSessionDisconnected));
    m_Connections.addConnection(connect(session, &IGameSession::pingTimeout, this, &Self::onGameSessionPingTimeout));
    m_Connections.addConnection(
        connect(session, &IGameSession::pingTimeoutRecovered, this, &Self::onGameSessionPingTimeoutRecovered));
}

shared::TSeconds TGameSessionDisconnectReactionController::reconnectionWait(int attempt)
{
    // Out-of-range attempts use the nearest entry: 5 gives index 4 and 4 seconds, 0 gives index 0
    // and 1 second, 12 gives index 8 and 5 seconds. All nine waits together take 29 seconds.
    const int index = qBound(1, attempt, MaximumReconnectionAttempts) - 1;
    return shared::TSeconds(ReconnectionWaitSeconds[static_cast<std::size_t>(index)]);
}

bool TGameSessionDisconnectReactionController::isClientTooOldMessage(const QString &message)
{
    // Needs "client version" plus one of the three complaints, in exactly this case: "Your client
    // version is outdated" matches, "Client version outdated" does not. Any other text is shown as
    // an ordinary login error.
    return message.contains(QLatin1String("client version"), Qt::CaseSensitive)
           && (message.contains(QLatin1String("too old"), Qt::CaseSensitive)
               || message.contains(QLatin1String("outdated"), Qt::CaseSensitive)
               || message.contains(QLatin1String("invalid"), Qt::CaseSensitive));
}

void TGameSessionDisconnectReactionController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getType() != input::GameActionTypeQuitGame) {
        return;
    }
    // The reported type alone is not enough, as isLogout() needs the concrete class; an action of
    // another class is ignored.
    const auto *quit = dynamic_cast<const input::TGameActionQuitGame *>(pGameAction.get());
    if (!quit) {
        return;
    }
    // Set when the user acts, ahead of the disconnect it leads to. A logout then opens the
    // character list, while quitting the game leaves it closed.
    m_DisconnectExpected = true;
    m_ShowCharacterSelectionOnDisconnect = quit->isLogout();
}

void TGameSessionDisconnectReactionController::onGameSessionConnected()
{
    onGameLoginChallengeMessage();
}

void TGameSessionDisconnectReactionController::onGameLoginChallengeMessage()
{
    // The challenge shows that the server has answered. From now on a connection error of this
    // session is reported instead of retried, and a later failure to connect has all nine attempts
    // again.
    m_ReconnectionAttempts = 0;
    m_Connected = true;
    m_ShowCharacterSelectionOnDisconnect = true;
}

void TGameSessionDisconnectReactionController::onGameSessionLoginSuccessful()
{
    // Makes a later connection error read as a lost connection rather than a failed one.
    m_GameLoginSuccessful = true;
}

void TGameSessionDisconnectReactionController::onGameSessionDisconnected()
{
    if (m_ShowCharacterSelectionOnDisconnect) {
        showCharacterSelection();
    }
    // With the session gone, the stall warning has nothing left to wait for, whatever caused the
    // disconnect.
    m_pPingTimeoutWaitDialog->closeDialog();
    setLoginState();
}

void TGameSessionDisconnectReactionController::onConnectionError(QString ErrorDescription)
{
    // Until the server has answered, a failed connection is retried; a quit or logout asked for
    // meanwhile silences only the error of a connection that was made.
    if (!m_Connected && m_ReconnectionAttempts < MaximumReconnectionAttempts) {
        // Failures one to nine each raise the count and start a wait; the tenth finds it at nine
        // and falls through to the error below.
        ++m_ReconnectionAttempts;
        const int attempt = m_ReconnectionAttempts;
        showGuarded("reconnection wait", [&] {
            m_pReconnectionWaitDialog->startWait(qtTrId("login_wait_please_wait"),
                                                 qtTrId("gameserver_reconnection_attempt").arg(attempt),
                                                 reconnectionWait(attempt), qtTrId("login_wait_delay"));
        });
        // Leaves before setLoginState(), since the login is still under way while a retry is
        // pending.
        return;
    }
    if (!m_DisconnectExpected) {
        // Keeps a disconnect that follows from opening the character list behind the error box;
        // the box's button opens it instead.
        m_ShowCharacterSelectionOnDisconnect = false;
        m_DisconnectExpected = false;
        // Lets the next login start with a full set of retries.
        m_ReconnectionAttempts = 0;
        const char *caption = m_GameLoginSuccessful ? "connection_lost_caption" : "connection_failed_caption";
        const char *text = m_GameLoginSuccessful ? "connection_lost_with_reason" : "connection_failed_with_reason";
        showGuarded("connection error", [&] {
            m_pConnectionErrorDialog->showMessage(qtTrId(caption), qtTrId(text).arg(ErrorDescription),
                                                  TMessageDialogController::okButtons());
        });
    }
    // Also reached when the error was expected and no box was shown.
    setLoginState();
}

void TGameSessionDisconnectReactionController::onGameLoginErrorMessage(QString ErrorMessage)
{
    // The refusal gets its own box, so the connection's end must neither open the character list
    // nor add a connection error on top.
    m_ShowCharacterSelectionOnDisconnect = false;
    m_DisconnectExpected = true;
    if (isClientTooOldMessage(ErrorMessage)) {
        showGuarded("client too old", [&] {
            m_pClientTooOldDialog->showMessage(
                qtTrId("info"), qtTrId("client_too_old"),
                {TMessageDialogButton(MessageDialogButtonYes, qtTrId("restart"), TMessageDialogButton::KeysReturnEnter),
                 TMessageDialogButton(MessageDialogButtonCancel, qtTrId("cancel"), TMessageDialogButton::KeysEscape)});
        });
        // The login state is left until the user answers, because a restart makes it needless.
        return;
    }
    showGuarded("login error", [&] {
        m_pLoginErrorDialog->showMessage(qtTrId("loginerror_caption"), ErrorMessage,
                                         TMessageDialogController::okButtons());
    });
    setLoginState();
}

void TGameSessionDisconnectReactionController::onClientTooOldAnswered(EMessageDialogButtonIdentifier identifier)
{
    if (identifier == MessageDialogButtonYes) {
        // Only asks for the restart; whoever listens to the signal carries it out.
        Q_EMIT quitAndPatchClient();
    } else {
        // Any answer but Yes counts as a refusal and returns to the character list. Setting the
        // flag again undoes what onGameLoginErrorMessage cleared.
        setLoginState();
        showCharacterSelection();
        m_ShowCharacterSelectionOnDisconnect = true;
    }
    m_pClientTooOldDialog->closeDialog();
}

void TGameSessionDisconnectReactionController::onGameLoginWaitMessage(QString WaitMessage,
                                                                      shared::TSeconds WaitSeconds)
{
    // Same flags as for a login error: the server ends this login itself, and the wait dialog
    // decides what comes next, a new login once it elapses or the character list if aborted.
    m_ShowCharacterSelectionOnDisconnect = false;
    m_DisconnectExpected = true;
    showGuarded("login wait", [&] {
        m_pLoginWaitDialog->startWait(qtTrId("login_wait_please_wait"), WaitMessage, WaitSeconds,
                                      qtTrId("login_wait_delay"));
    });
    setLoginState();
}

void TGameSessionDisconnectReactionController::onGameSessionPingTimeout()
{
    // The connection is not given up yet: the user has up to 60 seconds during which a recovery
    // closes the dialog, after which the session is disconnected.
    showGuarded("ping time-out", [&] {
        m_pPingTimeoutWaitDialog->startWait(qtTrId("warning"), qtTrId("game_server_not_responding"),
                                            shared::TSeconds(60), qtTrId("game_server_not_responding_delay"));
    });
}

void TGameSessionDisconnectReactionController::onGameSessionPingTimeoutRecovered()
{
    m_pPingTimeoutWaitDialog->closeDialog();
    // A disconnect after the recovery is unexpected again and must be reported.
    m_DisconnectExpected = false;
}

void TGameSessionDisconnectReactionController::onPingTimeoutWaitTimeElapsed()
{
    // The session may have been replaced by null while the dialog was still counting down.
    if (!m_pGameSession) {
        return;
    }
    // Both flags must be set before the call below, because its signals may arrive while it is
    // still running; they make the character list open without an error box.
    m_ShowCharacterSelectionOnDisconnect = true;
    m_DisconnectExpected = true;
    m_pGameSession->disconnectSession();
}

void TGameSessionDisconnectReactionController::onDialogResponseShowCharacterSelection(EMessageDialogButtonIdentifier)
{
    showCharacterSelection();
    // Restores the flag that the error or refusal had cleared, so that a later disconnect leads to
    // the list again.
    m_ShowCharacterSelectionOnDisconnect = true;
}

void TGameSessionDisconnectReactionController::onWaitAbortedShowCharacterSelection()
{
    showCharacterSelection();
    m_ShowCharacterSelectionOnDisconnect = true;
}

void TGameSessionDisconnectReactionController::onFailedConnectionWaitAborted()
{
    // Giving up also clears the count, so that the next login does not inherit the attempts
    // already used.
    m_ReconnectionAttempts = 0;
    setLoginState();
    // No server answer was received, so the user goes back to the login form and not to the
    // character list.
    resetAuthentication();
}

void TGameSessionDisconnectReactionController::showCharacterSelection()
{
    // The controller is optional; without it, the request has no effect.
    if (m_pAuthenticationProcessController) {
        m_pAuthenticationProcessController->showCharacterSelection(true);
    }
}

void TGameSessionDisconnectReactionController::resetAuthentication()
{
    if (m_pAuthenticationProcessController) {
        m_pAuthenticationProcessController->resetAuthentication();
    }
}

void TGameSessionDisconnectReactionController::setLoginState()
{
    // Without a game window controller there is no login state to set, and the callers carry on
    // with their remaining steps.
    if (m_pGameWindowController) {
        m_pGameWindowController->setLoginState();
    }
}

} // namespace velmo::gamewindow
