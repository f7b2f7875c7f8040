// Translating a recorded stream of server messages: full maps with grounds, objects and
// creatures, map rows, creature moves and updates, and chat texts. Reports bytes and messages per
// second; the stream is the same pattern repeated, so its length must not change the rate.
#include <benchmark/benchmark.h>
#include "MixedServerStream.h"

namespace {

using namespace velmo;

void BM_TranslateMixedStream(benchmark::State &state)
{
    benchmarks::TStreamWriter stream;
    for (int pattern = 0; pattern < state.range(0); ++pattern) {
        benchmarks::writeMixedPattern(stream, 0x10000000u + static_cast<quint32>(pattern) * 1000);
    }
    benchmarks::translateStream(state, stream.bytes(), stream.messages());
}

} // namespace

BENCHMARK(BM_TranslateMixedStream)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
