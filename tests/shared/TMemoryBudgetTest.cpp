#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include "shared/TCancellation.h"
#include "shared/TMemoryBudget.h"
#include "support/TEventLoop.h"
#include "support/TLogCapture.h"

using velmo::shared::TCancellation;
using velmo::shared::TMemoryBudget;
using velmo::testsupport::TLogCapture;
using velmo::testsupport::waitUntil;

namespace {

constexpr std::uint64_t Capacity = 100;
constexpr auto GenerousWait = std::chrono::seconds(10);

// Releasing more than is held is a bookkeeping fault: it is reported once, without a throw
// (reservations are given back by destructors, where a throw ends the process), and it takes
// nobody's share: the holders' own releases still balance, without a report, and what is held
// together never exceeds the capacity, as a count that wrapped or was wiped would let it.
TEST(TMemoryBudgetTest, anOverReleaseShouldBeReportedOnceAndLeaveEveryHoldersShare)
{
    TMemoryBudget budget(Capacity);
    ASSERT_TRUE(budget.reserve(60));
    ASSERT_TRUE(budget.reserve(30));
    const TLogCapture log;
    bool released = true;
    EXPECT_NO_THROW(released = budget.release(91));
    EXPECT_FALSE(released);
    EXPECT_EQ(budget.reserved(), 90u);

    TCancellation giveUp;
    auto beyond = std::async(std::launch::async, [&] { return budget.reserve(20, &giveUp); });
    ASSERT_TRUE(waitUntil([&] { return budget.waiting() == 1 || beyond.wait_for(std::chrono::seconds(0)) ==
                                                                    std::future_status::ready; }));
    giveUp.cancel();
    EXPECT_FALSE(beyond.get()) << "20 more fitted beside the 90 still held";

    EXPECT_TRUE(budget.release(60));
    EXPECT_TRUE(budget.release(30));
    EXPECT_EQ(budget.reserved(), 0u);
    EXPECT_EQ(log.criticals(), QStringList{"Memory budget fault: releasing 91 bytes of 90 reserved"});
    EXPECT_TRUE(budget.reserve(Capacity)) << "the whole capacity is free again";
}

// A reservation whose work is cancelled leaves the line without reserving, whether it was still
// waiting or arrives cancelled, and the one that came after it is served in its place.
TEST(TMemoryBudgetTest, aCancelledReservationShouldLeaveTheLineAtOnceForTheNextInLine)
{
    TMemoryBudget budget(Capacity);
    ASSERT_TRUE(budget.reserve(Capacity));
    TCancellation cancellation;
    auto cancelled = std::async(std::launch::async, [&] { return budget.reserve(50, &cancellation); });
    ASSERT_TRUE(waitUntil([&] { return budget.waiting() == 1; })) << "the first reservation never waited";
    auto next = std::async(std::launch::async, [&] { return budget.reserve(Capacity); });
    ASSERT_TRUE(waitUntil([&] { return budget.waiting() == 2; })) << "the second reservation never waited";

    cancellation.cancel();
    ASSERT_EQ(cancelled.wait_for(GenerousWait), std::future_status::ready) << "the cancelled one still waits";
    EXPECT_FALSE(cancelled.get());
    EXPECT_EQ(budget.waiting(), 1u);
    EXPECT_FALSE(budget.reserve(1, &cancellation)) << "a reservation that arrives cancelled";

    budget.release(Capacity);
    ASSERT_EQ(next.wait_for(GenerousWait), std::future_status::ready) << "the next in line was not served";
    EXPECT_TRUE(next.get());
    EXPECT_EQ(budget.reserved(), Capacity);
}

} // namespace
