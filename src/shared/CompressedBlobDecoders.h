#pragma once
#include <cstddef>
// Payload decoders of the compressed-blob format. Each writes at most outCapacity bytes to out,
// never reads past in + inSize, and returns the number of bytes decoded, or 0 on failure.
namespace velmo::shared::blobdecoders {

std::size_t inflateRaw(const char *in, std::size_t inSize, char *out, std::size_t outCapacity);
std::size_t decodeLzip(const char *in, std::size_t inSize, char *out, std::size_t outCapacity);
/// A classic .lzma stream: 5 property bytes, 8 bytes of (ignored) size, then the LZMA data.
std::size_t decodeLzmaAlone(const char *in, std::size_t inSize, char *out, std::size_t outCapacity);

} // namespace velmo::shared::blobdecoders
