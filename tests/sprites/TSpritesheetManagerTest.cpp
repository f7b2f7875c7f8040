/*
 * Checks how the sheet manager, its cache and a decompressor work together. A sheet is registered
 * in packed form, the first request for it starts a decode, and later requests are answered from
 * the cache until the image is evicted. The synchronous decompressor answers within that first
 * request; with the thread pool the request gives null, and the tests poll through waitUntil until
 * the image is there. Counting the decompressor's calls tells a cached answer from a new decode,
 * and a spy counts the failures the manager reports.
 */
#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>
#include <gtest/gtest.h>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFutureWatcher>
#include <QSignalSpy>
#include "shared/TFileSystemHelper.h"
#include "shared/TLZMACompressedReadOnlyMemoryBlob.h"
#include "sprites/TSpritesheetCache.h"
#include "sprites/TSpritesheetDecompressorSynchronous.h"
#include "sprites/TSpritesheetDecompressorThreadpool.h"
#include "sprites/TSpritesheetManager.h"
#include "support/TEventLoop.h"
#include "support/TGeneratedAssets.h"
#include "support/TLogCapture.h"

using namespace velmo::sprites;
using velmo::shared::TReadOnlyMemoryBlob;

namespace {

// The PNG is held in a blob without further compression, so these tests need no packing step. A
// size other than the default makes a readable image that is not a proper sheet.
TCompressedSpritesheetPointer pngSheet(QColor color, QSize size = QSize(384, 384))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return std::make_shared<TReadOnlyMemoryBlob>(bytes);
}

/// Contents whose unpacking fails, as a damaged compressed blob can.
class TThrowingBlob : public TReadOnlyMemoryBlob
{
public:
    TThrowingBlob() : TReadOnlyMemoryBlob(QByteArray()) {}
    QByteArray getData() const override { throw std::runtime_error("corrupt payload"); }
};

template <typename TBase>
class TCountingDecompressor : public TBase
{
public:
    void decompressSpritesheet(TSpritesheetID id, TCompressedSpritesheetPointer contents) override
    {
        ++m_Calls;
        TBase::decompressSpritesheet(id, contents);
    }
    // A plain int, so read it only while no other thread can be asking for sheets; the render
    // thread test reads it after the join.
    int m_Calls = 0;
};

template <typename TDecompressor>
struct TManagerFixture
{
    explicit TManagerFixture(quint32 capacity = 4)
        : m_pManager(std::make_shared<TSpritesheetManager>(m_pDecompressor, std::make_shared<TSpritesheetCache>(capacity)))
    {
    }
    // Must stay declared before m_pManager: members are built in the order of declaration, and the
    // manager is given this pointer. For the same reason m_Failures comes last, as it connects to
    // the finished manager.
    std::shared_ptr<TCountingDecompressor<TDecompressor>> m_pDecompressor =
        std::make_shared<TCountingDecompressor<TDecompressor>>();
    std::shared_ptr<TSpritesheetManager> m_pManager;
    QSignalSpy m_Failures{m_pManager.get(), &TSpritesheetManager::spritesheetUncompressFailed};
};

// Recognises the replacement shown for a sheet that can't be decoded. Null gives false, so a fetch
// that timed out fails the expectation instead of crashing; two opposite corners stand for the
// whole area.
bool isMagentaSheet(const TSpritesheetPointer &sheet)
{
    return sheet && sheet->size() == QSize(384, 384) && sheet->format() == QImage::Format_ARGB32_Premultiplied &&
           sheet->pixelColor(0, 0) == QColor(Qt::magenta) && sheet->pixelColor(383, 383) == QColor(Qt::magenta);
}

} // namespace

TEST(TSpritesheetManagerTest, threadPoolDecodingShouldAnswerNullUntilTheResultIsBack)
{
    TManagerFixture<TSpritesheetDecompressorThreadpool> f;
    f.m_pManager->addCompressedSpritesheet("a", pngSheet(Qt::green));
    EXPECT_EQ(f.m_pManager->getSpritesheet("a"), nullptr);
    // The first request is still pending here, so this one must join it: a second decode would
    // raise m_Calls to 2.
    EXPECT_EQ(f.m_pManager->getSpritesheet("a"), nullptr) << "asked again while decoding";
    EXPECT_EQ(f.m_pDecompressor->m_Calls, 1);

    TSpritesheetPointer sheet;
    ASSERT_TRUE(velmo::testsupport::waitUntil([&] { return (sheet = f.m_pManager->getSpritesheet("a")) != nullptr; }));
    EXPECT_EQ(sheet->size(), QSize(384, 384));
    EXPECT_EQ(sheet->format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(sheet->pixelColor(10, 10), QColor(Qt::green));
    EXPECT_EQ(f.m_pDecompressor->m_Calls, 1);
    EXPECT_EQ(f.m_Failures.count(), 0);
}

TEST(TSpritesheetManagerTest, synchronousDecodingShouldAnswerAtOnce)
{
    TManagerFixture<TSpritesheetDecompressorSynchronous> f;
    f.m_pManager->addCompressedSpritesheet("a", pngSheet(Qt::blue));
    const TSpritesheetPointer sheet = f.m_pManager->getSpritesheet("a");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->pixelColor(0, 0), QColor(Qt::blue));
    // The same pointer, not just an equal image, together with one call shows that the second
    // answer came from the cache.
    EXPECT_EQ(f.m_pManager->getSpritesheet("a"), sheet);
    EXPECT_EQ(f.m_pDecompressor->m_Calls, 1);
}

