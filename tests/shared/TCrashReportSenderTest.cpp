/*
 * Posts crash reports to a local HTTP responder and inspects what arrived. The fixture's send()
 * builds a sender from a dump path and metadata bytes, posts the dump and hands back the recorded
 * request, which formParts() cuts into headers and bodies for comparison. The expected form is the
 * dump part first, then one text part per metadata key, and the dump alone when the metadata
 * cannot be parsed. A failed upload is observed through the captured log.
 */
#include "shared/TCrashReportSender.h"
#include <QStringList>
#include <gmock/gmock.h>
#include "support/TEventLoop.h"
#include "support/THttpResponder.h"
#include "support/TLogCapture.h"
#include "shared/TCrashReportData.h"

namespace velmo::shared {
namespace {

using testsupport::TCannedResponse;
using testsupport::THttpResponder;
using testsupport::TRecordedRequest;

struct TFormPart
{
    QByteArray m_Headers; ///< The header lines as sent, each ending in CRLF.
    QByteArray m_Body;
};

/// Cuts a multipart/form-data request body at its boundary.
std::vector<TFormPart> formParts(const TRecordedRequest &request)
{
    const QByteArray contentType = request.m_Headers.value("content-type");
    const QByteArray prefix = "multipart/form-data; boundary=";
    if (!contentType.startsWith(prefix)) {
        ADD_FAILURE() << "content type " << contentType.toStdString();
        return {};
    }
    QByteArray boundary = contentType.mid(prefix.size());
    // The header may carry the boundary in quotes, which are not part of the delimiter. For a
    // quoted abc, five characters long, mid(1, 3) leaves abc.
    if (boundary.startsWith('"')) {
        boundary = boundary.mid(1, boundary.size() - 2);
    }
    const QByteArray delimiter = "--" + boundary;
    std::vector<TFormPart> parts;
    int position = request.m_Body.indexOf(delimiter);
    while (position >= 0) {
        const int start = position + delimiter.size();
        if (request.m_Body.mid(start, 2) == "--") {
            break; // closing delimiter
        }
        // Searching for the delimiter together with the CRLF before it keeps that CRLF out of the
        // part's body.
        const int next = request.m_Body.indexOf("\r\n" + delimiter, start);
        if (next < 0) {
            ADD_FAILURE() << "unterminated part";
            break;
        }
        // The CRLF that ends the delimiter line is skipped at the start and therefore also taken
        // off the length.
        const QByteArray part = request.m_Body.mid(start + 2, next - start - 2);
        const int headerEnd = part.indexOf("\r\n\r\n");
        // The headers keep the CRLF of their last line (+ 2); the body starts after the blank line
        // (+ 4).
        parts.push_back({part.left(headerEnd + 2), part.mid(headerEnd + 4)});
        // Step over the CRLF so that position again points at the dashes of a delimiter, as on
        // entry to the loop.
        position = next + 2;
    }
    return parts;
}

class TCrashReportSenderTest : public ::testing::Test
{
protected:
    /// Sends and returns the request the server saw.
    TRecordedRequest send(const QString &dumpPath, const QByteArray &metadata, const QByteArray &dumpBytes)
    {
        m_pSender = std::make_unique<TCrashReportSender>(dumpPath, std::make_shared<TCrashReportData>(metadata));
        m_pSender->sendCrashReport(dumpBytes, m_Responder.url(QStringLiteral("/services/crashreceiver.php")));
        // EXPECT is used because the ASSERT macros need a function returning void. If the wait
        // fails, value(0) yields a default-constructed request instead of indexing an empty list.
        EXPECT_TRUE(m_Responder.waitForRequests(1));
        return m_Responder.requests().value(0);
    }

