/*
 * Builds a table of prey and imbuing messages, each with a label, the bytes on the wire and the
 * protobuf text they should translate to. Wire builders for a monster, a bonus and an imbuement
 * are paired with text constants, and the table splices both halves into the same case, so a
 * change to one half needs the same change to the other. The first byte of each wire is the
 * message type, and the values after it stand in reading order.
 */
#include "ProtocolTestSupport.h"
#include "ServerMessageVectors.h"

namespace velmo::protocol::test {
namespace {

// The non-zero outfit type 34 is followed by four colour bytes and one more byte, zero here, which
// has no counterpart in the Dragon text. The Wasp in the selection case has outfit type 0 and
// carries a 16-bit object type, 2874, instead.
TWire dragon()
{
    return TWire{}.str("Dragon").u16(34).u8(1).u8(2).u8(3).u8(4).u8(0);
}

const std::string Dragon =
    "monsters { name: \"Dragon\" outfit { outfit_type_id: 34 head: 1 torso: 2 legs: 3 detail: 4 } }";

TWire bonus()
{
    return TWire{}.u8(1).u16(25).u8(5);
}

// Ends in a space, unlike Dragon, because the table appends the next field directly to it.
const std::string Bonus = "bonus_type: EPreyBonusType_1 bonus_value: 25 bonus_grade: 5 ";

/// An imbuement with two astral sources, each read as type id, name, count.
TWire vampirism()
{
    // The second count, 0x1234, has two different bytes, so the expected 4660 also checks the byte
    // order: read the other way round it would be 13330.
    return TWire{}
        .u32(1).str("Basic Vampirism").str("Life leech").str("Vampirism").u16(9).u32(72000).u8(1)
        .u8(2).u16(9685).str("Vampire Teeth").u16(25).u16(9633).str("Bloody Pincers").u16(0x1234)
        .u32(5000).u8(90).u32(10000);
}

const std::string Vampirism =
    "imbuement_id: 1 name: \"Basic Vampirism\" description: \"Life leech\" group: \"Vampirism\" icon_id: 9 "
    "duration: 72000 premium_only: true "
    "astral_sources { object_type { type_id: 9685 count: 25 } name: \"Vampire Teeth\" } "
    "astral_sources { object_type { type_id: 9633 count: 4660 } name: \"Bloody Pincers\" } "
    "gold_cost: 5000 success_rate: 90 protection_gold_cost: 10000";

} // namespace

std::vector<TServerMessageVector> serviceMessageVectors()
{
    // In prey data the state byte decides the rest: an active slot (2) holds one monster without a
    // count, while the selections (3 and 4) put a count byte before their monsters. The imbuing
    // dialog counts in three widths, 8 bits for slots, 16 for imbuements and 32 for item amounts.
    return {
        {"prey free list reroll availability", TWire{230, 1}.u16(1200), "prey_id: 1 time_until_free_list_reroll: 1200"},
        {"prey time left", TWire{231, 2}.u16(3600), "prey_id: 2 time_left: 3600"},
        {"prey data of a locked slot", TWire{232, 0, 0, 1}.u16(0),
         "prey_id: 0 state: EPreySlotState_Locked unlock_option: EPreyUnlockOption_1 time_until_free_list_reroll: 0"},
        {"prey data of an inactive slot", TWire{232, 1, 1}.u16(600),
         "prey_id: 1 state: EPreySlotState_Inactive time_until_free_list_reroll: 600"},
        {"prey data of an active slot: monster, bonus, time left",
         TWire{232, 2, 2}.bytes(dragon()).bytes(bonus()).u16(7200).u16(600),
         "prey_id: 2 state: EPreySlotState_Active " + Dragon + " " + Bonus +
             "time_left: 7200 time_until_free_list_reroll: 600"},
        {"prey data of a selection",
         TWire{232, 0, 3, 2}.bytes(dragon()).str("Wasp").u16(0).u16(2874).u16(900),
         "prey_id: 0 state: EPreySlotState_Selection " + Dragon +
             " monsters { name: \"Wasp\" outfit { object_type_id: 2874 } } time_until_free_list_reroll: 900"},
        {"prey data of a selection with bonus: bonus before the monsters",
         TWire{232, 1, 4}.bytes(bonus()).u8(1).bytes(dragon()).u16(900),
         "prey_id: 1 state: EPreySlotState_SelectionWithBonus " + Bonus + Dragon +
             " time_until_free_list_reroll: 900"},
        {"prey list reroll price", TWire{233}.u32(5000), "price: 5000"},
        {"imbuing dialog with an occupied and a free slot",
         TWire{235}
             .u16(3370).u8(2).u8(1).bytes(vampirism()).u32(36000).u32(15000).u8(0)
             .u16(1).bytes(vampirism())
             .u32(2).u16(9685).u16(30).u16(9633).u16(0),
         "type_id: 3370 slots { occupied: true imbuement { " + Vampirism +
             " } remaining_duration: 36000 clearing_gold_cost: 15000 } slots { occupied: false } imbuements { " +
             Vampirism + " } item_amounts { type_id: 9685 count: 30 } item_amounts { type_id: 9633 count: 0 }"},
        {"imbuing dialog without slots or imbuements", TWire{235}.u16(3370).u8(0).u16(0).u32(0), "type_id: 3370"},
        {"close imbuing dialog", TWire{236}, ""},
    };
}

} // namespace velmo::protocol::test
