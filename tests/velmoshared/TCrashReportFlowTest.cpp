/*
 * Takes the crash report flow from dumps on disk to the upload, using a temporary base folder and
 * an HTTP responder owned by the fixture. A test writes dumps, asks the flow to offer one and then
 * answers through onSendCrashReportRequested, after which sending and deleting can be observed.
 * Offers come by signal and are collected, so they can be compared with the files left in the
 * folder and the requests received.
 */
#include "velmoshared/TCrashReportFlow.h"
#include <QDir>
#include <gmock/gmock.h>
#include "support/TEventLoop.h"
#include "support/THttpResponder.h"
#include "support/TTempBaseLayout.h"
#include "shared/TCrashReportData.h"
#include "shared/TFileSystemHelper.h"
#include "velmoshared/TVelmoFileSystemHelper.h"

namespace velmo::shared {
namespace {

class TCrashReportFlowTest : public ::testing::Test
{
protected:
    TCrashReportFlowTest()
        : m_pFileSystemHelper(std::make_shared<TVelmoFileSystemHelper>(m_Layout.baseDirectory(),
                                                                        std::make_shared<TFileSystemHelper>())),
          m_Flow(m_pFileSystemHelper, m_Responder.url(QStringLiteral("/crash")))
    {
        // The tests read m_Offers right after offerPendingCrashReport without running an event
        // loop, so the signal has to be emitted during that call.
        QObject::connect(&m_Flow, &TCrashReportFlow::crashReportOffered, &m_Flow,
                         [this](std::shared_ptr<TCrashReportData> data) { m_Offers.push_back(std::move(data)); });
    }

    // Null metadata writes no JSON file at all, while an empty but non-null array would write an
    // empty one. The JSON name is the full dump name plus a suffix, so a.dmp goes with a.dmp.json.
    void writeDump(const QString &name, const QByteArray &dump, const QByteArray &metadata)
    {
        m_Layout.writeFile(QStringLiteral("crashdump/") + name, dump);
        if (!metadata.isNull()) {
            m_Layout.writeFile(QStringLiteral("crashdump/") + name + QStringLiteral(".json"), metadata);
        }
    }

    QStringList crashdumpFolder() const
    {
        return QDir(m_Layout.path(QStringLiteral("crashdump"))).entryList(QDir::Files, QDir::Name);
    }

    // Declaration order matters: the helper is built from m_Layout, and m_Flow from the helper and
    // the responder's URL, so these have to be initialised first.
    testsupport::TTempBaseLayout m_Layout;
    testsupport::THttpResponder m_Responder;
    std::shared_ptr<TVelmoFileSystemHelper> m_pFileSystemHelper;
    TCrashReportFlow m_Flow;
    std::vector<std::shared_ptr<TCrashReportData>> m_Offers;
};

TEST_F(TCrashReportFlowTest, consentShouldUploadTheFirstDumpByNameAndDeleteAllDumps)
{
    // Written before A.dmp on purpose: the offer must follow the name order, not the order of
    // writing.
    writeDump(QStringLiteral("b.dmp"), "dump b", "{\"Character\": \"Bee\"}");
    writeDump(QStringLiteral("A.dmp"), "dump A", "{\"Character\": \"Ayla\"}");
    m_Layout.writeFile(QStringLiteral("crashdump/notes.txt"), "kept");

    ASSERT_TRUE(m_Flow.offerPendingCrashReport());
    ASSERT_EQ(m_Offers.size(), 1U);
    EXPECT_EQ(m_Offers[0]->data(), (std::map<QString, QString>{{QStringLiteral("Character"), QStringLiteral("Ayla")}}));

    m_Flow.onSendCrashReportRequested(true);

    // Checked before waiting for the request, so the upload cannot depend on the dump still being
    // in the folder.
    EXPECT_EQ(crashdumpFolder(), QStringList{QStringLiteral("notes.txt")});
    ASSERT_TRUE(m_Responder.waitForRequests(1));
    const QByteArray body = m_Responder.requests()[0].m_Body;
    // The form field is named after the dump file, whereas the filename attribute is the fixed
    // minidump.dmp.
    EXPECT_TRUE(body.contains("name=\"A.dmp\"; filename=\"minidump.dmp\"\r\n\r\ndump A\r\n"));
    EXPECT_TRUE(body.contains("name=\"Character\"\r\n\r\nAyla\r\n"));
}

TEST_F(TCrashReportFlowTest, refusalShouldDeleteAllDumpsAndSendNothing)
{
    writeDump(QStringLiteral("a.dmp"), "dump a", "{}");
    writeDump(QStringLiteral("b.dmp"), "dump b", "{}");

    ASSERT_TRUE(m_Flow.offerPendingCrashReport());
    m_Flow.onSendCrashReportRequested(false);

    EXPECT_TRUE(crashdumpFolder().isEmpty());
    // A request that must not come cannot be waited for, so events are processed for a while to
    // give an unwanted one time to arrive.
    testsupport::processEventsFor(100);
    EXPECT_TRUE(m_Responder.requests().isEmpty());
}

TEST_F(TCrashReportFlowTest, dumpWithoutUsableMetadataShouldStillBeOfferedAndSentAlone)
{
    // The null array leaves the JSON file out and the second value is cut off in mid-object; both
    // must end in an offer with empty data.
    for (const QByteArray &metadata : {QByteArray(), QByteArray("{\"Character\": ")}) {
        SCOPED_TRACE(metadata.isNull() ? "missing" : "invalid");
        m_Offers.clear();
        writeDump(QStringLiteral("a.dmp"), "dump a", metadata);
        // The responder keeps the requests of the earlier round, so the second round has to wait
        // for 1 + 1 = 2.
        const int sent = m_Responder.requests().size();

        ASSERT_TRUE(m_Flow.offerPendingCrashReport());
        ASSERT_EQ(m_Offers.size(), 1U);
        EXPECT_TRUE(m_Offers[0]->data().empty());
        m_Flow.onSendCrashReportRequested(true);

        ASSERT_TRUE(m_Responder.waitForRequests(sent + 1));
        // Each form part has one Content-Disposition header, so a count of 1 means that the dump
        // went without metadata fields.
        EXPECT_EQ(m_Responder.requests().last().m_Body.count("Content-Disposition"), 1);
        EXPECT_TRUE(crashdumpFolder().isEmpty());
    }
}

TEST_F(TCrashReportFlowTest, noDumpShouldOfferNothingAndAnAnswerShouldChangeNothing)
{
    m_Layout.writeFile(QStringLiteral("crashdump/notes.txt"), "kept");

    EXPECT_FALSE(m_Flow.offerPendingCrashReport());
    // Answering yes without a pending offer must not touch the folder.
    m_Flow.onSendCrashReportRequested(true);

    EXPECT_TRUE(m_Offers.empty());
    EXPECT_EQ(crashdumpFolder(), QStringList{QStringLiteral("notes.txt")});
}

} // namespace
} // namespace velmo::shared
