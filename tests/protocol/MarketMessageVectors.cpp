/*
 * Supplies test vectors for the market messages: enter, leave, details of an object type and
 * browsing offers. Wire bytes and expected text for the sixteen detail texts are built from one
 * list of field names, so both sides stay in step. The browse id decides how an offer is laid out,
 * which is why the same message appears with an ordinary type id, with 65535 and with 65534.
 */
#include <string>
#include "ProtocolTestSupport.h"
#include "ServerMessageVectors.h"

namespace velmo::protocol::test {
namespace {

// Sent as a u32 although the constant is wider. offerIdText spells out the same number, so the two
// must change together.
constexpr std::uint64_t Expires = 1700000000;

// In field order.
const char *const AssetFields[] = {
    "armor", "attack", "capacity", "defence", "description", "expires_after", "protection", "minimum_level",
    "minimum_magic_level", "professions", "spell", "skill_boost", "charges", "weapon_type", "weight", "imbuement_slots",
};

/// The sixteen texts of an object type's details, each named after its field, so that a text
/// in the wrong field shows.
TWire assetTexts()
{
    TWire wire;
    for (const char *field : AssetFields) {
        // The name itself is the value, and the array order is the wire order; reordering the
        // array would move texts into other fields.
        wire.str(field);
    }
    return wire;
}

// Expected counterpart of assetTexts(), built from the same array.
std::string assetText()
{
    std::string text = "asset_info { ";
    for (const char *field : AssetFields) {
        // Gives for example armor: "armor" with a trailing space, which separates it from the next
        // field or the closing brace.
        text += std::string(field) + ": \"" + field + "\" ";
    }
    return text + "}";
}

// Expected id of an offer, sent as a u32 timestamp and a u16 counter. The trailing space lets
// callers append type_id directly.
std::string offerIdText(int counter)
{
    return "offer_id { termination_timestamp: 1700000000 unique_identifier: " + std::to_string(counter) + " } ";
}

} // namespace

std::vector<TServerMessageVector> marketMessageVectors()
{
    // Buy offers come first, then sell offers, under a u32 count each. With browse id 3043 the
    // offers carry no type id and end with a bidder name; with 65535 they carry a type id and end
    // with a state; with 65534 they carry a type id and end at the price. A count of 0x80000000 or
    // more reads no offers, but reading goes on with the next count. A statistics record that is
    // all zero is kept, not skipped.
    return {
        {"market enter after a 64-bit value kept nowhere",
         TWire{246}.u64(0xFFFFFFFFFFFFFFFF).u8(4).u16(2).u16(3031).u16(500).u16(2874).u16(3),
         "active_offer_count: 4 item_amounts { type_id: 3031 count: 500 } item_amounts { type_id: 2874 count: 3 }"},
        {"market leave", TWire{247}, ""},
        {"market detail with statistics of both sides",
         TWire{248}
             .u16(3043).bytes(assetTexts())
             .u8(1).u32(12).u32(120000).u32(11000).u32(9000)
             .u8(2).u32(3).u32(30000).u32(10500).u32(9500).u32(0).u32(0).u32(0).u32(0),
         "type_id: 3043 " + assetText() +
             " buy_statistics { number_of_transactions: 12 total_price: 120000 highest_price: 11000 "
             "lowest_price: 9000 } "
             "sell_statistics { number_of_transactions: 3 total_price: 30000 highest_price: 10500 lowest_price: 9500 } "
             "sell_statistics { number_of_transactions: 0 total_price: 0 highest_price: 0 lowest_price: 0 }"},
        {"market browse of one object type: type from the browse id, bidder name last",
         TWire{249}
             .u16(3043)
             .u32(1).u32(Expires).u16(7).u16(5).u32(10000).str("Ann")
             .u32(2).u32(Expires).u16(8).u16(1).u32(11000).str("Bob").u32(Expires).u16(9).u16(2).u32(12000).str("Cid"),
         "browse_id: 3043 buy_offers { " + offerIdText(7) +
             "type_id: 3043 amount: 5 piece_price: 10000 bidder_name: \"Ann\" } sell_offers { " + offerIdText(8) +
             "type_id: 3043 amount: 1 piece_price: 11000 bidder_name: \"Bob\" } sell_offers { " + offerIdText(9) +
             "type_id: 3043 amount: 2 piece_price: 12000 bidder_name: \"Cid\" }"},
        {"market browse of the history: own type id per offer, state last",
         TWire{249}
             .u16(65535)
             .u32(1).u32(Expires).u16(1).u16(3031).u16(100).u32(50).u8(2)
             .u32(1).u32(Expires).u16(2).u16(2874).u16(3).u32(120).u8(3),
         "browse_id: 65535 buy_offers { " + offerIdText(1) +
             "type_id: 3031 amount: 100 piece_price: 50 state: EMarketOfferState_2 } sell_offers { " + offerIdText(2) +
             "type_id: 2874 amount: 3 piece_price: 120 state: EMarketOfferState_3 }"},
        {"market browse of the own offers: own type id per offer, nothing after the price",
         TWire{249}.u16(65534).u32(0).u32(1).u32(Expires).u16(3).u16(3043).u16(1).u32(1000),
         "browse_id: 65534 sell_offers { " + offerIdText(3) + "type_id: 3043 amount: 1 piece_price: 1000 }"},
        {"market browse counts with the top bit set read no offers",
         TWire{249}.u16(3043).u32(0x80000000).u32(0xFFFFFFFF), "browse_id: 3043"},
        {"market browse goes on after a count with the top bit set",
         TWire{249}.u16(3043).u32(0x80000000).u32(1).u32(Expires).u16(4).u16(1).u32(900).str("Dan"),
         "browse_id: 3043 sell_offers { " + offerIdText(4) +
             "type_id: 3043 amount: 1 piece_price: 900 bidder_name: \"Dan\" }"},
    };
}

} // namespace velmo::protocol::test
