/*
 * Checks how tutorial progress is reported to a web service and how the session handler reacts to
 * tutorial actions. A local responder plays the service: the uploader posts JSON to it, and the
 * tests look at the received requests or at the error signal. The handler owns an uploader made
 * the same way, so a progress action given to it leads to a request as well as to published
 * actions. Requests and replies need the event loop, while the handler's published actions are
 * collected during the call itself.
 */
#include <gtest/gtest.h>
#include <QJsonObject>
#include <QSignalSpy>
#include "TutorialTestSupport.h"
#include "support/TEventLoop.h"
#include "support/THttpResponder.h"
#include "support/TLogCapture.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionChangeContextMenuEnabled.h"
#include "input/actions/TGameActionChangeTutorialModeEnabled.h"
#include "input/actions/TGameActionFinishedTutorialForCharacter.h"
#include "input/actions/TGameActionSwitchClientOptions.h"
#include "input/actions/TGameActionTutorialProgress.h"
#include "shared/TJsonDocumentHttpPostSender.h"
#include "tutorial/TTutorialProgressUploader.h"
#include "tutorial/TTutorialSessiondumpGameActionHandler.h"

namespace velmo::tutorial {
namespace {

using namespace input;

// Holds one responder and one handler per test, so no request or published action carries over
// from one test to another.
class TTutorialProgressTest : public ::testing::Test
{
protected:
    // Touches no member, which matters because the initialiser of m_Handler calls it while the
    // fixture is still being built.
    std::shared_ptr<TTutorialProgressUploader> makeUploader(const QUrl &url)
    {
        return std::make_shared<TTutorialProgressUploader>(url, QStringLiteral("secret-session-key"),
                                                           QStringLiteral("Ariane"), nullptr,
                                                           std::make_shared<shared::TJsonDocumentHttpPostSender>());
    }
    TTutorialProgressTest()
    {
        // Connected without a context object, the function runs directly within the emitting call.
        // publishedFor() relies on this when it reads m_Published right after handleGameAction().
        QObject::connect(&m_Handler, &TTutorialSessiondumpGameActionHandler::publishGameAction,
                         [this](std::shared_ptr<IGameAction> pPublished) { m_Published.push_back(pPublished); });
    }
    /// What the handler publishes for one action: the codes, with the value each carries.
    std::vector<std::pair<int, int>> publishedFor(std::shared_ptr<IGameAction> pAction)
    {
        m_Published.clear();
        m_Handler.handleGameAction(std::move(pAction));
        std::vector<std::pair<int, int>> published;
        for (const auto &pPublished : m_Published) {
            // -1 marks an action that carries none of the values looked at here. For the end of
            // the tutorial the value is 1 only if the character's name is the expected one.
            int value = -1;
            if (const auto pSwitch = std::dynamic_pointer_cast<TGameActionSwitchClientOptions>(pPublished)) {
                value = pSwitch->getTargetMode();
            } else if (const auto pMenu = std::dynamic_pointer_cast<TGameActionChangeContextMenuEnabled>(pPublished)) {
                value = pMenu->getEnabled();
            } else if (const auto pEnd =
                           std::dynamic_pointer_cast<TGameActionFinishedTutorialForCharacter>(pPublished)) {
                value = pEnd->getCharacterName() == QStringLiteral("Ariane") ? 1 : 0;
            }
            published.emplace_back(pPublished->getType(), value);
        }
        return published;
    }