TEST(TSpritesheetManagerTest, sheetsOfTheGeneratedAssetsShouldDecodeFromTheirFiles)
{
    TManagerFixture<TSpritesheetDecompressorSynchronous> f;
    velmo::shared::TFileSystemHelper files;
    const QDir assets(velmo::testsupport::generatedAssetsFolder());
    const QStringList sheets = assets.entryList({"sprites-*.png.lzma"});
    // Without this count, a folder with no matching files would skip the loop and let the test
    // pass.
    ASSERT_EQ(sheets.size(), 5);
    for (const QString &name : sheets) {
        f.m_pManager->addCompressedSpritesheet(name, files.getReadOnlyMemoryBlob(assets.filePath(name)));
        const TSpritesheetPointer sheet = f.m_pManager->getSpritesheet(name);
        ASSERT_NE(sheet, nullptr) << name.toStdString();
        EXPECT_EQ(sheet->size(), QSize(384, 384)) << name.toStdString();
    }
    EXPECT_EQ(f.m_Failures.count(), 0);
}

TEST(TSpritesheetManagerTest, unknownSheetShouldStayNullAndStartNothing)
{
    TManagerFixture<TSpritesheetDecompressorSynchronous> f;
    EXPECT_EQ(f.m_pManager->getSpritesheet("never-added"), nullptr);
    EXPECT_EQ(f.m_pManager->getSpritesheet("never-added"), nullptr);
    EXPECT_EQ(f.m_pDecompressor->m_Calls, 0);
}

TEST(TSpritesheetManagerTest, evictedSheetShouldBeDecodedAgainFromItsContents)
{
    // With room for two, adding "c" evicts "a", the least recently used. The manager still has the
    // packed contents of "a", so asking again costs a fourth decode and doesn't give null.
    TManagerFixture<TSpritesheetDecompressorSynchronous> f(2);
    for (const char *id : {"a", "b", "c"}) {
        f.m_pManager->addCompressedSpritesheet(id, pngSheet(Qt::red));
        ASSERT_NE(f.m_pManager->getSpritesheet(id), nullptr) << id;
    }
    EXPECT_EQ(f.m_pDecompressor->m_Calls, 3);
    EXPECT_NE(f.m_pManager->getSpritesheet("a"), nullptr) << "evicted by c, decoded again";
    EXPECT_EQ(f.m_pDecompressor->m_Calls, 4);
}

