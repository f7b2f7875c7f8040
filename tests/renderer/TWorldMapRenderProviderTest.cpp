/*
 * Checks how stored map fields become a sorted list of sprite draw commands and a set of light
 * sources. A test fills fields of the storage, calls update() on a render provider that looks at a
 * fixed block of fields, and then inspects the commands, the recorded lights or the lightness.
 * Storage, options and effects are shared with that provider, so a change made to them shows from
 * the next update(). One test compares a crowded view with a plain reference walk, and another
 * follows creatures through timed steps to see that their HUD keeps its place over the outfit.
 */
#include <algorithm>
#include <set>
#include <gtest/gtest.h>
#include "appearances/AppearanceTestSupport.h"
#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearanceInstanceTracker.h"
#include "appearances/TAppearancesManager.h"
#include "appearances/TCreaturePlaceholderAppearanceInstance.h"
#include "appearances/TObjectAppearanceInstance.h"
#include "appearances/TOutfitAppearanceInstance.h"
#include "appearances/TOutfitColorsAndAddons.h"
#include "appearances/TWorldmapHighlightBaseplateSpriteInfo.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "creatures/MovementDirections.h"
#include "creatures/TCreatureStorage.h"
#include "effects/TEffectStorage.h"
#include "renderer/ContextMenuShield.h"
#include "renderer/TCreatureHUDRenderProvider.h"
#include "renderer/TRenderVolumeProvider.h"
#include "renderer/TWorldMapRenderProvider.h"
#include "support/TManualClock.h"
#include "worldmap/TAmbientLightStorage.h"
#include "worldmap/TLightMap.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapViewport.h"

namespace velmo::worldmap {
namespace {
namespace proto = appearances::test::proto;
using appearances::test::simpleAppearance;

// Ids under which the catalogue registers its entries. Outfit and ShiftedOutfit go into the outfit
// list and the others into the object list, so the tests pass the first two only to
// createOutfitInstance() and the rest only to createObjectInstance().
enum EObject : quint16 {
    OpaqueGround = 100,
    LyingObject = 101,
    CommonObject = 102,
    BigGround = 103,
    Lamp = 104,
    ShiftedOpaqueObject = 105,
    RaisedObject = 106,
    Outfit = 10,
    ShiftedOutfit = 11,
};

// Builds the appearances that the tests put on the map, each with just the flags its drawing rules
// depend on. Assigning a message into the catalogue copies it, so a local entry may be changed and
// added again afterwards.
proto::Appearances catalogue()
{
    proto::Appearances catalogue;
    // The bank flag makes the object a ground, and its 100 waypoints determine how long a step
    // over it takes, which the HUD test counts on. The opaque flag lets the picture hide what lies
    // under it on lower floors.
    proto::Appearance ground = simpleAppearance(OpaqueGround, 1);
    ground.mutable_flags()->mutable_bank()->set_waypoints(100);
    ground.mutable_frame_group(0)->mutable_sprite_info()->set_is_opaque(true);
    *catalogue.add_object() = ground;
    proto::Appearance lying = simpleAppearance(LyingObject, 2);
    lying.mutable_flags()->set_lying_object(true);
    *catalogue.add_object() = lying;
    *catalogue.add_object() = simpleAppearance(CommonObject, 3);
    // The picture of this ground reaches beyond its field: the diagonal test finds its corner 32
    // pixels to the left of and above the field's own corner. It is not marked opaque.
    proto::Appearance bigGround = simpleAppearance(BigGround, 300);
    bigGround.mutable_flags()->mutable_bank()->set_waypoints(100);
    *catalogue.add_object() = bigGround;
    proto::Appearance lamp = simpleAppearance(Lamp, 4);
    lamp.mutable_flags()->mutable_light()->set_brightness(3);
    lamp.mutable_flags()->mutable_light()->set_color(215);
    *catalogue.add_object() = lamp;
    // The shift draws the picture 8 pixels further left and up, so it straddles four cells. For
    // that reason a single ground above cannot hide it, and it hides nothing itself although it is
    // marked opaque.
    proto::Appearance shifted = simpleAppearance(ShiftedOpaqueObject, 5);
    shifted.mutable_flags()->mutable_shift()->set_x(8);
    shifted.mutable_flags()->mutable_shift()->set_y(8);
    shifted.mutable_frame_group(0)->mutable_sprite_info()->set_is_opaque(true);
    *catalogue.add_object() = shifted;
    proto::Appearance outfit;
    outfit.set_id(Outfit);
    appearances::test::addFrameGroup(outfit, proto::FIXED_FRAME_GROUP_OUTFIT_IDLE,
                                     appearances::test::spriteInfo({4, 1, 1, 1}, {6, 7, 8, 9}));
    *catalogue.add_outfit() = outfit;
    proto::Appearance raised = simpleAppearance(RaisedObject, 6);
    raised.mutable_flags()->mutable_height()->set_elevation(8);
    *catalogue.add_object() = raised;
    // Drawn up and to the left of its field, as the outfits of the game are, and walking.
    outfit.set_id(ShiftedOutfit);
    // The local message is reused, so this entry keeps the idle group of the first outfit and
    // gains a moving group with sprites of its own. The first outfit is already copied into the
    // catalogue and gets neither the moving group nor the shift.
    appearances::test::addFrameGroup(outfit, proto::FIXED_FRAME_GROUP_OUTFIT_MOVING,
                                     appearances::test::spriteInfo({4, 1, 1, 1}, {16, 17, 18, 19}));
    outfit.mutable_flags()->mutable_shift()->set_x(8);
    outfit.mutable_flags()->mutable_shift()->set_y(8);
    *catalogue.add_outfit() = outfit;
    return catalogue;
}

/// A render volume fixed by the test instead of following a viewport.
class TFixedRenderVolumeProvider : public renderer::TRenderVolumeProvider
{
public:
    // The base class takes a viewport, so it is given a fresh one that nobody moves, and both
    // overrides answer from the stored values instead. The start of the volume applies to its
    // topmost floor; each floor further down begins one field further left and up.
    TFixedRenderVolumeProvider(TWorldMapCuboid Volume, qint32 PlayerFloor)
        : TRenderVolumeProvider(std::make_shared<TWorldMapViewport>(), nullptr), m_Volume(Volume),
          m_PlayerFloor(PlayerFloor)
    {
    }
    TWorldMapCuboid getRenderVolume() const override { return m_Volume; }
    qint32 getPlayerFloor() const override { return m_PlayerFloor; }

private:
    TWorldMapCuboid m_Volume;
    qint32 m_PlayerFloor;
};

/// Keeps the frame's light sources and runs on a wall clock of the test's choosing.
class TRecordingRenderProvider : public TWorldMapRenderProvider
{
public:
    using TWorldMapRenderProvider::TWorldMapRenderProvider;

