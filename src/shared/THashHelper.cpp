/*
 * Computes Adler-32 and SHA-256 digests with Crypto++ and compares them with given ones. Both sums
 * come from digestOf(), and each check recomputes the sum through the virtual compute method, so
 * an override also affects its check.
 */
#include "THashHelper.h"
#include <QtEndian>
#include <crypto++/adler32.h>
#include <crypto++/sha.h>
#include "ByteOrderHelpers.h"

namespace velmo::shared {
namespace {

template <typename THash> QByteArray digestOf(const QByteArray &data)
{
    THash hash;
    QByteArray digest(static_cast<int>(hash.DigestSize()), '\0');
    hash.CalculateDigest(reinterpret_cast<CryptoPP::byte *>(digest.data()),
                         reinterpret_cast<const CryptoPP::byte *>(data.constData()), static_cast<size_t>(data.size()));
    return digest;
}

} // namespace

QByteArray THashHelper::computeAdler32(const QByteArray &data) const
{
    return digestOf<CryptoPP::Adler32>(data);
}

QByteArray THashHelper::computeSha256(const QByteArray &data) const
{
    return digestOf<CryptoPP::SHA256>(data);
}

bool THashHelper::verifyAdler32(const QByteArray &checksum, const QByteArray &data, QDataStream::ByteOrder order) const
{
    // Only the first four bytes count; fewer cannot match. The byte "a" has the sum 0x00620062,
    // stored as 62 00 62 00 in little-endian order and 00 62 00 62 in big-endian order.
    if (checksum.size() < 4) {
        return false;
    }
    const quint32 expected = order == QDataStream::LittleEndian ? qFromLittleEndian<quint32>(checksum.constData())
                                                                : qFromBigEndian<quint32>(checksum.constData());
    return readBigEndianUInt32(computeAdler32(data)) == expected;
}

bool THashHelper::verifySha256(const QByteArray &digest, const QByteArray &data) const
{
    // A digest of any length other than 32 bytes compares unequal.
    return computeSha256(data) == digest;
}

} // namespace velmo::shared
