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
    /// The ZPAQ stream of the payload in one block under a model spelled out in the library's
    /// configuration language: its components ("comp ..."), its context program and its
    /// post-processor ("pcomp ...", or nothing). The packer runs the context program itself, so
    /// it packs under a program that halts at once, as long as the given one, and the given one
    /// takes its place in the stream: a program that never halts, for the decoder to stop.
    static QByteArray compressZpaqModel(const QByteArray &payload, const QByteArray &components,
                                        const QByteArray &contextProgram, const QByteArray &postProcessor);
    /// The ZPAQ stream of the payload in one block, packed under the whole model as given
    /// ("comp ... hcomp ... end", a post-processor before the end or not); its context program
    /// must halt.
    static QByteArray compressZpaqConfig(const QByteArray &payload, const QByteArray &model);
    /// A blob of the codec around a stream compressed already; the lengths are written as given.
    static QByteArray wrap(quint8 codec, quint32 unpackedLength, const QByteArray &stream);
};

} // namespace velmo::tools
