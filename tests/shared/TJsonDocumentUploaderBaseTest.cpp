/*
 * Uploads JSON documents to a local HTTP responder and checks both the request that arrives and
 * the verdict on the answer. The uploader posts through a TJsonDocumentHttpPostSender and reports
 * later through its finished signal, which a QSignalSpy records, so a test has to run the event
 * loop before it reads an outcome. Success and the answer document travel in the signal, while the
 * error code and message are read from the uploader afterwards. The last test uses the sender
 * alone, on a network manager it shares with another request.
 */
#include "shared/TJsonDocumentUploaderBase.h"
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include "support/TClosedPort.h"
#include "support/TEventLoop.h"
#include "support/THttpResponder.h"
#include "shared/QNetworkAccessManagerWrapper.h"
#include "shared/TJsonDocumentHttpPostSender.h"

namespace velmo::shared {
namespace {

using testsupport::TCannedResponse;
using testsupport::THttpResponder;

// Success and a kept document are separate expectations: a refusal fails, yet its JSON still
// reaches the caller, while a non-JSON body or an HTTP error fails with an empty document.
struct TAnswerCase
{
    const char *m_Label;
    TCannedResponse m_Response;
    bool m_Successful;
    bool m_DocumentKept; ///< The answer document reaches the caller.
    int m_ErrorCode;
    const char *m_ErrorMessage; ///< nullptr: any non-empty text.
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TAnswerCase.
void PrintTo(const TAnswerCase &answerCase, std::ostream *os)
{
    *os << answerCase.m_Label;
}

class TJsonDocumentUploaderBaseTest : public ::testing::Test
{
protected:
    /// Uploads a small document and waits for the outcome.
    void uploadTo(const QUrl &url)
    {
        m_Uploader.upload(url, QJsonDocument(QJsonObject{{"dataType", 1}}));
        // The spy must be empty beforehand: an entry left from an earlier upload could satisfy the
        // wait with the old outcome. ASSERT_TRUE also requires this helper to return void.
        ASSERT_TRUE(testsupport::waitUntil([this] { return m_Finished.count() == 1; }));
    }
    // Reads the first recorded signal, so it may be called only once uploadTo has seen one.
    bool successful() const { return m_Finished.at(0).at(0).toBool(); }
    QJsonDocument answer() const { return m_Finished.at(0).at(1).value<QJsonDocument>(); }

