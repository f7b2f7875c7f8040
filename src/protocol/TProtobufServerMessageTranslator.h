#pragma once
#include <memory>
#include <string>
#include <QtGlobal>
#include "protocol/TServerMessageLayouts.h"
#include "shared/TCoordinate.h"
#include "velmoprotobuf/server-messages.pb.h"
namespace velmo::shared {
class TMapAreaVolume;
}
namespace velmo::protocol {
class ISpecialAppearancesForProtocolParsing;
class TProtocolReader;
class TWireReader;

/// Turns the bytes of one game-server message, read from the protocol reader's stream, into
/// one GameserverMessage whose payload extension matches the message code. Keeps the centre of
/// the map area the client holds from message to message: row, column and floor messages are
/// read relative to it.
class TProtobufServerMessageTranslator
{
public:
    TProtobufServerMessageTranslator(std::shared_ptr<const ISpecialAppearancesForProtocolParsing> specialAppearances,
                                     std::shared_ptr<TProtocolReader> protocolReader);
    virtual ~TProtobufServerMessageTranslator();
    TProtobufServerMessageTranslator(const TProtobufServerMessageTranslator &) = delete;
    TProtobufServerMessageTranslator &operator=(const TProtobufServerMessageTranslator &) = delete;

    /// Reads one message into an empty envelope. A code without a layout yields type 0 (or the
    /// code when it is valid) and GameserverMessageUnknown, and the rest stays unread.
    virtual void translateGameserverMessage(protobuf::protocol::GameserverMessage &message);

    /// An object whose type id has not been read yet (typeId 0) or has: 97 to 99 start a
    /// creature record, other ids are followed by the extra byte and their special bytes.
    virtual void readObject(protobuf::protocol::AppearanceInstance &object, quint16 typeId = 0);
    virtual void readObjectIdentifier(protobuf::protocol::ObjectIdentifier &identifier);
    /// marker 97 (new), 98 (known) or 99 (turn) decides which fields follow.
    virtual void readCreature(protobuf::protocol::CreatureData &creature, quint16 marker);
    virtual void readOutfit(protobuf::protocol::Outfit &outfit);
    /// Walks the fields of the area in reading order, each with its coordinate.
    virtual void readMapArea(protobuf::protocol::MapArea &area, const shared::TMapAreaVolume &volume);
    virtual void readMapField(protobuf::protocol::MapField &field);

    virtual shared::TCoordinate getCurrentPosition() const;
    /// Only the map messages move the centre.
    virtual void setCurrentPosition(const shared::TCoordinate &position);

    /// A uint16 length and that many Latin-1 bytes, as UTF-8.
    std::string readString();
    /// The primitive values of the message being translated.
    TWireReader &getReader() const { return *m_pReader; }
    TProtocolReader &getProtocolReader() const { return *m_pProtocolReader; }
    /// Which object types carry a count, a liquid type or an animation phase on the wire.
    const ISpecialAppearancesForProtocolParsing &getSpecialAppearances() const { return *m_pSpecialAppearances; }

private:
    void readObjectExtensions(protobuf::protocol::AppearanceInstance &object, quint16 typeId);

    std::shared_ptr<const ISpecialAppearancesForProtocolParsing> m_pSpecialAppearances;
    std::shared_ptr<TProtocolReader> m_pProtocolReader;
    TWireReader *m_pReader = nullptr;
    shared::TCoordinate m_CurrentPosition{10, 8, 7};
    TServerMessageLayouts m_Layouts;
};

} // namespace velmo::protocol
