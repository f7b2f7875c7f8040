#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <future>
#include <new>
#include <system_error>
#include <gtest/gtest.h>
#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QSignalSpy>
#include <QThreadPool>
#include "assetgenerator/TCompressedBlobWriter.h"
#include "shared/CompressedBlobDecoders.h"
#include "shared/TCancellation.h"
#include "shared/TCompressedBlobCodec.h"
#include "shared/TLZMACompressedReadOnlyMemoryBlob.h"
#include "shared/TMemoryBudget.h"
#include "sprites/TSpritesheetCache.h"
#include "sprites/TSpritesheetDecompressorThreadpool.h"
#include "sprites/TSpritesheetManager.h"
#include "support/TEventLoop.h"

// The blocks of one size that operator new has handed out and that are not deleted yet, for a
// test that must see whether a copy it cannot reach is still held. Every allocation of the
// program passes through here; only those of the watched size are noted.
namespace {

constexpr int WatchedBlockSlots = 16;
std::atomic<std::size_t> s_WatchedSize{0};
std::atomic<int> s_WatchedLive{0};
std::atomic<void *> s_WatchedBlocks[WatchedBlockSlots];

} // namespace

void *operator new(std::size_t size)
{
    void *const pBlock = std::malloc(size == 0 ? 1 : size);
    if (pBlock == nullptr) {
        throw std::bad_alloc();
    }
    if (size != 0 && size == s_WatchedSize.load()) {
        for (std::atomic<void *> &slot : s_WatchedBlocks) {
            void *pFree = nullptr;
            if (slot.compare_exchange_strong(pFree, pBlock)) {
                ++s_WatchedLive;
                break;
            }
        }
    }
    return pBlock;
}

void operator delete(void *pBlock) noexcept
{
    if (pBlock != nullptr && s_WatchedLive.load() > 0) {
        for (std::atomic<void *> &slot : s_WatchedBlocks) {
            void *pWatched = pBlock;
            if (slot.compare_exchange_strong(pWatched, nullptr)) {
                --s_WatchedLive;
                break;
            }
        }
    }
    std::free(pBlock);
}

using namespace velmo::sprites;
using velmo::shared::TCompressedBlobCodec;
using velmo::shared::TLZMACompressedReadOnlyMemoryBlob;
using velmo::testsupport::GenerousWaitMs;
using velmo::testsupport::waitUntil;
using velmo::tools::TCompressedBlobWriter;

namespace {

/// Counts, while it lives, the blocks of its size that are held.
class TLiveBlocksOfSize
{
public:
    explicit TLiveBlocksOfSize(std::size_t size) { s_WatchedSize = size; }
    ~TLiveBlocksOfSize() { s_WatchedSize = 0; }
    TLiveBlocksOfSize(const TLiveBlocksOfSize &) = delete;
    TLiveBlocksOfSize &operator=(const TLiveBlocksOfSize &) = delete;

