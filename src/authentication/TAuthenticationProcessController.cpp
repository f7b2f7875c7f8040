/*
 * Runs the login as a Qt state machine: requests and dialog reports become signals, signals
 * trigger transitions, and the handlers of the entered and exited signals do the work. The usual
 * path is initial, loginUpload, characterSelection, gameserverLoginStart and finished, with
 * twoFactorInput, surveyInvitation and waitForAssets as detours. A signal counts only while a
 * state with a transition for it is active; otherwise it has no effect. The handlers pass data on
 * through m_Credentials, m_SelectedCharacters and m_ResetOnAbort. The machine needs a running
 * event loop.
 */
#include "TAuthenticationProcessController.h"
#include <QDebug>
#include <QFinalState>
#include <QState>
#include "config/TClientOptions.h"
#include "authentication/IAssetCompletion.h"
#include "authentication/ICharacterSelection.h"
#include "authentication/IEnterTextDialog.h"
#include "authentication/IMessageDialog.h"
#include "authentication/IPremiumTimeStorage.h"
#include "authentication/ISurveyInvitationDialog.h"
#include "authentication/TLoginRequestUploader.h"

namespace velmo::authentication {
namespace {

/// The state handlers run from the event loop; a failing one is logged and leaves the
/// process where it is.
template <typename F> void guarded(const char *where, F &&handler)
{
    // Only exceptions derived from std::exception are caught; others pass through. The text in
    // `where` completes the log line, so it should be a phrase such as "starting the login".
    try {
        handler();
    } catch (const std::exception &error) {
        qWarning().noquote() << "Login process:" << where << "failed:" << error.what();
    }
}

/// The survey options remember the last survey and what became of it; 2 means "do not ask again".
constexpr int SurveyInvitationShown = 1;
constexpr int SurveyInvitationDeclined = 2;

} // namespace

TAuthenticationProcessController::TAuthenticationProcessController(
    std::shared_ptr<config::TClientOptions> clientOptions, std::shared_ptr<IPremiumTimeStorage> premiumTimeStorage,
    std::shared_ptr<ICharacterSelection> characterSelection, std::shared_ptr<TLoginRequestUploader> uploader,
    std::shared_ptr<IAssetCompletion> assets, std::shared_ptr<IEnterTextDialog> twoFactorDialog,
    std::shared_ptr<IMessageDialog> messageDialog, std::shared_ptr<ISurveyInvitationDialog> surveyDialog,
    QObject *parent)
    : QStateMachine(parent), m_pClientOptions(std::move(clientOptions)),
      m_pPremiumTimeStorage(std::move(premiumTimeStorage)), m_pCharacterSelection(std::move(characterSelection)),
      m_pUploader(std::move(uploader)), m_pAssets(std::move(assets)), m_pTwoFactorDialog(std::move(twoFactorDialog)),
      m_pMessageDialog(std::move(messageDialog)), m_pSurveyDialog(std::move(surveyDialog))
{
    // Has to come after the members are set: the transitions built here connect to signals of
    // m_pUploader, which must therefore be a live object.
    buildStates();
}

TAuthenticationProcessController::~TAuthenticationProcessController() = default;

void TAuthenticationProcessController::buildStates()
{
    using T = TAuthenticationProcessController;
    // The machine is the parent of each state and deletes it.
    auto *initial = new QState(this);
    auto *loginUpload = new QState(this);
    auto *loginFailed = new QState(this);
    auto *twoFactorInput = new QState(this);
    auto *characterSelection = new QState(this);
    auto *surveyInvitation = new QState(this);
    auto *gameserverLoginStart = new QState(this);
    auto *waitForAssets = new QState(this);
    // Entering a top-level final state ends the run, so the next request has to start the machine
    // again, which startThen does.
    auto *finished = new QFinalState(this);
    auto *aborted = new QFinalState(this);
    setInitialState(initial);

    // The initial state does nothing but wait for one of these two signals, which decide between a
    // new login and the character list of the last one.
    initial->addTransition(this, &T::advanceStateMachineDirectlyToCharacterSelection, characterSelection);
    initial->addTransition(this, &T::advanceStateMachineToLoginUpload, loginUpload);
    loginUpload->addTransition(m_pUploader.get(), &TLoginRequestUploader::loginSuccessful, characterSelection);
    loginUpload->addTransition(m_pUploader.get(), &TLoginRequestUploader::loginSuccessfulWithSurvey, surveyInvitation);
    loginUpload->addTransition(m_pUploader.get(), &TLoginRequestUploader::loginFailed, loginFailed);
    loginUpload->addTransition(m_pUploader.get(), &TLoginRequestUploader::loginFailedDueToMissingTwoFactorToken,
                               twoFactorInput);
    // The message dialog serves three states, and the active one decides what its buttons mean:
    // Cancel during the upload and Ok after an error both end in aborted, while Cancel during the
    // asset wait returns to the character list.
    loginUpload->addTransition(this, &T::messageDialogDiscarded, aborted);
    loginFailed->addTransition(this, &T::messageDialogAccepted, aborted);
    // Leads back to loginUpload, whose entry handler sends the credentials again, this time with
    // the token. The service may ask for a token again, so this loop has no fixed length.
    twoFactorInput->addTransition(this, &T::twoFactorTokenEntered, loginUpload);
    twoFactorInput->addTransition(this, &T::twoFactorTokenInputAborted, aborted);
    surveyInvitation->addTransition(this, &T::surveyDialogClosed, characterSelection);
    surveyInvitation->addTransition(this, &T::advanceStateMachineDirectlyToCharacterSelection, characterSelection);
    characterSelection->addTransition(this, &T::characterLoginRequested, gameserverLoginStart);
    characterSelection->addTransition(this, &T::advanceStateMachineToLoginUpload, gameserverLoginStart);
    characterSelection->addTransition(this, &T::characterSelectionAborted, aborted);
    gameserverLoginStart->addTransition(this, &T::advanceStateMachineToWaitForAssetCompletion, waitForAssets);
    gameserverLoginStart->addTransition(this, &T::advanceStateMachine, finished);
    // Returns to gameserverLoginStart rather than going to finished, so that the assets are
    // checked again and the login request is sent from one place.
    waitForAssets->addTransition(this, &T::assetsCompleted, gameserverLoginStart);
    waitForAssets->addTransition(this, &T::messageDialogDiscarded, characterSelection);

    // On a transition the old state's exited signal comes before the new state's entered signal.
    // The handlers depend on it: from loginUpload to loginFailed the waiting message is closed
    // first and the error then shown in the same dialog. In the other order the error would be
    // closed at once.
    connect(loginUpload, &QState::entered, this, &T::onShowLoginWaitingDialogStateEntered);
    connect(loginUpload, &QState::exited, this, &T::onShowLoginWaitingDialogStateLeft);
    connect(loginFailed, &QState::entered, this, &T::onLoginFailedStateEntered);
    connect(loginFailed, &QState::exited, this, &T::onLoginFailedStateLeft);
    connect(twoFactorInput, &QState::entered, this, &T::onShowTwoFactorTokenInputStateEntered);
    connect(twoFactorInput, &QState::exited, this, &T::onShowTwoFactorTokenInputStateLeft);
    connect(characterSelection, &QState::entered, this, &T::onShowCharacterSelectionStateEntered);
    connect(characterSelection, &QState::exited, this, &T::onShowCharacterSelectionStateLeft);
    connect(surveyInvitation, &QState::entered, this, &T::onShowSurveyInvitationStateEntered);
    connect(gameserverLoginStart, &QState::entered, this, &T::onStartGameServerLoginStateEntered);
    connect(waitForAssets, &QState::entered, this, &T::onWaitForAssetsCompletionEntered);
    connect(waitForAssets, &QState::exited, this, &T::onWaitForAssetsCompletionLeft);
    connect(finished, &QState::entered, this, &T::onLoginFinishedSuccessfullyEntered);
    connect(aborted, &QState::entered, this, &T::onLoginAbortedStateEntered);
}

void TAuthenticationProcessController::loginWithCredentials(const QString &accountName, const QString &password)
{
    // Stored before the machine is advanced, because the upload handler takes what it sends from
    // m_Credentials.
    m_Credentials.m_AccountName = accountName;
    m_Credentials.m_Password = password;
    m_Credentials.m_StayLoggedIn = m_pClientOptions->getGeneralOptions()->stayLoggedInByDefault();
    if (isRunning()) {
        Q_EMIT advanceStateMachineToLoginUpload();
    } else {
        startThen(&TAuthenticationProcessController::onLoginStateMachineStarted);
    }
}

void TAuthenticationProcessController::showCharacterSelection(bool resetOnAbort)
{
    // The list is rebuilt from the uploader's last answer without a new request, so there must
    // have been a successful login that was not reset since.
    if (!m_Authenticated) {
        return;
    }
    // With false, leaving the list keeps the account and its session; with true, it forgets them
    // as after a fresh login.
    m_ResetOnAbort = resetOnAbort;
    if (isRunning()) {
        Q_EMIT advanceStateMachineDirectlyToCharacterSelection();
    } else {
        startThen(&TAuthenticationProcessController::onLoginStateMachineStartedShortcutToCharacterSelection);
    }
}

void TAuthenticationProcessController::startThen(void (TAuthenticationProcessController::*advance)())
{
    // A second request before the machine has started replaces the first.
    disconnect(m_StartedConnection);
    m_StartedConnection = connect(this, &QStateMachine::started, this, advance);
    // Only schedules the start. Until the event loop carries it out isRunning() stays false, so a
    // further request comes through here again.
    start();
}

void TAuthenticationProcessController::onLoginStateMachineStarted()
{
    // The request is used up before its step is triggered, so this connection serves a single
    // start.
    disconnect(m_StartedConnection);
    Q_EMIT advanceStateMachineToLoginUpload();
}

void TAuthenticationProcessController::onLoginStateMachineStartedShortcutToCharacterSelection()
{
    disconnect(m_StartedConnection);
    Q_EMIT advanceStateMachineDirectlyToCharacterSelection();
}

void TAuthenticationProcessController::resetAuthentication()
{
    // Back to the very start: a step asked for before (the character list) must not follow.
    disconnect(m_StartedConnection);
    // With a start still pending this is false and stop() is not called. The machine then enters
    // its initial state and waits there, since the connection that would have advanced it is gone.
    if (isRunning()) {
        stop();
    }
    m_Credentials.m_AccountName.clear();
    m_Credentials.m_Password.clear();
    m_Credentials.m_SessionKey.clear();
    // A token belongs to the one login it was typed for.
    m_Credentials.m_Token.clear();
    m_pCharacterSelection->setCharacterList({}, {});
    m_pCharacterSelection->setLastSelectedCharacterName(QString());
    // Comes last, so that listeners to authenticatedChanged find the credentials and the character
    // list already cleared.
    setAuthenticated(false);
}

void TAuthenticationProcessController::stopAndCloseDialogs()
{
    // The credentials and the authenticated flag stay as they are, and abort() is not emitted.
    stop();
    closeDialogs();
}

void TAuthenticationProcessController::finishLogin()
{
    stop();
    // Called directly because stopping the machine does not enter the finished state, whose
    // handler would otherwise close the dialogs.
    onLoginFinishedSuccessfullyEntered();
}

void TAuthenticationProcessController::closeDialogs()
{
    // Runs whatever the current state is, so these calls also reach dialogs that are not open.
    m_pCharacterSelection->closeCharacterSelection();
    m_pTwoFactorDialog->closeDialog();
    m_pMessageDialog->closeDialog();
}

void TAuthenticationProcessController::setAuthenticated(bool authenticated)
{
    if (m_Authenticated != authenticated) {
        // Set before the signal, so a slot that calls isAuthenticated() sees the new value.
        // Setting the same value again emits nothing.
        m_Authenticated = authenticated;
        Q_EMIT authenticatedChanged(authenticated);
    }
}

void TAuthenticationProcessController::onCharacterLoginRequested(const TCharacterLoginData &)
{
    // The selection keeps the chosen characters; the game-server login start reads them there.
    Q_EMIT characterLoginRequested(QPrivateSignal());
}

void TAuthenticationProcessController::onCharacterSelectionAborted()
{
    Q_EMIT characterSelectionAborted(QPrivateSignal());
}

void TAuthenticationProcessController::onMessageDialogAccepted()
{
    Q_EMIT messageDialogAccepted(QPrivateSignal());
}

void TAuthenticationProcessController::onMessageDialogDiscarded()
{
    Q_EMIT messageDialogDiscarded(QPrivateSignal());
}

void TAuthenticationProcessController::onTwoFactorTokenEntered(const QString &token)
{
    // Held here until the input state is left; its exit handler moves the token into
    // m_Credentials.
    m_EnteredToken = token;
    Q_EMIT twoFactorTokenEntered(QPrivateSignal());
}

void TAuthenticationProcessController::onTwoFactorTokenInputAborted()
{
    Q_EMIT twoFactorTokenInputAborted(QPrivateSignal());
}

void TAuthenticationProcessController::onSurveyDialogClosed()
{
    Q_EMIT surveyDialogClosed(QPrivateSignal());
}

void TAuthenticationProcessController::onAssetsComplete()
{
    Q_EMIT assetsCompleted(QPrivateSignal());
}

void TAuthenticationProcessController::onTutorialCompleted(const QString &characterName)
{
    guarded("clearing the tutorial flag", [&] {
        // The selection is refilled from the uploader each time its state is entered, so clearing
        // the flag in the selection alone would not last.
        m_pCharacterSelection->clearTutorialFlagOfCharacter(characterName);
        m_pUploader->clearTutorialFlag(characterName);
        // The client connects again from this copy when the live login after the tutorial fails.
        clearTutorialFlag(m_SelectedCharacters, characterName);
    });
}

void TAuthenticationProcessController::onShowLoginWaitingDialogStateEntered()
{
    guarded("starting the login", [this] {
        // Shown before the upload starts: if uploadCredentials throws, the dialog is already up
        // and its Cancel still leads to aborted.
        m_pMessageDialog->showMessage(qtTrId("loginwait_caption"), qtTrId("loginwait_text"),
                                      IMessageDialog::EButtons::Cancel);
        m_pUploader->uploadCredentials(m_Credentials);
        // Replaces a false left by an earlier showCharacterSelection(false): aborting a fresh
        // login forgets the account.
        m_ResetOnAbort = true;
    });
}

void TAuthenticationProcessController::onShowLoginWaitingDialogStateLeft()
{
    guarded("closing the waiting dialog", [this] { m_pMessageDialog->closeDialog(); });
}

void TAuthenticationProcessController::onLoginFailedStateEntered()
{
    guarded("showing the login error", [this] {
        // Ok is the only button, and it leads to aborted, where the credentials are cleared if
        // m_ResetOnAbort is set, as the upload does.
        m_pMessageDialog->showMessage(qtTrId("loginerror_caption"), m_pUploader->getLoginErrorMessage(),
                                      IMessageDialog::EButtons::Ok);
    });
}

void TAuthenticationProcessController::onLoginFailedStateLeft()
{
    guarded("closing the login error", [this] { m_pMessageDialog->closeDialog(); });
}

void TAuthenticationProcessController::onShowTwoFactorTokenInputStateEntered()
{
    // Removes what an earlier input left, so that an abort gives the exit handler nothing to take
    // over.
    m_EnteredToken.clear();
    guarded("asking for the token", [this] { m_pTwoFactorDialog->showDialog(QString()); });
}

void TAuthenticationProcessController::onShowTwoFactorTokenInputStateLeft()
{
    // Runs before loginUpload is entered, so the token is in m_Credentials when the upload handler
    // sends them. After an abort there is nothing to move, and the stored token stays as it was.
    if (!m_EnteredToken.isEmpty()) {
        m_Credentials.m_Token = m_EnteredToken;
        m_EnteredToken.clear();
    }
}

void TAuthenticationProcessController::onShowCharacterSelectionStateEntered()
{
    guarded("showing the characters", [this] {
        const TCharacterList characters = m_pUploader->getCharacterList();
        const TPlaySessionData session = m_pUploader->getPlaySessionData();
        // Has to be in place before a character is chosen below, because the client reads the
        // session key from getLoginCredentials() when it connects to the game server.
        m_Credentials.m_SessionKey = session.m_SessionKey;
        // A negative end is raised to 0 before the cast; -1 would otherwise become 4294967295, an
        // end far in the future. The update also has to precede the two getters below, which
        // report the status and days for the new values.
        m_pPremiumTimeStorage->updatePremiumTime(session.m_IsPremium,
                                                 static_cast<quint32>(qMax(0, session.m_PremiumUntil)));
        setAuthenticated(true);
        m_pCharacterSelection->setCharacterList(characters, m_pUploader->getWorldList());
        m_pCharacterSelection->setAccountPremiumStatus(m_pPremiumTimeStorage->getPremiumStatus(),
                                                       m_pPremiumTimeStorage->getRemainingPremiumDays());
        m_pCharacterSelection->setAccountState(session.m_AccountStatus);
        // A new account's only character goes straight into its tutorial.
        if (characters.size() == 1 && characters.front().m_Tutorial) {
            // The list dialog is not shown in this case. The character is named by text only, so
            // the list must have been filled before this call.
            m_pCharacterSelection->loginCharacterByName(characters.front().m_CharacterName);
        } else {
            m_pCharacterSelection->showDialog();
        }
    });
}

void TAuthenticationProcessController::onShowCharacterSelectionStateLeft()
{
    guarded("closing the characters", [this] { m_pCharacterSelection->closeCharacterSelection(); });
}

void TAuthenticationProcessController::onShowSurveyInvitationStateEntered()
{
    guarded("inviting to the survey", [this] {
        const TSurveyInformation survey = m_pUploader->getSurveyInformation();
        m_pSurveyDialog->setSurveyInvitation(survey);
        config::TSurveyInvitationOptions options = m_pClientOptions->getSurveyInvitationOptions();
        if (options.m_Id == survey.m_Id && options.m_Status == SurveyInvitationDeclined) {
            // The machine queues the signal and takes the transition after this handler has
            // returned, so the survey dialog is skipped without being shown.
            Q_EMIT advanceStateMachineDirectlyToCharacterSelection();
            return;
        }
        options.m_Id = static_cast<quint32>(survey.m_Id);
        options.m_Status = SurveyInvitationShown;
        // Stored before the dialog opens, so the invitation is on record however the dialog is
        // closed.
        m_pClientOptions->setSurveyInvitationOptions(options);
        m_pSurveyDialog->showDialog();
    });
}

void TAuthenticationProcessController::onStartGameServerLoginStateEntered()
{
    guarded("starting the game-server login", [this] {
        // Copied on each entry, also after an asset wait. The client connects from this copy,
        // which later changes in the selection do not reach.
        m_SelectedCharacters = m_pCharacterSelection->getSelectedCharacters();
        if (!m_SelectedCharacters.empty()) {
            m_pCharacterSelection->setLastSelectedCharacterName(m_SelectedCharacters.front().m_CharacterName);
        }
        // Checked on each entry: if assets are still missing after a report of completion, the
        // process goes back to waiting.
        if (m_pAssets->areAssetsComplete()) {
            // Goes out before the machine advances, when the credentials and the selected
            // characters are both set. The step to finished then closes the dialogs.
            Q_EMIT requestCharacterGameserverLogin();
            Q_EMIT advanceStateMachine();
        } else {
            Q_EMIT advanceStateMachineToWaitForAssetCompletion();
        }
    });
}

void TAuthenticationProcessController::onWaitForAssetsCompletionEntered()
{
    guarded("waiting for the assets", [this] {
        // Cancel here gives up only the wait: the user returns to the character list and stays
        // authenticated.
        m_pMessageDialog->showMessage(qtTrId("login_wait_please_wait"), qtTrId("gamefiles_wait_text"),
                                      IMessageDialog::EButtons::Cancel);
    });
}

void TAuthenticationProcessController::onWaitForAssetsCompletionLeft()
{
    guarded("closing the asset wait", [this] { m_pMessageDialog->closeDialog(); });
}

void TAuthenticationProcessController::onLoginFinishedSuccessfullyEntered()
{
    // Reached in two ways: by entering the finished state, and by finishLogin after it has stopped
    // the machine.
    guarded("closing the login dialogs", [this] { closeDialogs(); });
}

void TAuthenticationProcessController::onLoginAbortedStateEntered()
{
    guarded("aborting the login", [this] {
        closeDialogs();
        // False only after showCharacterSelection(false) with no upload since; the account then
        // survives the abort and its list can be shown again.
        if (m_ResetOnAbort) {
            resetAuthentication();
        }
    });
    // Outside the guard, so the machine stops and the client hears of the end even if the cleanup
    // throws. abort() comes last: its listeners find the dialogs closed and, after a reset, the
    // account gone.
    stop();
    Q_EMIT abort();
}

} // namespace velmo::authentication
