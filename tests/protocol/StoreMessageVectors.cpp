/*
 * Builds a table of store, credit and purchase messages as label, wire bytes and expected protobuf
 * text. Several cases come in pairs that differ in one flag or state byte, which shows what that
 * byte switches on or off in the rest of the message. Signed and 64-bit amounts use values that
 * come out differently if read with the wrong type. One category is shared by the two store cases
 * through a wire builder and a matching text constant, which have to change together.
 */
#include "ProtocolTestSupport.h"
#include "ServerMessageVectors.h"

namespace velmo::protocol::test {
namespace {

// The highlight state comes first after the two texts, then a count byte of 2 for the images, then
// the parent category. The parent is empty yet still has its length on the wire, so it must be
// written or the next category would start too early.
TWire premiumCategory()
{
    return TWire{}
        .str("Premium Time").str("Play with all features.").u8(1)
        .u8(2).str("premium.png").str("premium-2.png")
        .str("");
}

// The empty parent category is listed because the translator sets the field even for an empty
// string; leaving it out here would make the texts differ.
const std::string PremiumCategory = "categories { name: \"Premium Time\" description: \"Play with all features.\" "
                                    "highlight_state: EStoreHighlightState_New image_identifiers: \"premium.png\" "
                                    "image_identifiers: \"premium-2.png\" parent_category: \"\" }";

} // namespace

// Amounts travel as unsigned 32-bit words and come out signed: 0xFFFFFFF6 becomes -10 and
// 0xFFFFFC18 becomes -1000. The resource balance 0x100000005 is 4294967301, and a 32-bit read
// would leave only 5. A balance in messages 223 and 251 follows a flag byte, and with flag 0 its
// two amounts are missing from the wire; message 254 carries the balance with no flag.
std::vector<TServerMessageVector> storeMessageVectors()
{
    // Store offers change length with their states. Highlight 2 (sale) adds a 32-bit end time and
    // a 32-bit base price, and disabled state 1 adds a reason string; highlights 1 and 3 and
    // disabled states 0 and 2 add nothing. A byte then counts the images and a 16-bit word the
    // products, each of which has its own image count before its extra text.
    return {
        {"credit balance", TWire{223, 1}.u32(250).u32(100),
         "has_balance_: true balance { total_credits: 250 transferable_credits: 100 }"},
        {"credit balance with flag 0 ends after the flag", TWire{223, 0}, "has_balance_: false"},
        {"credit amounts are kept signed", TWire{223, 1}.u32(0xFFFFFFF6).u32(0x80000000),
         "has_balance_: true balance { total_credits: -10 transferable_credits: -2147483648 }"},
        {"store error", TWire{224, 3}.str("The transfer failed."),
         "error_type: EIngameShopErrorType_Transfer message: \"The transfer failed.\""},
        {"request purchase data", TWire{225}.u32(42).u8(1), "offer_id: 42 product_type: EShopProductType_NameChange"},
        {"resource balance is 64-bit", TWire{238, 0}.u64(0x100000005),
         "resource_type: EResourceType_BankBalance balance: 4294967301"},
        {"updating shop balance stores the inverse of wire byte 1", TWire{242, 1}, "updating: false"},
        {"updating shop balance stores the inverse of wire byte 0", TWire{242, 0}, "updating: true"},
        {"store with balance and categories",
         TWire{251, 1}.u32(500).u32(250).u16(2).bytes(premiumCategory())
             .str("Mounts").str("").u8(0).u8(0).str("Premium Time"),
         "has_balance_: true balance { total_credits: 500 transferable_credits: 250 } " + PremiumCategory +
             " categories { name: \"Mounts\" description: \"\" highlight_state: EStoreHighlightState_None "
             "parent_category: \"Premium Time\" }"},
        {"store without balance still lists its categories", TWire{251, 0}.u16(1).bytes(premiumCategory()),
         "has_balance_: false " + PremiumCategory},
        {"store offers: a sale reads its end before the base price, a disabled offer its reason",
         TWire{252}
             .str("Mounts").u16(1)
             .u32(17).str("Widow Queen").str("A spider to ride.").u32(750)
             .u8(2).u32(1700000000).u32(900)
             .u8(1).str("You own it already.")
             .u8(1).str("widow.png")
             .u16(2).str("Widow Queen").str("mount").u8(1).str("widow-mount.png").str("permanent")
             .str("Saddle").str("").u8(0).str(""),
         "category_name: \"Mounts\" offers { offer_id: 17 name: \"Widow Queen\" description: \"A spider to ride.\" "
         "price: 750 highlight_state: EStoreHighlightState_Sale sale_valid_until: 1700000000 base_price: 900 "
         "disabled_state: EStoreOfferDisabledState_Disabled disabled_reason: \"You own it already.\" "
         "image_identifiers: \"widow.png\" products { name: \"Widow Queen\" description: \"mount\" "
         "image_identifiers: \"widow-mount.png\" extra_text: \"permanent\" } products { name: \"Saddle\" "
         "description: \"\" extra_text: \"\" } }"},
        {"store offers: other states read nothing more",
         TWire{252}
             .str("Coins").u16(2)
             .u32(1).str("250 Coins").str("").u32(0).u8(1).u8(2).u8(0).u16(0)
             .u32(2).str("750 Coins").str("").u32(0).u8(3).u8(0).u8(0).u16(0),
         "category_name: \"Coins\" offers { offer_id: 1 name: \"250 Coins\" description: \"\" price: 0 "
         "highlight_state: EStoreHighlightState_New disabled_state: EStoreOfferDisabledState_2 } "
         "offers { offer_id: 2 name: \"750 Coins\" description: \"\" price: 0 "
         "highlight_state: EStoreHighlightState_Timed disabled_state: EStoreOfferDisabledState_0 }"},
        {"transaction history with signed amounts",
         TWire{253}
             .u32(0).u32(3).u8(2)
             .u32(1700000000).u8(0).u32(250).str("250 Coins")
             .u32(1700000100).u8(1).u32(0xFFFFFC18).str("Widow Queen"),
         "current_page: 0 number_of_pages: 3 "
         "entries { timestamp: 1700000000 transaction_type: EStoreTransactionType_0 amount: 250 "
         "description: \"250 Coins\" } "
         "entries { timestamp: 1700000100 transaction_type: EStoreTransactionType_1 amount: -1000 "
         "description: \"Widow Queen\" }"},
        {"store success", TWire{254, 1}.str("Coins transferred.").u32(400).u32(150),
         "success_type: EIngameShopSuccessType_Transfer message: \"Coins transferred.\" "
         "balance { total_credits: 400 transferable_credits: 150 }"},
    };
}

} // namespace velmo::protocol::test
