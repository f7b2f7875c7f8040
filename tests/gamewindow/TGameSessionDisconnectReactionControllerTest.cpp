/*
 * Checks how the client reacts when a game session fails, is refused, has to wait or ends: it
 * retries after a countdown, shows a message, or returns to the character list or the login form.
 * A test emits signals from a session double; the connected controller opens dialogs on the global
 * dialog stack and switches the game window's state, and the test then answers the dialog on top.
 * The order of signals matters, because gameLoginChallengeMessage ends the phase in which a
 * connection error is retried. A session must be connected before it emits, which newSession takes
 * care of.
 */
#include "gamewindow/TGameSessionDisconnectReactionController.h"
#include <QSignalSpy>
#include "TDialogTestFixture.h"
#include "support/TGameSessionDouble.h"
#include "TPlaceholderTranslator.h"
#include "support/THttpResponder.h"
#include "shared/TClockService.h"
#include "shared/TJsonDocumentHttpPostSender.h"
#include "config/TClientOptions.h"
#include "input/actions/TGameActionQuitGame.h"
#include "authentication/ICharacterSelection.h"
#include "authentication/TAuthenticationJsonDocumentHelper.h"
#include "authentication/TAuthenticationProcessController.h"
#include "authentication/TLoginRequestUploader.h"
#include "game/IGameSession.h"
#include "game/TGameActionRouter.h"
#include "gamewindow/TGameWindowController.h"
#include "gamewindow/base/TMessageDialogController.h"
#include "gamewindow/dialogs/TWaitDialogController.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

// A session that only records being disconnected; the test emits its signals.
class TSessionDouble : public testsupport::TGameSessionDouble
{
public:
    // Emits nothing in return, so a test that needs the end of the connection has to emit
    // connectionError or disconnected itself.
    void disconnectSession() override { ++m_Disconnects; }

    // Starts at 0 with each new session double, unlike the counters of the reaction controller,
    // which run on for the whole test.
    int m_Disconnects = 0;
};

// Records what reaches the login controller from the character list.
class TCharacterSelectionDouble : public authentication::ICharacterSelection
{
public:
    void showDialog() override {}
    void closeCharacterSelection() override {}
    void setCharacterList(const authentication::TCharacterList &characters, const authentication::TWorldList &) override
    {
        // Only the size is kept: a list that is cleared shows up as an entry of 0, which differs
        // from no call at all.
        m_ListsSet.push_back(static_cast<int>(characters.size()));
    }
    void setAccountPremiumStatus(int, quint16) override {}
    void setAccountState(int) override {}
    void setLastSelectedCharacterName(const QString &) override {}
    void loginCharacterByName(const QString &) override {}
    void clearTutorialFlagOfCharacter(const QString &) override {}
    std::vector<authentication::TCharacterLoginData> getSelectedCharacters() const override { return {}; }

    std::vector<int> m_ListsSet;
};

// Counts the ways back to the character list and the login form, and still takes them.
class TCountingReactionController : public TGameSessionDisconnectReactionController
{
public:
    using TGameSessionDisconnectReactionController::TGameSessionDisconnectReactionController;
    int m_CharacterSelections = 0;
    int m_AuthenticationResets = 0;

protected:
    void showCharacterSelection() override
    {
        ++m_CharacterSelections;
        TGameSessionDisconnectReactionController::showCharacterSelection();
    }
    void resetAuthentication() override
    {
        ++m_AuthenticationResets;
        TGameSessionDisconnectReactionController::resetAuthentication();
    }
};

