/*
 * Checks the section of the map that the minimap shows and the two providers that select tiles and
 * markers for it. The area derives its extent from the viewport size and the zoom level, keeps its
 * centre when zooming, and shares the level with the client options, from which a new area starts.
 * The providers read the area's position and extent and return what lies on its floor and within
 * reach. Most tests use a viewport of 200 x 150 pixels, so at level 0 one pixel is one field.
 */
#include <memory>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include "config/TClientOptions.h"
#include "minimap/TMinimapMarkerRenderProvider.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapRenderProvider.h"
#include "minimap/TMinimapTileStorage.h"
#include "minimap/TMinimapVisibleArea.h"

namespace velmo::minimap {
namespace {

using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapExtent;

class TMinimapVisibleAreaTest : public ::testing::Test
{
protected:
    /// A 200 x 150 viewport at the zoom level, centred on the field.
    std::shared_ptr<TMinimapVisibleArea> makeArea(float ZoomLevel, const TWorldMapCoordinate &Centre)
    {
        // The level has to be in the options before the area is built, since the area takes its
        // starting level from there.
        config::TGameWindowOptions options = m_pOptions->getGameWindowOptions();
        options.m_MinimapZoomLevel = ZoomLevel;
        m_pOptions->setGameWindowOptions(options);
        auto area = std::make_shared<TMinimapVisibleArea>(m_pOptions);
        // The size comes before centring, because the top-left field is found by going back half
        // the extent from the centre.
        area->setViewportSize(200, 150);
        area->centerOn(Centre);
        return area;
    }
    // Uses whole-number halves, as an extent can be odd: a height of 75 fields puts the centre 37
    // below the top.
    TWorldMapCoordinate centreOf(const TMinimapVisibleArea &Area) const
    {
        return Area.topLeft() + TWorldMapExtent(Area.extent().getX() / 2, Area.extent().getY() / 2, 0);
    }

    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(nullptr);
};

TEST_F(TMinimapVisibleAreaTest, theExtentFollowsTheViewportAtEveryZoomLevel)
{
    struct TCase
    {
        float m_Level;
        TWorldMapExtent m_Extent;
        float m_Scale;
    };
    // The scale is 2 to the power of the level, and the extent is the viewport divided by it.
    // Parts of a field count as a whole one: 150 / 4 = 37.5 gives 38.
    for (const TCase &c : {TCase{-1, {400, 300, 1}, 0.5F}, TCase{0, {200, 150, 1}, 1}, TCase{1, {100, 75, 1}, 2},
                           TCase{2, {50, 38, 1}, 4}}) {
        const auto area = makeArea(c.m_Level, {1000, 1000, 7});
        EXPECT_EQ(area->extent(), c.m_Extent) << c.m_Level;
        EXPECT_FLOAT_EQ(area->scale(), c.m_Scale) << c.m_Level;
    }
}

TEST_F(TMinimapVisibleAreaTest, zoomStopsAtItsEndsKeepsTheCentreAndIsKeptInTheOptions)
{
    const auto area = makeArea(1, {32000, 31000, 7});
    QSignalSpy optionsChanged(m_pOptions.get(), &config::TClientOptions::clientOptionsChanged);
    const TWorldMapCoordinate centre = centreOf(*area);
    struct TStep
    {
        // A pointer to the zoom method, so that one loop can run steps in both directions.
        void (TMinimapVisibleArea::*m_Zoom)();
        float m_Level;
    };
    // Starting from level 1, the second zoomIn and the last zoomOut hit the ends at 2 and -1 and
    // have to leave level, options and centre alone.
    for (const TStep &step : {TStep{&TMinimapVisibleArea::zoomIn, 2}, TStep{&TMinimapVisibleArea::zoomIn, 2},
                              TStep{&TMinimapVisibleArea::zoomOut, 1}, TStep{&TMinimapVisibleArea::zoomOut, 0},
                              TStep{&TMinimapVisibleArea::zoomOut, -1}, TStep{&TMinimapVisibleArea::zoomOut, -1}}) {
        (area.get()->*step.m_Zoom)();
        EXPECT_FLOAT_EQ(area->zoomLevel(), step.m_Level);
        EXPECT_FLOAT_EQ(m_pOptions->getGameWindowOptions().m_MinimapZoomLevel, step.m_Level);
        EXPECT_EQ(centreOf(*area), centre) << step.m_Level;
    }
    // Six steps, two of them stopped at an end, leave four changes.
    EXPECT_EQ(optionsChanged.count(), 4) << "a zoom that changes nothing writes nothing new";
    EXPECT_FLOAT_EQ(TMinimapVisibleArea(m_pOptions).zoomLevel(), -1) << "the next area starts at the kept level";
}

TEST_F(TMinimapVisibleAreaTest, aZoomLevelTheOptionsFileShouldNotHoldIsKeptInRange)
{
    // Not-a-number fails each comparison, so a check for too small or too large would let it pass;
    // it needs handling of its own. The expectations below fail for it too, so it cannot slip
    // through unnoticed.
    for (const float stored : {7.0F, -3.0F, std::numeric_limits<float>::quiet_NaN()}) {
        config::TGameWindowOptions options = m_pOptions->getGameWindowOptions();
        options.m_MinimapZoomLevel = stored;
        m_pOptions->setGameWindowOptions(options);
        const float level = TMinimapVisibleArea(m_pOptions).zoomLevel();
        EXPECT_GE(level, -1) << stored;
        EXPECT_LE(level, 2) << stored;
    }
}

TEST_F(TMinimapVisibleAreaTest, floorsAndScrollingStopAtTheEdgesOfTheMap)
{
    const auto area = makeArea(0, {100, 100, 15});
    area->changeFloor(1);
    EXPECT_EQ(area->topLeft().getZ(), 15);
    // Goes from floor 15 to 0 in one call; the next call must then stay at 0 and not wrap around.
    area->changeFloor(-15);
    area->changeFloor(-1);
    EXPECT_EQ(area->topLeft().getZ(), 0);
    area->scrollHorizontally(-1000);
    area->scrollVertically(-1000);
    EXPECT_EQ(area->topLeft(), TWorldMapCoordinate(0, 0, 0));
    // The limit applies to the top-left field and leaves room for the extent: 65535 - 200 = 65335
    // and 65535 - 150 = 65385.
    area->scrollHorizontally(100000);
    area->scrollVertically(100000);
    EXPECT_EQ(area->topLeft(), TWorldMapCoordinate(65535 - 200, 65535 - 150, 0));
}

TEST_F(TMinimapVisibleAreaTest, fieldsAndPixelsMapBothWaysOnWholePixels)
{
    TMinimapVisibleArea area(m_pOptions);
    area.setViewportSize(200, 150);
    // One step up from the level of the default options gives 2 pixels per field and an extent of
    // 100 x 75. Centring on 1050, 1037 therefore puts the top-left field at 1000, 1000.
    area.zoomIn();
    area.centerOn({1000 + 50, 1000 + 37, 7});
    ASSERT_EQ(area.topLeft(), TWorldMapCoordinate(1000, 1000, 7));
    EXPECT_EQ(area.fieldAtPixel(0, 0), TWorldMapCoordinate(1000, 1000, 7));
    EXPECT_EQ(area.fieldAtPixel(1, 1), TWorldMapCoordinate(1000, 1000, 7)) << "field (1000, 1000) covers pixels 0 to 1";
    EXPECT_EQ(area.fieldAtPixel(3, 1), TWorldMapCoordinate(1001, 1000, 7));
    // The result is the middle of the field, not its corner: 10 fields to the right are 10 * 2 + 1
    // = 21 pixels, 5 fields down are 5 * 2 + 1 = 11.
    EXPECT_EQ(area.pixelOfField(1000, 1000), QPoint(1, 1));
    EXPECT_EQ(area.pixelOfField(1010, 1005), QPoint(21, 11));
    area.zoomOut();
    area.zoomOut();
    // Half a pixel per field: the odd left edge is snapped to a whole pixel, fields still meet.
    area.centerOn({1001 + 200, 1001 + 150, 7});
    ASSERT_EQ(area.topLeft(), TWorldMapCoordinate(1001, 1001, 7));
    // The left edge is at 1001 * 0.5 = 500.5 and snaps to 500, which is field 1000. The next
    // pixel, 501, is field 1002, since each pixel now covers two fields.
    EXPECT_EQ(area.fieldAtPixel(0, 0), TWorldMapCoordinate(1000, 1000, 7));
    EXPECT_EQ(area.fieldAtPixel(1, 1), TWorldMapCoordinate(1002, 1002, 7));
}

TEST_F(TMinimapVisibleAreaTest, tilesAreDrawnOnlyOnTheShownFloorWhereTheyOverlapTheArea)
{
    auto tiles = std::make_shared<TMinimapTileStorage>();
    const auto area = makeArea(0, {1000, 1000, 7}); // fields 900 to 1099, 925 to 1074
    ASSERT_EQ(area->topLeft(), TWorldMapCoordinate(900, 925, 7));
    // The IDs at 644, 645, 1099 and 1100 are no multiples of 256; they are chosen to end or start
    // right at the edges. A tile at 644 ends on column 899, one short of the area.
    for (const TMinimapTileID &tile : {TMinimapTileID(768, 768, 7), TMinimapTileID(768, 768, 6),
                                       TMinimapTileID(1024, 1024, 7), TMinimapTileID(644, 768, 7),
                                       TMinimapTileID(645, 768, 7), TMinimapTileID(1100, 768, 7),
                                       TMinimapTileID(1099, 768, 7)}) {
        // The blank tile that this creates is enough, as drawing does not wait for the file.
        tiles->ensureTileLoaded(tile);
    }
    std::vector<TMinimapTileID> drawn;
    for (const TMinimapTileRenderInfo &info : TMinimapRenderProvider(tiles, area).getRenderInfo()) {
        drawn.push_back(info.m_TileID);
        // Copies of a QImage share their pixels and the cache key until one is changed, so an
        // equal key shows that no pixels were duplicated.
        EXPECT_EQ(info.m_ColorImage.cacheKey(), tiles->tiles()->at(info.m_TileID)->colorImage().cacheKey())
            << "the tile's own pixels, not a copy";
    }
    // The tile at 645 reaches the first shown column 900, the one at 1099 starts on the last.
    EXPECT_EQ(drawn, (std::vector<TMinimapTileID>{{645, 768, 7}, {768, 768, 7}, {1024, 1024, 7}, {1099, 768, 7}}));
}

TEST_F(TMinimapVisibleAreaTest, markersUpToFiveFieldsOutsideTheAreaAreNearIt)
{
    auto markers = std::make_shared<TMinimapMarkerStorage>();
    const auto area = makeArea(0, {1000, 1000, 7}); // top-left (900, 925), extent 200 x 150
    // The far limits count from the top-left field plus the extent: x runs from 900 - 5 = 895 to
    // 900 + 200 + 5 = 1105, y from 920 to 1080. Each limit comes with the field just beyond it,
    // and the last marker is on another floor.
    for (const TWorldMapCoordinate &field :
         {TWorldMapCoordinate(895, 1000, 7), TWorldMapCoordinate(894, 1000, 7), TWorldMapCoordinate(1105, 1000, 7),
          TWorldMapCoordinate(1106, 1000, 7), TWorldMapCoordinate(1000, 920, 7), TWorldMapCoordinate(1000, 919, 7),
          TWorldMapCoordinate(1000, 1080, 7), TWorldMapCoordinate(1000, 1081, 7), TWorldMapCoordinate(1000, 1000, 6)}) {
        markers->setMarker({field, 1, {}, {}});
    }
    std::vector<TWorldMapCoordinate> near;
    for (const auto &marker : TMinimapMarkerRenderProvider(area, markers).getRenderInfo()) {
        near.push_back(marker->m_Coordinate);
    }
    // Sorted by x and then y, not in the order in which the markers were set.
    EXPECT_EQ(near, (std::vector<TWorldMapCoordinate>{{895, 1000, 7}, {1000, 920, 7}, {1000, 1080, 7}, {1105, 1000, 7}}));
    // A provider without an area has to return nothing instead of reading through the null
    // pointer.
    EXPECT_TRUE(TMinimapMarkerRenderProvider(nullptr, markers).getRenderInfo().empty());
}

} // namespace
} // namespace velmo::minimap
