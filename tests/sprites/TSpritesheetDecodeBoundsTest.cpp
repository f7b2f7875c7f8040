#include <ctime>
#include <functional>
#include <gtest/gtest.h>
#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QSignalSpy>
#include <QThreadPool>
#include "assetgenerator/TCompressedBlobWriter.h"
#include "shared/CompressedBlobDecoders.h"
#include "shared/TCompressedBlobCodec.h"
#include "shared/TLZMACompressedReadOnlyMemoryBlob.h"
#include "shared/TMemoryBudget.h"
#include "sprites/TSpritesheetCache.h"
#include "sprites/TSpritesheetDecompressorThreadpool.h"
#include "sprites/TSpritesheetManager.h"
#include "support/TEventLoop.h"

using namespace velmo::sprites;
using velmo::shared::TCompressedBlobCodec;
using velmo::shared::TLZMACompressedReadOnlyMemoryBlob;
using velmo::testsupport::waitUntil;
using velmo::tools::TCompressedBlobWriter;

namespace {

constexpr int GenerousWaitMs = 10000;

velmo::shared::TMemoryBudget &zpaqBudget()
{
    return velmo::shared::blobdecoders::zpaqModelMemoryBudget();
}

/// A ZPAQ stream whose model has a hashed table of 256 MiB (paged only when used) and whose context
/// program loops for as long as its work allows, in one run: announcing a sheet's full length, it
/// runs for a minute and more and holds most of the memory all decodes share.
QByteArray endlessRunStream()
{
    return TCompressedBlobWriter::compressZpaqModel("abc", "comp 0 0 0 0 1 0 icm 22", "do a++ forever halt", "");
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
                   false}));

// At exit the client cancels its sheet decodes and the application waits for the global thread
// pool. One decode runs a program that would loop for a minute and more in a single run, which the
// library cannot stop between its steps; the other waits for the memory the first holds. The pool
// must be free within a second or so, and neither sheet reported, not even as failed.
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

} // namespace
