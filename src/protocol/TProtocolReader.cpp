#include "TProtocolReader.h"
#include <stdexcept>
#include "shared/TIODeviceReader.h"

namespace velmo::protocol {

TProtocolReader::TProtocolReader(std::shared_ptr<shared::TIODeviceReader> reader)
    : m_pReader(std::move(reader))
{
    if (!m_pReader) {
        throw std::invalid_argument("TProtocolReader needs a byte reader");
    }
}

TProtocolReader::~TProtocolReader() = default;

std::shared_ptr<shared::TIODeviceReader> TProtocolReader::getReader() const
{
    return m_pReader;
}

TWorldMapCoordinate TProtocolReader::readCoordinate(quint16 x)
{
    if (x == NoX) {
        x = m_pReader->readUInt16();
    }
    const quint16 y = m_pReader->readUInt16();
    const quint8 z = m_pReader->readUInt8();
    return TWorldMapCoordinate(x, y, z);
}

} // namespace velmo::protocol
