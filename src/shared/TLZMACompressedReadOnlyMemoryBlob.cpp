#include "TLZMACompressedReadOnlyMemoryBlob.h"
#include "shared/TCompressedBlobCodec.h"

namespace velmo::shared {

QByteArray TLZMACompressedReadOnlyMemoryBlob::getData() const
{
    return TCompressedBlobCodec::unpack(TReadOnlyMemoryBlob::getData());
}

} // namespace velmo::shared