    // Copies the sources before handing them on, so a test can read what was collected while the
    // light map is still computed by the real code. The copy belongs to the latest call.
    std::shared_ptr<TLightMap> createLightMap(const TLights &Lights) override
    {
        m_Lights = Lights;
        return TWorldMapRenderProvider::createLightMap(Lights);
    }
    qint64 currentWallClockMilliseconds() const override { return m_WallClock; }

    TLights m_Lights;
    qint64 m_WallClock = 0;
};

/// Floors 6 and 7 of a 6 x 6 field area whose floor-7 part starts at (100, 100).
class TWorldMapRenderProviderTest : public ::testing::Test
{
protected:
    TWorldMapRenderProviderTest()
    {
        // Storage and render provider get the same block of fields, so what a test stores inside
        // it is also within the drawn volume.
        m_pStorage->setStoredVolume(m_Volume);
    }

    std::shared_ptr<IWorldMapAppearanceInstance> object(quint16 Id, const TWorldMapCoordinate &Field)
    {
        return m_pFactory->createObjectInstance(Id, Field, 0);
    }
    // Gives the field a whole new stack, first element at the bottom, instead of adding to the old
    // one. Tests therefore call it before placeCreature() for the same field.
    void place(const TWorldMapCoordinate &Field, const TAppearanceInstanceStack &Stack)
    {
        m_pStorage->getOrCreateField(Field)->setAppearanceInstances(Stack);
    }
    // Prepares a creature as far as drawing needs it: a placeholder instance, which is what goes
    // onto the field's stack, a movement tween, a position and an outfit instance for the picture.
    // The position and the field of the placeholder have to agree, so both are set from the same
    // argument.
    std::shared_ptr<creatures::TCreature> placeCreature(const TWorldMapCoordinate &Field, quint16 OutfitId = Outfit)
    {
        auto pCreature = std::make_shared<creatures::TCreature>(m_pFactory);
        pCreature->createPlaceholderInstance();
        pCreature->createMovementTween();
        pCreature->setPosition(Field);
        pCreature->setOutfitInstance(
            m_pFactory->createOutfitInstance(OutfitId, 2, appearances::TOutfitColorsAndAddons(), 0));
        m_pStorage->getOrCreateField(Field);
        m_pStorage->placeCreatureInstance(pCreature->getPlaceholderInstance(), Field);
        return pCreature;
    }
    // Runs one frame and returns a reference to the provider's own list, not a copy. Read the
    // result before calling update() again.
    const TWorldMapRenderProvider::TDrawCommands &update()
    {
        m_pProvider->update();
        return *m_pProvider->getDrawCommands();
    }
    /// Where in the draw list the command at that pixel position is; -1 when it is not drawn.
    static int indexAt(const TWorldMapRenderProvider::TDrawCommands &Commands, qint32 X, qint32 Y, int Nth = 0)
    {
        for (std::size_t index = 0; index < Commands.size(); ++index) {
            // Nth counts down only for commands at the right position, because && evaluates it
            // last. With Nth = 1 the first match is passed over; on a field with a ground and one
            // object that is the ground, and the index returned is the object's.
            if (Commands[index].m_X == X && Commands[index].m_Y == Y && Nth-- == 0)
                return static_cast<int>(index);
        }
        return -1;
    }
    /// Whether a command of that floor is drawn at that pixel position.
    static bool drawnAt(const TWorldMapRenderProvider::TDrawCommands &Commands, qint32 X, qint32 Y, qint32 Floor)
    {
        // The floor has to be compared too, since fields of different floors share pixels: (102,
        // 102, 6) and (101, 101, 7) both start at 108 * 32 = 3456.
        return std::any_of(Commands.begin(), Commands.end(), [&](const TSpriteDrawCommand &Command) {
            return Command.m_X == X && Command.m_Y == Y && Command.m_Floor == Floor;
        });
    }
    /// The top-left pixel of a 32 x 32 sprite on the field.
    static qint32 pixelOf(qint32 Coordinate, qint32 Floor) { return (Coordinate + Floor) * 32; }

