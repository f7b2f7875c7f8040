// Unpacking a 4 MiB compressed blob with our codec next to liblzma decoding the same stream on
// its own, so the overhead of the codec shows. The .lzma stream is written to the temporary
// folder (see the "lzma_file" context line) for a comparison with `xz -d` on the same bytes.
#include <vector>
#include <benchmark/benchmark.h>
#include "LzmaBenchmarkHelpers.h"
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

void BM_UnpackLzmaBlob(benchmark::State &state)
{
    const QByteArray &blob = fixture().m_Blob;
    for (auto _ : state) {
        QByteArray unpacked = TCompressedBlobCodec::unpack(blob);
        benchmark::DoNotOptimize(unpacked.data());
        if (unpacked.size() != PayloadSize) {
            state.SkipWithError("blob did not unpack");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * PayloadSize);
}

void BM_LiblzmaAloneDecoder(benchmark::State &state)
{
    runLiblzmaDecode(state, fixture());
    state.SetBytesProcessed(state.iterations() * PayloadSize);
}

BENCHMARK(BM_UnpackLzmaBlob)->Unit(benchmark::kMillisecond)->MinTime(2.0);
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
