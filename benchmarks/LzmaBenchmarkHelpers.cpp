/*
 * Prepares one payload in both compressed forms, leaves the ".lzma" bytes in a file, and times
 * liblzma decoding those same bytes from memory. The constructor does all compression up front, so
 * the loop measures decoding alone.
 */
#include "LzmaBenchmarkHelpers.h"
#include <vector>
#include <lzma.h>
#include <QDir>
#include <QFile>
#include "assetgenerator/TCompressedBlobWriter.h"

// The parameter is moved from first, so both compressors read m_Payload, which must stay declared
// before them.
TLzmaPayload::TLzmaPayload(QByteArray payload, const QString &lzmaFileName)
    : m_Payload(std::move(payload)),
      m_Lzma(velmo::tools::TCompressedBlobWriter::compressLzmaAlone(m_Payload)),
      m_Blob(velmo::tools::TCompressedBlobWriter::pack(m_Payload)),
      m_LzmaFilePath(QDir::temp().filePath(lzmaFileName))
{
    QFile file(m_LzmaFilePath);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(m_Lzma);
    }
}

namespace {

bool decodeLzmaAloneWithLiblzma(const QByteArray &lzma, std::vector<uint8_t> &out)
{
    lzma_stream stream = LZMA_STREAM_INIT;
    // UINT64_MAX lifts the decoder's memory limit.
    if (lzma_alone_decoder(&stream, UINT64_MAX) != LZMA_OK) {
        return false;
    }
    stream.next_in = reinterpret_cast<const uint8_t *>(lzma.constData());
    stream.avail_in = static_cast<size_t>(lzma.size());
    stream.next_out = out.data();
    stream.avail_out = out.size();
    // One call suffices: the whole input is present and the output buffer has the payload's exact
    // size.
    const lzma_ret result = lzma_code(&stream, LZMA_FINISH);
    lzma_end(&stream);
    return result == LZMA_STREAM_END;
}

} // namespace

void runLiblzmaDecode(benchmark::State &state, const TLzmaPayload &payload)
{
    std::vector<uint8_t> out(static_cast<std::size_t>(payload.m_Payload.size()));
    for (auto _ : state) {
        const bool decoded = decodeLzmaAloneWithLiblzma(payload.m_Lzma, out);
        benchmark::DoNotOptimize(out.data());
        if (!decoded) {
            state.SkipWithError("liblzma did not decode");
            break;
        }
    }
}
