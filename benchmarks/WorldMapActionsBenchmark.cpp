// The world-map game-action provider answering what can be done under the mouse, as the map
// window asks it every frame: a full view (every floor of the 18 x 14 field area, ten objects a
// field) with 50 creatures, the point moving over the player's floor. Target: under 0.2 ms a
// call on one core.
#include <memory>
#include <vector>
#include <benchmark/benchmark.h>
#include "appearances/AppearanceTestSupport.h"
#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearanceInstanceTracker.h"
#include "appearances/TAppearancesManager.h"
#include "appearances/TCreaturePlaceholderAppearanceInstance.h"
#include "appearances/TObjectAppearanceInstance.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "creatures/TCreatureStorage.h"
#include "effects/TEffectStorage.h"
#include "input/TGenericObjectGameActionProvider.h"
#include "renderer/TRenderVolumeProvider.h"
#include "renderer/TWorldMapGameActionProvider.h"
#include "renderer/TWorldMapPicker.h"
#include "renderer/TWorldMapRenderProvider.h"
#include "shared/TClockService.h"
#include "worldmap/TAmbientLightStorage.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapViewport.h"

using namespace velmo;
using namespace velmo::worldmap;
namespace proto = velmo::appearances::test::proto;

namespace {

// The ground plus the nine ids from FirstObject to LastObject make the ten objects of a field. The
// catalogue and the view both loop over this range, so a changed bound alters the load on every
// field.
constexpr quint16 Ground = 100;
constexpr quint16 FirstObject = 101;
constexpr quint16 LastObject = 109;
constexpr int Creatures = 50;

// Describes the objects in memory and loads them through the test support. The flags follow from
// the id: 102, 104, 106 and 108 can be taken, 102, 105 and 108 can be used, only 109 is a
// container, and 101, 103 and 107 have none of the three.
std::shared_ptr<appearances::TAppearancesManager> catalogue()
{
    proto::Appearances catalogue;
    proto::Appearance ground = appearances::test::simpleAppearance(Ground);
    // Asking for the mutable bank message also marks it as present, which sets the ground apart
    // from the objects below.
    ground.mutable_flags()->mutable_bank()->set_waypoints(100);
    *catalogue.add_object() = ground;
    for (quint16 id = FirstObject; id <= LastObject; ++id) {
        proto::Appearance object = appearances::test::simpleAppearance(id);
        // A mix of what the rules ask about: takeable, usable, containers.
        object.mutable_flags()->set_take(id % 2 == 0);
        object.mutable_flags()->set_usable(id % 3 == 0);
        object.mutable_flags()->set_container(id == LastObject);
        *catalogue.add_object() = object;
    }
    return appearances::test::loadedManager(catalogue);
}

/// Every floor drawn, the player on floor 7.
class TFullRenderVolumeProvider : public renderer::TRenderVolumeProvider
{
public:
    // The viewport only goes to the base class; the overrides answer from the fixed Volume, so
    // moving the viewport does not change them.
    TFullRenderVolumeProvider(std::shared_ptr<TWorldMapViewport> pViewport, TWorldMapCuboid Volume)
        : TRenderVolumeProvider(std::move(pViewport), nullptr), m_Volume(Volume)
    {
    }
    TWorldMapCuboid getRenderVolume() const override { return m_Volume; }
    // A single floor, unlike the render volume with its eight.
    TWorldMapCuboid getVisibleArea() const override { return {m_Volume.originOfBottomFloor(), {18, 14, 1}}; }
    qint32 getPlayerFloor() const override { return 7; }

private:
    TWorldMapCuboid m_Volume;
};

// The members are initialised in the order they are declared, before the constructor body runs.
// Each one uses those above it, so moving a member up past what it takes would hand over an
// uninitialised object.
struct TFullView
{
    TFullView()
    {
        // Floor 7 starts at 108 - 7 = 101 on both axes; adding half of 18 and half of 14 gives its
        // middle, field (110, 108).
        m_pViewport->setCenterField({101 + 9, 101 + 7, 7});
        m_pStorage->setStoredVolume(m_Volume);
        const TWorldMapCoordinate origin = m_Volume.getOrigin();
        // Each floor down starts one field further to the left and top: floor 0 covers x 108 to
        // 125, floor 7 covers x 101 to 118. That makes 8 x 18 x 14 = 2,016 fields with 20,160
        // objects.
        for (qint32 z = 0; z < 8; ++z) {
            for (qint32 x = origin.getX() - z; x < origin.getX() - z + 18; ++x) {
                for (qint32 y = origin.getY() - z; y < origin.getY() - z + 14; ++y) {
                    const TWorldMapCoordinate field(x, y, z);
                    TAppearanceInstanceStack stack{m_pFactory->createObjectInstance(Ground, field, 0)};
                    for (quint16 id = FirstObject; id <= LastObject; ++id)
                        stack.push_back(m_pFactory->createObjectInstance(id, field, 0));
                    m_pStorage->getOrCreateField(field)->setAppearanceInstances(stack);
                }
            }
        }
        // Id 1 belongs to the first creature of the loop below, since ids are index + 1.
        m_pCreatures->setPlayerCreatureId(1);
        for (quint32 index = 0; index < Creatures; ++index) {
            // Fills rows of 18 with two rows left free between them: index 0 stands at (101, 101),
            // index 18 at (101, 104) and index 49 at (114, 107). The division comes first, so 49 /
            // 18 * 3 is 6.
            const TWorldMapCoordinate field(origin.getX() - 7 + static_cast<qint32>(index % 18),
                                            origin.getY() - 7 + static_cast<qint32>(index / 18 * 3), 7);
            auto pCreature = m_pCreatures->createCreature(index + 1);
            pCreature->setCreatureType(index % 3 == 0 ? 0 : 1);
            pCreature->setPosition(field);
            // The creature's own position and its place in the map storage are set separately and
            // must name the same field.
            m_pStorage->placeCreatureInstance(pCreature->getPlaceholderInstance(), field);
        }
    }

