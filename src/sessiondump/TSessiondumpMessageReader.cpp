/*
 * Reads a message's kind and 16-bit length and turns them into absolute device positions. Later
 * position queries compare the shared device with these, so they notice bytes that other code has
 * read. A header stays current from readHeader() until skipToEnd().
 */
#include "TSessiondumpMessageReader.h"
#include <stdexcept>
#include "shared/TIODeviceReader.h"

namespace velmo::sessiondump {

TSessiondumpMessageReader::TSessiondumpMessageReader(std::shared_ptr<shared::TIODeviceReader> device)
    : m_pDevice(std::move(device))
{
}

TSessiondumpMessageReader::~TSessiondumpMessageReader() = default;

bool TSessiondumpMessageReader::isHeaderRead() const
{
    return m_Header.m_IsValid;
}

void TSessiondumpMessageReader::readHeader()
{
    // Filled locally and stored last, so a throw on the way leaves m_Header as it was.
    TSessiondumpMessageHeader header;
    header.m_Kind = m_pDevice->readUInt8();
    if (header.m_Kind != TSessiondumpMessageHeader::ClientMessage &&
        header.m_Kind != TSessiondumpMessageHeader::ServerMessage) {
        throw std::runtime_error("Invalid magic bytes in message header");
    }
    header.m_Length = m_pDevice->readUInt16();
    header.m_PayloadPosition = static_cast<quint32>(m_pDevice->getPosition());
    // With the kind byte at 20, the length takes 21 and 22; a length of 7 gives payload position
    // 23 and end 30.
    header.m_EndPosition = header.m_PayloadPosition + header.m_Length;
    // An empty message has no code; peeking would take the next message's first byte.
    if (header.m_Length != 0) {
        header.m_Code = m_pDevice->readUInt8();
        m_pDevice->seek(header.m_PayloadPosition);
    }
    header.m_IsValid = true;
    m_Header = header;
}

TSessiondumpMessageHeader TSessiondumpMessageReader::getHeader() const
{
    return m_Header;
}

void TSessiondumpMessageReader::skipToEnd()
{
    // Without a current header the end position is stale or 0, and seeking there would move the
    // device backwards.
    if (m_Header.m_IsValid) {
        m_pDevice->seek(m_Header.m_EndPosition);
    }
    m_Header.m_IsValid = false;
}

bool TSessiondumpMessageReader::isAtPayloadStart() const
{
    return isAt(m_Header.m_PayloadPosition);
}

bool TSessiondumpMessageReader::isAtEnd() const
{
    return isAt(m_Header.m_EndPosition);
}

bool TSessiondumpMessageReader::isAfterCode() const
{
    // Widened before the addition, so that the sum cannot wrap at 32 bits.
    return isAt(static_cast<qint64>(m_Header.m_PayloadPosition) + 1);
}

bool TSessiondumpMessageReader::isAt(qint64 position) const
{
    // The positions outlive skipToEnd(), so validity is tested first.
    return m_Header.m_IsValid && m_pDevice->getPosition() == position;
}

} // namespace velmo::sessiondump
