// Cases of the server payloads of the in-game store and of the player's balances.
#include <cstdint>
#include <limits>
#include "ProtocolWire.h"
#include "TEnumValuesTest.h"
#include "TReparseTest.h"
#include "TWireRoundTripTest.h"
#include "velmoprotobuf/server-messages.pb.h"

namespace velmo::velmoprotobuf::test {

using namespace protobuf::protocol;

namespace GameserverStoreCases {

// Needs 34 bits, so a balance field declared with 32 bits could not hold it: the value would be
// cut to 1410065408 and the expected bytes would no longer match.
constexpr std::uint64_t Above32Bits = 0x2540be400ull; // ten thousand million

// A negative int32 takes ten bytes on the wire, as its 64-bit two's complement.
std::uint64_t negativeInt32Wire(std::int32_t value)
{
    // -250 becomes 2^64 - 250, or 0xffffffffffffff06. Its top bit is set, so varint spends ten
    // groups of seven bits on it. A route through uint32_t would lose the sign extension and give
    // five bytes.
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
}

// Fills the balance whose bytes balanceWire() spells out by hand. The two share no constants, so a
// changed amount has to be changed in both.
void setBalance(ShopCreditBalance *balance)
{
    balance->set_total_credits(-250);
    balance->set_transferable_credits(100);
}

std::string balanceWire()
{
    // The negative total shows that field 1 is a plain signed integer: a zigzag-coded sint32 would
    // write -250 as 499, in two bytes.
    return varintField(1, negativeInt32Wire(-250)) + varintField(2, 100);
}

// The ranges are inclusive and also state what must be refused: {0, 4} accepts five numbers, so a
// sixth value added to the schema fails the case until the range is widened.
const TEnumCase EnumCases[] = {
    enumCase<EIngameShopErrorType>("EIngameShopErrorType", EIngameShopErrorType_IsValid, EIngameShopErrorType_Name,
        valueRanges({{0, 4}})),
    enumCase<EIngameShopSuccessType>("EIngameShopSuccessType", EIngameShopSuccessType_IsValid,
        EIngameShopSuccessType_Name, valueRanges({{0, 1}})),
};

// A case pairs a function that fills the message with the bytes it should have on the wire. The
// parts are joined by ascending field number, the order in which protobuf writes known fields,
// whatever order the setters run in.
const TWireCase WireCases[] = {
    wireCase<GameserverMessageCreditBalance>("GameserverMessageCreditBalance.no_balance",
        [](auto &m) { m.set_has_balance_(false); }, varintField(1, 0)),
    wireCase<GameserverMessageCreditBalance>("GameserverMessageCreditBalance.negative_total",
        [](auto &m) {
            // The trailing underscore belongs to the schema's field name. It keeps this flag apart
            // from has_balance(), the presence check protobuf generates for the balance
            // sub-message. The two are independent, so both have to be set.
            m.set_has_balance_(true);
            setBalance(m.mutable_balance());
        },
        varintField(1, 1) + lengthField(2, balanceWire())),
    wireCase<GameserverMessageIngameShopError>("GameserverMessageIngameShopError.information",
        [](auto &m) {
            // Information is number 4, the upper end of the range listed in EnumCases.
            m.set_error_type(EIngameShopErrorType_Information);
            m.set_message("Please wait.");
        },
        varintField(1, 4) + lengthField(2, "Please wait.")),
    wireCase<GameserverMessageRequestPurchaseData>("GameserverMessageRequestPurchaseData.name_change",
        [](auto &m) {
            // Close to the top of uint32, so the signedness of the field shows: unsigned it takes
            // five bytes, while an int32 field would extend the sign and take ten.
            m.set_offer_id(0xfffffff0);
            m.set_product_type(EShopProductType_NameChange);
        },
        varintField(1, 0xfffffff0) + varintField(2, 1)),
    wireCase<GameserverMessageResourceBalance>("GameserverMessageResourceBalance.bank_above_32_bits",
        [](auto &m) {
            // BankBalance is number 0, yet field 1 is expected on the wire: the schema tracks
            // presence, so a field set to zero is still written.
            m.set_resource_type(EResourceType_BankBalance);
            m.set_balance(Above32Bits);
        },
        varintField(1, 0) + varintField(2, Above32Bits)),
    wireCase<GameserverMessageResourceBalance>("GameserverMessageResourceBalance.prey_rerolls",
        [](auto &m) {
            m.set_resource_type(EResourceType_PreyBonusRerolls);
            // Sets all 64 bits, the largest value a varint field can carry, and so takes ten
            // bytes.
            m.set_balance(std::numeric_limits<std::uint64_t>::max());
        },
        varintField(1, 10) + varintField(2, std::numeric_limits<std::uint64_t>::max())),
    wireCase<GameserverMessageUpdatingShopBalance>("GameserverMessageUpdatingShopBalance.updating",
        [](auto &m) { m.set_updating(true); }, varintField(1, 1)),
    wireCase<GameserverMessageIngameShop>("GameserverMessageIngameShop.balance_and_categories",
        [](auto &m) {
            m.set_has_balance_(true);
            setBalance(m.mutable_balance());
            // The first category leaves its highlight state unset and the second sets it to Sale,
            // number 2. Field 3 is therefore expected in the second one alone, which also shows
            // that an unset state costs no bytes.
            m.add_categories()->set_name("Premium Time");
            auto *mounts = m.add_categories();
            mounts->set_name("Mounts");
            mounts->set_highlight_state(EStoreHighlightState_Sale);
        },
        varintField(1, 1) + lengthField(2, balanceWire()) + lengthField(3, lengthField(1, "Premium Time"))
            + lengthField(3, lengthField(1, "Mounts") + varintField(3, 2))),
    wireCase<GameserverMessageIngameShopOffers>("GameserverMessageIngameShopOffers.empty", [](auto &) {}, ""),
    wireCase<GameserverMessageIngameShopOffers>("GameserverMessageIngameShopOffers.offers_in_order",
        [](auto &m) {
            m.set_category_name("Mounts");
            // Repeated entries keep the order in which they were added. The second offer has no
            // price, so a price that slipped to the wrong entry would change both lengths.
            auto *first = m.add_offers();
            first->set_offer_id(1);
            first->set_price(750);
            m.add_offers()->set_offer_id(2);
        },
        lengthField(1, "Mounts") + lengthField(2, varintField(1, 1) + varintField(4, 750))
            + lengthField(2, varintField(1, 2))),
    wireCase<GameserverMessageTransactionHistory>("GameserverMessageTransactionHistory.page",
        [](auto &m) {
            // Page 0 is set explicitly and therefore expected as a written zero, not left out.
            m.set_current_page(0);
            m.set_number_of_pages(3);
            auto *entry = m.add_entries();
            entry->set_timestamp(1700000000);
            entry->set_transaction_type(EStoreTransactionType_2);
            // A purchase of 750 appears as a negative amount, so the field has to be signed and
            // takes ten bytes after its tag.
            entry->set_amount(-750);
            entry->set_description("Bear");
        },
        varintField(1, 0) + varintField(2, 3)
            + lengthField(3, varintField(1, 1700000000) + varintField(2, 2) + varintField(3, negativeInt32Wire(-750))
                                 + lengthField(4, "Bear"))),
    wireCase<GameserverMessageIngameShopSuccess>("GameserverMessageIngameShopSuccess.transfer",
        [](auto &m) {
            m.set_success_type(EIngameShopSuccessType_Transfer);
            m.set_message("Done.");
            // Here the balance is field 3 and has no flag beside it, unlike the credit balance and
            // shop messages, where a flag in field 1 precedes it in field 2.
            setBalance(m.mutable_balance());
        },
        varintField(1, 1) + lengthField(2, "Done.") + lengthField(3, balanceWire())),
};

// Both byte strings of a case hold the same fields, but where known fields are present the order
// differs. Protobuf puts an enumeration number it does not know among the unknown fields and
// writes those after the known ones: type 2 followed by a balance comes back as the balance
// followed by type 2.
const TReparseCase ReparseCases[] = {
    reparseCase<GameserverMessageResourceBalance>("GameserverMessageResourceBalance.type_two_is_no_resource",
        varintField(1, 2) + varintField(2, Above32Bits), varintField(2, Above32Bits) + varintField(1, 2),
        [](const GameserverMessageResourceBalance &m) {
            // Number 2 is a gap inside the enumeration, since 0 and 10 are both in use. The
            // balance behind it must still be read.
            EXPECT_FALSE(m.has_resource_type());
            EXPECT_EQ(m.balance(), Above32Bits);
        }),
    reparseCase<GameserverMessageIngameShopSuccess>("GameserverMessageIngameShopSuccess.type_out_of_range",
        varintField(1, 2) + lengthField(2, "Done.") + lengthField(3, varintField(2, 5)),
        lengthField(2, "Done.") + lengthField(3, varintField(2, 5)) + varintField(1, 2),
        [](const GameserverMessageIngameShopSuccess &m) {
            // Valid success types end at 1, so 2 is the first number past them. The message and
            // the nested balance must survive the refused type.
            EXPECT_FALSE(m.has_success_type());
            EXPECT_EQ(m.message(), "Done.");
            EXPECT_EQ(m.balance().transferable_credits(), 5);
        }),
    reparseCase<GameserverMessageIngameShopError>("GameserverMessageIngameShopError.type_out_of_range",
        varintField(1, 5), varintField(1, 5),
        [](const GameserverMessageIngameShopError &m) { EXPECT_FALSE(m.has_error_type()); }),
    reparseCase<GameserverMessageRequestPurchaseData>("GameserverMessageRequestPurchaseData.type_out_of_range",
        varintField(2, 8) + varintField(1, 4), varintField(1, 4) + varintField(2, 8),
        [](const GameserverMessageRequestPurchaseData &m) {
            // The refused product type comes first in the input, which shows that parsing goes on
            // to the offer id behind it.
            EXPECT_FALSE(m.has_product_type());
            EXPECT_EQ(m.offer_id(), 4u);
        }),
};

// enumCaseName returns the case name unchanged as the test name, so names in EnumCases must be
// unique and consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(GameserverStore, TEnumValuesTest, ::testing::ValuesIn(EnumCases), enumCaseName);
INSTANTIATE_TEST_SUITE_P(GameserverStore, TWireRoundTripTest, ::testing::ValuesIn(WireCases), wireCaseName);
INSTANTIATE_TEST_SUITE_P(GameserverStore, TReparseTest, ::testing::ValuesIn(ReparseCases), reparseCaseName);

} // namespace GameserverStoreCases

} // namespace velmo::velmoprotobuf::test
