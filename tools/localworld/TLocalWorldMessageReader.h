/*
 * Reads a client message front to back through one cursor, which take alone moves, so callers must
 * ask for fields in wire order. Reads do not report failure themselves: check isGood after the
 * last one, before acting on the values.
 */
#pragma once
#include <QByteArray>
#include <QtEndian>
#include "shared/TCoordinate.h"
namespace velmo::tools {

/// Little-endian fields of a client message, after its type byte; a read past the end yields
/// zeros and marks the reader bad.
class TLocalWorldMessageReader
{
public:
    explicit TLocalWorldMessageReader(const QByteArray &message) : m_Message(message) {}
    quint8 u8()
    {
        const QByteArray byte = take(1);
        return byte.isEmpty() ? 0 : static_cast<quint8>(byte.at(0));
    }
    quint16 u16()
    {
        const QByteArray bytes = take(2);
        return bytes.size() == 2 ? qFromLittleEndian<quint16>(bytes.constData()) : 0;
    }
    quint32 u32()
    {
        const QByteArray bytes = take(4);
        return bytes.size() == 4 ? qFromLittleEndian<quint32>(bytes.constData()) : 0;
    }
    QByteArray str() { return take(u16()); }
    shared::TCoordinate coordinate()
    {
        const quint16 x = u16();
        const quint16 y = u16();
        return {x, y, u8()};
    }
    bool isGood() const { return m_Good; }

private:
    // Hands out all the bytes asked for or none. A failed read moves the cursor to the end, so a
    // text announcing 10 bytes with 3 left comes back empty and a following number reads as 0.
    QByteArray take(int count)
    {
        if (m_Position + count > m_Message.size()) {
            m_Good = false;
            m_Position = m_Message.size();
            return {};
        }
        const QByteArray bytes = m_Message.mid(m_Position, count);
        m_Position += count;
        return bytes;
    }

    QByteArray m_Message;
    int m_Position = 1;
    bool m_Good = true;
};

} // namespace velmo::tools
