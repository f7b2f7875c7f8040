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

// Releasing what one does not hold is a bookkeeping fault: it is reported, and the count must not
// wrap, which would let later reservations exceed the capacity together. Reservations are given
// back by destructors, where a throw ends the process: so nothing is thrown, and what is held is
// released, so that whoever waits for it is not stuck for good.
TEST(TMemoryBudgetTest, anOverReleaseShouldBeReportedAndFreeWhatIsHeldWithoutThrowing)
{
    TMemoryBudget budget(Capacity);
    ASSERT_TRUE(budget.reserve(60));
    TCancellation giveUp; // lets the next reservation go should what is held stay held
    auto next = std::async(std::launch::async, [&] { return budget.reserve(Capacity, &giveUp); });
    ASSERT_TRUE(waitUntil([&] { return budget.waiting() == 1; })) << "the next reservation never waited";
    const TLogCapture log;
    bool released = true;
    EXPECT_NO_THROW(released = budget.release(61));
    EXPECT_FALSE(released);
    EXPECT_EQ(log.criticals(), QStringList{"Memory budget fault: releasing 61 bytes of 60 reserved"});
    const bool served = next.wait_for(GenerousWait) == std::future_status::ready;
    giveUp.cancel();
    EXPECT_TRUE(served && next.get()) << "what was held stayed held";
    EXPECT_TRUE(budget.release(Capacity));
    EXPECT_FALSE(budget.release(1));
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
