#include "CompressedBlobDecoders.h"
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <lzma.h>
#include <zlib.h>

namespace velmo::shared::blobdecoders {
namespace {

constexpr std::size_t LzmaPropertiesSize = 5;
constexpr std::size_t LzmaAloneHeaderSize = LzmaPropertiesSize + 8;
constexpr std::size_t MinimumDictionarySize = 4096;
// An lzip member may name a dictionary of up to 512 MiB; the headers we accept unpack to at
// most 256 MiB, so anything asking for much more memory than that is refused.
constexpr std::uint64_t LzipMemoryLimit = 320u * 1024u * 1024u;

/// Releases the decoder's memory on every way out.
class TLzmaStream
{
public:
    TLzmaStream() = default;
    ~TLzmaStream() { lzma_end(&m_Stream); }
    TLzmaStream(const TLzmaStream &) = delete;
    TLzmaStream &operator=(const TLzmaStream &) = delete;
    lzma_stream *get() { return &m_Stream; }

private:
    lzma_stream m_Stream = LZMA_STREAM_INIT;
};

/// Runs the decoder until it ends, fails or stops making progress (liblzma then answers
/// LZMA_BUF_ERROR, so the loop always ends).
lzma_ret runToEnd(lzma_stream &stream, const char *in, std::size_t inSize, char *out,
    std::size_t outCapacity, bool stopWhenOutputFull)
{
    stream.next_in = reinterpret_cast<const uint8_t *>(in);
    stream.avail_in = inSize;
    stream.next_out = reinterpret_cast<uint8_t *>(out);
    stream.avail_out = outCapacity;
    lzma_ret result = LZMA_OK;
    do {
        result = lzma_code(&stream, LZMA_FINISH);
    } while (result == LZMA_OK && !(stopWhenOutputFull && stream.avail_out == 0));
    return result;
}

} // namespace

std::size_t inflateRaw(const char *in, std::size_t inSize, char *out, std::size_t outCapacity)
{
    if (inSize > std::numeric_limits<uInt>::max() || outCapacity > std::numeric_limits<uInt>::max()) {
        return 0;
    }
    z_stream stream{};
    // Negative window bits: a bare deflate stream without the zlib header and checksum.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) {
        return 0;
    }
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(in));
    stream.avail_in = static_cast<uInt>(inSize);
    stream.next_out = reinterpret_cast<Bytef *>(out);
    stream.avail_out = static_cast<uInt>(outCapacity);
    // With Z_FINISH a stream that is cut short or does not fit ends in Z_BUF_ERROR.
    const int result = inflate(&stream, Z_FINISH);
    const std::size_t decoded = stream.total_out;
    inflateEnd(&stream);
    return result == Z_STREAM_END ? decoded : 0;
}

std::size_t decodeLzip(const char *in, std::size_t inSize, char *out, std::size_t outCapacity)
{
    TLzmaStream stream;
    if (lzma_lzip_decoder(stream.get(), LzipMemoryLimit, 0) != LZMA_OK) {
        return 0;
    }
    // Only the member's end (with its checked trailer) counts; a member that decodes to more
    // than the header announced stalls on the full output and fails.
    const lzma_ret result = runToEnd(*stream.get(), in, inSize, out, outCapacity, false);
    return result == LZMA_STREAM_END ? static_cast<std::size_t>(stream.get()->total_out) : 0;
}

std::size_t decodeLzmaAlone(const char *in, std::size_t inSize, char *out, std::size_t outCapacity)
{
    if (inSize < LzmaAloneHeaderSize) {
        return 0;
    }
    lzma_filter filters[2] = {{LZMA_FILTER_LZMA1, nullptr}, {LZMA_VLI_UNKNOWN, nullptr}};
    if (lzma_properties_decode(&filters[0], nullptr, reinterpret_cast<const uint8_t *>(in),
            LzmaPropertiesSize) != LZMA_OK) {
        return 0;
    }
    auto *options = static_cast<lzma_options_lzma *>(filters[0].options);
    // No match can reach further back than the output produced, so a dictionary larger than
    // the output is never needed; capping it keeps a forged header from reserving gigabytes.
    options->dict_size = static_cast<uint32_t>(std::max<std::size_t>(MinimumDictionarySize,
        std::min<std::size_t>(options->dict_size, outCapacity)));
    TLzmaStream stream;
    const lzma_ret initResult = lzma_raw_decoder(stream.get(), filters);
    std::free(options);
    if (initResult != LZMA_OK) {
        return 0;
    }
    // The size field of the classic header is not trusted: the blob header's unpacked length
    // bounds the output, and a stream that fills it exactly is complete whether or not an end
    // marker follows.
    const lzma_ret result = runToEnd(*stream.get(), in + LzmaAloneHeaderSize,
        inSize - LzmaAloneHeaderSize, out, outCapacity, true);
    const bool complete = result == LZMA_STREAM_END || (result == LZMA_OK && stream.get()->avail_out == 0);
    return complete ? static_cast<std::size_t>(stream.get()->total_out) : 0;
}

} // namespace velmo::shared::blobdecoders
