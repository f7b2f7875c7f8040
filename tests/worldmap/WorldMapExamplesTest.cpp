/*
 * Pins coordinate arithmetic to literal results: area extents and origins, membership, field
 * indices, sub-field conversion, hashing and floor projection. A table entry holds a callable and
 * the text it must yield; the single parameterized test runs the callable and compares strings, so
 * coordinates, numbers and booleans share one table. Most area cases read the shared constant
 * SurfaceArea, while the mutating moves work on local copies.
 */
#include <functional>
#include <sstream>
#include <string>
#include <gtest/gtest.h>
#include "worldmap/TWorldMapSubfieldCoordinate.h"
#include "worldmap/WorldMapAreas.h"

namespace velmo::worldmap {
namespace {

/// One worked example: what is computed, and its expected value as printed ("x,y,z", a number, true/false).
struct TExampleCase
{
    const char *m_Label;
    // Deferred, so the computation runs inside the test body and a wrong result is reported under
    // its own case.
    std::function<std::string()> m_Compute;
    std::string m_Expected;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of TExampleCase. Failures then show the label instead of a byte dump.
void PrintTo(const TExampleCase &example, std::ostream *stream)
{
    *stream << example.m_Label;
}

// Goes through the type's stream operator, so the expected strings also depend on that output
// format. An 8-bit integer would print as a character, not as a number.
template <typename T> std::string text(const T &value)
{
    std::ostringstream stream;
    // Without boolalpha the membership cases would yield "1" and "0" and miss their expected
    // "true" and "false".
    stream << std::boolalpha << value;
    return stream.str();
}

const TWorldMapCoordinate Surface{100, 100, 7};
// Has to follow Surface, because constants in one source file are initialized in order of
// definition. On floor 7 the area spans x 92 to 109 and y 94 to 107, that is 8 fields left, 9
// right, 6 up and 7 down.
const TWorldMapCuboid SurfaceArea = mapVolumeAroundCoordinate(Surface);

class TWorldMapExampleTest : public ::testing::TestWithParam<TExampleCase>
{
};

TEST_P(TWorldMapExampleTest, shouldComputeTheWorkedExample)
{
    EXPECT_EQ(GetParam().m_Compute(), GetParam().m_Expected);
}

// The index cases count y fastest, then x, then the floor. A column has 14 fields, so index 14
// starts the next column at 93,94,7; a floor has 18 * 14 = 252, so index 252 is the first field of
// floor 6, shifted by one to 93,95.
INSTANTIATE_TEST_SUITE_P(
    Examples, TWorldMapExampleTest,
    ::testing::Values(
        // Floors the area covers.
        TExampleCase{"extent at the surface",
                     [] {
                         return text(mapAreaExtent({5, 5, 7}));
                     },
                     "18,14,8"},
        TExampleCase{"extent high above",
                     [] {
                         return text(mapAreaExtent({5, 5, 0}));
                     },
                     "18,14,8"},
        TExampleCase{"extent at 8",
                     [] {
                         // Below the surface the area reaches two floors either way: 6 to 10 here,
                         // hence 5.
                         return text(mapAreaExtent({5, 5, 8}));
                     },
                     "18,14,5"},
        TExampleCase{"extent at 13",
                     [] {
                         return text(mapAreaExtent({5, 5, 13}));
                     },
                     "18,14,5"},
        TExampleCase{"extent at 14",
                     [] {
                         // Floor 15 is the deepest, which cuts the range to 12 to 15, hence 4.
                         return text(mapAreaExtent({5, 5, 14}));
                     },
                     "18,14,4"},
        TExampleCase{"extent at 15",
                     [] {
                         return text(mapAreaExtent({5, 5, 15}));
                     },
                     "18,14,3"},
        TExampleCase{"origin at the surface", [] { return text(mapAreaOrigin(Surface)); }, "99,101,0"},
        TExampleCase{"origin underground",
                     [] {
                         // The top floor is 9 - 2 = 7, and being two floors higher shifts the
                         // corner by +2: 100 - 8 + 2 = 94 and 100 - 6 + 2 = 96.
                         return text(mapAreaOrigin({100, 100, 9}));
                     },
                     "94,96,7"},
        // Membership, projected onto the area's top floor.
        TExampleCase{"left top field",
                     [] {
                         return text(SurfaceArea.contains({92, 94, 7}));
                     },
                     "true"},
        TExampleCase{"right bottom field",
                     [] {
                         return text(SurfaceArea.contains({109, 107, 7}));
                     },
                     "true"},
        TExampleCase{"same field on floor 0",
                     [] {
                         // The same field as 92,94,7 seen from seven floors higher: both axes grow
                         // by 7. Comparing raw x and y across floors would give wrong answers.
                         return text(SurfaceArea.contains({99, 101, 0}));
                     },
                     "true"},
        TExampleCase{"one column too far left",
                     [] {
                         return text(SurfaceArea.contains({91, 94, 7}));
                     },
                     "false"},
        TExampleCase{"one column too far right",
                     [] {
                         // Projected onto floor 0 this is x 117, while the 18 columns from 99 end
                         // at 116.
                         return text(SurfaceArea.contains({110, 94, 7}));
                     },
                     "false"},
        // Protocol reading order, deepest floor first.
        TExampleCase{"index 0", [] { return text(SurfaceArea.fieldCoordinateFromIndexBottomFloorFirst(0)); },
                     "92,94,7"},
        TExampleCase{"index 1", [] { return text(SurfaceArea.fieldCoordinateFromIndexBottomFloorFirst(1)); },
                     "92,95,7"},
        TExampleCase{"index 14", [] { return text(SurfaceArea.fieldCoordinateFromIndexBottomFloorFirst(14)); },
                     "93,94,7"},
        TExampleCase{"index 252", [] { return text(SurfaceArea.fieldCoordinateFromIndexBottomFloorFirst(252)); },
                     "93,95,6"},
        TExampleCase{"index 0 top floor first",
                     [] { return text(SurfaceArea.fieldCoordinateFromIndexTopFloorFirst(0)); }, "99,101,0"},
        TExampleCase{"bottom floor origin", [] { return text(SurfaceArea.originOfBottomFloor()); }, "92,94,7"},
        // Sub-fields.
        TExampleCase{"sub-field -1 lies in field 0",
                     [] {
                         // Division by 32 drops the fraction toward zero, so -1 and 31 both land
                         // in field 0. A floor division or an arithmetic shift would give -1 for
                         // the first.
                         return text(subfieldPositionToWorldMapCoordinate({-1, 31, 7}));
                     },
                     "0,0,7"},
        TExampleCase{"sub-field truncation toward zero",
                     [] {
                         // 64 / 32 = 2 and -33 / 32 = -1; the floor is passed through unscaled.
                         return text(subfieldPositionToWorldMapCoordinate({64, -33, 3}));
                     },
                     "2,-1,3"},
        TExampleCase{"extent from fields", [] { return text(TWorldMapSubfieldExtent(0.5, -0.99, 1.0)); }, "16,-31,32"},
        TExampleCase{"field corner",
                     [] {
                         return text(TWorldMapSubfieldCoordinate(TWorldMapCoordinate{2, 3, 7}));
                     },
                     "64,96,7"},
        TExampleCase{"height moves up and left",
                     [] {
                         // The height of 8 is subtracted from both axes: 64 + 5 - 8 = 61 and 96 +
                         // 6 - 8 = 94.
                         return text(TWorldMapSubfieldCoordinate({2, 3, 7}, TWorldMapSubfieldExtent{5, 6, 8}));
                     },
                     "61,94,7"},
        TExampleCase{"offset height ignored",
                     [] {
                         // Same field and offset as the case above, but only x and y are added: 64
                         // + 5 = 69 and 96 + 6 = 102.
                         return text(TWorldMapCoordinate{2, 3, 7}.toSubfieldCoordinate({5, 6, 8}));
                     },
                     "69,102,7"},
        // Hashes before bucket reduction.
        TExampleCase{"hash of 1,1,1",
                     [] {
                         return text(TWorldMapCoordinateHashFunctor{}({1, 1, 1}));
                     },
                     "1000981"},
        TExampleCase{"hash wraps in 32 bits",
                     [] {
                         // 4294967296 - 999983 = 4293967313: the negative product must wrap at 32
                         // bits before any widening to a 64-bit size, or the value would differ.
                         return text(TWorldMapCoordinateHashFunctor{}({-1, 0, 0}));
                     },
                     "4293967313"},
        // Floor perspective.
        TExampleCase{"projected from floor",
                     [] {
                         // Both axes gain the reference floor minus the own floor, 7 - 5 = 2, and
                         // z stays 5. projectedToFloor below subtracts the same 2, so the two are
                         // inverses.
                         return text(TWorldMapCoordinate{10, 20, 5}.projectedFromFloor(7));
                     },
                     "12,22,5"},
        TExampleCase{"projected to floor",
                     [] {
                         return text(TWorldMapCoordinate{10, 20, 5}.projectedToFloor(7));
                     },
                     "8,18,5"},
        TExampleCase{"one floor up",
                     [] {
                         TWorldMapCoordinate coordinate{10, 20, 7};
                         // Changes its argument in place. Going up lowers z by one and adds one to
                         // x and y, which keeps the place on screen; moveOneFloorDown does the
                         // reverse.
                         moveOneFloorUp(coordinate);
                         return text(coordinate);
                     },
                     "11,21,6"},
        TExampleCase{"one floor down",
                     [] {
                         TWorldMapCoordinate coordinate{10, 20, 7};
                         moveOneFloorDown(coordinate);
                         return text(coordinate);
                     },
                     "9,19,8"}));

} // namespace
} // namespace velmo::worldmap