    testsupport::THttpResponder m_Responder;
    // Declared after m_Responder, whose address its initialiser reads.
    TTutorialSessiondumpGameActionHandler m_Handler{makeUploader(m_Responder.url()), QStringLiteral("Ariane")};
    std::vector<std::shared_ptr<IGameAction>> m_Published;
};

TEST_F(TTutorialProgressTest, postsEachReportWithTheSessionAndTheCharacter)
{
    m_Responder.setDefaultResponse({200, QByteArrayLiteral(R"({"errorCode": 0})")});
    const auto pUploader = makeUploader(m_Responder.url(QStringLiteral("/tutorial")));
    QSignalSpy errorSpy(pUploader.get(), &TTutorialProgressUploader::onTutorialProgressError);
    pUploader->uploadTutorialProgress(QStringLiteral("TalkedToGuide"));
    pUploader->uploadTutorialProgress(QStringLiteral("UsedObjects"));

    // The upload calls return before the requests arrive. The test stops here if fewer than two
    // come, as the checks below would then have too little to look at.
    ASSERT_TRUE(m_Responder.waitForRequests(2));
    QStringList progress;
    for (const auto &request : m_Responder.requests()) {
        EXPECT_EQ(request.m_Method, QByteArrayLiteral("POST"));
        EXPECT_EQ(request.m_Path, QByteArrayLiteral("/tutorial"));
        const QJsonObject body = QJsonDocument::fromJson(request.m_Body).object();
        // Exactly three members: an additional one in the report fails the test just as a missing
        // one does.
        EXPECT_EQ(body.size(), 3);
        EXPECT_EQ(body.value(QStringLiteral("clientsessionid")).toString(), QStringLiteral("secret-session-key"));
        EXPECT_EQ(body.value(QStringLiteral("charactername")).toString(), QStringLiteral("Ariane"));
        progress << body.value(QStringLiteral("progress")).toString();
    }
    // The two requests may arrive in either order, so the texts are sorted before comparing.
    progress.sort();
    EXPECT_EQ(progress, (QStringList{QStringLiteral("TalkedToGuide"), QStringLiteral("UsedObjects")}));
    // Gives the replies time to be handled; an error signalled late would otherwise escape the
    // count.
    testsupport::processEventsFor(50);
    EXPECT_EQ(errorSpy.count(), 0);
}

TEST_F(TTutorialProgressTest, aRefusedOrFailedReportIsSignalledOnce)
{
    struct TCase
    {
        const char *m_Name;
        testsupport::TCannedResponse m_Response;
    };
    // Three different ways to fail: a good status with a non-zero error code, a good status with a
    // body that is not JSON, and a bad status whose body is valid JSON.
    const TCase cases[] = {
        {"refused by the service", {200, QByteArrayLiteral(R"({"errorCode": 3, "errorMessage": "no"})")}},
        {"not JSON", {200, QByteArrayLiteral("<html>")}},
        {"server error", {500, QByteArrayLiteral("{}")}}};
    for (const TCase &testCase : cases) {
        SCOPED_TRACE(testCase.m_Name);
        m_Responder.enqueueResponse(testCase.m_Response);
        // A new uploader and a new spy for each case make the count start from zero.
        const auto pUploader = makeUploader(m_Responder.url());
        QSignalSpy errorSpy(pUploader.get(), &TTutorialProgressUploader::onTutorialProgressError);
        pUploader->uploadTutorialProgress(QStringLiteral("Step"));
        EXPECT_TRUE(testsupport::waitUntil([&] { return errorSpy.count() > 0; }));
        // The wait above ends with the first signal. Running the loop a little longer lets a
        // second one show up, so that the count of 1 really means once.
        testsupport::processEventsFor(20);
        EXPECT_EQ(errorSpy.count(), 1);
    }
}

TEST_F(TTutorialProgressTest, theSessionKeyIsNotSentInClearOverANetwork)
{
    // Created before the uploader so that messages from its construction are captured too.
    testsupport::TLogCapture log;
    const auto pUploader = makeUploader(QUrl(QStringLiteral("http://progress.example.com/tutorial")));
    QSignalSpy errorSpy(pUploader.get(), &TTutorialProgressUploader::onTutorialProgressError);
    pUploader->uploadTutorialProgress(QStringLiteral("Step"));
    // No event loop runs between the upload and this line, so the error has to be signalled within
    // the call, without waiting for a reply.
    EXPECT_EQ(errorSpy.count(), 1);
    EXPECT_FALSE(log.messages().join(QLatin1Char('\n')).contains(QStringLiteral("secret-session-key")));
}

TEST_F(TTutorialProgressTest, onlyTheExactEndTextEndsTheTutorialAndEveryReportIsUploaded)
{
    m_Responder.setDefaultResponse({200, QByteArrayLiteral("{}")});
    // The 1 says that the published action names the expected character.
    EXPECT_EQ(publishedFor(std::make_shared<TGameActionTutorialProgress>(QStringLiteral("TutorialEnd"))),
              (std::vector<std::pair<int, int>>{{GameActionTypeFinishedTutorialForCharacter, 1}}));
    // Different case or a trailing blank is enough to make it an ordinary report, which publishes
    // nothing.
    EXPECT_TRUE(publishedFor(std::make_shared<TGameActionTutorialProgress>(QStringLiteral("tutorialend"))).empty());
    EXPECT_TRUE(publishedFor(std::make_shared<TGameActionTutorialProgress>(QStringLiteral("TutorialEnd "))).empty());
    // All three texts reach the service, including the one that ends the tutorial.
    EXPECT_TRUE(m_Responder.waitForRequests(3));
}

TEST_F(TTutorialProgressTest, modeSwitchesOrderTheOptionsAndTheContextMenu)
{
    using TPublished = std::vector<std::pair<int, int>>;
    // Switching on publishes the options first and the context menu second. Switching off does it
    // in reverse, menu first. The vectors are compared in order, so swapping the two publications
    // fails the test.
    EXPECT_EQ(publishedFor(std::make_shared<TGameActionChangeTutorialModeEnabled>(1)),
              (TPublished{{GameActionTypeSwitchClientOptions, 1}, {GameActionTypeChangeContextMenuEnabled, 0}}));
    // Only 1 means on; 2 is treated like 0, not as true.
    for (quint8 off : {0, 2}) {
        EXPECT_EQ(publishedFor(std::make_shared<TGameActionChangeTutorialModeEnabled>(off)),
                  (TPublished{{GameActionTypeChangeContextMenuEnabled, 1}, {GameActionTypeSwitchClientOptions, 0}}));
    }
    // The handler publishes this type of action itself, but does not answer one that it receives.
    EXPECT_TRUE(publishedFor(std::make_shared<TGameActionChangeContextMenuEnabled>(1)).empty());
    EXPECT_TRUE(m_Responder.requests().empty());
}

} // namespace
} // namespace velmo::tutorial
