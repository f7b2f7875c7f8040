// The appearance catalogue's conversion at start-up, which the GUI thread waits for: 40,000
// generated types over the generated sheets, on one pool thread and on all cores.
#include <memory>
#include <thread>
#include <benchmark/benchmark.h>
#include <QJsonDocument>
#include <QThreadPool>
#include "assetgenerator/TSyntheticAppearanceCatalogue.h"
#include "assetgenerator/TSyntheticAssetGenerator.h"
#include "sprites/TSpritesheetsMetadataManager.h"
#include "appearances/TAppearancesManager.h"
#include "assets/TContentCatalog.h"

namespace {

using namespace velmo;

constexpr int TypeCount = 40000;

std::shared_ptr<sprites::TSpritesheetsMetadataManager> generatedSheets()
{
    assets::TContentCatalog catalog;
    catalog.parse(QJsonDocument(tools::TSyntheticAssetGenerator::catalogEntries()));
    return catalog.spritesheetsMetadataManager();
}

void catalogueConversion(benchmark::State &state)
{
    const QByteArray bytes =
        tools::TSyntheticAppearanceCatalogue::serialise(tools::TSyntheticAppearanceCatalogue::largeCatalogue(TypeCount));
    const auto pSheets = generatedSheets();
    QThreadPool::globalInstance()->setMaxThreadCount(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        appearances::TAppearancesManager manager;
        manager.loadAppearances(bytes, pSheets);
        manager.completeLoading(pSheets.get());
        benchmark::DoNotOptimize(manager.getMarketAppearances().size());
    }
    state.counters["types"] = TypeCount;
    state.counters["bytes"] = bytes.size();
}

} // namespace

BENCHMARK(catalogueConversion)
    ->Arg(1)
    ->Arg(static_cast<int>(std::thread::hardware_concurrency()))
    ->ArgName("threads")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

BENCHMARK_MAIN();
