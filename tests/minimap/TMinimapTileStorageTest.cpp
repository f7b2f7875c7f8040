/*
 * Exercises the storage that keeps minimap tiles of 256 x 256 fields in memory, together with its
 * maps of waypoint costs and blocked fields. Writing a field creates its tile and asks for the
 * tile's file by signal; the tests play the disk by reporting success or failure themselves. Until
 * that answer comes a tile is pending and is neither saved nor dropped. Further tests cover
 * loading an area, copying the current floor from the world map, and a path search that reads the
 * recorded costs.
 */
#include <memory>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include "support/TManualClock.h"
#include "worldmap/IWorldMapAppearanceInstance.h"
#include "worldmap/TAppearanceTypeFlags.h"
#include "worldmap/TWorldMapCuboid.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapStorage.h"
#include "input/pathsearch/PathSearch.h"
#include "minimap/TMinimapTileStorage.h"

namespace velmo::minimap {
namespace {

using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapExtent;

/// An object of the map with just the flags the minimap reads.
class TObject : public worldmap::IWorldMapAppearanceInstance
{
public:
    explicit TObject(worldmap::TAppearanceTypeFlags Flags) : m_Flags(std::move(Flags)) {}
    const worldmap::TAppearanceTypeFlags &getAppearanceTypeFlags() const override { return m_Flags; }
    void updateAnimation(shared::TMilliseconds) override {}
    quint8 getElevation() const override { return 0; }
    void setElevation(quint8) override {}
    bool isCreatureInstance() const override { return false; }

private:
    worldmap::TAppearanceTypeFlags m_Flags;
};

std::shared_ptr<TObject> ground(quint16 Waypoints, QColor Color)
{
    worldmap::TAppearanceTypeFlags flags;
    flags.m_Ground = true;
    flags.m_Waypoints = Waypoints;
    flags.m_AutomapColor = Color;
    return std::make_shared<TObject>(flags);
}

// Something that cannot be walked on: laid on top of a ground, it must turn the field's cost into
// 255 and its colour into white.
std::shared_ptr<TObject> wall()
{
    worldmap::TAppearanceTypeFlags flags;
    flags.m_Unpass = true;
    flags.m_AutomapColor = QColor(255, 255, 255);
    return std::make_shared<TObject>(flags);
}

class TMinimapTileStorageTest : public ::testing::Test
{
protected:
    TMinimapTileStorageTest()
    {
        // Floors 6 and 7; floor 7 lies one field up and left of floor 6.
        m_pWorldMap->setStoredVolume(worldmap::TWorldMapCuboid({1000, 1000, 6}, {18, 14, 2}));
        m_Storage.setWorldMapStorage(m_pWorldMap);
    }

    // Changes only the world map. A test then calls setCurrentFloor or onWorldMapFieldChanged to
    // carry the new stack over to the minimap.
    void fieldWith(const TWorldMapCoordinate &Field, const worldmap::TAppearanceInstanceStack &Stack)
    {
        m_pWorldMap->getOrCreateField(Field)->setAppearanceInstances(Stack);
    }

    /// Makes the tile of the field known to have no file, so that it may be saved.
    void markTileWithoutFile(const TMinimapTileID &TileID)
    {
        // The order matters: the first call puts the tile in memory and requests its file, the
        // second answers that request.
        m_Storage.ensureTileLoaded(TileID);
        m_Storage.loadingMinimapTileFailed(TileID);
    }

    // Returns the IDs in the map's own order, by x before y, so expected lists have to be written
    // in that order too.
    std::vector<TMinimapTileID> tileIDs() const
    {
        std::vector<TMinimapTileID> ids;
        for (const auto &entry : *m_Storage.tiles()) {
            ids.push_back(entry.first);
        }
        return ids;
    }

