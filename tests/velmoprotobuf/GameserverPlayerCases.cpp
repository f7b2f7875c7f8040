// Cases of the server payloads about the player's own character: the text and list editors,
// blessings, presets, premium triggers, player data, skills, states, delays and tactics.
#include <cstdint>
#include <limits>
#include "ProtocolWire.h"
#include "TEnumValuesTest.h"
#include "TReparseTest.h"
#include "TWireRoundTripTest.h"
#include "velmoprotobuf/server-messages.pb.h"

namespace velmo::velmoprotobuf::test {

using namespace protobuf::protocol;

namespace GameserverPlayerCases {

// The value needs 37 bits, and so six varint bytes. If some step cut it to 32 bits, 0x3456789a
// would be left, which differs from the original and fails the comparison.
constexpr std::uint64_t Above32Bits = 0x123456789aull;

// Every skill carries its own field number as value, so a swapped pair shows.
std::string everySkillWire()
{
    // A skill is a message of its own, so each number is wrapped twice: skill 1 gives 0A 02 08 01,
    // which is field 1 with length 2, holding its value field set to 1.
    std::string wire;
    // The upper bound is the number of skills set in the every_skill case below. A further skill
    // needs its setter there and a higher bound here, or the two sides no longer match.
    for (int number = 1; number <= 13; ++number)
        wire += lengthField(number, varintField(1, static_cast<std::uint64_t>(number)));
    return wire;
}

// The upper ends return in the reparse cases, which use the first value past each range: 5 for the
// vocation, 5 for the spell group and 8 for the deeplink target. If a range grows, those cases
// must move up with it.
const TEnumCase EnumCases[] = {
    enumCase<EVocation>("EVocation", EVocation_IsValid, EVocation_Name, valueRanges({{0, 4}})),
    enumCase<ESpellGroup>("ESpellGroup", ESpellGroup_IsValid, ESpellGroup_Name, valueRanges({{0, 4}})),
    enumCase<EStoreDeeplinkTarget>("EStoreDeeplinkTarget", EStoreDeeplinkTarget_IsValid, EStoreDeeplinkTarget_Name,
        valueRanges({{0, 7}})),
};

// Expected bytes follow field numbers, not the order of the setters. Elements of a repeated field
// are the exception: they share one number and stay in the order they were added.
const TWireCase WireCases[] = {
    wireCase<GameserverMessageEditText>("GameserverMessageEditText.every_field",
        [](auto &m) {
            // This is the largest signed 32-bit value; it fills 31 bits and so takes five varint
            // bytes.
            m.set_edit_identifier(0x7fffffff);
            m.mutable_object()->set_type_id(2821);
            m.set_maximum_text_length(1023);
            // The line break is an ordinary byte of the string and counts towards its length: the
            // text has 12 bytes, so the field begins with 22 0C.
            m.set_text("Dear diary,\n");
            m.set_text_author("Ann");
            m.set_text_date("Jan 01 2020");
        },
        varintField(1, 0x7fffffff) + lengthField(2, varintField(1, 2821)) + varintField(3, 1023)
            + lengthField(4, "Dear diary,\n") + lengthField(5, "Ann") + lengthField(6, "Jan 01 2020")),
    wireCase<GameserverMessageEditText>("GameserverMessageEditText.empty", [](auto &) {}, ""),
    wireCase<GameserverMessageEditList>("GameserverMessageEditList.fields",
        [](auto &m) {
            // 3 is accepted as a list type, while 4 is not; the reparse cases below check the
            // other side of this limit.
            m.set_edit_list_type(EEditListType_3);
            m.set_edit_identifier(9);
            m.set_text("Ann\nBob");
        },
        varintField(1, 3) + varintField(2, 9) + lengthField(3, "Ann\nBob")),
    wireCase<GameserverMessageBlessings>("GameserverMessageBlessings.one_tag_per_blessing",
        [](auto &m) {
            // The values are single bits, but the payload lists them one by one and does not
            // combine them: Bit0 and Bit6 go out as 1 and 64, not as one mask of 65. None is a
            // listed element like the others and is written as 0.
            m.add_blessings(EBlessingType_Bit0);
            m.add_blessings(EBlessingType_Bit6);
            m.add_blessings(EBlessingType_None);
        },
        varintField(1, 1) + varintField(1, 64) + varintField(1, 0)),
    wireCase<GameserverMessageSwitchPreset>("GameserverMessageSwitchPreset.vocation",
        [](auto &m) { m.set_vocation(EVocation_Druid); }, varintField(1, 4)),
    wireCase<GameserverMessagePremiumTrigger>("GameserverMessagePremiumTrigger.one_tag_per_trigger",
        [](auto &m) {
            // 0 is a real trigger and gets its own tag. The value 15 is the last one accepted next
            // to the invalid 16 used in the reparse cases.
            m.add_triggers(EPremiumTriggerType_0);
            m.add_triggers(EPremiumTriggerType_15);
        },
        varintField(1, 0) + varintField(1, 15)),
    wireCase<GameserverMessagePlayerDataBasic>("GameserverMessagePlayerDataBasic.every_field",
        [](auto &m) {
            m.set_is_premium(true);
            m.set_premium_until(1700000000);
            m.set_vocation(EVocation_Knight);
            m.set_prey_enabled(true);
            // The values form a repeated field that is written unpacked, so field 5 appears twice.
            // The first element is 0 and must not be dropped, since that would shift the ones
            // behind it.
            m.add_values(0);
            m.add_values(255);
        },
        varintField(1, 1) + varintField(2, 1700000000) + varintField(3, 1) + varintField(4, 1) + varintField(5, 0)
            + varintField(5, 255)),
    wireCase<GameserverMessagePlayerDataCurrent>("GameserverMessagePlayerDataCurrent.every_field",
        [](auto &m) {
            // Apart from the experience and the closing flag, each value equals its field number,
            // so two swapped fields change the expected bytes. A new field should follow the same
            // pattern.
            m.set_health(1);
            m.set_max_health(2);
            m.set_free_capacity(3);
            m.set_max_capacity(4);
            // The experience breaks the pattern because it is the 64-bit field: a small value
            // would not show a loss of the upper bits. The next case takes it to the largest
            // 64-bit number, which needs ten varint bytes.
            m.set_experience(Above32Bits);
            m.set_level(6);
            m.set_level_percent(7);
            m.set_experience_gain_component_1(8);
            m.set_experience_gain_component_2(9);
            m.set_experience_gain_component_3(10);
            m.set_experience_gain_component_4(11);
            m.set_experience_gain_component_5(12);
            m.set_mana(13);
            m.set_max_mana(14);
            m.set_magic_level(15);
            // From field number 16 on the tag itself needs two bytes: 16 shifted left by three is
            // 128, written as 80 01.
            m.set_base_magic_level(16);
            m.set_magic_level_percent(17);
            m.set_soul_points(18);
            m.set_stamina(19);
            m.set_base_speed(20);
            m.set_food_time(21);
            m.set_offline_training_time(22);
            m.set_store_experience_boost_time(23);
            // A flag can only be written as 0 or 1, so field 24 holds 1 and not its own number.
            m.set_can_buy_experience_boost(true);
        },
        varintField(1, 1) + varintField(2, 2) + varintField(3, 3) + varintField(4, 4) + varintField(5, Above32Bits)
            + varintField(6, 6) + varintField(7, 7) + varintField(8, 8) + varintField(9, 9) + varintField(10, 10)
            + varintField(11, 11) + varintField(12, 12) + varintField(13, 13) + varintField(14, 14)
            + varintField(15, 15) + varintField(16, 16) + varintField(17, 17) + varintField(18, 18)
            + varintField(19, 19) + varintField(20, 20) + varintField(21, 21) + varintField(22, 22)
            + varintField(23, 23) + varintField(24, 1)),
    wireCase<GameserverMessagePlayerDataCurrent>("GameserverMessagePlayerDataCurrent.largest_experience",
        [](auto &m) { m.set_experience(std::numeric_limits<std::uint64_t>::max()); },
        varintField(5, std::numeric_limits<std::uint64_t>::max())),
    wireCase<GameserverMessagePlayerSkills>("GameserverMessagePlayerSkills.every_skill",
        [](auto &m) {
            // The values must run from 1 to 13 in field order, because everySkillWire() derives
            // its bytes from the field numbers alone.
            m.mutable_fist_fighting()->set_value(1);
            m.mutable_club_fighting()->set_value(2);
            m.mutable_sword_fighting()->set_value(3);
            m.mutable_axe_fighting()->set_value(4);
            m.mutable_distance_fighting()->set_value(5);
            m.mutable_shielding()->set_value(6);
            m.mutable_fishing()->set_value(7);
            m.mutable_critical_hit_chance()->set_value(8);
            m.mutable_critical_extra_damage()->set_value(9);
            m.mutable_hit_points_leech_chance()->set_value(10);
            m.mutable_hit_points_leech_amount()->set_value(11);
            m.mutable_mana_leech_chance()->set_value(12);
            m.mutable_mana_leech_amount()->set_value(13);
        },
        everySkillWire()),
    wireCase<GameserverMessagePlayerSkills>("GameserverMessagePlayerSkills.fishing_only",
        [](auto &m) {
            // The pointer refers to the skill inside the message, so the three setters fill that
            // one skill. The other skills are not touched and leave no trace in the output.
            auto *fishing = m.mutable_fishing();
            fishing->set_value(80);
            fishing->set_base_value(75);
            fishing->set_progress_percent(50);
        },
        lengthField(7, varintField(1, 80) + varintField(2, 75) + varintField(3, 50))),
    wireCase<GameserverMessagePlayerState>("GameserverMessagePlayerState.one_tag_per_state",
        [](auto &m) {
            // 15 is added before 0 and must stay in front: the list is not sorted by value.
            m.add_states(EPlayerStateType_15);
            m.add_states(EPlayerStateType_0);
        },
        varintField(1, 15) + varintField(1, 0)),
    wireCase<GameserverMessageClearTarget>("GameserverMessageClearTarget.creature_id",
        [](auto &m) { m.set_creature_id(0x40000001); }, varintField(1, 0x40000001)),
    wireCase<GameserverMessageSpellDelay>("GameserverMessageSpellDelay.fields",
        [](auto &m) {
            m.set_spell_id(255);
            // 2000 takes two varint bytes, D0 0F: 80 with the continuation bit, then 15 times 128.
            m.set_delay(2000);
        },
        varintField(1, 255) + varintField(2, 2000)),
    wireCase<GameserverMessageSpellGroupDelay>("GameserverMessageSpellGroupDelay.group_none",
        [](auto &m) {
            // None has the value 0, yet setting it makes the field present, so the group is
            // written and can be told apart from a message without a group.
            m.set_spell_group(ESpellGroup_None);
            m.set_delay(1000);
        },
        varintField(1, 0) + varintField(2, 1000)),
    wireCase<GameserverMessageMultiUseDelay>("GameserverMessageMultiUseDelay.delay",
        [](auto &m) { m.set_delay(1000); }, varintField(1, 1000)),
    wireCase<GameserverMessageSetTactics>("GameserverMessageSetTactics.every_field",
        [](auto &m) {
            // The combat mode and the PvP mode both have the value 3 here, in fields 1 and 4. The
            // secure mode is set to false and is still written, as field 3 with value 0.
            m.set_combat_mode(ECombatMode_Defensive);
            m.set_chase_enabled(true);
            m.set_secure_mode_enabled(false);
            m.set_pvp_mode(EPvPMode_RedFist);
        },
        varintField(1, 3) + varintField(2, 1) + varintField(3, 0) + varintField(4, 3)),
    // A mode set to its default is still written.
    wireCase<GameserverMessageSetTactics>("GameserverMessageSetTactics.default_mode_set",
        [](auto &m) { m.set_combat_mode(ECombatMode_Offensive); }, varintField(1, 1)),
    wireCase<GameserverMessageSetStoreDeeplink>("GameserverMessageSetStoreDeeplink.target",
        [](auto &m) { m.set_deeplink_target(EStoreDeeplinkTarget_7); }, varintField(1, 7)),
};

// These cases read bytes, write them again and check the parsed message. Enumeration values
// outside the valid range are kept as unknown fields, so they survive the round trip but move
// behind the known fields.
const TReparseCase ReparseCases[] = {
    reparseCase<GameserverMessageEditList>("GameserverMessageEditList.type_out_of_range_written_last",
        varintField(1, 4) + varintField(2, 9) + lengthField(3, "x"),
        varintField(2, 9) + lengthField(3, "x") + varintField(1, 4),
        [](const GameserverMessageEditList &m) {
            // Type 4 comes first in the input and last in the output, since it is no longer a
            // known field when the message is written.
            EXPECT_FALSE(m.has_edit_list_type());
            EXPECT_EQ(m.edit_identifier(), 9u);
        }),
    reparseCase<GameserverMessageBlessings>("GameserverMessageBlessings.invalid_element_kept_aside",
        varintField(1, 1) + varintField(1, 3) + varintField(1, 64),
        varintField(1, 1) + varintField(1, 64) + varintField(1, 3),
        [](const GameserverMessageBlessings &m) {
            // The size is asserted, not just expected, because the lines below index into the list
            // and must not run if it is shorter. The value 3 equals two blessing bits together but
            // is not a value of the enumeration, so it is taken out from between 1 and 64.
            ASSERT_EQ(m.blessings_size(), 2);
            EXPECT_EQ(m.blessings(0), EBlessingType_Bit0);
            EXPECT_EQ(m.blessings(1), EBlessingType_Bit6);
        }),
    // With the protobuf library in use an invalid element of a packed list also stays
    // among the unknown fields, as one tag of its own.
    reparseCase<GameserverMessageBlessings>("GameserverMessageBlessings.packed_list_written_unpacked",
        lengthField(1, varint(1) + varint(3) + varint(64)),
        varintField(1, 1) + varintField(1, 64) + varintField(1, 3),
        [](const GameserverMessageBlessings &m) {
            // The input packs three elements into one length-delimited field, 0A 03 01 03 40. The
            // parser accepts that form for a repeated field, but writing uses the unpacked form of
            // the schema, so each element comes back with its own tag: 08 01 08 40 08 03.
            ASSERT_EQ(m.blessings_size(), 2);
            EXPECT_EQ(m.blessings(1), EBlessingType_Bit6);
        }),
    reparseCase<GameserverMessagePremiumTrigger>("GameserverMessagePremiumTrigger.packed_list_leaves_16_out",
        lengthField(1, varint(0) + varint(15) + varint(16)),
        varintField(1, 0) + varintField(1, 15) + varintField(1, 16),
        [](const GameserverMessagePremiumTrigger &m) {
            // Only 0 and 15 enter the list; 16 is one past the last trigger and ends up behind
            // them as an unknown field.
            ASSERT_EQ(m.triggers_size(), 2);
            EXPECT_EQ(m.triggers(1), EPremiumTriggerType_15);
        }),
    reparseCase<GameserverMessagePlayerState>("GameserverMessagePlayerState.leaves_16_out",
        varintField(1, 16) + varintField(1, 0) + varintField(1, 15),
        varintField(1, 0) + varintField(1, 15) + varintField(1, 16),
        [](const GameserverMessagePlayerState &m) {
            ASSERT_EQ(m.states_size(), 2);
            // The invalid 16 was first in the input and leaves no gap: the next valid state, 0,
            // takes index 0. Positions in the list can therefore differ from positions in the
            // received data.
            EXPECT_EQ(m.states(0), EPlayerStateType_0);
        }),
    reparseCase<GameserverMessageSwitchPreset>("GameserverMessageSwitchPreset.vocation_out_of_range",
        varintField(1, 5), varintField(1, 5),
        [](const GameserverMessageSwitchPreset &m) { EXPECT_FALSE(m.has_vocation()); }),
    reparseCase<GameserverMessagePlayerDataBasic>("GameserverMessagePlayerDataBasic.vocation_out_of_range",
        varintField(1, 1) + varintField(3, 5) + lengthField(5, varint(7) + varint(255)),
        varintField(1, 1) + varintField(5, 7) + varintField(5, 255) + varintField(3, 5),
        [](const GameserverMessagePlayerDataBasic &m) {
            // The unknown vocation, field 3, is written after field 5. The packed values 7 and 255
            // are split into one tag each, so this case joins both effects in one message.
            EXPECT_FALSE(m.has_vocation());
            EXPECT_TRUE(m.is_premium());
            ASSERT_EQ(m.values_size(), 2);
            EXPECT_EQ(m.values(1), 255u);
        }),
    reparseCase<GameserverMessagePlayerDataCurrent>("GameserverMessagePlayerDataCurrent.experience_above_32_bits",
        varintField(5, Above32Bits), varintField(5, Above32Bits),
        [](const GameserverMessagePlayerDataCurrent &m) { EXPECT_EQ(m.experience(), Above32Bits); }),
    reparseCase<GameserverMessageSetTactics>("GameserverMessageSetTactics.unset_mode_reads_offensive",
        varintField(2, 1), varintField(2, 1),
        [](const GameserverMessageSetTactics &m) {
            // The default of this field is Offensive, whose value is 1 and not 0. The getter
            // returns it for an unset field, so only has_combat_mode() shows whether a mode was
            // received.
            EXPECT_FALSE(m.has_combat_mode());
            EXPECT_EQ(m.combat_mode(), ECombatMode_Offensive);
        }),
    reparseCase<GameserverMessageSetTactics>("GameserverMessageSetTactics.clear_restores_offensive",
        varintField(1, 3), varintField(1, 3),
        [](const GameserverMessageSetTactics &m) {
            EXPECT_EQ(m.combat_mode(), ECombatMode_Defensive);
            // The check receives a constant reference, so Clear() is called on a copy.
            GameserverMessageSetTactics cleared(m);
            cleared.Clear();
            EXPECT_FALSE(cleared.has_combat_mode());
            // Clear() puts the field back to its schema default, not to 0, and drops its presence
            // as well.
            EXPECT_EQ(cleared.combat_mode(), ECombatMode_Offensive);
        }),
    reparseCase<GameserverMessageSetTactics>("GameserverMessageSetTactics.mode_zero_is_no_mode",
        varintField(1, 0), varintField(1, 0),
        [](const GameserverMessageSetTactics &m) {
            // 0 is not a value of this enumeration, so it is kept as an unknown field. The bytes
            // come back unchanged because there is no known field for it to move behind.
            EXPECT_FALSE(m.has_combat_mode());
            EXPECT_EQ(m.combat_mode(), ECombatMode_Offensive);
        }),
    reparseCase<GameserverMessageSetTactics>("GameserverMessageSetTactics.mode_four_is_no_mode",
        varintField(1, 4) + varintField(4, 2), varintField(4, 2) + varintField(1, 4),
        [](const GameserverMessageSetTactics &m) {
            EXPECT_FALSE(m.has_combat_mode());
            // The rejected 4 does not leak through the getter, which falls back to the default as
            // for an unset mode.
            EXPECT_EQ(m.combat_mode(), ECombatMode_Offensive);
            // The PvP mode stands behind the rejected value in the input and is still read. It is
            // written first, since the unknown field goes last.
            EXPECT_EQ(m.pvp_mode(), EPvPMode_YellowHand);
        }),
    reparseCase<GameserverMessageSpellGroupDelay>("GameserverMessageSpellGroupDelay.group_out_of_range",
        varintField(1, 5), varintField(1, 5),
        [](const GameserverMessageSpellGroupDelay &m) { EXPECT_FALSE(m.has_spell_group()); }),
    reparseCase<GameserverMessageSetStoreDeeplink>("GameserverMessageSetStoreDeeplink.target_out_of_range",
        varintField(1, 8), varintField(1, 8),
        [](const GameserverMessageSetStoreDeeplink &m) { EXPECT_FALSE(m.has_deeplink_target()); }),
};

// The prefix GameserverPlayer keeps these tests apart from the other instantiations of the same
// fixtures; reusing a prefix within one fixture would clash.
INSTANTIATE_TEST_SUITE_P(GameserverPlayer, TEnumValuesTest, ::testing::ValuesIn(EnumCases), enumCaseName);
INSTANTIATE_TEST_SUITE_P(GameserverPlayer, TWireRoundTripTest, ::testing::ValuesIn(WireCases), wireCaseName);
INSTANTIATE_TEST_SUITE_P(GameserverPlayer, TReparseTest, ::testing::ValuesIn(ReparseCases), reparseCaseName);

} // namespace GameserverPlayerCases

} // namespace velmo::velmoprotobuf::test