// Puts the controller under test between a real game window controller, a real authentication
// controller and a session double. Results are read from the dialog stack, the window's state and
// the counters, so a test needs neither a server nor real waiting time.
class TGameSessionDisconnectReactionControllerTest : public testsupport::TDialogTestFixture
{
protected:
    void SetUp() override
    {
        TDialogTestFixture::SetUp();
        // No view is created for this window controller; the tests use it for its state string
        // alone.
        m_pGameWindow = std::make_shared<TGameWindowController>(
            std::make_shared<game::TGameActionRouter>(), &m_Engine, m_pOptions, nullptr, m_pEventFilterManager,
            m_Responder.url(QStringLiteral("/motd")));
        m_pAuthentication = std::make_shared<authentication::TAuthenticationProcessController>(
            m_pOptions, nullptr, m_pSelection,
            std::make_shared<authentication::TLoginRequestUploader>(
                m_Responder.url(QStringLiteral("/login")), nullptr,
                std::make_shared<authentication::TAuthenticationJsonDocumentHelper>(),
                std::make_shared<shared::TJsonDocumentHttpPostSender>()),
            nullptr, nullptr, nullptr, nullptr);
        m_pController = std::make_unique<TCountingReactionController>(m_pAuthentication, m_pGameWindow, &m_Engine,
                                                                      m_pRoot.get());
        // Comes last, because it uses both the reaction controller and the game window.
        newSession();
    }
    void TearDown() override
    {
        // The controller was built with the base fixture's engine and root item, so it has to go
        // before the base fixture tears down.
        m_pController.reset();
        TDialogTestFixture::TearDown();
    }

    /// The client makes a new session for every login attempt.
    TSessionDouble &newSession()
    {
        // This drops the fixture's reference to the previous session. A test that wants to emit
        // from the old one afterwards must keep its own shared pointer.
        m_pSession = std::make_shared<TSessionDouble>();
        m_pController->connectToGameSession(m_pSession);
        // Puts the window back into the game state, so that a later inLoginState() proves a switch
        // made by the reaction and not a leftover from the session before.
        m_pGameWindow->setIngameState();
        return *m_pSession;
    }
    // The dialog opened last is at the back of the stack; an empty stack gives null.
    TDialogControllerBase *topDialog() const
    {
        const auto &dialogs = instances::DialogStack->getDialogs();
        return dialogs.empty() ? nullptr : dialogs.back();
    }
    // Null means either that no dialog is open or that the top one is of another kind, so a check
    // against null covers both.
    TWaitDialogController *topWaitDialog() const { return dynamic_cast<TWaitDialogController *>(topDialog()); }
    TMessageDialogController *topMessageDialog() const
    {
        return dynamic_cast<TMessageDialogController *>(topDialog());
    }
    // A missing dialog or view gives an empty string, so a comparison with the expected text fails
    // instead of crashing the test.
    static QString viewText(TDialogControllerBase *dialog, const char *property)
    {
        return dialog && dialog->getDialogItem() ? dialog->getDialogItem()->property(property).toString() : QString();
    }
    // Runs the countdown without real time by calling the dialog's one-second slot until it stops
    // waiting. The slot is looked up by name at run time, so the string must match its name for
    // the loop to end. The dialog is read once more after the last tick and must still exist then.
    void tickUntilElapsed(TWaitDialogController *dialog)
    {
        while (dialog->isWaiting()) {
            QMetaObject::invokeMethod(dialog, "reduceRemainingWaitDurationByOneSecond", Qt::DirectConnection);
        }
    }
    /// In the game, then the server stops answering: the warning that counts down.
    TWaitDialogController *enterGameAndStallPing()
    {
        Q_EMIT m_pSession->gameLoginChallengeMessage();
        Q_EMIT m_pSession->gameLoginSuccessful();
        Q_EMIT m_pSession->pingTimeout();
        return topWaitDialog();
    }
    // The login screen is the window's state with the empty name.
    bool inLoginState() const { return m_pGameWindow->gameWindowState().isEmpty(); }