    std::shared_ptr<appearances::TAppearancesManager> m_pManager = catalogue();
    std::shared_ptr<appearances::TAppearanceInstanceTracker> m_pTracker =
        std::make_shared<appearances::TAppearanceInstanceTracker>(m_pManager->getSpritesheetMapping());
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory =
        std::make_shared<appearances::TAppearanceInstanceFactory>(m_pManager, m_pTracker);
    TWorldMapCuboid m_Volume{{108, 108, 0}, {18, 14, 8}};
    std::shared_ptr<TWorldMapViewport> m_pViewport = std::make_shared<TWorldMapViewport>();
    std::shared_ptr<TWorldMapStorage> m_pStorage = std::make_shared<TWorldMapStorage>(
        std::make_shared<creatures::TCreatureMovementSpeedCalculator>(), std::make_shared<shared::TClockService>());
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatures = std::make_shared<creatures::TCreatureStorage>(m_pFactory);
    std::shared_ptr<TFullRenderVolumeProvider> m_pVolume =
        std::make_shared<TFullRenderVolumeProvider>(m_pViewport, m_Volume);
    std::shared_ptr<TWorldMapRenderProvider> m_pRenderProvider = std::make_shared<TWorldMapRenderProvider>(
        m_pVolume, m_pStorage, std::make_shared<TAmbientLightStorage>(), std::make_shared<effects::TEffectStorage>(10),
        std::make_shared<config::TClientOptions>(nullptr), m_pTracker);
    TWorldMapGameActionProvider m_Provider{
        std::make_shared<TWorldMapPicker>(m_pVolume, m_pRenderProvider, m_pStorage),
        std::make_shared<input::TGenericObjectGameActionProvider>(m_pCreatures, nullptr, nullptr, nullptr)};
};

// The view is built once, ahead of the timed loop, so only the queries count.
void BM_ActionsUnderTheMouse(benchmark::State &state)
{
    TFullView view;
    const TWorldMapCoordinate topLeft = view.m_Volume.originOfBottomFloor();
    qint32 step = 0;
    std::size_t actions = 0;
    for (auto _ : state) {
        // A new spot of the player's floor each call, as a moving mouse gives.
        const qint32 x = (topLeft.getX() + 7 + step % 18) * 32 + 16;
        // The column advances with each call and the row after every 18, so step 20 is column 2 of
        // row 1 and all 252 fields are visited before the walk repeats. Adding 7 makes up for the
        // shift of floor 7, 32 is the width of a field in pixels, and 16 aims at its middle.
        const qint32 y = (topLeft.getY() + 7 + (step / 18) % 14) * 32 + 16;
        ++step;
        const input::TGameActionList list = view.m_Provider.collectGameActions(x, y);
        actions += list.size();
        benchmark::DoNotOptimize(list.data());
    }
    // The sum is divided by the number of iterations, so the counter does not depend on how long
    // the benchmark ran.
    state.counters["actions per call"] = benchmark::Counter(static_cast<double>(actions), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ActionsUnderTheMouse)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
