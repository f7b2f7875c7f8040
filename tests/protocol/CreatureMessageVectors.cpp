/*
 * Supplies test vectors for creature messages: a label, the bytes as they arrive and the text
 * expected of the decoded message. A wire starts with the byte that picks the message, then holds
 * its fields in reading order, which often differs from their order in the text. Creature state
 * changes, effects and inspection lists are covered. Nothing is decoded here; the caller gets the
 * table by value.
 */
#include "ProtocolTestSupport.h"
#include "ServerMessageVectors.h"

namespace velmo::protocol::test {
namespace {

// Leaves the creature block open, so an expectation that uses it must add the closing brace. The
// single id 5 on the wire has to fill both id fields. Marks, PvP helpers and type expect the id at
// the top level and cannot use this prefix.
const std::string Ids5 = "creature { previous_creature_id: 5 creature_id: 5 ";

} // namespace

// A zero on the wire does not always show in the text. A removal id of 0 and outfit colours or
// addons of 0 are left out, while outfit_type_id, mount and light appear even at 0. For outfit
// type 0 one u16 stands in place of the five colour and addon bytes, so the 368 after it is still
// read as the mount.
std::vector<TServerMessageVector> creatureMessageVectors()
{
    // Inspection sends a kind and an entry count. Kind 1 puts a slot byte between name and object,
    // and after the counted entries comes one more with the player's name and outfit, even when
    // the count is 0. The speed message sends the base 220 before the speed 440, and base_speed
    // lies outside the creature block.
    return {
        {"creature data starts with the removal id",
         TWire{3}
             .u32(0).u32(0x10000005).u8(0).str("Rat").u8(100).u8(2)
             .u16(21).u8(0).u8(0).u8(0).u8(0).u8(0)
             .u16(0).u8(0).u8(215).u16(220).u8(0).u8(0).u8(0)
             .u8(1).u8(0).u8(0).u8(0).u16(0).u8(1),
         "creature { creature_id: 268435461 creature_type: ECreatureType_1 name: \"Rat\" health_percent: 100 "
         "direction: EDirection_2 outfit { outfit_type_id: 21 } mount_outfit_type: 0 light_intensity: 0 "
         "light_color: 215 speed: 220 skull: ESkull_None party_flag: EPartyFlag_None guild_flag: EGuildFlag_None "
         "speech_category: ESpeechCategory_None mark_color: 0 pvp_helpers: 0 unpassable: true inspection_state: 0 }"},
        {"graphical effect reads its field before its id", TWire{131}.coord(100, 200, 7).u8(13),
         "effect { type_id: 13 [GraphicalEffectAppearanceInstance.graphical_effect] "
         "{ position { x: 100 y: 200 z: 7 } } }"},
        {"missile effect reads both fields before its id", TWire{133}.coord(100, 200, 7).coord(104, 197, 7).u8(4),
         "effect { type_id: 4 [MissileEffectAppearanceInstance.missile_effect] "
         "{ from_position { x: 100 y: 200 z: 7 } to_position { x: 104 y: 197 z: 7 } } }"},
        {"creature health", TWire{140}.u32(5).u8(50), Ids5 + "health_percent: 50 }"},
        {"creature light", TWire{141}.u32(5).u8(6).u8(215), Ids5 + "light_intensity: 6 light_color: 215 }"},
        {"creature outfit of nothing", TWire{142}.u32(5).u16(0).u16(0).u16(368),
         Ids5 + "outfit { outfit_type_id: 0 } mount_outfit_type: 368 }"},
        {"creature speed", TWire{143}.u32(5).u16(220).u16(440), Ids5 + "speed: 440 } base_speed: 220"},
        {"creature skull", TWire{144}.u32(5).u8(4), Ids5 + "skull: ESkull_4 }"},
        {"creature party", TWire{145}.u32(5).u8(11), Ids5 + "party_flag: EPartyFlag_11 }"},
        {"creature unpassable", TWire{146}.u32(5).u8(0), Ids5 + "unpassable: false }"},
        {"creature marks", TWire{147}.u32(5).u8(1).u8(215), "creature_id: 5 mark_type: 1 mark_color: 215"},
        {"creature PvP helpers", TWire{148}.u32(5).u16(3), "creature_id: 5 pvp_helpers: 3"},
        {"creature type", TWire{149}.u32(5).u8(3), "creature_id: 5 creature_type: ECreatureType_3"},
        {"inspection state", TWire{119}.u32(5).u8(1), Ids5 + "inspection_state: 1 }"},
        {"inspection of objects without entries", TWire{118, 0, 0}, "list_type: EInspectionKind_Objects"},
        {"inspection of objects",
         TWire{118, 0, 1}.str("Sword").u16(100).u8(255).u8(0).u8(1).str("Attack").str("14"),
         "list_type: EInspectionKind_Objects entries { object { type_id: 100 } name: \"Sword\" "
         "details { key: \"Attack\" value: \"14\" } }"},
        {"inspection of a player ends with the player",
         TWire{118, 1, 1}
             .str("Helmet").u8(1).u16(3031).u8(255).u8(1).u8(0)
             .u8(2).u16(10).u16(11).u8(1).str("Armor").str("5")
             .str("Knight").u16(128).u8(78).u8(0).u8(58).u8(76).u8(3).u8(0),
         "list_type: EInspectionKind_Player entries { object { type_id: 3031 [CumulativeObject.cumulative_object] "
         "{ count: 1 } [AnimatedObject.animated_object] { animation_phase: 0 } } name: \"Helmet\" "
         "imbuement_icon_ids: 10 imbuement_icon_ids: 11 details { key: \"Armor\" value: \"5\" } "
         "inventory_slot: EInventorySlot_Head } entries { name: \"Knight\" outfit { outfit_type_id: 128 head: 78 "
         "legs: 58 detail: 76 addons: 3 } }"},
        {"inspection of a player without entries still reads the player", TWire{118, 1, 0}.str("Knight").u16(0).u16(0).u8(0),
         "list_type: EInspectionKind_Player entries { name: \"Knight\" outfit { outfit_type_id: 0 } }"},
    };
}

} // namespace velmo::protocol::test
