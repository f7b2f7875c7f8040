#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include "assetgenerator/TCompressedBlobWriter.h"
#include "shared/CompressedBlobDecoders.h"
#include "shared/TCancellation.h"
#include "shared/TCompressedBlobCodec.h"
#include "shared/TMemoryBudget.h"
#include "support/TEventLoop.h"

using velmo::shared::TCancellation;
using velmo::shared::TCompressedBlobCodec;
using velmo::shared::TMemoryBudget;
using velmo::testsupport::waitUntil;
using velmo::tools::TCompressedBlobWriter;

namespace {

constexpr auto GenerousWait = std::chrono::seconds(10);
constexpr int GenerousWaitMs = 10000;

TMemoryBudget &budget()
{
    return velmo::shared::blobdecoders::zpaqModelMemoryBudget();
}

/// A model of one hashed table of 256 MiB, which gets its pages only when used, so that a decode
/// holds most of the process's budget without filling memory.
constexpr char LargeModel[] = "comp 0 0 0 0 1 0 icm 22";

/// Holds all the memory the process's ZPAQ decodes may have, as a decode with the largest model
/// does, until the end of the test.
class THeldBudget
{
public:
    THeldBudget() { EXPECT_TRUE(m_Share.reserve(TCompressedBlobCodec::ZpaqModelMemoryBudget)); }

private:
    velmo::shared::TMemoryBudget::TShare m_Share{budget()};
};

// Three announced bytes cannot pay for setting up a model of 256 MiB: the blob is refused as soon
// as its model is known, and must not first wait behind a decode that holds the memory.
TEST(TCompressedBlobZpaqWaitTest, aBlobRefusedByItsSetUpChargeShouldNotWaitForMemory)
{
    const QByteArray blob = TCompressedBlobWriter::wrap(
        TCompressedBlobCodec::Zpaq, 3, TCompressedBlobWriter::compressZpaqModel("abc", LargeModel, "halt", ""));
    std::future<QByteArray> unpacked; // waited for on the way out only once the budget is free again
    const THeldBudget held;
    unpacked = std::async(std::launch::async, [&] { return TCompressedBlobCodec::unpack(blob); });
    const bool ended = unpacked.wait_for(GenerousWait) == std::future_status::ready;
    EXPECT_TRUE(ended) << "the decode waits for memory";
    EXPECT_EQ(budget().waiting(), 0u);
    if (ended) {
        EXPECT_TRUE(unpacked.get() == blob);
    }
}

// Each byte this stream decodes costs three million steps of its context program, and its length
// pays for thousands of them: a decode of minutes that holds 256 MiB of the budget. A second one
// waits for that memory. Once the work is cancelled, the waiting one leaves at once and the
// running one after the byte it decodes, giving its memory back; both callers see their blobs
// come back unchanged.
TEST(TCompressedBlobZpaqWaitTest, cancellingShouldEndARunningDecodeAfterItsByteAndAWaitingOneAtOnce)
{
    const QByteArray blob = TCompressedBlobWriter::wrap(
        TCompressedBlobCodec::Zpaq, 8 * 1024 * 1024,
        TCompressedBlobWriter::compressZpaqModel(QByteArray(20000, '\0'), LargeModel,
                                                 "a= 1 a<<= 20 do a-- a> 0 while halt", ""));
    TCancellation cancellation;
    const TCompressedBlobCodec::TLimits limits;
    const auto decode = [&] { return TCompressedBlobCodec::unpack(blob, limits, &cancellation); };
    auto running = std::async(std::launch::async, decode);
    ASSERT_TRUE(waitUntil([] { return budget().reserved() > 0; }, GenerousWaitMs)) << "the first decode never began";
    auto waiting = std::async(std::launch::async, decode);
    ASSERT_TRUE(waitUntil([] { return budget().waiting() == 1; }, GenerousWaitMs))
        << "the second decode never waited for memory";

    cancellation.cancel();
    ASSERT_EQ(waiting.wait_for(GenerousWait), std::future_status::ready) << "the waiting decode goes on waiting";
    ASSERT_EQ(running.wait_for(GenerousWait), std::future_status::ready) << "the running decode goes on";
    EXPECT_TRUE(waiting.get() == blob);
    EXPECT_TRUE(running.get() == blob);
    EXPECT_TRUE(waitUntil([] { return budget().waiting() == 0; }, GenerousWaitMs)) << "a decode still waits for memory";
    EXPECT_TRUE(waitUntil([] { return budget().reserved() == 0; }, GenerousWaitMs))
        << "the running decode still holds its memory";
}

} // namespace
