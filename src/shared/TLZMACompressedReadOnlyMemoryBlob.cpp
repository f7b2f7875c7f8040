#include "TLZMACompressedReadOnlyMemoryBlob.h"
#include <algorithm>
#include "shared/TCompressedBlobCodec.h"

namespace velmo::shared {

QByteArray TLZMACompressedReadOnlyMemoryBlob::getData() const
{
    return TCompressedBlobCodec::unpack(TReadOnlyMemoryBlob::getData());
}

QByteArray TLZMACompressedReadOnlyMemoryBlob::getDataWithin(quint32 maxLength, const TCancellation *pCancellation) const
{
    TCompressedBlobCodec::TLimits limits;
    limits.m_MaxUnpackedLength = std::min(limits.m_MaxUnpackedLength, maxLength);
    return TCompressedBlobCodec::unpack(TReadOnlyMemoryBlob::getData(), limits, pCancellation);
}

} // namespace velmo::shared
