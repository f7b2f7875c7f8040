/*
 * Checks which part of the map the viewport stores and shows for a given centre, margins and view
 * size. Every test starts from sessionViewport, sets the centre or resizes the view, and compares
 * the areas with numbers worked out by hand. The change signal must come when the stored volume
 * changes and stay away when it does not.
 */
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "worldmap/TWorldMapViewport.h"

namespace velmo::worldmap {
namespace {

/// The viewport as every session sets it up.
std::unique_ptr<TWorldMapViewport> sessionViewport()
{
    // The margins add 3 fields in each direction, so the default view of 15 by 11 is stored as 18
    // by 14.
    auto pViewport = std::make_unique<TWorldMapViewport>();
    pViewport->setHorizontalMargins(1, 2);
    pViewport->setVerticalMargins(1, 2);
    return pViewport;
}

struct TFloorCase
{
    qint32 m_CentreFloor;
    qint32 m_Top;
    qint32 m_Bottom;
};

class TWorldMapViewportFloorTest : public ::testing::TestWithParam<TFloorCase> {};

TEST_P(TWorldMapViewportFloorTest, storedVolumeShouldHoldTheFloorsOfTheCentreFloor)
{
    const TFloorCase &c = GetParam();
    auto pViewport = sessionViewport();
    pViewport->setCenterField({100, 100, c.m_CentreFloor});

    const TWorldMapCuboid volume = pViewport->getStoredVolume();
    EXPECT_EQ(volume.getOrigin().getZ(), c.m_Top);
    EXPECT_EQ(volume.getOrigin().getZ() + volume.getExtent().getZ() - 1, c.m_Bottom);
}

// For a centre down to floor 7 the floors 0 to 7 are stored. Below that it is two floors either
// way, cut off at 8 and 15: centre 9 gives 8 to 11, centre 14 gives 12 to 15.
INSTANTIATE_TEST_SUITE_P(Floors, TWorldMapViewportFloorTest,
                         ::testing::Values(TFloorCase{0, 0, 7}, TFloorCase{7, 0, 7}, TFloorCase{8, 8, 10},
                                           TFloorCase{9, 8, 11}, TFloorCase{12, 10, 14}, TFloorCase{14, 12, 15},
                                           TFloorCase{15, 13, 15}));

TEST(TWorldMapViewportTest, centreShouldPlaceTheStoredAndVisibleAreasAroundIt)
{
    auto pViewport = sessionViewport();
    QSignalSpy changes(pViewport.get(), &TWorldMapViewport::worldMapVolumeChanged);

    pViewport->setCenter({100 * 32 + 5, 100 * 32 + 31, 7});

    // Field 100 less half the view, 7 and 5, less the margin of 1 gives 92 and 94.
    EXPECT_EQ(pViewport->getStoredVolume().getOrigin(), TWorldMapCoordinate(92, 94, 0));
    EXPECT_EQ(pViewport->getStoredVolume().getExtent(), TWorldMapExtent(18, 14, 8));
    EXPECT_EQ(pViewport->getCenterField(), TWorldMapCoordinate(100, 100, 7));
    EXPECT_EQ(pViewport->getVisibleArea().getOrigin(), TWorldMapCoordinate(93, 95, 7));
    EXPECT_EQ(pViewport->getVisibleArea().getExtent(), TWorldMapExtent(15, 11, 1));
    EXPECT_EQ(pViewport->visibleTopLeft(), TWorldMapSubfieldCoordinate(93 * 32 + 5, 95 * 32 + 31, 7));
    EXPECT_EQ(pViewport->getScrolledVisibleTopLeft(), TWorldMapSubfieldCoordinate(93 * 32 + 5, 95 * 32 + 31, 0));
    EXPECT_EQ(changes.count(), 1);

    pViewport->setCenter({100 * 32 + 6, 100 * 32 + 31, 7});
    EXPECT_EQ(changes.count(), 1) << "a step inside the same field keeps the volume";
}

TEST(TWorldMapViewportTest, viewSizeShouldWidenTheVolumeByWholeFields)
{
    auto pViewport = sessionViewport();
    pViewport->setCenterField({100, 100, 7});
    QSignalSpy changes(pViewport.get(), &TWorldMapViewport::worldMapVolumeChanged);

    pViewport->setViewSize(15 * 32, 11 * 32);
    EXPECT_EQ(changes.count(), 0) << "the default size";

    // One unit more than 20 fields counts as 21 fields, and with the margins 21 + 1 + 2 = 24.
    pViewport->setViewSize(20 * 32 + 1, 11 * 32);
    EXPECT_EQ(pViewport->getStoredVolume().getExtent(), TWorldMapExtent(24, 14, 8));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(pViewport->visibleTopLeft().getX(), 100 * 32 - 32 * 10) << "half of the 21 visible fields";

    pViewport->setCenterField({100, 100, 7});
    EXPECT_EQ(pViewport->getStoredVolume().getOrigin().getX(), 100 - 10 - 1);
}

} // namespace
} // namespace velmo::worldmap
