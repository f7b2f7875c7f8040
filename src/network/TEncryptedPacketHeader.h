#pragma once
#include <QByteArray>
#include <QtGlobal>
namespace velmo::network {

/// The packet reader's state for the frame being read.
struct TEncryptedPacketHeader
{
    bool m_HeaderRead = false;
    quint16 m_Length = 0;  ///< The frame's length field: 4 + payload size.
    QByteArray m_Checksum; ///< The 4 checksum bytes as received.
    quint16 m_PayloadLength = 0;
};

} // namespace velmo::network
