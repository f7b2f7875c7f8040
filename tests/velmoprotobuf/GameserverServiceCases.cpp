// Cases of the server payloads of the prey and imbuing dialogs, message dialogs, the quest
// log, object names, the carried inventory, the market and server-defined dialogs.
#include <cstdint>
#include "ProtocolWire.h"
#include "TEnumValuesTest.h"
#include "TReparseTest.h"
#include "TWireRoundTripTest.h"
#include "velmoprotobuf/server-messages.pb.h"

namespace velmo::velmoprotobuf::test {

using namespace protobuf::protocol;

namespace GameserverServiceCases {

// Appends one monster to the list, so the order of calls becomes the order on the wire.
// mutable_outfit() creates the nested message on first use, so the outfit counts as set even for
// an id of 0. monsterWire spells out the bytes expected for the same arguments, and the two have
// to change together.
void addMonster(GameserverMessagePreyData &m, const char *name, std::uint32_t outfitTypeId)
{
    auto *monster = m.add_monsters();
    monster->set_name(name);
    monster->mutable_outfit()->set_outfit_type_id(outfitTypeId);
}

std::string monsterWire(const char *name, std::uint64_t outfitTypeId)
{
    // Built by hand rather than through the generated classes, so a changed field number in the
    // schema breaks the comparison instead of moving both sides. For "Bear" and 16 the name takes
    // 6 bytes and the outfit 4, which gives tag 4, length 10 and those 10 bytes.
    return lengthField(4, lengthField(1, name) + lengthField(2, varintField(1, outfitTypeId)));
}

// Takes the pair and not the message because buttons and choices are two repeated fields with the
// same pair type. The caller picks the list by passing the result of add_buttons() or
// add_choices().
void addLabel(LabelValuePair *pair, const char *label, std::uint32_t value)
{
    pair->set_label(label);
    pair->set_value(value);
}

// Returns only the body of a pair, unlike monsterWire, which includes the outer tag. The caller
// wraps it in field 4 for a button or field 5 for a choice.
std::string labelWire(const char *label, std::uint64_t value)
{
    return lengthField(1, label) + varintField(2, value);
}

// The ranges include both ends: {0, 4} covers five values, with SelectionWithBonus at 4.
// EMessageDialogType has gaps and so needs three ranges; 12 lies in one of the gaps, and a reparse
// case below relies on that.
const TEnumCase EnumCases[] = {
    enumCase<EPreySlotState>("EPreySlotState", EPreySlotState_IsValid, EPreySlotState_Name, valueRanges({{0, 4}})),
    enumCase<EPreyUnlockOption>("EPreyUnlockOption", EPreyUnlockOption_IsValid, EPreyUnlockOption_Name,
        valueRanges({{0, 1}})),
    enumCase<EPreyBonusType>("EPreyBonusType", EPreyBonusType_IsValid, EPreyBonusType_Name, valueRanges({{0, 3}})),
    enumCase<EMessageDialogType>("EMessageDialogType", EMessageDialogType_IsValid, EMessageDialogType_Name,
        valueRanges({{0, 3}, {10, 11}, {20, 21}})),
};

// A row holds a case name, a function that fills an empty message and the bytes expected from it.
// Expected fields stand in ascending field number, the order in which generated C++ code writes
// them, whatever the order of the setters.
const TWireCase WireCases[] = {
    wireCase<GameserverMessagePreyFreeListRerollAvailability>(
        "GameserverMessagePreyFreeListRerollAvailability.fields",
        [](auto &m) {
            m.set_prey_id(2);
            // 72000 needs a three-byte varint, so field 2 becomes 10 C0 B2 04.
            m.set_time_until_free_list_reroll(72000);
        },
        varintField(1, 2) + varintField(2, 72000)),
    wireCase<GameserverMessagePreyTimeLeft>("GameserverMessagePreyTimeLeft.fields",
        [](auto &m) {
            // An explicit 0 is still written, as 08 00, because the field tracks presence.
            // Dropping it would lose the difference between an id of 0 and no id.
            m.set_prey_id(0);
            m.set_time_left(7200);
        },
        varintField(1, 0) + varintField(2, 7200)),
    wireCase<GameserverMessagePreyData>("GameserverMessagePreyData.locked_slot",
        [](auto &m) {
            m.set_prey_id(2);
            // Locked is 0 and the unlock option is 1, in fields 2 and 3. No monster, bonus or time
            // left is set, so the expected bytes jump from field 3 to field 9.
            m.set_state(EPreySlotState_Locked);
            m.set_unlock_option(EPreyUnlockOption_1);
            m.set_time_until_free_list_reroll(0);
        },
        varintField(1, 2) + varintField(2, 0) + varintField(3, 1) + varintField(9, 0)),
    wireCase<GameserverMessagePreyData>("GameserverMessagePreyData.active_slot",
        [](auto &m) {
            m.set_prey_id(0);
            m.set_state(EPreySlotState_Active);
            addMonster(m, "Dragon", 34);
            m.set_bonus_type(EPreyBonusType_3);
            m.set_bonus_value(40);
            m.set_bonus_grade(10);
            m.set_time_left(7200);
            m.set_time_until_free_list_reroll(100);
        },
        varintField(1, 0) + varintField(2, 2) + monsterWire("Dragon", 34) + varintField(5, 3) + varintField(6, 40)
            + varintField(7, 10) + varintField(8, 7200) + varintField(9, 100)),
    wireCase<GameserverMessagePreyData>("GameserverMessagePreyData.selection_in_order",
        [](auto &m) {
            m.set_state(EPreySlotState_SelectionWithBonus);
            // Wasp with 44 comes before Bear with 16, so a list sorted by name or by outfit id
            // would not match; insertion order has to survive.
            addMonster(m, "Wasp", 44);
            addMonster(m, "Bear", 16);
            m.set_bonus_type(EPreyBonusType_0);
        },
        varintField(2, 4) + monsterWire("Wasp", 44) + monsterWire("Bear", 16) + varintField(5, 0)),
    wireCase<GameserverMessagePreyListRerollPrice>("GameserverMessagePreyListRerollPrice.price",
        [](auto &m) { m.set_price(1500); }, varintField(1, 1500)),
    wireCase<GameserverMessageImbuingDialogRefresh>("GameserverMessageImbuingDialogRefresh.lists_in_order",
        [](auto &m) {
            m.set_type_id(3079);
            // The two slots become 12 02 08 01 and 12 02 08 00. The false one keeps its two-byte
            // body; without it the slot would have length 0 and read as unset.
            m.add_slots()->set_occupied(true);
            m.add_slots()->set_occupied(false);
            m.add_imbuements()->set_imbuement_id(4);
            m.add_imbuements()->set_imbuement_id(1);
            // The pointer is kept because two values go into the same entry. Calling
            // add_item_amounts() again starts a new entry, as happens below for 9633, whose count
            // stays absent.
            auto *teeth = m.add_item_amounts();
            teeth->set_type_id(9685);
            teeth->set_count(25);
            m.add_item_amounts()->set_type_id(9633);
        },
        varintField(1, 3079) + lengthField(2, varintField(1, 1)) + lengthField(2, varintField(1, 0))
            + lengthField(3, varintField(1, 4)) + lengthField(3, varintField(1, 1))
            + lengthField(4, varintField(1, 9685) + varintField(2, 25)) + lengthField(4, varintField(1, 9633))),
    wireCase<GameserverMessageShowMessageDialog>("GameserverMessageShowMessageDialog.prey_message",
        [](auto &m) {
            m.set_dialog_type(EMessageDialogType_21);
            m.set_message("Not enough gold.");
        },
        varintField(1, 21) + lengthField(2, "Not enough gold.")),
    wireCase<GameserverMessageQuestLog>("GameserverMessageQuestLog.empty", [](auto &) {}, ""),
    wireCase<GameserverMessageQuestLog>("GameserverMessageQuestLog.quest_lines_in_order",
        [](auto &m) {
            auto *first = m.add_quest_lines();
            first->set_quest_id(7);
            first->set_name("The Ape City");
            first->set_completed(true);
            // The lower id 3 after 7 shows that quest lines are not sorted. Name and completed
            // flag are left out, so this entry's body is the id alone.
            m.add_quest_lines()->set_quest_id(3);
        },
        lengthField(1, varintField(1, 7) + lengthField(2, "The Ape City") + varintField(3, 1))
            + lengthField(1, varintField(1, 3))),
    wireCase<GameserverMessageQuestLine>("GameserverMessageQuestLine.flags",
        [](auto &m) {
            m.set_quest_id(7);
            auto *flag = m.add_flags();
            flag->set_name("Mission 1");
            flag->set_description("Talk to the ape.");
        },
        varintField(1, 7) + lengthField(2, lengthField(1, "Mission 1") + lengthField(2, "Talk to the ape."))),
    wireCase<GameserverMessageObjectInfo>("GameserverMessageObjectInfo.objects",
        [](auto &m) {
            auto *coin = m.add_objects();
            // The type id sits behind three tags numbered 1: the object in the message, the
            // identifier in the object and the id in the identifier.
            coin->mutable_object_identifier()->set_type_id(3031);
            coin->set_name("gold coin");
        },
        lengthField(1, lengthField(1, varintField(1, 3031)) + lengthField(2, "gold coin"))),
    wireCase<GameserverMessagePlayerInventory>("GameserverMessagePlayerInventory.items",
        [](auto &m) {
            auto *potion = m.add_items();
            potion->mutable_object_identifier()->set_data(1);
            potion->set_count(20);
            // This entry has no identifier, only an explicit count of 0, so its body is 10 00 and
            // not empty.
            m.add_items()->set_count(0);
        },
        lengthField(1, lengthField(1, varintField(2, 1)) + varintField(2, 20)) + lengthField(1, varintField(2, 0))),
    wireCase<GameserverMessageMarketEnter>("GameserverMessageMarketEnter.fields",
        [](auto &m) {
            m.set_active_offer_count(2);
            auto *coins = m.add_item_amounts();
            coins->set_type_id(3031);
            coins->set_count(100);
        },
        varintField(1, 2) + lengthField(2, varintField(1, 3031) + varintField(2, 100))),
    wireCase<GameserverMessageMarketLeave>("GameserverMessageMarketLeave.empty", [](auto &) {}, ""),
    wireCase<GameserverMessageMarketDetail>("GameserverMessageMarketDetail.fields",
        [](auto &m) {
            m.set_type_id(3079);
            // The weight is field 15, the highest number whose tag still fits in one byte: 15 * 8
            // + 2 = 122.
            m.mutable_asset_info()->set_weight("8.00 oz");
            m.add_buy_statistics()->set_number_of_transactions(3);
            // The highest and lowest price go into two entries, because the add call appends each
            // time. The bytes therefore carry two records of field 4, the first holding field 3
            // and the second field 4.
            m.add_sell_statistics()->set_highest_price(9000);
            m.add_sell_statistics()->set_lowest_price(10);
        },
        varintField(1, 3079) + lengthField(2, lengthField(15, "8.00 oz")) + lengthField(3, varintField(1, 3))
            + lengthField(4, varintField(3, 9000)) + lengthField(4, varintField(4, 10))),
    wireCase<GameserverMessageMarketBrowse>("GameserverMessageMarketBrowse.special_listing_without_offers",
        [](auto &m) { m.set_browse_id(65535); }, varintField(1, 65535)),
    wireCase<GameserverMessageMarketBrowse>("GameserverMessageMarketBrowse.offers",
        [](auto &m) {
            m.set_browse_id(3079);
            // The three offers set different fields, 3, 5 and 6, and the buy offer goes to list 2
            // while both sell offers go to list 3. Swapped lists or field numbers would change the
            // bytes.
            m.add_buy_offers()->set_amount(1);
            m.add_sell_offers()->set_state(EMarketOfferState_2);
            m.add_sell_offers()->set_bidder_name("Ann");
        },
        varintField(1, 3079) + lengthField(2, varintField(3, 1)) + lengthField(3, varintField(5, 2))
            + lengthField(3, lengthField(6, "Ann"))),
    wireCase<GameserverMessageShowModalDialog>("GameserverMessageShowModalDialog.every_field",
        [](auto &m) {
            // The top bit of a 32-bit id is set, which takes five varint bytes, 80 80 80 80 08.
            // Treated as a negative signed number it would be extended to ten bytes.
            m.set_dialog_id(0x80000000u);
            m.set_title("Travel");
            m.set_message("Where to?");
            addLabel(m.add_buttons(), "Go", 1);
            addLabel(m.add_buttons(), "Cancel", 0);
            addLabel(m.add_choices(), "North", 10);
            // The defaults match the button values, Cancel 0 and Go 1, and not the positions in
            // the list, which run the other way.
            m.set_default_escape_button(0);
            m.set_default_enter_button(1);
            m.set_is_persistent(true);
        },
        varintField(1, 0x80000000u) + lengthField(2, "Travel") + lengthField(3, "Where to?")
            + lengthField(4, labelWire("Go", 1)) + lengthField(4, labelWire("Cancel", 0))
            + lengthField(5, labelWire("North", 10)) + varintField(6, 0) + varintField(7, 1) + varintField(8, 1)),
};

// A row gives the input bytes, the bytes expected after parsing and serializing again, and checks
// on the parsed message. Unrecognized content is kept and written after the known fields, so the
// two byte strings can differ in order. It also counts towards the size: the 5 in the imbuing case
// is 2 bytes for field 1 plus 3 for field 2.
const TReparseCase ReparseCases[] = {
    reparseCase<GameserverMessagePreyData>("GameserverMessagePreyData.state_out_of_range",
        varintField(1, 2) + varintField(2, 5) + varintField(9, 60),
        varintField(1, 2) + varintField(9, 60) + varintField(2, 5),
        [](const GameserverMessagePreyData &m) {
            // State 5 is one past the last valid value. A proto2 parser puts such a number among
            // the unknown fields and leaves the state unset, so field 2 moves behind field 9 in
            // the output while the other fields read normally.
            EXPECT_FALSE(m.has_state());
            EXPECT_EQ(m.prey_id(), 2u);
            EXPECT_EQ(m.time_until_free_list_reroll(), 60u);
            EXPECT_EQ(m.monsters_size(), 0);
        }),
    reparseCase<GameserverMessagePreyData>("GameserverMessagePreyData.option_and_bonus_out_of_range",
        varintField(3, 2) + varintField(5, 4), varintField(3, 2) + varintField(5, 4),
        [](const GameserverMessagePreyData &m) {
            // Both numbers are one past their ranges, 2 after {0, 1} and 4 after {0, 3}. No known
            // field is left, so the output equals the input.
            EXPECT_FALSE(m.has_unlock_option());
            EXPECT_FALSE(m.has_bonus_type());
        }),
    reparseCase<GameserverMessageShowMessageDialog>("GameserverMessageShowMessageDialog.type_between_groups",
        varintField(1, 12) + lengthField(2, "x"), lengthField(2, "x") + varintField(1, 12),
        [](const GameserverMessageShowMessageDialog &m) {
            EXPECT_FALSE(m.has_dialog_type());
            EXPECT_EQ(m.message(), "x");
        }),
    reparseCase<GameserverMessageCloseImbuingDialog>("GameserverMessageCloseImbuingDialog.fields_kept_unknown",
        varintField(1, 1) + lengthField(2, "x"), varintField(1, 1) + lengthField(2, "x"),
        [](const GameserverMessageCloseImbuingDialog &m) { EXPECT_EQ(m.ByteSizeLong(), 5u); }),
    reparseCase<GameserverMessageMarketDetail>("GameserverMessageMarketDetail.unset_asset_info_reads_default",
        varintField(1, 3079), varintField(1, 3079),
        [](const GameserverMessageMarketDetail &m) {
            EXPECT_FALSE(m.has_asset_info());
            // Comparing addresses proves that reading an unset nested message returns the shared
            // default instance and creates nothing in m.
            EXPECT_EQ(&m.asset_info(), &MarketAssetInfo::default_instance());
        }),
};

// The test bodies are shared, so the prefix GameserverServices tells these runs from those of
// other case files. GoogleTest requires the names from the last argument to be unique within one
// instantiation.
INSTANTIATE_TEST_SUITE_P(GameserverServices, TEnumValuesTest, ::testing::ValuesIn(EnumCases), enumCaseName);
INSTANTIATE_TEST_SUITE_P(GameserverServices, TWireRoundTripTest, ::testing::ValuesIn(WireCases), wireCaseName);
INSTANTIATE_TEST_SUITE_P(GameserverServices, TReparseTest, ::testing::ValuesIn(ReparseCases), reparseCaseName);

} // namespace GameserverServiceCases

} // namespace velmo::velmoprotobuf::test
