#pragma once
#include <QByteArray>
namespace velmo::shared {

/// The compressed-blob format: an optional run of zero bytes, the marker 0x70, a codec id,
/// the unpacked and packed lengths as varints, then the payload.
class TCompressedBlobCodec
{
public:
    /// The unpacked bytes, or a copy of the input when it is not packed or does not decode.
    static QByteArray unpack(const QByteArray &input);
};

} // namespace velmo::shared
