/*
 * Checks what the conversion of a protobuf SpriteInfo yields: bounding boxes, sprites resolved to
 * their sheets, the index order of sprites and the animation table. Each test builds its message
 * in code, converts it against sampleSheets() and compares plain values, so no test needs another
 * to run first. The expected numbers rest on the sample sheets, where sprite 1 is 32 x 32, sprite
 * 200 is 64 x 32 and sprite 300 is 64 x 64.
 */
#include <gtest/gtest.h>
#include "appearances/SpritesInfoConversion.h"
#include "AppearanceTestSupport.h"

using namespace velmo::appearances;
using namespace velmo::appearances::test;
using velmo::animation::EAnimationLoopKind;

namespace {

// m_Square counts only when m_HasSquare is true, because an unset bounding_square is a case of its
// own and not the same as a number.
struct TBoxCase
{
    const char *m_Label;
    quint32 m_FirstSprite;
    bool m_HasSquare;
    quint32 m_Square;
    QRect m_Expected;
};
// GoogleTest finds PrintTo by argument-dependent lookup, so it must stay in the namespace of
// TBoxCase; without it a failing case is printed as raw bytes.
void PrintTo(const TBoxCase &c, std::ostream *os) { *os << c.m_Label; }

class TDefaultBoundingBoxTest : public ::testing::TestWithParam<TBoxCase> {};

} // namespace

TEST_P(TDefaultBoundingBoxTest, defaultBoxShouldSitInTheSpritesBottomRightCorner)
{
    const TBoxCase &c = GetParam();
    proto::SpriteInfo info = spriteInfo({1, 1, 1, 1}, {c.m_FirstSprite});
    if (c.m_HasSquare) {
        info.set_bounding_square(c.m_Square);
    }
    const TAppearanceTypeSpritesInfo converted = convertSpritesInfoFromProtobuf(info, *sampleSheets());
    ASSERT_EQ(converted.boundingBoxes().size(), 1u);
    EXPECT_EQ(converted.boundingBoxes()[0], c.m_Expected);
}

// The side is cut to the sprite on each axis and the remainder becomes the offset: 40 on 64 x 32
// gives x = 64 - 40 = 24 with width 40, and y = 0 with height 32. Without a square the box is 32 x
// 32 at the origin, although sprite 300 is larger.
INSTANTIATE_TEST_SUITE_P(Squares, TDefaultBoundingBoxTest, ::testing::Values(
    TBoxCase{"48 on 64 x 64", 300, true, 48, QRect(16, 16, 48, 48)},
    TBoxCase{"100 on 64 x 64", 300, true, 100, QRect(0, 0, 64, 64)},
    TBoxCase{"24 on 32 x 32", 1, true, 24, QRect(8, 8, 24, 24)},
    TBoxCase{"40 on 64 x 32", 200, true, 40, QRect(24, 0, 40, 32)},
    TBoxCase{"no square", 300, false, 0, QRect(0, 0, 32, 32)}));

TEST(TAppearanceTypeSpritesInfoTest, missingDirectionsShouldBeFilledWithTheDefaultBox)
{
    proto::SpriteInfo four = spriteInfo({4, 1, 1, 1}, {300, 301, 302, 303});
    four.set_bounding_square(48);
    *four.add_bounding_box_per_direction() = [] {
        proto::Box box;
        box.set_x(1);
        box.set_y(2);
        box.set_width(3);
        box.set_height(4);
        return box;
    }();
    const auto converted = convertSpritesInfoFromProtobuf(four, *sampleSheets());
    EXPECT_EQ(converted.boundingBoxes(), (std::vector<QRect>{QRect(1, 2, 3, 4), QRect(16, 16, 48, 48),
                                             QRect(16, 16, 48, 48), QRect(16, 16, 48, 48)}));

    // Stored boxes beyond the pattern width of 1 are kept, not cut off.
    proto::SpriteInfo one = spriteInfo({1, 1, 1, 1}, {1});
    one.add_bounding_box_per_direction()->set_width(5);
    one.add_bounding_box_per_direction()->set_width(6);
    EXPECT_EQ(convertSpritesInfoFromProtobuf(one, *sampleSheets()).boundingBoxes().size(), 2u);

    // A corrupt width must not ask for billions of boxes.
    proto::SpriteInfo corrupt = spriteInfo({4000000000u, 1, 1, 1}, {1, 2});
    EXPECT_LE(convertSpritesInfoFromProtobuf(corrupt, *sampleSheets()).boundingBoxes().size(), 2u);
}

TEST(TAppearanceTypeSpritesInfoTest, boundingBoxPastTheStoredOnesShouldTakeTheFirstSpritesSize)
{
    proto::SpriteInfo info = spriteInfo({2, 1, 1, 1}, {200, 201});
    const auto converted = convertSpritesInfoFromProtobuf(info, *sampleSheets());
    ASSERT_EQ(converted.boundingBoxes().size(), 2u);
    // Direction 3 has no stored box, so the whole of sprite 200 is the answer; with no sprites at
    // all it is 32 x 32.
    EXPECT_EQ(converted.boundingBox(3), QRect(0, 0, 64, 32));
    EXPECT_EQ(TAppearanceTypeSpritesInfo().boundingBox(0), QRect(0, 0, 32, 32));
}