    // The patterns are reduced to their placeholders, so the expected texts stay short: the reason
    // "refused" gives "failed: refused". Texts not listed here appear in the expectations as their
    // bare keys, such as connection_failed_caption.
    testsupport::TPlaceholderTranslator m_Translator{{{"gameserver_reconnection_attempt", "attempt %1"},
                                                      {"connection_lost_with_reason", "lost: %1"},
                                                      {"connection_failed_with_reason", "failed: %1"},
                                                      {"login_wait_delay", "%1"},
                                                      {"game_server_not_responding_delay", "%1"},
                                                      {"time_second", "%1 s"},
                                                      {"time_seconds_plural", "%1 s"},
                                                      {"time_minutes", "%1 min"}}};
    testsupport::THttpResponder m_Responder;
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(nullptr);
    std::shared_ptr<TCharacterSelectionDouble> m_pSelection = std::make_shared<TCharacterSelectionDouble>();
    std::shared_ptr<authentication::TAuthenticationProcessController> m_pAuthentication;
    std::shared_ptr<TGameWindowController> m_pGameWindow;
    std::unique_ptr<TCountingReactionController> m_pController;
    std::shared_ptr<TSessionDouble> m_pSession;
};

TEST_F(TGameSessionDisconnectReactionControllerTest, NineRetriesWithGrowingWaitsThenTheFailureIsShown)
{
    // Seconds to wait before each retry. Attempts count from 1, so attempt 5 reads index 4 and
    // expects 4 s, that is 4000 ms; from attempt 6 on the wait stays at 5 s.
    const std::vector<int> expectedWaits{1, 1, 1, 2, 4, 5, 5, 5, 5};
    QSignalSpy loginAgain(m_pController.get(),
                          &TGameSessionDisconnectReactionController::loginAgainAfterLoginWaitElapsed);
    for (std::size_t attempt = 1; attempt <= expectedWaits.size(); ++attempt) {
        Q_EMIT m_pSession->connectionError("refused");
        TWaitDialogController *wait = topWaitDialog();
        ASSERT_NE(wait, nullptr) << "attempt " << attempt;
        EXPECT_EQ(wait->getDialogCaption(), "login_wait_please_wait");
        EXPECT_EQ(wait->getDialogText(), QString("attempt %1").arg(attempt));
        EXPECT_EQ(wait->getRemainingWaitDuration(), shared::TMilliseconds(expectedWaits[attempt - 1] * 1000));
        EXPECT_FALSE(inLoginState()) << "retries keep the screen";
        tickUntilElapsed(wait);
        EXPECT_EQ(loginAgain.count(), static_cast<int>(attempt));
        // The elapsed wait only asks for another login. The test plays the client's part by
        // connecting a fresh session, and the attempt count has to survive that change.
        newSession();
    }
    // The tenth error in a row finds no retry left, so the message appears and the window goes to
    // the login state, which the nine retries before it avoided.
    Q_EMIT m_pSession->connectionError("refused");
    EXPECT_EQ(viewText(topMessageDialog(), "caption"), "connection_failed_caption");
    EXPECT_EQ(viewText(topMessageDialog(), "message"), "failed: refused");
    EXPECT_TRUE(inLoginState());

    // The series starts over with the next login.
    topMessageDialog()->onDialogButtonClicked(MessageDialogButtonOk);
    EXPECT_EQ(m_pController->m_CharacterSelections, 1);
    newSession();
    Q_EMIT m_pSession->connectionError("refused");
    ASSERT_NE(topWaitDialog(), nullptr);
    EXPECT_EQ(topWaitDialog()->getDialogText(), "attempt 1");
}

TEST_F(TGameSessionDisconnectReactionControllerTest, AbortedRetryReturnsToTheLoginForm)
{
    // Two errors bring the count to attempt 2, so the "attempt 1" expected at the end proves that
    // aborting reset it. The single abort also has to leave the stack empty, so the first wait
    // dialog must not remain under the second.
    Q_EMIT m_pSession->connectionError("refused");
    Q_EMIT m_pSession->connectionError("refused");
    ASSERT_NE(topWaitDialog(), nullptr);
    topWaitDialog()->abortWait();
    EXPECT_EQ(m_pController->m_AuthenticationResets, 1);
    EXPECT_EQ(m_pSelection->m_ListsSet, std::vector<int>{0}) << "the login controller forgot the characters";
    EXPECT_TRUE(inLoginState());
    EXPECT_EQ(topDialog(), nullptr);

    newSession();
    Q_EMIT m_pSession->connectionError("refused");
    EXPECT_EQ(topWaitDialog()->getDialogText(), "attempt 1");
}

