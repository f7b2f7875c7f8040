/*
 * Checks a grid of light colours, one cell per map field of a floor, from its base colour through
 * added light sources to the finished image. Cells start at a base made of ambient light plus a
 * boost; light sources then raise single components, and readers fetch colours, lightness or an
 * image with one pixel per cell. Coordinates on other floors are first shifted into the
 * perspective of the map's own floor. Several tests use a boost of 0 and black ambient light, so
 * that what they read comes from the lights or colours they set.
 */
#include <stdexcept>
#include <gtest/gtest.h>
#include "worldmap/TLightMap.h"

namespace velmo::worldmap {
namespace {

// Stands for a map without holes, so a light arrives at full strength instead of the share let
// through where ground is missing.
const TLightMap::TGroundTest EverywhereGround = [](const TWorldMapCoordinate &) { return true; };

/// 10 x 8 cells from (100, 200) on floor 7, default options, black ambient light.
TLightMap surfaceMap(const QColor &Ambient = QColor(Qt::black))
{
    return TLightMap({100, 200, 7}, 10, 8, 0.25f, 0.8f, Ambient, true);
}

TEST(TLightMapTest, baseColoursShouldAddTheAmbientBoostInTheTintOfTheFloor)
{
    const TLightMap underground({100, 200, 9}, 4, 4, 0.25f, 0.8f, QColor(Qt::black), false);
    // The last constructor argument is false here, and the boost stays an untinted grey; the
    // surface map below tints the same boost towards blue.
    EXPECT_EQ(underground.ambientBoost(), 31);
    EXPECT_EQ(underground.colourAt({100, 200, 9}), QColor(31, 31, 31));
    EXPECT_EQ(underground.baseColour(false), QColor(31, 31, 31));

    const TLightMap surface = surfaceMap(QColor(100, 100, 100));
    // Boost 31 x (255 - 100) / 255 = 18; tint (200, 200, 255): 14, 14, 18 on top of 100.
    EXPECT_EQ(surface.baseColour(true), QColor(114, 114, 118));
    // Without the ambient light the whole boost of 31 remains: 31 x 200 / 255 = 24 for red and
    // green, 31 for blue.
    EXPECT_EQ(surface.baseColour(false), QColor(24, 24, 31));
    EXPECT_EQ(surface.colourAt({105, 203, 7}), QColor(114, 114, 118));
    // Full daylight leaves no room for the boost.
    EXPECT_EQ(surfaceMap(QColor(255, 0, 0)).baseColour(true), QColor(255, 0, 0));
}

TEST(TLightMapTest, cellsOfOtherFloorsShouldBeFoundInTheFloorsPerspective)
{
    TLightMap map = surfaceMap();
    map.setColourAt({103, 204, 7}, QColor(Qt::red));
    // One floor down the same cell is found one field less in x and y, one floor up one field
    // more.
    EXPECT_EQ(map.colourAt({102, 203, 8}), QColor(Qt::red));
    EXPECT_EQ(map.colourAt({104, 205, 6}), QColor(Qt::red));
    // The map covers x 100 to 109 and y 200 to 207. Outside it findColour gives null and
    // lightnessAt gives 0, while colourAt, setColourAt and resetCell throw.
    EXPECT_EQ(map.findColour({99, 200, 7}), nullptr);
    EXPECT_EQ(map.findColour({110, 200, 7}), nullptr);
    EXPECT_EQ(map.lightnessAt({100, 208, 7}), 0);
    try {
        map.colourAt({100, 199, 7});
        FAIL() << "no exception";
    } catch (const std::out_of_range &error) {
        EXPECT_STREQ(error.what(), "coordinate is not in this map");
    }
    EXPECT_THROW(map.setColourAt({0, 0, 7}, QColor(Qt::red)), std::out_of_range);
    // The cell itself is in the map; it is the second argument that is out of range.
    EXPECT_THROW(map.resetCell({100, 200, 7}, 2), std::out_of_range);
    map.resetCell({103, 204, 7});
    EXPECT_EQ(map.colourAt({103, 204, 7}), map.baseColour(true));
    // With 0 the cell drops to the base without ambient light; the call above, without this
    // argument, restores the base that includes it.
    map.resetCell({103, 204, 7}, 0);
    EXPECT_EQ(map.colourAt({103, 204, 7}), map.baseColour(false));
}

TEST(TLightMapTest, aLightOfIntensityOneShouldReachOneFieldAtAFifthOfItsStrength)
{
    TLightMap map({100, 200, 7}, 10, 8, 0.0f, 0.5f, QColor(Qt::black), true);
    // At the top-left corner of field (104, 203): the corner of cell (4, 3) itself.
    map.addLightSource(TWorldMapSubfieldCoordinate(104 * 32, 203 * 32, 7), {1, QColor(Qt::white)}, EverywhereGround);
    // The strength is (reach in sub-fields - distance) / 32 / 5, here (32 - 0) / 32 / 5 = 0.2.
    EXPECT_EQ(map.colourAt({104, 203, 7}), QColor::fromRgbF(0.2, 0.2, 0.2));
    // A neighbouring corner is 32 sub-fields away: out of reach.
    for (const TWorldMapCoordinate &field : {TWorldMapCoordinate(103, 203, 7), TWorldMapCoordinate(105, 203, 7),
                                             TWorldMapCoordinate(104, 202, 7), TWorldMapCoordinate(104, 204, 7)})
        EXPECT_EQ(map.colourAt(field), QColor(Qt::black)) << field.getX() << "," << field.getY();

    // Over a hole only the level separator's share arrives.
    TLightMap holeMap({100, 200, 7}, 10, 8, 0.0f, 0.5f, QColor(Qt::black), true);
    holeMap.addLightSource(TWorldMapSubfieldCoordinate(104 * 32, 203 * 32, 7), {1, QColor(Qt::white)},
                           [](const TWorldMapCoordinate &) { return false; });
    // The fifth constructor argument is the share that passes a hole: 0.2 x 0.5 = 0.1.
    EXPECT_EQ(holeMap.colourAt({104, 203, 7}), QColor::fromRgbF(0.1, 0.1, 0.1));
}

TEST(TLightMapTest, lightsShouldKeepTheBrighterComponentAndReachFullStrengthFiveFieldsIn)
{
    TLightMap map({100, 200, 7}, 20, 20, 0.0f, 0.8f, QColor(Qt::black), true);
    const TWorldMapSubfieldCoordinate centre(110 * 32, 210 * 32, 7);
    map.addLightSource(centre, {7, QColor(Qt::red)}, EverywhereGround);
    map.addLightSource(centre, {2, QColor(0, 255, 0)}, EverywhereGround);
    // Red: 224 / 32 / 5 = 1.4, capped at 1, gives 255. Green: 64 / 32 / 5 = 0.4 gives 102. The two
    // lights do not add up; each component keeps its larger value.
    EXPECT_EQ(map.colourAt({110, 210, 7}), QColor(255, 102, 0));
    // Two fields from a light of reach 7: (224 - 64) / 32 / 5 = 1.
    EXPECT_EQ(map.colourAt({112, 210, 7}), QColor(255, 0, 0));
    // A light on the floor below lights the cell of the field over the same screen point.
    map.addLightSource(TWorldMapSubfieldCoordinate(101 * 32, 201 * 32, 8), {1, QColor(Qt::blue)}, EverywhereGround);
    // Field (101, 201) on floor 8 shares its cell with (102, 202) on floor 7, where a reach of 1
    // gives 255 x 0.2 = 51.
    EXPECT_EQ(map.colourAt({102, 202, 7}).blue(), 51);
    EXPECT_EQ(map.colourAt({101, 201, 7}).blue(), 0);
}

TEST(TLightMapTest, lightnessBetweenCellsShouldBeBilinear)
{
    TLightMap map({100, 200, 7}, 4, 4, 0.0f, 1.0f, QColor(Qt::black), true);
    map.setColourAt({101, 201, 7}, QColor(200, 200, 200));
    map.setColourAt({102, 201, 7}, QColor(100, 100, 100));
    EXPECT_EQ(map.lightnessAtSubfield({101 * 32, 201 * 32, 7}), 200);
    EXPECT_EQ(map.lightnessAtSubfield({101 * 32 + 16, 201 * 32, 7}), 150);
    // A quarter of the way in x gives 200 x 0.75 + 100 x 0.25 = 175. Halfway down to the black row
    // leaves 87.5, cut to 87.
    EXPECT_EQ(map.lightnessAtSubfield({101 * 32 + 8, 201 * 32 + 16, 7}), 87);
    // Beyond the map's edge the missing cells count as dark.
    EXPECT_EQ(map.lightnessAtSubfield({103 * 32 + 16, 203 * 32, 7}), 0);
}

TEST(TLightMapTest, scalingCopyingAndTheImageShouldWorkOnWholeRowsAndColumns)
{
    TLightMap map({100, 200, 7}, 3, 2, 0.0f, 0.5f, QColor(Qt::black), true);
    map.setColourAt({101, 200, 7}, QColor(200, 100, 50));
    map.setColourAt({100, 201, 7}, QColor(Qt::white));
    // Multiplies the cells by the fifth constructor argument, 0.5 here, the same share that a hole
    // lets through.
    map.scaleAllCells();
    EXPECT_EQ(map.colourAt({101, 200, 7}), QColor::fromRgbF(200 / 255.0 * 0.5, 100 / 255.0 * 0.5, 50 / 255.0 * 0.5));
    map.copyColumnOneToZero();
    EXPECT_EQ(map.colourAt({100, 200, 7}), map.colourAt({101, 200, 7}));
    // This cell was white before; column 1 of the second row is black and overwrites it.
    EXPECT_EQ(map.colourAt({100, 201, 7}), QColor(Qt::black));
    map.copyRowOneToZero();
    // Row 1 is black by now, so the colour set in row 0 at the start is gone.
    EXPECT_EQ(map.colourAt({101, 200, 7}), QColor(Qt::black));

    const QImage image = map.toImage();
    EXPECT_EQ(image.size(), QSize(3, 2));
    EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    map.setColourAt({102, 201, 7}, QColor(10, 20, 30));
    // Pixel (2, 1) is the cell at the map's origin plus (2, 1), and the image is opaque.
    EXPECT_EQ(map.toImage().pixel(2, 1), qRgba(10, 20, 30, 255));
}

} // namespace
} // namespace velmo::worldmap
