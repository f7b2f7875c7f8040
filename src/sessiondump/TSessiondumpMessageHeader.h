#pragma once
#include <QtGlobal>
namespace velmo::sessiondump {

/// One recorded message inside a packet.
struct TSessiondumpMessageHeader
{
    static constexpr quint8 ServerMessage = 'm';
    static constexpr quint8 ClientMessage = 'c';

    bool m_IsValid = false;
    /// M: the message's bytes, its code included.
    quint16 m_Length = 0;
    quint8 m_Kind = 0;
    quint32 m_EndPosition = 0;
    quint32 m_PayloadPosition = 0;
    /// The message code, peeked at; 0 for an empty message.
    quint8 m_Code = 0;
};

} // namespace velmo::sessiondump
