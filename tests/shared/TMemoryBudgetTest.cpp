#include <chrono>
#include <future>
#include <stdexcept>
#include <gtest/gtest.h>
#include "shared/TCancellation.h"
#include "shared/TMemoryBudget.h"
#include "support/TEventLoop.h"

using velmo::shared::TCancellation;
using velmo::shared::TMemoryBudget;
using velmo::testsupport::waitUntil;

namespace {

constexpr std::uint64_t Capacity = 100;
constexpr auto GenerousWait = std::chrono::seconds(10);

// Releasing what one does not hold would let later reservations exceed the capacity together.
TEST(TMemoryBudgetTest, releaseShouldRefuseMoreThanIsHeldAndKeepWhatIsHeld)
{
    TMemoryBudget budget(Capacity);
    ASSERT_TRUE(budget.reserve(60));
    EXPECT_THROW(budget.release(61), std::logic_error);
    EXPECT_EQ(budget.reserved(), 60u);
    budget.release(60);
    EXPECT_THROW(budget.release(1), std::logic_error);
    EXPECT_EQ(budget.reserved(), 0u);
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
