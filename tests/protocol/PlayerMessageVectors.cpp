/*
 * Supplies test vectors for messages about the player: character data, skills, states, delays,
 * tactics and outfits. Bit sets are expected as repeated enum values from the lowest bit up, and
 * lists are sent with a count in front. Values within a message mostly differ, so that swapped
 * fields show in the text.
 */
#include "ProtocolTestSupport.h"
#include "ServerMessageVectors.h"

namespace velmo::protocol::test {
namespace {

// Builds the skill block in two layouts, matching the thirteen skills of the expected text in
// order. Each number encodes its place: the tens tell the field and the ones the index.
QByteArray skillRecords()
{
    TWire wire;
    for (int skill = 0; skill < 7; ++skill) {
        // Main skills are value, base value and progress. Index 2 gives 12, 22 and 32, the numbers
        // expected for sword_fighting.
        wire.u16(10 + skill).u16(20 + skill).u8(30 + skill);
    }
    // Secondary skills have no progress byte on the wire, yet the text expects progress_percent:
    // 0. A byte added here would shift every skill after it.
    for (int skill = 0; skill < 6; ++skill) {
        wire.u16(40 + skill).u16(50 + skill);
    }
    return wire;
}

} // namespace

std::vector<TServerMessageVector> playerMessageVectors()
{
    // Blessings 0x0005 set bits 0 and 2; 0xFF80 sets bits 7 to 15 and must give nothing, so bits 0
    // to 6 are the ones that count. The experience bytes 1, 0, 0, 0, 1, 0, 0, 0 are little-endian,
    // 1 + 2^32 = 4294967297, which a 32-bit read would cut to 1. The values of the basic data are
    // counted in a u16 but are single bytes. In the outfit dialog, addons of 0 are left out of the
    // current outfit but printed for a listed one such as "Hunter".
    return {
        {"blessings take whole bits in ascending order", TWire{156}.u16(0x0005),
         "blessings: EBlessingType_Bit0 blessings: EBlessingType_Bit2"},
        {"blessings ignore bits above the seventh", TWire{156}.u16(0xFF80), ""},
        {"switch preset", TWire{157}.u32(3), "vocation: EVocation_Sorcerer"},
        {"premium triggers", TWire{158, 2, 3, 15}, "triggers: EPremiumTriggerType_3 triggers: EPremiumTriggerType_15"},
        {"player data basic without values", TWire{159}.u8(1).u32(1700000000).u8(4).u8(0).u16(0),
         "is_premium: true premium_until: 1700000000 vocation: EVocation_Druid prey_enabled: false"},
        {"player data basic with values", TWire{159}.u8(0).u32(0).u8(1).u8(1).u16(2).u8(7).u8(255),
         "is_premium: false premium_until: 0 vocation: EVocation_Knight prey_enabled: true values: 7 values: 255"},
        {"player data current with a 64-bit experience",
         TWire{160}
             .u16(150).u16(185).u32(40000).u32(47000)
             .bytes(TWire{1, 0, 0, 0, 1, 0, 0, 0})
             .u16(8).u8(42).u16(100).u16(0).u16(50).u16(0).u16(150)
             .u16(35).u16(90).u8(3).u8(2).u8(77).u8(100).u16(2520).u16(220).u16(600).u16(43200).u16(3600).u8(1),
         "health: 150 max_health: 185 free_capacity: 40000 max_capacity: 47000 experience: 4294967297 level: 8 "
         "level_percent: 42 experience_gain_component_1: 100 experience_gain_component_2: 0 "
         "experience_gain_component_3: 50 experience_gain_component_4: 0 experience_gain_component_5: 150 mana: 35 "
         "max_mana: 90 magic_level: 3 base_magic_level: 2 magic_level_percent: 77 soul_points: 100 stamina: 2520 "
         "base_speed: 220 food_time: 600 offline_training_time: 43200 store_experience_boost_time: 3600 "
         "can_buy_experience_boost: true"},
        {"player skills, the secondary ones without progress on the wire", TWire{161}.bytes(skillRecords()),
         "fist_fighting { value: 10 base_value: 20 progress_percent: 30 } "
         "club_fighting { value: 11 base_value: 21 progress_percent: 31 } "
         "sword_fighting { value: 12 base_value: 22 progress_percent: 32 } "
         "axe_fighting { value: 13 base_value: 23 progress_percent: 33 } "
         "distance_fighting { value: 14 base_value: 24 progress_percent: 34 } "
         "shielding { value: 15 base_value: 25 progress_percent: 35 } "
         "fishing { value: 16 base_value: 26 progress_percent: 36 } "
         "critical_hit_chance { value: 40 base_value: 50 progress_percent: 0 } "
         "critical_extra_damage { value: 41 base_value: 51 progress_percent: 0 } "
         "hit_points_leech_chance { value: 42 base_value: 52 progress_percent: 0 } "
         "hit_points_leech_amount { value: 43 base_value: 53 progress_percent: 0 } "
         "mana_leech_chance { value: 44 base_value: 54 progress_percent: 0 } "
         "mana_leech_amount { value: 45 base_value: 55 progress_percent: 0 }"},
        {"player state bits in ascending order", TWire{162}.u16(0x8001),
         "states: EPlayerStateType_0 states: EPlayerStateType_15"},
        {"clear target", TWire{163}.u32(5), "creature_id: 5"},
        {"spell delay", TWire{164}.u8(17).u32(2000), "spell_id: 17 delay: 2000"},
        {"spell group delay", TWire{165}.u8(2).u32(1000), "spell_group: ESpellGroup_2 delay: 1000"},
        {"multi-use delay", TWire{166}.u32(1000), "delay: 1000"},
        {"set tactics", TWire{167, 3, 1, 0, 2},
         "combat_mode: ECombatMode_Defensive chase_enabled: true secure_mode_enabled: false "
         "pvp_mode: EPvPMode_YellowHand"},
        {"set store deep link", TWire{168, 6}, "deeplink_target: EStoreDeeplinkTarget_6"},
        {"snap back", TWire{181, 1}, "snap_back_type: ESnapBackType_1"},
        {"wait", TWire{182}.u16(300), "delay: 300"},
        {"unjustified points", TWire{183, 10, 2, 20, 4, 30, 6, 12},
         "points_day { progress: 10 full_kills_to_next_skull: 2 } "
         "points_week { progress: 20 full_kills_to_next_skull: 4 } "
         "points_month { progress: 30 full_kills_to_next_skull: 6 } skull_duration: 12"},
        {"PvP situations", TWire{184, 3}, "situation_count: 3"},
        {"outfit dialog",
         TWire{200}
             .u16(128).u8(78).u8(69).u8(58).u8(76).u8(0).u16(368)
             .u8(2).u16(128).str("Citizen").u8(3).u16(129).str("Hunter").u8(0)
             .u8(1).u16(368).str("Widow Queen"),
         "outfit { outfit_type_id: 128 head: 78 torso: 69 legs: 58 detail: 76 } mount: 368 "
         "outfits { outfit_type_id: 128 name: \"Citizen\" addons: 3 } "
         "outfits { outfit_type_id: 129 name: \"Hunter\" addons: 0 } "
         "mounts { outfit_type_id: 368 name: \"Widow Queen\" }"},
        {"tutorial hint", TWire{220, 4}, "hint_id: 4"},
    };
}

} // namespace velmo::protocol::test