    // Members are initialised in the order of their declaration, and the initialisers read earlier
    // members: the factory needs the manager, the storage needs the step durations and the clock,
    // and the provider needs the storage, volume, options and effects. Declaring one of them after
    // its user would make that user read a member that is not constructed yet.
    std::shared_ptr<appearances::TAppearancesManager> m_pManager = appearances::test::loadedManager(catalogue());
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory =
        std::make_shared<appearances::TAppearanceInstanceFactory>(
            m_pManager, std::make_shared<appearances::TAppearanceInstanceTracker>(m_pManager->getSpritesheetMapping()));
    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> m_pStepDurations =
        std::make_shared<creatures::TCreatureMovementSpeedCalculator>();
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<TWorldMapStorage> m_pStorage = std::make_shared<TWorldMapStorage>(m_pStepDurations, m_pClock);
    TWorldMapCuboid m_Volume{{101, 101, 6}, {6, 6, 2}};
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(nullptr);
    std::shared_ptr<effects::TEffectStorage> m_pEffects = std::make_shared<effects::TEffectStorage>(50);
    std::shared_ptr<TAmbientLightStorage> m_pAmbientLight = std::make_shared<TAmbientLightStorage>();
    std::shared_ptr<TRecordingRenderProvider> m_pProvider = std::make_shared<TRecordingRenderProvider>(
        std::make_shared<TFixedRenderVolumeProvider>(m_Volume, 7), m_pStorage, m_pAmbientLight, m_pEffects, m_pOptions,
        std::make_shared<appearances::TAppearanceInstanceTracker>(m_pManager->getSpritesheetMapping()));
};

TEST_F(TWorldMapRenderProviderTest, drawKeyShouldPackItsFieldsMostSignificantFirst)
{
    // For the field (100, 300, 7), x becomes 100 + 896 = 996 and y becomes 300 - 256 = 44, so the
    // diagonal is 1040. The diagonal lies above x in the key, so within a floor and layer,
    // commands sort by diagonal first and by x only on the same diagonal. The last arguments 4, 3
    // and 2 come back from bits 6, 2 and 0.
    const quint64 key = spriteDrawKey({100, 300, 7}, ESpriteDrawType::CommonObject, false, 4, 3, 2);
    EXPECT_EQ(key >> 44, 8u);
    EXPECT_EQ((key >> 41) & 7, 2u);
    EXPECT_EQ((key >> 29) & 0xFFF, ((100 + 896) + (300 - 256)) & 0xFFFu);
    EXPECT_EQ((key >> 18) & 0x7FF, 996u);
    // This 3 comes from the sprite type and not from the argument of the same value, which is
    // checked at bit 2.
    EXPECT_EQ((key >> 14) & 0xF, 3u);
    EXPECT_EQ((key >> 6) & 0xFF, 4u);
    EXPECT_EQ((key >> 2) & 0xF, 3u);
    EXPECT_EQ(key & 3, 2u);
    // Top effects count their stack order backwards; an overhanging ground rises to layer 2.
    EXPECT_EQ((spriteDrawKey({100, 300, 7}, ESpriteDrawType::TopEffect, false, 4, 0, 0) >> 6) & 0xFF, 251u);
    EXPECT_EQ((spriteDrawKey({100, 300, 7}, ESpriteDrawType::Ground, true, 0, 0, 0) >> 41) & 7, 2u);
    EXPECT_EQ((spriteDrawKey({100, 300, 7}, ESpriteDrawType::Ground, false, 0, 0, 0) >> 41) & 7, 1u);
    // The flag that lifts a ground to layer 2 does not pull a missile down: with the flag set it
    // still has layer 5, above both.
    EXPECT_EQ((spriteDrawKey({100, 300, 7}, ESpriteDrawType::Missile, true, 0, 0, 0) >> 41) & 7, 5u);
}

TEST_F(TWorldMapRenderProviderTest, commandsWithEqualKeysShouldKeepTheirCreationOrder)
{
    // An effect (number 0) and the mouse-target plate on one field have the same key.
    auto pEffect = m_pFactory->createFieldEffect(13, {103, 103, 7}, 0, shared::TMilliseconds(0));
    m_pEffects->addGraphicalEffect(pEffect);
    m_pProvider->setMouseTargetField({103, 103, 7});
    // No objects are placed, so these two are the only commands. With equal keys only the order of
    // creation can decide, so the effect, sprite type 0, has to stay in front of the plate, type
    // 5.
    const auto &commands = update();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].m_Key, commands[1].m_Key);
    EXPECT_EQ(commands[0].m_pSpriteInfo->getType(), 0);
    EXPECT_EQ(commands[1].m_pSpriteInfo->getType(), 5);
}

