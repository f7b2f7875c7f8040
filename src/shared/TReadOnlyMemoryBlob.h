#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>
namespace velmo::shared {
class TCancellation;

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
    /// The data for a reader that takes at most maxLength bytes and may stop waiting: the
    /// compressed variant refuses, returning its bytes unchanged, a blob that announces more or
    /// whose unpacking is cancelled. Plain bytes are the mapping itself and are handed out as
    /// they are.
    virtual QByteArray getDataWithin(quint32 maxLength, const TCancellation *pCancellation) const;

private:
    QFile m_File;
    QByteArray m_Bytes;
};

} // namespace velmo::shared
