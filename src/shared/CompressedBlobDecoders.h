#pragma once
#include <cstddef>
#include <functional>
#include "shared/TCompressedBlobCodec.h"
// Payload decoders of the compressed-blob format. Each writes at most outCapacity bytes to out,
// never reads past in + inSize, and returns the number of bytes decoded, or 0 on failure.
namespace velmo::shared { class TCancellation; class TMemoryBudget; }
namespace velmo::shared::blobdecoders {

std::size_t inflateRaw(const char *in, std::size_t inSize, char *out, std::size_t outCapacity);
std::size_t decodeLzip(const char *in, std::size_t inSize, char *out, std::size_t outCapacity);
/// A classic .lzma stream: 5 property bytes, 8 bytes of (ignored) size, then the LZMA data.
std::size_t decodeLzmaAlone(const char *in, std::size_t inSize, char *out, std::size_t outCapacity);

/// How a ZPAQ decode ended and how much its models decoded.
struct TZpaqDecodeResult
{
    enum class EEnd : quint8
    {
        Decoded,
        Failed,    ///< Malformed, damaged, too large a model, or more output than announced.
        OutOfWork, ///< The work the announced length allows was spent first.
        Cancelled, ///< Stopped, or not begun, because its work was cancelled.
    };
    EEnd m_End = EEnd::Failed;
    std::size_t m_Size = 0;   ///< Bytes written; counts only when decoded.
    quint64 m_ModelBytes = 0; ///< Bytes the models decoded, before post-processing.
};

/// A ZPAQ stream of one or more blocks. Decodes only when every segment's stored checksum
/// matches, no block's model needs more memory than the limits allow, the output fits, and the
/// whole decode does no more work than the limits allow for outCapacity bytes. With a
/// cancellation it decodes on a thread of its own and returns as soon as the work is cancelled,
/// whether the decode is waiting for memory or running (see TDetachedDecode).
TZpaqDecodeResult decodeZpaq(const char *in, std::size_t inSize, char *out, std::size_t outCapacity,
                             const TCompressedBlobCodec::TLimits &limits, const TCancellation *pCancellation = nullptr);

/// Starts the thread of a decode with a cancellation, as std::thread(...).detach(); throws
/// std::system_error when the system gives no thread.
using TZpaqThreadStarter = std::function<void(std::function<void()>)>;
/// Puts the starter in place of the one in use (an empty one means the default) and returns that
/// one: a test has the start fail as the system would.
TZpaqThreadStarter replaceZpaqThreadStarter(TZpaqThreadStarter starter);

/// What the models of all ZPAQ decodes of the process hold and wait for.
TMemoryBudget &zpaqModelMemoryBudget();

} // namespace velmo::shared::blobdecoders
