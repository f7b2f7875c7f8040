// Cases of the common types of trade, market, store, imbuing, prey, VIP list, chat, quests,
// object lists, inspection and reports.
#include <cstdint>
#include <limits>
#include "ProtocolWire.h"
#include "TEnumValuesTest.h"
#include "TReparseTest.h"
#include "TWireRoundTripTest.h"
#include "velmoprotobuf/messages-common.pb.h"

namespace velmo::velmoprotobuf::test {

using namespace protobuf::protocol;

namespace TradeTypesCases {

// Protobuf sign-extends a negative int32 to 64 bits before encoding it, so it takes ten bytes. The
// cast does the same here: -1 becomes 0xffffffffffffffff, written as nine bytes ff and a final 01.
// Casting through a 32-bit unsigned type would give five bytes and fail the comparison.
std::string signedVarintField(int number, std::int64_t value)
{
    return varintField(number, static_cast<std::uint64_t>(value));
}

// Expected bytes of a MarketAssetInfo whose texts are one letter each, derived from the field
// number: field 1 holds "a", field 2 "b" and field 16 "p". The letters must match the setters of
// the MarketAssetInfo case below.
std::string marketAssetInfoWire()
{
    std::string wire;
    // Going up to 16 also covers the longer tag: fields 1 to 15 fit a one-byte tag, while field 16
    // needs two, 82 01.
    for (int number = 1; number <= 16; ++number)
        wire += lengthField(number, std::string(1, static_cast<char>('a' + number - 1)));
    return wire;
}

// The pairs are the first and last value of a range, both included. EMarketOfferState starts at 1,
// so 0 is not a valid state; a case in ReparseCases relies on that.
const TEnumCase EnumCases[] = {
    enumCase<EBuddyStatus>("EBuddyStatus", EBuddyStatus_IsValid, EBuddyStatus_Name, valueRanges({{0, 2}})),
    enumCase<EMarketOfferState>("EMarketOfferState", EMarketOfferState_IsValid, EMarketOfferState_Name,
        valueRanges({{1, 3}})),
    enumCase<EStoreHighlightState>("EStoreHighlightState", EStoreHighlightState_IsValid, EStoreHighlightState_Name,
        valueRanges({{0, 3}})),
    enumCase<EStoreOfferDisabledState>("EStoreOfferDisabledState", EStoreOfferDisabledState_IsValid,
        EStoreOfferDisabledState_Name, valueRanges({{0, 2}})),
    enumCase<EStoreTransactionType>("EStoreTransactionType", EStoreTransactionType_IsValid,
        EStoreTransactionType_Name, valueRanges({{0, 2}})),
};

// The part of a label before the dot must be the exact message name, because the round-trip test
// compares it with GetTypeName(). The whole label becomes the test's name, so it has to stay
// unique within this array, even after punctuation is replaced by '_'. Expected bytes list the
// fields in ascending number order, which is how protobuf writes them, whatever the order of the
// setters.
const TWireCase WireCases[] = {
    wireCase<PreyMonster>("PreyMonster.fields",
        [](auto &m) {
            m.set_name("Rotworm");
            m.mutable_outfit()->set_outfit_type_id(26);
        },
        lengthField(1, "Rotworm") + lengthField(2, varintField(1, 26))),
    wireCase<ChatChannelParticipants>("ChatChannelParticipants.lists_in_order",
        [](auto &m) {
            m.add_participants("Ann");
            m.add_participants("Bob");
            // An empty string added to a repeated field is still an element, so it goes out as a
            // tag and a zero length: 12 00.
            m.add_invitees("");
        },
        lengthField(1, "Ann") + lengthField(1, "Bob") + lengthField(2, "")),
    wireCase<Channel>("Channel.fields",
        [](auto &m) {
            // 65535 fills 16 bits, and a varint byte carries seven, so the value takes three
            // bytes: ff ff 03.
            m.set_channel_id(65535);
            m.set_name("Trade");
        },
        varintField(1, 65535) + lengthField(2, "Trade")),
    wireCase<NPCOffer>("NPCOffer.fields",
        [](auto &m) {
            auto *object = m.mutable_object();
            object->set_type_id(3031);
            // The count is not a field of the object itself but sits in extension 101, as field 2
            // of the nested message. That is why the expected bytes wrap it in a second length
            // field after the type id.
            object->MutableExtension(CumulativeObject::cumulative_object)->set_count(100);
            m.set_name("gold coin");
            m.set_weight(10);
            m.set_sell_price(1);
            m.set_buy_price(2);
        },
        lengthField(1, varintField(1, 3031) + lengthField(101, varintField(2, 100))) + lengthField(2, "gold coin")
            + varintField(3, 10) + varintField(4, 1) + varintField(5, 2)),
    wireCase<AvailableOutfit>("AvailableOutfit.fields",
        [](auto &m) {
            m.set_outfit_type_id(128);
            m.set_name("Citizen");
            m.set_addons(3);
        },
        varintField(1, 128) + lengthField(2, "Citizen") + varintField(3, 3)),
    wireCase<AvailableMountOutfit>("AvailableMountOutfit.fields",
        [](auto &m) {
            m.set_outfit_type_id(368);
            m.set_name("Horse");
        },
        varintField(1, 368) + lengthField(2, "Horse")),
    wireCase<BuddyInfo>("BuddyInfo.every_field_group_ids_unpacked",
        [](auto &m) {
            // This id needs 29 bits and therefore a five-byte varint, which covers ids far beyond
            // the small sample numbers.
            m.set_creature_id(0x10000002);
            m.set_name("Ann");
            m.set_description("guild mate");
            m.set_icon_id(4);
            m.set_notify_login(true);
            m.set_status(EBuddyStatus_2);
            // The list is written unpacked, so each id carries its own tag: 38 01 for 1, then 38
            // ac 02 for 300. ReparseCases feeds the same two ids in packed form.
            m.add_group_ids(1);
            m.add_group_ids(300);
        },
        varintField(1, 0x10000002) + lengthField(2, "Ann") + lengthField(3, "guild mate") + varintField(4, 4)
            + varintField(5, 1) + varintField(6, 2) + varintField(7, 1) + varintField(7, 300)),
    wireCase<BuddyGroupInfo>("BuddyGroupInfo.fields",
        [](auto &m) {
            m.set_group_id(3);
            m.set_name("Friends");
            m.set_user_defined(true);
        },
        varintField(1, 3) + lengthField(2, "Friends") + varintField(3, 1)),
    wireCase<QuestFlag>("QuestFlag.fields",
        [](auto &m) {
            m.set_name("Mission 1");
            m.set_description("Find the key.");
        },
        lengthField(1, "Mission 1") + lengthField(2, "Find the key.")),
    wireCase<QuestLine>("QuestLine.fields",
        [](auto &m) {
            m.set_quest_id(7);
            m.set_name("The Key");
            m.set_completed(true);
        },
        varintField(1, 7) + lengthField(2, "The Key") + varintField(3, 1)),
    wireCase<ObjectInfo>("ObjectInfo.fields",
        [](auto &m) {
            // Only the type id is set, so the nested message holds field 1 alone; an unset data
            // field adds no bytes.
            m.mutable_object_identifier()->set_type_id(3031);
            m.set_name("gold coin");
        },
        lengthField(1, varintField(1, 3031)) + lengthField(2, "gold coin")),
    wireCase<InventoryItemInfo>("InventoryItemInfo.fields",
        [](auto &m) {
            // The counterpart of the ObjectInfo case: here data is set without a type id, so the
            // nested message starts directly with field 2.
            m.mutable_object_identifier()->set_data(2);
            m.set_count(65535);
        },
        lengthField(1, varintField(2, 2)) + varintField(2, 65535)),
    wireCase<MarketAssetInfo>("MarketAssetInfo.sixteen_texts",
        [](auto &m) {
            // Each text differs from the others, so two swapped field numbers would show up as a
            // mismatch. The letters follow the field numbers that marketAssetInfoWire() counts
            // through.
            m.set_armor("a");
            m.set_attack("b");
            m.set_capacity("c");
            m.set_defence("d");
            m.set_description("e");
            m.set_expires_after("f");
            m.set_protection("g");
            m.set_minimum_level("h");
            m.set_minimum_magic_level("i");
            m.set_professions("j");
            m.set_spell("k");
            m.set_skill_boost("l");
            m.set_charges("m");
            m.set_weapon_type("n");
            m.set_weight("o");
            m.set_imbuement_slots("p");
        },
        marketAssetInfoWire()),
    wireCase<MarketTransactionStatisticsForOneDay>("MarketTransactionStatisticsForOneDay.fields",
        [](auto &m) {
            // Four different amounts, for the same reason as above: equal values would hide a
            // mix-up between the highest and the lowest price.
            m.set_number_of_transactions(3);
            m.set_total_price(600);
            m.set_highest_price(300);
            m.set_lowest_price(100);
        },
        varintField(1, 3) + varintField(2, 600) + varintField(3, 300) + varintField(4, 100)),
    wireCase<LabelValuePair>("LabelValuePair.fields",
        [](auto &m) {
            m.set_label("Ok");
            // The value is a number here, in contrast to KeyValuePair further down, whose value is
            // text.
            m.set_value(1);
        },
        lengthField(1, "Ok") + varintField(2, 1)),
    wireCase<MarketOfferID>("MarketOfferID.fields",
        [](auto &m) {
            // The timestamp needs 31 bits, which makes a varint of five bytes.
            m.set_termination_timestamp(1700000000);
            m.set_unique_identifier(2);
        },
        varintField(1, 1700000000) + varintField(2, 2)),
    wireCase<MarketOffer>("MarketOffer.every_field",
        [](auto &m) {
            // The offer id is given without its timestamp, so the nested message contains field 2
            // and nothing before it.
            m.mutable_offer_id()->set_unique_identifier(1);
            m.set_type_id(3031);
            m.set_amount(5);
            m.set_piece_price(100);
            // The state differs from the field's default of EMarketOfferState_1, so the expected 3
            // can come only from this setter.
            m.set_state(EMarketOfferState_3);
            m.set_bidder_name("Bob");
        },
        lengthField(1, varintField(2, 1)) + varintField(2, 3031) + varintField(3, 5) + varintField(4, 100)
            + varintField(5, 3) + lengthField(6, "Bob")),
    wireCase<ShopCreditBalance>("ShopCreditBalance.signed_amounts",
        [](auto &m) {
            m.set_total_credits(-1);
            // The lowest int32 is sign-extended to 0xffffffff80000000 and also takes ten bytes: 80
            // 80 80 80 f8 ff ff ff ff 01.
            m.set_transferable_credits(std::numeric_limits<std::int32_t>::min());
        },
        signedVarintField(1, -1) + signedVarintField(2, std::numeric_limits<std::int32_t>::min())),
    wireCase<StoreCategory>("StoreCategory.fields",
        [](auto &m) {
            m.set_name("Mounts");
            m.set_description("Ride on.");
            // EStoreHighlightState_Timed has the number 3, the last valid value of its
            // enumeration.
            m.set_highlight_state(EStoreHighlightState_Timed);
            // Two images give two fields with number 4, in the order they were added.
            m.add_image_identifiers("a.png");
            m.add_image_identifiers("b.png");
            m.set_parent_category("Extras");
        },
        lengthField(1, "Mounts") + lengthField(2, "Ride on.") + varintField(3, 3) + lengthField(4, "a.png")
            + lengthField(4, "b.png") + lengthField(5, "Extras")),
    wireCase<StoreProduct>("StoreProduct.fields",
        [](auto &m) {
            m.set_name("Horse");
            m.set_description("A horse.");
            m.add_image_identifiers("horse.png");
            // Setting an empty text still marks the field as present, so it is written as 22 00.
            // Leaving the call out would leave out these two bytes.
            m.set_extra_text("");
        },
        lengthField(1, "Horse") + lengthField(2, "A horse.") + lengthField(3, "horse.png") + lengthField(4, "")),
    wireCase<StoreOffer>("StoreOffer.every_field",
        [](auto &m) {
            m.set_offer_id(77);
            m.set_name("Horse");
            m.set_description("A horse.");
            m.set_price(250);
            m.set_base_price(500);
            // The wire carries the enumeration's number: EStoreHighlightState_Sale is 2 in field
            // 6, and EStoreOfferDisabledState_Disabled is 1 in field 8.
            m.set_highlight_state(EStoreHighlightState_Sale);
            m.set_sale_valid_until(1700000000);
            m.set_disabled_state(EStoreOfferDisabledState_Disabled);
            m.set_disabled_reason("You own it.");
            m.add_image_identifiers("horse.png");
            // add_products() appends an empty product and returns it for filling. Its name takes
            // seven bytes with tag and length, so the offer holds 5a 07 followed by those seven.
            m.add_products()->set_name("Horse");
        },
        varintField(1, 77) + lengthField(2, "Horse") + lengthField(3, "A horse.") + varintField(4, 250)
            + varintField(5, 500) + varintField(6, 2) + varintField(7, 1700000000) + varintField(8, 1)
            + lengthField(9, "You own it.") + lengthField(10, "horse.png") + lengthField(11, lengthField(1, "Horse"))),
    wireCase<StoreTransactionHistory>("StoreTransactionHistory.negative_amount",
        [](auto &m) {
            m.set_timestamp(1700000000);
            m.set_transaction_type(EStoreTransactionType_2);
            // The amount is signed, so the expected bytes must come from signedVarintField(); -500
            // takes ten bytes after the tag.
            m.set_amount(-500);
            m.set_description("Horse");
        },
        varintField(1, 1700000000) + varintField(2, 2) + signedVarintField(3, -500) + lengthField(4, "Horse")),
    wireCase<TypoReport>("TypoReport.fields",
        [](auto &m) {
            m.set_typo("teh");
            m.set_correction("the");
        },
        lengthField(1, "teh") + lengthField(2, "the")),
    wireCase<ImbuementData>("ImbuementData.astral_sources_in_order",
        [](auto &m) {
            m.set_imbuement_id(1);
            m.set_name("Vampirism");
            m.set_description("Steals life.");
            m.set_group("Life Leech");
            m.set_icon_id(9);
            m.set_duration(72000);
            m.set_premium_only(true);
            // The ids are deliberately neither ascending nor descending: 9685, 9633, 9663. An
            // implementation that sorted the repeated field would fail. Each id lies two levels
            // deep, in field 1 of the object type, which is field 1 of the source.
            for (const std::uint32_t typeId : {9685u, 9633u, 9663u})
                m.add_astral_sources()->mutable_object_type()->set_type_id(typeId);
            m.set_gold_cost(5000);
            m.set_success_rate(90);
            m.set_protection_gold_cost(10000);
        },
        varintField(1, 1) + lengthField(2, "Vampirism") + lengthField(3, "Steals life.") + lengthField(4, "Life Leech")
            + varintField(5, 9) + varintField(6, 72000) + varintField(7, 1)
            + lengthField(8, lengthField(1, varintField(1, 9685))) + lengthField(8, lengthField(1, varintField(1, 9633)))
            + lengthField(8, lengthField(1, varintField(1, 9663))) + varintField(9, 5000) + varintField(10, 90)
            + varintField(11, 10000)),
    wireCase<ImbuementSlotData>("ImbuementSlotData.free_slot", [](auto &m) { m.set_occupied(false); },
        varintField(1, 0)),
    wireCase<ImbuementSlotData>("ImbuementSlotData.occupied_slot",
        [](auto &m) {
            // The free-slot case above expects 08 00, because a bool explicitly set to false is
            // written too. Here the same field holds 1 and the details of the imbuement follow.
            m.set_occupied(true);
            m.mutable_imbuement()->set_imbuement_id(4);
            m.set_remaining_duration(3600);
            m.set_clearing_gold_cost(15000);
        },
        varintField(1, 1) + lengthField(2, varintField(1, 4)) + varintField(3, 3600) + varintField(4, 15000)),
    wireCase<ImbuementAstralSource>("ImbuementAstralSource.fields",
        [](auto &m) {
            // Count is field 2 of the nested object type. The type id stays unset and leaves no
            // trace in the bytes.
            m.mutable_object_type()->set_count(25);
            m.set_name("vampire teeth");
        },
        lengthField(1, varintField(2, 25)) + lengthField(2, "vampire teeth")),
    wireCase<BuddyGroupAdd>("BuddyGroupAdd.name", [](auto &m) { m.set_name("Foes"); }, lengthField(1, "Foes")),
    wireCase<BuddyGroupEdit>("BuddyGroupEdit.fields",
        [](auto &m) {
            m.set_group_id(5);
            m.set_name("Rivals");
        },
        varintField(1, 5) + lengthField(2, "Rivals")),
    wireCase<BuddyGroupRemove>("BuddyGroupRemove.group_id", [](auto &m) { m.set_group_id(5); }, varintField(1, 5)),
    wireCase<KeyValuePair>("KeyValuePair.fields",
        [](auto &m) {
            // Both halves are text, so the value "1.00 oz" is a length field and not a number.
            m.set_key("Weight");
            m.set_value("1.00 oz");
        },
        lengthField(1, "Weight") + lengthField(2, "1.00 oz")),
    wireCase<InspectObjectInformation>("InspectObjectInformation.every_field",
        [](auto &m) {
            m.mutable_object()->set_type_id(3031);
            m.set_name("gold coin");
            m.add_imbuement_icon_ids(9);
            // Zero is a real element of a repeated field and is kept: the two icon ids become 18
            // 09 18 00.
            m.add_imbuement_icon_ids(0);
            auto *detail = m.add_details();
            detail->set_key("Weight");
            detail->set_value("0.10 oz");
            // EInventorySlot_Hip has the number 10, as the expected field 5 shows.
            m.set_inventory_slot(EInventorySlot_Hip);
            // Head is field 2 of the outfit. The outfit type id is not set, so nothing precedes
            // it.
            m.mutable_outfit()->set_head(78);
        },
        lengthField(1, varintField(1, 3031)) + lengthField(2, "gold coin") + varintField(3, 9) + varintField(3, 0)
            + lengthField(4, lengthField(1, "Weight") + lengthField(2, "0.10 oz")) + varintField(5, 10)
            + lengthField(6, varintField(2, 78))),
};

// Each case gives the input, the bytes expected back, and a check on the parsed message. An enum
// value outside its range does not make parsing fail: the field stays unset and the bytes are kept
// as an unknown field, so they are written back.
const TReparseCase ReparseCases[] = {
    reparseCase<MarketOffer>("MarketOffer.state_zero_keeps_the_default",
        varintField(5, 0), varintField(5, 0),
        [](const MarketOffer &m) {
            // Valid states run from 1 to 3, so the received 0 is treated as unknown. The getter
            // then falls back to the default, although the 0 still appears in the output.
            EXPECT_FALSE(m.has_state());
            EXPECT_EQ(m.state(), EMarketOfferState_1);
        }),
    reparseCase<StoreOffer>("StoreOffer.disabled_state_out_of_range",
        varintField(6, 3) + varintField(8, 3), varintField(6, 3) + varintField(8, 3),
        [](const StoreOffer &m) {
            // Both fields receive 3. That is valid for the highlight state, which goes up to 3,
            // but not for the disabled state, which ends at 2. One rejected value therefore does
            // not affect its neighbour.
            EXPECT_TRUE(m.has_highlight_state());
            EXPECT_FALSE(m.has_disabled_state());
        }),
    reparseCase<BuddyInfo>("BuddyInfo.status_out_of_range",
        varintField(6, 3), varintField(6, 3), [](const BuddyInfo &m) { EXPECT_FALSE(m.has_status()); }),
    reparseCase<BuddyInfo>("BuddyInfo.packed_group_ids_written_unpacked",
        lengthField(7, varint(1) + varint(300)), varintField(7, 1) + varintField(7, 300),
        [](const BuddyInfo &m) {
            // The input is one packed field, 3a 03 01 ac 02. The parser accepts both forms of a
            // repeated number, but writing follows the schema and gives 38 01 38 ac 02. A change
            // to packed in the schema would break this case and the BuddyInfo case above.
            ASSERT_EQ(m.group_ids_size(), 2);
            EXPECT_EQ(m.group_ids(1), 300u);
        }),
};

// The first argument prefixes the test names and tells these instances apart from those other
// files create for the same fixtures.
INSTANTIATE_TEST_SUITE_P(TradeTypes, TEnumValuesTest, ::testing::ValuesIn(EnumCases), enumCaseName);
INSTANTIATE_TEST_SUITE_P(TradeTypes, TWireRoundTripTest, ::testing::ValuesIn(WireCases), wireCaseName);
// Labels may recur between the arrays, since each array feeds a different fixture; within one
// array the generated names must differ.
INSTANTIATE_TEST_SUITE_P(TradeTypes, TReparseTest, ::testing::ValuesIn(ReparseCases), reparseCaseName);

} // namespace TradeTypesCases

} // namespace velmo::velmoprotobuf::test