TEST_F(TWorldMapRenderProviderTest, creatureNextToALyingObjectShouldSortAfterItAtItsFieldWhereItStands)
{
    // The object lies on the diagonal 103 + 103 = 206, while the fields north and west of it have
    // 205 and the one north-west has 204. Sorted by its own field, a creature on one of them would
    // be drawn before the object and could be covered by it.
    const TWorldMapCoordinate lyingField(103, 103, 7);
    place(lyingField, {object(OpaqueGround, lyingField), object(LyingObject, lyingField)});
    for (const TWorldMapExtent &step : {TWorldMapExtent(0, -1, 0), TWorldMapExtent(-1, 0, 0), TWorldMapExtent(-1, -1, 0)}) {
        const TWorldMapCoordinate creatureField = lyingField + step;
        place(creatureField, {object(OpaqueGround, creatureField)});
        const auto pCreature = placeCreature(creatureField);
        const auto &commands = update();
        // The first command at each of these positions is the field's ground, which sorts in a
        // lower layer, so the second match is wanted. The creature is still looked up at the
        // pixels of its own field: only its place in the order moves, not its picture.
        const int lying = indexAt(commands, pixelOf(103, 7), pixelOf(103, 7), 1);
        const int creature = indexAt(commands, pixelOf(creatureField.getX(), 7), pixelOf(creatureField.getY(), 7), 1);
        ASSERT_GE(lying, 0);
        ASSERT_GE(creature, 0) << step.getX() << "," << step.getY();
        EXPECT_GT(creature, lying);
        // Sorted at the lying object's field and stack position, creature priority, own stack
        // position as the secondary order.
        EXPECT_EQ(commands[creature].m_Key, spriteDrawKey(lyingField, ESpriteDrawType::Creature, false, 1, 1, 2));
        // Takes the field away together with its creature, so the next direction is tested with
        // only one creature beside the object.
        m_pStorage->setField(creatureField, nullptr);
    }
    // Without a lying object a creature north of a field sorts at its own field, before it.
    place(lyingField, {object(OpaqueGround, lyingField), object(CommonObject, lyingField)});
    place({103, 102, 7}, {object(OpaqueGround, {103, 102, 7})});
    placeCreature({103, 102, 7});
    const auto &commands = update();
    EXPECT_LT(indexAt(commands, pixelOf(103, 7), pixelOf(102, 7), 1), indexAt(commands, pixelOf(103, 7), pixelOf(103, 7), 1));
}

TEST_F(TWorldMapRenderProviderTest, groundLargerThanItsFieldShouldSortWithTheObjectsOfItsDiagonal)
{
    // The object lies one diagonal further back than the grounds.
    place({104, 103, 7}, {object(CommonObject, {104, 103, 7})});
    // The big ground and the small one at (103, 105) share the diagonal 208, and the object lies
    // on 207. The small ground stays in the layer of the grounds, ahead of the object. The big one
    // has risen to the layer of the objects, where 208 comes after 207.
    place({104, 104, 7}, {object(BigGround, {104, 104, 7})});
    place({103, 105, 7}, {object(OpaqueGround, {103, 105, 7})});
    const auto &commands = update();
    const int objectIndex = indexAt(commands, pixelOf(104, 7), pixelOf(103, 7));
    const int bigGround = indexAt(commands, pixelOf(104, 7) - 32, pixelOf(104, 7) - 32);
    const int smallGround = indexAt(commands, pixelOf(103, 7), pixelOf(105, 7));
    ASSERT_GE(objectIndex, 0);
    EXPECT_GT(bigGround, objectIndex);
    EXPECT_LT(smallGround, objectIndex);
}

TEST_F(TWorldMapRenderProviderTest, onlyCellAlignedCommandsWhollyUnderOpaqueSpritesOfUpperFloorsShouldBeHidden)
{
    // (102, 102, 6) covers the same pixels as (101, 101, 7).
    place({102, 102, 6}, {object(OpaqueGround, {102, 102, 6})});
    // The ground here is wholly under the upper one. The shifted object starts at 3456 - 8 = 3448
    // on both axes, reaches into cells that the upper ground does not cover and therefore has to
    // stay.
    place({101, 101, 7}, {object(OpaqueGround, {101, 101, 7}), object(ShiftedOpaqueObject, {101, 101, 7})});
    place({102, 101, 7}, {object(OpaqueGround, {102, 101, 7})});
    const auto &commands = update();
    EXPECT_FALSE(drawnAt(commands, pixelOf(101, 7), pixelOf(101, 7), 7));
    EXPECT_TRUE(drawnAt(commands, pixelOf(101, 7) - 8, pixelOf(101, 7) - 8, 7));
    EXPECT_TRUE(drawnAt(commands, pixelOf(102, 7), pixelOf(101, 7), 7));
    EXPECT_TRUE(drawnAt(commands, pixelOf(102, 6), pixelOf(102, 6), 6));
    // A shifted opaque object covers nothing.
    place({102, 102, 6}, {object(ShiftedOpaqueObject, {102, 102, 6})});
    // Replacing the stack took the opaque ground away from floor 6. What is there now is opaque
    // but not aligned to a cell, so the ground of floor 7 has to come back.
    EXPECT_TRUE(drawnAt(update(), pixelOf(101, 7), pixelOf(101, 7), 7));
}

