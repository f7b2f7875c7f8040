#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>
#include "shared/TCompressedBlobCodec.h"
namespace velmo::shared {

/// A file mapped read-only into memory (or bytes already in memory), shared between threads
/// without copying. The mapping lives as long as the blob.
class TReadOnlyMemoryBlob
{
public:
    /// Maps the whole file; raises the file helper's I/O error when it cannot.
    explicit TReadOnlyMemoryBlob(const QString &path);
    explicit TReadOnlyMemoryBlob(const QByteArray &bytes);
    virtual ~TReadOnlyMemoryBlob();
    TReadOnlyMemoryBlob(const TReadOnlyMemoryBlob &) = delete;
    TReadOnlyMemoryBlob &operator=(const TReadOnlyMemoryBlob &) = delete;

    virtual QByteArray getData() const;
    /// The data for a reader that takes at most limits.m_MaxUnpackedLength bytes, unpacked within
    /// the limits, and may stop waiting: the compressed variant refuses, returning its bytes
    /// unchanged, a blob beyond the limits or whose unpacking is cancelled. Plain bytes longer
    /// than the length give an empty array.
    virtual QByteArray getDataWithin(const TCompressedBlobCodec::TLimits &limits,
                                     const TCancellation *pCancellation) const;

private:
    QFile m_File;
    QByteArray m_Bytes;
};

} // namespace velmo::shared
