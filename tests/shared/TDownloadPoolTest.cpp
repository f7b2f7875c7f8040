/*
 * Drives a download pool against a local HTTP server and checks its limit, its queue order and its
 * reports. makePool() wires both result signals into m_Outcomes, one text per report, so a test
 * can wait for a number of entries and then compare them. What the server recorded tells in which
 * order downloads were started. With a limit of 1 the downloads run one after another, which makes
 * the order of outcomes predictable as well.
 */
#include <gtest/gtest.h>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include "shared/QNetworkAccessManagerWrapper.h"
#include "shared/TDownloadPool.h"
#include "support/TClosedPort.h"
#include "support/TEventLoop.h"
#include "support/THttpResponder.h"

using velmo::shared::QNetworkAccessManagerWrapper;
using velmo::shared::TDownloadPool;
using velmo::testsupport::TCannedResponse;
using velmo::testsupport::THttpResponder;
using velmo::testsupport::waitUntil;

namespace {

class TDownloadPoolTest : public ::testing::Test
{
protected:
    std::unique_ptr<TDownloadPool> makePool(int limit)
    {
        auto manager = std::make_shared<QNetworkAccessManagerWrapper>(std::make_shared<QNetworkAccessManager>());
        auto pool = std::make_unique<TDownloadPool>(limit, manager);
        // A success is recorded as path=data and a failure as path!code, so "/fine=" means success
        // with an empty body. The pool is also the connection's context object, so the connections
        // end with it.
        QObject::connect(pool.get(), &TDownloadPool::success, pool.get(),
                         [this](const QUrl &url, const QByteArray &data) { m_Outcomes.append(url.path() + "=" + data); });
        QObject::connect(pool.get(), &TDownloadPool::failed, pool.get(),
                         [this](const QUrl &url, QNetworkReply::NetworkError code, const QString &) {
                             m_Outcomes.append(url.path() + "!" + QString::number(code));
                         });
        return pool;
    }
    QStringList requestedPaths() const
    {
        QStringList paths;
        for (const auto &request : m_Server.requests()) {
            paths.append(QString::fromLatin1(request.m_Path));
        }
        return paths;
    }

    THttpResponder m_Server;
    QStringList m_Outcomes;
};

TEST_F(TDownloadPoolTest, queueShouldRespectTheLimitAndReordering)
{
    m_Server.setDefaultResponse(TCannedResponse{200, "ok", "text/plain", 30});
    auto pool = makePool(2);
    for (const char *path : {"/1", "/2", "/3", "/4", "/5"}) {
        pool->download(m_Server.url(path));
    }
    // The first two downloads take the slots and three wait. The open count covers running and
    // waiting ones: 2 + 3 = 5.
    EXPECT_EQ(pool->getNumberOfRunningDownloads(), 2);
    EXPECT_EQ(pool->getNumberOfOpenDownloads(), 5);

    pool->download(m_Server.url("/3"));     // queued: moves to the back -> 4 5 3
    pool->downloadNext(m_Server.url("/5")); // queued: moves to the front -> 5 4 3
    pool->downloadNext(m_Server.url("/1")); // running: untouched
    pool->download(m_Server.url("/2"));
    EXPECT_EQ(pool->getNumberOfOpenDownloads(), 5);

    ASSERT_TRUE(waitUntil([&] { return m_Outcomes.size() == 5; }));
    // Leaves time for a surplus signal to arrive; the wait above ends as soon as the fifth outcome
    // is there.
    velmo::testsupport::processEventsFor(100);
    EXPECT_EQ(m_Outcomes.size(), 5) << "one signal per URL";
    // /1 and /2 run side by side and may arrive in either order, so only the requests after them
    // are compared.
    EXPECT_EQ(requestedPaths().mid(2), QStringList({"/5", "/4", "/3"}));
    EXPECT_TRUE(m_Outcomes.contains("/1=ok"));
    EXPECT_EQ(pool->getNumberOfOpenDownloads(), 0);
}

TEST_F(TDownloadPoolTest, raisingTheLimitShouldStartWaitingDownloads)
{
    // With a limit of 0 everything queues and nothing starts.
    auto pool = makePool(0);
    for (const char *path : {"/a", "/b", "/c", "/d"}) {
        pool->download(m_Server.url(path));
    }
    EXPECT_EQ(pool->getNumberOfRunningDownloads(), 0);
    pool->setMaxConcurrentDownloads(3);
    EXPECT_EQ(pool->getNumberOfRunningDownloads(), 3);
    // Three are running and one is still waiting; it gets its turn when a slot is freed.
    EXPECT_EQ(pool->getNumberOfOpenDownloads(), 4);
    ASSERT_TRUE(waitUntil([&] { return m_Outcomes.size() == 4; }));
}

TEST_F(TDownloadPoolTest, failuresShouldBeReportedOnceAndFreeTheSlot)
{
    const velmo::testsupport::TClosedPort closed;
    ASSERT_TRUE(closed.isHeld());
    const QUrl refused(QStringLiteral("http://127.0.0.1:%1/refused").arg(closed.port()));

    // The queued 404 goes to the first request that reaches this server. That is /missing, because
    // /refused is addressed to the closed port; /fine then gets the default answer.
    m_Server.enqueueResponse(TCannedResponse{404, "missing", "text/plain", 0});
    auto pool = makePool(1);
    pool->download(refused);
    pool->download(m_Server.url("/missing"));
    pool->download(m_Server.url("/fine"));

    ASSERT_TRUE(waitUntil([&] { return m_Outcomes.size() == 3; }));
    velmo::testsupport::processEventsFor(100);
    EXPECT_EQ(m_Outcomes, QStringList({"/refused!" + QString::number(QNetworkReply::ConnectionRefusedError),
                                       "/missing!" + QString::number(QNetworkReply::ContentNotFoundError),
                                       "/fine="}));
}

TEST_F(TDownloadPoolTest, stalledTransferShouldTimeOutAndLetTheNextOneRun)
{
    // The answer comes long after any wait of the test: only the transfer time-out ends it.
    m_Server.enqueueResponse(TCannedResponse{200, "late", "text/plain", 60000});
    auto pool = makePool(1);
    // Set before the first download so that /hung is already subject to the 200 ms limit.
    pool->setTransferTimeout(200);
    pool->download(m_Server.url("/hung"));
    pool->download(m_Server.url("/next"));

    ASSERT_TRUE(waitUntil([&] { return m_Outcomes.size() == 2; }, 20000));
    // An expired transfer is reported as a cancelled operation. /next can succeed only after /hung
    // has given up the single slot.
    EXPECT_EQ(m_Outcomes, QStringList({"/hung!" + QString::number(QNetworkReply::OperationCanceledError), "/next="}));
}

} // namespace
