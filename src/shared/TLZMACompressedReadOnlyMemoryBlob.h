#pragma once
#include "shared/TReadOnlyMemoryBlob.h"
namespace velmo::shared {

/// A blob in the compressed-blob format, unpacked anew on every getData(); data that cannot
/// be unpacked come back unchanged.
class TLZMACompressedReadOnlyMemoryBlob : public TReadOnlyMemoryBlob
{
public:
    using TReadOnlyMemoryBlob::TReadOnlyMemoryBlob;
    QByteArray getData() const override;
    QByteArray getDataWithin(const TCompressedBlobCodec::TLimits &limits,
                             const TCancellation *pCancellation) const override;
};

} // namespace velmo::shared
