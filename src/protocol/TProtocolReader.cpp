/*
 * Reads map coordinates through a TWireReader built over the byte reader it is given, so getReader
 * and getWireReader work on the same stream.
 */
#include "TProtocolReader.h"
#include <stdexcept>
#include "protocol/TWireReader.h"
#include "shared/TIODeviceReader.h"

namespace velmo::protocol {

TProtocolReader::TProtocolReader(std::shared_ptr<shared::TIODeviceReader> reader) : m_pReader(std::move(reader))
{
    if (!m_pReader) {
        throw std::invalid_argument("TProtocolReader needs a byte reader");
    }
    m_pWireReader = std::make_unique<TWireReader>(m_pReader);
}

TProtocolReader::~TProtocolReader() = default;

std::shared_ptr<shared::TIODeviceReader> TProtocolReader::getReader() const
{
    return m_pReader;
}

shared::TCoordinate TProtocolReader::readCoordinate(quint16 x)
{
    // A caller that has already taken x from the stream passes it in, and three more bytes are
    // consumed; with NoX it is five.
    if (x == NoX) {
        x = m_pWireReader->readUInt16();
    }
    const quint16 y = m_pWireReader->readUInt16();
    const quint8 z = m_pWireReader->readUInt8();
    return shared::TCoordinate(x, y, z);
}

} // namespace velmo::protocol
