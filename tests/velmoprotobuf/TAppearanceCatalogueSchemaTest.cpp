// The appearance catalogue is produced elsewhere: these tests feed hand-made wire bytes, so a
// wrong number, type or first enumeration value in the schema shows up as a wrong reading.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "ProtocolWire.h"
#include "velmoprotobuf/appearances.pb.h"

using namespace velmo::protobuf::appearances;
using namespace velmo::protobuf::shared;
using velmo::velmoprotobuf::test::lengthField;
using velmo::velmoprotobuf::test::varint;
using velmo::velmoprotobuf::test::varintField;

namespace {

// Keeps the two's complement pattern: -1 becomes 2^64 - 1, which varint() writes as ten bytes.
std::uint64_t negative(std::int64_t value)
{
    return static_cast<std::uint64_t>(value);
}

} // namespace

// For an absent enumeration protobuf returns the value declared first, not the one numbered zero.
// Putting another value at the top of an enumeration in the schema would therefore change what old
// data reads as.
TEST(TAppearanceCatalogueSchemaTest, absentEnumerationsShouldReadAsTheirFirstDeclaredValue)
{
    const SpriteAnimation animation;
    // PINGPONG is -1, so this default differs from a plain zero.
    EXPECT_EQ(animation.loop_type(), ANIMATION_LOOP_TYPE_PINGPONG);
    EXPECT_EQ(FrameGroup().fixed_frame_group(), FIXED_FRAME_GROUP_OUTFIT_IDLE);
    EXPECT_EQ(AppearanceFlagHook().direction(), HOOK_TYPE_SOUTH);
    EXPECT_EQ(AppearanceFlagMarket().category(), ITEM_CATEGORY_ARMORS);
    EXPECT_EQ(AppearanceFlagDefaultAction().action(), PLAYER_ACTION_NONE);
}

TEST(TAppearanceCatalogueSchemaTest, spriteInfoShouldDeclareTheBoundingSquareBeforeTheAnimation)
{
    // The descriptor lists fields as they are declared, not by number, which is why 7 is expected
    // before 6. Index 5 is the sixth declared field, the bounding square.
    const auto *descriptor = SpriteInfo::descriptor();
    std::vector<int> numbers;
    for (int i = 0; i < descriptor->field_count(); ++i) {
        numbers.push_back(descriptor->field(i)->number());
    }
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5, 7, 6, 8, 9}));
    EXPECT_EQ(descriptor->field(5)->name(), "bounding_square");
}

TEST(TAppearanceCatalogueSchemaTest, flagsShouldCarryTheirThirtyNineFieldsInNumberOrder)
{
    const std::vector<std::string> names = {"bank", "clip", "bottom", "top", "container", "cumulative", "usable",
        "forceuse", "multiuse", "write", "write_once", "liquidpool", "unpass", "unmove", "unsight", "avoid",
        "no_movement_animation", "take", "liquidcontainer", "hang", "hook", "rotate", "light", "dont_hide",
        "translucent", "shift", "height", "lying_object", "animate_always", "automap", "lenshelp", "fullbank",
        "ignore_look", "clothes", "default_action", "market", "wrap", "unwrap", "topeffect"};
    const auto *descriptor = AppearanceFlags::descriptor();
    // Has to stop the test on a mismatch: the loop below runs over the descriptor's count and
    // would read past the end of names if the schema had more fields.
    ASSERT_EQ(descriptor->field_count(), static_cast<int>(names.size()));
    for (int i = 0; i < descriptor->field_count(); ++i) {
        EXPECT_EQ(descriptor->field(i)->name(), names[i]);
        // Numbers run without gaps from 1, so index 0 (bank) is number 1 and index 38 (topeffect)
        // is number 39. A field inserted in the middle shifts the names after it and fails here.
        EXPECT_EQ(descriptor->field(i)->number(), i + 1) << names[i];
        EXPECT_FALSE(descriptor->field(i)->is_packed()) << names[i];
    }
}

