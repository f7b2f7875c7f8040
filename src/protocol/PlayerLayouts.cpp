/*
 * Decodes the server messages about the player's own character into protobuf messages, one reader
 * function per message. registerPlayerLayouts pairs message type, reader and message number. A
 * reader takes its fields from the translator strictly in wire order, so the sequence and width of
 * the calls define the format, and no reader keeps state between messages. Enumerated values are
 * cast and stored without a range check; converters such as convertPremiumTriggerFromProtobuf
 * reject unknown ones when they are applied later.
 */
#include "PlayerLayouts.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TWireReader.h"

namespace velmo::protocol {
namespace proto = velmo::protobuf::protocol;
namespace {

using TTranslator = TProtobufServerMessageTranslator;

/// The blessings a mask can hold; higher bits name none.
constexpr quint16 BlessingBits[] = {1, 2, 4, 8, 16, 32, 64};

void readBlessings(TTranslator &translator, proto::GameserverMessageBlessings &message)
{
    const quint16 mask = translator.getReader().readUInt16();
    for (quint16 blessing : BlessingBits) {
        // The stored value is the bit's weight, not its index: mask 5 adds blessings 1 and 4.
        // readPlayerState does the opposite and stores indexes.
        if ((mask & blessing) == blessing) {
            message.add_blessings(static_cast<proto::EBlessingType>(blessing));
        }
    }
}

void readSwitchPreset(TTranslator &translator, proto::GameserverMessageSwitchPreset &message)
{
    // Here the vocation takes four bytes, while readPlayerDataBasic reads it from one, so the two
    // reads can't be exchanged.
    message.set_vocation(static_cast<proto::EVocation>(translator.getReader().readUInt32()));
}

void readPremiumTrigger(TTranslator &translator, proto::GameserverMessagePremiumTrigger &message)
{
    const quint8 count = translator.getReader().readUInt8();
    for (quint8 i = 0; i < count; ++i) {
        // Kept as sent, even outside 0 to 15, the range convertPremiumTriggerFromProtobuf accepts.
        message.add_triggers(static_cast<proto::EPremiumTriggerType>(translator.getReader().readUInt8()));
    }
}

void readPlayerDataBasic(TTranslator &translator, proto::GameserverMessagePlayerDataBasic &message)
{
    TWireReader &reader = translator.getReader();
    message.set_is_premium(reader.readBool());
    message.set_premium_until(reader.readUInt32());
    message.set_vocation(static_cast<proto::EVocation>(reader.readUInt8()));
    message.set_prey_enabled(reader.readBool());
    // The count has 16 bits although each value that follows is a single byte; reading it as a
    // byte would misplace the whole list.
    const quint16 count = reader.readUInt16();
    for (quint16 i = 0; i < count; ++i) {
        message.add_values(reader.readUInt8());
    }
}

// A fixed record without counts or optional parts: the numbers before the closing flag take 51
// bytes. Widths vary between neighbours, for instance a 16-bit level followed by an 8-bit
// percentage, so a changed width spoils every later field.
void readPlayerDataCurrent(TTranslator &translator, proto::GameserverMessagePlayerDataCurrent &message)
{
    TWireReader &reader = translator.getReader();
    message.set_health(reader.readUInt16());
    message.set_max_health(reader.readUInt16());
    message.set_free_capacity(reader.readUInt32());
    message.set_max_capacity(reader.readUInt32());
    // The one 64-bit field of the record; the capacities before it have 32 bits and the level
    // after it 16.
    message.set_experience(reader.readUInt64());
    message.set_level(reader.readUInt16());
    message.set_level_percent(reader.readUInt8());
    message.set_experience_gain_component_1(reader.readUInt16());
    message.set_experience_gain_component_2(reader.readUInt16());
    message.set_experience_gain_component_3(reader.readUInt16());
    message.set_experience_gain_component_4(reader.readUInt16());
    message.set_experience_gain_component_5(reader.readUInt16());
    message.set_mana(reader.readUInt16());
    message.set_max_mana(reader.readUInt16());
    message.set_magic_level(reader.readUInt8());
    message.set_base_magic_level(reader.readUInt8());
    message.set_magic_level_percent(reader.readUInt8());
    message.set_soul_points(reader.readUInt8());
    message.set_stamina(reader.readUInt16());
    message.set_base_speed(reader.readUInt16());
    message.set_food_time(reader.readUInt16());
    message.set_offline_training_time(reader.readUInt16());
    message.set_store_experience_boost_time(reader.readUInt16());
    message.set_can_buy_experience_boost(reader.readBool());
}

// Reads five bytes for a skill with progress and four for one without. The caller must know which
// kind comes next, as nothing in the data says so.
void readSkill(TWireReader &reader, proto::SkillInfo &skill, bool hasProgress)
{
    skill.set_value(reader.readUInt16());
    skill.set_base_value(reader.readUInt16());
    // The secondary skills have no progress on the wire; their 0 is stored all the same.
    skill.set_progress_percent(hasProgress ? reader.readUInt8() : 0);
}

void readPlayerSkills(TTranslator &translator, proto::GameserverMessagePlayerSkills &message)
{
    TWireReader &reader = translator.getReader();
    // The pointers are listed in wire order, which is what assigns each record to its skill. Seven
    // skills with progress take 35 bytes here.
    for (proto::SkillInfo *skill :
         {message.mutable_fist_fighting(), message.mutable_club_fighting(), message.mutable_sword_fighting(),
          message.mutable_axe_fighting(), message.mutable_distance_fighting(), message.mutable_shielding(),
          message.mutable_fishing()}) {
        readSkill(reader, *skill, true);
    }
    // Six more records of four bytes follow directly, 24 bytes in all. Passing true here would
    // take the first byte of the next record as a percentage.
    for (proto::SkillInfo *skill :
         {message.mutable_critical_hit_chance(), message.mutable_critical_extra_damage(),
          message.mutable_hit_points_leech_chance(), message.mutable_hit_points_leech_amount(),
          message.mutable_mana_leech_chance(), message.mutable_mana_leech_amount()}) {
        readSkill(reader, *skill, false);
    }
}

void readPlayerState(TTranslator &translator, proto::GameserverMessagePlayerState &message)
{
    const quint16 mask = translator.getReader().readUInt16();
    for (int bit = 0; bit < 16; ++bit) {
        // The bit's position is the state's number: mask 10, binary 1010, adds states 1 and 3.
        // States come out in ascending order, and a mask of 0 adds none.
        if (mask & (1u << bit)) {
            message.add_states(static_cast<proto::EPlayerStateType>(bit));
        }
    }
}

void readClearTarget(TTranslator &translator, proto::GameserverMessageClearTarget &message)
{
    message.set_creature_id(translator.getReader().readUInt32());
}

void readSpellDelay(TTranslator &translator, proto::GameserverMessageSpellDelay &message)
{
    // The id has only one byte, which limits it to 255, whereas the delay after it has four.
    message.set_spell_id(translator.getReader().readUInt8());
    message.set_delay(translator.getReader().readUInt32());
}

void readSpellGroupDelay(TTranslator &translator, proto::GameserverMessageSpellGroupDelay &message)
{
    message.set_spell_group(static_cast<proto::ESpellGroup>(translator.getReader().readUInt8()));
    message.set_delay(translator.getReader().readUInt32());
}

void readMultiUseDelay(TTranslator &translator, proto::GameserverMessageMultiUseDelay &message)
{
    message.set_delay(translator.getReader().readUInt32());
}

void readSetTactics(TTranslator &translator, proto::GameserverMessageSetTactics &message)
{
    // Four fields in fixed order, with the two flags between the two modes.
    TWireReader &reader = translator.getReader();
    message.set_combat_mode(static_cast<proto::ECombatMode>(reader.readUInt8()));
    message.set_chase_enabled(reader.readBool());
    message.set_secure_mode_enabled(reader.readBool());
    message.set_pvp_mode(static_cast<proto::EPvPMode>(reader.readUInt8()));
}

void readSetStoreDeeplink(TTranslator &translator, proto::GameserverMessageSetStoreDeeplink &message)
{
    // Stored unchecked; convertStoreDeeplinkFromProtobuf accepts 0 to 7 and throws for the rest.
    message.set_deeplink_target(static_cast<proto::EStoreDeeplinkTarget>(translator.getReader().readUInt8()));
}

void readSnapBack(TTranslator &translator, proto::GameserverMessageSnapBack &message)
{
    message.set_snap_back_type(static_cast<proto::ESnapBackType>(translator.getReader().readUInt8()));
}

void readWait(TTranslator &translator, proto::GameserverMessageWait &message)
{
    // This delay has 16 bits, unlike the 32-bit delays of the spell, spell group and multi-use
    // messages.
    message.set_delay(translator.getReader().readUInt16());
}

void readUnjustifiedPoints(TTranslator &translator, proto::GameserverMessageUnjustifiedPoints &message)
{
    TWireReader &reader = translator.getReader();
    // Day, week and month come as three pairs of bytes in this order, followed by one byte for the
    // skull duration, seven bytes in total.
    for (proto::UnjustifiedPointsInfo *points :
         {message.mutable_points_day(), message.mutable_points_week(), message.mutable_points_month()}) {
        points->set_progress(reader.readUInt8());
        points->set_full_kills_to_next_skull(reader.readUInt8());
    }
    message.set_skull_duration(reader.readUInt8());
}

void readPvpSituations(TTranslator &translator, proto::GameserverMessagePvpSituations &message)
{
    message.set_situation_count(translator.getReader().readUInt8());
}

void readOutfitDialog(TTranslator &translator, proto::GameserverMessageOutfit &message)
{
    TWireReader &reader = translator.getReader();
    // The current outfit and mount precede the two lists of what can be chosen. readOutfit has to
    // finish first, because the mount id is read right after it.
    translator.readOutfit(*message.mutable_outfit());
    message.set_mount(reader.readUInt16());
    const quint8 outfitCount = reader.readUInt8();
    // With the highest count, 255, the index ends at 255 and the loop stops, so the 8-bit index
    // never wraps round.
    for (quint8 i = 0; i < outfitCount; ++i) {
        proto::AvailableOutfit &outfit = *message.add_outfits();
        outfit.set_outfit_type_id(reader.readUInt16());
        outfit.set_name(translator.readString());
        outfit.set_addons(reader.readUInt8());
    }
    const quint8 mountCount = reader.readUInt8();
    for (quint8 i = 0; i < mountCount; ++i) {
        // A mount entry has no addons byte, so it can't be read with the outfit loop above.
        proto::AvailableMountOutfit &mount = *message.add_mounts();
        mount.set_outfit_type_id(reader.readUInt16());
        mount.set_name(translator.readString());
    }
}

void readTutorialHint(TTranslator &translator, proto::GameserverMessageTutorialHint &message)
{
    // The number is stored as the server sends it; convertTutorialHintFromProtobuf later shifts 1
    // to 6 down to 0 to 5.
    message.set_hint_id(translator.getReader().readUInt8());
}

} // namespace

void registerPlayerLayouts(TServerMessageLayouts &layouts)
{
    using namespace proto;
    // Each line must name the message type that its reader takes as second parameter. The numbers
    // have gaps, such as 168 to 181, so they can't be derived from the position in this list.
    layouts.add<GameserverMessageBlessings, &readBlessings>(156);
    layouts.add<GameserverMessageSwitchPreset, &readSwitchPreset>(157);
    layouts.add<GameserverMessagePremiumTrigger, &readPremiumTrigger>(158);
    layouts.add<GameserverMessagePlayerDataBasic, &readPlayerDataBasic>(159);
    layouts.add<GameserverMessagePlayerDataCurrent, &readPlayerDataCurrent>(160);
    layouts.add<GameserverMessagePlayerSkills, &readPlayerSkills>(161);
    layouts.add<GameserverMessagePlayerState, &readPlayerState>(162);
    layouts.add<GameserverMessageClearTarget, &readClearTarget>(163);
    layouts.add<GameserverMessageSpellDelay, &readSpellDelay>(164);
    layouts.add<GameserverMessageSpellGroupDelay, &readSpellGroupDelay>(165);
    layouts.add<GameserverMessageMultiUseDelay, &readMultiUseDelay>(166);
    layouts.add<GameserverMessageSetTactics, &readSetTactics>(167);
    layouts.add<GameserverMessageSetStoreDeeplink, &readSetStoreDeeplink>(168);
    layouts.add<GameserverMessageSnapBack, &readSnapBack>(181);
    layouts.add<GameserverMessageWait, &readWait>(182);
    layouts.add<GameserverMessageUnjustifiedPoints, &readUnjustifiedPoints>(183);
    layouts.add<GameserverMessagePvpSituations, &readPvpSituations>(184);
    layouts.add<GameserverMessageOutfit, &readOutfitDialog>(200);
    layouts.add<GameserverMessageTutorialHint, &readTutorialHint>(220);
}

} // namespace velmo::protocol