TEST_F(TWorldMapRenderProviderTest, objectHiddenByAnUpperFloorShouldStillLightItsField)
{
    // (102, 102, 6) covers the pixels of (101, 101, 7).
    place({102, 102, 6}, {object(OpaqueGround, {102, 102, 6})});
    place({101, 101, 7}, {object(OpaqueGround, {101, 101, 7}), object(Lamp, {101, 101, 7})});
    const auto &commands = update();
    EXPECT_FALSE(drawnAt(commands, pixelOf(101, 7), pixelOf(101, 7), 7));
    ASSERT_EQ(m_pProvider->m_Lights.size(), 1u);
    // Light positions count 32 subfields to a field and leave out the floor offset: 101 * 32 =
    // 3232, whereas the same field is drawn at pixel 3456.
    EXPECT_EQ(m_pProvider->m_Lights[0].m_Position, TWorldMapSubfieldCoordinate(101 * 32, 101 * 32, 7));
    EXPECT_EQ(m_pProvider->m_Lights[0].m_Intensity, 3);
}

TEST_F(TWorldMapRenderProviderTest, ownCharacterShouldLightItsFieldAtLeastWithIntensityTwoWhite)
{
    place({103, 103, 7}, {object(OpaqueGround, {103, 103, 7})});
    const auto pCreature = placeCreature({103, 103, 7});
    update();
    EXPECT_TRUE(m_pProvider->m_Lights.empty());

    // The creature has no light of its own, so the single source that appears now is the minimum
    // granted to the own character.
    pCreature->markAsOwnPlayer();
    update();
    ASSERT_EQ(m_pProvider->m_Lights.size(), 1u);
    EXPECT_EQ(m_pProvider->m_Lights[0].m_Intensity, 2);
    EXPECT_EQ(m_pProvider->m_Lights[0].m_Color, QColor(Qt::white));
    EXPECT_EQ(m_pProvider->m_Lights[0].m_Position, TWorldMapSubfieldCoordinate(103 * 32, 103 * 32, 7));

    // A stronger light of the character's own takes the place of the minimum and is not added to
    // it, so there is still one source, now with intensity 5 and its own colour.
    pCreature->setLight({5, QColor(Qt::red)});
    update();
    ASSERT_EQ(m_pProvider->m_Lights.size(), 1u);
    EXPECT_EQ(m_pProvider->m_Lights[0].m_Intensity, 5);
    EXPECT_EQ(m_pProvider->m_Lights[0].m_Color, QColor(Qt::red));
}

TEST_F(TWorldMapRenderProviderTest, lightEffectsOffShouldLeaveNoLightMapAndFullLightness)
{
    place({103, 103, 7}, {object(OpaqueGround, {103, 103, 7}), object(Lamp, {103, 103, 7})});
    update();
    ASSERT_TRUE(m_pProvider->getLightMap());
    EXPECT_LT(m_pProvider->getLightnessAtField({101, 101, 7}), 255);
    EXPECT_GT(m_pProvider->getLightnessAtField({103, 103, 7}), m_pProvider->getLightnessAtField({100, 100, 7}));

    // The options are copied, changed and written back. The provider holds the same TClientOptions
    // object, so it follows at the next update() without being told.
    config::TGraphicsOptions graphics = m_pOptions->getGraphicsOptions();
    graphics.m_LightEffects = false;
    m_pOptions->setGraphicsOptions(graphics);
    update();
    EXPECT_FALSE(m_pProvider->getLightMap());
    // Without a light map both queries answer 255, so a caller can ask for the lightness without
    // checking first whether a map exists.
    EXPECT_EQ(m_pProvider->getLightnessAtField({103, 103, 7}), 255);
    EXPECT_EQ(m_pProvider->getLightnessAtSubfield({103 * 32 + 5, 103 * 32 + 9, 7}), 255);
}

TEST_F(TWorldMapRenderProviderTest, mouseTargetShouldGetAPulsingBasePlateUnlessItIsTheOrigin)
{
    place({103, 103, 7}, {object(OpaqueGround, {103, 103, 7})});
    m_pProvider->setMouseTargetField({0, 0, 0});
    EXPECT_EQ(update().size(), 1u);

    m_pProvider->setMouseTargetField({103, 103, 7});
    // A pulse lasts 500 ms and has eight phases of 62.5 ms each. So 62 ms is still phase 0, 63 ms
    // is phase 1, and 437 / 62.5 = 6.99 gives phase 6. It then starts over: 1,000,437 ms leaves a
    // remainder of 437 and phase 6 again.
    const struct
    {
        qint64 m_WallClock;
        quint8 m_Phase;
    } phases[] = {{0, 0}, {62, 0}, {63, 1}, {437, 6}, {500, 0}, {1'000'437, 6}};
    for (const auto &phase : phases) {
        m_pProvider->m_WallClock = phase.m_WallClock;
        const auto &commands = update();
        ASSERT_EQ(commands.size(), 2u);
        const auto pPlate =
            std::dynamic_pointer_cast<appearances::TWorldmapHighlightBaseplateSpriteInfo>(commands[1].m_pSpriteInfo);
        ASSERT_TRUE(pPlate);
        EXPECT_EQ(pPlate->getValue(), phase.m_Phase) << phase.m_WallClock;
        EXPECT_EQ(commands[1].m_X, pixelOf(103, 7));
    }
    m_pProvider->clearMouseTargetField();
    EXPECT_EQ(update().size(), 1u);
}

