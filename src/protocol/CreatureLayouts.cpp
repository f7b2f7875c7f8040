/*
 * Decodes the bodies of server messages about creatures, map effects and inspected objects into
 * protobuf messages. The register function at the end binds a message code to a payload type and
 * to the reader that fills it. A reader pulls its values from the translator's wire reader in the
 * order in which they lie on the wire, so the order of statements is the format itself: a swapped,
 * missing or extra read shifts whatever follows. Nested records such as outfits and objects are
 * left to the translator.
 */
#include "CreatureLayouts.h"
#include "protocol/ProtobufPositionHelpers.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TProtocolReader.h"
#include "protocol/TWireReader.h"

namespace velmo::protocol {
namespace proto = velmo::protobuf::protocol;
namespace {

using TTranslator = TProtobufServerMessageTranslator;

constexpr quint16 NewCreatureMarker = 97;
// The list kind that puts an inventory slot into the object entries and a closing player entry
// behind them; see readInspectionList.
constexpr quint32 PlayerInspection = 1;

/// A creature update names its creature by one id, stored in both id fields so that the
/// creature handler can apply any update as a partial creature description.
template <typename TPayload> proto::CreatureData &readCreatureIds(TTranslator &translator, TPayload &message)
{
    // The returned reference points into the message, which owns the creature, so callers go on
    // filling the same record and must not keep it longer than the message.
    proto::CreatureData &creature = *message.mutable_creature();
    const quint32 creatureId = translator.getReader().readUInt32();
    creature.set_creature_id(creatureId);
    creature.set_previous_creature_id(creatureId);
    return creature;
}

void readCreatureData(TTranslator &translator, proto::GameserverMessageCreatureData &message)
{
    // A whole new-creature record, its marker left out.
    translator.readCreature(*message.mutable_creature(), NewCreatureMarker);
}

// The position comes first on the wire and lands in an extension of the effect, while the type id
// is a plain field of the appearance instance and takes one byte here.
void readGraphicalEffect(TTranslator &translator, proto::GameserverMessageGraphicalEffect &message)
{
    proto::AppearanceInstance &effect = *message.mutable_effect();
    setProtobufCoordinate(
        *effect.MutableExtension(proto::GraphicalEffectAppearanceInstance::graphical_effect)->mutable_position(),
        translator.getProtocolReader().readCoordinate());
    effect.set_type_id(translator.getReader().readUInt8());
}

void readMissileEffect(TTranslator &translator, proto::GameserverMessageMissileEffect &message)
{
    proto::AppearanceInstance &effect = *message.mutable_effect();
    proto::MissileEffectAppearanceInstance &missile =
        *effect.MutableExtension(proto::MissileEffectAppearanceInstance::missile_effect);
    // Start before target: both coordinates have the same form, so exchanging these two lines
    // would still decode but would turn the missile round.
    setProtobufCoordinate(*missile.mutable_from_position(), translator.getProtocolReader().readCoordinate());
    setProtobufCoordinate(*missile.mutable_to_position(), translator.getProtocolReader().readCoordinate());
    effect.set_type_id(translator.getReader().readUInt8());
}

void readCreatureHealth(TTranslator &translator, proto::GameserverMessageCreatureHealth &message)
{
    // One statement is enough because C++17 evaluates the object expression before the argument:
    // the four id bytes are consumed first, then the health byte. The other single-value readers
    // below rely on the same order.
    readCreatureIds(translator, message).set_health_percent(translator.getReader().readUInt8());
}

void readCreatureLight(TTranslator &translator, proto::GameserverMessageCreatureLight &message)
{
    // The result is kept because two values follow; a second call would take four more bytes from
    // the stream as another id.
    proto::CreatureData &creature = readCreatureIds(translator, message);
    creature.set_light_intensity(translator.getReader().readUInt8());
    creature.set_light_color(translator.getReader().readUInt8());
}

void readCreatureOutfit(TTranslator &translator, proto::GameserverMessageCreatureOutfit &message)
{
    proto::CreatureData &creature = readCreatureIds(translator, message);
    translator.readOutfit(*creature.mutable_outfit());
    // The mount follows the outfit record as a 16-bit value of its own and is read whatever the
    // outfit holds.
    creature.set_mount_outfit_type(translator.getReader().readUInt16());
}

void readCreatureSpeed(TTranslator &translator, proto::GameserverMessageCreatureSpeed &message)
{
    proto::CreatureData &creature = readCreatureIds(translator, message);
    // The two speeds part ways: the base speed, first on the wire, goes into the message, the
    // second into the partial creature.
    message.set_base_speed(translator.getReader().readUInt16());
    creature.set_speed(translator.getReader().readUInt16());
}

void readCreatureSkull(TTranslator &translator, proto::GameserverMessageCreatureSkull &message)
{
    readCreatureIds(translator, message).set_skull(static_cast<proto::ESkull>(translator.getReader().readUInt8()));
}

void readCreatureParty(TTranslator &translator, proto::GameserverMessageCreatureParty &message)
{
    readCreatureIds(translator, message)
        .set_party_flag(static_cast<proto::EPartyFlag>(translator.getReader().readUInt8()));
}

void readCreatureUnpass(TTranslator &translator, proto::GameserverMessageCreatureUnpass &message)
{
    readCreatureIds(translator, message).set_unpassable(translator.getReader().readBool());
}

void readInspectionState(TTranslator &translator, proto::GameserverMessageInspectionState &message)
{
    readCreatureIds(translator, message).set_inspection_state(translator.getReader().readUInt8());
}

// This reader and the next two store the id in the message itself and build no partial creature,
// so readCreatureIds has no place here.
void readCreatureMarks(TTranslator &translator, proto::GameserverMessageCreatureMarks &message)
{
    message.set_creature_id(translator.getReader().readUInt32());
    message.set_mark_type(translator.getReader().readUInt8());
    message.set_mark_color(translator.getReader().readUInt8());
}

void readCreaturePvPHelpers(TTranslator &translator, proto::GameserverMessageCreaturePvPHelpers &message)
{
    message.set_creature_id(translator.getReader().readUInt32());
    message.set_pvp_helpers(translator.getReader().readUInt16());
}

void readCreatureType(TTranslator &translator, proto::GameserverMessageCreatureType &message)
{
    message.set_creature_id(translator.getReader().readUInt32());
    message.set_creature_type(static_cast<proto::ECreatureType>(translator.getReader().readUInt8()));
}

// Reads a byte count and then that many pairs of texts, key before value. It serves the object
// entries and the closing player entry alike; a count of 0 consumes just the count byte and adds
// nothing.
void readInspectionDetails(TTranslator &translator, proto::InspectObjectInformation &entry)
{
    const quint8 count = translator.getReader().readUInt8();
    for (quint8 i = 0; i < count; ++i) {
        proto::KeyValuePair &detail = *entry.add_details();
        detail.set_key(translator.readString());
        detail.set_value(translator.readString());
    }
}

void readInspectionList(TTranslator &translator, proto::GameserverMessageInspectionList &message)
{
    // The raw byte is kept beside the enumeration value because it decides twice below which bytes
    // are on the wire. With kind 1 and a count of 2 the message ends up with three entries, two
    // objects with slots and then the player; with another kind the same count gives two entries
    // without slots.
    const quint8 kind = translator.getReader().readUInt8();
    message.set_list_type(static_cast<proto::EInspectionKind>(kind));
    const quint8 count = translator.getReader().readUInt8();
    for (quint8 i = 0; i < count; ++i) {
        proto::InspectObjectInformation &entry = *message.add_entries();
        entry.set_name(translator.readString());
        if (kind == PlayerInspection) {
            // Present for kind 1 only; reading it for another kind would swallow the first byte of
            // the object.
            entry.set_inventory_slot(static_cast<proto::EInventorySlot>(translator.getReader().readUInt8()));
        }
        translator.readObject(*entry.mutable_object());
        // The count byte is there even when no icons follow, so it has to be consumed before the
        // details.
        const quint8 imbuementCount = translator.getReader().readUInt8();
        for (quint8 j = 0; j < imbuementCount; ++j) {
            entry.add_imbuement_icon_ids(translator.getReader().readUInt16());
        }
        readInspectionDetails(translator, entry);
    }
    if (kind == PlayerInspection) {
        // The inspected player closes the list, with an outfit instead of an object.
        proto::InspectObjectInformation &player = *message.add_entries();
        player.set_name(translator.readString());
        translator.readOutfit(*player.mutable_outfit());
        readInspectionDetails(translator, player);
    }
}

} // namespace

// The readers are local to this source file, so a message gets its decoding through an entry here.
// An entry's payload type must match the second parameter of its reader.
void registerCreatureLayouts(TServerMessageLayouts &layouts)
{
    using namespace proto;
    layouts.add<GameserverMessageCreatureData, &readCreatureData>(3);
    layouts.add<GameserverMessageInspectionList, &readInspectionList>(118);
    layouts.add<GameserverMessageInspectionState, &readInspectionState>(119);
    layouts.add<GameserverMessageGraphicalEffect, &readGraphicalEffect>(131);
    layouts.add<GameserverMessageMissileEffect, &readMissileEffect>(133);
    layouts.add<GameserverMessageCreatureHealth, &readCreatureHealth>(140);
    layouts.add<GameserverMessageCreatureLight, &readCreatureLight>(141);
    layouts.add<GameserverMessageCreatureOutfit, &readCreatureOutfit>(142);
    layouts.add<GameserverMessageCreatureSpeed, &readCreatureSpeed>(143);
    layouts.add<GameserverMessageCreatureSkull, &readCreatureSkull>(144);
    layouts.add<GameserverMessageCreatureParty, &readCreatureParty>(145);
    layouts.add<GameserverMessageCreatureUnpass, &readCreatureUnpass>(146);
    layouts.add<GameserverMessageCreatureMarks, &readCreatureMarks>(147);
    layouts.add<GameserverMessageCreaturePvPHelpers, &readCreaturePvPHelpers>(148);
    layouts.add<GameserverMessageCreatureType, &readCreatureType>(149);
}

} // namespace velmo::protocol
