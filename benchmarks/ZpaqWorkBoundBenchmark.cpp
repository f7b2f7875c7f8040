// What a ZPAQ blob may cost against what the library's own slowest level costs on data of the
// same length. A hostile stream announces a length and then spends all the work that length
// allows: here a context program that loops within the caches, programs that walk a large H or
// M array at random, one dependent cache miss every few steps, in the context program and in the
// post-processor, and a model of many tables whose contexts are hashed at random, so that nearly
// every access misses the caches. Each is refused when its work is spent; the CPU time it took
// until then, per announced byte, stands beside level 5's on data of that length (the
// "cpu_per_announced_byte" counter): word-like text, which level 5 decodes fastest, and bytes
// that do not compress, on which its tables miss the caches as a hostile model's do. On text a
// stream that spends all its work should cost at most three times what level 5 costs (about
// twice on 100,000 bytes, three times on 1,000,000): the tests only check that it ends. The walks
// run over 16, 64, 128 and 256 MiB: the cost of a miss grows with the memory, within the free
// model set-up the largest array a stream may have is about 64 MiB, and what 100,000 bytes allow
// pays for setting up about 128 MiB more, but not 256 MiB.
#include <string>
#include <benchmark/benchmark.h>
#include "assetgenerator/TCompressedBlobWriter.h"
#include "shared/TCompressedBlobCodec.h"

using velmo::shared::TCompressedBlobCodec;
using velmo::tools::TCompressedBlobWriter;

namespace {

/// Word-like text, the same on every run.
QByteArray text(int size)
{
    QByteArray bytes;
    for (quint32 state = 12345; bytes.size() < size; state = state * 1103515245u + 12345u) {
        bytes += "word" + QByteArray::number((state >> 16) % 97) + ' ';
    }
    bytes.truncate(size);
    return bytes;
}

/// Bytes that do not compress, the same on every run.
QByteArray incompressible(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 state = 12345;
    for (char &byte : bytes) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<char>(state >> 24);
    }
    return bytes;
}

/// Unpacks the blob once per iteration; a hostile blob must come back unchanged.
void unpack(benchmark::State &state, const QByteArray &blob, bool decodes, int announced)
{
    for (auto _ : state) {
        const QByteArray unpacked = TCompressedBlobCodec::unpack(blob);
        if ((unpacked.size() == announced) != decodes) {
            state.SkipWithError(decodes ? "the blob did not decode" : "the hostile blob decoded");
            break;
        }
    }
    state.counters["cpu_per_announced_byte"] =
        benchmark::Counter(announced, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

/// The first argument is the announced length, the second 0 for text and 1 for bytes that do not
/// compress.
void BM_LevelFive(benchmark::State &state)
{
    const int length = static_cast<int>(state.range(0));
    const QByteArray data = state.range(1) == 0 ? text(length) : incompressible(length);
    unpack(state, TCompressedBlobWriter::packZpaq(data, '5'), true, length);
}

/// The context program walks H, 2^(second argument) words of four bytes: each step hashes the
/// word it reads into the address of the next.
void BM_ContextProgramWalk(benchmark::State &state)
{
    const int length = static_cast<int>(state.range(0));
    const QByteArray components = "comp " + QByteArray::number(static_cast<int>(state.range(1))) + " 0 0 0 1 0 cm 9 255";
    const QByteArray stream =
        TCompressedBlobWriter::compressZpaqModel("abc", components, "do hashd a=*d d=a forever halt", "");
    unpack(state, TCompressedBlobWriter::wrap(TCompressedBlobCodec::Zpaq, length, stream), false, length);
}

/// For reference, a context program that loops within the caches: the cheapest unit there is.
void BM_ContextProgramLoop(benchmark::State &state)
{
    const int length = static_cast<int>(state.range(0));
    const QByteArray stream =
        TCompressedBlobWriter::compressZpaqModel("abc", "comp 9 16 0 0 1 0 cm 9 255", "do a++ forever halt", "");
    unpack(state, TCompressedBlobWriter::wrap(TCompressedBlobCodec::Zpaq, length, stream), false, length);
}

/// The post-processor walks M, 2^(second argument) bytes, the same way.
void BM_PostProcessorWalk(benchmark::State &state)
{
    const int length = static_cast<int>(state.range(0));
    const QByteArray components = "comp 0 0 0 " + QByteArray::number(static_cast<int>(state.range(1))) + " 1 0 cm 9 255";
    const QByteArray stream =
        TCompressedBlobWriter::compressZpaqModel("abc", components, "halt", "pcomp ; do hash b=a forever halt");
    unpack(state, TCompressedBlobWriter::wrap(TCompressedBlobCodec::Zpaq, length, stream), false, length);
}

/// Sixteen SSE tables of 1 MiB (the costliest a unit of the components measured), each with a
/// context hashed from all bytes before, so that the tables together miss the caches. The
/// post-processor drops what the model decodes, and the stream holds more bytes than the
/// announced length pays for.
void BM_ModelAtRandom(benchmark::State &state)
{
    const int length = static_cast<int>(state.range(0));
    QByteArray components = "comp 5 0 0 0 16 0 const 128";
    QByteArray contexts;
    for (int i = 1; i < 16; ++i) {
        components += " " + QByteArray::number(i) + " sse 13 0 32 255";
        contexts += " d++ hashd";
    }
    const QByteArray stream = TCompressedBlobWriter::compressZpaqConfig(
        QByteArray(4 * length, '\0'), components + " hcomp d= 0" + contexts + " halt pcomp ; halt end");
    unpack(state, TCompressedBlobWriter::wrap(TCompressedBlobCodec::Zpaq, length, stream), false, length);
}

constexpr int Lengths[] = {4000, 100000, 1000000};

void lengths(benchmark::internal::Benchmark *benchmark)
{
    for (int length : Lengths) {
        benchmark->Args({length});
    }
}

void walks(benchmark::internal::Benchmark *benchmark, int wordBytes)
{
    for (int length : Lengths) {
        for (int megabytes : {16, 64, 128, 256}) {
            int bits = 20;
            while ((wordBytes << bits) < megabytes * 1024 * 1024) {
                ++bits;
            }
            benchmark->Args({length, bits});
        }
    }
}

BENCHMARK(BM_LevelFive)
    ->Apply([](benchmark::internal::Benchmark *benchmark) {
        for (int length : Lengths) {
            benchmark->Args({length, 0})->Args({length, 1});
        }
    })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_ContextProgramLoop)->Apply(lengths)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ModelAtRandom)->Apply(lengths)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ContextProgramWalk)
    ->Apply([](benchmark::internal::Benchmark *benchmark) { walks(benchmark, 4); })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_PostProcessorWalk)
    ->Apply([](benchmark::internal::Benchmark *benchmark) { walks(benchmark, 1); })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