TEST(TSpritesheetManagerTest, sheetsAskedForFromAnotherThreadShouldArriveWithoutWarningsAndFreeEveryWatcher)
{
    velmo::testsupport::TLogCapture log;
    // The smallest cache the configuration allows: sheets are evicted and decoded again and again.
    TManagerFixture<TSpritesheetDecompressorThreadpool> f(2);
    // Five sheets compete for two places, so a round over all of them can't be served from the
    // cache alone. The distinct colours reveal an image delivered under the wrong id.
    const std::vector<QColor> colors{Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan};
    for (std::size_t i = 0; i < colors.size(); ++i) {
        f.m_pManager->addCompressedSpritesheet(QString::number(i), pngSheet(colors[i]));
    }
    // Asks as the render thread of a threaded render loop does, a thread without an event loop
    // of the kind the decompressor runs in.
    std::atomic<bool> stop{false};
    std::atomic<bool> everySheetTwice{false};
    std::atomic<int> wrongSheets{0};
    std::thread renderThread([&] {
        // Touched by this thread alone, so it needs no lock; the main thread sees only the
        // atomics. An arrival is any answer that isn't null, cached ones included, which is why
        // new decodes are checked separately through m_Calls.
        std::vector<int> arrived(colors.size(), 0);
        while (!stop && !everySheetTwice) {
            for (std::size_t i = 0; i < colors.size(); ++i) {
                if (const TSpritesheetPointer sheet = f.m_pManager->getSpritesheet(QString::number(i))) {
                    ++arrived[i];
                    wrongSheets += sheet->pixelColor(5, 5) == colors[i] ? 0 : 1;
                }
            }
            everySheetTwice = std::all_of(arrived.begin(), arrived.end(), [](int count) { return count >= 2; });
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    // The main thread waits here while the other one asks. Nothing between the thread's start and
    // its join may leave the test early, as an ASSERT would: destroying a thread that is still
    // joinable ends the program. Hence the result is kept and checked after the join.
    const bool arrived = velmo::testsupport::waitUntil([&] { return everySheetTwice.load(); }, 15000);
    stop = true;
    renderThread.join();

    EXPECT_TRUE(arrived) << "every sheet reaches the asking thread";
    EXPECT_EQ(wrongSheets, 0);
    EXPECT_GT(f.m_pDecompressor->m_Calls, static_cast<int>(colors.size())) << "evicted sheets are decoded again";
    // Qt holds back deferred deletions until control returns to the right event loop level, so
    // they are sent explicitly on each turn. The search uses the base class because the
    // QFutureWatcher template has no meta-object of its own.
    EXPECT_TRUE(velmo::testsupport::waitUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return f.m_pDecompressor->findChildren<QFutureWatcherBase *>().isEmpty();
    })) << "every finished watcher is deleted";
    // Qt only logs a warning when, for example, an object is given a parent living in another
    // thread, so such a mistake would show up here and not as a failed call.
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(f.m_Failures.count(), 0);
}

struct TDamagedCase
{
    const char *m_Label;
    // A function, so that the contents are built when the test runs and not while the cases are
    // being registered.
    std::function<TCompressedSpritesheetPointer()> m_Contents;
};

void PrintTo(const TDamagedCase &c, std::ostream *os)
{
    *os << c.m_Label;
}

class TDamagedSpritesheetTest : public ::testing::TestWithParam<TDamagedCase>
{
};

TEST_P(TDamagedSpritesheetTest, damagedSheetShouldBecomeMagentaWithOneFailurePerAttempt)
{
    // The capacity of two matters: "good" takes the second place and "other" then pushes out the
    // replacement for "bad", which forces a second attempt.
    TManagerFixture<TSpritesheetDecompressorThreadpool> f(2);
    f.m_pManager->addCompressedSpritesheet("bad", GetParam().m_Contents());
    f.m_pManager->addCompressedSpritesheet("good", pngSheet(Qt::white));
    f.m_pManager->addCompressedSpritesheet("other", pngSheet(Qt::white));
    const auto fetch = [&](const char *id) {
        TSpritesheetPointer sheet;
        EXPECT_TRUE(velmo::testsupport::waitUntil([&] { return (sheet = f.m_pManager->getSpritesheet(id)) != nullptr; }));
        return sheet;
    };

    EXPECT_TRUE(isMagentaSheet(fetch("bad")));
    // Stops the test on a mismatch, because front() on an empty spy would be undefined behaviour.
    ASSERT_EQ(f.m_Failures.count(), 1);
    EXPECT_EQ(f.m_Failures.front().front().toString(), "bad");
    EXPECT_TRUE(isMagentaSheet(fetch("bad"))) << "cached: not tried again";
    EXPECT_EQ(f.m_Failures.count(), 1);

    fetch("good");
    fetch("other"); // evicts the replacement
    EXPECT_TRUE(isMagentaSheet(fetch("bad")));
    EXPECT_EQ(f.m_Failures.count(), 2);
}

// The cases fail at different stages: unpacking, reading the image, or checking its size. The last
// one is a valid PNG, but at 385 pixels it is one wider than the 384 of a sheet.
INSTANTIATE_TEST_SUITE_P(
    Contents, TDamagedSpritesheetTest,
    ::testing::Values(
        TDamagedCase{"not an image", [] { return std::make_shared<TReadOnlyMemoryBlob>(QByteArray("no image here")); }},
        TDamagedCase{"empty", [] { return std::make_shared<TReadOnlyMemoryBlob>(QByteArray()); }},
        TDamagedCase{"compressed blob with a broken payload",
                     [] {
                         // The length 13 is five escaped bytes plus the eight of "garbage!". The
                         // last escape ends before the g, which is no hex digit.
                         return std::make_shared<velmo::shared::TLZMACompressedReadOnlyMemoryBlob>(
                             QByteArray("\x70\x05\x80\x10\x08garbage!", 13));
                     }},
        TDamagedCase{"unpacking throws", [] { return std::make_shared<TThrowingBlob>(); }},
        TDamagedCase{"wider than a sheet", [] { return pngSheet(Qt::white, QSize(385, 8)); }}));
