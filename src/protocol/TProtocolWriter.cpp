/*
 * Encodes a coordinate as five bytes through a shared byte writer, in the order in which
 * TProtocolReader::readCoordinate takes them.
 */
#include "TProtocolWriter.h"
#include "shared/TCoordinate.h"
#include "shared/TIODeviceWriter.h"

namespace velmo::protocol {

TProtocolWriter::TProtocolWriter(std::shared_ptr<shared::TIODeviceWriter> writer) : m_pWriter(std::move(writer)) {}

TProtocolWriter::~TProtocolWriter() = default;

std::shared_ptr<shared::TIODeviceWriter> TProtocolWriter::getWriter() const
{
    return m_pWriter;
}

void TProtocolWriter::writeCoordinate(const shared::TCoordinate &coordinate)
{
    // The casts keep the low bits: an x of 65537 goes out as 1.
    m_pWriter->writeUInt16(static_cast<quint16>(coordinate.getX()));
    m_pWriter->writeUInt16(static_cast<quint16>(coordinate.getY()));
    m_pWriter->writeUInt8(static_cast<quint8>(coordinate.getZ()));
}

} // namespace velmo::protocol
