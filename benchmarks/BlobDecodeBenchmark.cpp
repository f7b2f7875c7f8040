// Unpacking a 4 MiB compressed blob with our codec next to liblzma decoding the same stream on
// its own, so the overhead of the codec shows; and the same payload packed as ZPAQ at two of its
// levels, for the cost of that codec against LZMA. The .lzma stream is written to the temporary
// folder (see the "lzma_file" context line) for a comparison with `xz -d` on the same bytes.
#include <map>
#include <vector>
#include <benchmark/benchmark.h>
#include "LzmaBenchmarkHelpers.h"
#include "assetgenerator/TCompressedBlobWriter.h"
#include "shared/TCompressedBlobCodec.h"

using velmo::shared::TCompressedBlobCodec;

namespace {

constexpr int PayloadSize = 4 * 1024 * 1024;

/// Word-like text: compresses about as well as sprite sheets and catalogues do, and is the same
/// on every run.
QByteArray makePayload()
{
    QByteArray bytes;
    bytes.reserve(PayloadSize + 32);
    quint32 state = 2463534242u;
    while (bytes.size() < PayloadSize) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        bytes += "w" + QByteArray::number(state % 4099, 36) + (state % 7 == 0 ? '\n' : ' ');
    }
    bytes.resize(PayloadSize);
    return bytes;
}

const TLzmaPayload &fixture()
{
    static const TLzmaPayload instance(makePayload(), QStringLiteral("velmo-blob-benchmark.lzma"));
    return instance;
}

/// The ZPAQ blob of the same payload, made once per level.
const QByteArray &zpaqBlob(char level)
{
    static std::map<char, QByteArray> blobs;
    auto found = blobs.find(level);
    if (found == blobs.end()) {
        found = blobs.emplace(level, velmo::tools::TCompressedBlobWriter::packZpaq(fixture().m_Payload, level)).first;
    }
    return found->second;
}

void unpackBlob(benchmark::State &state, const QByteArray &blob)
{
    for (auto _ : state) {
        QByteArray unpacked = TCompressedBlobCodec::unpack(blob);
        benchmark::DoNotOptimize(unpacked.data());
        if (unpacked.size() != PayloadSize) {
            state.SkipWithError("blob did not unpack");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * PayloadSize);
    state.counters["compressed_bytes"] = blob.size();
}

void BM_UnpackLzmaBlob(benchmark::State &state)
{
    unpackBlob(state, fixture().m_Blob);
}

/// The argument is libzpaq's level.
void BM_UnpackZpaqBlob(benchmark::State &state)
{
    unpackBlob(state, zpaqBlob(static_cast<char>('0' + state.range(0))));
}

void BM_LiblzmaAloneDecoder(benchmark::State &state)
{
    runLiblzmaDecode(state, fixture());
    state.SetBytesProcessed(state.iterations() * PayloadSize);
}

BENCHMARK(BM_UnpackLzmaBlob)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_UnpackZpaqBlob)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_LiblzmaAloneDecoder)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::AddCustomContext("lzma_file", fixture().m_LzmaFilePath.toStdString());
    benchmark::AddCustomContext("compressed_bytes", std::to_string(fixture().m_Lzma.size()));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
