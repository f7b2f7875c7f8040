// Unpacking a 4 MiB compressed blob with our codec next to liblzma decoding the same stream on
// its own, so the overhead of the codec shows. The .lzma stream is written to the temporary
// folder (see the "lzma_file" context line) for a comparison with `xz -d` on the same bytes.
#include <vector>
#include <benchmark/benchmark.h>
#include <lzma.h>
#include <QDir>
#include <QFile>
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

/// The classic .lzma layout, as `xz --format=lzma -6` writes it.
QByteArray compressLzmaAlone(const QByteArray &payload)
{
    lzma_options_lzma options;
    lzma_lzma_preset(&options, 6);
    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_alone_encoder(&stream, &options) != LZMA_OK) {
        return {};
    }
    QByteArray out(payload.size() + payload.size() / 2 + 1024, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<const uint8_t *>(payload.constData());
    stream.avail_in = static_cast<size_t>(payload.size());
    stream.next_out = reinterpret_cast<uint8_t *>(out.data());
    stream.avail_out = static_cast<size_t>(out.size());
    while (lzma_code(&stream, LZMA_FINISH) == LZMA_OK) {
    }
    out.resize(static_cast<int>(stream.total_out));
    lzma_end(&stream);
    return out;
}

QByteArray varint(quint32 value)
{
    QByteArray bytes;
    while (value >= 0x80) {
        bytes.append(static_cast<char>((value & 0x7f) | 0x80));
        value >>= 7;
    }
    bytes.append(static_cast<char>(value));
    return bytes;
}

struct TFixture
{
    TFixture()
    {
        m_Payload = makePayload();
        m_Lzma = compressLzmaAlone(m_Payload);
        m_Blob = QByteArray(1, 0x70) + QByteArray(1, TCompressedBlobCodec::LzmaAlone)
            + varint(static_cast<quint32>(m_Payload.size())) + varint(static_cast<quint32>(m_Lzma.size())) + m_Lzma;
        m_LzmaFilePath = QDir::temp().filePath(QStringLiteral("velmo-blob-benchmark.lzma"));
        QFile file(m_LzmaFilePath);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(m_Lzma);
        }
    }
    QByteArray m_Payload;
    QByteArray m_Lzma;
    QByteArray m_Blob;
    QString m_LzmaFilePath;
};

const TFixture &fixture()
{
    static const TFixture instance;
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
    const QByteArray &lzma = fixture().m_Lzma;
    std::vector<uint8_t> out(PayloadSize);
    for (auto _ : state) {
        lzma_stream stream = LZMA_STREAM_INIT;
        if (lzma_alone_decoder(&stream, UINT64_MAX) != LZMA_OK) {
            state.SkipWithError("liblzma did not start");
            break;
        }
        stream.next_in = reinterpret_cast<const uint8_t *>(lzma.constData());
        stream.avail_in = static_cast<size_t>(lzma.size());
        stream.next_out = out.data();
        stream.avail_out = out.size();
        const lzma_ret result = lzma_code(&stream, LZMA_FINISH);
        lzma_end(&stream);
        benchmark::DoNotOptimize(out.data());
        if (result != LZMA_STREAM_END) {
            state.SkipWithError("liblzma did not decode");
            break;
        }
    }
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
