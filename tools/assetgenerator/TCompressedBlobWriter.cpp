#include "TCompressedBlobWriter.h"
#include <stdexcept>
#include <lzma.h>

namespace velmo::tools {
namespace {

constexpr char BlobMarker = 0x70;
constexpr char LzmaAloneCodec = 5;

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

} // namespace

QByteArray TCompressedBlobWriter::compressLzmaAlone(const QByteArray &payload)
{
    lzma_options_lzma options;
    lzma_lzma_preset(&options, 6);
    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_alone_encoder(&stream, &options) != LZMA_OK) {
        throw std::runtime_error("the LZMA encoder cannot start");
    }
    QByteArray out(payload.size() + payload.size() / 2 + 1024, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<const uint8_t *>(payload.constData());
    stream.avail_in = static_cast<size_t>(payload.size());
    stream.next_out = reinterpret_cast<uint8_t *>(out.data());
    stream.avail_out = static_cast<size_t>(out.size());
    lzma_ret result = LZMA_OK;
    while (result == LZMA_OK) {
        result = lzma_code(&stream, LZMA_FINISH);
    }
    out.resize(static_cast<int>(stream.total_out));
    lzma_end(&stream);
    if (result != LZMA_STREAM_END) {
        throw std::runtime_error("the LZMA encoder failed");
    }
    return out;
}

QByteArray TCompressedBlobWriter::pack(const QByteArray &payload)
{
    const QByteArray lzma = compressLzmaAlone(payload);
    return QByteArray(1, BlobMarker) + QByteArray(1, LzmaAloneCodec) + varint(static_cast<quint32>(payload.size())) +
           varint(static_cast<quint32>(lzma.size())) + lzma;
}

} // namespace velmo::tools
