/*
 * Sends login credentials to a local HTTP responder with prepared answers and checks which of four
 * outcome signals the uploader emits and what it carries. The fixture builds the uploader together
 * with its spies, starts the login and runs the event loop until an outcome arrives. Further tests
 * cover addresses that are refused without a request, secrets that must stay out of the log, and
 * the rule that decides which addresses may receive credentials.
 */
#include "authentication/TLoginRequestUploader.h"
#include <QJsonObject>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include "support/TEventLoop.h"
#include "support/THttpResponder.h"
#include "support/TLogCapture.h"
#include "authentication/LoginServiceUrl.h"
#include "authentication/TAuthenticationJsonDocumentHelper.h"
#include "shared/TJsonDocumentHttpPostSender.h"

namespace velmo::authentication {
namespace {

using testsupport::TCannedResponse;
using testsupport::THttpResponder;

// The log tests search for this password, so it must not be a text that a log line could contain
// for another reason.
const TLoginCredentials Credentials{"account", "pass-w0rd", "", true, ""};

class TLoginRequestUploaderTest : public ::testing::Test
{
protected:
    // Builds an uploader and replaces all four spies, so the counts start at zero with each call.
    // The spies are attached before the caller can start an upload, and no outcome is missed.
    std::unique_ptr<TLoginRequestUploader> makeUploader(const QUrl &url)
    {
        auto uploader =
            std::make_unique<TLoginRequestUploader>(url, nullptr, std::make_shared<TAuthenticationJsonDocumentHelper>(),
                                                    std::make_shared<shared::TJsonDocumentHttpPostSender>());
        m_pSuccessful = std::make_unique<QSignalSpy>(uploader.get(), &TLoginRequestUploader::loginSuccessful);
        m_pWithSurvey = std::make_unique<QSignalSpy>(uploader.get(), &TLoginRequestUploader::loginSuccessfulWithSurvey);
        m_pFailed = std::make_unique<QSignalSpy>(uploader.get(), &TLoginRequestUploader::loginFailed);
        m_pMissingToken =
            std::make_unique<QSignalSpy>(uploader.get(), &TLoginRequestUploader::loginFailedDueToMissingTwoFactorToken);
        return uploader;
    }
    /// Logs in against the responder answering `answer`; true once any outcome arrived.
    bool loginWithAnswer(const QByteArray &answer, int status = 200)
    {
        m_Responder.setDefaultResponse(TCannedResponse{status, answer});
        // An uploader from an earlier call is destroyed by this assignment, after the spies have
        // already moved to the new one.
        m_pUploader = makeUploader(m_Responder.url(QStringLiteral("/login")));
        m_pUploader->uploadCredentials(Credentials);
        return testsupport::waitUntil([this] { return outcomes() > 0; });
    }
    // Sum over all four signals. A result of 1 together with a count of 1 on one spy proves that
    // none of the others fired.
    int outcomes() const
    {
        return m_pSuccessful->count() + m_pWithSurvey->count() + m_pFailed->count() + m_pMissingToken->count();
    }

