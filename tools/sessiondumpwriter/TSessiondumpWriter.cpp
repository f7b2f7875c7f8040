/*
 * Builds the bytes of a session dump in memory. The constructor encodes the header; after that one
 * packet at a time is held open, gathering encoded messages apart from the finished bytes, because
 * its length is written in front of them. Starting another packet or adding raw bytes closes the
 * open one, and data() shows it closed without closing it.
 */
#include "TSessiondumpWriter.h"
#include <limits>
#include <stdexcept>
#include <string>

namespace velmo::sessiondumpwriter {
namespace {

// Lowest byte first: 300 in two bytes is 2C 01. Higher bytes that do not fit the size are dropped,
// so lengths are checked before they get here.
void appendLittleEndian(QByteArray &bytes, quint64 value, int size)
{
    for (int i = 0; i < size; ++i) {
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

void appendUInt16Length(QByteArray &bytes, int length, const char *what)
{
    if (length > std::numeric_limits<quint16>::max()) {
        throw std::length_error(std::string(what) + " longer than 65535 bytes");
    }
    appendLittleEndian(bytes, static_cast<quint64>(length), 2);
}

void appendShortText(QByteArray &bytes, const QByteArray &text, const char *what)
{
    if (text.size() > std::numeric_limits<quint8>::max()) {
        throw std::length_error(std::string(what) + " longer than 255 bytes");
    }
    appendLittleEndian(bytes, static_cast<quint64>(text.size()), 1);
    bytes.append(text);
}

} // namespace

// The size is taken from m_Bytes, which works because the class declares m_Bytes first and members
// are initialised in that order.
TSessiondumpWriter::TSessiondumpWriter(const TSessiondumpWriterMetadata &metadata)
    : m_Bytes(encodeHeader(metadata)), m_HeaderSize(m_Bytes.size())
{
}

TSessiondumpWriter &TSessiondumpWriter::packet(quint32 timestamp, quint8 type)
{
    // Has to come before the fields are overwritten, as the open packet is encoded with its own
    // timestamp and type.
    closePacket();
    m_HasOpenPacket = true;
    m_PacketTimestamp = timestamp;
    m_PacketType = type;
    return *this;
}

TSessiondumpWriter &TSessiondumpWriter::message(char kind, const QByteArray &bytes)
{
    if (!m_HasOpenPacket) {
        packet(0);
    }
    m_PacketMessages.append(encodeMessage(kind, bytes));
    return *this;
}

TSessiondumpWriter &TSessiondumpWriter::raw(const QByteArray &bytes)
{
    // Keeps the order of the calls: the bytes land after the messages added so far. A message
    // added next starts a new packet at time 0.
    closePacket();
    m_Bytes.append(bytes);
    return *this;
}

QByteArray TSessiondumpWriter::data() const
{
    if (!m_HasOpenPacket) {
        return m_Bytes;
    }
    // Works on a copy, so more messages can still join the open packet afterwards.
    return m_Bytes + encodePacket(m_PacketTimestamp, m_PacketType, m_PacketMessages);
}

QByteArray TSessiondumpWriter::encodeHeader(const TSessiondumpWriterMetadata &metadata)
{
    // Built apart from the header, as its length comes first. With both texts empty the block is
    // 21 bytes and the header 26.
    QByteArray block;
    appendLittleEndian(block, metadata.m_Value1, 2);
    appendLittleEndian(block, metadata.m_Value2, 2);
    appendLittleEndian(block, metadata.m_Value3, 2);
    appendLittleEndian(block, metadata.m_Value4, 4);
    appendLittleEndian(block, metadata.m_Value5, 1);
    appendLittleEndian(block, metadata.m_Timestamp, 4);
    appendShortText(block, metadata.m_WorldName, "world name");
    appendLittleEndian(block, metadata.m_Value6, 4);
    appendShortText(block, metadata.m_Text, "metadata text");
    QByteArray header = QByteArrayLiteral("dmp");
    appendUInt16Length(header, block.size(), "metadata block");
    return header + block;
}

QByteArray TSessiondumpWriter::encodePacket(quint32 timestamp, quint8 type, const QByteArray &messages)
{
    QByteArray packet(1, 'p');
    // The length counts the type and the timestamp as well as the messages.
    appendUInt16Length(packet, messages.size() + 5, "packet");
    appendLittleEndian(packet, type, 1);
    appendLittleEndian(packet, timestamp, 4);
    return packet + messages;
}

QByteArray TSessiondumpWriter::encodeMessage(char kind, const QByteArray &bytes)
{
    QByteArray message(1, kind);
    appendUInt16Length(message, bytes.size(), "message");
    return message + bytes;
}

void TSessiondumpWriter::closePacket()
{
    if (m_HasOpenPacket) {
        m_Bytes.append(encodePacket(m_PacketTimestamp, m_PacketType, m_PacketMessages));
        // Without this, the next packet would repeat these messages.
        m_PacketMessages.clear();
        m_HasOpenPacket = false;
    }
}

} // namespace velmo::sessiondumpwriter
