#include "TCompressedBlobCodec.h"
#include <algorithm>
#include <new>
#include "shared/CompressedBlobDecoders.h"

namespace velmo::shared {
namespace {

constexpr int MaxVarintBytes = 5;

/// Reads a 7-bit little-endian varint at index; nothing when it runs past the data or does not
/// fit in 32 bits.
std::optional<quint32> readVarint(const QByteArray &input, int &index)
{
    quint64 value = 0;
    for (int shift = 0, count = 0; count < MaxVarintBytes; ++count, shift += 7) {
        if (index >= input.size()) {
            return std::nullopt;
        }
        const auto byte = static_cast<quint8>(input.at(index++));
        value |= static_cast<quint64>(byte & 0x7f) << shift;
        if ((byte & 0x80) == 0) {
            if (value > 0xffffffffu) {
                return std::nullopt;
            }
            return static_cast<quint32>(value);
        }
    }
    return std::nullopt;
}

std::size_t decodePayload(const TCompressedBlobCodec::THeader &header, const char *payload, char *out,
                          const TCompressedBlobCodec::TLimits &limits, const TCancellation *pCancellation)
{
    switch (header.m_Codec) {
    case TCompressedBlobCodec::Stored:
        std::copy(payload, payload + header.m_PackedLength, out);
        return header.m_PackedLength;
    case TCompressedBlobCodec::RawDeflate:
        return blobdecoders::inflateRaw(payload, header.m_PackedLength, out, header.m_UnpackedLength);
    case TCompressedBlobCodec::Lzip:
        return blobdecoders::decodeLzip(payload, header.m_PackedLength, out, header.m_UnpackedLength);
    case TCompressedBlobCodec::LzmaAlone:
    case TCompressedBlobCodec::LzmaAloneAlternative:
        return blobdecoders::decodeLzmaAlone(payload, header.m_PackedLength, out, header.m_UnpackedLength);
    case TCompressedBlobCodec::Zpaq: {
        const blobdecoders::TZpaqDecodeResult result =
            blobdecoders::decodeZpaq(payload, header.m_PackedLength, out, header.m_UnpackedLength, limits, pCancellation);
        // A ZPAQ stream carries no length of its own; only the header's says it is complete.
        return result.m_Size == header.m_UnpackedLength ? result.m_Size : 0;
    }
    default:
        // The CSC and crush ids (14, 21) have no decoder on this platform.
        return 0;
    }
}

/// The header's lengths come from disk or the network: they must describe the data at hand
/// before anything is allocated or read.
bool isPlausible(const TCompressedBlobCodec::THeader &header, int inputSize, const TCompressedBlobCodec::TLimits &limits)
{
    const qint64 remaining = static_cast<qint64>(inputSize) - header.m_PayloadOffset;
    return header.m_UnpackedLength > 0 && header.m_UnpackedLength <= limits.m_MaxUnpackedLength
        && header.m_PackedLength > 0 && header.m_PackedLength <= remaining
        && (header.m_Codec != TCompressedBlobCodec::Stored || header.m_PackedLength == header.m_UnpackedLength);
}

} // namespace

std::optional<TCompressedBlobCodec::THeader> TCompressedBlobCodec::readHeader(const QByteArray &input)
{
    int index = 0;
    while (index < input.size() && input.at(index) == '\0') {
        ++index;
    }
    if (input.size() - index < 2 || static_cast<quint8>(input.at(index)) != Marker
        || static_cast<quint8>(input.at(index + 1)) > MaxCodecId) {
        return std::nullopt;
    }
    THeader header;
    header.m_Codec = static_cast<quint8>(input.at(index + 1));
    index += 2;
    const std::optional<quint32> unpacked = readVarint(input, index);
    const std::optional<quint32> packed = unpacked ? readVarint(input, index) : std::nullopt;
    if (!packed) {
        return std::nullopt;
    }
    header.m_UnpackedLength = *unpacked;
    header.m_PackedLength = *packed;
    header.m_PayloadOffset = index;
    return header;
}

QByteArray TCompressedBlobCodec::unpack(const QByteArray &input)
{
    return unpack(input, TLimits());
}

QByteArray TCompressedBlobCodec::unpack(const QByteArray &input, const TLimits &limits,
                                       const TCancellation *pCancellation)
{
    // The copy detaches from a file mapping, which must not outlive the blob that owns it.
    const auto unchanged = [&input] { return QByteArray(input.constData(), input.size()); };
    const std::optional<THeader> header = readHeader(input);
    if (!header || !isPlausible(*header, input.size(), limits)) {
        return unchanged();
    }
    try {
        QByteArray output(static_cast<int>(header->m_UnpackedLength), Qt::Uninitialized);
        const std::size_t decoded =
            decodePayload(*header, input.constData() + header->m_PayloadOffset, output.data(), limits, pCancellation);
        if (decoded == 0) {
            return unchanged();
        }
        output.resize(static_cast<int>(decoded));
        return output;
    } catch (const std::bad_alloc &) {
        return unchanged();
    }
}

} // namespace velmo::shared
