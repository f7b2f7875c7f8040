/*
 * Reads the bodies of the prey and imbuing messages into protobuf payloads. registerServiceLayouts
 * ties a message code to a payload type and the reader that fills it; the reader then takes the
 * fields one after another through the translator and its TWireReader. No field tags are read, so
 * the order of the statements is the format: moving, adding or dropping one read shifts the fields
 * behind it.
 */
#include "ServiceLayouts.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TWireReader.h"

namespace velmo::protocol {
namespace proto = velmo::protobuf::protocol;
namespace {

using TTranslator = TProtobufServerMessageTranslator;

/// Prey slot states whose data differ; any other state carries none.
constexpr quint8 LockedSlot = 0;
constexpr quint8 ActiveSlot = 2;
constexpr quint8 SelectionSlot = 3;
constexpr quint8 SelectionWithBonusSlot = 4;

void readPreyFreeListRerollAvailability(TTranslator &translator,
                                        proto::GameserverMessagePreyFreeListRerollAvailability &message)
{
    message.set_prey_id(translator.getReader().readUInt8());
    message.set_time_until_free_list_reroll(translator.getReader().readUInt16());
}

void readPreyTimeLeft(TTranslator &translator, proto::GameserverMessagePreyTimeLeft &message)
{
    message.set_prey_id(translator.getReader().readUInt8());
    message.set_time_left(translator.getReader().readUInt16());
}

// Shared by the active slot, which holds a single monster, and by the selection lists.
void readPreyMonster(TTranslator &translator, proto::PreyMonster &monster)
{
    monster.set_name(translator.readString());
    translator.readOutfit(*monster.mutable_outfit());
}

// The count is 8 bits, so a list holds 0 to 255 monsters; with 0 the field is left empty.
void readPreyMonsterList(TTranslator &translator, proto::GameserverMessagePreyData &message)
{
    const quint8 count = translator.getReader().readUInt8();
    for (quint8 i = 0; i < count; ++i) {
        readPreyMonster(translator, *message.add_monsters());
    }
}

// Four bytes in all: type, 16-bit value, grade. Its place depends on the state: after the monster
// of an active slot, but before the list of a selection with bonus.
void readPreyBonus(TWireReader &reader, proto::GameserverMessagePreyData &message)
{
    message.set_bonus_type(static_cast<proto::EPreyBonusType>(reader.readUInt8()));
    message.set_bonus_value(reader.readUInt16());
    message.set_bonus_grade(reader.readUInt8());
}

// The state byte picks the middle part, while the id, the state and the closing reroll time are
// read for any state. A locked slot thus takes 1 + 1 + 1 + 2 = 5 bytes, and a state without data
// of its own, such as 1, takes 4.
void readPreyData(TTranslator &translator, proto::GameserverMessagePreyData &message)
{
    // Direct reads alternate with readString and readOutfit on the translator, so the fields line
    // up only if both advance the same position. Hence a reference, not a copy.
    TWireReader &reader = translator.getReader();
    message.set_prey_id(reader.readUInt8());
    const quint8 state = reader.readUInt8();
    message.set_state(static_cast<proto::EPreySlotState>(state));
    switch (state) {
    case LockedSlot:
        message.set_unlock_option(static_cast<proto::EPreyUnlockOption>(reader.readUInt8()));
        break;
    case ActiveSlot:
        readPreyMonster(translator, *message.add_monsters());
        readPreyBonus(reader, message);
        message.set_time_left(reader.readUInt16());
        break;
    case SelectionSlot:
        readPreyMonsterList(translator, message);
        break;
    case SelectionWithBonusSlot:
        readPreyBonus(reader, message);
        readPreyMonsterList(translator, message);
        break;
    // Nothing may be consumed here, because the reroll time follows the state byte at once.
    default:
        break;
    }
    message.set_time_until_free_list_reroll(reader.readUInt16());
}

void readPreyListRerollPrice(TTranslator &translator, proto::GameserverMessagePreyListRerollPrice &message)
{
    message.set_price(translator.getReader().readUInt32());
}

// Serves both the imbuement inside an occupied slot and the list of imbuements in the dialog, so a
// change here moves both.
void readImbuementData(TTranslator &translator, proto::ImbuementData &imbuement)
{
    TWireReader &reader = translator.getReader();
    imbuement.set_imbuement_id(reader.readUInt32());
    imbuement.set_name(translator.readString());
    imbuement.set_description(translator.readString());
    imbuement.set_group(translator.readString());
    imbuement.set_icon_id(reader.readUInt16());
    imbuement.set_duration(reader.readUInt32());
    imbuement.set_premium_only(reader.readBool());
    const quint8 sourceCount = reader.readUInt8();
    for (quint8 i = 0; i < sourceCount; ++i) {
        // The first mutable_object_type() call creates the nested record and the second returns
        // the same one, which is how type id and count end up together.
        proto::ImbuementAstralSource &source = *imbuement.add_astral_sources();
        // The name stands between the type id and the count of the same nested record.
        source.mutable_object_type()->set_type_id(reader.readUInt16());
        source.set_name(translator.readString());
        source.mutable_object_type()->set_count(reader.readUInt16());
    }
    imbuement.set_gold_cost(reader.readUInt32());
    imbuement.set_success_rate(reader.readUInt8());
    imbuement.set_protection_gold_cost(reader.readUInt32());
}

// Three lists in a row, slots, imbuements and item amounts, with counts of 8, 16 and 32 bits.
// Reading a count too narrow would leave its remaining bytes to be taken for the first entry.
void readImbuingDialogRefresh(TTranslator &translator, proto::GameserverMessageImbuingDialogRefresh &message)
{
    TWireReader &reader = translator.getReader();
    message.set_type_id(reader.readUInt16());
    const quint8 slotCount = reader.readUInt8();
    for (quint8 i = 0; i < slotCount; ++i) {
        proto::ImbuementSlotData &slot = *message.add_slots();
        const bool occupied = reader.readBool();
        slot.set_occupied(occupied);
        // An empty slot consists of its flag alone, and its imbuement stays unset.
        if (occupied) {
            readImbuementData(translator, *slot.mutable_imbuement());
            slot.set_remaining_duration(reader.readUInt32());
            slot.set_clearing_gold_cost(reader.readUInt32());
        }
    }
    const quint16 imbuementCount = reader.readUInt16();
    for (quint16 i = 0; i < imbuementCount; ++i) {
        readImbuementData(translator, *message.add_imbuements());
    }
    // A full 32-bit count, unlike the other lists of this message.
    const quint32 amountCount = reader.readUInt32();
    for (quint32 i = 0; i < amountCount; ++i) {
        proto::InventoryTypeInfo &amount = *message.add_item_amounts();
        amount.set_type_id(reader.readUInt16());
        amount.set_count(reader.readUInt16());
    }
}

} // namespace

// The payload type in each line must be the one its reader takes as second parameter. Code 236 has
// no reader, as its message carries no fields to read.
void registerServiceLayouts(TServerMessageLayouts &layouts)
{
    using namespace proto;
    layouts.add<GameserverMessagePreyFreeListRerollAvailability, &readPreyFreeListRerollAvailability>(230);
    layouts.add<GameserverMessagePreyTimeLeft, &readPreyTimeLeft>(231);
    layouts.add<GameserverMessagePreyData, &readPreyData>(232);
    layouts.add<GameserverMessagePreyListRerollPrice, &readPreyListRerollPrice>(233);
    layouts.add<GameserverMessageImbuingDialogRefresh, &readImbuingDialogRefresh>(235);
    layouts.addEmpty<GameserverMessageCloseImbuingDialog>(236);
}

} // namespace velmo::protocol
