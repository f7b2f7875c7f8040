#include <chrono>
#include <future>
#include <memory>
#include <gtest/gtest.h>
#include "shared/TCancellation.h"
#include "shared/TMemoryBudget.h"
#include "support/TEventLoop.h"

using velmo::shared::TCancellation;
using velmo::shared::TMemoryBudget;
using velmo::testsupport::waitUntil;

namespace {

constexpr std::uint64_t Capacity = 100;
constexpr auto BudgetWaitAtMost = std::chrono::seconds(10);

/// How a holder tries to give back more than it holds.
struct TOverRelease
{
    const char *m_Name;
    void (*m_Release)(std::unique_ptr<TMemoryBudget::TShare> &share);
};

void PrintTo(const TOverRelease &overRelease, std::ostream *out)
{
    *out << overRelease.m_Name;
}

class TMemoryBudgetOverReleaseTest : public ::testing::TestWithParam<TOverRelease>
{
};

// A holder gives back what it holds, once: the others keep their shares, what is held together
// never passes the capacity, and once every holder has let go the whole capacity is free again,
// with nothing counted for good.
TEST_P(TMemoryBudgetOverReleaseTest, aHolderShouldReleaseAtMostWhatItHolds)
{
    TMemoryBudget budget(Capacity);
    auto first = std::make_unique<TMemoryBudget::TShare>(budget);
    TMemoryBudget::TShare second(budget);
    ASSERT_TRUE(first->reserve(30));
    ASSERT_TRUE(second.reserve(60));

    EXPECT_NO_THROW(GetParam().m_Release(first));
    EXPECT_EQ(budget.reserved(), 60u);
    TCancellation giveUp;
    TMemoryBudget::TShare third(budget);
    auto beyond = std::async(std::launch::async, [&] { return third.reserve(70, &giveUp); });
    ASSERT_TRUE(waitUntil([&] { return budget.waiting() == 1 || beyond.wait_for(std::chrono::seconds(0)) ==
                                                                    std::future_status::ready; }));
    giveUp.cancel();
    EXPECT_FALSE(beyond.get()) << "70 more were admitted beside the 60 still held";

    second.release();
    EXPECT_EQ(budget.reserved(), 0u);
    EXPECT_TRUE(third.reserve(Capacity)) << "the whole capacity is free again";
}

INSTANTIATE_TEST_SUITE_P(
    Holders, TMemoryBudgetOverReleaseTest,
    ::testing::Values(TOverRelease{"released twice",
                                   [](std::unique_ptr<TMemoryBudget::TShare> &share) {
                                       share->release();
                                       share->release();
                                   }},
                      TOverRelease{"released and then dropped",
                                   [](std::unique_ptr<TMemoryBudget::TShare> &share) {
                                       share->release();
                                       share.reset();
                                   }},
                      TOverRelease{"refused more and then released",
                                   [](std::unique_ptr<TMemoryBudget::TShare> &share) {
                                       EXPECT_FALSE(share->reserve(Capacity + 1));
                                       share->release();
                                       share->release();
                                   }}));

// A reservation whose work is cancelled leaves the line without reserving, whether it was still
// waiting or arrives cancelled, and the one that came after it is served in its place.
TEST(TMemoryBudgetTest, aCancelledReservationShouldLeaveTheLineAtOnceForTheNextInLine)
{
    TMemoryBudget budget(Capacity);
    TMemoryBudget::TShare whole(budget);
    TMemoryBudget::TShare cancelledShare(budget);
    TMemoryBudget::TShare nextShare(budget);
    ASSERT_TRUE(whole.reserve(Capacity));
    TCancellation cancellation;
    auto cancelled = std::async(std::launch::async, [&] { return cancelledShare.reserve(50, &cancellation); });
    ASSERT_TRUE(waitUntil([&] { return budget.waiting() == 1; })) << "the first reservation never waited";
    auto next = std::async(std::launch::async, [&] { return nextShare.reserve(Capacity); });
    ASSERT_TRUE(waitUntil([&] { return budget.waiting() == 2; })) << "the second reservation never waited";

    cancellation.cancel();
    ASSERT_EQ(cancelled.wait_for(BudgetWaitAtMost), std::future_status::ready) << "the cancelled one still waits";
    EXPECT_FALSE(cancelled.get());
    EXPECT_EQ(budget.waiting(), 1u);
    EXPECT_FALSE(cancelledShare.reserve(1, &cancellation)) << "a reservation that arrives cancelled";
    EXPECT_EQ(cancelledShare.held(), 0u);

    whole.release();
    ASSERT_EQ(next.wait_for(BudgetWaitAtMost), std::future_status::ready) << "the next in line was not served";
    EXPECT_TRUE(next.get());
    EXPECT_EQ(budget.reserved(), Capacity);
}

} // namespace
