/*
 * Encodes the single fields of client messages by passing each on to one shared protocol writer,
 * so the bytes appear in the order of the calls. Object positions first go through the position
 * helper, which turns them into a world-map coordinate. Nothing is collected or range-checked
 * here, so the caller decides on width and sequence.
 */
#include "TClientMessageFieldWriter.h"
#include <QString>
#include "shared/TIODeviceWriter.h"
#include "velmoprotobuf/messages-common.pb.h"
#include "protocol/ProtobufPositionHelpers.h"
#include "protocol/TProtobufObjectPositionHelper.h"
#include "protocol/TProtocolWriter.h"

namespace velmo::protocol {

TClientMessageFieldWriter::TClientMessageFieldWriter(std::shared_ptr<TProtocolWriter> protocolWriter,
                                                     std::shared_ptr<TProtobufObjectPositionHelper> positionHelper)
    : m_pProtocolWriter(std::move(protocolWriter)), m_pPositionHelper(std::move(positionHelper))
{
}

void TClientMessageFieldWriter::writeUInt8(quint32 value)
{
    // The cast keeps the low 8 bits, so 300 goes out as 44. A caller that writes a count has to
    // limit it beforehand.
    m_pProtocolWriter->getWriter()->writeUInt8(static_cast<quint8>(value));
}

void TClientMessageFieldWriter::writeUInt16(quint32 value)
{
    m_pProtocolWriter->getWriter()->writeUInt16(static_cast<quint16>(value));
}

void TClientMessageFieldWriter::writeUInt32(quint32 value)
{
    m_pProtocolWriter->getWriter()->writeUInt32(value);
}

void TClientMessageFieldWriter::writeBool(bool value)
{
    m_pProtocolWriter->getWriter()->writeBool(value);
}

void TClientMessageFieldWriter::writeRawBytes(const QByteArray &bytes)
{
    m_pProtocolWriter->getWriter()->writeRawBytes(bytes);
}

void TClientMessageFieldWriter::writeString(const std::string &utf8)
{
    m_pProtocolWriter->getWriter()->writeStringWithUInt16Length(QString::fromStdString(utf8));
}

void TClientMessageFieldWriter::writeCoordinate(const protobuf::protocol::Coordinate &coordinate)
{
    m_pProtocolWriter->writeCoordinate(fromProtobufCoordinate(coordinate));
}

void TClientMessageFieldWriter::writePositionCoordinate(const protobuf::protocol::ObjectPosition &position)
{
    m_pProtocolWriter->writeCoordinate(m_pPositionHelper->toWorldMapCoordinate(position));
}

void TClientMessageFieldWriter::writeObjectReference(const protobuf::protocol::ObjectPosition &position,
                                                     const protobuf::protocol::ObjectIdentifier &identifier)
{
    writePositionCoordinate(position);
    writeUInt16(identifier.type_id());
    // A missing index still takes its byte, as 0, so that the fields written after the reference
    // keep their place.
    writeUInt8(getObjectPositionIndex(position, identifier).value_or(0));
}

void TClientMessageFieldWriter::writeObjectType(const protobuf::protocol::ObjectIdentifier &identifier)
{
    // Unlike an object reference, this form has no coordinate: three bytes name the object alone.
    writeUInt16(identifier.type_id());
    writeUInt8(identifier.data());
}

} // namespace velmo::protocol
