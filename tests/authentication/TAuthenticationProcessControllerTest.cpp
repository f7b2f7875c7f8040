/*
 * Drives the real login controller, uploader and JSON helper against a local HTTP responder, with
 * doubles in place of the dialogs, premium storage and assets. A login posts the credentials, the
 * canned answer comes back through the uploader, and the controller reacts by opening or closing
 * dialogs, which the shared log records in order. Since this runs through the event loop, tests
 * wait for the uploader's outcome and let pending events settle before they compare. Taking the
 * log between steps limits later expectations to what happened since.
 */
#include "authentication/TAuthenticationProcessController.h"
#include <QJsonObject>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include "support/TEventLoop.h"
#include "support/THttpResponder.h"
#include "support/TLogCapture.h"
#include "config/TClientOptions.h"
#include "authentication/TAuthenticationJsonDocumentHelper.h"
#include "authentication/TLoginRequestUploader.h"
#include "shared/TJsonDocumentHttpPostSender.h"
#include "TAuthenticationDoubles.h"

namespace velmo::authentication {
namespace {

using testsupport::TCannedResponse;
using testsupport::THttpResponder;

// Two characters without a tutorial flag, so the process stops at the character list and waits for
// a choice.
const QByteArray TwoCharacters = R"({
    "session": {"sessionkey": "sk-1", "ispremium": true, "premiumuntil": 1800000000, "status": "frozen"},
    "playdata": {"characters": [{"name": "Ann", "worldid": 1}, {"name": "Bo", "worldid": 1}],
                 "worlds": [{"id": 1, "name": "W", "externaladdress": "a", "externalport": 7172,
                             "previewstate": 0, "location": "EUR"}]}})";
const QByteArray OneTutorialCharacter = R"({"session": {"sessionkey": "sk-2"}, "playdata": {
    "characters": [{"name": "Newbie", "worldid": 1, "tutorial": true, "ismale": true}], "worlds": []}})";
// The closing lines logged when the process ends, be it by success, abort or finishLogin(); their
// order is part of what the tests compare.
const QStringList DialogsClosed{"selection:close", "token:close", "message:close"};
const QString WaitingDialog = QStringLiteral("message:loginwait_caption|loginwait_text|cancel");
const QString AssetDialog = QStringLiteral("message:login_wait_please_wait|gamefiles_wait_text|cancel");

class TAuthenticationProcessControllerTest : public ::testing::Test
{
protected:
    TAuthenticationProcessControllerTest()
    {
        // Sends a login made through the dialog double back into the controller, as confirming the
        // real dialog would; without it loginCharacterByName() would call an empty function.
        m_pSelection->m_OnLogin = [this](const TCharacterLoginData &character) {
            m_Controller.onCharacterLoginRequested(character);
        };
        // Connected to four outcome signals, so one upload raises the count by one whichever of
        // these ways it ends.
        const auto countAnswer = [this] { ++m_Answers; };
        QObject::connect(m_pUploader.get(), &TLoginRequestUploader::loginSuccessful, &m_Controller, countAnswer);
        QObject::connect(m_pUploader.get(), &TLoginRequestUploader::loginSuccessfulWithSurvey, &m_Controller,
                         countAnswer);
        QObject::connect(m_pUploader.get(), &TLoginRequestUploader::loginFailed, &m_Controller, countAnswer);
        QObject::connect(m_pUploader.get(), &TLoginRequestUploader::loginFailedDueToMissingTwoFactorToken,
                         &m_Controller, countAnswer);
    }

    /// Logs in against the answer and waits until the process has digested it.
    void loginAnswering(const QByteArray &answer, const QString &password = QStringLiteral("pw"))
    {
        m_Responder.setDefaultResponse(TCannedResponse{200, answer});
        m_Controller.loginWithCredentials(QStringLiteral("acc"), password);
        waitForAnswer();
    }
    void waitForAnswer()
    {
        // Expects exactly one more answer than at the moment of the call, so call it while the
        // answer is still outstanding; one already counted would make the wait run out. A failed
        // ASSERT leaves just this helper, and the test itself continues.
        const int answers = m_Answers + 1;
        ASSERT_TRUE(testsupport::waitUntil([&] { return m_Answers == answers; }));
        // The outcome signal is not the end: reactions still queued in the event loop need a
        // moment to run.
        settle();
    }
    /// The user picks a character in the list.
    void choose(const QString &name)
    {
        // Set directly instead of through loginCharacterByName(), so no "selection:login" line
        // appears in the log.
        m_pSelection->m_Selected = {TCharacterLoginData{name, "a", 7172, "W", false, false}};
        m_Controller.onCharacterLoginRequested(m_pSelection->m_Selected.front());
        testsupport::processEventsFor(10);
    }
    QJsonObject lastRequest() const
    {
        return QJsonDocument::fromJson(m_Responder.requests().constLast().m_Body).object();
    }
    void settle() { testsupport::processEventsFor(10); }

