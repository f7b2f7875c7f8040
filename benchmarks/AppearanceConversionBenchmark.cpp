// The appearance catalogue's conversion at start-up, which the GUI thread waits for: 40,000
// generated types over the generated sheets, on one pool thread and on all cores, next to the
// protobuf parse of the same bytes, which is the floor of any conversion. The load (parse,
// conversion, completion) must take at most twice the parse; "xParse" is that ratio, both
// measured in this run, each by its fastest run, which on a busy machine is the one least
// disturbed. Freeing the manager is left out: it happens when the client quits.
#include <algorithm>
#include <chrono>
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
#include "velmoprotobuf/appearances.pb.h"

namespace {

using namespace velmo;

constexpr int TypeCount = 40000;

std::shared_ptr<sprites::TSpritesheetsMetadataManager> generatedSheets()
{
    assets::TContentCatalog catalog;
    catalog.parse(QJsonDocument(tools::TSyntheticAssetGenerator::catalogEntries()));
    return catalog.spritesheetsMetadataManager();
}

QByteArray catalogueBytes()
{
    return tools::TSyntheticAppearanceCatalogue::serialise(
        tools::TSyntheticAppearanceCatalogue::largeCatalogue(TypeCount));
}

/// Seconds of the fastest of a few parses.
double parseSeconds(const QByteArray &bytes)
{
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
        const auto start = std::chrono::steady_clock::now();
        protobuf::appearances::Appearances catalogue;
        catalogue.ParseFromArray(bytes.constData(), bytes.size());
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

void catalogueConversion(benchmark::State &state)
{
    const QByteArray bytes = catalogueBytes();
    const auto pSheets = generatedSheets();
    QThreadPool::globalInstance()->setMaxThreadCount(static_cast<int>(state.range(0)));
    double fastestLoad = 1e9;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto pManager = std::make_unique<appearances::TAppearancesManager>();
        pManager->loadAppearances(bytes, pSheets);
        pManager->completeLoading(pSheets.get());
        fastestLoad =
            std::min(fastestLoad, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.PauseTiming();
        pManager.reset();
        state.ResumeTiming();
    }
    const double parse = parseSeconds(bytes);
    state.counters["types"] = TypeCount;
    state.counters["bytes"] = bytes.size();
    state.counters["fastestMs"] = fastestLoad * 1000;
    state.counters["parseMs"] = parse * 1000;
    state.counters["xParse"] = fastestLoad / parse;
}

/// The protobuf parse alone, as the manager does it.
void catalogueParse(benchmark::State &state)
{
    const QByteArray bytes = catalogueBytes();
    for (auto _ : state) {
        auto pCatalogue = std::make_unique<protobuf::appearances::Appearances>();
        pCatalogue->ParseFromArray(bytes.constData(), bytes.size());
        state.PauseTiming();
        pCatalogue.reset();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(catalogueConversion)
    ->Arg(1)
    ->Arg(static_cast<int>(std::thread::hardware_concurrency()))
    ->ArgName("threads")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);
BENCHMARK(catalogueParse)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

BENCHMARK_MAIN();
