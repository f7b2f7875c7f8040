#pragma once
#include <QByteArray>
#include <QDataStream>
namespace velmo::shared {

/// Adler-32 (RFC 1950) and SHA-256 digests and their checks.
class THashHelper
{
public:
    virtual ~THashHelper() = default;

    /// Four bytes, most significant first.
    virtual QByteArray computeAdler32(const QByteArray &data) const;
    /// The 32-byte digest.
    virtual QByteArray computeSha256(const QByteArray &data) const;
    /// True when checksum, four bytes stored in byte order, holds the Adler-32 of data.
    virtual bool verifyAdler32(const QByteArray &checksum, const QByteArray &data, QDataStream::ByteOrder order) const;
    virtual bool verifySha256(const QByteArray &digest, const QByteArray &data) const;
};

} // namespace velmo::shared