    // Members are built in this order, which the initialisers below rely on: the responder
    // supplies the uploader's URL, the log is bound by the dialog doubles, the controller takes
    // the collaborators, and the spies attach to the finished controller. Destruction runs the
    // other way round.
    THttpResponder m_Responder;
    TDialogLog m_Log;
    int m_Answers = 0; ///< Outcomes the uploader has reported.
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(nullptr);
    std::shared_ptr<TPremiumTimeStorageDouble> m_pPremium = std::make_shared<TPremiumTimeStorageDouble>();
    std::shared_ptr<TCharacterSelectionDouble> m_pSelection = std::make_shared<TCharacterSelectionDouble>(m_Log);
    std::shared_ptr<TLoginRequestUploader> m_pUploader = std::make_shared<TLoginRequestUploader>(
        m_Responder.url(QStringLiteral("/login")), nullptr, std::make_shared<TAuthenticationJsonDocumentHelper>(),
        std::make_shared<shared::TJsonDocumentHttpPostSender>());
    std::shared_ptr<TAssetCompletionDouble> m_pAssets = std::make_shared<TAssetCompletionDouble>();
    std::shared_ptr<TSurveyDialogDouble> m_pSurvey = std::make_shared<TSurveyDialogDouble>(m_Log);
    TAuthenticationProcessController m_Controller{m_pOptions,
                                                  m_pPremium,
                                                  m_pSelection,
                                                  m_pUploader,
                                                  m_pAssets,
                                                  std::make_shared<TEnterTextDialogDouble>(m_Log),
                                                  std::make_shared<TMessageDialogDouble>(m_Log),
                                                  m_pSurvey};
    QSignalSpy m_GameserverLogin{&m_Controller, &TAuthenticationProcessController::requestCharacterGameserverLogin};
    QSignalSpy m_Abort{&m_Controller, &TAuthenticationProcessController::abort};
    QSignalSpy m_Authenticated{&m_Controller, &TAuthenticationProcessController::authenticatedChanged};
};

TEST_F(TAuthenticationProcessControllerTest, loginShouldPostTheCredentialsWithTheStayLoggedInOption)
{
    for (bool stay : {false, true}) {
        m_pOptions->getGeneralOptions()->setStayLoggedInByDefault(stay);
        loginAnswering(R"({"errorCode": 3, "errorMessage": "no"})");
        // Confirms the error so the process ends; the second round of the loop then starts a new
        // login on the same controller.
        m_Controller.onMessageDialogAccepted();
        settle();

        EXPECT_EQ(lastRequest(),
                  QJsonObject({{"type", "login"}, {"accountname", "acc"}, {"password", "pw"}, {"stayloggedin", stay}}));
    }
}

TEST_F(TAuthenticationProcessControllerTest, successfulLoginShouldFillAndShowTheCharacterList)
{
    loginAnswering(TwoCharacters);

    EXPECT_EQ(m_Log.take(), QStringList({WaitingDialog, "message:close", "selection:show"}));
    EXPECT_EQ(m_pSelection->m_Characters, m_pUploader->getCharacterList());
    EXPECT_EQ(m_pSelection->m_Worlds.keys(), QList<int>({1}));
    // The double reports status 1 and 12 days once updatePremiumTime() has been given true, and 0
    // for both before that, so these values prove that the storage is updated before the dialog is
    // filled from it.
    EXPECT_EQ(m_pSelection->m_PremiumStatus, 1);
    EXPECT_EQ(m_pSelection->m_PremiumDays, 12);
    EXPECT_EQ(m_pSelection->m_AccountState, TPlaySessionData::AccountFrozen);
    EXPECT_TRUE(m_pPremium->m_IsPremium);
    EXPECT_EQ(m_pPremium->m_PremiumUntil, 1800000000U);
    EXPECT_EQ(m_Controller.getLoginCredentials().m_SessionKey, QStringLiteral("sk-1"));
    ASSERT_EQ(m_Authenticated.count(), 1);
    EXPECT_TRUE(m_Authenticated.at(0).at(0).toBool());
    EXPECT_EQ(m_GameserverLogin.count(), 0);
}

