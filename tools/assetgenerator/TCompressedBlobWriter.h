#pragma once
#include <QByteArray>
namespace velmo::tools {

/// Writes the compressed-blob format the client unpacks: the marker, the codec id (LZMA-alone
/// unless said otherwise), both lengths as varints, then the compressed stream.
class TCompressedBlobWriter
{
public:
    /// Throws std::runtime_error when the encoder fails.
    static QByteArray pack(const QByteArray &payload);
    /// The ".lzma" stream alone, as `xz --format=lzma` writes it.
    static QByteArray compressLzmaAlone(const QByteArray &payload);
    /// A blob of codec 6 around the ZPAQ stream of the payload.
    static QByteArray packZpaq(const QByteArray &payload, char level = '1');
    /// The ZPAQ stream alone, made by libzpaq's built-in method of the level '0' to '5'.
    static QByteArray compressZpaq(const QByteArray &payload, char level);
    /// A blob of the codec around a stream compressed already; the lengths are written as given.
    static QByteArray wrap(quint8 codec, quint32 unpackedLength, const QByteArray &stream);
};

} // namespace velmo::tools
