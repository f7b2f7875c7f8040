/*
 * Supplies test vectors for messages that carry objects: containers, inventory, NPC and player
 * trade, and object lists. Which bytes follow a type id depends on the type's properties, so the
 * vectors mix stackable, liquid, animated and plain types. Two recurring objects exist as a wire
 * helper and a matching text constant, which must be changed together.
 */
#include "ProtocolTestSupport.h"
#include "ServerMessageVectors.h"

namespace velmo::protocol::test {
namespace {

// 3031 is stackable and animated, 2874 a liquid container, 1000 animated, 4000 stackable and
// liquid (see standardSpecialAppearances).
const std::string GoldCoins = "type_id: 3031 [CumulativeObject.cumulative_object] { count: 100 } "
                              "[AnimatedObject.animated_object] { animation_phase: 0 }";
// Expected text for manaVial(). It has no braces of its own, so a vector can place it under object
// or objects.
const std::string ManaVial = "type_id: 2874 [LiquidObject.liquid_object] { liquid_type: 7 }";

// Wire form matching GoldCoins: type id, the 255 byte, count 100 and animation phase 0. The count
// comes before the phase, because the type is both stackable and animated.
TWire goldCoins()
{
    // A second byte of 255 leaves no trace in the text. Another value would, as in the empty
    // container vector, where the 4 after type id 1000 is expected as extra_byte: 4.
    return TWire{}.u16(3031).u8(255).u8(100).u8(0);
}

// Wire form matching ManaVial. A liquid type has one byte after the 255, here liquid type 7, and
// no count or phase.
TWire manaVial()
{
    return TWire{}.u16(2874).u8(255).u8(7);
}

} // namespace

// Type id 0 stands for "no object" in the container messages: nothing is read after it and the
// object field is absent from the text, not present with id 0.
std::vector<TServerMessageVector> itemMessageVectors()
{
    // NPC offers and goods lists do not use the full object encoding: one data byte follows the
    // type id, or the type id alone decides its meaning. In an NPC offer it becomes the count for
    // 3031 (10) and for 4000 (3), the liquid type for 2874 (7), and is dropped for 1000, whose 9
    // appears nowhere. No animation phase is sent there, although 3031 is animated. Player goods
    // are counted in a u8, the player inventory in a u16.
    return {
        {"container with objects",
         TWire{110}
             .u8(3).u16(2854).u8(255).str("backpack").u8(20).u8(1).u8(0).u8(1).u16(25).u16(20)
             .u8(2).bytes(goldCoins()).bytes(manaVial()),
         "container_id: 3 container_object { type_id: 2854 } name: \"backpack\" capacity: 20 has_parent: true "
         "is_updatable: false has_pages: true total_objects: 25 first_object_index: 20 objects { " +
             GoldCoins + " } objects { " + ManaVial + " }"},
        {"empty container still reads its whole header",
         TWire{110}.u8(0).u16(1000).u8(4).u8(1).str("bag").u8(8).u8(0).u8(1).u8(0).u16(0).u16(0).u8(0),
         "container_id: 0 container_object { type_id: 1000 extra_byte: 4 [AnimatedObject.animated_object] "
         "{ animation_phase: 1 } } name: \"bag\" capacity: 8 has_parent: false is_updatable: true has_pages: false "
         "total_objects: 0 first_object_index: 0"},
        {"close container", TWire{111, 3}, "container_id: 3"},
        {"create in container", TWire{112}.u8(3).u16(4).bytes(goldCoins()),
         "container_id: 3 slot_index: 4 object { " + GoldCoins + " }"},
        {"create in container with type id 0 has no object", TWire{112}.u8(3).u16(4).u16(0),
         "container_id: 3 slot_index: 4"},
        {"change in container", TWire{113}.u8(3).u16(0).u16(100).u8(255),
         "container_id: 3 slot_index: 0 object { type_id: 100 }"},
        {"delete in container moves an object up", TWire{114}.u8(3).u16(19).bytes(manaVial()),
         "container_id: 3 slot_index: 19 object { " + ManaVial + " }"},
        {"delete in container with type id 0 moves nothing up", TWire{114}.u8(3).u16(19).u16(0),
         "container_id: 3 slot_index: 19"},
        {"set inventory", TWire{120, 5}.bytes(goldCoins()),
         "inventory_slot: EInventorySlot_RightHand object { " + GoldCoins + " }"},
        {"delete inventory", TWire{121, 1}, "inventory_slot: EInventorySlot_Head"},
        {"NPC offers: weight, then buy price into field 5 and sell price into field 4",
         TWire{122}
             .str("Rashid").u16(4)
             .u16(3031).u8(10).str("gold coin").u32(10).u32(1).u32(2)
             .u16(2874).u8(7).str("mana vial").u32(180).u32(50).u32(5)
             .u16(1000).u8(9).str("torch").u32(500).u32(2).u32(0)
             .u16(4000).u8(3).str("stack of potions").u32(90).u32(0).u32(40),
         "npc_name: \"Rashid\" "
         "offers { object { type_id: 3031 [CumulativeObject.cumulative_object] { count: 10 } } name: \"gold coin\" "
         "weight: 10 buy_price: 1 sell_price: 2 } "
         "offers { object { type_id: 2874 [LiquidObject.liquid_object] { liquid_type: 7 } } name: \"mana vial\" "
         "weight: 180 buy_price: 50 sell_price: 5 } "
         "offers { object { type_id: 1000 } name: \"torch\" weight: 500 buy_price: 2 sell_price: 0 } "
         "offers { object { type_id: 4000 [CumulativeObject.cumulative_object] { count: 3 } } "
         "name: \"stack of potions\" weight: 90 buy_price: 0 sell_price: 40 }"},
        {"player goods after a 64-bit value kept nowhere",
         TWire{123}.u64(0x0102030405060708).u8(2).u16(3031).u8(100).u16(2874).u8(3),
         "goods { type_id: 3031 count: 100 } goods { type_id: 2874 count: 3 }"},
        {"player goods without goods", TWire{123}.u64(1000000).u8(0), ""},
        {"close NPC trade", TWire{124}, ""},
        {"own trade offer", TWire{125}.str("Ann").u8(2).bytes(goldCoins()).bytes(manaVial()),
         "player_name: \"Ann\" objects { " + GoldCoins + " } objects { " + ManaVial + " }"},
        {"counter trade offer", TWire{126}.str("Bob").u8(1).u16(100).u8(255),
         "player_name: \"Bob\" objects { type_id: 100 }"},
        {"close trade", TWire{127}, ""},
        {"object info", TWire{244, 2}.u16(3031).u8(0).str("gold coin").u16(2874).u8(7).str("mana vial"),
         "objects { object_identifier { type_id: 3031 data: 0 } name: \"gold coin\" } "
         "objects { object_identifier { type_id: 2874 data: 7 } name: \"mana vial\" }"},
        {"player inventory", TWire{245}.u16(2).u16(3031).u8(0).u16(250).u16(2874).u8(7).u16(3),
         "items { object_identifier { type_id: 3031 data: 0 } count: 250 } "
         "items { object_identifier { type_id: 2874 data: 7 } count: 3 }"},
    };
}

} // namespace velmo::protocol::test