// One way to lose a connection after the server has answered, with the caption and message keys
// resolved as the dialog shows them.
struct TLostOrFailedCase
{
    const char *m_Name;
    bool m_EverLoggedIn;
    const char *m_Caption;
    const char *m_Message;
};

class TLostOrFailedTest : public TGameSessionDisconnectReactionControllerTest,
                          public ::testing::WithParamInterface<TLostOrFailedCase>
{
};

// The challenge message counts as the server's answer, so the error after it is reported at once
// instead of being retried. The wording depends on whether a login has succeeded before: "lost" if
// so, otherwise "failed".
TEST_P(TLostOrFailedTest, ErrorAfterTheServerAnsweredIsReported)
{
    if (GetParam().m_EverLoggedIn) {
        Q_EMIT m_pSession->gameLoginChallengeMessage();
        Q_EMIT m_pSession->gameLoginSuccessful();
        newSession(); // having been in the game counts for the whole run
    }
    // This session gets no gameLoginSuccessful in either case, so the difference in wording can
    // come only from the earlier session.
    Q_EMIT m_pSession->gameLoginChallengeMessage();
    Q_EMIT m_pSession->connectionError("reset by peer");
    EXPECT_EQ(viewText(topMessageDialog(), "caption"), GetParam().m_Caption);
    EXPECT_EQ(viewText(topMessageDialog(), "message"), GetParam().m_Message);
    EXPECT_TRUE(inLoginState());

    // The report replaces the character list that the disconnect would have opened.
    Q_EMIT m_pSession->disconnected();
    EXPECT_EQ(m_pController->m_CharacterSelections, 0);
    // Dismissing the report with Escape opens the character list that was held back, exactly once.
    topMessageDialog()->onDialogEscapeKeyPressed();
    EXPECT_EQ(m_pController->m_CharacterSelections, 1);
    EXPECT_EQ(topDialog(), nullptr);
}

// The generator turns m_Name into the end of the test's name, so the names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Texts, TLostOrFailedTest,
    ::testing::Values(TLostOrFailedCase{"Lost", true, "connection_lost_caption", "lost: reset by peer"},
                      TLostOrFailedCase{"Failed", false, "connection_failed_caption", "failed: reset by peer"}),
    [](const auto &info) { return std::string(info.param.m_Name); });

// The flag handed to the quit action, and how often the character list is expected to open once
// the session has disconnected.
struct TQuitCase
{
    const char *m_Name;
    bool m_Logout;
    int m_ExpectedCharacterSelections;
};

class TExpectedDisconnectTest : public TGameSessionDisconnectReactionControllerTest,
                                public ::testing::WithParamInterface<TQuitCase>
{
};

// After a quit the player expects the connection to end, so the error opens no dialog, though the
// window still goes to the login state. The disconnected signal then decides: a logout opens the
// character list, quitting the client does not.
TEST_P(TExpectedDisconnectTest, QuitActionSilencesTheFollowingError)
{
    Q_EMIT m_pSession->gameLoginChallengeMessage();
    Q_EMIT m_pSession->gameLoginSuccessful();
    m_pController->handleGameAction(std::make_shared<input::TGameActionQuitGame>(GetParam().m_Logout));
    Q_EMIT m_pSession->connectionError("closed");
    EXPECT_EQ(topDialog(), nullptr);
    EXPECT_TRUE(inLoginState());
    Q_EMIT m_pSession->disconnected();
    EXPECT_EQ(m_pController->m_CharacterSelections, GetParam().m_ExpectedCharacterSelections);

    // The next session reports its errors again.
    newSession();
    // The expectation of an end belongs to the session that was quit, so this error is reported.
    // Its caption says "lost" because the first session had been in the game.
    Q_EMIT m_pSession->gameLoginChallengeMessage();
    Q_EMIT m_pSession->connectionError("closed");
    EXPECT_EQ(viewText(topMessageDialog(), "caption"), "connection_lost_caption");
}

