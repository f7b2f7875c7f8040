/*
 * Parses a packet's fixed header and derives from it where the payload starts and ends. The device
 * is shared with the code that reads the messages, so progress through the packet is taken from
 * the device's position and not counted here. The header is current from a successful readHeader()
 * until skipToEnd().
 */
#include "TSessiondumpPacketReader.h"
#include <stdexcept>
#include "shared/TIODeviceReader.h"

namespace velmo::sessiondump {
namespace {

constexpr quint8 PacketMagic = 'p';
/// Magic, length, type and timestamp.
constexpr quint32 HeaderSize = 8;
/// Type and timestamp, which the length counts too.
constexpr quint16 CountedHeaderSize = 5;

} // namespace

TSessiondumpPacketReader::TSessiondumpPacketReader(std::shared_ptr<shared::TIODeviceReader> device)
    : m_pDevice(std::move(device))
{
}

TSessiondumpPacketReader::~TSessiondumpPacketReader() = default;

bool TSessiondumpPacketReader::isHeaderRead() const
{
    return m_Header.m_IsValid;
}

void TSessiondumpPacketReader::readHeader()
{
    // Checked before the first byte is taken, so a later call can start again at the same
    // position; callers notice the missing header through isHeaderRead().
    if (!m_pDevice->hasBytesAvailable(HeaderSize)) {
        return;
    }
    if (m_pDevice->readUInt8() != PacketMagic) {
        throw std::runtime_error("Magic byte of sessiondump packet is invalid");
    }
    TSessiondumpPacketHeader header;
    header.m_Length = m_pDevice->readUInt16();
    // A length that does not even cover the type and the timestamp would put the packet's end
    // before its first message.
    if (header.m_Length < CountedHeaderSize) {
        throw std::runtime_error("Length of sessiondump packet is invalid");
    }
    // Must be computed before the type is read, since the length counts from here. With the magic
    // byte at 100 and a length of 25, the position is 103 and the end 128; the payload then starts
    // at 108 and is 20 bytes long.
    header.m_EndPosition = static_cast<quint32>(m_pDevice->getPosition()) + header.m_Length;
    header.m_Type = m_pDevice->readUInt8();
    if (header.m_Type != 1 && header.m_Type != 2) {
        throw std::runtime_error("Packet type of sessiondump packet is invalid");
    }
    header.m_Timestamp = m_pDevice->readUInt32();
    header.m_PayloadPosition = static_cast<quint32>(m_pDevice->getPosition());
    // Cannot go negative, as the length was checked to be at least 5.
    header.m_PayloadLength = static_cast<quint16>(header.m_EndPosition - header.m_PayloadPosition);
    header.m_IsValid = true;
    m_Header = header;
}

TSessiondumpPacketHeader TSessiondumpPacketReader::getHeader() const
{
    return m_Header;
}

void TSessiondumpPacketReader::skipToEnd()
{
    if (m_Header.m_IsValid) {
        m_pDevice->seek(m_Header.m_EndPosition);
    }
    // Only the flag is cleared; the other fields stay readable through getHeader().
    m_Header.m_IsValid = false;
}

bool TSessiondumpPacketReader::isAtEnd() const
{
    // A position beyond the end counts too, so a loop waiting for the end still stops.
    return m_Header.m_IsValid && m_pDevice->getPosition() >= static_cast<qint64>(m_Header.m_EndPosition);
}

bool TSessiondumpPacketReader::isComplete() const
{
    // The exact position makes this false again as soon as the first message has been started.
    return m_Header.m_IsValid && m_pDevice->getPosition() == static_cast<qint64>(m_Header.m_PayloadPosition) &&
           m_pDevice->hasBytesAvailable(m_Header.m_PayloadLength);
}

} // namespace velmo::sessiondump
