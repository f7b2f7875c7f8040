// The per-frame cost of open containers full of animated objects: the storage's advance, and
// what the container windows then do with it (render infos into their slot objects).
#include <memory>
#include <vector>
#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QJsonDocument>
#include "assetgenerator/TSyntheticAppearanceCatalogue.h"
#include "assetgenerator/TSyntheticAssetGenerator.h"
#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearanceInstanceTracker.h"
#include "appearances/TAppearancesManager.h"
#include "appearances/TObjectAppearanceInstance.h"
#include "assets/TContentCatalog.h"
#include "container/TContainer.h"
#include "container/TContainerRenderProvider.h"
#include "container/TContainerSlotQmlInformation.h"
#include "container/TContainerStorage.h"

using namespace velmo;

namespace {

// 32 containers of 36 slots make 1152 animated objects, each started apart within its container
// only: slot n begins at the same offset in all 32.
constexpr int Containers = 32;
constexpr int SlotsPerContainer = 36;

// Builds the factory from generated data alone. The catalogue is parsed first because both loading
// steps take its spritesheet metadata manager, and the tracker comes last because it takes the
// spritesheet mapping of the loaded appearances.
std::shared_ptr<appearances::TAppearanceInstanceFactory> generatedFactory()
{
    assets::TContentCatalog catalog;
    catalog.parse(QJsonDocument(tools::TSyntheticAssetGenerator::catalogEntries()));
    auto pAppearances = std::make_shared<appearances::TAppearancesManager>();
    pAppearances->loadAppearances(
        tools::TSyntheticAppearanceCatalogue::serialise(tools::TSyntheticAppearanceCatalogue::standardCatalogue()),
        catalog.spritesheetsMetadataManager());
    pAppearances->completeLoading(catalog.spritesheetsMetadataManager().get());
    return std::make_shared<appearances::TAppearanceInstanceFactory>(
        pAppearances, std::make_shared<appearances::TAppearanceInstanceTracker>(pAppearances->getSpritesheetMapping()));
}

// Container ids run from 0 to 31 without gaps. advanceIntoSlotObjects computes its slot object
// index from the id, so other ids would need another mapping there.
std::shared_ptr<container::TContainerStorage> fullStorage(appearances::TAppearanceInstanceFactory &Factory)
{
    auto pStorage = std::make_shared<container::TContainerStorage>();
    for (int id = 0; id < Containers; ++id) {
        std::vector<container::TContainer::TObject> objects;
        for (int slot = 0; slot < SlotsPerContainer; ++slot) {
            // Started apart, so that the objects do not all change their phase in the same frame.
            objects.push_back(Factory.createObjectInstance(tools::TSyntheticAppearanceCatalogue::AnimatedObject,
                                                           worldmap::TWorldMapCoordinate(0, 0, 0), slot * 37));
        }
        // The objects are moved into the container, which is why the vector is made anew for each
        // id. Both counts passed equal the number of objects pushed above.
        pStorage->addContainer(std::make_shared<container::TContainer>(
            static_cast<container::TContainerID>(id), nullptr, "backpack", SlotsPerContainer, false, true, false,
            SlotsPerContainer, 0, std::move(objects)));
    }
    return pStorage;
}

// Nothing listens to containerUpdated here, so the time is that of the storage alone. The clock
// moves on 16 ms before each call, so the iterations pass 16, 32, 48 and so on.
void storageAdvance(benchmark::State &state)
{
    const auto pFactory = generatedFactory();
    const auto pStorage = fullStorage(*pFactory);
    qint64 time = 0;
    for (auto _ : state) {
        time += 16;
        pStorage->updateForNextFrame(shared::TMilliseconds(time));
    }
}
BENCHMARK(storageAdvance)->Unit(benchmark::kMicrosecond);

/// The advance and the container windows' slot objects, counting the sprite signals a frame.
void advanceIntoSlotObjects(benchmark::State &state)
{
    const auto pFactory = generatedFactory();
    const auto pStorage = fullStorage(*pFactory);
    container::TContainerRenderProvider provider(pStorage);
    std::vector<std::unique_ptr<container::TContainerSlotQmlInformation>> slotObjects;
    long spriteSignals = 0;
    for (int index = 0; index < Containers * SlotsPerContainer; ++index) {
        slotObjects.push_back(std::make_unique<container::TContainerSlotQmlInformation>());
        QObject::connect(slotObjects.back().get(),
                         &container::TContainerSlotQmlInformation::appearanceInstanceSpriteInfoWrapperChanged,
                         [&spriteSignals] { ++spriteSignals; });
    }
    // A lambda connected without a context object runs directly in the emitting call, so fetching
    // the render infos and setting them counts towards the timed updateForNextFrame.
    QObject::connect(pStorage.get(), &container::TContainerStorage::containerUpdated,
                     [&](container::TContainerID Id, bool IsNew) {
                         const container::TContainerRenderInfo info = provider.getContainerRenderInfo(Id, IsNew);
                         for (std::size_t slot = 0; slot < info.m_SlotRenderInfos.size(); ++slot) {
                             // The slot objects lie in one flat vector, container after container:
                             // slot 5 of container 2 is at 2 * 36 + 5 = 77, and the last slot of
                             // container 31 at 1151. This holds only while a container reports no
                             // more than 36 render infos.
                             slotObjects[Id * SlotsPerContainer + slot]->setSlotRenderInfo(info.m_SlotRenderInfos[slot]);
                         }
                     });
    qint64 time = 0;
    // An advance at time 0 before the timed loop lets the first filling of the slot objects happen
    // untimed; the count is then reset, so that only signals of the timed frames remain.
    pStorage->updateForNextFrame(shared::TMilliseconds(time));
    spriteSignals = 0;
    for (auto _ : state) {
        time += 16;
        pStorage->updateForNextFrame(shared::TMilliseconds(time));
    }
    // An average over all slots together: 5000 signals in 100 iterations would show as 50.
    state.counters["spriteSignalsPerFrame"] =
        benchmark::Counter(static_cast<double>(spriteSignals) / static_cast<double>(state.iterations()));
    state.counters["slots"] = Containers * SlotsPerContainer;
}
BENCHMARK(advanceIntoSlotObjects)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
