/*
 * Builds wire frames for the packet reader tests; a 5-byte payload gives length 4 + 5 = 9, since
 * the length field counts the checksum but not itself.
 */
#pragma once
#include <algorithm>
#include <QByteArray>
#include <QtEndian>
#include "shared/THashHelper.h"
namespace velmo::network::test {

/// A frame around payload: length, Adler-32 (little-endian), payload.
inline QByteArray frameOf(const QByteArray &payload)
{
    QByteArray header(6, '\0');
    qToLittleEndian<quint16>(static_cast<quint16>(4 + payload.size()), header.data());
    const QByteArray adler = velmo::shared::THashHelper().computeAdler32(payload);
    // Copied backwards because the hash helper returns the most significant byte first.
    std::copy(adler.crbegin(), adler.crend(), header.begin() + 2);
    return header + payload;
}

} // namespace velmo::network::test
