/*
 * Decodes one server message at a time from a byte stream into its protobuf form.
 * translateGameserverMessage reads the code, looks up a layout and hands it this translator, whose
 * read methods the layout can call back for objects, creatures, outfits and map areas. Those
 * methods share one wire reader, so each must consume exactly the bytes of its record: one byte
 * too many or too few shifts everything read after it. The map centre is the state that outlives a
 * message.
 */
#include "TProtobufServerMessageTranslator.h"
#include <stdexcept>
#include "protocol/GameserverMessageCodes.h"
#include "protocol/ISpecialAppearancesForProtocolParsing.h"
#include "protocol/ProtobufPositionHelpers.h"
#include "protocol/ServerLayoutAreas.h"
#include "shared/TMapAreaVolume.h"
#include "protocol/TProtocolReader.h"
#include "protocol/TWireReader.h"

namespace velmo::protocol {
namespace proto = velmo::protobuf::protocol;
namespace {

constexpr quint16 NewCreatureMarker = 97;
constexpr quint16 KnownCreatureMarker = 98;
constexpr quint16 TurnCreatureMarker = 99;
constexpr quint8 NoExtraByte = 255;
// Values from here up end a map field and keep a skip count in their low byte, so an object type
// id inside a field has to be lower.
constexpr quint16 FieldEndMarker = 0xFF00;

// Relies on the three markers being consecutive numbers.
bool isCreatureMarker(quint16 typeId)
{
    return typeId >= NewCreatureMarker && typeId <= TurnCreatureMarker;
}

} // namespace

TProtobufServerMessageTranslator::TProtobufServerMessageTranslator(
    std::shared_ptr<const ISpecialAppearancesForProtocolParsing> specialAppearances,
    std::shared_ptr<TProtocolReader> protocolReader)
    : m_pSpecialAppearances(std::move(specialAppearances)), m_pProtocolReader(std::move(protocolReader))
{
    // Tests the members, not the parameters, which have been moved from by now. It must come
    // before the wire reader is fetched, because that dereferences the protocol reader.
    if (!m_pSpecialAppearances || !m_pProtocolReader) {
        throw std::invalid_argument("the server message translator needs special appearances and a protocol reader");
    }
    // Borrowed, not owned: the shared_ptr to the protocol reader is kept as a member beside it.
    m_pReader = &m_pProtocolReader->getWireReader();
    registerServerLayouts(m_Layouts);
}

TProtobufServerMessageTranslator::~TProtobufServerMessageTranslator() = default;

void TProtobufServerMessageTranslator::translateGameserverMessage(proto::GameserverMessage &message)
{
    // A named local, so the scope lasts until the payload is read or an exception leaves the
    // function; a temporary would end on this line.
    const TWireReader::TMessageScope scope(*m_pReader);
    const quint8 code = m_pReader->readUInt8();
    const quint8 validCode = isValidGameserverMessageType(code);
    message.set_type(static_cast<proto::EGameserverMessageType>(validCode));
    const TServerMessageLayouts::TEnvelopeReader read = m_Layouts.find(validCode);
    if (read == nullptr) {
        // Stores the raw byte, not validCode, so an invalid code can still be told from the
        // message although its type is 0.
        message.MutableExtension(proto::GameserverMessageUnknown::payload)->set_type(code);
        return;
    }
    read(*this, message);
}

void TProtobufServerMessageTranslator::readObject(proto::AppearanceInstance &object, quint16 typeId)
{
    if (typeId == 0) {
        typeId = m_pReader->readUInt16();
    }
    object.set_type_id(typeId);
    // Creature records have neither the extra byte nor the special bytes, so this branch must
    // return before they are read.
    if (isCreatureMarker(typeId)) {
        readCreature(*object.MutableExtension(proto::CreatureData::creature_data), typeId);
        return;
    }
    const quint8 extraByte = m_pReader->readUInt8();
    // The byte is consumed either way; 255 leaves the field unset.
    if (extraByte != NoExtraByte) {
        object.set_extra_byte(extraByte);
    }
    readObjectExtensions(object, typeId);
}

// The stream does not announce these bytes: the appearance data alone decides whether they are
// read, so it has to agree with the sender's. The count or liquid byte comes before the animation
// phase, and a type can have both, as with a stackable animated object.
void TProtobufServerMessageTranslator::readObjectExtensions(proto::AppearanceInstance &object, quint16 typeId)
{
    // A type both stackable and liquid carries only the count.
    if (m_pSpecialAppearances->isCumulative(typeId)) {
        object.MutableExtension(proto::CumulativeObject::cumulative_object)->set_count(m_pReader->readUInt8());
    } else if (m_pSpecialAppearances->isLiquid(typeId)) {
        object.MutableExtension(proto::LiquidObject::liquid_object)->set_liquid_type(m_pReader->readUInt8());
    }
    if (m_pSpecialAppearances->isAnimated(typeId)) {
        object.MutableExtension(proto::AnimatedObject::animated_object)->set_animation_phase(m_pReader->readUInt8());
    }
}

std::string TProtobufServerMessageTranslator::readString()
{
    return m_pReader->readString();
}

// The data byte is read for each type id, without the appearance lookups or the creature markers
// of readObject.
void TProtobufServerMessageTranslator::readObjectIdentifier(proto::ObjectIdentifier &identifier)
{
    identifier.set_type_id(m_pReader->readUInt16());
    identifier.set_data(m_pReader->readUInt8());
}

// The marker selects how much follows. A turn record (99) holds just the id, the direction and the
// unpassable flag. A known creature (98) adds health, outfit and the status fields, and a new one
// (97) also brings the replaced id, the name and the guild flag.
void TProtobufServerMessageTranslator::readCreature(proto::CreatureData &creature, quint16 marker)
{
    const bool isNew = marker == NewCreatureMarker;
    const bool isKnown = marker == KnownCreatureMarker;
    if (isNew) {
        // The creature this one replaces in the client's cache; 0 replaces none.
        const quint32 removedId = m_pReader->readUInt32();
        if (removedId != 0) {
            creature.set_previous_creature_id(removedId);
        }
        creature.set_creature_id(m_pReader->readUInt32());
        creature.set_creature_type(static_cast<proto::ECreatureType>(m_pReader->readUInt8()));
        creature.set_name(readString());
    } else {
        const quint32 creatureId = m_pReader->readUInt32();
        creature.set_creature_id(creatureId);
        // Previous and current id are equal here, which sets this case apart from a new creature,
        // where the previous id is the replaced one or unset.
        creature.set_previous_creature_id(creatureId);
    }
    if (isNew || isKnown) {
        creature.set_health_percent(m_pReader->readUInt8());
    }
    creature.set_direction(static_cast<proto::EDirection>(m_pReader->readUInt8()));
    if (isNew || isKnown) {
        readOutfit(*creature.mutable_outfit());
        creature.set_mount_outfit_type(m_pReader->readUInt16());
        creature.set_light_intensity(m_pReader->readUInt8());
        creature.set_light_color(m_pReader->readUInt8());
        creature.set_speed(m_pReader->readUInt16());
        creature.set_skull(static_cast<proto::ESkull>(m_pReader->readUInt8()));
        creature.set_party_flag(static_cast<proto::EPartyFlag>(m_pReader->readUInt8()));
        if (isNew) {
            creature.set_guild_flag(static_cast<proto::EGuildFlag>(m_pReader->readUInt8()));
        }
        // For a new creature this second type replaces the first.
        creature.set_creature_type(static_cast<proto::ECreatureType>(m_pReader->readUInt8()));
        creature.set_speech_category(static_cast<proto::ESpeechCategory>(m_pReader->readUInt8()));
        creature.set_mark_color(m_pReader->readUInt8());
        creature.set_inspection_state(m_pReader->readUInt8());
        creature.set_pvp_helpers(m_pReader->readUInt16());
    }
    creature.set_unpassable(m_pReader->readBool());
}

// The length depends on the first value: 0 is followed by one uint16, any other type by five
// single bytes. So 0, 3031 is the look of object 3031, and 0, 0 is no look at all.
void TProtobufServerMessageTranslator::readOutfit(proto::Outfit &outfit)
{
    const quint16 outfitTypeId = m_pReader->readUInt16();
    if (outfitTypeId == 0) {
        // The creature looks like an object, or like nothing: then the outfit type is
        // present with 0.
        const quint16 objectTypeId = m_pReader->readUInt16();
        if (objectTypeId != 0) {
            outfit.set_object_type_id(objectTypeId);
        } else {
            outfit.set_outfit_type_id(0);
        }
        return;
    }
    outfit.set_outfit_type_id(outfitTypeId);
    // All five bytes are read before any is stored, because a zero still takes up its place in the
    // stream although its field stays unset.
    const quint8 head = m_pReader->readUInt8();
    const quint8 torso = m_pReader->readUInt8();
    const quint8 legs = m_pReader->readUInt8();
    const quint8 detail = m_pReader->readUInt8();
    const quint8 addons = m_pReader->readUInt8();
    if (head != 0) {
        outfit.set_head(head);
    }
    if (torso != 0) {
        outfit.set_torso(torso);
    }
    if (legs != 0) {
        outfit.set_legs(legs);
    }
    if (detail != 0) {
        outfit.set_detail(detail);
    }
    if (addons != 0) {
        outfit.set_addons(addons);
    }
}

// Skipped positions get no MapField, so an entry's place in the area can differ from its index in
// the volume; its own coordinate tells where it belongs. A field count of 0 reads nothing.
void TProtobufServerMessageTranslator::readMapArea(proto::MapArea &area, const shared::TMapAreaVolume &volume)
{
    const quint32 fieldCount = volume.getFieldCount();
    quint32 index = 0;
    while (index < fieldCount) {
        proto::MapField *field = area.add_fields();
        setProtobufCoordinate(*field->MutableExtension(proto::MapFieldExtraData::extra_data)->mutable_position(),
                              volume.fieldCoordinate(index));
        readMapField(*field);
        if (field->has_skip_count()) {
            // The skip covers the fields after this one, and the increment below moves past this
            // one. With 10 fields, a skip of 2 at index 5 goes on at index 8, and a skip of 5 at
            // index 4 ends the area.
            index += field->skip_count();
            if (index > fieldCount) {
                throw std::runtime_error("Skip fields exceeds the number of fields to read");
            }
        }
        ++index;
    }
}

// Reads values until an end marker. The first value is the environmental effect, with 0 for none,
// and the later ones each start an object. The marker may also come first, which leaves the field
// empty.
void TProtobufServerMessageTranslator::readMapField(proto::MapField &field)
{
    bool isFirstValue = true;
    for (;;) {
        const quint16 value = m_pReader->readUInt16();
        if (value >= FieldEndMarker) {
            // 0xFF03 gives a skip count of 3. 0xFF00 gives 0, which stays unset, so readMapArea
            // goes on with the next field.
            const quint8 skipCount = value & 0xFF;
            if (skipCount != 0) {
                field.set_skip_count(skipCount);
            }
            return;
        }
        if (isFirstValue) {
            isFirstValue = false;
            if (value != 0) {
                field.set_environmental_effect_id(value);
            }
            continue;
        }
        // A zero must not reach readObject, which would take it for an id not yet read and consume
        // the next uint16 as the type.
        if (value == 0) {
            throw std::runtime_error("field has no environmental effect id and also more than one zero id appearance");
        }
        readObject(*field.add_objects(), value);
    }
}

shared::TCoordinate TProtobufServerMessageTranslator::getCurrentPosition() const
{
    return m_CurrentPosition;
}

// Replaces the centre for the messages that follow. translateGameserverMessage does not restore
// it, so it stays moved even when the rest of the message raises.
void TProtobufServerMessageTranslator::setCurrentPosition(const shared::TCoordinate &position)
{
    m_CurrentPosition = position;
}

} // namespace velmo::protocol
