/*
 * Feeds the path search small hand-made maps and checks the result code and the list of steps it
 * gives back. Each map is a rectangle of walls (cost 255) into which cheaper ground is cut, and
 * fields left out count as unknown, which is walkable at 254. One helper calls the search and
 * bundles code and steps; another adds the steps up to a field, for cases where the end of the
 * route matters more than its exact shape. The last test leaves the map aside and checks how unit
 * steps and step numbers turn into move directions.
 */
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <tuple>
#include <gtest/gtest.h>
#include "shared/TCoordinate.h"
#include "input/pathsearch/IPathSearchCostSource.h"
#include "input/pathsearch/PathSearch.h"

namespace velmo::input {
namespace {

using TField = std::tuple<int, int, int>;

/// The minimap as the path search sees it: known costs, and fields blocked at the moment.
class TCostMap : public IPathSearchCostSource
{
public:
    int waypointCostAt(const shared::TCoordinate &Field) const override
    {
        const auto entry = m_Costs.find({Field.getX(), Field.getY(), Field.getZ()});
        // An unlisted field costs 254, one below the 255 the tests use for walls. With 255 here,
        // the tests that cross an empty map would find no way.
        return entry == m_Costs.end() ? 254 : entry->second;
    }
    void forEachBlockedField(const std::function<void(const shared::TCoordinate &)> &Visit) const override
    {
        for (const auto &[x, y, z] : m_Blocked) {
            Visit(shared::TCoordinate(x, y, z));
        }
    }

    /// Known ground of one cost over a rectangle of floor 7.
    void fill(int x0, int y0, int x1, int y1, int Cost)
    {
        // Both corners are included, so equal corners fill a single field. A later call overwrites
        // an earlier one, which is why the tests lay the walls first and cut the corridors
        // afterwards.
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                m_Costs[{x, y, 7}] = Cost;
            }
        }
    }

    std::map<TField, int> m_Costs;
    std::set<TField> m_Blocked;
};

struct TSearch
{
    // 1 is a path to the end, 2 only its first part, 0 a start that is already the goal. Negative
    // codes give the reason for no path: -1 goal on a floor above, -2 below, -3 too far away, -4
    // no way found.
    int m_Result;
    // Step numbers run counterclockwise from 1 for east to 8 for south-east: 3 is north, 5 west, 7
    // south.
    std::vector<int> m_Steps;
};

TSearch search(const TCostMap &Map, TField Start, TField Goal, bool MayEndOnBlockedGoal = true,
               bool DiagonalNeighbourDirect = true)
{
    TSearch found;
    const auto [sx, sy, sz] = Start;
    const auto [gx, gy, gz] = Goal;
    found.m_Result = findPathToCoordinate(sx, sy, sz, gx, gy, gz, MayEndOnBlockedGoal, found.m_Steps,
                                          DiagonalNeighbourDirect, Map);
    return found;
}

/// Walks the steps from the start; where they lead.
TField walk(TField From, const std::vector<int> &Steps)
{
    // y grows southwards, so north is -1. The floor is left alone because no step changes it.
    static const std::map<int, std::pair<int, int>> offsets = {{1, {1, 0}},  {2, {1, -1}}, {3, {0, -1}},
                                                               {4, {-1, -1}}, {5, {-1, 0}}, {6, {-1, 1}},
                                                               {7, {0, 1}},  {8, {1, 1}}};
    for (int step : Steps) {
        // A number outside 1 to 8 makes at() throw, so a bad step fails the test instead of being
        // counted as standing still.
        std::get<0>(From) += offsets.at(step).first;
        std::get<1>(From) += offsets.at(step).second;
    }
    return From;
}

struct TShortCase
{
    const char *m_Label;
    TField m_Goal;
    // West and south are run with this off: straight neighbours are taken directly either way.
    bool m_DiagonalNeighbourDirect;
    int m_Result;
    std::vector<int> m_Steps;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TShortCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const TShortCase &c, std::ostream *os) { *os << c.m_Label; }

class PathSearchShortCutTest : public ::testing::TestWithParam<TShortCase> {};

TEST_P(PathSearchShortCutTest, goalsNextToTheStartOrOutOfReachShouldNotNeedTheMap)
{
    TCostMap walls; // every field around the start is a wall: a search would find nothing
    walls.fill(0, 0, 200, 200, 255);
    const TSearch found = search(walls, {100, 100, 7}, GetParam().m_Goal, true, GetParam().m_DiagonalNeighbourDirect);
    EXPECT_EQ(found.m_Result, GetParam().m_Result);
    EXPECT_EQ(found.m_Steps, GetParam().m_Steps);
}

