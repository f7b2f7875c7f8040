// The creature storage keeps every creature the server has announced until the session ends,
// so a long session holds a great many. These measure what one stored creature costs in heap
// memory and how long an id lookup takes with 100,000 stored, for ids that exist and for ids
// that do not.
#include <malloc.h>
#include <random>
#include <vector>
#include <benchmark/benchmark.h>
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"

using namespace velmo;

namespace {

constexpr quint32 s_StoredCreatures = 100000;
// Server ids of creatures are large numbers, not 1, 2, 3; spread them like that.
constexpr quint32 s_FirstId = 0x10000000;
constexpr quint32 s_IdStride = 7;

std::size_t heapInUse()
{
    return mallinfo2().uordblks;
}

void fill(creatures::TCreatureStorage &storage)
{
    for (quint32 index = 0; index < s_StoredCreatures; ++index) {
        auto pCreature = storage.createCreature(s_FirstId + index * s_IdStride);
        pCreature->setName(QStringLiteral("creature number %1").arg(index));
    }
}

void BM_CreatureStorageMemoryPerCreature(benchmark::State &state)
{
    double bytesPerCreature = 0;
    for (auto _ : state) {
        const std::size_t before = heapInUse();
        auto pStorage = std::make_unique<creatures::TCreatureStorage>();
        fill(*pStorage);
        bytesPerCreature = double(heapInUse() - before) / s_StoredCreatures;
        state.PauseTiming();
        pStorage.reset();
        state.ResumeTiming();
    }
    state.counters["bytes_per_creature"] = bytesPerCreature;
    state.SetItemsProcessed(state.iterations() * s_StoredCreatures);
}
BENCHMARK(BM_CreatureStorageMemoryPerCreature)->Unit(benchmark::kMillisecond);

void BM_CreatureStorageLookup(benchmark::State &state)
{
    const bool stored = state.range(0) != 0;
    creatures::TCreatureStorage storage;
    fill(storage);
    std::mt19937 random(7);
    std::uniform_int_distribution<quint32> pick(0, s_StoredCreatures - 1);
    std::vector<quint32> ids(4096);
    for (quint32 &id : ids) {
        // One past a stored id is never stored, as the ids lie s_IdStride apart.
        id = s_FirstId + pick(random) * s_IdStride + (stored ? 0 : 1);
    }
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(storage.getCreature(ids[next]));
        next = (next + 1) % ids.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CreatureStorageLookup)->ArgName("stored")->Arg(1)->Arg(0);

} // namespace

BENCHMARK_MAIN();