TEST(TAppearanceTypeSpritesInfoTest, spritesShouldBeResolvedToTheirSheetAndRectangle)
{
    const auto sprites = convertSpritesFromProtobuf(spriteInfo({1, 1, 1, 1}, {13, 205, 150}), *sampleSheets());
    ASSERT_EQ(sprites.size(), 3u);
    EXPECT_EQ(sprites[0]->getSpritesheet(), "a");
    EXPECT_EQ(sprites[0]->getRect(), QRect(0, 32, 32, 32));
    EXPECT_EQ(sprites[1]->getSpritesheet(), "b");
    EXPECT_EQ(sprites[1]->getRect(), QRect(320, 0, 64, 32));
    EXPECT_EQ(sprites[1]->getWidth(), 64);
    // 150 lies in the gap before sheet "b", which the look-up yields; its rectangle is empty.
    EXPECT_EQ(sprites[2]->getSpriteId(), 150u);
    // An id past the last sheet still gives an entry, with a marker name and width 0, not a null
    // pointer.
    const auto outside = convertSpritesFromProtobuf(spriteInfo({1, 1, 1, 1}, {400}), *sampleSheets());
    EXPECT_EQ(outside[0]->getSpritesheet(), "invalid_spritesheet_id");
    EXPECT_EQ(outside[0]->getWidth(), 0);
}

TEST(TAppearanceTypeSpritesInfoTest, spritesShouldBeIndexedLayersFirstThenPatternThenPhase)
{
    // Six sprites in two layers make three phases. Layer 1 of phase 2 is index 2 * 2 + 1 = 5,
    // sprite 6; phase 3 would start at index 6, past the end.
    const auto converted =
        convertSpritesInfoFromProtobuf(spriteInfo({1, 1, 1, 2}, {1, 2, 3, 4, 5, 6}), *sampleSheets());
    EXPECT_EQ(converted.spriteAt({}, 1, 2)->getSpriteId(), 6u);
    EXPECT_EQ(converted.spriteAt({}, 1, 3), nullptr);
    const auto sequence = converted.spriteSequence({}, 0);
    ASSERT_EQ(sequence.size(), 3u);
    EXPECT_EQ(sequence[2]->getSpriteId(), 5u);

    const auto pattern =
        convertSpritesInfoFromProtobuf(spriteInfo({2, 2, 1, 1}, {1, 2, 3, 4, 5, 6, 7, 8}), *sampleSheets());
    EXPECT_EQ(pattern.spriteAt({1, 0, 0}, 0, 0)->getSpriteId(), 2u);
    // Each phase takes 2 * 2 = 4 sprites and a step in y takes 2, so this is index 4 + 2 = 6,
    // sprite 7.
    EXPECT_EQ(pattern.spriteAt({0, 1, 0}, 0, 1)->getSpriteId(), 7u);
    // A position off the pattern reads past the end: the sequence shows the empty sprite there.
    const auto off = pattern.spriteSequence({1, 1, 1}, 0);
    ASSERT_EQ(off.size(), 2u);
    EXPECT_EQ(off[1]->getSpriteId(), 0u);
    EXPECT_TRUE(off[1]->getSpritesheet().isEmpty());
}

TEST(TAppearanceTypeSpritesInfoTest, animationShouldTakeTheCataloguesPhaseTable)
{
    proto::SpriteInfo info = spriteInfo({1, 1, 1, 1}, {1, 2, 3});
    EXPECT_FALSE(convertSpritesInfoFromProtobuf(info, *sampleSheets()).hasAnimation());

    proto::SpriteAnimation *pAnimation = info.mutable_animation();
    pAnimation->set_default_start_phase(1);
    // Both flags are set to show that synchronising wins: the random start is reported only once
    // synchronized is cleared further down.
    pAnimation->set_synchronized(true);
    pAnimation->set_random_start_phase(true);
    for (const auto &[min, max] : {std::pair<quint32, quint32>{100, 100}, {50, 150}, {300, 200}}) {
        proto::SpritePhase *pPhase = pAnimation->add_sprite_phase();
        pPhase->set_duration_min(min);
        pPhase->set_duration_max(max);
    }
    // No loop type has been set yet, and that case converts to PingPong.
    const auto pingPong = convertSpritesInfoFromProtobuf(info, *sampleSheets());
    ASSERT_TRUE(pingPong.hasAnimation());
    const auto table = pingPong.animationData();
    EXPECT_EQ(table.getLoopKind(), EAnimationLoopKind::PingPong);
    EXPECT_EQ(table.getLoopCount(), 0u);
    EXPECT_EQ(table.getStartPhase(), 1u);
    EXPECT_TRUE(table.isSynchronised());
    EXPECT_FALSE(table.hasRandomStart());
    EXPECT_FALSE(table.areAllPhasesFixed());
    // The reversed third phase is raised to its minimum.
    EXPECT_EQ(table.getPhases()[2].getMax(), 300);
    // The minimums add up to 100 + 50 + 300, the maximums to 100 + 150 + 300.
    EXPECT_EQ(table.getTotalMinimum(), 450);
    EXPECT_EQ(table.getTotalMaximum(), 550);

    pAnimation->set_synchronized(false);
    pAnimation->set_loop_type(velmo::protobuf::shared::ANIMATION_LOOP_TYPE_COUNTED);
    pAnimation->set_loop_count(3);
    const auto counted = convertSpritesInfoFromProtobuf(info, *sampleSheets()).animationData();
    EXPECT_EQ(counted.getLoopKind(), EAnimationLoopKind::Counted);
    EXPECT_EQ(counted.getLoopCount(), 3u);
    EXPECT_TRUE(counted.hasRandomStart());

    // loop_count is still 3 in the message, yet an infinite loop reports 0.
    pAnimation->set_loop_type(velmo::protobuf::shared::ANIMATION_LOOP_TYPE_INFINITE);
    const auto infinite = convertSpritesInfoFromProtobuf(info, *sampleSheets()).animationData();
    EXPECT_EQ(infinite.getLoopKind(), EAnimationLoopKind::Infinite);
    EXPECT_EQ(infinite.getLoopCount(), 0u);
}
