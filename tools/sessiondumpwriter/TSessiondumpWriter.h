#pragma once
#include <QByteArray>
#include <QtGlobal>
namespace velmo::sessiondumpwriter {

/// The header values of a dump; texts are Latin-1 bytes of at most 255.
struct TSessiondumpWriterMetadata
{
    quint16 m_Value1 = 0;
    quint16 m_Value2 = 1;
    quint16 m_Value3 = 0;
    quint32 m_Value4 = 0;
    quint8 m_Value5 = 0;
    /// Seconds since 1970-01-01: the start of the recording.
    quint32 m_Timestamp = 0;
    QByteArray m_WorldName;
    quint32 m_Value6 = 0;
    QByteArray m_Text;
};

/// Writes a session dump: the "dmp" header with its metadata, then packets of recorded
/// messages, each message being its code and fields as on the wire. Sizes that do not fit the
/// format raise std::length_error. Damaged dumps for tests are made by adding raw bytes or
/// changing bytes of data().
class TSessiondumpWriter
{
public:
    static constexpr char ServerMessage = 'm';
    static constexpr char ClientMessage = 'c';

    explicit TSessiondumpWriter(const TSessiondumpWriterMetadata &metadata = {});

    /// Starts a packet at a time of the recording in milliseconds; type 1 or 2.
    TSessiondumpWriter &packet(quint32 timestamp, quint8 type = 1);
    /// Adds a message to the current packet (starting one at time 0 if there is none).
    TSessiondumpWriter &message(char kind, const QByteArray &bytes);
    TSessiondumpWriter &serverMessage(const QByteArray &bytes) { return message(ServerMessage, bytes); }
    TSessiondumpWriter &clientMessage(const QByteArray &bytes) { return message(ClientMessage, bytes); }
    /// Closes the current packet and appends the bytes as they are.
    TSessiondumpWriter &raw(const QByteArray &bytes);

    /// The dump so far, its last packet closed.
    QByteArray data() const;
    /// The offset of the first packet: 5 + the metadata block's length.
    int headerSize() const { return m_HeaderSize; }

    /// "dmp", the block's length and the block.
    static QByteArray encodeHeader(const TSessiondumpWriterMetadata &metadata);
    static QByteArray encodePacket(quint32 timestamp, quint8 type, const QByteArray &messages);
    static QByteArray encodeMessage(char kind, const QByteArray &bytes);

private:
    void closePacket();

    QByteArray m_Bytes;
    int m_HeaderSize = 0;
    bool m_HasOpenPacket = false;
    quint32 m_PacketTimestamp = 0;
    quint8 m_PacketType = 1;
    QByteArray m_PacketMessages;
};

} // namespace velmo::sessiondumpwriter