TEST_F(TWorldMapRenderProviderTest, highlightedInstanceShouldMarkItsCommandsButNotItsCreatureMarks)
{
    place({103, 103, 7}, {object(OpaqueGround, {103, 103, 7})});
    const auto pCreature = placeCreature({103, 103, 7});
    pCreature->setFrameColor(QColor(Qt::red));
    m_pProvider->setHighlightedAppearanceInstance(pCreature->getPlaceholderInstance());
    const auto &commands = update();
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_FALSE(commands[0].m_Highlighted);
    for (std::size_t index = 1; index < commands.size(); ++index) {
        // Sprite type 3 is the creature's mark, which the frame colour adds to the ground and the
        // outfit. Going by type keeps the check independent of which of the two is drawn first.
        const bool mark = commands[index].m_pSpriteInfo->getType() == 3;
        EXPECT_EQ(commands[index].m_Highlighted, !mark) << index;
    }
    m_pProvider->setHighlightedAppearanceInstance(nullptr);
    for (const auto &command : update())
        EXPECT_FALSE(command.m_Highlighted);
}

TEST_F(TWorldMapRenderProviderTest, openContextMenuShouldKeepTheHighlightedObject)
{
    const auto pOpened = object(OpaqueGround, {103, 103, 7});
    const auto pOther = object(OpaqueGround, {104, 104, 7});
    bool shieldVisible = true;
    // This hook is global, and the lambda refers to a local variable. It has to be emptied before
    // the test returns, as the last statement does, or a later call would reach into a stack frame
    // that is gone.
    renderer::instances::ContextMenuShieldVisible = [&shieldVisible] { return shieldVisible; };
    m_pProvider->setHighlightedAppearanceInstance(pOpened);
    EXPECT_EQ(m_pProvider->getHighlightedInstance(), nullptr) << "the menu was opened before anything was highlighted";

    shieldVisible = false;
    m_pProvider->setHighlightedAppearanceInstance(pOpened);
    shieldVisible = true;
    // Neither another object nor null may displace the highlight while the shield is up; both
    // calls are ignored, and the instance set before the menu opened remains.
    m_pProvider->setHighlightedAppearanceInstance(pOther);
    m_pProvider->setHighlightedAppearanceInstance(nullptr);
    EXPECT_EQ(m_pProvider->getHighlightedInstance(), pOpened.get());

    shieldVisible = false;
    m_pProvider->setHighlightedAppearanceInstance(pOther);
    EXPECT_EQ(m_pProvider->getHighlightedInstance(), pOther.get());
    renderer::instances::ContextMenuShieldVisible = nullptr;
}

/// The walk without any short way: every instance of every field goes through its render entries.
class TEntryByEntryRenderProvider : public TRecordingRenderProvider
{
public:
    using TRecordingRenderProvider::TRecordingRenderProvider;

    void appendFieldDrawCommands(const TFields::value_type &Field, const TLyingObjectNeighbours &Neighbours,
                                 TDrawCommands &Commands, TLights &Lights, TOcclusionGrid &Grid,
                                 TAppearanceTypes &Types) override
    {
        if (!Field.second)
            return;
        quint8 stackPosition = 0;
        for (const auto &pInstance : Field.second->getAppearanceInstances()) {
            if (pInstance)
                appendInstanceDrawCommands(Field.first, stackPosition, *pInstance, Neighbours, Commands, Lights, Grid,
                                           Types);
            // Empty slots are counted as well, so each instance is passed the position it really
            // has in the stack. That position goes into the sort key, and skipping the count would
            // change the keys of everything above an empty slot.
            ++stackPosition;
        }
    }
};