// The two far cases fix the limit at 110 fields along an axis. From x = 100, 211 is 111 away and
// gives -3, while -10 is exactly 110 away, so the search runs and ends at the walls with -4. A
// smaller z lies higher: floor 6 is upstairs from 7.
INSTANTIATE_TEST_SUITE_P(
    Goals, PathSearchShortCutTest,
    ::testing::Values(TShortCase{"east", {101, 100, 7}, true, 1, {1}}, TShortCase{"north", {100, 99, 7}, true, 1, {3}},
                      TShortCase{"west", {99, 100, 7}, false, 1, {5}}, TShortCase{"south", {100, 101, 7}, false, 1, {7}},
                      TShortCase{"north-east", {101, 99, 7}, true, 1, {2}},
                      TShortCase{"north-west", {99, 99, 7}, true, 1, {4}},
                      TShortCase{"south-west", {99, 101, 7}, true, 1, {6}},
                      TShortCase{"south-east", {101, 101, 7}, true, 1, {8}},
                      TShortCase{"the start itself", {100, 100, 7}, true, 0, {}},
                      TShortCase{"upstairs", {101, 100, 6}, true, -1, {}},
                      TShortCase{"downstairs", {101, 100, 8}, true, -2, {}},
                      TShortCase{"111 fields east", {211, 100, 7}, true, -3, {}},
                      TShortCase{"111 fields north", {100, -11, 7}, true, -3, {}},
                      TShortCase{"110 fields west, enclosed", {-10, 100, 7}, true, -4, {}}));

TEST(PathSearchTest, aStraightCorridorShouldBeWalkedOnlyAsFarAsTheStepWindow)
{
    TCostMap map;
    map.fill(80, 80, 130, 130, 255);
    map.fill(100, 100, 120, 100, 100); // east
    map.fill(100, 100, 100, 120, 100); // south

    // The goal is 20 fields away but the window reaches only 8 fields east or west and 6 north or
    // south, so the result is 2 with 8 steps here and 6 steps on the way south.
    const TSearch east = search(map, {100, 100, 7}, {120, 100, 7});
    EXPECT_EQ(east.m_Result, 2);
    EXPECT_EQ(east.m_Steps, std::vector<int>(8, 1)) << "the next field would lie 9 fields east";

    const TSearch south = search(map, {100, 100, 7}, {100, 120, 7});
    EXPECT_EQ(south.m_Result, 2);
    EXPECT_EQ(south.m_Steps, std::vector<int>(6, 7)) << "the next field would lie 7 fields south";

    const TSearch near = search(map, {100, 100, 7}, {105, 100, 7});
    EXPECT_EQ(near.m_Result, 1);
    EXPECT_EQ(near.m_Steps, std::vector<int>(5, 1));
}

TEST(PathSearchTest, aBendingPathShouldGiveAtMostTenSteps)
{
    TCostMap map;
    map.fill(90, 90, 130, 130, 255);
    // A zigzag: two east, two south, repeated.
    int x = 100;
    int y = 100;
    map.fill(x, y, x, y, 100);
    // Each strip begins on the last field of the one before, which keeps the corridor connected.
    // Six turns lead from (100, 100) to (112, 112), 24 straight steps in all.
    for (int turn = 0; turn < 6; ++turn) {
        map.fill(x, y, x + 2, y, 100);
        x += 2;
        map.fill(x, y, x, y + 2, 100);
        y += 2;
    }
    const TSearch found = search(map, {100, 100, 7}, {x, y, 7});
    EXPECT_EQ(found.m_Result, 2);
    // Ten steps end 6 east and 4 south of the start, still inside the window of 8 by 6, so it is
    // the limit on steps that cuts this path. No corner is cut with an 8, as a diagonal costs more
    // than two straight steps.
    EXPECT_EQ(found.m_Steps, (std::vector<int>{1, 1, 7, 7, 1, 1, 7, 7, 1, 1}));
}

TEST(PathSearchTest, anEnclosedGoalShouldHaveNoWay)
{
    TCostMap map;
    map.fill(95, 95, 105, 105, 255);
    map.fill(100, 100, 100, 100, 100);
    // (90, 90) lies outside the filled square and is unknown, hence walkable; only the ring around
    // (100, 100) stands in the way.
    EXPECT_EQ(search(map, {90, 90, 7}, {100, 100, 7}).m_Result, -4);
    EXPECT_EQ(search(map, {100, 100, 7}, {90, 90, 7}).m_Result, -4) << "an enclosed start neither";
}

TEST(PathSearchTest, aBlockedGoalShouldBeApproachedToItsSideUnlessTheWalkMayEndOnIt)
{
    TCostMap map;
    map.fill(90, 90, 110, 110, 255);
    map.fill(100, 100, 103, 100, 100);
    map.m_Costs[{104, 100, 7}] = 255; // a wall at the end of the corridor

    // Stopping at (103, 100), next to the goal, still counts as the complete path: the result is
    // 1, not 2.
    const TSearch beside = search(map, {100, 100, 7}, {104, 100, 7}, false);
    EXPECT_EQ(beside.m_Result, 1);
    EXPECT_EQ(beside.m_Steps, (std::vector<int>{1, 1, 1}));

    const TSearch onto = search(map, {100, 100, 7}, {104, 100, 7}, true);
    EXPECT_EQ(onto.m_Result, 1);
    EXPECT_EQ(onto.m_Steps, (std::vector<int>{1, 1, 1, 1}));
}