TEST_F(TAuthenticationProcessControllerTest, chosenCharacterShouldBeLoggedInWhenTheAssetsAreComplete)
{
    loginAnswering(TwoCharacters);
    m_Log.take();

    choose(QStringLiteral("Bo"));

    EXPECT_EQ(m_GameserverLogin.count(), 1);
    ASSERT_EQ(m_Controller.getSelectedCharacters().size(), 1U);
    EXPECT_EQ(m_Controller.getSelectedCharacters()[0].m_CharacterName, QStringLiteral("Bo"));
    EXPECT_EQ(m_pSelection->m_LastName, QStringLiteral("Bo"));
    // The selection closes twice: once when the character is chosen and again in the closing
    // sequence at the end of the process.
    EXPECT_EQ(m_Log.take(), QStringList{"selection:close"} + DialogsClosed);
    EXPECT_FALSE(m_Controller.isRunning());
}

// The log shows "selection:login" where TwoCharacters gives "selection:show": the controller makes
// the choice itself, and the double's callback brings it back as a normal login request.
TEST_F(TAuthenticationProcessControllerTest, singleTutorialCharacterShouldGoStraightToTheGameserverLogin)
{
    loginAnswering(OneTutorialCharacter);

    EXPECT_EQ(m_Log.take(), QStringList({WaitingDialog, "message:close", "selection:login Newbie", "selection:close"}) +
                                DialogsClosed);
    EXPECT_EQ(m_GameserverLogin.count(), 1);
    ASSERT_EQ(m_Controller.getSelectedCharacters().size(), 1U);
    EXPECT_TRUE(m_Controller.getSelectedCharacters()[0].m_Tutorial);
}

TEST_F(TAuthenticationProcessControllerTest, incompleteAssetsShouldBeWaitedForAndTheWaitCancelled)
{
    m_pAssets->m_Complete = false;
    loginAnswering(TwoCharacters);
    m_Log.take();

    choose(QStringLiteral("Ann"));
    EXPECT_EQ(m_Log.take(), QStringList({"selection:close", AssetDialog}));
    EXPECT_EQ(m_GameserverLogin.count(), 0);

    // Cancelling the wait returns to the list.
    m_Controller.onMessageDialogDiscarded();
    settle();
    EXPECT_EQ(m_Log.take(), QStringList({"message:close", "selection:show"}));
    // Cancelling the asset wait is a step back to the list, unlike cancelling the login wait,
    // which aborts.
    EXPECT_EQ(m_Abort.count(), 0);

    choose(QStringLiteral("Ann"));
    m_Log.take();
    // The flag changes along with the notification, so the process finds the assets complete
    // whichever of the two it consults.
    m_pAssets->m_Complete = true;
    m_Controller.onAssetsComplete();
    settle();

    EXPECT_EQ(m_GameserverLogin.count(), 1);
    EXPECT_EQ(m_Log.take(), QStringList{"message:close"} + DialogsClosed);
}

