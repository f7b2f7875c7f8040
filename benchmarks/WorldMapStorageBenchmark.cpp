// The world-map storage as the map messages drive it, with the renderer's two lookup caches
// listening: a full map of every floor around the player (after a teleport, so all fields are
// new and all old ones go), and one step of the player, which drops the column or row that left
// the view and fills the one that came in. The field count is in each name; the time per field
// should stay flat from the underground area to the surface and from a step to a full map.
#include <memory>
#include <string>
#include <vector>
#include <benchmark/benchmark.h>
#include "shared/TClockService.h"
#include "worldmap/IWorldMapAppearanceInstance.h"
#include "worldmap/TAppearanceTypeFlags.h"
#include "worldmap/TCacheForWorldmapStorageLookupMembers.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapStorage.h"
#include "worldmap/WorldMapAreas.h"
#include "worldmap/WorldMapConstants.h"

using namespace velmo;
using namespace velmo::worldmap;

namespace {

class TPlainInstance : public IWorldMapAppearanceInstance
{
public:
    explicit TPlainInstance(TAppearanceTypeFlags Flags) : m_Flags(std::move(Flags)) {}
    const TAppearanceTypeFlags &getAppearanceTypeFlags() const override { return m_Flags; }
    void updateAnimation(shared::TMilliseconds) override {}
    quint8 getElevation() const override { return m_Elevation; }
    void setElevation(quint8 Elevation) override { m_Elevation = Elevation; }
    bool isCreatureInstance() const override { return false; }

private:
    TAppearanceTypeFlags m_Flags;
    quint8 m_Elevation = 0;
};

/// A ground, a border and an item: a typical field.
TAppearanceInstanceStack typicalStack()
{
    TAppearanceTypeFlags ground;
    ground.m_Ground = true;
    ground.m_Waypoints = 100;
    TAppearanceTypeFlags border;
    border.m_Clip = true;
    TAppearanceTypeFlags item;
    item.m_Elevation = 8;
    return {std::make_shared<TPlainInstance>(ground), std::make_shared<TPlainInstance>(border),
            std::make_shared<TPlainInstance>(item)};
}

/// A session's storage with the render provider's caches, and the map walk of the protocol.
class TMapFeeder
{
public:
    TMapFeeder()
        : m_pStorage(std::make_shared<TWorldMapStorage>(nullptr, std::make_shared<shared::TClockService>())),
          m_HasGround(m_pStorage, [this](const TWorldMapCoordinate &c) { return m_pStorage->hasGround(c); }),
          m_IsTranslucent(m_pStorage, [this](const TWorldMapCoordinate &c) { return m_pStorage->isTranslucent(c); }),
          m_Stack(typicalStack())
    {
    }

    /// Moves the stored volume to Centre and fills the fields of Area.
    void apply(const TWorldMapCoordinate &Centre, const TWorldMapCuboid &Area)
    {
        m_pStorage->setStoredVolume(mapVolumeAroundCoordinate(Centre));
        const TWorldMapExtent extent = Area.getExtent();
        const unsigned count = static_cast<unsigned>(extent.getX() * extent.getY() * extent.getZ());
        for (unsigned index = 0; index < count; ++index) {
            const TWorldMapCoordinate coordinate = Centre.getZ() > SurfaceFloor
                                                       ? Area.fieldCoordinateFromIndexTopFloorFirst(index)
                                                       : Area.fieldCoordinateFromIndexBottomFloorFirst(index);
            if (const auto field = m_pStorage->getOrCreateField(coordinate))
                field->setAppearanceInstances(m_Stack);
        }
    }

private:
    std::shared_ptr<TWorldMapStorage> m_pStorage;
    TCacheForWorldmapStorageLookupMembers m_HasGround;
    TCacheForWorldmapStorageLookupMembers m_IsTranslucent;
    TAppearanceInstanceStack m_Stack;
};

int fieldCount(const TWorldMapCuboid &Area)
{
    const TWorldMapExtent extent = Area.getExtent();
    return extent.getX() * extent.getY() * extent.getZ();
}

void fullMapAfterTeleport(benchmark::State &State, TWorldMapCoordinate Centre)
{
    TMapFeeder feeder;
    const TWorldMapCoordinate elsewhere = Centre + TWorldMapExtent(100, 0, 0);
    bool atCentre = false;
    for (auto _ : State) {
        const TWorldMapCoordinate &target = atCentre ? elsewhere : Centre;
        feeder.apply(target, fullMapMessageVolume(target));
        atCentre = !atCentre;
    }
    State.counters["fields"] = fieldCount(fullMapMessageVolume(Centre));
}

/// Steps to and fro along one axis, so that every iteration is the same amount of work.
void stepOfThePlayer(benchmark::State &State, TWorldMapCoordinate Centre, bool Sideways)
{
    TMapFeeder feeder;
    feeder.apply(Centre, fullMapMessageVolume(Centre));
    const TWorldMapExtent forward = Sideways ? TWorldMapExtent(1, 0, 0) : TWorldMapExtent(0, 1, 0);
    bool forwardNext = true;
    for (auto _ : State) {
        if (forwardNext) {
            Centre = Centre + forward;
            feeder.apply(Centre, Sideways ? rightColumnMessageVolume(Centre) : bottomRowMessageVolume(Centre));
        } else {
            Centre = Centre - forward;
            feeder.apply(Centre, Sideways ? leftColumnMessageVolume(Centre) : topRowMessageVolume(Centre));
        }
        forwardNext = !forwardNext;
    }
    State.counters["fields"] = fieldCount(Sideways ? rightColumnMessageVolume(Centre) : bottomRowMessageVolume(Centre));
}

void registerFor(const TWorldMapCoordinate &Centre, const std::string &Where)
{
    const auto name = [](const char *What, const std::string &Place, const TWorldMapCuboid &Area) {
        return std::string(What) + "/" + Place + "/" + std::to_string(fieldCount(Area)) + "fields";
    };
    benchmark::RegisterBenchmark(name("FullMap", Where, fullMapMessageVolume(Centre)).c_str(), fullMapAfterTeleport,
                                 Centre)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(name("StepColumn", Where, rightColumnMessageVolume(Centre)).c_str(),
                                 stepOfThePlayer, Centre, true)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(name("StepRow", Where, bottomRowMessageVolume(Centre)).c_str(), stepOfThePlayer,
                                 Centre, false)
        ->Unit(benchmark::kMicrosecond);
}

} // namespace

int main(int argc, char **argv)
{
    registerFor({1000, 1000, 7}, "surface");
    registerFor({1000, 1000, 8}, "underground");
    registerFor({1000, 1000, 15}, "deepest");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
