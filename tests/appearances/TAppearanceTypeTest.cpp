/*
 * Checks the conversion of a whole protobuf Appearance into a TAppearanceType: flags, colours,
 * frame groups and market properties. The tests go through convert(), which supplies the sample
 * sheets, and the category passed to it decides which frame groups are filled in when the message
 * lacks them. Many expectations pin down edge behaviour: a flag that counts by being present, a
 * number cut to a narrower field, or a group replaced by a default one. Several tests change one
 * message step by step and convert it again, so the order of their statements matters.
 */
#include <stdexcept>
#include <gtest/gtest.h>
#include "appearances/AppearanceTypeConversion.h"
#include "AppearanceTestSupport.h"

using namespace velmo::appearances;
using namespace velmo::appearances::test;
namespace shared_proto = velmo::protobuf::shared;

namespace {

TAppearanceType convert(EAppearanceCategory category, const proto::Appearance &appearance)
{
    return convertAppearanceTypeFromProtobuf(category, appearance, *sampleSheets());
}

struct TColorCase
{
    quint32 m_Index;
    QColor m_Expected;
};
void PrintTo(const TColorCase &c, std::ostream *os) { *os << "colour " << c.m_Index; }
class TLightColorTest : public ::testing::TestWithParam<TColorCase> {};

struct TLensHelpCase
{
    quint32 m_Id;
    qint32 m_Expected;
};
void PrintTo(const TLensHelpCase &c, std::ostream *os) { *os << "lens help " << c.m_Id; }
class TLensHelpTest : public ::testing::TestWithParam<TLensHelpCase> {};

} // namespace

TEST_P(TLightColorTest, lightColourShouldUseTheLowEightBitsOfTheColourCube)
{
    proto::Appearance appearance = simpleAppearance(1);
    appearance.mutable_flags()->mutable_light()->set_color(GetParam().m_Index);
    EXPECT_EQ(convert(EAppearanceCategory::Object, appearance).getLightColor(), GetParam().m_Expected);
}

// The index is read as 36 * red + 6 * green + blue, each from 0 to 5 in steps of 51. 300 keeps its
// low eight bits, 44 = 36 + 6 + 2, which gives (51, 51, 102). 215 is the last cube entry, 5 * 36 +
// 5 * 6 + 5, and 216 just past it turns black.
INSTANTIATE_TEST_SUITE_P(Indices, TLightColorTest, ::testing::Values(
    TColorCase{215, QColor(255, 255, 255)}, TColorCase{216, QColor(0, 0, 0)}, TColorCase{300, QColor(51, 51, 102)},
    TColorCase{0, QColor(0, 0, 0)}));

TEST_P(TLensHelpTest, lensHelpShouldKeepOnlyIdsOfItsRange)
{
    proto::Appearance appearance = simpleAppearance(1);
    appearance.mutable_flags()->mutable_lenshelp()->set_id(GetParam().m_Id);
    EXPECT_EQ(convert(EAppearanceCategory::Object, appearance).getLensHelpId(), GetParam().m_Expected);
}

// The accepted range is 1100 to 1112 with both ends included; the neighbours on either side become
// 0, the same value as no lens help.
INSTANTIATE_TEST_SUITE_P(Ids, TLensHelpTest, ::testing::Values(
    TLensHelpCase{1099, 0}, TLensHelpCase{1100, 1100}, TLensHelpCase{1112, 1112}, TLensHelpCase{1113, 0}));

TEST(TAppearanceTypeTest, anAppearanceWithoutFlagsOrGroupsShouldGetTheDefaults)
{
    proto::Appearance bare;
    bare.set_id(70000); // kept as 16 bits
    const TAppearanceType object = convert(EAppearanceCategory::Object, bare);
    EXPECT_EQ(object.getId(), 70000 % 65536);
    EXPECT_FALSE(object.isBank() || object.isCumulative() || object.isWritable() || object.isWrap()
                 || object.hasClothesSlot() || object.hasDefaultAction() || object.isLiquid());
    EXPECT_FALSE(object.getLightColor().isValid());
    EXPECT_FALSE(object.getAutomapColor().isValid());
    EXPECT_EQ(object.getHookDirection(), 0);
    EXPECT_EQ(object.getLensHelpId(), 0);
    EXPECT_EQ(object.marketProperties(), nullptr);
    // The type counts as opaque although the group filled in for it does not: a default group
    // added for a message without groups leaves the type's opacity alone.
    EXPECT_TRUE(object.isOpaque());
    EXPECT_EQ(object.frameGroupKeys(), std::set<EFrameGroup>{EFrameGroup::ObjectInitial});
    const auto initial = object.spritesInfo(EFrameGroup::ObjectInitial);
    ASSERT_EQ(initial.spriteList().size(), 1u);
    EXPECT_EQ(initial.spriteList()[0]->getSpriteId(), 0u);
    EXPECT_FALSE(initial.isOpaque());

    const TAppearanceType outfit = convert(EAppearanceCategory::Outfit, bare);
    // An outfit ends up with all three keys, but its idle and moving groups have no sprites,
    // unlike the object's initial group, which holds the empty sprite 0.
    EXPECT_EQ(outfit.frameGroupKeys().size(), 3u);
    EXPECT_TRUE(outfit.spritesInfo(EFrameGroup::OutfitIdle).spriteList().empty());
    EXPECT_TRUE(outfit.spritesInfo(EFrameGroup::OutfitMoving).spriteList().empty());
}