TEST_F(TAuthenticationProcessControllerTest, cancellingTheWaitingDialogShouldAbortAndForgetTheAccount)
{
    loginAnswering(TwoCharacters);
    choose(QStringLiteral("Ann")); // authenticated, finished
    // This answer must still be outstanding when the dialog is discarded; one that arrived sooner
    // would open the character list, and there would be no waiting dialog to cancel.
    m_Responder.setDefaultResponse(TCannedResponse{200, TwoCharacters, "application/json", 300});

    m_Controller.loginWithCredentials(QStringLiteral("acc"), QStringLiteral("pw"));
    settle();
    m_Log.take();
    m_Controller.onMessageDialogDiscarded();
    settle();

    EXPECT_EQ(m_Log.take(), QStringList{"message:close"} + DialogsClosed);
    EXPECT_EQ(m_Abort.count(), 1);
    EXPECT_FALSE(m_Controller.isRunning());
    EXPECT_TRUE(m_Controller.getLoginCredentials().m_AccountName.isEmpty());
    EXPECT_TRUE(m_Controller.getLoginCredentials().m_Password.isEmpty());
    EXPECT_TRUE(m_Controller.getLoginCredentials().m_SessionKey.isEmpty());
    EXPECT_TRUE(m_pSelection->m_Characters.empty());
    // The first signal, true, came from the earlier login; the second reports that the abort
    // dropped that authentication too.
    ASSERT_EQ(m_Authenticated.count(), 2);
    EXPECT_FALSE(m_Authenticated.at(1).at(0).toBool());

    // The late answer finds no login waiting for it.
    waitForAnswer();
    // waitForAnswer() has confirmed that the uploader did report the answer, so an empty log means
    // the controller ignored it, not that it had yet to come.
    EXPECT_TRUE(m_Log.take().isEmpty());
    EXPECT_FALSE(m_Controller.isAuthenticated());
}

TEST_F(TAuthenticationProcessControllerTest, loginErrorShouldStayOnScreenUntilConfirmed)
{
    loginAnswering(R"({"errorCode": 3, "errorMessage": "Account name or password is not correct."})");

    EXPECT_EQ(m_Log.take(), QStringList({WaitingDialog, "message:close",
                                         "message:loginerror_caption|Account name or password is not correct.|ok"}));
    EXPECT_EQ(m_Abort.count(), 0);

    m_Controller.onMessageDialogAccepted();
    settle();

    EXPECT_EQ(m_Log.take(), QStringList{"message:close"} + DialogsClosed);
    EXPECT_EQ(m_Abort.count(), 1);
    EXPECT_TRUE(m_Controller.getLoginCredentials().m_Password.isEmpty());

    // A new attempt starts the process afresh.
    loginAnswering(TwoCharacters);
    EXPECT_TRUE(m_Log.take().contains(QStringLiteral("selection:show")));
}

// Error code 6 leads to the token input where code 3 leads to an error message. The token dialog
// opens with empty text, hence the trailing space in the log line.
TEST_F(TAuthenticationProcessControllerTest, missingTokenShouldBeAskedForAndSentWithTheNextUpload)
{
    loginAnswering(R"({"errorCode": 6, "errorMessage": "token"})");
    EXPECT_EQ(m_Log.take(), QStringList({WaitingDialog, "message:close", "token:show "}));

    // Replaced before the token is entered, because entering it starts the next upload.
    m_Responder.setDefaultResponse(TCannedResponse{200, TwoCharacters});
    m_Controller.onTwoFactorTokenEntered(QStringLiteral("654321"));
    waitForAnswer();

    EXPECT_EQ(lastRequest().value(QStringLiteral("token")).toString(), QStringLiteral("654321"));
    EXPECT_EQ(m_Log.take(), QStringList({WaitingDialog, "message:close", "selection:show"}));
}

TEST_F(TAuthenticationProcessControllerTest, abortedTokenInputShouldAbortTheLogin)
{
    loginAnswering(R"({"errorCode": 6, "errorMessage": "token"})");
    m_Log.take();

    m_Controller.onTwoFactorTokenInputAborted();
    settle();

    // No separate "message:close" precedes the closing sequence, since the token input, not the
    // message dialog, was open.
    EXPECT_EQ(m_Log.take(), DialogsClosed);
    EXPECT_EQ(m_Abort.count(), 1);
    EXPECT_EQ(m_Responder.requests().size(), 1);
}

TEST_F(TAuthenticationProcessControllerTest, surveyInvitationShouldBeShownUnlessDeclinedBefore)
{
    QByteArray withSurvey = TwoCharacters;
    withSurvey.replace("\"session\"", R"("survey": {"id": 77, "invitationtext": "Tell us"}, "session")");

    loginAnswering(withSurvey);
    EXPECT_EQ(m_Log.take(), QStringList({WaitingDialog, "message:close", "survey:show"}));
    EXPECT_EQ(m_pSurvey->m_Survey.m_InvitationText, QStringLiteral("Tell us"));
    // Showing the invitation stores its id together with 1; the second half of the test stores 2
    // for the same id, and the list then opens directly.
    EXPECT_EQ(m_pOptions->getSurveyInvitationOptions(), (config::TSurveyInvitationOptions{77, 1}));
    m_Controller.onSurveyDialogClosed();
    settle();
    EXPECT_EQ(m_Log.take(), QStringList({"selection:show"}));
    m_Controller.onCharacterSelectionAborted();
    settle();
    m_Log.take();

    m_pOptions->setSurveyInvitationOptions({77, 2});
    loginAnswering(withSurvey);

    EXPECT_EQ(m_Log.take(), QStringList({WaitingDialog, "message:close", "selection:show"}));
}

