/*
 * Drives the history upload against a local HTTP responder and looks at both ends: what arrives
 * there and what is left in the history. The controller, its uploader and the sender are real;
 * only the clock and the server are replaced. Requests and answers travel through the event loop,
 * so a test has to run it before it can judge what was posted.
 */
#include "systemsurvey/TFPSHistoryController.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include "support/TEventLoop.h"
#include "support/THttpResponder.h"
#include "support/TLogCapture.h"
#include "shared/TJsonDocumentHttpPostSender.h"
#include "systemsurvey/TFPSCounter.h"
#include "systemsurvey/TFPSHistory.h"
#include "systemsurvey/TFPSHistoryUploader.h"
#include "TManualClock.h"

namespace velmo::systemsurvey {
namespace {

using testsupport::TCannedResponse;
using testsupport::THttpResponder;

class TFPSHistoryControllerTest : public ::testing::Test
{
protected:
    // The controller shares m_pHistory with the fixture, so a test can add samples after building
    // it and see them cleared.
    std::unique_ptr<TFPSHistoryController> makeController(const QUrl &recipient, int rendererId = 2)
    {
        auto uploader =
            std::make_shared<TFPSHistoryUploader>(recipient, std::make_shared<shared::TJsonDocumentHttpPostSender>());
        return std::make_unique<TFPSHistoryController>(uploader, m_pHistory, rendererId);
    }
    void addSamples(int count)
    {
        // No frame is ever started here; closing a period adds a sample even so, which is all
        // these tests need.
        for (int i = 0; i < count; ++i) {
            m_pHistory->sampleCurrentFPSInformationAndClearFPSCounter();
        }
    }

    THttpResponder m_Responder;
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    std::shared_ptr<TFPSHistory> m_pHistory =
        std::make_shared<TFPSHistory>(std::make_shared<TFPSCounter>(m_pClock), m_pClock);
};

TEST_F(TFPSHistoryControllerTest, uploadShouldPostTheWholeHistoryOnceAndClearIt)
{
    auto controller = makeController(m_Responder.url(QStringLiteral("/fps")), 5);
    addSamples(2);

    controller->uploadHistoryAndClearIt();
    EXPECT_EQ(m_pHistory->sampleCount(), 0); // not waiting for the answer
    // The first call has emptied the history, so this one must send nothing.
    controller->uploadHistoryAndClearIt();

    ASSERT_TRUE(m_Responder.waitForRequests(1));
    // Waiting for one request would not notice a second one, so the loop runs 50 ms longer to let
    // it arrive.
    testsupport::processEventsFor(50);
    ASSERT_EQ(m_Responder.requests().size(), 1);
    const QJsonObject body = QJsonDocument::fromJson(m_Responder.requests().at(0).m_Body).object();
    EXPECT_EQ(body[QStringLiteral("renderer")].toInt(), 5);
    EXPECT_EQ(body[QStringLiteral("FPSHistory")].toArray().size(), 2);
}

TEST_F(TFPSHistoryControllerTest, emptyHistoryShouldNeverBePosted)
{
    auto controller = makeController(m_Responder.url());

    controller->uploadHistoryAndClearIt();
    // That nothing is sent can only be seen by giving a request time to arrive.
    testsupport::processEventsFor(100);

    EXPECT_TRUE(m_Responder.requests().isEmpty());
}

TEST_F(TFPSHistoryControllerTest, emptyRecipientShouldSwitchTheUploadOff)
{
    auto controller = makeController(QUrl());
    addSamples(1);

    controller->uploadHistoryAndClearIt();
    testsupport::processEventsFor(100);

    EXPECT_TRUE(m_Responder.requests().isEmpty());
    // Samples are dropped even with the upload off, so the history does not pile up.
    EXPECT_EQ(m_pHistory->sampleCount(), 0);
}

TEST_F(TFPSHistoryControllerTest, failedUploadShouldBeLoggedAndItsSamplesDropped)
{
    // The HTTP status is 200: the failure is told only by errorCode in the body, and errorMessage
    // must reach the log.
    m_Responder.setDefaultResponse(TCannedResponse{200, R"({"errorCode": 2, "errorMessage": "unknown client"})"});
    testsupport::TLogCapture log;
    auto controller = makeController(m_Responder.url());
    addSamples(1);

    controller->uploadHistoryAndClearIt();

    EXPECT_TRUE(testsupport::waitUntil([&] {
        return !log.messages().filter(QStringLiteral("Uploading the FPS history failed: unknown client")).isEmpty();
    }));
    // Failed samples are not kept for another try.
    EXPECT_EQ(m_pHistory->sampleCount(), 0);
}

} // namespace
} // namespace velmo::systemsurvey
