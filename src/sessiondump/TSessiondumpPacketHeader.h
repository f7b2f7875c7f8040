#pragma once
#include <QtGlobal>
namespace velmo::sessiondump {

/// One recorded packet: its messages lie between the payload position and the end position.
struct TSessiondumpPacketHeader
{
    bool m_IsValid = false;
    /// N: the bytes after the length field (type, timestamp and messages).
    quint16 m_Length = 0;
    quint16 m_PayloadLength = 0;
    /// 1 or 2; 255 while no header is read.
    quint8 m_Type = 255;
    /// Milliseconds since the start of the recording.
    quint64 m_Timestamp = 0;
    quint32 m_EndPosition = 0;
    quint32 m_PayloadPosition = 0;
};

} // namespace velmo::sessiondump