TEST_F(TAuthenticationProcessControllerTest, characterListShouldReopenOnlyWhenAuthenticated)
{
    m_Controller.showCharacterSelection(false);
    settle();
    EXPECT_FALSE(m_Controller.isRunning());
    EXPECT_TRUE(m_Log.take().isEmpty());

    loginAnswering(TwoCharacters);
    choose(QStringLiteral("Ann"));
    m_Log.take();

    m_Controller.showCharacterSelection(false);
    settle();
    EXPECT_EQ(m_Log.take(), QStringList({"selection:show"}));
    // Reopening works from the data already received: no second request is posted.
    EXPECT_EQ(m_Responder.requests().size(), 1);

    // Leaving the list without resetting keeps the account.
    m_Controller.onCharacterSelectionAborted();
    settle();
    EXPECT_EQ(m_Abort.count(), 1);
    EXPECT_TRUE(m_Controller.isAuthenticated());
    EXPECT_EQ(m_Controller.getLoginCredentials().m_SessionKey, QStringLiteral("sk-1"));

    // The argument decides what leaving the list does: false keeps the account and session key,
    // true drops the authentication.
    m_Controller.showCharacterSelection(true);
    settle();
    m_Controller.onCharacterSelectionAborted();
    settle();
    EXPECT_FALSE(m_Controller.isAuthenticated());
}

// The flag is cleared in the dialog, in the uploader's list and in the chosen characters, even
// though the login process has already finished by then.
TEST_F(TAuthenticationProcessControllerTest, finishedTutorialShouldClearTheFlagEverywhere)
{
    loginAnswering(OneTutorialCharacter);

    m_Controller.onTutorialCompleted(QStringLiteral("Newbie"));

    EXPECT_EQ(m_pSelection->m_ClearedTutorial, QStringLiteral("Newbie"));
    EXPECT_FALSE(m_pUploader->getCharacterList().at(0).m_Tutorial);
    // The client connects again from the chosen characters when a login fails.
    ASSERT_EQ(m_Controller.getSelectedCharacters().size(), 1U);
    EXPECT_FALSE(m_Controller.getSelectedCharacters()[0].m_Tutorial);
}

TEST_F(TAuthenticationProcessControllerTest, finishLoginShouldStopAndCloseTheDialogs)
{
    // Holds the process in the asset wait, so that it is still running when finishLogin() stops
    // it.
    m_pAssets->m_Complete = false;
    loginAnswering(TwoCharacters);
    choose(QStringLiteral("Ann"));
    m_Log.take();

    m_Controller.finishLogin();
    settle();

    EXPECT_FALSE(m_Controller.isRunning());
    EXPECT_EQ(m_Log.take(), DialogsClosed);
    // Unlike a cancelled login wait, this ending is not signalled as an abort.
    EXPECT_EQ(m_Abort.count(), 0);
}

TEST_F(TAuthenticationProcessControllerTest, secretsShouldNeverReachTheLog)
{
    // Created before the first login, so the capture covers both a refused and a successful
    // attempt.
    testsupport::TLogCapture log;
    loginAnswering(R"({"errorCode": 3, "errorMessage": "refused"})", QStringLiteral("Pa55-secret"));
    m_Controller.onMessageDialogAccepted();
    settle();
    loginAnswering(TwoCharacters, QStringLiteral("Pa55-secret"));
    choose(QStringLiteral("Ann"));

    EXPECT_TRUE(log.messages().filter(QStringLiteral("Pa55-secret")).isEmpty());
    // The session key comes from TwoCharacters, so it is the second login that could log it.
    EXPECT_TRUE(log.messages().filter(QStringLiteral("sk-1")).isEmpty());
}

} // namespace
} // namespace velmo::authentication
