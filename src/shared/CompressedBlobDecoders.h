#pragma once
#include <cstddef>
#include "shared/TCompressedBlobCodec.h"
// Payload decoders of the compressed-blob format. Each writes at most outCapacity bytes to out,
// never reads past in + inSize, and returns the number of bytes decoded, or 0 on failure.
namespace velmo::shared::blobdecoders {

std::size_t inflateRaw(const char *in, std::size_t inSize, char *out, std::size_t outCapacity);
std::size_t decodeLzip(const char *in, std::size_t inSize, char *out, std::size_t outCapacity);
/// A classic .lzma stream: 5 property bytes, 8 bytes of (ignored) size, then the LZMA data.
std::size_t decodeLzmaAlone(const char *in, std::size_t inSize, char *out, std::size_t outCapacity);
/// A ZPAQ stream of one or more blocks. Succeeds only when every segment's stored checksum
/// matches, no block's model needs more memory and no program more steps than the limits
/// allow, and the output fits.
std::size_t decodeZpaq(const char *in, std::size_t inSize, char *out, std::size_t outCapacity,
                       const TCompressedBlobCodec::TLimits &limits);

} // namespace velmo::shared::blobdecoders
