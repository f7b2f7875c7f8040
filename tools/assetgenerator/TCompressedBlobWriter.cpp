/*
 * Compresses a payload with LZMA or ZPAQ and frames the result as a blob. The two pack functions
 * compress first and pass the stream to wrap, which puts the marker, the codec and the lengths
 * before it. A ZPAQ stream can also be built step by step under a given model, and that path
 * serves as the base for one whose context program is exchanged after packing. All data is held in
 * memory, and nothing is kept between calls.
 */
#include "TCompressedBlobWriter.h"
#include <stdexcept>
#include <libzpaq.h>
#include <lzma.h>

namespace velmo::tools {
namespace {

constexpr char BlobMarker = 0x70;
constexpr quint8 LzmaAloneCodec = 5;
constexpr quint8 ZpaqCodec = 6;

// Writes seven bits a byte, lowest first, with the top bit set while more follow: 300 becomes 0xAC
// 0x02. Zero takes one byte, the largest value five.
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

/// What the compressor writes for a block's start: the model's header, context program included.
QByteArray zpaqBlockStart(const QByteArray &model)
{
    libzpaq::StringBuffer out;
    libzpaq::Compressor compressor;
    compressor.setOutput(&out);
    compressor.startBlock(model.constData(), nullptr);
    return QByteArray(out.c_str(), static_cast<int>(out.size()));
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
    // Room for the whole output at once, with the fixed 1024 bytes covering small or empty
    // payloads. Should it run out, the encoder ends with an error instead of LZMA_STREAM_END and
    // the function throws.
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
    // Frees the encoder's memory before the result is checked, so the throwing path frees it too.
    lzma_end(&stream);
    if (result != LZMA_STREAM_END) {
        throw std::runtime_error("the LZMA encoder failed");
    }
    return out;
}

QByteArray TCompressedBlobWriter::pack(const QByteArray &payload)
{
    return wrap(LzmaAloneCodec, static_cast<quint32>(payload.size()), compressLzmaAlone(payload));
}

QByteArray TCompressedBlobWriter::compressZpaq(const QByteArray &payload, char level)
{
    libzpaq::StringBuffer in;
    libzpaq::StringBuffer out;
    in.write(payload.constData(), payload.size());
    const char method[2] = {level, '\0'};
    // The library reports through its error hook, which throws.
    libzpaq::compress(&in, &out, method);
    return QByteArray(out.c_str(), static_cast<int>(out.size()));
}

QByteArray TCompressedBlobWriter::compressZpaqModel(const QByteArray &payload, const QByteArray &components,
                                                    const QByteArray &contextProgram, const QByteArray &postProcessor)
{
    const auto model = [&](const QByteArray &program) {
        return components + " hcomp " + program + " " + postProcessor + " end";
    };
    const QByteArray start = zpaqBlockStart(model(contextProgram));
    // A halt, then as many one-byte steps as make the program as long as the given one.
    QByteArray harmless = "halt";
    // Each a++ adds one byte, so the loop cannot step over the wanted length. If the bare halt is
    // already longer than the given program, the sizes stay unequal and the check below throws.
    while (zpaqBlockStart(model(harmless)).size() < start.size()) {
        harmless += " a++";
    }
    const QByteArray harmlessModel = model(harmless);
    QByteArray stream = compressZpaqConfig(payload, harmlessModel);
    const QByteArray harmlessStart = zpaqBlockStart(harmlessModel);
    const int at = stream.indexOf(harmlessStart);
    if (harmlessStart.size() != start.size() || at < 0) {
        throw std::runtime_error("the context program cannot take the place of a harmless one");
    }
    // The replacement has the same length, so all that follows the block's start stays where it
    // was.
    return stream.replace(at, start.size(), start);
}

QByteArray TCompressedBlobWriter::compressZpaqConfig(const QByteArray &payload, const QByteArray &model)
{
    libzpaq::StringBuffer in;
    libzpaq::StringBuffer out;
    in.write(payload.constData(), payload.size());
    libzpaq::Compressor compressor;
    compressor.setOutput(&out);
    // The calls follow the stream's layout: tag, block, segment, data, then the two ends in
    // reverse.
    compressor.writeTag();
    compressor.startBlock(model.constData(), nullptr);
    compressor.startSegment();
    compressor.setInput(&in);
    compressor.compress();
    compressor.endSegment();
    compressor.endBlock();
    return QByteArray(out.c_str(), static_cast<int>(out.size()));
}

QByteArray TCompressedBlobWriter::packZpaq(const QByteArray &payload, char level)
{
    return wrap(ZpaqCodec, static_cast<quint32>(payload.size()), compressZpaq(payload, level));
}

QByteArray TCompressedBlobWriter::wrap(quint8 codec, quint32 unpackedLength, const QByteArray &stream)
{
    // The packed length is measured here, the unpacked one is taken from the caller. Codec 5 with
    // 300 bytes unpacked and 100 packed gives 0x70 0x05 0xAC 0x02 0x64 and then the stream.
    return QByteArray(1, BlobMarker) + QByteArray(1, static_cast<char>(codec)) + varint(unpackedLength) +
           varint(static_cast<quint32>(stream.size())) + stream;
}

} // namespace velmo::tools
