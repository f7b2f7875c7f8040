/*
 * Takes one cache with a maximum cost of 100 through insertion, lookup, replacement and shrinking.
 * The steps build on each other, and a successful object() call counts as a use, so even the
 * checks affect which entry is dropped next.
 */
#include <gtest/gtest.h>
#include "velmoshared/TLeastRecentlyUsedCache.h"

namespace velmo::shared {
namespace {

TEST(TLeastRecentlyUsedCacheTest, costsShouldBoundTheCacheDroppingTheLeastRecentlyUsedFirst)
{
    TLeastRecentlyUsedCache<int, int> cache(100);
    EXPECT_TRUE(cache.insert(1, std::make_shared<int>(1), 60));
    EXPECT_TRUE(cache.insert(2, std::make_shared<int>(2), 50));
    // 60 + 50 exceeds 100, so entry 1 had to go.
    EXPECT_EQ(cache.object(1), nullptr);
    EXPECT_EQ(*cache.object(2), 2);
    EXPECT_EQ(cache.count(), 1);

    auto pTooExpensive = std::make_shared<int>(3);
    EXPECT_FALSE(cache.insert(3, pTooExpensive, 101));
    EXPECT_EQ(cache.object(3), nullptr);
    EXPECT_EQ(pTooExpensive.use_count(), 1) << "nothing kept";
    EXPECT_EQ(cache.count(), 1);

    EXPECT_TRUE(cache.insert(4, std::make_shared<int>(4), 20));
    EXPECT_TRUE(cache.insert(5, std::make_shared<int>(5), 20));
    EXPECT_NE(cache.object(2), nullptr) << "2 is now the most recently used";
    // 50 + 20 + 20 + 30 = 120; dropping entry 4 gives exactly 100, which still fits.
    EXPECT_TRUE(cache.insert(6, std::make_shared<int>(6), 30));
    EXPECT_EQ(cache.object(4), nullptr);
    EXPECT_NE(cache.object(2), nullptr);
    EXPECT_EQ(cache.totalCost(), 50 + 20 + 30);

    EXPECT_TRUE(cache.insert(2, std::make_shared<int>(7), 10)) << "replaces";
    EXPECT_EQ(*cache.object(2), 7);
    // The costs are now 20 + 30 + 10 = 60; dropping entry 5 reaches 40.
    cache.setMaxCost(40);
    EXPECT_EQ(cache.maxCost(), 40);
    EXPECT_EQ(cache.count(), 2);
    EXPECT_EQ(cache.object(5), nullptr);
}

} // namespace
} // namespace velmo::shared
