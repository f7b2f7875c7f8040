// Drives the compressed-blob decoder directly with every codec id: the first byte picks the
// codec, the next three the unpacked length the header claims (up to 16 MiB, so that lengths
// near the real ones are tried often), the rest is the payload. The same bytes are also given
// to the decoder as they are, header and all. A blob that does not decode must come back as
// the input; nothing may crash, read out of bounds or run into undefined behaviour.
//
// The decoder runs within smaller limits than the client's: under the sanitizers a ZPAQ
// stream that spends the client's whole work allowance, or sets up a model of the client's
// largest size, takes a good part of a second, and the fuzzer tried a handful of inputs a
// second. Here a ZPAQ model may have 16 MiB, the models of a decode may have 16 MiB in all
// before their set-up is charged as work, and a decode may do about eight million units of work
// at most (some tens of milliseconds without the sanitizers), enough for small streams of the
// library's lower levels (level 5 asks for more memory). The code paths are the same; only the
// point where a stream is cut off comes sooner.
#include <cstdint>
#include <QByteArray>
#include "shared/TCompressedBlobCodec.h"

namespace {

using velmo::shared::TCompressedBlobCodec;

TCompressedBlobCodec::TLimits fuzzLimits()
{
    TCompressedBlobCodec::TLimits limits;
    limits.m_MaxUnpackedLength = 1u << 16;
    limits.m_MaxZpaqModelMemory = 1u << 24;
    limits.m_ZpaqBaseWork = 1u << 16;
    limits.m_ZpaqWorkPerUnpackedByte = 128;
    limits.m_ZpaqFreeModelSetUp = 1u << 24;
    return limits;
}

QByteArray varint(quint32 value)
{
    QByteArray bytes;
    do {
        const auto low = static_cast<char>(value & 0x7f);
        value >>= 7;
        bytes.append(value != 0 ? static_cast<char>(low | 0x80) : low);
    } while (value != 0);
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const TCompressedBlobCodec::TLimits limits = fuzzLimits();
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<int>(size));
    TCompressedBlobCodec::unpack(input, limits);
    if (size < 4) {
        return 0;
    }
    const auto codec = static_cast<quint8>(data[0] % (TCompressedBlobCodec::MaxCodecId + 1));
    const quint32 unpackedLength = (quint32(data[1]) << 16) | (quint32(data[2]) << 8) | data[3];
    const QByteArray payload = input.mid(4);
    const QByteArray blob = QByteArray(1, static_cast<char>(TCompressedBlobCodec::Marker)) +
                            QByteArray(1, static_cast<char>(codec)) + varint(unpackedLength) +
                            varint(static_cast<quint32>(payload.size())) + payload;
    const QByteArray result = TCompressedBlobCodec::unpack(blob, limits);
    if (result != blob && static_cast<quint32>(result.size()) > unpackedLength) {
        __builtin_trap(); // the decoder wrote past the length the header announced
    }
    return 0;
}
