/*
 * Tests a single minimap tile without any storage around it: 256 x 256 fields, each with a colour
 * index and a waypoint cost, held in two indexed images. Costs run from 0 to 250, while 254 stands
 * for unknown and 255 for not walkable. Colours are reduced to a cube with six levels per channel,
 * where index 0 means not seen. These two "nothing known" values decide what a merge takes from a
 * file and what an export leaves out.
 */
#include <gtest/gtest.h>
#include "minimap/TMinimapTile.h"

namespace velmo::minimap {
namespace {

using worldmap::TWorldMapCoordinate;

struct TCostCase
{
    const char *m_Label;
    quint8 m_Cost;
    bool m_NotWalkable;
    int m_Stored;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TCostCase. Without it a failure would print the raw bytes of the case.
void PrintTo(const TCostCase &c, std::ostream *os) { *os << c.m_Label; }

class TMinimapTileWaypointCostTest : public ::testing::TestWithParam<TCostCase> {};

TEST_P(TMinimapTileWaypointCostTest, setWaypointCostShouldCapTheCostAndMarkNotWalkableFields)
{
    TMinimapTile tile({256, 512, 7});
    const TWorldMapCoordinate field(300, 600, 7);
    tile.setWaypointCost(field, GetParam().m_Cost, GetParam().m_NotWalkable);
    EXPECT_EQ(tile.waypointCostAt(field), GetParam().m_Stored);
    EXPECT_EQ(tile.waypointCostAt({301, 600, 7}), 254) << "the neighbour stays unknown";
}

// The cap at 250 keeps large costs away from the special values: 251 becomes 250. A field that is
// not walkable is stored as 255 whatever its cost, here 7.
INSTANTIATE_TEST_SUITE_P(Costs, TMinimapTileWaypointCostTest,
                         ::testing::Values(TCostCase{"above the highest cost", 251, false, 250},
                                           TCostCase{"not walkable", 7, true, 255},
                                           TCostCase{"the highest cost", 250, false, 250},
                                           TCostCase{"free", 0, false, 0}));

TEST(TMinimapTileTest, aBlankTileShouldKnowNothingAndWaitForItsFile)
{
    TMinimapTile tile({0, 256, 3});
    EXPECT_FALSE(tile.isReadyForSaving());
    const QImage colors = tile.colorImage();
    const QImage costs = tile.waypointCostImage();
    ASSERT_EQ(colors.size(), QSize(256, 256));
    ASSERT_EQ(colors.format(), QImage::Format_Indexed8);
    ASSERT_EQ(costs.format(), QImage::Format_Indexed8);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            ASSERT_EQ(colors.pixelIndex(x, y), 0) << x << "," << y;
            ASSERT_EQ(costs.pixelIndex(x, y), 254) << x << "," << y;
        }
    }
    TWaypointCostMap exported;
    // All fields hold 254, so the map has to stay empty and not fill up with 65536 unknown
    // entries.
    tile.exportKnownWaypointCosts(exported);
    EXPECT_TRUE(exported.empty());
}

TEST(TMinimapTileTest, colorsShouldBeStoredAsIndicesOfTheColourCube)
{
    TMinimapTile tile({0, 0, 7});
    const TWorldMapCoordinate field(10, 20, 7);
    tile.setColor(field, QColor(255, 102, 0));
    // Each channel is divided by 51: 255 gives 5, 102 gives 2 and 0 gives 0, so the index is 180 +
    // 12 + 0 = 192.
    EXPECT_EQ(tile.colorImage().pixelIndex(10, 20), 5 * 36 + 2 * 6 + 0);
    EXPECT_EQ(tile.colorAt(field), QColor(255, 102, 0));

    // 50 / 51 rounds down to 0 in each channel, so a very dark colour ends on the same index as no
    // colour.
    tile.setColor(field, QColor(50, 50, 50));
    EXPECT_EQ(tile.colorImage().pixelIndex(10, 20), 0) << "each channel below 51 counts as 0: not seen";
    tile.setColor(field, QColor());
    EXPECT_EQ(tile.colorImage().pixelIndex(10, 20), 0) << "no minimap colour";
}

TEST(TMinimapTileTest, mergingAFileShouldKeepWhatWasSeenSinceAndFillTheRest)
{
    TMinimapTile inMemory({512, 0, 7});
    inMemory.setColorAndWaypointCost({515, 4, 7}, QColor(0, 255, 0), 90, false);
    // Only the cost is set here, the colour index stays 0. Colour and cost therefore have to be
    // merged separately: this field keeps its 255 and still takes colour 100 from the file.
    inMemory.setWaypointCost({520, 9, 7}, 0, true);

    TMinimapTile fromDisk({512, 0, 7});
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            fromDisk.setColorIndex({512 + x, y, 7}, 100);
            fromDisk.setWaypointCost({512 + x, y, 7}, 120, false);
        }
    }
    inMemory.mergeLoadedTile(fromDisk);

    EXPECT_TRUE(inMemory.isReadyForSaving());
    EXPECT_EQ(inMemory.colorAt({515, 4, 7}), QColor(0, 255, 0));
    EXPECT_EQ(inMemory.waypointCostAt({515, 4, 7}), 90);
    EXPECT_EQ(inMemory.waypointCostAt({520, 9, 7}), 255);
    // Image positions count from the tile's origin: 520 - 512 = 8.
    EXPECT_EQ(inMemory.colorImage().pixelIndex(8, 9), 100) << "a colour only the file knew";
    EXPECT_EQ(inMemory.waypointCostAt({767, 255, 7}), 120);

    TWaypointCostMap exported;
    inMemory.exportKnownWaypointCosts(exported);
    EXPECT_EQ(exported.size(), 256u * 256u);
    EXPECT_EQ(exported.at({520, 9, 7}), 255);
    EXPECT_EQ(exported.at({512, 0, 7}), 120);
}

TEST(TMinimapTileTest, exportShouldAddOnlyKnownFieldsAtTheirMapCoordinates)
{
    TMinimapTile tile({256, 768, 9});
    tile.setWaypointCost({300, 800, 9}, 3, true);
    tile.setWaypointCost({257, 769, 9}, 80, false);
    // The entry that is already there must be overwritten, 17 by 255, while the tile's unknown
    // fields add nothing.
    TWaypointCostMap exported{{{300, 800, 9}, 17}};
    tile.exportKnownWaypointCosts(exported);
    EXPECT_EQ(exported, (TWaypointCostMap{{{300, 800, 9}, 255}, {{257, 769, 9}, 80}}));
}

TEST(TMinimapTileTest, theTileOfAFieldShouldHaveTheFieldsOriginOnItsFloor)
{
    // x and y are rounded down to a multiple of 256 and the floor is kept: 511 gives 256, 32100
    // gives 125 * 256 = 32000, and 31800 gives 124 * 256 = 31744.
    EXPECT_EQ(minimapTileIDFromCoordinate({511, 256, 7}), TMinimapTileID(256, 256, 7));
    EXPECT_EQ(minimapTileIDFromCoordinate({255, 0, 0}), TMinimapTileID(0, 0, 0));
    EXPECT_EQ(minimapTileIDFromCoordinate({32100, 31800, 7}), TMinimapTileID(32000, 31744, 7));
}

} // namespace
} // namespace velmo::minimap