    THttpResponder m_Responder;
    // Held by the fixture so that the sender outlives send(): the request has arrived by then, but
    // its answer may still be on the way.
    std::unique_ptr<TCrashReportSender> m_pSender;
};

TEST_F(TCrashReportSenderTest, bodyShouldCarryTheDumpFirstThenEachKeyInKeyOrder)
{
    // Bytes that look like a delimiter must travel unchanged inside the dump part.
    const QByteArray dump = QByteArray("Signal: 11\r\n--\r\n\0\xff", 18);
    const TRecordedRequest request =
        send(QStringLiteral("/tmp/crash dump#\u00e6.dmp"),
             "{\"Version\": \"11.10.4445\", \"Character\": \"S\u00e6ra\", \"EngineID\": \"1\", \"Odd key\": \"v\"}",
             dump);

    EXPECT_EQ(request.m_Method, QByteArray("POST"));
    EXPECT_EQ(request.m_Path, QByteArray("/services/crashreceiver.php"));
    const std::vector<TFormPart> parts = formParts(request);
    ASSERT_EQ(parts.size(), 5U);
    // The part is named after the dump's file name without its folder, percent-encoded as UTF-8:
    // the space becomes %20, # becomes %23 and æ becomes %C3%A6.
    EXPECT_EQ(parts[0].m_Headers,
              QByteArray("Content-Type: application/octet-stream\r\nContent-Disposition: form-data; "
                         "name=\"crash%20dump%23%C3%A6.dmp\"; filename=\"minidump.dmp\"\r\n"));
    // Compares all 18 bytes, including the NUL that would have ended the literal at 16 without an
    // explicit length.
    EXPECT_EQ(parts[0].m_Body, dump);
    const QByteArray expectedNames[] = {"Character", "EngineID", "Odd%20key", "Version"};
    const QByteArray expectedValues[] = {"S\u00e6ra", "1", "v", "11.10.4445"};
    for (int i = 0; i < 4; ++i) {
        // Part 0 is the dump, so key i is in part i + 1. Names are percent-encoded, while values
        // travel as plain UTF-8.
        EXPECT_EQ(parts[i + 1].m_Headers, "Content-Type: text/plain; charset=utf-8\r\n"
                                          "Content-Disposition: form-data; name=\"" + expectedNames[i] + "\"\r\n");
        EXPECT_EQ(parts[i + 1].m_Body, expectedValues[i]);
    }
}

TEST_F(TCrashReportSenderTest, unreadableMetadataShouldSendTheDumpAlone)
{
    const std::vector<TFormPart> parts = formParts(send(QStringLiteral("/tmp/a.dmp"), "not json", "dump"));

    ASSERT_EQ(parts.size(), 1U);
    EXPECT_EQ(parts[0].m_Body, QByteArray("dump"));
}

TEST_F(TCrashReportSenderTest, failedUploadShouldBeLogged)
{
    m_Responder.setDefaultResponse(TCannedResponse{500, "no", "text/plain", 0});
    testsupport::TLogCapture log;

    send(QStringLiteral("/tmp/a.dmp"), "{}", "dump");

    // send() returns once the request is recorded, which can be before the 500 answer is handled,
    // so the log is polled.
    EXPECT_TRUE(testsupport::waitUntil([&] {
        return !log.messages().filter(QStringLiteral("Uploading crash report failed: ")).isEmpty();
    }));
}

TEST_F(TCrashReportSenderTest, secondReportWhileTheFirstIsInFlightShouldLeaveBothIntact)
{
    m_Responder.setDefaultResponse(TCannedResponse{200, "", "text/plain", 200});
    TCrashReportSender sender(QStringLiteral("/tmp/a.dmp"), std::make_shared<TCrashReportData>("{}"));

    sender.sendCrashReport(QByteArray(200000, 'a'), m_Responder.url());
    sender.sendCrashReport(QByteArray(200000, 'b'), m_Responder.url());

    ASSERT_TRUE(m_Responder.waitForRequests(2));
    QByteArrayList bodies;
    for (const TRecordedRequest &request : m_Responder.requests()) {
        const std::vector<TFormPart> parts = formParts(request);
        ASSERT_EQ(parts.size(), 1U);
        bodies.append(parts[0].m_Body);
    }
    // The two uploads may reach the server in either order; sorting makes the comparison
    // independent of it.
    std::sort(bodies.begin(), bodies.end());
    EXPECT_EQ(bodies, (QByteArrayList{QByteArray(200000, 'a'), QByteArray(200000, 'b')}));
}

} // namespace
} // namespace velmo::shared
