/*
 * Checks the path of a store picture from request to signal: building its address, downloading it,
 * checking and decoding the body, and keeping it in a disk cache. The fixture runs the real
 * manager against a local image server and collects the two possible answers, a decoded picture or
 * an error, in separate lists. Refused requests are answered during the call itself, while
 * downloads need the event loop, so tests that expect traffic wait for a number of answers before
 * they look at the lists.
 */
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <set>
#include <QDirIterator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include "store/TDynamicallyLoadedImageManager.h"
#include "support/TEventLoop.h"
#include "support/TStoreImageServer.h"

using namespace velmo;
using store::TDynamicallyLoadedImageManager;
using store::TImageRequest;
using testsupport::TStoreImageServer;
using testsupport::waitUntil;

namespace {

/// The manager with its own pool and decoder, as the client makes it, before the image server.
class TDynamicallyLoadedImageManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pManager = store::createDynamicallyLoadedImageManager();
        m_pManager->setBaseUrl(m_Server.baseUrl());
        QObject::connect(m_pManager.get(), &TDynamicallyLoadedImageManager::imageReady, m_pManager.get(),
                         [this](const TImageRequest &request, const QImage &image) {
                             m_Ready.push_back({request, image});
                         });
        QObject::connect(m_pManager.get(), &TDynamicallyLoadedImageManager::imageDownloadOrDecodingError,
                         m_pManager.get(), [this](const TImageRequest &request) { m_Failed.push_back(request); });
    }
    // Counts pictures and errors together, so a request that unexpectedly fails ends the wait
    // instead of running into its time limit. Callers must then check which list the answers are
    // in.
    bool waitForAnswers(std::size_t count)
    {
        return waitUntil([&] { return m_Ready.size() + m_Failed.size() >= count; });
    }

    // Declared before the manager and therefore destroyed after the fixture's reference to it, so
    // the server is still there while the manager goes away.
    TStoreImageServer m_Server;
    std::shared_ptr<TDynamicallyLoadedImageManager> m_pManager;
    std::vector<std::pair<TImageRequest, QImage>> m_Ready;
    std::vector<TImageRequest> m_Failed;
};

TEST(TImageRequestTest, urlShouldBeBaseWidthAndKeyAsOneSegment)
{
    // The width becomes a path segment of its own, and a slash at the end of the base does not
    // double. The key has to remain one segment: its percent sign is encoded again, so "..%2F"
    // turns into "..%252F" and a server that decodes once gets the key back, not a path. Keys with
    // a real slash, keys that are dot segments, and bases that are empty or not http or https give
    // an empty address.
    const struct
    {
        const char *m_Base;
        TImageRequest m_Request;
        const char *m_Url; ///< empty: refused
    } cases[] = {
        {"http://store.example/img", {"offer_17.png", 64, 64}, "http://store.example/img/64/offer_17.png"},
        {"http://store.example/img/", {"offer_17.png", 64, 64}, "http://store.example/img/64/offer_17.png"},
        {"https://store.example", {"k", 32, 32}, "https://store.example/32/k"},
        {"http://store.example/img", {"a b?c#d%", 32, 32}, "http://store.example/img/32/a%20b%3Fc%23d%25"},
        {"http://store.example/img", {"..%2F..%2Fetc", 32, 32}, "http://store.example/img/32/..%252F..%252Fetc"},
        {"http://store.example/img", {"a/b", 32, 32}, ""},
        {"http://store.example/img", {"..", 32, 32}, ""},
        {"http://store.example/img", {".", 32, 32}, ""},
        {"ftp://store.example/img", {"k", 32, 32}, ""},
        {"file:///tmp/img", {"k", 32, 32}, ""},
        {"", {"k", 32, 32}, ""},
    };
    for (const auto &c : cases) {
        // FullyEncoded keeps the escapes as they are sent; the default form of toString() may show
        // some of them decoded, and the comparison would miss an encoding mistake.
        EXPECT_EQ(c.m_Request.toUrl(QUrl(QString::fromLatin1(c.m_Base))).toString(QUrl::FullyEncoded),
                  QString::fromLatin1(c.m_Url))
            << c.m_Base << " " << c.m_Request.m_ImageKey.toStdString();
    }
}

