/*
 * Checks that a cache of yes/no answers per map field asks its predicate rarely and still gives
 * current answers. The fixture wraps the storage's hasGround in a lambda that counts its calls, so
 * the tests can compare both the answer and m_Queries. An answer is kept while the stored volume
 * stays in place and the field is unchanged; moving the volume or changing the field makes the
 * cache ask again.
 */
#include <functional>
#include <gtest/gtest.h>
#include "WorldMapTestDoubles.h"
#include "systemsurvey/TManualClock.h"
#include "worldmap/TCacheForWorldmapStorageLookupMembers.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapStorage.h"

namespace velmo::worldmap {
namespace {
using namespace testdoubles;

/// A cache over the storage's hasGround that counts how often it really asks.
class TCacheForWorldmapStorageLookupMembersTest : public ::testing::Test
{
protected:
    TCacheForWorldmapStorageLookupMembersTest()
    {
        // Floor 6 spans x 10 to 13 here, and floor 7, shifted by one, spans x 9 to 12.
        m_pStorage->setStoredVolume(TWorldMapCuboid({10, 20, 6}, {4, 3, 2}));
    }

    // Built on first use, so a test can fill the storage or change its volume before the cache
    // exists.
    TCacheForWorldmapStorageLookupMembers &cache()
    {
        if (!m_pCache) {
            m_pCache = std::make_unique<TCacheForWorldmapStorageLookupMembers>(
                m_pStorage, [this](const TWorldMapCoordinate &Coordinate) {
                    ++m_Queries;
                    return m_pStorage->hasGround(Coordinate);
                });
        }
        return *m_pCache;
    }

    std::shared_ptr<TWorldMapStorage> m_pStorage = std::make_shared<TWorldMapStorage>(
        std::make_shared<TFakeStepDurationCalculator>(), std::make_shared<systemsurvey::TManualClock>());
    // Declared after m_pStorage and so destroyed before it, while the storage its predicate reads
    // is still there.
    std::unique_ptr<TCacheForWorldmapStorageLookupMembers> m_pCache;
    int m_Queries = 0;
};

TEST_F(TCacheForWorldmapStorageLookupMembersTest, lookupOutsideTheVolumeShouldBeFalseWithoutAsking)
{
    EXPECT_FALSE(cache().lookup({14, 20, 6}));
    EXPECT_FALSE(cache().lookup({10, 20, 8}));
    EXPECT_FALSE(cache().lookup({13, 20, 7})) << "one floor down the box lies one field further left";
    EXPECT_EQ(m_Queries, 0);
}

TEST_F(TCacheForWorldmapStorageLookupMembersTest, eachFieldShouldBeAskedOncePerVolume)
{
    m_pStorage->getOrCreateField({12, 21, 7})->setAppearanceInstances({makeGround("ground")});
    cache();

    EXPECT_TRUE(cache().lookup({12, 21, 7}));
    EXPECT_FALSE(cache().lookup({11, 21, 6}));
    EXPECT_TRUE(cache()({12, 21, 7})) << "callable as its predicate";
    EXPECT_FALSE(cache().lookup({11, 21, 6}));
    // Four lookups of two fields cost two queries, so a false answer is kept just like a true one.
    EXPECT_EQ(m_Queries, 2);

    m_pStorage->setStoredVolume(TWorldMapCuboid({11, 20, 6}, {4, 3, 2}));
    EXPECT_TRUE(cache().lookup({12, 21, 7}));
    EXPECT_TRUE(cache().lookup({12, 21, 7}));
    EXPECT_EQ(m_Queries, 3) << "asked again once after the volume moved";
}

TEST_F(TCacheForWorldmapStorageLookupMembersTest, changedFieldShouldBeAskedAgainAtOnce)
{
    const auto field = m_pStorage->getOrCreateField({12, 21, 7});
    EXPECT_FALSE(cache().lookup({12, 21, 7}));
    const int queriesBefore = m_Queries;

    field->insertAppearanceInstance(makeGround("ground"));
    // The count rises before any lookup: the change itself makes the cache ask, and the lookup
    // that follows only reads the stored answer.
    EXPECT_EQ(m_Queries, queriesBefore + 1);
    EXPECT_TRUE(cache().lookup({12, 21, 7}));
    EXPECT_EQ(m_Queries, queriesBefore + 1);

    m_pStorage->setField({12, 21, 7}, nullptr);
    EXPECT_FALSE(cache().lookup({12, 21, 7})) << "removed field";
}

TEST_F(TCacheForWorldmapStorageLookupMembersTest, emptyVolumeShouldHaveNoEntries)
{
    m_pStorage->setStoredVolume(TWorldMapCuboid({10, 20, 6}, {4, 0, 2}));
    EXPECT_FALSE(cache().lookup({10, 20, 6}));

    // The first lookup has created the cache by now, so this moves a live one. A negative width
    // covers neither the origin nor the fields to its left, such as x = 7.
    m_pStorage->setStoredVolume(TWorldMapCuboid({10, 20, 6}, {-4, 3, 2}));
    EXPECT_FALSE(cache().lookup({10, 20, 6}));
    EXPECT_FALSE(cache().lookup({7, 20, 6}));
    EXPECT_EQ(m_Queries, 0);
}

} // namespace
} // namespace velmo::worldmap