    int count() const { return s_WatchedLive.load(); }
};

velmo::shared::TMemoryBudget &zpaqBudget()
{
    return velmo::shared::blobdecoders::zpaqModelMemoryBudget();
}

/// A ZPAQ stream whose context program loops for as long as its work allows, in one run, which
/// the library cannot stop between its steps: announcing a sheet's full length, it runs for a
/// minute and more, also after its decode is cancelled. Its model is small, so that what it holds
/// meanwhile leaves room for the other tests' decodes in the same process.
QByteArray endlessRunStream()
{
    return TCompressedBlobWriter::compressZpaqModel("abc", "comp 0 0 0 0 1 0 icm 16", "do a++ forever halt", "");
}

/// A ZPAQ stream whose context program loops a million times for each byte, a few milliseconds,
/// under the given model's components: announcing a sheet's full length, it decodes for a minute
/// and more, holding its model's memory, and stops after the byte it is on once cancelled.
QByteArray slowStream(const QByteArray &components)
{
    return TCompressedBlobWriter::compressZpaqModel(QByteArray(20000, '\0'), components,
                                                    "a= 1 a<<= 20 do a-- a> 0 while halt", "");
}

TCompressedSpritesheetPointer packedSheet(quint8 codec, quint32 announced, const QByteArray &stream)
{
    return std::make_shared<TLZMACompressedReadOnlyMemoryBlob>(TCompressedBlobWriter::wrap(codec, announced, stream));
}

/// A whole sheet as an uncompressed BMP, padded with zeros to the given length.
QByteArray paddedBmpSheet(quint32 length)
{
    QImage image(384, 384, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes + QByteArray(static_cast<int>(length) - bytes.size(), '\0');
}

QByteArray pngFile(QColor color)
{
    QImage image(384, 384, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

bool isSheetOf(const TSpritesheetPointer &sheet, QColor color)
{
    return sheet && sheet->size() == QSize(384, 384) && sheet->pixelColor(0, 0) == color &&
           sheet->pixelColor(383, 383) == color;
}

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

struct TBoundCase
{
    const char *m_Label;
    std::function<TCompressedSpritesheetPointer()> m_Sheet;
    bool m_Decodes;
};
void PrintTo(const TBoundCase &boundCase, std::ostream *os) { *os << boundCase.m_Label; }

class TSpritesheetDecodeBoundsTest : public ::testing::TestWithParam<TBoundCase> {};

// A sheet's file is a 384 x 384 image; a blob that announces more than any such file can need is
// refused before a byte of it is unpacked, whatever its payload would cost.
TEST_P(TSpritesheetDecodeBoundsTest, aSheetShouldBeUnpackedOnlyWithinWhatASheetCanNeed)
{
    const TCompressedSpritesheetPointer sheet = GetParam().m_Sheet();
    const double before = threadCpuMs();
    const TSpritesheetPointer image = TSpritesheetDecompressor::decodeSpritesheet(sheet);
    ASSERT_TRUE(image);
    EXPECT_EQ(!image->isNull(), GetParam().m_Decodes);
    if (!GetParam().m_Decodes) {
        EXPECT_LT(threadCpuMs() - before, 500.0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, TSpritesheetDecodeBoundsTest,
    ::testing::Values(
        TBoundCase{"a stored sheet as long as a sheet may be",
                   [] {
                       const QByteArray file = paddedBmpSheet(TSpritesheetDecompressor::MaxSheetFileBytes);
                       return packedSheet(TCompressedBlobCodec::Stored, file.size(), file);
                   },
                   true},
        TBoundCase{"a stored sheet one byte longer",
                   [] {
                       const QByteArray file = paddedBmpSheet(TSpritesheetDecompressor::MaxSheetFileBytes + 1);
                       return packedSheet(TCompressedBlobCodec::Stored, file.size(), file);
                   },
                   false},
        TBoundCase{"a ZPAQ stream of minutes that announces one byte more",
                   [] {
                       return packedSheet(TCompressedBlobCodec::Zpaq, TSpritesheetDecompressor::MaxSheetFileBytes + 1,
                                          endlessRunStream());
                   },
                   false},
        TBoundCase{"a ZPAQ stream of minutes whose model needs more memory than a sheet's may",
                   [] {
                       return packedSheet(TCompressedBlobCodec::Zpaq, TSpritesheetDecompressor::MaxSheetFileBytes,
                                          slowStream("comp 0 0 0 0 1 0 icm 22"));
                   },
                   false}));

/// Holds what is left of the memory all decodes share, as other decodes would, while it lives.
/// It takes its place in the line only once nobody waits there, and gives up after a generous
/// wait: a decode of an earlier test that still waits would be served first, and may wait for
/// one of minutes, which would hold the whole program up for good.
class THeldRestOfTheBudget
{
public:
    THeldRestOfTheBudget()
    {
        EXPECT_TRUE(waitUntil([] { return zpaqBudget().waiting() == 0; }, GenerousWaitMs))
            << "a decode of an earlier test still waits for memory";
        velmo::shared::TCancellation late;
        std::promise<void> reserved;
        const auto watchdog = std::async(std::launch::async, [&late, answered = reserved.get_future()] {
            if (answered.wait_for(std::chrono::milliseconds(GenerousWaitMs)) == std::future_status::timeout) {
                late.cancel();
            }
        });
        const std::uint64_t rest = TCompressedBlobCodec::ZpaqModelMemoryBudget - zpaqBudget().reserved();
        const bool held = m_Share.reserve(rest, &late);
        reserved.set_value();
        EXPECT_TRUE(held) << "the rest of the memory was never free";
    }

private:
    velmo::shared::TMemoryBudget::TShare m_Share{zpaqBudget()};
};

// At exit the client cancels its sheet decodes and the application waits for the global thread
// pool. One decode runs a program that would loop for a minute and more in a single run, which the
// library cannot stop between its steps; the other waits for memory. The pool must be free within
// a second or so, and neither sheet reported, not even as failed.
TEST(TSpritesheetDecodeQuitTest, quittingShouldEndARunningDecodeAndOneWaitingForMemoryAtOnce)
{
    auto decompressor = std::make_shared<TSpritesheetDecompressorThreadpool>();
    TSpritesheetManager manager(decompressor, std::make_shared<TSpritesheetCache>(4));
    QSignalSpy reported(decompressor.get(), &TSpritesheetDecompressor::decompressingSpritesheetFinished);
    const auto sheet = packedSheet(TCompressedBlobCodec::Zpaq, TSpritesheetDecompressor::MaxSheetFileBytes,
                                   endlessRunStream());
    manager.addCompressedSpritesheet("running", sheet);
    manager.addCompressedSpritesheet("waiting", sheet);
    EXPECT_FALSE(manager.getSpritesheet("running"));
    ASSERT_TRUE(waitUntil([] { return zpaqBudget().reserved() > 0; }, GenerousWaitMs))
        << "the first decode never began";
    const THeldRestOfTheBudget others;
    EXPECT_FALSE(manager.getSpritesheet("waiting"));
    ASSERT_TRUE(waitUntil([] { return zpaqBudget().waiting() == 1; }, GenerousWaitMs))
        << "the second decode never waited for memory";

    QElapsedTimer quitting;
    quitting.start();
    decompressor->cancelDecoding();
    EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(5000)) << "the pool the exit waits for is still busy";
    RecordProperty("quitMs", static_cast<int>(quitting.elapsed()));
    EXPECT_TRUE(waitUntil([] { return zpaqBudget().waiting() == 0; }, GenerousWaitMs))
        << "the second decode still waits for memory";
    // The decodes have ended: what they would report is posted by now.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(reported.count(), 0);
    EXPECT_FALSE(manager.getSpritesheet("running"));
}

struct THostileCase
{
    const char *m_Label;
    QByteArray m_Components;
};
void PrintTo(const THostileCase &hostileCase, std::ostream *os) { *os << hostileCase.m_Label; }

class TSpritesheetBesideHostileTest : public ::testing::TestWithParam<THostileCase> {};

// A hostile sheet may decode for a minute and more and hold its model's memory all that time. What
// it may hold must leave room for the model of a real sheet (here one packed by the library's
// slowest level, which asks for about 90 MiB), which is then decoded beside it, not after it.
TEST_P(TSpritesheetBesideHostileTest, aSheetAskedForWhileAHostileOneDecodesShouldNotWaitForIt)
{
    auto decompressor = std::make_shared<TSpritesheetDecompressorThreadpool>();
    TSpritesheetManager manager(decompressor, std::make_shared<TSpritesheetCache>(4));
    QSignalSpy failed(&manager, &TSpritesheetManager::spritesheetUncompressFailed);
    manager.addCompressedSpritesheet("hostile",
                                     packedSheet(TCompressedBlobCodec::Zpaq, TSpritesheetDecompressor::MaxSheetFileBytes,
                                                 slowStream(GetParam().m_Components)));
    manager.addCompressedSpritesheet("real", std::make_shared<TLZMACompressedReadOnlyMemoryBlob>(
                                                 TCompressedBlobWriter::packZpaq(pngFile(Qt::green), '5')));
    EXPECT_FALSE(manager.getSpritesheet("hostile"));
    // What decodes of earlier tests that cannot be stopped still hold.
    const std::uint64_t held = zpaqBudget().reserved();
    ASSERT_TRUE(waitUntil([&] { return zpaqBudget().reserved() > held || failed.count() > 0; }, GenerousWaitMs))
        << "the hostile decode never began";

    // The real sheet takes about a second of the processor, which a loaded machine stretches to many
    // seconds: what tells that it waited for the hostile one is that it waited for memory, seen on
    // every turn while it decodes; the bound only ends a run where it never comes.
    TSpritesheetPointer real;
    bool waitedForMemory = false;
    EXPECT_TRUE(waitUntil([&] {
        waitedForMemory = waitedForMemory || zpaqBudget().waiting() > 0;
        return (real = manager.getSpritesheet("real")) != nullptr;
    })) << "the real sheet never came";
    EXPECT_FALSE(waitedForMemory) << "the real sheet waits for the hostile one";
    EXPECT_TRUE(isSheetOf(real, Qt::green));
    decompressor->cancelDecoding();
    EXPECT_TRUE(waitUntil([&] { return zpaqBudget().reserved() <= held && zpaqBudget().waiting() == 0; },
                          GenerousWaitMs))
        << "a decode goes on after the cancel";
}

INSTANTIATE_TEST_SUITE_P(
    Hostile, TSpritesheetBesideHostileTest,
    ::testing::Values(THostileCase{"a model that would leave no room for a real one", "comp 0 0 0 0 2 0 icm 22 1 icm 20"},
                      THostileCase{"the largest hashed table a sheet's model may have", "comp 0 0 0 0 1 0 icm 21"}));

template <typename TBlob>
class TCountingBlob : public TBlob
{
public:
    using TBlob::TBlob;
    QByteArray getDataWithin(const TCompressedBlobCodec::TLimits &limits,
                             const velmo::shared::TCancellation *pCancellation) const override
    {
        ++m_Unpacked;
        return TBlob::getDataWithin(limits, pCancellation);
    }
    mutable std::atomic<int> m_Unpacked{0};
};

// At exit, sheets still queued for the pool are started after the cancel: none may then be
// unpacked or decoded, whatever it is packed with, nor reported.
TEST(TSpritesheetDecodeQuitTest, sheetsStillQueuedAtTheCancelShouldNeitherBeUnpackedNorDecoded)
{
    QThreadPool &pool = *QThreadPool::globalInstance();
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    for (int i = 0; i < pool.maxThreadCount(); ++i) {
        pool.start([released] { released.wait(); });
    }
    auto decompressor = std::make_shared<TSpritesheetDecompressorThreadpool>();
    QSignalSpy reported(decompressor.get(), &TSpritesheetDecompressor::decompressingSpritesheetFinished);
    const auto plain = std::make_shared<TCountingBlob<velmo::shared::TReadOnlyMemoryBlob>>(pngFile(Qt::red));
    const auto lzma =
        std::make_shared<TCountingBlob<TLZMACompressedReadOnlyMemoryBlob>>(TCompressedBlobWriter::pack(pngFile(Qt::red)));
    decompressor->decompressSpritesheet("plain", plain);
    decompressor->decompressSpritesheet("lzma", lzma);

    decompressor->cancelDecoding();
    release.set_value();
    ASSERT_TRUE(pool.waitForDone(GenerousWaitMs)) << "the pool is still busy";
    EXPECT_EQ(plain->m_Unpacked, 0);
    EXPECT_EQ(lzma->m_Unpacked, 0);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(reported.count(), 0);
}

/// Puts the ZPAQ decodes' thread starter back as it was.
class TThreadStarterRestore
{
public:
    explicit TThreadStarterRestore(velmo::shared::blobdecoders::TZpaqThreadStarter previous)
        : m_Previous(std::move(previous))
    {
    }
    ~TThreadStarterRestore() { velmo::shared::blobdecoders::replaceZpaqThreadStarter(std::move(m_Previous)); }
    TThreadStarterRestore(const TThreadStarterRestore &) = delete;
    TThreadStarterRestore &operator=(const TThreadStarterRestore &) = delete;

private:
    velmo::shared::blobdecoders::TZpaqThreadStarter m_Previous;
};

// The system may have no thread to give for a moment, as when the process reaches its limit of
// threads. That says nothing about the sheet: it is decoded all the same, neither shown as damaged
// nor reported as such (which would force a patch at the next start).
TEST(TSpritesheetDecodeThreadTest, aSheetWhoseDecodeGetsNoThreadOfItsOwnShouldStillDecode)
{
    const TThreadStarterRestore restore(velmo::shared::blobdecoders::replaceZpaqThreadStarter([](std::function<void()>) {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    }));
    auto decompressor = std::make_shared<TSpritesheetDecompressorThreadpool>();
    TSpritesheetManager manager(decompressor, std::make_shared<TSpritesheetCache>(4));
    QSignalSpy failed(&manager, &TSpritesheetManager::spritesheetUncompressFailed);
    manager.addCompressedSpritesheet(
        "sheet", std::make_shared<TLZMACompressedReadOnlyMemoryBlob>(TCompressedBlobWriter::packZpaq(pngFile(Qt::blue))));
    TSpritesheetPointer sheet = manager.getSpritesheet("sheet");
    ASSERT_TRUE(waitUntil([&] { return (sheet = manager.getSpritesheet("sheet")) != nullptr; }, GenerousWaitMs))
        << "the sheet never came";
    EXPECT_TRUE(isSheetOf(sheet, Qt::blue));
    EXPECT_EQ(failed.count(), 0);
}


// The system may have no thread to give for a moment. The sheet is then decoded in place, where
// it may wait for memory for as long as other decodes hold it: meanwhile it must not keep the
// copies made for the thread it did not get, the input and an output as long as the sheet.
TEST(TSpritesheetDecodeThreadTest, aDecodeWithoutAThreadOfItsOwnShouldHoldNoCopiesWhileItWaits)
{
    const TThreadStarterRestore restore(velmo::shared::blobdecoders::replaceZpaqThreadStarter([](std::function<void()>) {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    }));
    // A length no other block of the program has, so that the thread's output can be told.
    const quint32 announced = TSpritesheetDecompressor::MaxSheetFileBytes - 7;
    const TLiveBlocksOfSize threadOutputs(announced);
    auto decompressor = std::make_shared<TSpritesheetDecompressorThreadpool>();
    TSpritesheetManager manager(decompressor, std::make_shared<TSpritesheetCache>(4));
    const THeldRestOfTheBudget others;
    manager.addCompressedSpritesheet(
        "sheet", packedSheet(TCompressedBlobCodec::Zpaq, announced, slowStream("comp 0 0 0 0 1 0 icm 16")));
    EXPECT_FALSE(manager.getSpritesheet("sheet"));
    ASSERT_TRUE(waitUntil([] { return zpaqBudget().waiting() == 1; }, GenerousWaitMs))
        << "the decode never waited for memory";

    EXPECT_EQ(threadOutputs.count(), 0) << "the output made for the thread is still held";
    decompressor->cancelDecoding();
    EXPECT_TRUE(waitUntil([] { return zpaqBudget().waiting() == 0; }, GenerousWaitMs))
        << "the decode still waits for memory";
    EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(GenerousWaitMs));
}

} // namespace