    // Destroyed in reverse order: the spies go before the uploader they watch, and the responder
    // goes last.
    THttpResponder m_Responder;
    std::unique_ptr<TLoginRequestUploader> m_pUploader;
    std::unique_ptr<QSignalSpy> m_pSuccessful, m_pWithSurvey, m_pFailed, m_pMissingToken;
};

TEST_F(TLoginRequestUploaderTest, credentialsShouldBePostedAsTheLoginRequest)
{
    // The answer's content does not matter here; any outcome ends the wait, and the request is
    // what gets checked.
    ASSERT_TRUE(loginWithAnswer("{}"));

    ASSERT_EQ(m_Responder.requests().size(), 1);
    EXPECT_EQ(m_Responder.requests().at(0).m_Path, QByteArray("/login"));
    // Compares parsed objects instead of bytes, so the order of keys and the spacing are free to
    // change.
    EXPECT_EQ(QJsonDocument::fromJson(m_Responder.requests().at(0).m_Body).object(),
              TAuthenticationJsonDocumentHelper().createLoginRequestDocument(Credentials).object());
}

TEST_F(TLoginRequestUploaderTest, answerShouldBeParsedIntoTheLists)
{
    ASSERT_TRUE(loginWithAnswer(R"({"session": {"sessionkey": "sk-1", "ispremium": true},
        "playdata": {"characters": [{"name": "Ann", "worldid": 1}],
                     "worlds": [{"id": 1, "name": "W", "externaladdress": "a", "externalport": 7172,
                                 "previewstate": 0, "location": "EUR"}]}})"));

    ASSERT_EQ(m_pSuccessful->count(), 1);
    EXPECT_EQ(outcomes(), 1);
    const auto arguments = m_pSuccessful->at(0);
    EXPECT_EQ(arguments.at(0).value<TCharacterList>(), m_pUploader->getCharacterList());
    ASSERT_EQ(m_pUploader->getCharacterList().size(), 1U);
    EXPECT_EQ(m_pUploader->getCharacterList()[0].m_CharacterName, QStringLiteral("Ann"));
    // The world is looked up by its id 1, not by its position in the answer.
    EXPECT_EQ(arguments.at(1).value<TWorldList>().value(1).m_Port, 7172);
    // The answer has only the key and the premium flag; the two numbers it leaves out become 0.
    EXPECT_EQ(arguments.at(2).value<TPlaySessionData>(), (TPlaySessionData{"sk-1", true, 0, 0}));
}

TEST_F(TLoginRequestUploaderTest, surveyInvitationShouldTakeTheSurveySignal)
{
    ASSERT_TRUE(loginWithAnswer(R"({"survey": {"id": 12, "invitationtext": "Please"}})"));

    ASSERT_EQ(m_pWithSurvey->count(), 1);
    EXPECT_EQ(outcomes(), 1);
    // The survey is the fourth argument of this signal. Fields missing in the answer come out as
    // an empty text and 0.
    EXPECT_EQ(m_pWithSurvey->at(0).at(3).value<TSurveyInformation>(), (TSurveyInformation{12, "Please", "", 0}));
}

TEST_F(TLoginRequestUploaderTest, missingTwoFactorTokenShouldEmitOnlyItsOwnSignal)
{
    // Code 6 has a signal of its own, while code 3 in the tests below ends in loginFailed.
    ASSERT_TRUE(loginWithAnswer(R"({"errorCode": 6, "errorMessage": "Two-factor token required"})"));
    // The wait ended with the first signal; this gives a second one, such as loginFailed, time to
    // show up.
    testsupport::processEventsFor(20);

    EXPECT_EQ(m_pMissingToken->count(), 1);
    EXPECT_EQ(outcomes(), 1);
}

TEST_F(TLoginRequestUploaderTest, failuresShouldCarryTheirMessage)
{
    const std::pair<QByteArray, QString> cases[] = {
        {R"({"errorCode": 3, "errorMessage": "Account name or password is not correct."})",
         "Account name or password is not correct."},
        {"<html>down</html>", ""}, // the parser's text, whatever it says
    };
    for (const auto &[answer, message] : cases) {
        // Every round builds a new uploader and new spies, so the count below is 1 each time and
        // not a running sum.
        ASSERT_TRUE(loginWithAnswer(answer));
        ASSERT_EQ(m_pFailed->count(), 1) << answer.constData();
        EXPECT_EQ(outcomes(), 1);
        const QString received = m_pFailed->at(0).at(0).toString();
        // An empty expectation accepts whatever text arrives, as long as there is one.
        EXPECT_TRUE(message.isEmpty() ? !received.isEmpty() : received == message) << received.toStdString();
    }
}

TEST_F(TLoginRequestUploaderTest, failedLoginShouldEmptyTheListsOfTheLoginBefore)
{
    ASSERT_TRUE(loginWithAnswer(R"({"playdata": {"characters": [{"name": "Ann", "worldid": 1}], "worlds": []}})"));
    ASSERT_EQ(m_pUploader->getCharacterList().size(), 1U);
    m_Responder.setDefaultResponse(TCannedResponse{200, R"({"errorCode": 3, "errorMessage": "no"})"});

    // Uses the same uploader again. Calling loginWithAnswer would create a new one, whose list has
    // nothing left over from the first login.
    m_pUploader->uploadCredentials(Credentials);
    ASSERT_TRUE(testsupport::waitUntil([this] { return m_pFailed->count() == 1; }));

    EXPECT_TRUE(m_pUploader->getCharacterList().empty());
}

// An address that would carry the credentials unencrypted is refused without a request, and the
// player reads why: the https rule, or what the composition knows about the address's source.
TEST_F(TLoginRequestUploaderTest, unencryptedRemoteAddressShouldBeRefusedWithoutARequest)
{
    // m_Problem is what is known about the source of the address and may be empty; m_Message is
    // what the player must read, m_Logged a part of the expected log line.
    struct TRefusalCase
    {
        const char *m_Label;
        QUrl m_Url;
        QString m_Problem;
        QString m_Message;
        QString m_Logged;
    };
    const QString https = QStringLiteral("The login service address must use https.");
    const QString unreadable = QStringLiteral("The configuration file /base/conf/config.ini could not be read.");
    // A known problem replaces the https text for the player, but the log names the https rule in
    // all three cases.
    const TRefusalCase cases[] = {
        {"remote http", QUrl(QStringLiteral("http://login.example.invalid/service")), QString(), https,
         QStringLiteral("login service address \"http://login.example.invalid/service\": it must use https")},
        {"none configured", QUrl(), QString(), https,
         QStringLiteral("login service address \"\": it must use https")},
        {"configuration unreadable", QUrl(), unreadable, unreadable,
         QStringLiteral("login service address \"\": it must use https")},
    };
    for (const TRefusalCase &c : cases) {
        // A new capture for each case, so that the search below finds one line per case and none
        // from the round before.
        testsupport::TLogCapture log;
        m_pUploader = makeUploader(c.m_Url);
        m_pUploader->setAddressProblem(c.m_Problem);

        m_pUploader->uploadCredentials(Credentials);
        // The event loop has not run yet. The refusal must not be emitted from inside
        // uploadCredentials, so callers can treat it like a failure that comes from the server.
        EXPECT_EQ(m_pFailed->count(), 0) << c.m_Label << ": reported later, as an answer would be";

        ASSERT_TRUE(testsupport::waitUntil([this] { return m_pFailed->count() == 1; })) << c.m_Label;
        EXPECT_EQ(m_pFailed->at(0).at(0).toString(), c.m_Message) << c.m_Label;
        EXPECT_EQ(log.messages().filter(c.m_Logged).size(), 1) << c.m_Label << ":\n"
                                                              << log.messages().join('\n').toStdString();
        EXPECT_TRUE(log.messages().filter(Credentials.m_Password).isEmpty()) << c.m_Label;
    }
    EXPECT_TRUE(m_Responder.requests().isEmpty());
}

TEST_F(TLoginRequestUploaderTest, neitherPasswordNorSessionKeyShouldBeLogged)
{
    // Has to exist before the first login, or its log lines would be lost.
    testsupport::TLogCapture log;

    ASSERT_TRUE(loginWithAnswer(R"({"session": {"sessionkey": "sk-secret"}})"));
    ASSERT_TRUE(loginWithAnswer(R"({"errorCode": 3, "errorMessage": "refused"})"));

    // Shows that the capture does record the logins; without this, the empty searches below would
    // prove nothing.
    EXPECT_FALSE(log.messages().filter(QStringLiteral("refused")).isEmpty());
    for (const QString &secret : {Credentials.m_Password, QStringLiteral("sk-secret")}) {
        EXPECT_TRUE(log.messages().filter(secret).isEmpty()) << secret.toStdString();
    }
}

TEST_F(TLoginRequestUploaderTest, clearTutorialFlagShouldClearEveryEntryOfThatName)
{
    ASSERT_TRUE(loginWithAnswer(R"({"playdata": {"characters": [
        {"name": "Ann", "worldid": 1, "tutorial": true}, {"name": "Bo", "worldid": 1, "tutorial": true}],
        "worlds": []}})"));

    m_pUploader->clearTutorialFlag(QStringLiteral("Ann"));

    const TCharacterList characters = m_pUploader->getCharacterList();
    EXPECT_FALSE(characters[0].m_Tutorial);
    // The other character keeps its flag, so the name decides and not the whole list.
    EXPECT_TRUE(characters[1].m_Tutorial);
}

TEST(LoginServiceUrlTest, onlyHttpsOrLoopbackHttpShouldCarryCredentials)
{
    const std::pair<const char *, bool> cases[] = {
        {"https://login.example.com/service", true},
        {"HTTPS://login.example.com/", true},
        {"http://127.0.0.1:8080/login", true},
        {"http://localhost/login", true},
        {"http://[::1]/login", true},
        {"http://127.0.0.5/login", true},
        {"http://login.example.com/service", false},
        {"http://192.168.1.2/login", false},
        {"ftp://127.0.0.1/login", false},
        {"", false},
        {"https:///nohost", false},
    };
    for (const auto &[url, allowed] : cases) {
        EXPECT_EQ(isAllowedLoginServiceUrl(QUrl(QString::fromLatin1(url))), allowed) << url;
    }
}

} // namespace
} // namespace velmo::authentication