// Builds one object from the innermost message outwards, then reads it back through the generated
// getters. Neighbouring fields get different values where possible, so that two swapped numbers
// show up as a wrong reading.
TEST(TAppearanceCatalogueSchemaTest, appearanceShouldReadItsNestedFieldsFromTheirNumbers)
{
    const std::string spritePhase = varintField(1, 100) + varintField(2, 250);
    // Field 3 is left out on purpose of the bytes, so the loop type has to be found under 4 and
    // the loop count under 5.
    const std::string animation = varintField(1, 2) + varintField(2, 1) + varintField(4, 1) + varintField(5, 3)
                                  + lengthField(6, spritePhase);
    const std::string box = varintField(1, 1) + varintField(2, 2) + varintField(3, 30) + varintField(4, 31);
    // The sprite ids come as two separate entries of field 5, the unpacked form. Field 7 is placed
    // before 6 to follow the declared order; a parser takes fields in any order.
    const std::string spriteInfo = varintField(1, 4) + varintField(2, 2) + varintField(3, 1) + varintField(4, 2)
                                   + varintField(5, 501) + varintField(5, 502) + varintField(7, 48)
                                   + lengthField(6, animation) + varintField(8, 1) + lengthField(9, box);
    // Field 5 occurs twice, with 1 and then 4, and the second is checked below as the druid
    // profession.
    const std::string market = varintField(1, 20) + varintField(2, 3031) + varintField(3, 3030)
                               + lengthField(4, "gold") + varintField(5, 1) + varintField(5, 4) + varintField(6, 8);
    // Numbers from 16 up need a two-byte tag, so hook (21), light (23), lenshelp (31), market (36)
    // and topeffect (39) cover that form while bank and cumulative cover the short one.
    const std::string flags = lengthField(1, varintField(1, 90)) + varintField(6, 1)
                              + lengthField(21, varintField(1, 2)) + lengthField(23, varintField(1, 7) + varintField(2, 215))
                              + lengthField(31, varintField(1, 1101)) + lengthField(36, market) + varintField(39, 1);
    const std::string appearance = varintField(1, 3031)
                                   + lengthField(2, varintField(1, 2) + varintField(2, 9) + lengthField(3, spriteInfo))
                                   + lengthField(3, flags);
    Appearances catalogue;
    // Objects are field 1 of the catalogue and missiles field 4. The missile has nothing but an
    // id, so the two lists cannot be mistaken for each other.
    ASSERT_TRUE(catalogue.ParseFromString(lengthField(1, appearance) + lengthField(4, varintField(1, 7))));

    // The sizes are asserted first because the getters below index into these lists without a
    // check of their own.
    ASSERT_EQ(catalogue.object_size(), 1);
    ASSERT_EQ(catalogue.missile_size(), 1);
    EXPECT_EQ(catalogue.missile(0).id(), 7u);
    const Appearance &object = catalogue.object(0);
    EXPECT_EQ(object.id(), 3031u);
    const FrameGroup &group = object.frame_group(0);
    EXPECT_EQ(group.fixed_frame_group(), FIXED_FRAME_GROUP_OBJECT_INITIAL);
    EXPECT_EQ(group.id(), 9u);
    const SpriteInfo &info = group.sprite_info();
    EXPECT_EQ(info.pattern_width(), 4u);
    EXPECT_EQ(info.layers(), 2u);
    EXPECT_EQ(info.sprite_id_size(), 2);
    EXPECT_EQ(info.bounding_square(), 48u);
    EXPECT_TRUE(info.is_opaque());
    // Height is field 4 of the box. Its value 31 differs from the 30 in field 3, so reading the
    // neighbour would fail.
    EXPECT_EQ(info.bounding_box_per_direction(0).height(), 31u);
    EXPECT_EQ(info.animation().default_start_phase(), 2u);
    EXPECT_TRUE(info.animation().synchronized());
    EXPECT_EQ(info.animation().loop_type(), ANIMATION_LOOP_TYPE_COUNTED);
    EXPECT_EQ(info.animation().loop_count(), 3u);
    EXPECT_EQ(info.animation().sprite_phase(0).duration_max(), 250u);
    EXPECT_EQ(object.flags().bank().waypoints(), 90u);
    EXPECT_TRUE(object.flags().cumulative());
    EXPECT_EQ(object.flags().hook().direction(), HOOK_TYPE_EAST);
    EXPECT_EQ(object.flags().light().color(), 215u);
    EXPECT_EQ(object.flags().lenshelp().id(), 1101u);
    EXPECT_TRUE(object.flags().topeffect());
    const AppearanceFlagMarket &read = object.flags().market();
    EXPECT_EQ(read.category(), ITEM_CATEGORY_SWORDS);
    EXPECT_EQ(read.name(), "gold");
    EXPECT_EQ(read.minimum_level(), 8u);
    ASSERT_EQ(read.restrict_to_profession_size(), 2);
    EXPECT_EQ(read.restrict_to_profession(1), PLAYER_PROFESSION_DRUID);
}