// Until the server has answered, a failed connection is retried, whatever the player asked for
// meanwhile.
TEST_P(TExpectedDisconnectTest, QuitWhileConnectingIsRetriedLikeAnyFailedConnection)
{
    // Sent before the challenge message, so unlike the test above the quit does not silence the
    // error: a wait dialog opens, the window keeps its state and the retry is asked for.
    m_pController->handleGameAction(std::make_shared<input::TGameActionQuitGame>(GetParam().m_Logout));
    QSignalSpy loginAgain(m_pController.get(),
                          &TGameSessionDisconnectReactionController::loginAgainAfterLoginWaitElapsed);
    Q_EMIT m_pSession->connectionError("closed");
    TWaitDialogController *wait = topWaitDialog();
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->getDialogText(), "attempt 1");
    EXPECT_FALSE(inLoginState());
    tickUntilElapsed(wait);
    EXPECT_EQ(loginAgain.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Quits, TExpectedDisconnectTest,
                         ::testing::Values(TQuitCase{"Logout", true, 1}, TQuitCase{"QuitClient", false, 0}),
                         [](const auto &info) { return std::string(info.param.m_Name); });

TEST(TClientTooOldMessageTest, NeedsBothWordsInLowerCase)
{
    // In these samples "client version" has to come together with "too old", "outdated" or
    // "invalid", before or after it. Capitals in either part prevent the match, and so does
    // "client version" standing alone.
    const std::vector<std::pair<const char *, bool>> cases{
        {"Your client version is too old.", true},
        {"The client version is outdated, please update.", true},
        {"invalid client version", true},
        {"Your Client Version is too old.", false},
        {"Your client version is Too Old.", false},
        {"Your client is too old.", false},
        {"client version", false},
        {"Account or password is not correct.", false},
    };
    for (const auto &[message, tooOld] : cases) {
        EXPECT_EQ(TGameSessionDisconnectReactionController::isClientTooOldMessage(message), tooOld) << message;
    }
}

TEST_F(TGameSessionDisconnectReactionControllerTest, ClientTooOldAsksToRestartAndPatch)
{
    QSignalSpy patch(m_pController.get(), &TGameSessionDisconnectReactionController::quitAndPatchClient);
    Q_EMIT m_pSession->gameLoginChallengeMessage();
    Q_EMIT m_pSession->gameLoginErrorMessage("Your client version is too old.");
    TMessageDialogController *dialog = topMessageDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(viewText(dialog, "caption"), "info");
    EXPECT_EQ(viewText(dialog, "message"), "client_too_old");
    ASSERT_EQ(dialog->getButtons().size(), 2u);
    EXPECT_EQ(dialog->getButtons()[0]->getLabel(), "restart");

    // Return takes the first button, the restart. It must ask for the patch without also opening
    // the character list, since the client is about to close.
    dialog->onDialogReturnKeyPressed();
    EXPECT_EQ(patch.count(), 1);
    EXPECT_EQ(topDialog(), nullptr);
    EXPECT_EQ(m_pController->m_CharacterSelections, 0);

    // Declining goes back to the character list instead.
    Q_EMIT m_pSession->gameLoginErrorMessage("Your client version is too old.");
    topMessageDialog()->onDialogEscapeKeyPressed();
    EXPECT_EQ(patch.count(), 1);
    EXPECT_EQ(topDialog(), nullptr);
    EXPECT_EQ(m_pController->m_CharacterSelections, 1);
    EXPECT_TRUE(inLoginState());
}

