// Cases of the server payloads about what the player holds, inspects or trades: containers,
// the inspection window, equipment slots, NPC trade and trade between players.
#include <cstdint>
#include <limits>
#include "ProtocolWire.h"
#include "ServerMessageSamples.h"
#include "TEnumValuesTest.h"
#include "TReparseTest.h"
#include "TWireRoundTripTest.h"
#include "velmoprotobuf/server-messages.pb.h"

namespace velmo::velmoprotobuf::test {

using namespace protobuf::protocol;

namespace GameserverItemCases {

// A stack of 100 gold coins.
void setCoins(AppearanceInstance *object)
{
    // Keep setCoins and coinsWire in step: one fills the object and the other spells out its
    // bytes, so a change to the type id or the count has to be made in both.
    object->set_type_id(3031);
    // The count is held in an extension of the object, so an object without this call has no trace
    // of a count at all.
    object->MutableExtension(CumulativeObject::cumulative_object)->set_count(100);
}

// Gives the bytes of the object that setCoins fills, without a tag or length, so that each case
// can wrap them in the field number it needs. In full they are 08 d7 17 for the type id 3031, then
// aa 06 02 for extension 101 with two bytes of content, then 10 64 for the count of 100.
std::string coinsWire()
{
    return varintField(1, 3031) + lengthField(101, varintField(2, 100));
}

// Builds the same case for any message type with a player name at field 1 and a repeated object at
// field 2. One object carries the count extension and the other only a type id, so the expected
// bytes reveal both a swapped order and a count that leaks into the second object.
template <typename TOffer>
TWireCase tradeOfferCase(const char *label)
{
    return wireCase<TOffer>(label,
        [](auto &m) {
            m.set_player_name("Ann");
            setCoins(m.add_objects());
            m.add_objects()->set_type_id(3035);
        },
        lengthField(1, "Ann") + lengthField(2, coinsWire()) + lengthField(2, varintField(1, 3035)));
}

// 0 and 1 are the known kinds; a list type of 2 is treated as out of range in the reparse cases.
const TEnumCase EnumCases[] = {
    enumCase<EInspectionKind>("EInspectionKind", EInspectionKind_IsValid, EInspectionKind_Name,
        valueRanges({{0, 1}})),
};

const TWireCase WireCases[] = {
    wireCase<GameserverMessageContainer>("GameserverMessageContainer.every_field_in_number_order",
        [](auto &m) {
            // The setters run from field 10 down to field 1, while the expected bytes run from 1
            // up to 10: the writer goes by field number and not by the order of the calls. Only
            // the two objects keep their order of insertion, as they share field 10.
            setCoins(m.add_objects());
            m.add_objects()->set_type_id(3035);
            m.set_first_object_index(20);
            m.set_total_objects(22);
            m.set_has_pages(true);
            m.set_is_updatable(true);
            // False and the container id 0 are set explicitly, so both are written as a tag
            // followed by a 0 byte.
            m.set_has_parent(false);
            m.set_capacity(20);
            m.set_name("backpack");
            m.mutable_container_object()->set_type_id(2854);
            m.set_container_id(0);
        },
        varintField(1, 0) + lengthField(2, varintField(1, 2854)) + lengthField(3, "backpack") + varintField(4, 20)
            + varintField(5, 0) + varintField(6, 1) + varintField(7, 1) + varintField(8, 22) + varintField(9, 20)
            + lengthField(10, coinsWire()) + lengthField(10, varintField(1, 3035))),
    wireCase<GameserverMessageContainer>("GameserverMessageContainer.empty_object_kept_in_list",
        [](auto &m) {
            // An added object that stays blank is still an element and is written as 52 00. Were
            // it dropped, the object with type id 1 would move from index 1 to index 0.
            m.add_objects();
            m.add_objects()->set_type_id(1);
        },
        lengthField(10, "") + lengthField(10, varintField(1, 1))),
    wireCase<GameserverMessageCloseContainer>("GameserverMessageCloseContainer.container_id",
        [](auto &m) { m.set_container_id(15); }, varintField(1, 15)),
    wireCase<GameserverMessageCreateInContainer>("GameserverMessageCreateInContainer.fields",
        [](auto &m) {
            m.set_container_id(3);
            m.set_slot_index(0);
            setCoins(m.mutable_object());
        },
        varintField(1, 3) + varintField(2, 0) + lengthField(3, coinsWire())),
    wireCase<GameserverMessageChangeInContainer>("GameserverMessageChangeInContainer.fields",
        [](auto &m) {
            m.set_container_id(3);
            // The slot index takes the full unsigned 32-bit range; the largest value is five bytes
            // long as a varint.
            m.set_slot_index(std::numeric_limits<std::uint32_t>::max());
            m.mutable_object()->set_type_id(3035);
        },
        varintField(1, 3) + varintField(2, 0xffffffffu) + lengthField(3, varintField(1, 3035))),
    wireCase<GameserverMessageDeleteInContainer>("GameserverMessageDeleteInContainer.without_object",
        [](auto &m) {
            // The object is deliberately left untouched, because a mere call to mutable_object
            // would make it present and add 1a 00 to the output. The next case fills it and
            // expects field 3.
            m.set_container_id(3);
            m.set_slot_index(7);
        },
        varintField(1, 3) + varintField(2, 7)),
    wireCase<GameserverMessageDeleteInContainer>("GameserverMessageDeleteInContainer.with_object_moving_in",
        [](auto &m) {
            m.set_container_id(3);
            m.set_slot_index(7);
            setCoins(m.mutable_object());
        },
        varintField(1, 3) + varintField(2, 7) + lengthField(3, coinsWire())),
    wireCase<GameserverMessageInspectionList>("GameserverMessageInspectionList.player_entries_in_order",
        [](auto &m) {
            m.set_list_type(EInspectionKind_Player);
            // Each add_entries call starts a new entry, so the name and the slot end up in two
            // elements of field 2 and not in one with both fields.
            m.add_entries()->set_name("helmet");
            m.add_entries()->set_inventory_slot(EInventorySlot_Head);
        },
        varintField(1, 1) + lengthField(2, lengthField(2, "helmet")) + lengthField(2, varintField(5, 1))),
    wireCase<GameserverMessageInspectionList>("GameserverMessageInspectionList.objects_without_entries",
        [](auto &m) { m.set_list_type(EInspectionKind_Objects); }, varintField(1, 0)),
    wireCase<GameserverMessageInspectionState>("GameserverMessageInspectionState.creature",
        [](auto &m) { setCreatureIds(m.mutable_creature(), 0x10000001)->set_inspection_state(2); },
        lengthField(1, creatureIdsWire(0x10000001) + varintField(20, 2))),
    wireCase<GameserverMessageSetInventory>("GameserverMessageSetInventory.slot_and_object",
        [](auto &m) {
            // 13 is a known slot, and the reparse case below shows that 14 is not.
            m.set_inventory_slot(EInventorySlot_13);
            setCoins(m.mutable_object());
        },
        varintField(1, 13) + lengthField(2, coinsWire())),
    // The schema takes 0 although it names no slot; the translator rejects it later.
    wireCase<GameserverMessageSetInventory>("GameserverMessageSetInventory.slot_zero",
        [](auto &m) { m.set_inventory_slot(EInventorySlot_None); }, varintField(1, 0)),
    wireCase<GameserverMessageDeleteInventory>("GameserverMessageDeleteInventory.slot",
        [](auto &m) { m.set_inventory_slot(EInventorySlot_StoreInbox); }, varintField(1, 11)),
    wireCase<GameserverMessageNPCOffer>("GameserverMessageNPCOffer.wares_in_order",
        [](auto &m) {
            m.set_npc_name("Rachel");
            auto *first = m.add_offers();
            first->mutable_object()->set_type_id(3003);
            first->set_name("rope");
            first->set_weight(1800);
            // A price of 0 that was set is written as 20 00 and so stays distinct from a price
            // that was never set, as in the second offer, which consists of a name alone.
            first->set_sell_price(0);
            first->set_buy_price(50);
            m.add_offers()->set_name("shovel");
        },
        lengthField(1, "Rachel")
            + lengthField(2, lengthField(1, varintField(1, 3003)) + lengthField(2, "rope") + varintField(3, 1800)
                                 + varintField(4, 0) + varintField(5, 50))
            + lengthField(2, lengthField(2, "shovel"))),
    wireCase<GameserverMessagePlayerGoods>("GameserverMessagePlayerGoods.goods",
        [](auto &m) {
            auto *coins = m.add_goods();
            coins->set_type_id(3031);
            // The count here is a plain field 2 of the goods entry, not the extension that
            // setCoins uses, and it has to hold the largest unsigned 32-bit value.
            coins->set_count(std::numeric_limits<std::uint32_t>::max());
            m.add_goods()->set_type_id(3003);
        },
        lengthField(1, varintField(1, 3031) + varintField(2, 0xffffffffu)) + lengthField(1, varintField(1, 3003))),
    // Own and counter offer share one layout; the envelope's extension number tells them apart.
    tradeOfferCase<GameserverMessageOwnOffer>("GameserverMessageOwnOffer.objects_in_order"),
    tradeOfferCase<GameserverMessageCounterOffer>("GameserverMessageCounterOffer.objects_in_order"),
};

// The second byte string is what writing the parsed message must give: known fields by number,
// then the unknown ones. The negative slot is a ten-byte varint that must come back uncut. The
// close trade case has no checks of its own and rests on its bytes alone, since field 1 is unknown
// to that message.
const TReparseCase ReparseCases[] = {
    reparseCase<GameserverMessageSetInventory>("GameserverMessageSetInventory.slot_out_of_range_keeps_object",
        varintField(1, 14) + lengthField(2, varintField(1, 3031)),
        lengthField(2, varintField(1, 3031)) + varintField(1, 14),
        [](const GameserverMessageSetInventory &m) {
            // Slot 14 moves to the unknown fields and is therefore written behind the object,
            // which is parsed as usual.
            EXPECT_FALSE(m.has_inventory_slot());
            EXPECT_EQ(m.object().type_id(), 3031u);
        }),
    reparseCase<GameserverMessageDeleteInventory>("GameserverMessageDeleteInventory.negative_slot",
        varintField(1, std::numeric_limits<std::uint64_t>::max()),
        varintField(1, std::numeric_limits<std::uint64_t>::max()),
        [](const GameserverMessageDeleteInventory &m) { EXPECT_FALSE(m.has_inventory_slot()); }),
    reparseCase<GameserverMessageInspectionList>("GameserverMessageInspectionList.list_type_out_of_range",
        varintField(1, 2) + lengthField(2, lengthField(2, "axe")),
        lengthField(2, lengthField(2, "axe")) + varintField(1, 2),
        [](const GameserverMessageInspectionList &m) {
            EXPECT_FALSE(m.has_list_type());
            // The unknown list type comes first in the input and must not stop the parser from
            // reading the entry after it.
            ASSERT_EQ(m.entries_size(), 1);
        }),
    // Elements of a repeated message field may stand anywhere; they are appended as read.
    reparseCase<GameserverMessageCounterOffer>("GameserverMessageCounterOffer.scattered_objects_appended",
        lengthField(2, varintField(1, 1)) + lengthField(1, "Bob") + lengthField(2, varintField(1, 2)),
        lengthField(1, "Bob") + lengthField(2, varintField(1, 1)) + lengthField(2, varintField(1, 2)),
        [](const GameserverMessageCounterOffer &m) {
            // The size is asserted and not just expected, as the test has to stop here before it
            // reads an index that does not exist.
            ASSERT_EQ(m.objects_size(), 2);
            EXPECT_EQ(m.objects(0).type_id(), 1u);
            EXPECT_EQ(m.objects(1).type_id(), 2u);
        }),
    reparseCase<GameserverMessageCloseTrade>("GameserverMessageCloseTrade.fields_kept_unknown",
        varintField(1, 5), varintField(1, 5), [](const GameserverMessageCloseTrade &) {}),
};

// Each table feeds the suite that takes its case type, so a new entry in a table becomes a test
// without any change here.
INSTANTIATE_TEST_SUITE_P(GameserverItems, TEnumValuesTest, ::testing::ValuesIn(EnumCases), enumCaseName);
INSTANTIATE_TEST_SUITE_P(GameserverItems, TWireRoundTripTest, ::testing::ValuesIn(WireCases), wireCaseName);
INSTANTIATE_TEST_SUITE_P(GameserverItems, TReparseTest, ::testing::ValuesIn(ReparseCases), reparseCaseName);

} // namespace GameserverItemCases

} // namespace velmo::velmoprotobuf::test