TEST(PathSearchTest, fieldsBlockedAtTheMomentShouldBeWallsButNeverTheStartOrTheGoal)
{
    TCostMap map;
    map.fill(90, 90, 110, 110, 255);
    map.fill(100, 100, 104, 100, 100);
    map.fill(100, 101, 104, 101, 150);
    // Start and goal are listed as well and must stay usable, so only (102, 100) forces the way
    // onto the dearer row 101. The fourth entry is on another floor.
    map.m_Blocked = {{100, 100, 7}, {102, 100, 7}, {104, 100, 7}, {102, 100, 6}};

    const TSearch found = search(map, {100, 100, 7}, {104, 100, 7});
    EXPECT_EQ(found.m_Result, 1);
    EXPECT_EQ(walk({100, 100, 7}, found.m_Steps), TField(104, 100, 7));
    EXPECT_NE(found.m_Steps, (std::vector<int>{1, 1, 1, 1})) << "around the blocked field";
}

TEST(PathSearchTest, unknownFieldsShouldBeWalkableButDearerThanKnownGround)
{
    TCostMap unknown;
    const TSearch across = search(unknown, {100, 100, 7}, {103, 100, 7});
    EXPECT_EQ(across.m_Result, 1);
    EXPECT_EQ(across.m_Steps, (std::vector<int>{1, 1, 1}));

    TCostMap detour = unknown;
    detour.fill(100, 101, 103, 101, 10); // cheap ground one row south
    const TSearch found = search(detour, {100, 100, 7}, {103, 100, 7});
    EXPECT_EQ(found.m_Result, 1);
    EXPECT_EQ(walk({100, 100, 7}, found.m_Steps), TField(103, 100, 7));
    // Adding up the fields entered, the straight way costs 3 * 254 = 762, the detour 4 * 10 + 254
    // = 294.
    EXPECT_EQ(found.m_Steps, (std::vector<int>{7, 1, 1, 1, 3})) << "along the cheap row, then onto the goal";
}

TEST(PathSearchTest, aDiagonalNeighbourShouldBeSearchedLikeAnyGoalWhenNotTakenDirectly)
{
    TCostMap unknown;
    const TSearch found = search(unknown, {100, 100, 7}, {101, 99, 7}, true, false);
    EXPECT_EQ(found.m_Result, 1);
    EXPECT_EQ(found.m_Steps.size(), 2u) << "two straight steps cost less than one diagonal";
    // East then north and north then east are equally good, so only the length and the end are
    // fixed.
    EXPECT_EQ(walk({100, 100, 7}, found.m_Steps), TField(101, 99, 7));
}

struct TStepCase
{
    int m_Dx;
    int m_Dy;
    ECreatureMoveDirection m_Direction;
    int m_PathStep;
};

TEST(PathSearchTest, unitStepsShouldMapToMoveDirectionsAndEverythingElseShouldThrow)
{
    const TStepCase cases[] = {{1, 0, CreatureMoveEast, 1},       {1, -1, CreatureMoveNorthEast, 2},
                               {0, -1, CreatureMoveNorth, 3},     {-1, -1, CreatureMoveNorthWest, 4},
                               {-1, 0, CreatureMoveWest, 5},      {-1, 1, CreatureMoveSouthWest, 6},
                               {0, 1, CreatureMoveSouth, 7},      {1, 1, CreatureMoveSouthEast, 8}};
    for (const TStepCase &c : cases) {
        EXPECT_EQ(stepDirectionBetweenCoordinates(shared::TExtent(c.m_Dx, c.m_Dy, 0)), c.m_Direction) << c.m_PathStep;
        EXPECT_EQ(moveDirectionOfPathStep(c.m_PathStep), c.m_Direction) << c.m_PathStep;
    }
    // No movement, two fields at once, a step too long on one axis, and a unit step that also
    // changes the floor. The last would pass as east if z were ignored.
    for (const shared::TExtent &difference :
         {shared::TExtent(0, 0, 0), shared::TExtent(2, 0, 0), shared::TExtent(1, -2, 0), shared::TExtent(1, 0, 1)}) {
        try {
            stepDirectionBetweenCoordinates(difference);
            // Reached only when nothing was thrown. An exception of another type passes the catch
            // below and fails the test too.
            ADD_FAILURE() << difference;
        } catch (const std::invalid_argument &error) {
            std::ostringstream expected;
            expected << difference << " cannot be mapped to a single step!";
            EXPECT_EQ(error.what(), expected.str());
        }
    }
    // 0 and 9 are the nearest numbers on either side of the valid 1 to 8.
    EXPECT_THROW(moveDirectionOfPathStep(0), std::invalid_argument);
    EXPECT_THROW(moveDirectionOfPathStep(9), std::invalid_argument);
}

} // namespace
} // namespace velmo::input