    std::shared_ptr<worldmap::TWorldMapStorage> m_pWorldMap =
        std::make_shared<worldmap::TWorldMapStorage>(nullptr, std::make_shared<testsupport::TManualClock>());
    TMinimapTileStorage m_Storage;
    // Both spies connect to m_Storage and so have to be declared after it. They also record what
    // the constructor body of the fixture sets off.
    QSignalSpy m_Loads{&m_Storage, &TMinimapTileStorage::startLoadingMinimapTileFromDisk};
    QSignalSpy m_Saves{&m_Storage, &TMinimapTileStorage::startSavingMinimapTileToDisk};
};

TEST_F(TMinimapTileStorageTest, writingIntoAnUnloadedTileShouldAskForItsFileOnceAndWriteAtOnce)
{
    // Both fields belong to the tile at 768, since 3 * 256 = 768 and the tile reaches to 1023. The
    // second write finds the tile already in memory, hence a single load request.
    m_Storage.setFieldData({1000, 1001, 7}, QColor(255, 0, 0), 200, false, false);
    // The fourth argument marks the field as not walkable, which replaces the cost 90 by 255; the
    // fifth adds it to the blocked fields.
    m_Storage.setFieldData({1001, 1001, 7}, QColor(255, 0, 0), 90, true, true);

    ASSERT_EQ(m_Loads.count(), 1);
    EXPECT_EQ(m_Loads.at(0).at(0).value<TMinimapTileID>(), TMinimapTileID(768, 768, 7));
    const auto &tile = *m_Storage.tiles()->at({768, 768, 7});
    // Still waiting for its file. Saving now would overwrite what the file knows with a nearly
    // blank tile.
    EXPECT_FALSE(tile.isReadyForSaving());
    EXPECT_EQ(tile.colorAt({1000, 1001, 7}), QColor(255, 0, 0));
    EXPECT_EQ(tile.waypointCostAt({1000, 1001, 7}), 200);
    EXPECT_EQ(tile.waypointCostAt({1001, 1001, 7}), 255);
    EXPECT_EQ(m_Storage.waypointCosts()->at({1000, 1001, 7}), 200);
    EXPECT_EQ(m_Storage.waypointCosts()->at({1001, 1001, 7}), 255);
    EXPECT_EQ(*m_Storage.blockedFields(), TBlockedFieldSet({{1001, 1001, 7}}));

    // Writing the field again with the blocked flag off has to remove it from the set, not just
    // leave it unadded.
    m_Storage.setFieldData({1001, 1001, 7}, QColor(255, 0, 0), 90, false, false);
    EXPECT_TRUE(m_Storage.blockedFields()->empty()) << "no longer blocked";
}

TEST_F(TMinimapTileStorageTest, aFileArrivingLaterShouldKeepTheFieldsWrittenMeanwhile)
{
    QSignalSpy changes(&m_Storage, &TMinimapTileStorage::existingDataHasChanged);
    m_Storage.setFieldData({1000, 1000, 7}, QColor(0, 0, 255), 40, false, false);

    TMinimapTile fromDisk({768, 768, 7});
    fromDisk.setColorAndWaypointCost({1000, 1000, 7}, QColor(255, 255, 0), 10, false);
    fromDisk.setColorAndWaypointCost({800, 900, 7}, QColor(255, 255, 0), 10, false);
    // The tile is rebuilt from its two images, so the storage gets one made from file contents and
    // not the blank one that was written to above.
    m_Storage.loadingMinimapTileSucceeded(TMinimapTile({768, 768, 7}, fromDisk.colorImage(),
                                                       fromDisk.waypointCostImage()));

    const auto &tile = *m_Storage.tiles()->at({768, 768, 7});
    EXPECT_TRUE(tile.isReadyForSaving());
    // Field 1000, 1000 was written before the file arrived, so blue and cost 40 win over the
    // file's yellow and 10. Field 800, 900 was untouched and takes the file's values.
    EXPECT_EQ(tile.colorAt({1000, 1000, 7}), QColor(0, 0, 255));
    EXPECT_EQ(tile.colorAt({800, 900, 7}), QColor(255, 255, 0));
    EXPECT_EQ(m_Storage.waypointCosts()->at({1000, 1000, 7}), 40);
    EXPECT_EQ(m_Storage.waypointCosts()->at({800, 900, 7}), 10) << "the file's costs are known now";
    EXPECT_EQ(changes.count(), 1);

    m_Storage.loadingMinimapTileSucceeded(TMinimapTile({0, 0, 7}, fromDisk.colorImage(), fromDisk.waypointCostImage()));
    EXPECT_EQ(changes.count(), 1) << "a tile that is not in memory changes nothing";
    EXPECT_EQ(m_Storage.tiles()->count({0, 0, 7}), 0u);
}

TEST_F(TMinimapTileStorageTest, loadAreaShouldKeepTheAreaWithItsMarginAndSaveTheRest)
{
    m_Storage.setCurrentFloor(7);
    // The area widened by 128 fields spans x 872..1147 and y 872..1142.
    const std::vector<TMinimapTileID> kept = {{1024, 1024, 7}, {768, 1024, 7}};
    // Each of these misses the widened area or the floor: the tile at x 512 ends at 767, before
    // 872, and the one at x 1280 starts after 1147. The last one overlaps in x and y but lies on
    // floor 6.
    const std::vector<TMinimapTileID> dropped = {{512, 768, 7}, {256, 768, 7}, {1280, 768, 7}, {768, 1280, 7},
                                                 {768, 768, 6}};
    for (const auto &tileID : kept) {
        markTileWithoutFile(tileID);
    }
    for (const auto &tileID : dropped) {
        markTileWithoutFile(tileID);
    }
    // Lies in the tile at 256, 768, so its cost has to disappear when that tile is dropped.
    m_Storage.setFieldData({300, 800, 7}, QColor(), 5, false, false);
    m_Storage.ensureTileLoaded({0, 0, 7}); // still waiting for its file
    // Forgets the requests made by the preparation, so that the count below covers loadArea alone.
    m_Loads.clear();

    m_Storage.loadArea({1000, 1000, 7}, TWorldMapExtent(20, 15, 1));

    // The margin decides what is kept, not what is loaded. The bare area, x 1000 to 1019 and y
    // 1000 to 1014, touches only the tile at 768, 768. The tile at 1024, 768 overlaps just the
    // margin and is not requested.
    ASSERT_EQ(m_Loads.count(), 1);
    EXPECT_EQ(m_Loads.at(0).at(0).value<TMinimapTileID>(), TMinimapTileID(768, 768, 7));
    std::vector<TMinimapTileID> saved;
    for (const auto &arguments : m_Saves) {
        saved.push_back(arguments.at(0).value<std::shared_ptr<TMinimapTile>>()->coordinate());
    }
    EXPECT_EQ(saved, (std::vector<TMinimapTileID>{{256, 768, 7}, {512, 768, 7}, {768, 768, 6}, {768, 1280, 7},
                                                  {1280, 768, 7}}))
        << "in map order";
    // The tile at 0, 0 is far outside but still pending, so it stays in memory and is not saved.
    EXPECT_EQ(tileIDs(), (std::vector<TMinimapTileID>{{0, 0, 7}, {768, 768, 7}, {768, 1024, 7}, {1024, 1024, 7}}));
    EXPECT_EQ(m_Storage.waypointCosts()->count({300, 800, 7}), 0u) << "dropped with its tile";
}

TEST_F(TMinimapTileStorageTest, saveAllShouldHandOverEveryReadyTileAndKeepThePendingOnes)
{
    markTileWithoutFile({0, 0, 7});
    // The tile's load has already been answered, so this write goes into a tile that is ready for
    // saving.
    m_Storage.setFieldData({10, 10, 7}, QColor(), 5, false, false);
    m_Storage.ensureTileLoaded({256, 0, 7});

    m_Storage.saveAllTilesToDisk();

    ASSERT_EQ(m_Saves.count(), 1);
    // The signal carries a shared pointer, which keeps the tile readable after the storage has let
    // go of it.
    const auto saved = m_Saves.at(0).at(0).value<std::shared_ptr<TMinimapTile>>();
    EXPECT_EQ(saved->waypointCostAt({10, 10, 7}), 5);
    EXPECT_EQ(tileIDs(), std::vector<TMinimapTileID>{TMinimapTileID(256, 0, 7)});
    EXPECT_TRUE(m_Storage.waypointCosts()->empty());
}

TEST_F(TMinimapTileStorageTest, aDroppedTileShouldTakeExactlyItsOwnCostsAlong)
{
    // Two tiles whose files know every field: more costs than one tile holds.
    for (const TMinimapTileID &tileID : {TMinimapTileID(0, 0, 7), TMinimapTileID(256, 0, 7)}) {
        TMinimapTile file(tileID);
        for (int y = 0; y < 256; ++y) {
            for (int x = 0; x < 256; ++x) {
                // A known cost for each field makes the whole tile count: fields left at the
                // unknown value would not be exported into the cost map.
                file.setWaypointCost({tileID.getX() + x, y, 7}, 100, false);
            }
        }
        m_Storage.ensureTileLoaded(tileID);
        m_Storage.loadingMinimapTileSucceeded(TMinimapTile(tileID, file.colorImage(), file.waypointCostImage()));
    }
    m_Storage.setFieldData({300, 10, 6}, QColor(), 50, false, false); // same x and y, other floor
    // Without this answer the tile on floor 6 would stay pending, and loadArea would keep it
    // together with its cost.
    m_Storage.loadingMinimapTileFailed({256, 0, 6});
    // Two full tiles give 2 * 65536 = 131072 costs, and the single field on floor 6 makes 131073.
    ASSERT_EQ(m_Storage.waypointCosts()->size(), 2u * 256u * 256u + 1u);

    m_Storage.setCurrentFloor(7);
    // The right edge is 0 + 100 + 128 = 228, exclusive. The tile at x 256 starts beyond it and
    // goes, while the one at x 0 stays whole, including its fields past 227.
    m_Storage.loadArea({0, 0, 7}, TWorldMapExtent(100, 100, 1)); // keeps x up to 227 with the margin

    EXPECT_EQ(m_Storage.waypointCosts()->size(), 256u * 256u);
    // The last field of the kept tile and the first of the dropped one: removing one column too
    // many or too few would show here.
    EXPECT_EQ(m_Storage.waypointCosts()->count({255, 255, 7}), 1u);
    EXPECT_EQ(m_Storage.waypointCosts()->count({256, 0, 7}), 0u);
    EXPECT_EQ(m_Storage.waypointCosts()->count({300, 10, 6}), 0u) << "its tile is on another floor: dropped too";
}

TEST_F(TMinimapTileStorageTest, theWorldMapShouldReachTheMinimapOnlyOnTheCurrentFloor)
{
    fieldWith({1000, 1000, 7}, {ground(120, QColor(0, 102, 0))});
    fieldWith({1001, 1000, 7}, {ground(100, QColor(0, 102, 0)), wall()});
    fieldWith({1000, 1000, 6}, {ground(80, QColor(0, 0, 102))});

    m_Storage.onWorldMapFieldChanged({1000, 1000, 7});
    EXPECT_TRUE(m_Storage.tiles()->empty()) << "floor 0 is current";

    // Changing the floor copies the fields the world map holds on the new floor, so both stacks on
    // floor 7 arrive without a change notice of their own.
    m_Storage.setCurrentFloor(7);
    EXPECT_EQ(m_Storage.waypointCosts()->at({1000, 1000, 7}), 120);
    EXPECT_EQ(m_Storage.waypointCosts()->at({1001, 1000, 7}), 255);
    EXPECT_EQ(m_Storage.tiles()->at({768, 768, 7})->colorAt({1001, 1000, 7}), QColor(255, 255, 255));
    EXPECT_EQ(m_Storage.tiles()->count({768, 768, 6}), 0u);

    // Neither call may write: the first field is not on the current floor, the second has no
    // contents in the world map to read.
    m_Storage.onWorldMapFieldChanged({1000, 1000, 6});
    m_Storage.onWorldMapFieldChanged({1005, 1005, 7}); // not held by the world map
    EXPECT_EQ(m_Storage.tiles()->size(), 1u);
    EXPECT_EQ(m_Storage.waypointCosts()->size(), 2u);

    // A changed stack replaces the recorded cost, here 120 by 60, even though the new cost is
    // lower.
    fieldWith({1000, 1000, 7}, {ground(60, QColor(0, 102, 0))});
    m_Storage.onWorldMapFieldChanged({1000, 1000, 7});
    EXPECT_EQ(m_Storage.waypointCosts()->at({1000, 1000, 7}), 60);
}

TEST_F(TMinimapTileStorageTest, settingTheSameFloorAgainShouldWriteNothing)
{
    fieldWith({1000, 1000, 7}, {ground(120, QColor(0, 102, 0))});
    m_Storage.setCurrentFloor(7);
    m_Storage.saveAllTilesToDisk(); // the tile waits for its file: nothing leaves
    // The answer makes the tile ready, so the second save hands it over and empties the storage.
    // Whatever tile appears afterwards must come from the repeated setCurrentFloor.
    m_Storage.loadingMinimapTileFailed({768, 768, 7});
    m_Storage.saveAllTilesToDisk();
    ASSERT_TRUE(m_Storage.tiles()->empty());

    m_Storage.setCurrentFloor(7);
    EXPECT_TRUE(m_Storage.tiles()->empty());
    EXPECT_EQ(m_Storage.currentFloor(), 7);
}

TEST_F(TMinimapTileStorageTest, pruningShouldForgetBlockedFieldsOutsideTheMap)
{
    // Blocked fields are judged against the volume of the world map: 1005, 1005 lies inside it on
    // floor 7, while 2000, 2000 is far outside and is forgotten.
    m_Storage.setFieldData({1005, 1005, 7}, QColor(), 100, false, true);
    m_Storage.setFieldData({2000, 2000, 7}, QColor(), 100, false, true);
    m_Storage.pruneBlockedFields();
    EXPECT_EQ(*m_Storage.blockedFields(), TBlockedFieldSet({{1005, 1005, 7}}));
}

TEST_F(TMinimapTileStorageTest, thePathSearchShouldWalkOnTheRecordedCostsAroundBlockedFields)
{
    // A corridor three fields wide of known ground between walls; a creature blocks the middle
    // row on the way.
    for (int y = 995; y <= 1005; ++y) {
        for (int x = 995; x <= 1010; ++x) {
            // Rows 999, 1000 and 1001 stay walkable at cost 100; the rows above and below are
            // written as not walkable and get 255.
            const bool wall = y < 999 || y > 1001;
            m_Storage.setFieldData({x, y, 7}, QColor(0, 153, 0), 100, wall, false);
        }
    }
    // Blocking leaves the cost at 100. The search has to take the obstacle from the blocked
    // fields, as the cost alone would let it walk straight through.
    m_Storage.setFieldData({1003, 1000, 7}, QColor(0, 153, 0), 100, false, true);
    EXPECT_EQ(m_Storage.waypointCostAt(shared::TCoordinate(1003, 1000, 7)), 100);
    EXPECT_EQ(m_Storage.waypointCostAt(shared::TCoordinate(990, 1000, 7)), 254) << "never seen";

    std::vector<int> steps;
    EXPECT_EQ(input::findPathToCoordinate(1000, 1000, 7, 1006, 1000, 7, false, steps, true, m_Storage), 1);
    // The target is six fields to the east, so six steps east would be the straight way, which
    // leads through 1003, 1000.
    EXPECT_NE(steps, std::vector<int>(6, input::PathStepEast)) << "around the creature";
    int x = 1000;
    int y = 1000;
    // Replays the steps from the start, with x growing to the east and y to the south. A diagonal
    // step changes both, which is why each direction is tested on its own line.
    for (int step : steps) {
        x += step == input::PathStepEast || step == input::PathStepNorthEast || step == input::PathStepSouthEast ? 1 : 0;
        x -= step == input::PathStepWest || step == input::PathStepNorthWest || step == input::PathStepSouthWest ? 1 : 0;
        y += step == input::PathStepSouth || step == input::PathStepSouthEast || step == input::PathStepSouthWest ? 1 : 0;
        y -= step == input::PathStepNorth || step == input::PathStepNorthEast || step == input::PathStepNorthWest ? 1 : 0;
        EXPECT_TRUE(y >= 999 && y <= 1001) << "between the walls";
        EXPECT_FALSE(x == 1003 && y == 1000) << "not through the creature";
    }
    // Staying between the walls is not enough: the replayed steps must also end exactly on the
    // target.
    EXPECT_EQ(x, 1006);
    EXPECT_EQ(y, 1000);
}

} // namespace
} // namespace velmo::minimap
