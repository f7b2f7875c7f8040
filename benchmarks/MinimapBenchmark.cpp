// The minimap's hot paths: the path search over the whole 221 x 221 window of a map with
// obstacles, where no way exists (an enclosed goal ends the search at once; an enclosed start
// makes it visit every reachable field first); a floor change that records every field the
// world map holds on the new floor; the merge of one tile read from disk; and the import of an
// older client's automap folder.
#include <memory>
#include <vector>
#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include "input/pathsearch/PathSearch.h"
#include "shared/TClockService.h"
#include "shared/TFileSystemHelper.h"
#include "velmoshared/TVelmoFileSystemHelper.h"
#include "worldmap/IWorldMapAppearanceInstance.h"
#include "worldmap/TAppearanceTypeFlags.h"
#include "worldmap/TWorldMapCuboid.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapStorage.h"
#include "minimap/TMinimapDiskIOAsync.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapTileStorage.h"
#include "minimap/TStandAloneClientMinimapConverter.h"

using namespace velmo;

namespace {

constexpr int s_StartX = 32000;
constexpr int s_StartY = 31800;

/// Known ground all over the window, a wall every seventh field of every third row, and a ring
/// of walls around the field at (dx, dy) from the start.
void fillWindow(minimap::TMinimapTileStorage &Storage, int RingDx, int RingDy)
{
    for (int y = -110; y <= 110; ++y) {
        for (int x = -110; x <= 110; ++x) {
            const bool obstacle = y % 3 == 0 && x % 7 == 0 && (x != 0 || y != 0);
            const bool ring = std::max(std::abs(x - RingDx), std::abs(y - RingDy)) == 1;
            Storage.setFieldData({s_StartX + x, s_StartY + y, 7}, QColor(0, 153, 0), 100 + (x * y) % 50,
                                 obstacle || ring, false);
        }
    }
}

void enclosedSearch(benchmark::State &State, int RingDx, int RingDy, int GoalDx, int GoalDy)
{
    minimap::TMinimapTileStorage storage;
    fillWindow(storage, RingDx, RingDy);
    std::vector<int> steps;
    for (auto _ : State) {
        steps.clear();
        const int result = input::findPathToCoordinate(s_StartX, s_StartY, 7, s_StartX + GoalDx, s_StartY + GoalDy, 7,
                                                       false, steps, true, storage);
        if (result != input::PathSearchNoWay) {
            State.SkipWithError("expected no way");
        }
        benchmark::DoNotOptimize(steps.data());
    }
}

void BM_PathSearchEnclosedGoal(benchmark::State &State)
{
    enclosedSearch(State, 100, 100, 100, 100);
}
BENCHMARK(BM_PathSearchEnclosedGoal)->Unit(benchmark::kMicrosecond);

void BM_PathSearchEnclosedStart(benchmark::State &State)
{
    enclosedSearch(State, 0, 0, 100, 100);
}
BENCHMARK(BM_PathSearchEnclosedStart)->Unit(benchmark::kMicrosecond);

class TGround : public worldmap::IWorldMapAppearanceInstance
{
public:
    TGround()
    {
        m_Flags.m_Ground = true;
        m_Flags.m_Waypoints = 120;
        m_Flags.m_AutomapColor = QColor(0, 153, 0);
    }
    const worldmap::TAppearanceTypeFlags &getAppearanceTypeFlags() const override { return m_Flags; }
    void updateAnimation(shared::TMilliseconds) override {}
    quint8 getElevation() const override { return 0; }
    void setElevation(quint8) override {}
    bool isCreatureInstance() const override { return false; }

private:
    worldmap::TAppearanceTypeFlags m_Flags;
};

/// The map the server sends around a player on the surface: 18 x 14 fields on each of floors 0
/// to 7; the change to floor 7 records its 252 fields.
void BM_FloorChange(benchmark::State &State)
{
    auto worldMap = std::make_shared<worldmap::TWorldMapStorage>(nullptr, std::make_shared<shared::TClockService>());
    const auto ground = std::make_shared<TGround>();
    // Lower floors lie one field further up and left in the map's perspective.
    worldMap->setStoredVolume(worldmap::TWorldMapCuboid({s_StartX + 7, s_StartY + 7, 0}, {18, 14, 8}));
    for (int z = 0; z <= 7; ++z) {
        for (int y = 0; y < 14; ++y) {
            for (int x = 0; x < 18; ++x) {
                worldMap->getOrCreateField({s_StartX + 7 - z + x, s_StartY + 7 - z + y, z})->setAppearanceInstances({ground});
            }
        }
    }
    minimap::TMinimapTileStorage storage;
    storage.setWorldMapStorage(worldMap);
    for (auto _ : State) {
        storage.setCurrentFloor(6);
        storage.setCurrentFloor(7);
    }
    State.SetLabel("two floor changes per iteration");
}
BENCHMARK(BM_FloorChange)->Unit(benchmark::kMicrosecond);

void BM_TileMerge(benchmark::State &State)
{
    minimap::TMinimapTile fromDisk({32000, 31744, 7});
    for (int y = 0; y < minimap::MinimapTileSize; ++y) {
        for (int x = 0; x < minimap::MinimapTileSize; ++x) {
            fromDisk.setColorAndWaypointCost({32000 + x, 31744 + y, 7}, QColor(0, 153, 0), 100, (x + y) % 5 == 0);
        }
    }
    for (auto _ : State) {
        State.PauseTiming();
        minimap::TMinimapTile inMemory({32000, 31744, 7});
        for (int x = 0; x < 18; ++x) {
            inMemory.setColorAndWaypointCost({32100 + x, 31800, 7}, QColor(153, 0, 0), 90, false);
        }
        State.ResumeTiming();
        inMemory.mergeLoadedTile(fromDisk);
        benchmark::DoNotOptimize(inMemory.waypointCostAt({32000, 31744, 7}));
    }
}
BENCHMARK(BM_TileMerge)->Unit(benchmark::kMicrosecond);

/// The merge as the storage runs it when the file arrives: the tile, then its known costs into
/// the waypoint-cost map that the path search reads.
void BM_TileMergeIntoStorage(benchmark::State &State)
{
    minimap::TMinimapTile written({32000, 31744, 7});
    for (int y = 0; y < minimap::MinimapTileSize; ++y) {
        for (int x = 0; x < minimap::MinimapTileSize; ++x) {
            written.setColorAndWaypointCost({32000 + x, 31744 + y, 7}, QColor(0, 153, 0), 100, (x + y) % 5 == 0);
        }
    }
    const minimap::TMinimapTile fromDisk({32000, 31744, 7}, written.colorImage(), written.waypointCostImage());
    for (auto _ : State) {
        State.PauseTiming();
        auto storage = std::make_unique<minimap::TMinimapTileStorage>();
        storage->setFieldData({32100, 31800, 7}, QColor(153, 0, 0), 90, false, false);
        State.ResumeTiming();
        storage->loadingMinimapTileSucceeded(fromDisk);
        State.PauseTiming();
        storage.reset();
        State.ResumeTiming();
    }
}
BENCHMARK(BM_TileMergeIntoStorage)->Unit(benchmark::kMicrosecond);

/// The first start of a player whose older client left an automap of Range(0) tile files, each
/// with ten markers: every file read, turned into a tile and written as two images, the markers
/// stored. Must take under 30 s for 1,000 files.
void BM_ImportLegacyAutomap(benchmark::State &State)
{
    QTemporaryDir legacy;
    QByteArray file(2 * 256 * 256, '\0');
    for (int i = 0; i < file.size() / 2; ++i) {
        file[i] = static_cast<char>(i % 7 ? 12 : 0);
        file[file.size() / 2 + i] = static_cast<char>(i % 11 ? 100 : 255);
    }
    QDataStream markers(&file, QIODevice::Append);
    markers.setByteOrder(QDataStream::LittleEndian);
    markers << quint32(10);
    const int files = static_cast<int>(State.range(0));
    for (int i = 0; i < files; ++i) {
        const int column = 100 + i % 40;
        const int row = 100 + i / 40;
        QByteArray bytes = file;
        QDataStream stream(&bytes, QIODevice::Append);
        stream.setByteOrder(QDataStream::LittleEndian);
        for (quint32 m = 0; m < 10; ++m) {
            stream << quint32(column * 256 + m) << quint32(row * 256 + m) << m << quint16(4);
            stream.writeRawData("mark", 4);
        }
        QFile out(legacy.filePath(QStringLiteral("%1%2%3.map").arg(column, 3, 10, QLatin1Char('0')).arg(row, 3, 10, QLatin1Char('0')).arg(7, 2, 10, QLatin1Char('0'))));
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
    }
    for (auto _ : State) {
        QTemporaryDir base;
        auto helper = std::make_shared<shared::TVelmoFileSystemHelper>(QDir(base.path()),
                                                                       std::make_shared<shared::TFileSystemHelper>());
        auto diskIO = std::make_shared<minimap::TMinimapDiskIOAsync>(helper);
        auto tileStorage = std::make_shared<minimap::TMinimapTileStorage>();
        auto markerStorage = std::make_shared<minimap::TMinimapMarkerStorage>();
        minimap::TStandAloneClientMinimapConverter(tileStorage, markerStorage, diskIO).readAutomapDirectory(legacy.path());
        if (markerStorage->markers().size() != static_cast<std::size_t>(files) * 10) {
            State.SkipWithError("markers lost");
        }
    }
}
BENCHMARK(BM_ImportLegacyAutomap)->Arg(1000)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
