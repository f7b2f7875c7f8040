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
// Last, a real sheet of the widest kind asked for while a hostile sheet decodes, against the same
// sheet alone: what a hostile sheet may hold of the memory all decodes share must not make it wait.
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <benchmark/benchmark.h>
#include "assetgenerator/TCompressedBlobWriter.h"
#include "shared/CompressedBlobDecoders.h"
#include "shared/TCancellation.h"
#include "shared/TCompressedBlobCodec.h"
#include "shared/TLZMACompressedReadOnlyMemoryBlob.h"
#include "shared/TMemoryBudget.h"
#include "sprites/TSpritesheetDecompressor.h"

using velmo::shared::TCancellation;
using velmo::shared::TCompressedBlobCodec;
using velmo::shared::TLZMACompressedReadOnlyMemoryBlob;
using velmo::shared::TMemoryBudget;
using velmo::sprites::TCompressedSpritesheetPointer;
using velmo::sprites::TSpritesheetDecompressor;
using velmo::sprites::TSpritesheetPointer;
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

/// A 16-bit plain PPM sheet of 3.5 MB, as wide as a sheet's file gets: 384 x 384 pixels of
/// colours that differ, each channel written in eight characters.
QByteArray widestSheetFile()
{
    QByteArray file = "P3\n384 384\n65535\n";
    quint32 state = 12345;
    for (int channel = 0; channel < 384 * 384 * 3; ++channel) {
        state = state * 1103515245u + 12345u;
        file += QByteArray::number(state >> 16).rightJustified(7, ' ') + (channel % 24 == 23 ? '\n' : ' ');
    }
    return file;
}

/// A hostile sheet as long as a sheet may be whose model has a hashed table of 2^(bits) x 64 bytes
/// and whose context program loops a million times for each byte: it decodes for a minute and
/// more, holding its model's memory, and stops after the byte it is on once cancelled.
TCompressedSpritesheetPointer hostileSheet(int bits)
{
    const QByteArray stream = TCompressedBlobWriter::compressZpaqModel(
        QByteArray(20000, '\0'), "comp 0 0 0 0 1 0 icm " + QByteArray::number(bits),
        "a= 1 a<<= 20 do a-- a> 0 while halt", "");
    return std::make_shared<TLZMACompressedReadOnlyMemoryBlob>(
        TCompressedBlobWriter::wrap(TCompressedBlobCodec::Zpaq, TSpritesheetDecompressor::MaxSheetFileBytes, stream));
}

/// The widest sheet file packed by level 5, decoded as the client's pool decodes a sheet, alone
/// (argument 0) or asked for while a hostile sheet decodes whose model has a hashed table of
/// 2^(argument) x 64 bytes: 22 (256 MiB), which leaves no room for the sheet's model beside it,
/// and 21 (128 MiB), the largest such table a sheet's model may have. The time is the sheet's,
/// from its request to its image; "hostile_held" is 1 when the hostile sheet still decoded once
/// the sheet was done, 0 when it had been refused or had spent its work by then.
void BM_SheetBesideHostileSheet(benchmark::State &state)
{
    static const auto sheet =
        std::make_shared<TLZMACompressedReadOnlyMemoryBlob>(TCompressedBlobWriter::packZpaq(widestSheetFile(), '5'));
    TMemoryBudget &budget = velmo::shared::blobdecoders::zpaqModelMemoryBudget();
    const int bits = static_cast<int>(state.range(0));
    bool held = false;
    for (auto _ : state) {
        TCancellation cancellation;
        std::future<TSpritesheetPointer> hostile;
        if (bits > 0) {
            hostile = std::async(std::launch::async, [&] {
                return TSpritesheetDecompressor::decodeSpritesheet(hostileSheet(bits),
                                                                   TSpritesheetDecompressor::MaxSheetFileBytes,
                                                                   &cancellation);
            });
            while (budget.reserved() == 0 && hostile.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
            }
        }
        const auto start = std::chrono::steady_clock::now();
        const TSpritesheetPointer image = TSpritesheetDecompressor::decodeSpritesheet(
            sheet, TSpritesheetDecompressor::MaxSheetFileBytes, &cancellation);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        held = bits > 0 && hostile.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
        cancellation.cancel();
        if (hostile.valid()) {
            hostile.wait();
        }
        while (budget.reserved() > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (!image || image->isNull()) {
            state.SkipWithError("the sheet did not decode");
            break;
        }
    }
    state.counters["hostile_held"] = held ? 1 : 0;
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

BENCHMARK(BM_SheetBesideHostileSheet)
    ->Arg(0)
    ->Arg(22)
    ->Arg(21)
    ->Unit(benchmark::kSecond)
    ->UseManualTime()
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