TEST_F(TGameSessionDisconnectReactionControllerTest, OtherLoginErrorsShowTheServerTextAsPlainText)
{
    Q_EMIT m_pSession->gameLoginChallengeMessage();
    // The capitals keep this text from counting as a client that is too old, so it takes the
    // general path for login errors. The tags must reach the player as typed, which is why styled
    // text has to be off.
    Q_EMIT m_pSession->gameLoginErrorMessage("Your Client Version is too old <b>now</b>.");
    TMessageDialogController *dialog = topMessageDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(viewText(dialog, "caption"), "loginerror_caption");
    EXPECT_EQ(viewText(dialog, "message"), "Your Client Version is too old <b>now</b>.");
    EXPECT_FALSE(dialog->getDialogItem()->property("useStyledText").toBool());
    EXPECT_TRUE(inLoginState());

    // The server closes the connection after its answer: no second message.
    Q_EMIT m_pSession->connectionError("closed");
    Q_EMIT m_pSession->disconnected();
    // Comparing with the same pointer shows that the dialog was neither replaced nor covered by
    // another one.
    EXPECT_EQ(topDialog(), dialog);
    EXPECT_EQ(m_pController->m_CharacterSelections, 0);
    dialog->onDialogReturnKeyPressed();
    EXPECT_EQ(m_pController->m_CharacterSelections, 1);
    EXPECT_EQ(topDialog(), nullptr);
}

TEST_F(TGameSessionDisconnectReactionControllerTest, WaitingListCountsDownThenLogsInAgain)
{
    QSignalSpy loginAgain(m_pController.get(),
                          &TGameSessionDisconnectReactionController::loginAgainAfterLoginWaitElapsed);
    Q_EMIT m_pSession->gameLoginChallengeMessage();
    // The server's text is shown as it is, and its 3 s become the 3000 ms of the countdown. Unlike
    // the retries after a failed connection, this wait shows over the login state.
    Q_EMIT m_pSession->gameLoginWaitMessage("You are at place 7.", shared::TSeconds(3));
    TWaitDialogController *wait = topWaitDialog();
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->getDialogText(), "You are at place 7.");
    EXPECT_EQ(wait->getRemainingWaitDuration(), shared::TMilliseconds(3000));
    EXPECT_TRUE(inLoginState());
    Q_EMIT m_pSession->connectionError("closed");
    EXPECT_EQ(topDialog(), wait) << "the server's closing is expected";

    tickUntilElapsed(wait);
    EXPECT_EQ(loginAgain.count(), 1);

    newSession();
    Q_EMIT m_pSession->gameLoginChallengeMessage();
    Q_EMIT m_pSession->gameLoginWaitMessage("You are at place 3.", shared::TSeconds(3));
    // Giving up the waiting list leads to the character list, whereas aborting a connection retry
    // goes back to the login form. No further login may be asked for, so the count stays at 1.
    topWaitDialog()->abortWait();
    EXPECT_EQ(loginAgain.count(), 1);
    EXPECT_EQ(m_pController->m_CharacterSelections, 1);
}

TEST_F(TGameSessionDisconnectReactionControllerTest, PingTimeoutRecoveredChangesNothingElse)
{
    TWaitDialogController *warning = enterGameAndStallPing();
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->getDialogCaption(), "warning");
    EXPECT_EQ(warning->getRemainingWaitDuration(), shared::TMilliseconds(60000));

    // The recovery closes the warning by itself and must not be taken for an abort by the player,
    // which would disconnect the session.
    Q_EMIT m_pSession->pingTimeoutRecovered();
    EXPECT_EQ(topDialog(), nullptr);
    // The dialog has left the stack but is still read here, so closing it must not delete it
    // within the signal.
    EXPECT_FALSE(warning->isWaiting());
    EXPECT_EQ(m_pSession->m_Disconnects, 0);
    EXPECT_FALSE(inLoginState());
    EXPECT_EQ(m_pController->m_CharacterSelections, 0);
}

