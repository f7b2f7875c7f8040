#pragma once
#include <memory>
#include <string>
#include <QByteArray>
#include <QtGlobal>
namespace velmo::protobuf::protocol {
class Coordinate;
class ObjectIdentifier;
class ObjectPosition;
} // namespace velmo::protobuf::protocol
namespace velmo::protocol {
class TProtobufObjectPositionHelper;
class TProtocolWriter;

/// The field encodings of client messages. Numbers are cut to their wire width; unset
/// sub-messages are written from their defaults.
class TClientMessageFieldWriter
{
public:
    TClientMessageFieldWriter(std::shared_ptr<TProtocolWriter> protocolWriter,
                              std::shared_ptr<TProtobufObjectPositionHelper> positionHelper);

    void writeUInt8(quint32 value);
    void writeUInt16(quint32 value);
    void writeUInt32(quint32 value);
    void writeBool(bool value);
    void writeRawBytes(const QByteArray &bytes);
    /// UTF-8 text as a uint16 character count and Latin-1 bytes; characters outside Latin-1
    /// become '?'.
    void writeString(const std::string &utf8);
    void writeCoordinate(const protobuf::protocol::Coordinate &coordinate);
    /// The coordinate form of an object position.
    void writePositionCoordinate(const protobuf::protocol::ObjectPosition &position);
    /// Position coordinate, uint16 type id and uint8 position index (0 when there is none).
    void writeObjectReference(const protobuf::protocol::ObjectPosition &position,
                              const protobuf::protocol::ObjectIdentifier &identifier);
    /// uint16 type id, uint8 data.
    void writeObjectType(const protobuf::protocol::ObjectIdentifier &identifier);

private:
    std::shared_ptr<TProtocolWriter> m_pProtocolWriter;
    std::shared_ptr<TProtobufObjectPositionHelper> m_pPositionHelper;
};

} // namespace velmo::protocol
