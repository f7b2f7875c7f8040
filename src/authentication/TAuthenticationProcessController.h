#pragma once
#include <memory>
#include <vector>
#include <QMetaObject>
#include <QStateMachine>
#include "authentication/TCharacterLoginData.h"
#include "authentication/TLoginCredentials.h"
namespace velmo::config {
class TClientOptions;
}
namespace velmo::authentication {
class IAssetCompletion;
class ICharacterSelection;
class IEnterTextDialog;
class IMessageDialog;
class IPremiumTimeStorage;
class ISurveyInvitationDialog;
class TLoginRequestUploader;

/// Leads the user from the login form to a chosen character: the web-service login with its
/// waiting, error, two-factor and survey dialogs, the character list, and the wait for the
/// game assets; then asks the client to log in at the game server.
///
/// The dialogs and the asset manager are reached through narrow interfaces; what their users
/// do comes back through the public slots below, which the composition root connects to the
/// dialogs' signals.
class TAuthenticationProcessController : public QStateMachine
{
    Q_OBJECT
public:
    TAuthenticationProcessController(std::shared_ptr<config::TClientOptions> clientOptions,
                                     std::shared_ptr<IPremiumTimeStorage> premiumTimeStorage,
                                     std::shared_ptr<ICharacterSelection> characterSelection,
                                     std::shared_ptr<TLoginRequestUploader> uploader,
                                     std::shared_ptr<IAssetCompletion> assets,
                                     std::shared_ptr<IEnterTextDialog> twoFactorDialog,
                                     std::shared_ptr<IMessageDialog> messageDialog,
                                     std::shared_ptr<ISurveyInvitationDialog> surveyDialog, QObject *parent = nullptr);
    ~TAuthenticationProcessController() override;

    virtual void stopAndCloseDialogs();
    /// The game server accepted the login: stops the process and closes its dialogs.
    virtual void finishLogin();

    /// Stay logged in comes from the general options.
    void loginWithCredentials(const QString &accountName, const QString &password);
    /// Shows the character list of the last login again; nothing unless authenticated.
    void showCharacterSelection(bool resetOnAbort);
    /// Forgets the account, its session and its characters.
    void resetAuthentication();

    TLoginCredentials getLoginCredentials() const { return m_Credentials; }
    std::vector<TCharacterLoginData> getSelectedCharacters() const { return m_SelectedCharacters; }
    bool isAuthenticated() const { return m_Authenticated; }

public Q_SLOTS:
    void onCharacterLoginRequested(const velmo::authentication::TCharacterLoginData &character);
    void onCharacterSelectionAborted();
    void onMessageDialogAccepted();
    void onMessageDialogDiscarded();
    void onTwoFactorTokenEntered(const QString &token);
    void onTwoFactorTokenInputAborted();
    void onSurveyDialogClosed();
    void onAssetsComplete();
    /// The character finished the tutorial; it is not offered again.
    void onTutorialCompleted(const QString &characterName);

Q_SIGNALS:
    void advanceStateMachine();
    void advanceStateMachineToLoginUpload();
    void advanceStateMachineDirectlyToCharacterSelection();
    void advanceStateMachineToWaitForAssetCompletion();
    /// The login ended without a character; the client returns to the login form.
    void abort();
    /// Take getLoginCredentials() and getSelectedCharacters() and connect.
    void requestCharacterGameserverLogin();
    void authenticatedChanged(bool IsAuthenticated);

    // What the dialogs reported, as triggers of the transitions; emitted by the slots above only.
    void characterLoginRequested(QPrivateSignal);
    void characterSelectionAborted(QPrivateSignal);
    void messageDialogAccepted(QPrivateSignal);
    void messageDialogDiscarded(QPrivateSignal);
    void twoFactorTokenEntered(QPrivateSignal);
    void twoFactorTokenInputAborted(QPrivateSignal);
    void surveyDialogClosed(QPrivateSignal);
    void assetsCompleted(QPrivateSignal);

private Q_SLOTS:
    void onShowLoginWaitingDialogStateEntered();
    void onShowLoginWaitingDialogStateLeft();
    void onLoginFailedStateEntered();
    void onLoginFailedStateLeft();
    void onShowTwoFactorTokenInputStateEntered();
    void onShowTwoFactorTokenInputStateLeft();
    void onShowCharacterSelectionStateEntered();
    void onShowCharacterSelectionStateLeft();
    void onShowSurveyInvitationStateEntered();
    void onStartGameServerLoginStateEntered();
    void onWaitForAssetsCompletionEntered();
    void onWaitForAssetsCompletionLeft();
    void onLoginFinishedSuccessfullyEntered();
    void onLoginAbortedStateEntered();
    void onLoginStateMachineStarted();
    void onLoginStateMachineStartedShortcutToCharacterSelection();

private:
    void buildStates();
    /// Starts the machine and lets `advance` run once it has entered its initial state.
    void startThen(void (TAuthenticationProcessController::*advance)());
    void closeDialogs();
    void setAuthenticated(bool authenticated);

    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<IPremiumTimeStorage> m_pPremiumTimeStorage;
    std::shared_ptr<ICharacterSelection> m_pCharacterSelection;
    std::shared_ptr<TLoginRequestUploader> m_pUploader;
    std::shared_ptr<IAssetCompletion> m_pAssets;
    std::shared_ptr<IEnterTextDialog> m_pTwoFactorDialog;
    std::shared_ptr<IMessageDialog> m_pMessageDialog;
    std::shared_ptr<ISurveyInvitationDialog> m_pSurveyDialog;
    TLoginCredentials m_Credentials;
    std::vector<TCharacterLoginData> m_SelectedCharacters;
    bool m_Authenticated = false;
    bool m_ResetOnAbort = false;
    QString m_EnteredToken;
    QMetaObject::Connection m_StartedConnection;
};

} // namespace velmo::authentication
