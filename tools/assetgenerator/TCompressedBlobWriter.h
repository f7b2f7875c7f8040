#pragma once
#include <QByteArray>
namespace velmo::tools {

/// Writes the compressed-blob format the client unpacks: the marker, the LZMA-alone codec id,
/// both lengths as varints, then the classic ".lzma" stream.
class TCompressedBlobWriter
{
public:
    /// Throws std::runtime_error when the encoder fails.
    static QByteArray pack(const QByteArray &payload);
    /// The ".lzma" stream alone, as `xz --format=lzma` writes it.
    static QByteArray compressLzmaAlone(const QByteArray &payload);
};

} // namespace velmo::tools
