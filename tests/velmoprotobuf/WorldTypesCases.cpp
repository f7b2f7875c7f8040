// Cases of the common types that describe the world: positions, objects, creatures, map
// fields and areas, effects, skills.
#include <cstdint>
#include <limits>
#include "ProtocolWire.h"
#include "TEnumValuesTest.h"
#include "TReparseTest.h"
#include "TWireRoundTripTest.h"
#include "velmoprotobuf/messages-common.pb.h"

namespace velmo::velmoprotobuf::test {

using namespace protobuf::protocol;

namespace WorldTypesCases {

// Sets all three parts, even when they are 0, so that the message matches coordinateWire(). A case
// that needs only one part calls that setter directly.
void setCoordinate(Coordinate *coordinate, std::uint32_t x, std::uint32_t y, std::uint32_t z)
{
    coordinate->set_x(x);
    coordinate->set_y(y);
    coordinate->set_z(z);
}

// Expected bytes of a coordinate filled by setCoordinate(). Zeros are written as well, since a
// field that was set counts as present: 0, 0, 0 gives 08 00 10 00 18 00.
std::string coordinateWire(std::uint64_t x, std::uint64_t y, std::uint64_t z)
{
    return varintField(1, x) + varintField(2, y) + varintField(3, z);
}

// Both ends of a range are included, so a single value is written as {4, 4}. EBlessingType holds
// 0, 1, 2 and then powers of two up to 64, which makes 3 a gap. EPathStepDirection and ECombatMode
// have no 0, and EResourceType jumps from 1 to 10. A new enum value in the schema needs its range
// extended here.
const TEnumCase EnumCases[] = {
    enumCase<EBlessingType>("EBlessingType", EBlessingType_IsValid, EBlessingType_Name,
        valueRanges({{0, 2}, {4, 4}, {8, 8}, {16, 16}, {32, 32}, {64, 64}})),
    enumCase<EPremiumTriggerType>("EPremiumTriggerType", EPremiumTriggerType_IsValid, EPremiumTriggerType_Name,
        valueRanges({{0, 15}})),
    enumCase<EPlayerStateType>("EPlayerStateType", EPlayerStateType_IsValid, EPlayerStateType_Name,
        valueRanges({{0, 15}})),
    enumCase<EPathStepDirection>("EPathStepDirection", EPathStepDirection_IsValid, EPathStepDirection_Name,
        valueRanges({{1, 8}})),
    enumCase<EEditListType>("EEditListType", EEditListType_IsValid, EEditListType_Name, valueRanges({{0, 3}})),
    enumCase<EMessageMode>("EMessageMode", EMessageMode_IsValid, EMessageMode_Name, valueRanges({{0, 43}})),
    enumCase<ECombatMode>("ECombatMode", ECombatMode_IsValid, ECombatMode_Name, valueRanges({{1, 3}})),
    enumCase<EPvPMode>("EPvPMode", EPvPMode_IsValid, EPvPMode_Name, valueRanges({{0, 3}})),
    enumCase<EResourceType>("EResourceType", EResourceType_IsValid, EResourceType_Name,
        valueRanges({{0, 1}, {10, 10}})),
    enumCase<EShopProductType>("EShopProductType", EShopProductType_IsValid, EShopProductType_Name,
        valueRanges({{0, 7}})),
    enumCase<ECreatureType>("ECreatureType", ECreatureType_IsValid, ECreatureType_Name, valueRanges({{0, 4}})),
    enumCase<EDirection>("EDirection", EDirection_IsValid, EDirection_Name, valueRanges({{0, 3}})),
    enumCase<ESkull>("ESkull", ESkull_IsValid, ESkull_Name, valueRanges({{0, 6}})),
    enumCase<EPartyFlag>("EPartyFlag", EPartyFlag_IsValid, EPartyFlag_Name, valueRanges({{0, 11}})),
    enumCase<EGuildFlag>("EGuildFlag", EGuildFlag_IsValid, EGuildFlag_Name, valueRanges({{0, 5}})),
    enumCase<ECreatureExtraFlag>("ECreatureExtraFlag", ECreatureExtraFlag_IsValid, ECreatureExtraFlag_Name,
        valueRanges({{0, 4}})),
    enumCase<ESpeechCategory>("ESpeechCategory", ESpeechCategory_IsValid, ESpeechCategory_Name,
        valueRanges({{0, 5}})),
    enumCase<EInventorySlot>("EInventorySlot", EInventorySlot_IsValid, EInventorySlot_Name, valueRanges({{0, 13}})),
};

// Labels begin with the exact message name, which the round-trip test checks, and must be unique
// in this array. Expected bytes are in field-number order, extensions included, and contain just
// the fields the lambda touches.
const TWireCase WireCases[] = {
    wireCase<Coordinate>("Coordinate.xyz", [](auto &m) { setCoordinate(&m, 32000, 31000, 15); },
        coordinateWire(32000, 31000, 15)),
    wireCase<Extent>("Extent.sizes",
        [](auto &m) {
            m.set_size_x(18);
            m.set_size_y(14);
            m.set_size_z(8);
        },
        varintField(1, 18) + varintField(2, 14) + varintField(3, 8)),
    wireCase<Effect>("Effect.type_id", [](auto &m) { m.set_type_id(13); }, varintField(1, 13)),
    wireCase<Outfit>("Outfit.every_field",
        [](auto &m) {
            // The seven values all differ, so swapping two of the colour or type fields would
            // change the bytes.
            m.set_outfit_type_id(128);
            m.set_head(78);
            m.set_torso(69);
            m.set_legs(58);
            m.set_detail(76);
            m.set_addons(3);
            m.set_object_type_id(3031);
        },
        varintField(1, 128) + varintField(2, 78) + varintField(3, 69) + varintField(4, 58) + varintField(5, 76)
            + varintField(6, 3) + varintField(7, 3031)),
    wireCase<AppearanceInstance>("AppearanceInstance.extra_byte_set_to_zero",
        [](auto &m) {
            m.set_type_id(3031);
            // Zero is also what the getter returns for an unset field, but setting it makes the
            // field present. The byte pair 10 00 must therefore be written, and a peer can tell
            // "zero" from "absent".
            m.set_extra_byte(0);
        },
        varintField(1, 3031) + varintField(2, 0)),
    wireCase<AppearanceInstance>("AppearanceInstance.creature_data",
        [](auto &m) {
            m.set_type_id(98);
            // MutableExtension() creates the extension on first use and returns it for filling.
            // The creature id takes five varint bytes plus a tag, so the instance gets a2 06
            // (field 100, length-delimited), the length 06 and those six bytes.
            m.MutableExtension(CreatureData::creature_data)->set_creature_id(0x10000001);
        },
        varintField(1, 98) + lengthField(100, varintField(2, 0x10000001))),
    // Set in reverse: extensions are written in number order.
    wireCase<AppearanceInstance>("AppearanceInstance.cumulative_and_animated",
        [](auto &m) {
            m.MutableExtension(AnimatedObject::animated_object)->set_animation_phase(2);
            m.MutableExtension(CumulativeObject::cumulative_object)->set_count(100);
            // The plain fields are set after the extensions and in reverse too, yet they come
            // first in the output because their numbers are lower.
            m.set_extra_byte(1);
            m.set_type_id(3031);
        },
        varintField(1, 3031) + varintField(2, 1) + lengthField(101, varintField(2, 100))
            + lengthField(103, varintField(2, 2))),
    wireCase<AppearanceInstance>("AppearanceInstance.liquid_object",
        [](auto &m) { m.MutableExtension(LiquidObject::liquid_object)->set_liquid_type(7); },
        lengthField(102, varintField(2, 7))),
    wireCase<AppearanceInstance>("AppearanceInstance.graphical_effect",
        [](auto &m) {
            m.set_type_id(13);
            // The coordinate is nested twice: it is field 1 of the effect message, which in turn
            // is extension 104 of the instance.
            setCoordinate(m.MutableExtension(GraphicalEffectAppearanceInstance::graphical_effect)->mutable_position(),
                100, 200, 7);
        },
        varintField(1, 13) + lengthField(104, lengthField(1, coordinateWire(100, 200, 7)))),
    wireCase<AppearanceInstance>("AppearanceInstance.missile_effect",
        [](auto &m) {
            // Both positions are filled through one pointer, so they end up in a single extension
            // 105. The six different numbers would expose swapped start and end positions or axes.
            auto *missile = m.MutableExtension(MissileEffectAppearanceInstance::missile_effect);
            setCoordinate(missile->mutable_from_position(), 1, 2, 3);
            setCoordinate(missile->mutable_to_position(), 4, 5, 6);
        },
        lengthField(105, lengthField(1, coordinateWire(1, 2, 3)) + lengthField(2, coordinateWire(4, 5, 6)))),
    wireCase<MapField>("MapField.objects_in_order_and_extra_data",
        [](auto &m) {
            // Set first but expected last: the extra data is extension 100, and the regular fields
            // have lower numbers.
            m.MutableExtension(MapFieldExtraData::extra_data)->mutable_position()->set_z(7);
            m.set_skip_count(3);
            // The objects are added as 102, then 101. Their order must survive, so the larger id
            // comes first on the wire.
            m.add_objects()->set_type_id(102);
            m.add_objects()->set_type_id(101);
            m.set_environmental_effect_id(1);
        },
        varintField(1, 1) + lengthField(2, varintField(1, 102)) + lengthField(2, varintField(1, 101))
            + varintField(3, 3) + lengthField(100, lengthField(1, varintField(3, 7)))),
    wireCase<MapFieldExtraData>("MapFieldExtraData.position_set_to_default",
        [](auto &m) { m.mutable_position(); }, lengthField(1, "")),
    wireCase<MapArea>("MapArea.fields_in_order",
        [](auto &m) {
            setCoordinate(m.mutable_position(), 1, 2, 7);
            // Only one of the three sizes is set, so the extent shrinks to a single field of 12
            // hexadecimal, which is 18.
            m.mutable_extent()->set_size_x(18);
            // The two map fields use different members, field 3 for the skip count and field 1 for
            // the effect id. Reversed or merged entries would therefore not match.
            m.add_fields()->set_skip_count(5);
            m.add_fields()->set_environmental_effect_id(4);
        },
        lengthField(1, coordinateWire(1, 2, 7)) + lengthField(2, varintField(1, 18))
            + lengthField(3, varintField(3, 5)) + lengthField(3, varintField(1, 4))),
    wireCase<CreatureData>("CreatureData.every_field",
        [](auto &m) {
            // Explicitly set to 0 and still expected on the wire, as 08 00.
            m.set_previous_creature_id(0);
            m.set_creature_id(0x40000001);
            // The enumeration fields of this case take the highest value of their ranges in
            // EnumCases: 4 here, 3 for the direction, 6 for the skull, 11 for the party flag. If a
            // range shrank, its constant or the parse back would fail.
            m.set_creature_type(ECreatureType_4);
            m.set_name("Cave Troll");
            m.set_health_percent(100);
            m.set_direction(EDirection_3);
            // The outfit is a sub-message with just its type id, so field 7 is a length field in
            // the middle of plain numbers.
            m.mutable_outfit()->set_outfit_type_id(15);
            m.set_mount_outfit_type(368);
            m.set_light_intensity(6);
            m.set_light_color(215);
            m.set_speed(220);
            m.set_skull(ESkull_6);
            m.set_party_flag(EPartyFlag_11);
            m.set_guild_flag(EGuildFlag_5);
            m.set_extra_flag(ECreatureExtraFlag_4);
            // From field 16 on the tag takes two bytes: 80 01 stands before the value here, where
            // field 15 above manages with 78.
            m.set_speech_category(ESpeechCategory_5);
            m.set_mark_color(255);
            m.set_pvp_helpers(2);
            m.set_unpassable(true);
            m.set_inspection_state(1);
        },
        varintField(1, 0) + varintField(2, 0x40000001) + varintField(3, 4) + lengthField(4, "Cave Troll")
            + varintField(5, 100) + varintField(6, 3) + lengthField(7, varintField(1, 15)) + varintField(8, 368)
            + varintField(9, 6) + varintField(10, 215) + varintField(11, 220) + varintField(12, 6)
            + varintField(13, 11) + varintField(14, 5) + varintField(15, 4) + varintField(16, 5)
            + varintField(17, 255) + varintField(18, 2) + varintField(19, 1) + varintField(20, 1)),
    wireCase<CumulativeObject>("CumulativeObject.count", [](auto &m) { m.set_count(100); }, varintField(2, 100)),
    wireCase<LiquidObject>("LiquidObject.liquid_type", [](auto &m) { m.set_liquid_type(0); }, varintField(2, 0)),
    wireCase<AnimatedObject>("AnimatedObject.animation_phase", [](auto &m) { m.set_animation_phase(255); },
        varintField(2, 255)),
    wireCase<GraphicalEffectAppearanceInstance>("GraphicalEffectAppearanceInstance.position",
        [](auto &m) { setCoordinate(m.mutable_position(), 0, 0, 0); }, lengthField(1, coordinateWire(0, 0, 0))),
    wireCase<MissileEffectAppearanceInstance>("MissileEffectAppearanceInstance.to_position_only",
        [](auto &m) { m.mutable_to_position()->set_x(65535); }, lengthField(2, varintField(1, 65535))),
    wireCase<UnjustifiedPointsInfo>("UnjustifiedPointsInfo.fields",
        [](auto &m) {
            m.set_progress(40);
            m.set_full_kills_to_next_skull(3);
        },
        varintField(1, 40) + varintField(2, 3)),
    wireCase<SkillInfo>("SkillInfo.fields",
        [](auto &m) {
            // The largest uint32 takes five bytes, ff ff ff ff 0f. There is no sign extension as
            // there is with a negative int32, so plain varintField() gives the right expectation.
            m.set_value(std::numeric_limits<std::uint32_t>::max());
            m.set_base_value(10);
            m.set_progress_percent(99);
        },
        varintField(1, 0xffffffffu) + varintField(2, 10) + varintField(3, 99)),
    wireCase<ObjectIdentifier>("ObjectIdentifier.fields",
        [](auto &m) {
            m.set_type_id(3031);
            m.set_data(255);
        },
        varintField(1, 3031) + varintField(2, 255)),
    wireCase<InventoryTypeInfo>("InventoryTypeInfo.fields",
        [](auto &m) {
            m.set_type_id(3035);
            m.set_count(1000);
        },
        varintField(1, 3035) + varintField(2, 1000)),
    wireCase<WorldmapObjectPosition>("WorldmapObjectPosition.fields",
        [](auto &m) {
            // The coordinate is nested as field 1 while the stack position stays outside it as
            // field 2, after the nested bytes.
            setCoordinate(m.mutable_position(), 32000, 31000, 7);
            m.set_stack_position(255);
        },
        lengthField(1, coordinateWire(32000, 31000, 7)) + varintField(2, 255)),
    wireCase<InventoryObjectPosition>("InventoryObjectPosition.inventory_slot",
        [](auto &m) { m.set_inventory_slot(EInventorySlot_13); }, varintField(1, 13)),
    wireCase<ContainerObjectPosition>("ContainerObjectPosition.slot_index_zero",
        [](auto &m) {
            m.set_container_id(15);
            // The slot index belongs to a oneof, together with the two special slots tested below.
            // Choosing it is information in itself, so index 0 is written as 10 00 and not left
            // out.
            m.set_slot_index(0);
        },
        varintField(1, 15) + varintField(2, 0)),
    wireCase<ContainerObjectPosition>("ContainerObjectPosition.special_slot_254",
        [](auto &m) { m.set_special_slot_254(true); }, varintField(3, 1)),
    wireCase<ContainerObjectPosition>("ContainerObjectPosition.special_slot_255",
        [](auto &m) { m.set_special_slot_255(true); }, varintField(4, 1)),
    wireCase<ObjectPosition>("ObjectPosition.worldmap_object_position",
        [](auto &m) { m.mutable_worldmap_object_position()->set_stack_position(1); },
        lengthField(1, varintField(2, 1))),
    wireCase<ObjectPosition>("ObjectPosition.inventory_object_position",
        [](auto &m) { m.mutable_inventory_object_position()->set_inventory_slot(EInventorySlot_Head); },
        lengthField(2, varintField(1, 1))),
    wireCase<ObjectPosition>("ObjectPosition.container_object_position_empty",
        [](auto &m) { m.mutable_container_object_position(); }, lengthField(3, "")),
    wireCase<ObjectPosition>("ObjectPosition.unknown_position",
        [](auto &m) { m.set_unknown_position(true); }, varintField(4, 1)),
};

// The cases cover what a parser must tolerate: enum values out of range and unregistered
// extensions are kept as unknown bytes, a repeated scalar keeps its last value, and a repeated
// sub-message is merged. So x = 5 followed by x = 6 leaves one field, while two positions holding
// x = 5 and y = 6 become one position with both.
const TReparseCase ReparseCases[] = {
    reparseCase<CreatureData>("CreatureData.creature_type_out_of_range",
        varintField(2, 7) + varintField(3, 5), varintField(2, 7) + varintField(3, 5),
        [](const CreatureData &m) {
            // Creature types end at 4, so the received 5 leaves the field unset. The id before it
            // is still read, and the output matches the input because unknown bytes follow the
            // known fields.
            EXPECT_FALSE(m.has_creature_type());
            EXPECT_EQ(m.creature_id(), 7u);
        }),
    reparseCase<InventoryObjectPosition>("InventoryObjectPosition.slot_out_of_range",
        varintField(1, 14), varintField(1, 14),
        [](const InventoryObjectPosition &m) { EXPECT_FALSE(m.has_inventory_slot()); }),
    reparseCase<Coordinate>("Coordinate.repeated_scalar_keeps_the_last",
        varintField(1, 5) + varintField(1, 6), varintField(1, 6),
        [](const Coordinate &m) { EXPECT_EQ(m.x(), 6u); }),
    reparseCase<MapArea>("MapArea.repeated_sub_message_merges",
        lengthField(1, varintField(1, 5)) + lengthField(1, varintField(2, 6)),
        lengthField(1, varintField(1, 5) + varintField(2, 6)),
        [](const MapArea &m) { EXPECT_EQ(m.position().y(), 6u); }),
    reparseCase<MapArea>("MapArea.default_sub_messages",
        "", "",
        [](const MapArea &m) {
            // Comparing addresses, not contents, shows that the getter of an unset sub-message
            // returns the shared default instance. Reading it therefore neither creates a
            // sub-message nor changes the output, which stays empty.
            EXPECT_EQ(&m.position(), &Coordinate::default_instance());
            EXPECT_EQ(&m.extent(), &Extent::default_instance());
        }),
    reparseCase<CumulativeObject>("CumulativeObject.field_one_is_unknown",
        varintField(1, 4), varintField(1, 4),
        [](const CumulativeObject &m) { EXPECT_FALSE(m.has_count()); }),
    reparseCase<AppearanceInstance>("AppearanceInstance.unregistered_extension_kept",
        varintField(1, 100) + lengthField(106, varintField(1, 1)),
        varintField(1, 100) + lengthField(106, varintField(1, 1)),
        [](const AppearanceInstance &m) { EXPECT_EQ(m.type_id(), 100u); }),
    reparseCase<AppearanceInstance>("AppearanceInstance.registered_extensions_found",
        lengthField(103, varintField(2, 1)) + varintField(1, 98) + lengthField(100, varintField(2, 9)),
        varintField(1, 98) + lengthField(100, varintField(2, 9)) + lengthField(103, varintField(2, 1)),
        [](const AppearanceInstance &m) {
            // No unknown bytes are left, so both extensions were recognised by number and decoded.
            // The input has 103 before fields 1 and 100; the output is back in number order, which
            // is why the two strings differ.
            EXPECT_TRUE(m.unknown_fields().empty());
            // Creature id and animation phase are both field 2 of their messages. The different
            // values 9 and 1 show that each extension number leads to its own type.
            EXPECT_EQ(m.GetExtension(CreatureData::creature_data).creature_id(), 9u);
            EXPECT_EQ(m.GetExtension(AnimatedObject::animated_object).animation_phase(), 1u);
        }),
    reparseCase<MapField>("MapField.extra_data_found",
        lengthField(100, lengthField(1, varintField(1, 3))), lengthField(100, lengthField(1, varintField(1, 3))),
        [](const MapField &m) {
            // Input and output are identical here, so the bytes alone could not tell a decoded
            // extension from one kept as unknown. This check does.
            EXPECT_TRUE(m.unknown_fields().empty());
            EXPECT_EQ(m.GetExtension(MapFieldExtraData::extra_data).position().x(), 3u);
        }),
    reparseCase<ObjectPosition>("ObjectPosition.later_member_wins",
        lengthField(1, varintField(2, 1)) + lengthField(3, varintField(1, 64)), lengthField(3, varintField(1, 64)),
        [](const ObjectPosition &m) {
            // Members of a oneof replace each other while parsing just as they do with setters.
            // Field 3 arrives after field 1, so the world map position is discarded and missing
            // from the output.
            EXPECT_EQ(m.position_case(), ObjectPosition::kContainerObjectPosition);
            // The discarded member reads as the shared default instance, and its received stack
            // position of 1 is gone.
            EXPECT_EQ(&m.worldmap_object_position(), &WorldmapObjectPosition::default_instance());
        }),
    reparseCase<ObjectPosition>("ObjectPosition.no_member",
        "", "", [](const ObjectPosition &m) { EXPECT_EQ(m.position_case(), 0); }),
    reparseCase<ContainerObjectPosition>("ContainerObjectPosition.later_slot_member_wins",
        varintField(2, 5) + varintField(4, 1), varintField(4, 1),
        [](const ContainerObjectPosition &m) {
            // The same rule for a oneof of scalars: the index 5 is received first, then dropped
            // when field 4 arrives.
            EXPECT_EQ(m.slot_case(), ContainerObjectPosition::kSpecialSlot255);
            // An inactive scalar member returns its default of 0, which looks just like a real
            // index 0. Callers have to look at slot_case() before they use the index.
            EXPECT_EQ(m.slot_index(), 0u);
        }),
};

// The arrays have the same names as in the trade cases, and the enclosing namespace keeps the two
// sets apart.
INSTANTIATE_TEST_SUITE_P(WorldTypes, TEnumValuesTest, ::testing::ValuesIn(EnumCases), enumCaseName);
INSTANTIATE_TEST_SUITE_P(WorldTypes, TWireRoundTripTest, ::testing::ValuesIn(WireCases), wireCaseName);
// The prefix WorldTypes must differ from that of other files that instantiate the same fixture, or
// the full test names could no longer be told apart.
INSTANTIATE_TEST_SUITE_P(WorldTypes, TReparseTest, ::testing::ValuesIn(ReparseCases), reparseCaseName);

} // namespace WorldTypesCases

} // namespace velmo::velmoprotobuf::test