TEST_F(TDynamicallyLoadedImageManagerTest, refusedRequestsShouldFailAtOnceWithoutTraffic)
{
    const struct
    {
        const char *m_Label;
        QUrl m_Base;
        TImageRequest m_Request;
    } cases[] = {
        {"before the login answer", QUrl(), {"k", 64, 64}},
        {"48 by 48", m_Server.baseUrl(), {"k", 48, 48}},
        {"32 by 64", m_Server.baseUrl(), {"k", 32, 64}},
        {"ftp server", QUrl("ftp://127.0.0.1/images"), {"k", 64, 64}},
        {"local file", QUrl::fromLocalFile("/tmp"), {"k", 64, 64}},
        {"key with a slash", m_Server.baseUrl(), {"../k", 64, 64}},
        {"key ..", m_Server.baseUrl(), {"..", 32, 32}},
    };
    for (const auto &c : cases) {
        // Emptied for each case so that the size of 1 below counts the answer to this request
        // alone.
        m_Failed.clear();
        m_pManager->setBaseUrl(c.m_Base);
        m_pManager->requestImage(c.m_Request);
        // No event loop has run since requestImage(), so the error signal is emitted before that
        // call returns. Code connected to it must be ready to be called from within its own
        // request.
        ASSERT_EQ(m_Failed.size(), 1u) << c.m_Label;
        EXPECT_EQ(m_Failed.front(), c.m_Request) << c.m_Label;
    }
    // Gives a download started by mistake time to reach the server; without the wait a request
    // count of 0 would prove nothing.
    testsupport::processEventsFor(50);
    EXPECT_EQ(m_Server.requestCount(), 0);
    EXPECT_TRUE(m_Ready.empty());
}

