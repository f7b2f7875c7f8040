/*
 * Checks the eviction rules of the sheet cache at a capacity of two: a get counts as a use, a put
 * of an id already held keeps the first image, and an unknown id gives null. Sheets are told apart
 * by pointer, as their images are all alike.
 */
#include <gtest/gtest.h>
#include "sprites/TSpritesheetCache.h"

using velmo::sprites::TSpritesheetCache;
using velmo::sprites::TSpritesheetPointer;

namespace {

TSpritesheetPointer sheet()
{
    return std::make_shared<QImage>(1, 1, QImage::Format_ARGB32_Premultiplied);
}

} // namespace

TEST(TSpritesheetCacheTest, leastRecentlyUsedSheetShouldGoFirst)
{
    TSpritesheetCache cache(2);
    const auto one = sheet();
    const auto three = sheet();
    cache.put("1", one);
    cache.put("2", sheet());
    // This get makes "2" the least recently used, so the put of "3" drops "2" although "1" went in
    // earlier.
    EXPECT_EQ(cache.get("1"), one);
    cache.put("3", three);
    EXPECT_EQ(cache.get("1"), one);
    EXPECT_EQ(cache.get("2"), nullptr);
    EXPECT_EQ(cache.get("3"), three);
}

TEST(TSpritesheetCacheTest, puttingACachedIdShouldKeepItsImageButStillMakeRoomWhenFull)
{
    TSpritesheetCache cache(2);
    const auto first = sheet();
    cache.put("1", first);
    cache.put("1", sheet());
    EXPECT_EQ(cache.get("1"), first) << "not full: nothing is evicted or replaced";

    cache.put("2", sheet());
    cache.put("2", sheet()); // full: "1", the least recently used, makes room for nothing
    EXPECT_EQ(cache.get("1"), nullptr);
    EXPECT_NE(cache.get("2"), nullptr);
}

TEST(TSpritesheetCacheTest, unknownIdShouldGiveNull)
{
    TSpritesheetCache cache(2);
    EXPECT_EQ(cache.get("missing"), nullptr);
}
