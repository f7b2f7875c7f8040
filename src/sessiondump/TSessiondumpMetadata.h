#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>
namespace velmo::sessiondump {

/// The header block of a session dump. The numbered values are kept for the recording's own
/// bookkeeping; the player uses only the start time.
struct TSessiondumpMetadata
{
    bool m_IsRead = false;
    /// L, the length of the metadata block that follows the magic bytes.
    quint16 m_HeaderLength = 0;
    quint16 m_Value1 = 0;
    /// 1 to 3; anything else reads as 65535.
    quint16 m_Value2 = 0;
    quint16 m_Value3 = 0;
    quint32 m_Value4 = 0;
    /// 0 to 2; anything else reads as 255.
    quint8 m_Value5 = 0;
    /// The start of the recording.
    QDateTime m_Timestamp;
    QString m_WorldName;
    quint32 m_Value6 = 0;
    QString m_Text;
};

} // namespace velmo::sessiondump
