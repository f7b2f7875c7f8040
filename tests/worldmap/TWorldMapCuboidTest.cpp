/*
 * Checks the geometry of the world map: coordinates, extents and the boxes of fields that map
 * messages cover. The static assertions keep fields and sub-fields apart at compile time. The
 * tests then start from mapVolumeAroundCoordinate, the area seen around a centre, and compare the
 * boxes for edge and floor messages with it. A box lists its fields by index, top or bottom floor
 * first, and the index order must fit the box's own contains().
 */
#include <algorithm>
#include <set>
#include <stdexcept>
#include <type_traits>
#include <unordered_set>
#include <vector>
#include <gtest/gtest.h>
#include "worldmap/TWorldMapSubfieldCoordinate.h"
#include "worldmap/WorldMapAreas.h"

namespace velmo::worldmap {
namespace {

// Tells at compile time whether A + B is a valid expression. This general form answers false; the
// specialisation below is chosen only if the sum compiles, because otherwise void_t has no type
// and the compiler drops it without an error.
template <typename A, typename B, typename = void> struct TCanAdd : std::false_type
{
};
template <typename A, typename B>
struct TCanAdd<A, B, std::void_t<decltype(std::declval<A>() + std::declval<B>())>> : std::true_type
{
};
// Works like TCanAdd, but for comparison with ==.
template <typename A, typename B, typename = void> struct TCanCompare : std::false_type
{
};
template <typename A, typename B>
struct TCanCompare<A, B, std::void_t<decltype(std::declval<A>() == std::declval<B>())>> : std::true_type
{
};

// Fields, sub-fields and their extents must not be mixed up by accident.
static_assert(TCanAdd<TWorldMapCoordinate, TWorldMapExtent>::value);
// The two positive checks matter as well: without them a broken TCanAdd that is false for
// everything would pass the negative ones below.
static_assert(TCanAdd<TWorldMapSubfieldCoordinate, TWorldMapSubfieldExtent>::value);
static_assert(!TCanAdd<TWorldMapCoordinate, TWorldMapSubfieldExtent>::value);
static_assert(!TCanAdd<TWorldMapSubfieldCoordinate, TWorldMapExtent>::value);
static_assert(!TCanAdd<TWorldMapExtent, TWorldMapSubfieldExtent>::value);
static_assert(!TCanCompare<TWorldMapCoordinate, TWorldMapSubfieldCoordinate>::value);
static_assert(!TCanCompare<TWorldMapExtent, TWorldMapSubfieldExtent>::value);
// Conversions are ruled out separately, since an implicit one would let a function that takes
// fields accept sub-fields unnoticed.
static_assert(!std::is_convertible_v<TWorldMapSubfieldCoordinate, TWorldMapCoordinate>);
static_assert(!std::is_convertible_v<TWorldMapCoordinate, TWorldMapSubfieldCoordinate>);
static_assert(!std::is_convertible_v<TWorldMapExtent, TWorldMapSubfieldExtent>);
static_assert(!std::is_convertible_v<TWorldMapSubfieldExtent, TWorldMapExtent>);
static_assert(!std::is_convertible_v<TWorldMapCoordinate, TWorldMapExtent>);

// Lists the fields of a box by walking its indices from 0. The count is the product of the
// extents, so a box with a zero extent gives an empty list. Extents must not be negative, because
// a negative product would turn into a huge unsigned count.
std::vector<TWorldMapCoordinate> allFields(const TWorldMapCuboid &cuboid, bool topFloorFirst)
{
    const TWorldMapExtent extent = cuboid.getExtent();
    const unsigned count = static_cast<unsigned>(extent.getX() * extent.getY() * extent.getZ());
    std::vector<TWorldMapCoordinate> fields;
    for (unsigned index = 0; index < count; ++index)
        fields.push_back(topFloorFirst ? cuboid.fieldCoordinateFromIndexTopFloorFirst(index)
                                       : cuboid.fieldCoordinateFromIndexBottomFloorFirst(index));
    return fields;
}

TEST(TWorldMapCuboidTest, readingOrderShouldNameEveryFieldOfTheAreaOnce)
{
    // The centres cover the surface, a floor underground and floor 15, where the area cannot reach
    // two floors further down.
    for (const TWorldMapCoordinate &centre :
         {TWorldMapCoordinate{100, 100, 7}, TWorldMapCoordinate{50, 60, 10}, TWorldMapCoordinate{50, 60, 15}}) {
        const TWorldMapCuboid area = mapVolumeAroundCoordinate(centre);
        for (const bool topFloorFirst : {true, false}) {
            const std::vector<TWorldMapCoordinate> fields = allFields(area, topFloorFirst);
            // As many distinct fields as indices means no duplicates. Together with the check that
            // each lies in the area, this shows that none is left out, as the count equals the
            // size of the box.
            EXPECT_EQ(std::set<TWorldMapCoordinate>(fields.begin(), fields.end()).size(), fields.size()) << centre;
            EXPECT_TRUE(std::all_of(fields.begin(), fields.end(), [&](const TWorldMapCoordinate &field) {
                return area.contains(field);
            })) << centre;
            EXPECT_EQ(fields.front().getZ(),
                      topFloorFirst ? area.getOrigin().getZ() : area.originOfBottomFloor().getZ());
        }
        EXPECT_TRUE(area.contains(centre)) << centre;
    }
}

// Floors expected in the two floor messages for a centre: the first floor and how many follow it
// downwards. A count of 0 means an empty box, and the first floor is then not looked at.
struct TFloorStepCase
{
    qint32 m_CentreZ;
    qint32 m_TopFloorsFirst;
    qint32 m_TopFloorsCount;
    qint32 m_BottomFloorsFirst;
    qint32 m_BottomFloorsCount;
};

// GoogleTest finds this by the type's namespace and uses it to describe the parameter when a case
// fails.
void PrintTo(const TFloorStepCase &step, std::ostream *stream)
{
    *stream << "centre on floor " << step.m_CentreZ;
}

class TFloorMessageVolumeTest : public ::testing::TestWithParam<TFloorStepCase>
{
};

// Checks size and top floor first, then that each field lies in the area around the centre. Since
// the box is as wide and deep as the area, a wrong shift between floors would push some fields
// outside.
void expectFloorsInArea(const TWorldMapCuboid &volume, const TWorldMapCoordinate &centre, qint32 firstFloor,
                        qint32 floorCount)
{
    if (floorCount == 0) {
        // An empty message has all three extents at 0, not just the number of floors.
        EXPECT_EQ(volume.getExtent(), TWorldMapExtent(0, 0, 0));
        return;
    }
    EXPECT_EQ(volume.getExtent(), TWorldMapExtent(18, 14, floorCount));
    EXPECT_EQ(volume.getOrigin().getZ(), firstFloor);
    const TWorldMapCuboid area = mapVolumeAroundCoordinate(centre);
    for (const TWorldMapCoordinate &field : allFields(volume, true))
        ASSERT_TRUE(area.contains(field)) << field;
}

// A floor message brings exactly the floors that become visible, lined up with the new area.
TEST_P(TFloorMessageVolumeTest, shouldCoverTheNewlyVisibleFloorsOfTheArea)
{
    const TWorldMapCoordinate centre{200, 300, GetParam().m_CentreZ};
    expectFloorsInArea(topFloorMessageVolume(centre), centre, GetParam().m_TopFloorsFirst, GetParam().m_TopFloorsCount);
    expectFloorsInArea(bottomFloorMessageVolume(centre), centre, GetParam().m_BottomFloorsFirst,
                       GetParam().m_BottomFloorsCount);
}

// Centre 7 gets floors 0 to 5 from above. Centre 8 gets floor 6 from above or floors 8 to 10 from
// below. Deeper centres get one floor, two away from the centre: 9 gives 7 or 11. From centre 14
// on the lower one would be 16, past the last floor, so that message is empty.
INSTANTIATE_TEST_SUITE_P(Floors, TFloorMessageVolumeTest,
                         ::testing::Values(TFloorStepCase{5, 0, 0, 0, 0}, TFloorStepCase{7, 0, 6, 0, 0},
                                           TFloorStepCase{8, 6, 1, 8, 3}, TFloorStepCase{9, 7, 1, 11, 1},
                                           TFloorStepCase{13, 11, 1, 15, 1}, TFloorStepCase{14, 12, 1, 0, 0},
                                           TFloorStepCase{15, 13, 1, 0, 0}));

TEST(TWorldMapCuboidTest, edgeMessagesShouldCarryTheOuterColumnsAndRows)
{
    const TWorldMapCoordinate centre{100, 100, 9};
    const TWorldMapCuboid area = mapVolumeAroundCoordinate(centre);
    const TWorldMapCoordinate origin = area.getOrigin();
    // getEnd is one past the last column and row, so taking one off each gives the outermost ones.
    // Only x and y of this value are used.
    const TWorldMapCoordinate last = area.getEnd() - TWorldMapExtent{1, 1, 0};
    // An edge box with the origin and extent it should have. Around floor 9 the area has five
    // floors, so each edge is five floors deep.
    struct TEdge
    {
        TWorldMapCuboid m_Volume;
        TWorldMapCoordinate m_Origin;
        TWorldMapExtent m_Extent;
    };
    for (const TEdge &edge :
         {TEdge{leftColumnMessageVolume(centre), origin, {1, 14, 5}},
          TEdge{rightColumnMessageVolume(centre), {last.getX(), origin.getY(), origin.getZ()}, {1, 14, 5}},
          TEdge{topRowMessageVolume(centre), origin, {18, 1, 5}},
          TEdge{bottomRowMessageVolume(centre), {origin.getX(), last.getY(), origin.getZ()}, {18, 1, 5}},
          TEdge{fullMapMessageVolume(centre), origin, {18, 14, 5}}}) {
        EXPECT_EQ(edge.m_Volume.getOrigin(), edge.m_Origin);
        EXPECT_EQ(edge.m_Volume.getExtent(), edge.m_Extent);
        EXPECT_EQ(edge.m_Volume.getEnd(), edge.m_Origin + edge.m_Extent);
    }
}

TEST(TWorldMapCuboidTest, intersectionShouldBeTheOverlapOrEmpty)
{
    const TWorldMapCuboid first{{0, 0, 7}, {10, 10, 1}};
    const TWorldMapCuboid overlapping{{5, 8, 7}, {10, 10, 1}};
    // The overlap runs over x 5 to 9 and y 8 to 9, which gives the extent 5 x 2.
    const TWorldMapCuboid overlap = first.intersected(overlapping);
    EXPECT_EQ(overlap.getOrigin(), TWorldMapCoordinate(5, 8, 7));
    EXPECT_EQ(overlap.getExtent(), TWorldMapExtent(5, 2, 1));

    const TWorldMapCuboid disjoint = first.intersected({{20, 0, 7}, {5, 5, 1}});
    // Without an overlap the extent may be zero or negative, so the test demands only that it is
    // not positive.
    EXPECT_LE(disjoint.getExtent().getX(), 0);
    // The probes lie in one of the two boxes each, at the origins and inside, and none may count
    // as part of the overlap.
    for (const TWorldMapCoordinate &probe : {TWorldMapCoordinate{0, 0, 7}, TWorldMapCoordinate{20, 0, 7},
                                             TWorldMapCoordinate{9, 4, 7}, TWorldMapCoordinate{22, 2, 7}})
        EXPECT_FALSE(disjoint.contains(probe)) << probe;
    // An empty box has no valid index, not even 0, in either reading order.
    EXPECT_THROW(disjoint.fieldCoordinateFromIndexTopFloorFirst(0), std::out_of_range);
    EXPECT_THROW(topFloorMessageVolume({100, 100, 3}).fieldCoordinateFromIndexBottomFloorFirst(0), std::out_of_range);

    const TWorldMapCuboid middleFloors = mapVolumeAroundCoordinate({100, 100, 7}).restrictedToFloors(5, 10);
    EXPECT_EQ(middleFloors.getOrigin().getZ(), 5);
    // The area around floor 7 ends at floor 7, so of floors 5 to 10 only 5, 6 and 7 remain.
    EXPECT_EQ(middleFloors.getExtent(), TWorldMapExtent(18, 14, 3));
}

TEST(TWorldMapCoordinateTest, orderAndHashShouldServeAsContainerKeys)
{
    std::vector<TWorldMapCoordinate> coordinates{{1, 2, 3}, {-1, 5, 5}, {1, 1, 9}, {1, 2, 2}, {0, 0, 0}};
    std::sort(coordinates.begin(), coordinates.end());
    // The order compares x first, then y, then z: (1, 1, 9) comes before (1, 2, 2) in spite of its
    // larger z.
    EXPECT_EQ(coordinates, (std::vector<TWorldMapCoordinate>{{-1, 5, 5}, {0, 0, 0}, {1, 1, 9}, {1, 2, 2}, {1, 2, 3}}));

    std::unordered_set<TWorldMapCoordinate, TWorldMapCoordinateHashFunctor> seen(coordinates.begin(),
                                                                                 coordinates.end());
    // This key is in the set already, so the size must stay the same; equal coordinates must have
    // equal hashes for that.
    seen.insert({1, 2, 3});
    EXPECT_EQ(seen.size(), coordinates.size());

    const TWorldMapCoordinate a{3, -4, 7};
    const TWorldMapCoordinate b{1, 6, 6};
    EXPECT_EQ(a - b, TWorldMapExtent(2, -10, 1));
    EXPECT_EQ(b + (a - b), a);
    EXPECT_EQ(a - (a - b), b);
    // Minimum and maximum are taken per axis, so the result can be a coordinate that is neither a
    // nor b.
    EXPECT_EQ(a.minimum(b), TWorldMapCoordinate(1, -4, 6));
    EXPECT_EQ(a.maximum(b), TWorldMapCoordinate(3, 6, 7));
    // The two projections undo each other, whatever floor lies in between.
    EXPECT_EQ(a.projectedToFloor(2).projectedFromFloor(2), a);
}

} // namespace
} // namespace velmo::worldmap
