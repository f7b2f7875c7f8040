#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>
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

private:
    QFile m_File;
    QByteArray m_Bytes;
};

} // namespace velmo::shared