TEST_F(TDynamicallyLoadedImageManagerTest, servedPicturesShouldArriveDecodedWithTheirRequests)
{
    m_Server.serve(32, "small", {32, 32}, Qt::red);
    m_Server.serve(64, "large", {64, 64}, Qt::blue);
    const TImageRequest small{"small", 32, 32};
    const TImageRequest large{"large", 64, 64};
    m_pManager->requestImage(small);
    m_pManager->requestImage(large);
    ASSERT_TRUE(waitForAnswers(2));
    ASSERT_TRUE(m_Failed.empty());
    // Two downloads may finish in either order, so the pictures are looked up by key rather than
    // by position.
    std::map<QString, QImage> byKey;
    for (const auto &[request, image] : m_Ready) {
        byKey[request.m_ImageKey] = image;
        EXPECT_TRUE(request == small || request == large);
    }
    EXPECT_EQ(byKey["small"].size(), QSize(32, 32));
    EXPECT_EQ(byKey["small"].pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(byKey["large"].size(), QSize(64, 64));
    // Receivers can rely on this pixel format in the delivered image.
    EXPECT_EQ(byKey["large"].format(), QImage::Format_ARGB32_Premultiplied);
}

TEST_F(TDynamicallyLoadedImageManagerTest, badAnswersShouldEndInTheErrorSignal)
{
    // A portable pixmap decodes in Qt, but is no picture an image server sends.
    const QByteArray pixmap = "P6\n32 32\n255\n" + QByteArray(32 * 32 * 3, '\x7f');
    // Apart from the 404, the answers come with status 200, so the body alone must give them away.
    // The cut picture keeps 40 bytes: the PNG signature and header chunk take 8 + 25 = 33, so it
    // starts correctly but has no pixel data.
    const struct
    {
        const char *m_Key;
        QByteArray m_Body;
        int m_Status;
    } cases[] = {
        {"empty", QByteArray(), 200},    {"missing", "not here", 404},
        {"text", "just some text", 200}, {"cut", TStoreImageServer::png({64, 64}, Qt::green).left(40), 200},
        {"pixmap", pixmap, 200},
    };
    for (const auto &c : cases) {
        m_Server.serveBody(64, QString::fromLatin1(c.m_Key), c.m_Body, 0, c.m_Status);
        m_pManager->requestImage({QString::fromLatin1(c.m_Key), 64, 64});
    }
    ASSERT_TRUE(waitForAnswers(std::size(cases)));
    // The wait above ends with the fifth answer; this leaves room for a late picture signal that
    // would follow an error for the same request.
    testsupport::processEventsFor(50);
    EXPECT_TRUE(m_Ready.empty());
    std::set<QString> failedKeys;
    for (const auto &request : m_Failed) {
        failedKeys.insert(request.m_ImageKey);
    }
    EXPECT_EQ(failedKeys, (std::set<QString>{"empty", "missing", "text", "cut", "pixmap"}));
}

// A picture of the store is small; one that is longer than the manager's bound is refused, whatever
// it decodes to.
TEST_F(TDynamicallyLoadedImageManagerTest, aPictureLongerThanTheBoundShouldBeRefused)
{
    const QByteArray png = TStoreImageServer::png({64, 64}, Qt::green);
    // PNG data ends with its own end chunk, so zeros after it leave the picture unchanged. The two
    // bodies thus differ in length alone, and a refusal can come from nothing but the bound. The
    // length asked for must not be below that of the picture itself.
    const auto padded = [&](quint32 length) { return png + QByteArray(static_cast<int>(length) - png.size(), '\0'); };
    m_Server.serveBody(64, "at the bound", padded(TDynamicallyLoadedImageManager::MaximumImageFileBytes));
    m_Server.serveBody(64, "one byte over", padded(TDynamicallyLoadedImageManager::MaximumImageFileBytes + 1));
    m_pManager->requestImage({"at the bound", 64, 64});
    m_pManager->requestImage({"one byte over", 64, 64});
    ASSERT_TRUE(waitForAnswers(2));
    ASSERT_EQ(m_Ready.size(), 1u);
    EXPECT_EQ(m_Ready.front().first.m_ImageKey, "at the bound");
    EXPECT_EQ(m_Ready.front().second.pixelColor(5, 5), QColor(Qt::green));
    ASSERT_EQ(m_Failed.size(), 1u);
    EXPECT_EQ(m_Failed.front().m_ImageKey, "one byte over");
}

TEST_F(TDynamicallyLoadedImageManagerTest, equalRequestsInFlightShouldShareOneDownload)
{
    m_Server.serve(64, "shared", {64, 64}, Qt::yellow, 100);
    // Both calls are made before the event loop runs, so the second one meets the first still in
    // flight.
    m_pManager->requestImage({"shared", 64, 64});
    m_pManager->requestImage({"shared", 64, 64});
    ASSERT_TRUE(waitForAnswers(1));
    // The wait ends with the first answer, so a second download or a second signal needs this
    // extra time to show up. Equal requests get one signal between them, not one per call.
    testsupport::processEventsFor(150);
    EXPECT_EQ(m_Ready.size(), 1u);
    EXPECT_EQ(m_Server.requestCount(), 1);
}

TEST_F(TDynamicallyLoadedImageManagerTest, answeredPicturesShouldComeFromTheDiskCacheInItsFolder)
{
    QTemporaryDir base;
    // The cache gets a subfolder of the temporary folder, so a file written beside it would still
    // be found by the search from the base below.
    const QDir cacheDirectory(base.filePath("storeimages"));
    m_pManager->setCacheDirectory(cacheDirectory);
    const QString key = QStringLiteral("..%2F..%2Fescape.png");
    m_Server.serve(64, key, {64, 64}, Qt::cyan);

    m_pManager->requestImage({key, 64, 64});
    ASSERT_TRUE(waitForAnswers(1));
    m_pManager->requestImage({key, 64, 64}); // after the answer: asked anew, answered by the cache
    ASSERT_TRUE(waitForAnswers(2));
    ASSERT_EQ(m_Ready.size(), 2u);
    EXPECT_EQ(m_Ready.back().second.pixelColor(0, 0), QColor(Qt::cyan));
    // Two answers but one request at the server: the second picture came from the cache.
    EXPECT_EQ(m_Server.requestCount(), 1);

    // Every file the cache wrote lies inside its folder.
    QStringList written;
    QDirIterator files(base.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        written.append(files.next());
    }
    // With no files the loop below would pass without checking anything.
    ASSERT_FALSE(written.isEmpty());
    for (const QString &file : written) {
        // The slash at the end matters: without it a sibling folder such as "storeimages2" would
        // count as inside.
        EXPECT_TRUE(file.startsWith(cacheDirectory.absolutePath() + QLatin1Char('/'))) << file.toStdString();
    }
}

} // namespace
