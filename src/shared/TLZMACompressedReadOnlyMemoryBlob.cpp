/*
 * Unpacks the bytes held by the base class, either without explicit limits or within the caller's
 * limits and cancellation.
 */
#include "TLZMACompressedReadOnlyMemoryBlob.h"
#include "shared/TCompressedBlobCodec.h"

namespace velmo::shared {

QByteArray TLZMACompressedReadOnlyMemoryBlob::getData() const
{
    // The qualified call is needed: a plain getData() would dispatch back to this override and
    // recurse without end.
    return TCompressedBlobCodec::unpack(TReadOnlyMemoryBlob::getData());
}

QByteArray TLZMACompressedReadOnlyMemoryBlob::getDataWithin(const TCompressedBlobCodec::TLimits &limits,
                                                            const TCancellation *pCancellation) const
{
    return TCompressedBlobCodec::unpack(TReadOnlyMemoryBlob::getData(), limits, pCancellation);
}

} // namespace velmo::shared