    THttpResponder m_Responder;
    TJsonDocumentUploaderBase m_Uploader{std::make_shared<TJsonDocumentHttpPostSender>()};
    // Declared after the uploader because it connects to it on construction.
    QSignalSpy m_Finished{&m_Uploader, &TJsonDocumentUploaderBase::finished};
};

TEST_F(TJsonDocumentUploaderBaseTest, postShouldCarryCompactJsonWithTheTwoFixedHeaders)
{
    const QJsonObject document{{"dataType", 1}, {"FPSHistory", QJsonArray{QJsonObject{{"maxFPS", 60}}}}};
    m_Uploader.upload(m_Responder.url(QStringLiteral("/fps")), QJsonDocument(document));

    ASSERT_TRUE(m_Responder.waitForRequests(1));
    const auto &request = m_Responder.requests().at(0);
    EXPECT_EQ(request.m_Method, QByteArray("POST"));
    EXPECT_EQ(request.m_Path, QByteArray("/fps"));
    EXPECT_EQ(request.m_Headers.value("content-type"), QByteArray("application/json"));
    EXPECT_EQ(request.m_Headers.value("content-disposition"), QByteArray("form-data; name=\"metadata\""));
    // QJsonObject keeps its keys sorted, so "FPSHistory" comes before "dataType" although it was
    // inserted second.
    EXPECT_EQ(request.m_Body, QByteArray(R"({"FPSHistory":[{"maxFPS":60}],"dataType":1})"));
}

// Adds WithParamInterface instead of deriving from TestWithParam, which would bring in a second
// ::testing::Test base beside the fixture's.
class TJsonDocumentUploaderBaseAnswerTest : public TJsonDocumentUploaderBaseTest,
                                            public ::testing::WithParamInterface<TAnswerCase>
{
};

TEST_P(TJsonDocumentUploaderBaseAnswerTest, answerShouldBeEvaluated)
{
    const TAnswerCase &answerCase = GetParam();
    m_Responder.setDefaultResponse(answerCase.m_Response);

    uploadTo(m_Responder.url());

    EXPECT_EQ(successful(), answerCase.m_Successful);
    EXPECT_EQ(answer().isEmpty(), !answerCase.m_DocumentKept);
    if (answerCase.m_DocumentKept) {
        EXPECT_EQ(answer(), QJsonDocument::fromJson(answerCase.m_Response.m_Body));
    }
    // A code of 0 does not prove success: the case with 0.5 is a refusal whose whole-number code
    // is still 0.
    EXPECT_EQ(m_Uploader.getLastErrorCode(), answerCase.m_ErrorCode);
    if (answerCase.m_ErrorMessage) {
        EXPECT_EQ(m_Uploader.getLastErrorMessage(), QString::fromUtf8(answerCase.m_ErrorMessage));
    } else {
        EXPECT_FALSE(m_Uploader.getLastErrorMessage().isEmpty());
    }
}

// A missing errorCode counts as success just like 0, and the 503 case fails even though its body
// says errorCode 0. The labels become test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Answers, TJsonDocumentUploaderBaseAnswerTest,
    ::testing::Values(
        TAnswerCase{"errorCodeZero", {200, R"({"errorCode": 0, "session": {}})"}, true, true, 0, ""},
        TAnswerCase{"noErrorCode", {200, R"({"anything": true})"}, true, true, 0, ""},
        TAnswerCase{"refusal",
                    {200, R"({"errorCode": 3, "errorMessage": "Account disabled"})"},
                    false,
                    true,
                    3,
                    "Account disabled"},
        TAnswerCase{
            "fractionalCodeIsARefusal", {200, R"({"errorCode": 0.5, "errorMessage": "odd"})"}, false, true, 0, "odd"},
        TAnswerCase{"notJson", {200, "<html>maintenance</html>", "text/html"}, false, false, 0, nullptr},
        TAnswerCase{"httpError", {503, R"({"errorCode": 0})"}, false, false, 0, nullptr}),
    [](const auto &info) { return std::string(info.param.m_Label); });

TEST_F(TJsonDocumentUploaderBaseTest, refusedConnectionShouldFailWithTheNetworkText)
{
    const velmo::testsupport::TClosedPort closed;
    ASSERT_TRUE(closed.isHeld());

    uploadTo(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(closed.port())));

    EXPECT_FALSE(successful());
    EXPECT_TRUE(answer().isEmpty());
    // No answer arrived that could carry a code, so only the message tells what happened.
    EXPECT_EQ(m_Uploader.getLastErrorCode(), 0);
    EXPECT_TRUE(m_Uploader.getLastErrorMessage().contains(QStringLiteral("refused"), Qt::CaseInsensitive));
}

TEST_F(TJsonDocumentUploaderBaseTest, successShouldClearTheErrorOfTheAnswerBefore)
{
    // The first answer leaves code 7 and "busy" behind, which the second one has to wipe out.
    m_Responder.enqueueResponse({200, R"({"errorCode": 7, "errorMessage": "busy"})"});
    m_Responder.enqueueResponse({200, R"({"errorCode": 0})"});
    uploadTo(m_Responder.url());
    // Without this the second wait would look for one signal among two, and at(0) would still be
    // the first outcome.
    m_Finished.clear();

    uploadTo(m_Responder.url());

    EXPECT_TRUE(successful());
    EXPECT_EQ(m_Uploader.getLastErrorCode(), 0);
    EXPECT_TRUE(m_Uploader.getLastErrorMessage().isEmpty());
}

TEST(TJsonDocumentHttpPostSenderTest, sharedManagerShouldReportOnlyTheSendersOwnReplies)
{
    THttpResponder responder;
    auto manager = std::make_shared<QNetworkAccessManagerWrapper>(std::make_shared<QNetworkAccessManager>());
    TJsonDocumentHttpPostSender sender(manager);
    QSignalSpy finished(&sender, &TJsonDocumentHttpPostSender::finished);

    // This reply finishes on the same manager but was not started by the sender, so it must not
    // cause a signal.
    manager->get(QNetworkRequest(responder.url(QStringLiteral("/other"))));
    sender.send(responder.url(QStringLiteral("/mine")), QJsonDocument(QJsonObject{}));

    ASSERT_TRUE(responder.waitForRequests(2));
    // Both requests have arrived, but replies may still be on their way; the extra time lets a
    // wrong second signal show up before the count is taken.
    testsupport::processEventsFor(100);
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0).at(0).value<QNetworkReply::NetworkError>(), QNetworkReply::NoError);
}

} // namespace
} // namespace velmo::shared
