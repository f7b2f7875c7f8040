#pragma once
#include <memory>
#include <QObject>
#include <QString>
#include "shared/RUrConnectionManager.h"
#include "shared/TimeUnits.h"
#include "gamewindow/base/EMessageDialogButtonIdentifier.h"
class QQmlEngine;
class QQuickItem;
namespace velmo::authentication { class TAuthenticationProcessController; }
namespace velmo::game { class IGameSession; }
namespace velmo::input { class IGameAction; }
namespace velmo::gamewindow {
class TGameWindowController;
class TMessageDialogController;
class TWaitDialogController;

/// What the user sees when the game-server connection cannot be made, is refused, is lost or
/// stalls: retries a failed connection up to nine times with growing waits, shows the server's
/// login errors and waiting-list answers, and brings the user back to the character list or
/// the login form. A disconnect the client asked for itself stays silent.
class TGameSessionDisconnectReactionController : public QObject
{
    Q_OBJECT
public:
    static constexpr int MaximumReconnectionAttempts = 9;

    TGameSessionDisconnectReactionController(
        std::shared_ptr<authentication::TAuthenticationProcessController> authenticationProcessController,
        std::shared_ptr<TGameWindowController> gameWindowController, QQmlEngine *engine, QQuickItem *parentItem);
    ~TGameSessionDisconnectReactionController() override;

    /// Drops the previous session's connections; a new session starts unconnected and with
    /// no disconnect expected, while the retry count carries over.
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);

    /// Written by the game client: the session announced that the next disconnect is its own.
    void setDisconnectExpected(bool expected) { m_DisconnectExpected = expected; }
    /// Written by the game client, which clears it for every new login.
    void setShowCharacterSelectionOnDisconnect(bool show) { m_ShowCharacterSelectionOnDisconnect = show; }
    bool isDisconnectExpected() const { return m_DisconnectExpected; }
    bool isShowingCharacterSelectionOnDisconnect() const { return m_ShowCharacterSelectionOnDisconnect; }

    /// The wait before the given reconnection attempt (1 to 9).
    static shared::TSeconds reconnectionWait(int attempt);
    /// The server's way of saying that this client must be updated.
    static bool isClientTooOldMessage(const QString &message);

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

Q_SIGNALS:
    /// Connect queued: the new login starts after the wait dialog has closed.
    void loginAgainAfterLoginWaitElapsed();
    void quitAndPatchClient();

protected:
    /// Opens the character list of the last login (nothing while not authenticated).
    virtual void showCharacterSelection();
    /// Forgets the login, back to the login form.
    virtual void resetAuthentication();

private Q_SLOTS:
    void onGameSessionConnected();
    void onGameSessionLoginSuccessful();
    void onGameSessionDisconnected();
    void onConnectionError(QString ErrorDescription);
    void onGameLoginErrorMessage(QString ErrorMessage);
    void onGameLoginWaitMessage(QString WaitMessage, velmo::shared::TSeconds WaitSeconds);
    void onGameLoginChallengeMessage();
    void onDialogResponseShowCharacterSelection(velmo::gamewindow::EMessageDialogButtonIdentifier ButtonIdentifier);
    void onWaitAbortedShowCharacterSelection();
    void onGameSessionPingTimeout();
    void onGameSessionPingTimeoutRecovered();
    void onPingTimeoutWaitTimeElapsed();
    void onFailedConnectionWaitAborted();

private:
    void onClientTooOldAnswered(EMessageDialogButtonIdentifier identifier);
    void setLoginState();

    std::shared_ptr<TMessageDialogController> m_pLoginErrorDialog;
    std::shared_ptr<TMessageDialogController> m_pConnectionErrorDialog;
    std::shared_ptr<TMessageDialogController> m_pClientTooOldDialog;
    std::shared_ptr<TWaitDialogController> m_pLoginWaitDialog;
    std::shared_ptr<TWaitDialogController> m_pPingTimeoutWaitDialog;
    std::shared_ptr<TWaitDialogController> m_pReconnectionWaitDialog;
    int m_ReconnectionAttempts = 0;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    shared::RUrConnectionManager m_Connections;
    std::shared_ptr<authentication::TAuthenticationProcessController> m_pAuthenticationProcessController;
    std::shared_ptr<TGameWindowController> m_pGameWindowController;
    bool m_Connected = false;
    bool m_GameLoginSuccessful = false;
    bool m_ShowCharacterSelectionOnDisconnect = false;
    bool m_DisconnectExpected = false;
};

} // namespace velmo::gamewindow