TEST(TAppearanceTypeTest, presenceFlagsShouldCountEvenWhenEmptyOrFalse)
{
    proto::Appearance appearance = simpleAppearance(1);
    proto::AppearanceFlags &flags = *appearance.mutable_flags();
    // A hook message without a direction still reads as direction 1, not as the 0 of an appearance
    // without a hook.
    flags.mutable_hook();
    flags.mutable_bank()->set_waypoints(150);
    flags.mutable_write();
    // Presence decides here, not the value: wrap set to false still makes isWrap() true, while
    // unwrap, never set, stays false.
    flags.set_wrap(false);
    flags.mutable_clothes()->set_slot(65536 + 9);
    flags.mutable_default_action()->set_action(shared_proto::PLAYER_ACTION_OPEN);
    // 264 does not fit the narrower field, and the low bits that remain give 8; the slot above
    // loses its 65536 in the same way and becomes 9.
    flags.mutable_height()->set_elevation(256 + 8);
    flags.mutable_shift()->set_x(5);
    // 18 is 3 * 6, so only green is set, at 3 * 51 = 153.
    flags.mutable_automap()->set_color(18);
    const TAppearanceType type = convert(EAppearanceCategory::Object, appearance);
    EXPECT_EQ(type.getHookDirection(), 1);
    EXPECT_TRUE(type.isBank());
    EXPECT_EQ(type.getWaypoints(), 150);
    EXPECT_TRUE(type.isWritable());
    EXPECT_FALSE(type.isWritableOnce());
    EXPECT_TRUE(type.isWrap());
    EXPECT_FALSE(type.isUnwrap());
    EXPECT_TRUE(type.hasClothesSlot());
    EXPECT_EQ(type.getClothesSlot(), 9);
    EXPECT_EQ(type.getDefaultAction(), 3);
    EXPECT_EQ(type.getElevation(), 8);
    EXPECT_EQ(type.getShiftX(), 5);
    EXPECT_EQ(type.getAutomapColor(), QColor(0, 153, 0));
}

TEST(TAppearanceTypeTest, outfitsShouldBorrowTheMissingStandingOrWalkingGroup)
{
    proto::Appearance idleOnly;
    addFrameGroup(idleOnly, proto::FIXED_FRAME_GROUP_OUTFIT_IDLE, spriteInfo({1, 1, 1, 1}, {5}));
    const TAppearanceType idle = convert(EAppearanceCategory::Outfit, idleOnly);
    EXPECT_EQ(idle.spritesInfo(EFrameGroup::OutfitMoving).spriteList()[0]->getSpriteId(), 5u);

    proto::Appearance movingOnly;
    addFrameGroup(movingOnly, proto::FIXED_FRAME_GROUP_OUTFIT_MOVING, spriteInfo({1, 1, 1, 1}, {6}));
    const TAppearanceType moving = convert(EAppearanceCategory::Outfit, movingOnly);
    EXPECT_EQ(moving.spritesInfo(EFrameGroup::OutfitIdle).spriteList()[0]->getSpriteId(), 6u);
    // Key 0 falls back to the idle group.
    EXPECT_EQ(moving.spritesInfo(EFrameGroup::ObjectInitial).spriteList()[0]->getSpriteId(), 6u);

    // Borrowing works between idle and moving only. A lone initial group is not used for either,
    // so both stay empty.
    const TAppearanceType initialOnly = convert(EAppearanceCategory::Outfit, simpleAppearance(1, 7));
    EXPECT_TRUE(initialOnly.spritesInfo(EFrameGroup::OutfitIdle).spriteList().empty());
    EXPECT_TRUE(initialOnly.spritesInfo(EFrameGroup::OutfitMoving).spriteList().empty());
}

TEST(TAppearanceTypeTest, effectsAndMissilesShouldNeverGetOutfitGroups)
{
    proto::Appearance movingOnly;
    addFrameGroup(movingOnly, proto::FIXED_FRAME_GROUP_OUTFIT_MOVING, spriteInfo({1, 1, 1, 1}, {6}));
    // For these categories nothing is added or borrowed, so asking for an absent group throws. Key
    // 0 throws too, since the idle group it falls back to is absent as well.
    for (const auto category : {EAppearanceCategory::Effect, EAppearanceCategory::Missile}) {
        const TAppearanceType type = convert(category, movingOnly);
        EXPECT_EQ(type.frameGroupKeys(), std::set<EFrameGroup>{EFrameGroup::OutfitMoving});
        EXPECT_THROW(type.spritesInfo(EFrameGroup::ObjectInitial), std::invalid_argument);
        EXPECT_THROW(type.spritesInfo(EFrameGroup::OutfitIdle), std::invalid_argument);
    }

    // A group without a role is an idle-outfit group, also in an object; key 0 reaches it.
    proto::Appearance roleless;
    *roleless.add_frame_group()->mutable_sprite_info() = spriteInfo({1, 1, 1, 1}, {8});
    EXPECT_EQ(convert(EAppearanceCategory::Object, roleless)
                  .spritesInfo(EFrameGroup::ObjectInitial)
                  .spriteList()[0]
                  ->getSpriteId(),
              8u);
}

