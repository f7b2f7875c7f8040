/*
 * Checks what a creature's placeholder draws while the creature walks, rides, is marked or has
 * gone. The fixture loads three outfits, builds a factory on the manager and a creature on the
 * factory, then takes the placeholder from the creature. The walking tests start a movement, call
 * updateAnimation with a time in milliseconds and only then read the render entries, because the
 * picture depends on the last update. Pictures are compared by content with the outfit's idle and
 * moving sprite infos.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearanceInstanceTracker.h"
#include "appearances/TAppearancesManager.h"
#include "appearances/TCreaturePlaceholderAppearanceInstance.h"
#include "appearances/TOutfitAppearanceInstance.h"
#include "appearances/TOutfitColorsAndAddons.h"
#include "creatures/MovementDirections.h"
#include "creatures/TCreature.h"
#include "AppearanceTestSupport.h"

using namespace velmo::appearances;
using namespace velmo::appearances::test;
using velmo::creatures::TCreature;
using velmo::worldmap::TWorldMapCoordinate;
using velmo::worldmap::TWorldMapSubfieldExtent;

namespace {

// Each group needs 4 * 1 * 2 * 1 = 8 ids. With firstSprite 1 the idle group gets 1..8 and the
// moving group 9..16, so the two never share a sprite and a test can tell standing from walking.
proto::Appearance walkingOutfit(quint32 id, quint32 firstSprite)
{
    proto::Appearance appearance;
    appearance.set_id(id);
    for (const auto role : {proto::FIXED_FRAME_GROUP_OUTFIT_IDLE, proto::FIXED_FRAME_GROUP_OUTFIT_MOVING}) {
        proto::SpriteInfo info = spriteInfo({4, 1, 2, 1}, {});
        for (quint32 i = 0; i < 8; ++i)
            info.add_sprite_id(firstSprite + i + (role == proto::FIXED_FRAME_GROUP_OUTFIT_MOVING ? 8 : 0));
        addFrameGroup(appearance, role, info);
    }
    return appearance;
}

/// As the demo world's figures: one standing picture per direction, then three walking phases
/// of 150 ms that loop.
proto::Appearance steppingOutfit(quint32 id, quint32 firstSprite)
{
    proto::Appearance appearance;
    appearance.set_id(id);
    proto::SpriteInfo idle = spriteInfo({4, 1, 1, 1}, {});
    for (quint32 i = 0; i < 4; ++i)
        idle.add_sprite_id(firstSprite + i);
    addFrameGroup(appearance, proto::FIXED_FRAME_GROUP_OUTFIT_IDLE, idle);
    proto::SpriteInfo moving = spriteInfo({4, 1, 1, 1}, {});
    // Four directions times three phases make 12 ids, placed after the four idle ones: with
    // firstSprite 80, idle has 80..83 and moving has 84..95.
    for (quint32 i = 0; i < 12; ++i)
        moving.add_sprite_id(firstSprite + 4 + i);
    proto::SpriteAnimation &animation = *moving.mutable_animation();
    animation.set_loop_type(velmo::protobuf::shared::ANIMATION_LOOP_TYPE_INFINITE);
    // Equal minimum and maximum leave no room for a varying duration, so one cycle lasts exactly
    // 450 ms. The phase has to be added before mutable_sprite_phase(i) can address it.
    for (int i = 0; i < 3; ++i) {
        animation.add_sprite_phase()->set_duration_min(150);
        animation.mutable_sprite_phase(i)->set_duration_max(150);
    }
    addFrameGroup(appearance, proto::FIXED_FRAME_GROUP_OUTFIT_MOVING, moving);
    return appearance;
}

// The test framework builds a new fixture for each test, so changes to the creature in one test do
// not reach the next.
class TCreaturePlaceholderTest : public ::testing::Test
{
protected:
    // Static, because a member initialiser calls it before the fixture is fully built. The outfits
    // use ids 1..16, 40..55 and 80..95, which do not overlap and all lie in sheet "a".
    static proto::Appearances catalogue()
    {
        proto::Appearances catalogue;
        *catalogue.add_outfit() = walkingOutfit(10, 1);
        *catalogue.add_outfit() = walkingOutfit(20, 40);
        *catalogue.add_outfit() = steppingOutfit(30, 80);
        return catalogue;
    }
    TCreaturePlaceholderTest()
    {
        m_pCreature->createPlaceholderInstance();
        m_pCreature->createMovementTween();
        m_pCreature->setPosition({101, 100, 7});
        m_pCreature->setOutfitInstance(m_pFactory->createOutfitInstance(10, 2, TOutfitColorsAndAddons(), 0));
        // The cast gives null if the creature's placeholder is of another class, which the first
        // test asserts against.
        m_pPlaceholder =
            std::dynamic_pointer_cast<TCreaturePlaceholderAppearanceInstance>(m_pCreature->getPlaceholderInstance());
    }

    /// One step east from (100, 100, 7) during 0 to 200 ms; the creature is already stored on
    /// the destination.
    void stepEast()
    {
        m_pCreature->startMovement({0, 200, {100, 100, 7}, velmo::creatures::MovementEast, 0, 0});
    }
    std::vector<TAppearanceInstanceRenderEntry> entries() const
    {
        // Starts empty because appendRenderEntries adds to the vector and does not clear it.
        std::vector<TAppearanceInstanceRenderEntry> result;
        m_pPlaceholder->appendRenderEntries(m_pCreature->getPosition(), result);
        return result;
    }
    // Relies on the outfit being the last entry appended, after any marks and mount. There must be
    // at least one entry, as back() on an empty vector is undefined.
    bool showsWalkingPicture() const
    {
        const auto pOutfit = std::dynamic_pointer_cast<TOutfitAppearanceInstance>(m_pCreature->getOutfitInstance());
        return spriteInfosEqual(entries().back().m_pSpriteInfo, pOutfit->getMovingSpriteInfo());
    }

    // Members are initialised in the order of declaration and before the constructor body. The
    // factory needs the manager and the creature needs the factory, so these lines must keep their
    // order.
    std::shared_ptr<TAppearancesManager> m_pManager = loadedManager(catalogue());
    std::shared_ptr<TAppearanceInstanceFactory> m_pFactory = std::make_shared<TAppearanceInstanceFactory>(
        m_pManager, std::make_shared<TAppearanceInstanceTracker>(m_pManager->getSpritesheetMapping()));
    std::shared_ptr<TCreature> m_pCreature = std::make_shared<TCreature>(m_pFactory);
    std::shared_ptr<TCreaturePlaceholderAppearanceInstance> m_pPlaceholder;
};

} // namespace

TEST_F(TCreaturePlaceholderTest, walkingCreatureShouldBeDrawnFromTheFieldAheadPulledBack)
{
    ASSERT_TRUE(m_pPlaceholder);
    stepEast();
    m_pPlaceholder->updateAnimation(qint64(50));
    // 50 of 200 ms is a quarter of the step, and a quarter of a 32 pixel field is 8.
    EXPECT_EQ(m_pPlaceholder->getDisplacement(), TWorldMapSubfieldExtent(8, 0, 0));
    const auto drawn = entries();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].m_Field, TWorldMapCoordinate(101, 100, 7));
    // The entry hangs on the destination field, one field ahead of the start, so the same place on
    // screen is 8 - 32 = -24 from there.
    EXPECT_EQ(drawn[0].m_Displacement, TWorldMapSubfieldExtent(-24, 0, 0));
    EXPECT_TRUE(drawn[0].m_Creature);
    EXPECT_TRUE(showsWalkingPicture());
    // The end time no longer belongs to the step: at exactly 200 ms the creature already stands.
    m_pPlaceholder->updateAnimation(qint64(200));
    EXPECT_FALSE(showsWalkingPicture()) << "another creature stands as soon as its step has ended";
}

TEST_F(TCreaturePlaceholderTest, walkingCreatureShouldMoveItsLegsThroughTheStep)
{
    m_pCreature->setOutfitInstance(m_pFactory->createOutfitInstance(30, 2, TOutfitColorsAndAddons(), 0));
    const auto pOutfit = std::dynamic_pointer_cast<TOutfitAppearanceInstance>(m_pCreature->getOutfitInstance());
    ASSERT_TRUE(pOutfit);
    // Two steps east of 600 ms, the second following the first, as the server sends them.
    std::vector<TSpriteInfoPointer> pictures;
    // The second step starts at 1600, the very moment the first ends, so no frame between them may
    // show the standing picture.
    for (const qint64 start : {qint64(1000), qint64(1600)}) {
        // The position moves to the destination before the step starts, and the movement then
        // names the field one to the west as its source: 101 to 102, then 102 to 103.
        m_pCreature->setPosition({m_pCreature->getPosition().getX() + 1, 100, 7});
        m_pCreature->startMovement(
            {start, start + 600, {m_pCreature->getPosition().getX() - 1, 100, 7}, velmo::creatures::MovementEast, 0, 0});
        // Twelve frames per step, 50 ms apart, sample each 150 ms phase several times. The two
        // steps last 1200 ms together, more than two full cycles of 450 ms.
        for (qint64 frame = start; frame < start + 600; frame += 50) {
            m_pPlaceholder->updateAnimation(frame);
            const TSpriteInfoPointer drawn = entries().back().m_pSpriteInfo;
            EXPECT_FALSE(spriteInfosEqual(drawn, pOutfit->getIdleSpriteInfo()))
                << "standing picture at " << frame << " ms";
            // Keeps one example of each different picture, compared by content, so the final size
            // is the number of phases seen.
            if (std::none_of(pictures.begin(), pictures.end(),
                             [&](const TSpriteInfoPointer &p) { return spriteInfosEqual(p, drawn); }))
                pictures.push_back(drawn);
        }
    }
    EXPECT_EQ(pictures.size(), 3u) << "every walking phase shows during the steps";
    // The second step ends at 2200, so 2300 is 100 ms into standing.
    m_pPlaceholder->updateAnimation(qint64(2300));
    EXPECT_TRUE(spriteInfosEqual(entries().back().m_pSpriteInfo, pOutfit->getIdleSpriteInfo()));
}

TEST_F(TCreaturePlaceholderTest, partsShouldBeAppendedMarksMountOutfit)
{
    m_pCreature->setFrameColor(Qt::red);
    m_pCreature->setMountInstance(m_pFactory->createOutfitInstance(20, 2, TOutfitColorsAndAddons(), 0));
    m_pCreature->setMounted(true);
    std::vector<int> values;
    for (const auto &entry : entries())
        values.push_back(entry.m_Value);
    // The values name the kind of part: 0 for the mark, 1 for the mount and 2 for the outfit.
    EXPECT_EQ(values, (std::vector<int>{0, 1, 2}));
    // The mount instance stays set and only the flag changes. The mount's entry disappears, while
    // the outfit keeps value 2 and does not move up to 1.
    m_pCreature->setMounted(false);
    values.clear();
    for (const auto &entry : entries())
        values.push_back(entry.m_Value);
    EXPECT_EQ(values, (std::vector<int>{0, 2}));
}

TEST_F(TCreaturePlaceholderTest, ownCharacterShouldHoldItsWalkingPictureBriefly)
{
    struct TCase
    {
        const char *m_Label;
        bool m_Hold;
        bool m_Suppress;
        qint64 m_Frame;
        bool m_Walking;
    };
    // The step ends at 200, so 199 is the last moving frame. 274 - 199 = 75 ms is still held and
    // 276 - 200 = 76 ms, at frame 275, is not. Frame 210 is only 11 ms later, well inside the
    // hold, so standing there must come from the missing hold or from the suppression.
    for (const TCase &c : {TCase{"held, 75 ms after the last moving frame", true, false, 274, true},
                           TCase{"held, 76 ms after", true, false, 275, false},
                           TCase{"not held", false, false, 210, false},
                           TCase{"held but suppressed", true, true, 210, false}}) {
        m_pCreature->markAsOwnPlayer();
        // All cases share one creature, so each puts it back on the destination and starts the
        // same step again.
        m_pCreature->setPosition({101, 100, 7});
        stepEast();
        m_pPlaceholder->setHoldWalking(c.m_Hold);
        // This update happens while the creature still moves and gives the hold its starting
        // point. Suppression is set only afterwards, which shows that it also ends a hold already
        // begun.
        m_pPlaceholder->updateAnimation(qint64(199));
        m_pPlaceholder->setSuppressWalking(c.m_Suppress);
        m_pPlaceholder->updateAnimation(c.m_Frame);
        EXPECT_EQ(showsWalkingPicture(), c.m_Walking) << c.m_Label;
    }
}

TEST_F(TCreaturePlaceholderTest, goneCreatureShouldDrawNothing)
{
    // The local copy keeps the placeholder alive after the fixture's pointers are dropped. The
    // placeholder must not own its creature, or the creature would live on and still be drawn;
    // without one, updating and drawing have to do nothing and the extent is zero.
    const auto pPlaceholder = m_pPlaceholder;
    m_pPlaceholder.reset();
    m_pCreature.reset();
    std::vector<TAppearanceInstanceRenderEntry> drawn;
    pPlaceholder->updateAnimation(qint64(10));
    pPlaceholder->appendRenderEntries({1, 1, 7}, drawn);
    EXPECT_TRUE(drawn.empty());
    EXPECT_EQ(pPlaceholder->getCreatureExtent(), TWorldMapSubfieldExtent(0, 0, 0));
}