TEST_F(TGameSessionDisconnectReactionControllerTest, PingTimeoutRunningOutDropsTheConnectionQuietly)
{
    // Running out and being aborted must end alike: one disconnect, and no report of the error
    // that follows. The character list count belongs to the controller and runs on, so it is 1
    // after the first round and 2 after the second, while m_Disconnects starts again with each
    // session.
    for (bool abortByUser : {false, true}) {
        newSession();
        TWaitDialogController *warning = enterGameAndStallPing();
        ASSERT_NE(warning, nullptr);
        if (abortByUser) {
            warning->abortWait();
        } else {
            tickUntilElapsed(warning);
        }
        EXPECT_EQ(m_pSession->m_Disconnects, 1);
        Q_EMIT m_pSession->connectionError("closed");
        Q_EMIT m_pSession->disconnected();
        EXPECT_EQ(topDialog(), nullptr);
        EXPECT_TRUE(inLoginState());
        EXPECT_EQ(m_pController->m_CharacterSelections, abortByUser ? 2 : 1);
    }
}

TEST_F(TGameSessionDisconnectReactionControllerTest, OldSessionNoLongerReaches)
{
    // Keeps the replaced session alive so that it can still emit; its signals must find no
    // receiver in the controller.
    const std::shared_ptr<TSessionDouble> old = m_pSession;
    newSession();
    Q_EMIT old->connectionError("late");
    Q_EMIT old->pingTimeout();
    EXPECT_EQ(topDialog(), nullptr);
    // Connecting null is allowed and detaches the current session, so an error it emits afterwards
    // opens nothing.
    m_pController->connectToGameSession(nullptr);
    Q_EMIT m_pSession->connectionError("late");
    EXPECT_EQ(topDialog(), nullptr);
}

// One kind of box left open by an ended session; the login error, or its absence, chooses which
// box appears.
struct TEndedSessionBoxCase
{
    const char *m_Name;
    /// The server's login error that ends the session; none: the connection is lost in the game.
    const char *m_LoginError;
};

class TEndedSessionBoxTest : public TGameSessionDisconnectReactionControllerTest,
                             public ::testing::WithParamInterface<TEndedSessionBoxCase>
{
};

// A box that tells how a session ended belongs to that session. Still open when the next session
// starts, it goes unanswered: it never shows over the new game, where its answer would open the
// character list or restart the client.
TEST_P(TEndedSessionBoxTest, TheNextSessionTakesTheBoxAwayUnanswered)
{
    QSignalSpy patch(m_pController.get(), &TGameSessionDisconnectReactionController::quitAndPatchClient);
    Q_EMIT m_pSession->gameLoginChallengeMessage();
    if (GetParam().m_LoginError) {
        Q_EMIT m_pSession->gameLoginErrorMessage(GetParam().m_LoginError);
    } else {
        Q_EMIT m_pSession->gameLoginSuccessful();
        Q_EMIT m_pSession->connectionError("reset by peer");
    }
    // The box has to outlast the end of its session, because only the start of the next one may
    // remove it.
    Q_EMIT m_pSession->disconnected();
    ASSERT_NE(topMessageDialog(), nullptr);

    newSession();
    EXPECT_EQ(topDialog(), nullptr);
    // Both counts stay at 0, which shows that the box was removed without triggering either its
    // confirming or its declining answer.
    EXPECT_EQ(m_pController->m_CharacterSelections, 0);
    EXPECT_EQ(patch.count(), 0);
}

// The three cases cover the lost connection, the plain login error and the restart question, whose
// answers differ: the first two lead to the character list, the last can also ask for the patch.
INSTANTIATE_TEST_SUITE_P(
    Boxes, TEndedSessionBoxTest,
    ::testing::Values(TEndedSessionBoxCase{"ConnectionLost", nullptr},
                      TEndedSessionBoxCase{"LoginError", "Your session has expired."},
                      TEndedSessionBoxCase{"ClientTooOld", "Your client version is too old."}),
    [](const auto &info) { return std::string(info.param.m_Name); });

} // namespace