TEST(TAppearanceTypeTest, aGroupWhoseSpritesDoNotFillItsPatternShouldBecomeTheDefaultAndNotOpaque)
{
    proto::Appearance appearance;
    appearance.set_id(3);
    proto::SpriteInfo good = spriteInfo({1, 1, 1, 1}, {1});
    good.set_is_opaque(true);
    addFrameGroup(appearance, proto::FIXED_FRAME_GROUP_OUTFIT_IDLE, good);
    EXPECT_TRUE(convert(EAppearanceCategory::Object, appearance).isOpaque());

    // Three sprites cannot fill whole phases of a two-wide pattern. The group is swapped for a
    // default of width 1 with sprite 0, and its own is_opaque is lost. The opaque idle group is
    // still in the message, so one replaced group is enough to make the type not opaque.
    proto::SpriteInfo uneven = spriteInfo({2, 1, 1, 1}, {1, 2, 3});
    uneven.set_is_opaque(true);
    addFrameGroup(appearance, proto::FIXED_FRAME_GROUP_OBJECT_INITIAL, uneven);
    const TAppearanceType type = convert(EAppearanceCategory::Object, appearance);
    EXPECT_FALSE(type.isOpaque());
    const auto replaced = type.spritesInfo(EFrameGroup::ObjectInitial);
    EXPECT_EQ(replaced.patternWidth(), 1u);
    ASSERT_EQ(replaced.spriteList().size(), 1u);
    EXPECT_EQ(replaced.spriteList()[0]->getSpriteId(), 0u);

    proto::Appearance noPattern;
    // A zero width means zero sprites per phase, and the default group stands in here too.
    addFrameGroup(noPattern, proto::FIXED_FRAME_GROUP_OBJECT_INITIAL, spriteInfo({0, 1, 1, 1}, {}));
    EXPECT_EQ(
        convert(EAppearanceCategory::Object, noPattern).spritesInfo(EFrameGroup::ObjectInitial).spriteList().size(),
        1u);
}

TEST(TAppearanceTypeTest, marketPropertiesShouldExistOnlyForTheTradedIdAndSurviveCopies)
{
    proto::Appearance appearance = simpleAppearance(3031);
    proto::AppearanceFlagMarket &market = *appearance.mutable_flags()->mutable_market();
    market.set_trade_as_object_id(3031);
    market.set_show_as_object_id(3030);
    market.set_name("Gold Coin");
    market.set_category(shared_proto::ITEM_CATEGORY_VALUABLES);
    // 65556 is cut to 16 bits, leaving 20.
    market.set_minimum_level(65536 + 20);
    market.add_restrict_to_profession(shared_proto::PLAYER_PROFESSION_KNIGHT);
    market.add_restrict_to_profession(shared_proto::PLAYER_PROFESSION_NONE);

    std::unique_ptr<TAppearanceType> pFirst =
        std::make_unique<TAppearanceType>(convert(EAppearanceCategory::Object, appearance));
    // The copy is read only after the original is destroyed, so the properties must not belong to
    // the first object alone.
    const TAppearanceType copy = *pFirst;
    pFirst.reset();
    const auto pProperties = copy.marketProperties();
    ASSERT_NE(pProperties, nullptr);
    EXPECT_EQ(pProperties->m_Name, "Gold Coin");
    EXPECT_EQ(static_cast<int>(pProperties->m_Category), 15);
    EXPECT_EQ(pProperties->m_ShowAsObjectId, 3030);
    EXPECT_EQ(pProperties->m_MinimumLevel, 20);
    EXPECT_EQ(pProperties->m_Professions, (std::vector<quint8>{1, 0}));

    // The appearance's id is 3031, so trading under 3030 leaves it without market properties.
    market.set_trade_as_object_id(3030);
    EXPECT_EQ(convert(EAppearanceCategory::Object, appearance).marketProperties(), nullptr);

    // The matching id goes back in first, so that the appearance is a traded one again when the
    // bad profession is met.
    market.set_trade_as_object_id(3031);
    market.add_restrict_to_profession(shared_proto::PLAYER_PROFESSION_ANY);
    try {
        convert(EAppearanceCategory::Object, appearance);
        FAIL() << "a profession outside 0..4 must not convert";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "unhandled enum value");
    }
}
