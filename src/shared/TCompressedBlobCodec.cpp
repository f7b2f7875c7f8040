#include "TCompressedBlobCodec.h"

namespace velmo::shared {

QByteArray TCompressedBlobCodec::unpack(const QByteArray &input)
{
    // TODO(blob codecs): decoders arrive with the core utilities.
    return QByteArray(input.constData(), input.size());
}

} // namespace velmo::shared
