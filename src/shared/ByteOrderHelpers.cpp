/*
 * Reorders bytes in Qt byte arrays, for whole buffers of 32-bit words or for one leading value.
 */
#include "ByteOrderHelpers.h"
#include <algorithm>
#include <stdexcept>
#include <QtEndian>

namespace velmo::shared {

QByteArray convertByteOrderOf32BitWords(const QByteArray &data, QDataStream::ByteOrder from, QDataStream::ByteOrder to)
{
    if (data.size() % 4 != 0) {
        throw std::invalid_argument("size of data to convert is not a multiple of 4 bytes");
    }
    QByteArray converted(data);
    if (from == to) {
        return converted;
    }
    // data() detaches the implicitly shared copy, so reversing in place leaves the caller's array
    // untouched. Bytes 01 02 03 04 become 04 03 02 01.
    char *word = converted.data();
    for (int offset = 0; offset < converted.size(); offset += 4) {
        std::reverse(word + offset, word + offset + 4);
    }
    return converted;
}

quint32 readBigEndianUInt32(const QByteArray &bytes)
{
    if (bytes.size() < 4) {
        throw std::invalid_argument("a 32-bit value needs 4 bytes");
    }
    return qFromBigEndian<quint32>(bytes.constData());
}

} // namespace velmo::shared