// Packed data puts the values back to back inside one length-delimited field. Parsers must accept
// that form as well for a repeated number declared unpacked.
TEST(TAppearanceCatalogueSchemaTest, repeatedNumbersShouldAlsoBeAcceptedPacked)
{
    SpriteInfo info;
    // The content is 07 ac 02 09: four bytes but three ids, because 300 needs two.
    ASSERT_TRUE(info.ParseFromString(lengthField(5, varint(7) + varint(300) + varint(9))));
    ASSERT_EQ(info.sprite_id_size(), 3);
    EXPECT_EQ(info.sprite_id(1), 300u);

    AppearanceFlagMarket market;
    // The ten-byte -1 stands in the middle to show that the value after it is still found. A
    // number missing from the enumeration would go to the unknown fields and leave fewer than
    // three entries.
    ASSERT_TRUE(market.ParseFromString(lengthField(5, varint(2) + varint(negative(-1)) + varint(10))));
    ASSERT_EQ(market.restrict_to_profession_size(), 3);
    EXPECT_EQ(market.restrict_to_profession(1), PLAYER_PROFESSION_ANY);
    EXPECT_EQ(market.restrict_to_profession(2), PLAYER_PROFESSION_PROMOTED);
}

TEST(TAppearanceCatalogueSchemaTest, negativeEnumerationValuesShouldTravelAsTenByteVarints)
{
    SpriteAnimation animation;
    animation.set_loop_type(ANIMATION_LOOP_TYPE_PINGPONG);
    // The value set equals the default, but it was set explicitly and so is written.
    EXPECT_EQ(animation.SerializeAsString(), varintField(4, negative(-1)));
    // One tag byte and ten value bytes.
    EXPECT_EQ(animation.SerializeAsString().size(), 11u);
}

TEST(TAppearanceCatalogueSchemaTest, unknownValuesAndFieldsShouldBeKeptAsideAndReadAsAbsent)
{
    FrameGroup group;
    // Number 3 is no fixed frame group and field 15 is not declared. The id comes last, to show
    // that neither stops the parser.
    ASSERT_TRUE(group.ParseFromString(varintField(1, 3) + varintField(15, 4) + varintField(2, 5)));
    EXPECT_FALSE(group.has_fixed_frame_group());
    // The getter gives the default and not the 3 that was received, so a reader has to ask
    // has_fixed_frame_group() to tell the two apart.
    EXPECT_EQ(group.fixed_frame_group(), FIXED_FRAME_GROUP_OUTFIT_IDLE);
    EXPECT_EQ(group.id(), 5u);
    EXPECT_FALSE(group.GetReflection()->GetUnknownFields(group).empty());
}

TEST(TAppearanceCatalogueSchemaTest, anEmptyCatalogueShouldParseToNoAppearances)
{
    Appearances catalogue;
    // Parsing no bytes succeeds because no required field is missing; the message envelopes, whose
    // type is required, refuse the same input.
    ASSERT_TRUE(catalogue.ParseFromString(std::string()));
    // Sizes cannot be negative, so a sum of zero means that the four lists are empty.
    EXPECT_EQ(catalogue.object_size() + catalogue.outfit_size() + catalogue.effect_size() + catalogue.missile_size(), 0);
}