TEST_F(TWorldMapRenderProviderTest, crowdedViewShouldGiveTheSameFrameAsAWalkThroughEveryRenderEntry)
{
    // Three floors, mostly hidden by opaque grounds above them but with gaps, big and shifted
    // pictures, lamps over and under the gaps, lying objects, creatures with a light and a mark.
    const TWorldMapCuboid volume{{101, 101, 5}, {8, 8, 3}};
    m_pStorage->setStoredVolume(volume);
    std::vector<std::shared_ptr<creatures::TCreature>> creatures;
    for (qint32 z = 5; z <= 7; ++z) {
        // Each floor down starts one field further left and up, so all three cover the same
        // pixels: x runs from 101 to 108 on floor 5, from 100 to 107 on floor 6 and from 99 to 106
        // on floor 7.
        for (qint32 x = 101 - (z - 5); x < 109 - (z - 5); ++x) {
            for (qint32 y = 101 - (z - 5); y < 109 - (z - 5); ++y) {
                const TWorldMapCoordinate field(x, y, z);
                // A fixed formula gives the same scene on each run. (101, 101, 5) yields 1015 % 11
                // = 3, an opaque ground with a common object. (102, 101, 5) yields 1022 % 11 = 10,
                // which adds a lamp, as 10 % 3 = 1, and a lying object, as 10 % 4 = 2. Pattern 0
                // has no ground and forms the gaps.
                const qint32 pattern = (x * 7 + y * 3 + z) % 11;
                TAppearanceInstanceStack stack;
                if (pattern != 0)
                    stack.push_back(object(pattern == 5 ? BigGround : OpaqueGround, field));
                if (pattern % 3 == 1)
                    stack.push_back(object(Lamp, field));
                if (pattern % 4 == 2)
                    stack.push_back(object(LyingObject, field));
                if (pattern == 7)
                    stack.push_back(object(ShiftedOpaqueObject, field));
                stack.push_back(object(CommonObject, field));
                place(field, stack);
                if ((x + 2 * y + z) % 9 == 0)
                    creatures.push_back(placeCreature(field));
            }
        }
    }
    // The loops reach the top floor first, so the three creatures changed below stand on floor 5,
    // at (102, 104), (103, 108) and (104, 103), where no upper floor can hide them.
    ASSERT_GE(creatures.size(), 3u);
    creatures[0]->markAsOwnPlayer();
    creatures[1]->setFrameColor(QColor(Qt::red));
    creatures[2]->setLight({4, QColor(Qt::green)});

    TRecordingRenderProvider provider(std::make_shared<TFixedRenderVolumeProvider>(volume, 7), m_pStorage,
                                      m_pAmbientLight, m_pEffects, m_pOptions, nullptr);
    TEntryByEntryRenderProvider reference(std::make_shared<TFixedRenderVolumeProvider>(volume, 7), m_pStorage,
                                          m_pAmbientLight, m_pEffects, m_pOptions, nullptr);
    // Both providers read the same storage and get the same highlight and mouse target, so a
    // difference between the frames can only come from the way they walk the fields.
    for (TWorldMapRenderProvider *pProvider : {static_cast<TWorldMapRenderProvider *>(&provider),
                                               static_cast<TWorldMapRenderProvider *>(&reference)}) {
        pProvider->setHighlightedAppearanceInstance(creatures[1]->getPlaceholderInstance());
        pProvider->setMouseTargetField({104, 104, 7});
        pProvider->update();
    }

    const auto &commands = *provider.getDrawCommands();
    const auto &expected = *reference.getDrawCommands();
    ASSERT_EQ(commands.size(), expected.size());
    std::size_t instances = 0;
    for (std::size_t index = 0; index < commands.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(commands[index].m_Key, expected[index].m_Key);
        EXPECT_EQ(commands[index].rect(), expected[index].rect());
        EXPECT_EQ(commands[index].m_Floor, expected[index].m_Floor);
        EXPECT_EQ(commands[index].m_Highlighted, expected[index].m_Highlighted);
        EXPECT_TRUE(appearances::spriteInfosEqual(commands[index].m_pSpriteInfo, expected[index].m_pSpriteInfo));
    }
    for (qint32 z = 5; z <= 7; ++z) {
        for (qint32 x = 101 - (z - 5); x < 109 - (z - 5); ++x) {
            for (qint32 y = 101 - (z - 5); y < 109 - (z - 5); ++y) {
                // No null check is needed, as the loops above filled each of these fields. The sum
                // includes the creatures' placeholders.
                instances += m_pStorage->getField({x, y, z})->getAppearanceInstances().size();
                EXPECT_EQ(provider.getLightnessAtField({x, y, z}), reference.getLightnessAtField({x, y, z}));
            }
        }
    }
    // Checks the scene itself: unless well over half of the instances go undrawn, the short ways
    // being compared would have little to skip.
    EXPECT_LT(commands.size() * 2, instances) << "most of the view lies under upper floors";
    ASSERT_EQ(provider.m_Lights.size(), reference.m_Lights.size());
    for (std::size_t index = 0; index < provider.m_Lights.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(provider.m_Lights[index].m_Position, reference.m_Lights[index].m_Position);
        EXPECT_EQ(provider.m_Lights[index].m_Intensity, reference.m_Lights[index].m_Intensity);
        EXPECT_EQ(provider.m_Lights[index].m_Color, reference.m_Lights[index].m_Color);
    }
}

