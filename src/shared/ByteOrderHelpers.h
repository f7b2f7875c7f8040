#pragma once
#include <QByteArray>
#include <QDataStream>
#include <QtGlobal>
namespace velmo::shared {

/// Rewrites data, read as consecutive 32-bit words stored in byte order from, with every word
/// stored in byte order to. Raises std::invalid_argument when the size is not a multiple of 4.
QByteArray convertByteOrderOf32BitWords(const QByteArray &data, QDataStream::ByteOrder from, QDataStream::ByteOrder to);

/// The first four bytes as an unsigned big-endian value. Raises std::invalid_argument for
/// fewer than four bytes.
quint32 readBigEndianUInt32(const QByteArray &bytes);

} // namespace velmo::shared
