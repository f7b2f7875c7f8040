// Cases of the client's store, prey, currency, quest, rule-violation, market, modal-dialog
// and shop payloads.
#include <cstdint>
#include "ProtocolWire.h"
#include "TEnumValuesTest.h"
#include "TReparseTest.h"
#include "TWireRoundTripTest.h"
#include "velmoprotobuf/client-messages.pb.h"

namespace velmo::velmoprotobuf::test {

using namespace protobuf::protocol;

namespace GameclientServiceCases {

// Pins down the byte layout of messages by pairing fillers on the generated classes with expected
// bytes, and checks how odd input is parsed and written back. The enum table fixes which numbers
// are valid, both bounds included, and the out-of-range cases in the last table rest on those
// limits, so the two change together. The tables hold data and small lambdas only; the
// instantiations at the end pass them to the parameterised tests. Several cases differ just in
// whether a zero, false or empty value is set or left out, since presence is part of the layout.
const TEnumCase EnumCases[] = {
    enumCase<EStoreEventType>("EStoreEventType", EStoreEventType_IsValid, EStoreEventType_Name,
        valueRanges({{0, 0}})),
    enumCase<EPreyActionType>("EPreyActionType", EPreyActionType_IsValid, EPreyActionType_Name,
        valueRanges({{0, 2}})),
    enumCase<ERuleViolationReportType>("ERuleViolationReportType", ERuleViolationReportType_IsValid,
        ERuleViolationReportType_Name, valueRanges({{0, 2}})),
    enumCase<EMarketOfferKind>("EMarketOfferKind", EMarketOfferKind_IsValid, EMarketOfferKind_Name,
        valueRanges({{0, 1}})),
    enumCase<EShopRequestType>("EShopRequestType", EShopRequestType_IsValid, EShopRequestType_Name,
        valueRanges({{0, 7}})),
};

// Expected bytes list fields by ascending number whatever the order of the setters, so a filler
// may set them in any order.
const TWireCase WireCases[] = {
    wireCase<GameclientMessageStoreEvent>("GameclientMessageStoreEvent.offer_viewed",
        [](auto &m) {
            // The event type's single value is 0, and it is written as 08 00 because it was set.
            // The value 70000 needs more than 16 bits and becomes 10 F0 A2 04.
            m.set_event_type(EStoreEventType_OfferViewed);
            m.set_event_value(70000);
        },
        varintField(1, 0) + varintField(2, 70000)),
    wireCase<GameclientMessagePreyAction>("GameclientMessagePreyAction.reroll_without_index",
        [](auto &m) {
            // The monster index stays unset here, so the bytes stop after field 2, in contrast to
            // the next case.
            m.set_slot(2);
            m.set_action(EPreyActionType_RerollBonus);
        },
        varintField(1, 2) + varintField(2, 1)),
    wireCase<GameclientMessagePreyAction>("GameclientMessagePreyAction.choose_first_monster",
        [](auto &m) {
            m.set_slot(0);
            m.set_action(EPreyActionType_ChooseMonster);
            // Index 0 names the first monster, so it must be sent as 18 00; dropping it would make
            // this look like an action without an index.
            m.set_monster_index(0);
        },
        varintField(1, 0) + varintField(2, 2) + varintField(3, 0)),
    wireCase<GameclientMessageRequestResourceBalance>("GameclientMessageRequestResourceBalance.resource",
        [](auto &m) { m.set_resource_type(EResourceType_PreyBonusRerolls); }, varintField(1, 10)),
    wireCase<GameclientMessageTransferCurrency>("GameclientMessageTransferCurrency.fields",
        [](auto &m) {
            m.set_receiver("Ann");
            // 250 does not fit in seven bits, so the amount takes two bytes after its tag: 10 FA
            // 01.
            m.set_amount(250);
        },
        lengthField(1, "Ann") + varintField(2, 250)),
    wireCase<GameclientMessageGetQuestLine>("GameclientMessageGetQuestLine.quest_id",
        [](auto &m) { m.set_quest_id(12); }, varintField(1, 12)),
    wireCase<GameclientMessageRuleViolationReport>("GameclientMessageRuleViolationReport.all_fields",
        [](auto &m) {
            m.set_report_type(ERuleViolationReportType_Statement);
            m.set_reason(1000);
            m.set_character_name("Spammer");
            m.set_comment("offensive");
            // An empty string that was set still leaves its tag and a zero length, 2A 00, between
            // the comment and the message id.
            m.set_detail_text("");
            // Gives 30 F8 AC D1 91 01: the number is cut into groups of seven bits, lowest first,
            // with the top bit marking that more follow.
            m.set_chat_message_id(0x12345678);
        },
        varintField(1, 1) + varintField(2, 1000) + lengthField(3, "Spammer") + lengthField(4, "offensive")
            + lengthField(5, "") + varintField(6, 0x12345678)),
    wireCase<GameclientMessageMarketBrowse>("GameclientMessageMarketBrowse.own_offers",
        [](auto &m) { m.set_browse_id(65534); }, varintField(1, 65534)),
    wireCase<GameclientMessageMarketCreate>("GameclientMessageMarketCreate.all_fields",
        [](auto &m) {
            m.set_offer_kind(EMarketOfferKind_Sell);
            m.set_type_id(3079);
            m.set_amount(2);
            m.set_price(30000);
            m.set_anonymous(true);
        },
        varintField(1, 1) + varintField(2, 3079) + varintField(3, 2) + varintField(4, 30000) + varintField(5, 1)),
    wireCase<GameclientMessageMarketCreate>("GameclientMessageMarketCreate.buy_named",
        [](auto &m) {
            // Buy is 0 and anonymous is false, so the result is 08 00 28 00. Type, amount and
            // price are unset and leave no gap between fields 1 and 5.
            m.set_offer_kind(EMarketOfferKind_Buy);
            m.set_anonymous(false);
        },
        varintField(1, 0) + varintField(5, 0)),
    wireCase<GameclientMessageMarketCancel>("GameclientMessageMarketCancel.offer_id",
        [](auto &m) {
            // Both calls fill the same nested offer id. The timestamp takes a tag and five bytes
            // and the identifier two more, so the nested message is introduced by 0A 08.
            m.mutable_offer_id()->set_termination_timestamp(1700000000);
            m.mutable_offer_id()->set_unique_identifier(9);
        },
        lengthField(1, varintField(1, 1700000000) + varintField(2, 9))),
    wireCase<GameclientMessageMarketAccept>("GameclientMessageMarketAccept.fields",
        [](auto &m) {
            m.set_amount(5);
            // The nested id is field 1 and precedes the amount although it is set later. It holds
            // only its second field, with value 0, which gives 0A 02 10 00.
            m.mutable_offer_id()->set_unique_identifier(0);
        },
        lengthField(1, varintField(2, 0)) + varintField(2, 5)),
    wireCase<GameclientMessageAnswerModalDialog>("GameclientMessageAnswerModalDialog.fields",
        [](auto &m) {
            // Unsigned and near the 32-bit limit, so five bytes, F0 FF FF FF 0F, and not the ten
            // of a negative signed number.
            m.set_dialog_id(0xfffffff0);
            m.set_button(1);
            m.set_choice(0);
        },
        varintField(1, 0xfffffff0) + varintField(2, 1) + varintField(3, 0)),
    wireCase<GameclientMessageOpenIngameShop>("GameclientMessageOpenIngameShop.type_with_empty_name",
        [](auto &m) {
            m.set_request_type(EShopRequestType_3);
            // The empty name adds 12 00. The following case has the same request type without a
            // name and ends after field 1, so the two stay distinguishable.
            m.set_category_name("");
        },
        varintField(1, 3) + lengthField(2, "")),
    wireCase<GameclientMessageOpenIngameShop>("GameclientMessageOpenIngameShop.type_without_name",
        [](auto &m) { m.set_request_type(EShopRequestType_3); }, varintField(1, 3)),
    wireCase<GameclientMessageOpenIngameShop>("GameclientMessageOpenIngameShop.category",
        [](auto &m) {
            // Category is 0, the lowest request type, and is still written as 08 00 ahead of the
            // name.
            m.set_request_type(EShopRequestType_Category);
            m.set_category_name("Mounts");
        },
        varintField(1, 0) + lengthField(2, "Mounts")),
    wireCase<GameclientMessageRequestShopOffers>("GameclientMessageRequestShopOffers.category",
        [](auto &m) {
            // Same two fields and numbers as the category case of the message that opens the shop,
            // but a separate class, so a change to one does not show in the other.
            m.set_request_type(EShopRequestType_Category);
            m.set_category_name("Outfits");
        },
        varintField(1, 0) + lengthField(2, "Outfits")),
    wireCase<GameclientMessageBuyIngameShopOffer>("GameclientMessageBuyIngameShopOffer.plain",
        [](auto &m) {
            m.set_offer_id(70000);
            // A plain product carries no new name, so the details oneof stays empty and field 3 is
            // absent.
            m.set_product_type(EShopProductType_Plain);
        },
        varintField(1, 70000) + varintField(2, 0)),
    wireCase<GameclientMessageBuyIngameShopOffer>("GameclientMessageBuyIngameShopOffer.name_change",
        [](auto &m) {
            // Set in reverse on purpose of the check: the bytes must still run 1, 2, 3, starting
            // with 08 F1 A2 04 for offer 70001.
            m.set_new_character_name("Sir Ann");
            m.set_product_type(EShopProductType_NameChange);
            m.set_offer_id(70001);
        },
        varintField(1, 70001) + varintField(2, 1) + lengthField(3, "Sir Ann")),
    wireCase<GameclientMessageBuyIngameShopOffer>("GameclientMessageBuyIngameShopOffer.empty_name_set",
        [](auto &m) { m.set_new_character_name(""); }, lengthField(3, "")),
    wireCase<GameclientMessageOpenTransactionHistory>("GameclientMessageOpenTransactionHistory.entries_per_page",
        [](auto &m) { m.set_entries_per_page(14); }, varintField(1, 14)),
    wireCase<GameclientMessageGetTransactionHistory>("GameclientMessageGetTransactionHistory.fields",
        [](auto &m) {
            m.set_page(3);
            m.set_entries_per_page(14);
        },
        varintField(1, 3) + varintField(2, 14)),
};

// An enum number outside its range is kept as an unknown field and written after the known ones.
// Several such numbers for one field are all kept in arrival order, as with 2, 9 and 11 for the
// resource type. The value -1 is widened to 64 bits first because a negative enum number travels
// as a ten-byte varint, nine FF and a final 01.
const TReparseCase ReparseCases[] = {
    reparseCase<GameclientMessageStoreEvent>("GameclientMessageStoreEvent.event_type_out_of_range",
        varintField(1, 1) + varintField(2, 5), varintField(2, 5) + varintField(1, 1),
        [](const GameclientMessageStoreEvent &m) {
            // Event type 1 lies just past the single valid 0, so the field reads as unset although
            // its tag was present.
            EXPECT_FALSE(m.has_event_type());
            EXPECT_EQ(m.event_value(), 5u);
        }),
    reparseCase<GameclientMessagePreyAction>("GameclientMessagePreyAction.action_out_of_range",
        varintField(2, 3), varintField(2, 3),
        [](const GameclientMessagePreyAction &m) { EXPECT_FALSE(m.has_action()); }),
    reparseCase<GameclientMessageRequestResourceBalance>("GameclientMessageRequestResourceBalance.gap_value",
        varintField(1, 2) + varintField(1, 9) + varintField(1, 11), varintField(1, 2) + varintField(1, 9) + varintField(1, 11),
        [](const GameclientMessageRequestResourceBalance &m) { EXPECT_FALSE(m.has_resource_type()); }),
    reparseCase<GameclientMessageRequestResourceBalance>("GameclientMessageRequestResourceBalance.negative",
        varintField(1, static_cast<std::uint64_t>(std::int64_t{-1})),
        varintField(1, static_cast<std::uint64_t>(std::int64_t{-1})),
        [](const GameclientMessageRequestResourceBalance &m) { EXPECT_FALSE(m.has_resource_type()); }),
    reparseCase<GameclientMessageRequestResourceBalance>("GameclientMessageRequestResourceBalance.valid_after_invalid",
        varintField(1, 5) + varintField(1, 1), varintField(1, 1) + varintField(1, 5),
        [](const GameclientMessageRequestResourceBalance &m) {
            // The invalid 5 does not block the valid 1 that follows: the field is set to 1, and
            // the output is 08 01 08 05, known field first.
            EXPECT_EQ(m.resource_type(), EResourceType_InventoryMoney);
        }),
    reparseCase<GameclientMessageRuleViolationReport>("GameclientMessageRuleViolationReport.report_type_out_of_range",
        varintField(1, 3) + varintField(2, 0xffffffff), varintField(2, 0xffffffff) + varintField(1, 3),
        [](const GameclientMessageRuleViolationReport &m) {
            EXPECT_FALSE(m.has_report_type());
            // The largest 32-bit number must come through the parse unchanged, even next to a
            // rejected report type.
            EXPECT_EQ(m.reason(), 0xffffffffu);
        }),
    reparseCase<GameclientMessageMarketCreate>("GameclientMessageMarketCreate.offer_kind_out_of_range",
        varintField(1, 2) + varintField(2, 3079), varintField(2, 3079) + varintField(1, 2),
        [](const GameclientMessageMarketCreate &m) { EXPECT_FALSE(m.has_offer_kind()); }),
    reparseCase<GameclientMessageOpenIngameShop>("GameclientMessageOpenIngameShop.request_type_out_of_range",
        varintField(1, 8) + lengthField(2, "x"), lengthField(2, "x") + varintField(1, 8),
        [](const GameclientMessageOpenIngameShop &m) {
            // Request types end at 7, so 8 is the first number refused; the category name after it
            // is still read.
            EXPECT_FALSE(m.has_request_type());
            EXPECT_EQ(m.category_name(), "x");
        }),
    reparseCase<GameclientMessageBuyIngameShopOffer>("GameclientMessageBuyIngameShopOffer.product_type_out_of_range",
        varintField(2, 8) + lengthField(3, ""), lengthField(3, "") + varintField(2, 8),
        [](const GameclientMessageBuyIngameShopOffer &m) {
            EXPECT_FALSE(m.has_product_type());
            // An empty name is enough to select the oneof member, so this asks for the case and
            // not for the text, which would be empty either way.
            EXPECT_EQ(m.details_case(), GameclientMessageBuyIngameShopOffer::kNewCharacterName);
        }),
};

// The prefix keeps these instances distinct from those of the other case files, which feed the
// same three test classes.
INSTANTIATE_TEST_SUITE_P(GameclientServices, TEnumValuesTest, ::testing::ValuesIn(EnumCases), enumCaseName);
INSTANTIATE_TEST_SUITE_P(GameclientServices, TWireRoundTripTest, ::testing::ValuesIn(WireCases), wireCaseName);
INSTANTIATE_TEST_SUITE_P(GameclientServices, TReparseTest, ::testing::ValuesIn(ReparseCases), reparseCaseName);

} // namespace GameclientServiceCases

} // namespace velmo::velmoprotobuf::test
