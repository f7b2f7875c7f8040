// Cases of the client's walking, turning, object, container, look and trade payloads.
#include <cstdint>
#include <vector>
#include "ProtocolWire.h"
#include "TEnumValuesTest.h"
#include "TReparseTest.h"
#include "TWireRoundTripTest.h"
#include "velmoprotobuf/client-messages.pb.h"

namespace velmo::velmoprotobuf::test {

using namespace protobuf::protocol;

namespace GameclientObjectCases {

// Describes client messages twice, once through the generated classes and once as hand-assembled
// bytes, so a change of field number, type or presence shows up as a mismatch. The set helpers
// fill one part of a message and have a Wire counterpart that spells out the same part, and the
// two must change together. Three tables build on them: enum ranges, messages with their expected
// bytes, and input bytes with the bytes written back plus a check on the parsed message. The
// instantiations at the end hand these tables to the parameterised tests.
void setMapPosition(ObjectPosition *position, std::uint32_t x, std::uint32_t y, std::uint32_t z,
                    std::uint32_t stackPosition)
{
    // Asking for the mutable world-map member selects it in the position's oneof, so a container
    // or inventory member set before on the same position would be dropped.
    auto *field = position->mutable_worldmap_object_position();
    field->mutable_position()->set_x(x);
    field->mutable_position()->set_y(y);
    field->mutable_position()->set_z(z);
    // Set even when the argument is 0: the field tracks presence, so a zero still takes two bytes,
    // which mapPositionWire counts on.
    field->set_stack_position(stackPosition);
}

// Builds from the inside out, because a length prefix can only be written once its content is
// complete. For 32000, 31000, 7 and 2 the coordinates take 10 bytes (08 80 FA 01, 10 98 F2 01, 18
// 07); their prefix 0A 0A and the stack position 10 02 bring that to 14, so the result starts with
// 0A 0E.
std::string mapPositionWire(std::uint64_t x, std::uint64_t y, std::uint64_t z, std::uint64_t stackPosition)
{
    // The outer 1 is the world-map member of ObjectPosition, the inner 1 the coordinates inside
    // that member.
    return lengthField(1, lengthField(1, varintField(1, x) + varintField(2, y) + varintField(3, z))
                              + varintField(2, stackPosition));
}

void setContainerPosition(ObjectPosition *position, std::uint32_t containerId, std::uint32_t slot)
{
    // Both calls reach the same nested message, since the second finds the container member
    // already selected and leaves the id in place.
    position->mutable_container_object_position()->set_container_id(containerId);
    position->mutable_container_object_position()->set_slot_index(slot);
}

// The container is member 3 of the oneof, next to 1 for the map and 2 for the inventory. Container
// 3 with slot 5 gives 1A 04 08 03 10 05.
std::string containerPositionWire(std::uint64_t containerId, std::uint64_t slot)
{
    return lengthField(3, varintField(1, containerId) + varintField(2, slot));
}

// Sets both fields whatever their values, so an identifier filled here carries its data field even
// when that is 0.
void setIdentifier(ObjectIdentifier *identifier, std::uint32_t typeId, std::uint32_t data)
{
    identifier->set_type_id(typeId);
    identifier->set_data(data);
}

// Returns the bare content without tag or length, because the identifier sits under different
// field numbers in different messages; the caller wraps it with lengthField. For 2160 and 0 the
// content is 08 F0 10 10 00.
std::string identifierWire(std::uint64_t typeId, std::uint64_t data)
{
    return varintField(1, typeId) + varintField(2, data);
}

// Turn, wrap and look name an object the same way.
const auto objectOnMap = [](auto &m) {
    // The generic parameter lets unrelated generated classes share this filler, as long as they
    // offer a position and an identifier.
    setMapPosition(m.mutable_position(), 32000, 31000, 7, 2);
    setIdentifier(m.mutable_identifier(), 2160, 0);
};
// Built at run time, in order of definition within this file, so it must stay above WireCases,
// whose entries read it. Its numbers have to match those in objectOnMap.
const std::string objectOnMapWire =
    lengthField(1, mapPositionWire(32000, 31000, 7, 2)) + lengthField(2, identifierWire(2160, 0));

// Copies the repeated enum field into plain integers, keeping arrival order, so that a check can
// compare the whole path in one go.
std::vector<int> stepsOf(const GameclientMessageGoPath &m)
{
    return {m.steps().begin(), m.steps().end()};
}

// Both bounds of a range belong to it: ETradeSide has 0 for the own side and 1 for the partner. A
// new value means changing this range and the case below that uses 2 as out of range.
const TEnumCase EnumCases[] = {
    enumCase<ETradeSide>("ETradeSide", ETradeSide_IsValid, ETradeSide_Name, valueRanges({{0, 1}})),
};

// An entry holds a name, a filler and the exact bytes the filled message must give. An empty
// expectation stands for a message with nothing set, whereas a nested message that is set but
// empty still costs its tag and a zero length, 0A 00.
const TWireCase WireCases[] = {
    wireCase<GameclientMessageGoPath>("GameclientMessageGoPath.steps_one_varint_each",
        [](auto &m) {
            // North is 3, East 1 and SouthEast 8. The field is not packed, so the tag is repeated
            // per step: 08 03 08 03 08 01 08 08, with equal neighbours kept apart.
            m.add_steps(EPathStepDirection_North);
            m.add_steps(EPathStepDirection_North);
            m.add_steps(EPathStepDirection_East);
            m.add_steps(EPathStepDirection_SouthEast);
        },
        varintField(1, 3) + varintField(1, 3) + varintField(1, 1) + varintField(1, 8)),
    wireCase<GameclientMessageGoPath>("GameclientMessageGoPath.no_steps", [](auto &) {}, ""),
    wireCase<GameclientMessageEquipObject>("GameclientMessageEquipObject.identifier",
        [](auto &m) { setIdentifier(m.mutable_identifier(), 3031, 100); },
        lengthField(1, identifierWire(3031, 100))),
    wireCase<GameclientMessageEquipObject>("GameclientMessageEquipObject.default_identifier_set",
        [](auto &m) { *m.mutable_identifier() = ObjectIdentifier::default_instance(); }, lengthField(1, "")),
    wireCase<GameclientMessageMoveObject>("GameclientMessageMoveObject.all_fields",
        [](auto &m) {
            setMapPosition(m.mutable_position(), 100, 200, 7, 1);
            setIdentifier(m.mutable_identifier(), 3031, 0);
            // The target is field 3 of the message and the container is member 3 of the position,
            // so two length fields with the same number nest here.
            setContainerPosition(m.mutable_target_position(), 64, 19);
            m.set_count(100);
        },
        lengthField(1, mapPositionWire(100, 200, 7, 1)) + lengthField(2, identifierWire(3031, 0))
            + lengthField(3, containerPositionWire(64, 19)) + varintField(4, 100)),
    wireCase<GameclientMessageMoveObject>("GameclientMessageMoveObject.without_target",
        [](auto &m) {
            setContainerPosition(m.mutable_position(), 1, 0);
            setIdentifier(m.mutable_identifier(), 2148, 0);
            // With no target set, field 4 follows field 2 directly; nothing is written in place of
            // the missing one.
            m.set_count(1);
        },
        lengthField(1, containerPositionWire(1, 0)) + lengthField(2, identifierWire(2148, 0)) + varintField(4, 1)),
    wireCase<GameclientMessageLookNPCTrade>("GameclientMessageLookNPCTrade.identifier",
        [](auto &m) { setIdentifier(m.mutable_identifier(), 2670, 1); }, lengthField(1, identifierWire(2670, 1))),
    wireCase<GameclientMessageBuyObject>("GameclientMessageBuyObject.all_fields",
        [](auto &m) {
            setIdentifier(m.mutable_identifier(), 2670, 0);
            m.set_amount(100);
            m.set_ignore_capacity(true);
            m.set_buy_with_backpacks(true);
        },
        lengthField(1, identifierWire(2670, 0)) + varintField(2, 100) + varintField(3, 1) + varintField(4, 1)),
    wireCase<GameclientMessageBuyObject>("GameclientMessageBuyObject.options_false_but_set",
        [](auto &m) {
            // A flag set to false is not the same as an unset flag. These two give 18 00 20 00,
            // while the untouched identifier and amount leave no bytes.
            m.set_ignore_capacity(false);
            m.set_buy_with_backpacks(false);
        },
        varintField(3, 0) + varintField(4, 0)),
    wireCase<GameclientMessageSellObject>("GameclientMessageSellObject.all_fields",
        [](auto &m) {
            setIdentifier(m.mutable_identifier(), 2463, 0);
            m.set_amount(1);
            m.set_ignore_equipped(true);
        },
        lengthField(1, identifierWire(2463, 0)) + varintField(2, 1) + varintField(3, 1)),
    wireCase<GameclientMessageTradeObject>("GameclientMessageTradeObject.all_fields",
        [](auto &m) {
            // Back is slot 3 and the inventory is member 2 of the position, so field 1 becomes 0A
            // 04 12 02 08 03.
            m.mutable_position()->mutable_inventory_object_position()->set_inventory_slot(EInventorySlot_Back);
            setIdentifier(m.mutable_identifier(), 1988, 0);
            m.set_partner_creature_id(0x10000001);
        },
        lengthField(1, lengthField(2, varintField(1, 3))) + lengthField(2, identifierWire(1988, 0))
            + varintField(3, 0x10000001)),
    wireCase<GameclientMessageLookTrade>("GameclientMessageLookTrade.partner_side",
        [](auto &m) {
            m.set_side(ETradeSide_Partner);
            m.set_index(4);
        },
        varintField(1, 1) + varintField(2, 4)),
    wireCase<GameclientMessageLookTrade>("GameclientMessageLookTrade.own_side_first_object",
        [](auto &m) {
            // Own side and first index are both 0, yet they must appear as 08 00 10 00 for a
            // reader to see that they were set.
            m.set_side(ETradeSide_Own);
            m.set_index(0);
        },
        varintField(1, 0) + varintField(2, 0)),
    wireCase<GameclientMessageUseObject>("GameclientMessageUseObject.without_container",
        [](auto &m) {
            setMapPosition(m.mutable_position(), 100, 200, 7, 1);
            setIdentifier(m.mutable_identifier(), 1740, 0);
        },
        lengthField(1, mapPositionWire(100, 200, 7, 1)) + lengthField(2, identifierWire(1740, 0))),
    wireCase<GameclientMessageUseObject>("GameclientMessageUseObject.container_zero",
        [](auto &m) {
            setMapPosition(m.mutable_position(), 100, 200, 7, 1);
            setIdentifier(m.mutable_identifier(), 1740, 0);
            // Container 0 is a real value and adds 18 00; the case before this one has the same
            // object with no container and ends after field 2.
            m.set_container_id(0);
        },
        lengthField(1, mapPositionWire(100, 200, 7, 1)) + lengthField(2, identifierWire(1740, 0))
            + varintField(3, 0)),
    wireCase<GameclientMessageUseTwoObjects>("GameclientMessageUseTwoObjects.all_fields",
        [](auto &m) {
            setContainerPosition(m.mutable_position(), 3, 5);
            setIdentifier(m.mutable_identifier(), 3155, 1);
            // Source and target differ in kind, a container slot and a map tile, so a swap of
            // fields 1 and 3 would be noticed.
            setMapPosition(m.mutable_target_position(), 101, 201, 6, 0);
            setIdentifier(m.mutable_target_identifier(), 99, 0);
        },
        lengthField(1, containerPositionWire(3, 5)) + lengthField(2, identifierWire(3155, 1))
            + lengthField(3, mapPositionWire(101, 201, 6, 0)) + lengthField(4, identifierWire(99, 0))),
    wireCase<GameclientMessageUseOnCreature>("GameclientMessageUseOnCreature.all_fields",
        [](auto &m) {
            setContainerPosition(m.mutable_position(), 3, 5);
            setIdentifier(m.mutable_identifier(), 3155, 1);
            m.set_creature_id(0x40000010);
        },
        lengthField(1, containerPositionWire(3, 5)) + lengthField(2, identifierWire(3155, 1))
            + varintField(3, 0x40000010)),
    wireCase<GameclientMessageTurnObject>("GameclientMessageTurnObject.object", objectOnMap, objectOnMapWire),
    wireCase<GameclientMessageToggleWrapState>("GameclientMessageToggleWrapState.object", objectOnMap,
        objectOnMapWire),
    wireCase<GameclientMessageLook>("GameclientMessageLook.object", objectOnMap, objectOnMapWire),
    wireCase<GameclientMessageCloseContainer>("GameclientMessageCloseContainer.container_id",
        [](auto &m) { m.set_container_id(15); }, varintField(1, 15)),
    wireCase<GameclientMessageUpContainer>("GameclientMessageUpContainer.container_id",
        [](auto &m) { m.set_container_id(0); }, varintField(1, 0)),
    wireCase<GameclientMessageLookAtCreature>("GameclientMessageLookAtCreature.creature_id",
        [](auto &m) { m.set_creature_id(0x10000002); }, varintField(1, 0x10000002)),
    wireCase<GameclientMessageEditText>("GameclientMessageEditText.fields",
        [](auto &m) {
            // Close to the top of the unsigned 32-bit range, this takes five bytes, FE FF FF FF
            // 0F. A signed 32-bit field would stretch it to ten.
            m.set_text_id(0xfffffffe);
            m.set_text("Line one\nLine two");
        },
        varintField(1, 0xfffffffe) + lengthField(2, "Line one\nLine two")),
    wireCase<GameclientMessageEditText>("GameclientMessageEditText.empty_text_set",
        [](auto &m) { m.set_text(""); }, lengthField(2, "")),
    wireCase<GameclientMessageEditList>("GameclientMessageEditList.fields",
        [](auto &m) {
            m.set_list_type(EEditListType_3);
            m.set_list_id(77);
            m.set_text("Ann\nBob");
        },
        varintField(1, 3) + varintField(2, 77) + lengthField(3, "Ann\nBob")),
};

// Known fields are written first by number and unknown ones after them, so the expected output
// often differs in order from the input. Values are normalised too: a flag that arrives as 2 reads
// as true and leaves as 1.
const TReparseCase ReparseCases[] = {
    reparseCase<GameclientMessageGoPath>("GameclientMessageGoPath.unpacked_invalid_step_kept_unknown",
        varintField(1, 1) + varintField(1, 9) + varintField(1, 3), varintField(1, 1) + varintField(1, 3) + varintField(1, 9),
        [](const GameclientMessageGoPath &m) { EXPECT_EQ(stepsOf(m), (std::vector<int>{1, 3})); }),
    reparseCase<GameclientMessageGoPath>("GameclientMessageGoPath.packed_steps_written_unpacked",
        lengthField(1, varint(3) + varint(3) + varint(1)), varintField(1, 3) + varintField(1, 3) + varintField(1, 1),
        [](const GameclientMessageGoPath &m) { EXPECT_EQ(stepsOf(m), (std::vector<int>{3, 3, 1})); }),
    // The protobuf runtime in use keeps an invalid element of a packed run among the unknown
    // fields instead of dropping it; either way it never becomes a step.
    reparseCase<GameclientMessageGoPath>("GameclientMessageGoPath.packed_invalid_step_not_a_step",
        lengthField(1, varint(1) + varint(9) + varint(0) + varint(3)),
        varintField(1, 1) + varintField(1, 3) + varintField(1, 9) + varintField(1, 0),
        [](const GameclientMessageGoPath &m) { EXPECT_EQ(stepsOf(m), (std::vector<int>{1, 3})); }),
    reparseCase<GameclientMessageGoPath>("GameclientMessageGoPath.mixed_forms_keep_arrival_order",
        varintField(1, 2) + lengthField(1, varint(4) + varint(5)) + varintField(1, 6),
        varintField(1, 2) + varintField(1, 4) + varintField(1, 5) + varintField(1, 6),
        [](const GameclientMessageGoPath &m) { EXPECT_EQ(stepsOf(m), (std::vector<int>{2, 4, 5, 6})); }),
    reparseCase<GameclientMessageEditList>("GameclientMessageEditList.list_type_out_of_range",
        varintField(1, 4) + varintField(2, 77) + lengthField(3, "x"),
        varintField(2, 77) + lengthField(3, "x") + varintField(1, 4),
        [](const GameclientMessageEditList &m) {
            // List type 4 is no enum value, so it moves to the unknown fields and the field counts
            // as unset, while its neighbours parse as usual.
            EXPECT_FALSE(m.has_list_type());
            EXPECT_EQ(m.list_id(), 77u);
            EXPECT_EQ(m.text(), "x");
        }),
    reparseCase<GameclientMessageLookTrade>("GameclientMessageLookTrade.side_out_of_range",
        varintField(1, 2) + varintField(2, 5), varintField(2, 5) + varintField(1, 2),
        [](const GameclientMessageLookTrade &m) {
            EXPECT_FALSE(m.has_side());
            EXPECT_EQ(m.index(), 5u);
        }),
    reparseCase<GameclientMessageSellObject>("GameclientMessageSellObject.any_non_zero_is_true",
        varintField(3, 2), varintField(3, 1),
        [](const GameclientMessageSellObject &m) { EXPECT_TRUE(m.ignore_equipped()); }),
    reparseCase<GameclientMessageMoveObject>("GameclientMessageMoveObject.unset_target_reads_as_default",
        varintField(4, 3), varintField(4, 3),
        [](const GameclientMessageMoveObject &m) {
            EXPECT_FALSE(m.has_target_position());
            // Reading an unset nested message yields its default instance rather than failing, and
            // there no member of the oneof is selected.
            EXPECT_EQ(m.target_position().position_case(), ObjectPosition::POSITION_NOT_SET);
        }),
};

// The prefix tells these instances apart from those the other case files make from the same test
// classes. Within one table the generated names must differ, or GoogleTest aborts.
INSTANTIATE_TEST_SUITE_P(GameclientObjects, TEnumValuesTest, ::testing::ValuesIn(EnumCases), enumCaseName);
INSTANTIATE_TEST_SUITE_P(GameclientObjects, TWireRoundTripTest, ::testing::ValuesIn(WireCases), wireCaseName);
INSTANTIATE_TEST_SUITE_P(GameclientObjects, TReparseTest, ::testing::ValuesIn(ReparseCases), reparseCaseName);

} // namespace GameclientObjectCases

} // namespace velmo::velmoprotobuf::test
