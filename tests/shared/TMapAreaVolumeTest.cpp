/*
 * Checks which map fields an area covers and in which order an index walks through them. Each case
 * builds a TMapAreaVolume around a centre, then compares its field count and the coordinates at
 * chosen indexes. In a full map the index runs through y first, then x, then the floor, so one
 * floor takes 18 * 14 = 252 indexes. Rows, columns and newly visible floors are slices that keep
 * the same shift per floor.
 */
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "shared/TMapAreaVolume.h"

namespace velmo::shared::test {
namespace {

using TIndexedField = std::pair<quint32, shared::TCoordinate>;

// The fields are samples at telling indexes, such as the first field of a floor, and not the whole
// area. An empty list leaves the count as the only check.
struct TAreaCase
{
    const char *m_Label;
    TMapAreaVolume m_Volume;
    quint32 m_FieldCount;
    std::vector<TIndexedField> m_Fields;
};

// Makes a failure show the label in place of the raw bytes of the case.
void PrintTo(const TAreaCase &areaCase, std::ostream *stream)
{
    *stream << areaCase.m_Label;
}

class TMapAreaVolumeTest : public ::testing::TestWithParam<TAreaCase>
{
};

// For the centre (100, 100, 7), index 0 is (92, 94, 7), 8 left of and 6 above the centre. Index 14
// starts the next column at x = 93, and index 252 starts floor 6, shifted by one to (93, 95). The
// last index, 8 * 252 - 1 = 2015, is on floor 0: 92 + 7 + 17 = 116 and 94 + 7 + 13 = 114.
TEST_P(TMapAreaVolumeTest, areaShouldHoldItsFieldsInReadingOrder)
{
    const TAreaCase &areaCase = GetParam();
    // Asserted first, so that no coordinate is requested from an area of the wrong size.
    ASSERT_EQ(areaCase.m_Volume.getFieldCount(), areaCase.m_FieldCount);
    for (const auto &[index, coordinate] : areaCase.m_Fields) {
        EXPECT_EQ(areaCase.m_Volume.fieldCoordinate(index), coordinate) << "field " << index;
    }
}

using C = shared::TCoordinate;

// Floors above the centre's are shifted one field right and down per floor; above ground
// the deepest floor comes first, underground the top floor.
INSTANTIATE_TEST_SUITE_P(
    Areas, TMapAreaVolumeTest,
    ::testing::Values(
        TAreaCase{"full map on the surface", TMapAreaVolume::visibleArea(C(100, 100, 7)), 18 * 14 * 8,
                  {{0, C(92, 94, 7)}, {1, C(92, 95, 7)}, {14, C(93, 94, 7)}, {252, C(93, 95, 6)},
                   {7 * 252, C(99, 101, 0)}, {2015, C(116, 114, 0)}}},
        TAreaCase{"full map underground", TMapAreaVolume::visibleArea(C(100, 100, 10)), 18 * 14 * 5,
                  {{0, C(94, 96, 8)}, {252, C(93, 95, 9)}, {4 * 252, C(90, 92, 12)}}},
        TAreaCase{"full map on floor 14", TMapAreaVolume::visibleArea(C(100, 100, 14)), 18 * 14 * 4,
                  {{0, C(94, 96, 12)}, {3 * 252, C(91, 93, 15)}}},
        TAreaCase{"full map on the deepest floor", TMapAreaVolume::visibleArea(C(100, 100, 15)), 18 * 14 * 3, {}},
        TAreaCase{"full map below any floor is empty", TMapAreaVolume::visibleArea(C(100, 100, 200)), 0, {}},
        TAreaCase{"top row", TMapAreaVolume::topRow(C(100, 99, 7)), 18 * 8,
                  {{0, C(92, 93, 7)}, {1, C(93, 93, 7)}, {7 * 18, C(99, 100, 0)}}},
        TAreaCase{"bottom row", TMapAreaVolume::bottomRow(C(100, 101, 7)), 18 * 8, {{0, C(92, 108, 7)}}},
        TAreaCase{"left column", TMapAreaVolume::leftColumn(C(99, 100, 7)), 14 * 8, {{0, C(91, 94, 7)}}},
        TAreaCase{"right column underground", TMapAreaVolume::rightColumn(C(101, 100, 9)), 14 * 5,
                  {{0, C(112, 96, 7)}, {14, C(111, 95, 8)}}},
        TAreaCase{"top floor from 8 to 7 brings floors 5 down to 0", TMapAreaVolume::topFloor(C(101, 101, 7)),
                  18 * 14 * 6, {{0, C(95, 97, 5)}, {5 * 252, C(100, 102, 0)}}},
        TAreaCase{"top floor from 9 to 8 brings floor 6", TMapAreaVolume::topFloor(C(101, 101, 8)), 18 * 14,
                  {{0, C(95, 97, 6)}}},
        TAreaCase{"top floor above the surface brings nothing", TMapAreaVolume::topFloor(C(101, 101, 6)), 0, {}},
        TAreaCase{"bottom floor from 7 to 8 brings floors 8 to 10", TMapAreaVolume::bottomFloor(C(99, 99, 8)),
                  18 * 14 * 3, {{0, C(91, 93, 8)}, {252, C(90, 92, 9)}, {2 * 252, C(89, 91, 10)}}},
        TAreaCase{"bottom floor from 9 to 10 brings floor 12", TMapAreaVolume::bottomFloor(C(99, 99, 10)), 18 * 14,
                  {{0, C(89, 91, 12)}}},
        TAreaCase{"bottom floor from 12 to 13 brings floor 15", TMapAreaVolume::bottomFloor(C(99, 99, 13)), 18 * 14,
                  {{0, C(89, 91, 15)}}},
        TAreaCase{"bottom floor from 13 to 14 brings nothing", TMapAreaVolume::bottomFloor(C(99, 99, 14)), 0, {}},
        TAreaCase{"bottom floor on the surface brings nothing", TMapAreaVolume::bottomFloor(C(99, 99, 7)), 0, {}},
        TAreaCase{"single field", TMapAreaVolume::singleField(C(100, 200, 9)), 1, {{0, C(100, 200, 9)}}}));

} // namespace
} // namespace velmo::shared::test