TEST_F(TWorldMapRenderProviderTest, creatureHUDShouldStayOverTheOutfitThroughoutEveryStep)
{
    // Straight steps of 500 ms: an effective speed of 200 on grounds of 100 waypoints, a beat of 50 ms.
    m_pStepDurations->setFormula(0.0, 1.0, 200.0);
    // A step takes 100 * 1000 / 200 = 500 ms, which is already a multiple of this beat.
    m_pStepDurations->setBeatDuration(50);
    const auto pCreatures = std::make_shared<creatures::TCreatureStorage>();
    const auto pViewport = std::make_shared<TWorldMapViewport>();
    const TWorldMapCoordinate origin(103, 103, 7);
    pViewport->setCenterField(origin);
    TCreatureHUDRenderProvider huds(m_pStorage, pCreatures, pViewport, m_pProvider, nullptr, m_pOptions);

    constexpr qint32 NoStep = -1;
    // The first eight walks take each direction once, and the next two start on the raised object.
    // The last three send a second step before the first has ended, once in the same direction and
    // twice in another.
    const struct
    {
        qint32 m_Direction;
        qint32 m_NextDirection; // a second step, sent when the first is 40 % done
        bool m_RaisedOrigin;
    } walks[] = {{0, NoStep, false}, {1, NoStep, false}, {2, NoStep, false}, {3, NoStep, false},
                 {4, NoStep, false}, {5, NoStep, false}, {6, NoStep, false}, {7, NoStep, false},
                 {6, NoStep, true},  {3, NoStep, true},  {2, 2, false},      {2, 3, false},
                 {7, 0, false}};
    quint32 id = 0;
    for (const auto &walk : walks) {
        SCOPED_TRACE(testing::Message() << "step " << walk.m_Direction
                                        << (walk.m_NextDirection == NoStep ? "" : " then ")
                                        << (walk.m_NextDirection == NoStep ? "" : std::to_string(walk.m_NextDirection))
                                        << (walk.m_RaisedOrigin ? " from a raised field" : ""));
        // The fields are laid anew for each walk, because the previous one removed the field it
        // ended on and may have left the raised object at the origin.
        for (qint32 x = 100; x <= 105; ++x)
            for (qint32 y = 100; y <= 105; ++y)
                place({x, y, 7}, {object(OpaqueGround, {x, y, 7})});
        if (walk.m_RaisedOrigin)
            place(origin, {object(OpaqueGround, origin), object(RaisedObject, origin)});
        const auto pCreature = placeCreature(origin, ShiftedOutfit);
        pCreature->setId(++id);
        pCreature->setCreatureType(1);
        pCreature->setSpeed(220);
        pCreatures->addCreature(pCreature);
        const auto step = [&](const TWorldMapCoordinate &From, qint32 Direction) {
            const TWorldMapCoordinate to = From + creatures::stepOfMovementDirection(Direction);
            m_pStorage->moveCreature(From, m_pStorage->getField(From)->getStackPosition(pCreature->getPlaceholderInstance()),
                                     to);
            return to;
        };
        qint64 start = 1000;
        m_pClock->setMilliseconds(start);
        m_pStorage->updateForNextFrame(shared::TMilliseconds(start));
        const TWorldMapCoordinate firstDestination = step(origin, walk.m_Direction);
        if (walk.m_NextDirection != NoStep) {
            // The storage already has the creature on the first destination while it is still
            // drawn on its way there, so the second step is sent from that field.
            start += 200;
            m_pClock->setMilliseconds(start);
            m_pStorage->updateForNextFrame(shared::TMilliseconds(start));
            step(firstDestination, walk.m_NextDirection);
        }

        // Every 5 ms of the step and a while beyond, the HUD's corner less the corner of the cell
        // in which the outfit's lower right corner lies.
        std::set<std::pair<qint32, qint32>> offsets;
        // The storage advances first, then the commands are built from it, and the HUD is asked
        // last, so both positions belong to the same moment. The 50 ms beyond the end would show a
        // jump after the landing.
        for (qint64 time = start; time <= pCreature->getMovementEndTime() + 50; time += 5) {
            m_pStorage->updateForNextFrame(shared::TMilliseconds(time));
            const auto &commands = update();
            const auto outfit = std::find_if(commands.begin(), commands.end(),
                                             [](const TSpriteDrawCommand &Command) { return (Command.m_Key & 3) == 2; });
            ASSERT_NE(outfit, commands.end());
            const auto hud = huds.getRenderInfo();
            const auto mine = std::find_if(hud.begin(), hud.end(),
                                           [&](const TCreatureHUDRenderInfo &Info) { return Info.m_CreatureId == id; });
            ASSERT_NE(mine, hud.end());
            const QRect sprite = outfit->rect();
            const qint32 z = mine->m_Position.getZ();
            // Adding 32 * z turns the HUD's subfields into map pixels. QRect::right() is the last
            // pixel inside, hence the + 1. A 32-pixel picture standing at x = 103 with shift 8
            // starts at 3520 - 8 = 3512; the HUD is then due at 3288, as 3288 + 224 - 3512 = 0.
            offsets.emplace(mine->m_Position.getX() + 32 * z - (sprite.right() + 1 - 32),
                            mine->m_Position.getY() + 32 * z - (sprite.bottom() + 1 - 32));
        }
        // The set folds all samples of a walk into the distinct offsets, so a failure shows each
        // deviation once.
        EXPECT_EQ(offsets, (std::set<std::pair<qint32, qint32>>{{0, 0}}));
        m_pStorage->setField(pCreature->getPosition(), nullptr);
    }
}
} // namespace
} // namespace velmo::worldmap
