/*
 * Checks what lies under a map pixel and which game actions a click there offers. The fixture
 * covers 8 x 8 fields of floor 7 with grass, and each test adds what it needs. The picker turns a
 * pixel into a field, a look target and a visibility, or into a creature; the action provider
 * turns these into a list of actions. In that list a smart click wraps the one action chosen for
 * the click, so many tests unwrap it and compare its type or its walk target.
 */
#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <memory>
#include <vector>
#include <gtest/gtest.h>
#include "appearances/AppearanceTestSupport.h"
#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearanceInstanceTracker.h"
#include "appearances/TAppearancesManager.h"
#include "appearances/TObjectAppearanceInstance.h"
#include "appearances/TCreaturePlaceholderAppearanceInstance.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "creatures/TCreatureStorage.h"
#include "effects/TEffectStorage.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/IPlayerWalk.h"
#include "input/actions/TGameActionPlayerMovementIntent.h"
#include "input/actions/TGameActionSmartClick.h"
#include "input/TGenericObjectGameActionProvider.h"
#include "input/actions/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/actions/TMovementIntentTargetCoordinate.h"
#include "input/actions/TObjectApperanceTypeGameActionContext.h"
#include "input/actions/TGameActionUse.h"
#include "renderer/TRenderVolumeProvider.h"
#include "renderer/TWorldMapGameActionProvider.h"
#include "renderer/TWorldMapPicker.h"
#include "renderer/TWorldMapRenderProvider.h"
#include "support/TManualClock.h"
#include "worldmap/TAmbientLightStorage.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapStorage.h"
#include "worldmap/TWorldMapViewport.h"

namespace velmo::worldmap {
namespace {

namespace proto = appearances::test::proto;
using appearances::test::simpleAppearance;
using input::TGameActionList;

enum EObject : quint16 {
    Grass = 100,
    Stone = 101,
    Bag = 102,
    Carpet = 103,
};

proto::Appearances catalogue()
{
    proto::Appearances catalogue;
    // Grass is the only entry with a bank and therefore the only ground. The picker finds a field
    // only where there is one, so the other objects are placed on top of grass.
    proto::Appearance grass = simpleAppearance(Grass);
    grass.mutable_flags()->mutable_bank()->set_waypoints(100);
    *catalogue.add_object() = grass;
    proto::Appearance stone = simpleAppearance(Stone);
    stone.mutable_flags()->set_unpass(true);
    *catalogue.add_object() = stone;
    proto::Appearance bag = simpleAppearance(Bag);
    bag.mutable_flags()->set_container(true);
    bag.mutable_flags()->set_usable(true);
    *catalogue.add_object() = bag;
    // This default action ties a walk to the object: the highlight test gets the carpet back for a
    // walk onto its field, but nothing for a walk onto plain grass.
    proto::Appearance carpet = simpleAppearance(Carpet);
    carpet.mutable_flags()->mutable_default_action()->set_action(protobuf::shared::PLAYER_ACTION_AUTOWALK_HIGHLIGHT);
    *catalogue.add_object() = carpet;
    return catalogue;
}

/// Floors 6 and 7 drawn, the player on floor 7 looking at (100, 100) to (107, 107).
class TFixedRenderVolumeProvider : public renderer::TRenderVolumeProvider
{
public:
    explicit TFixedRenderVolumeProvider(std::shared_ptr<TWorldMapViewport> pViewport)
        : TRenderVolumeProvider(std::move(pViewport), nullptr)
    {
    }
    // Floor 6 is drawn from (101, 101) to (108, 108) and floor 7 from (100, 100) to (107, 107), so
    // both cover the same pixels. The visible area below is limited to the player's floor.
    TWorldMapCuboid getRenderVolume() const override { return {{101, 101, 6}, {8, 8, 2}}; }
    TWorldMapCuboid getVisibleArea() const override { return {{100, 100, 7}, {8, 8, 1}}; }
    qint32 getPlayerFloor() const override { return 7; }
};

/// A creature drawn where the test says, as a creature in the middle of a step would be.
class TShiftedCreature : public creatures::TCreature
{
public:
    using creatures::TCreature::TCreature;
    std::pair<qint32, qint32> m_Shift{0, 0};
    /// Drawn off its field, the creature is in the middle of a step onto it.
    bool isMovementFinished() const override { return m_Shift == std::pair<qint32, qint32>{0, 0}; }
    TWorldMapSubfieldCoordinate getDrawingSubfieldPosition() const override
    {
        // The shift counts subfields, 32 to a field. With -16 on x the creature is drawn half a
        // field to the west, while the field it is stored on stays the same.
        return creatures::TCreature::getDrawingSubfieldPosition() + TWorldMapSubfieldExtent(m_Shift.first, m_Shift.second, 0);
    }
};

class TWorldMapPickingTest : public ::testing::Test
{
protected:
    TWorldMapPickingTest()
    {
        m_pViewport->setCenterField({104, 104, 7});
        m_pStorage->setStoredVolume({{100, 100, 6}, {10, 10, 2}});
        // From here on the creature with this id is the own character, and those with other ids
        // are not. Only the test about clicking the own character places it.
        m_pCreatures->setPlayerCreatureId(OwnId);
        for (qint32 x = 100; x < 108; ++x) {
            for (qint32 y = 100; y < 108; ++y) {
                place({x, y, 7}, {Grass});
            }
        }
    }

    void place(const TWorldMapCoordinate &Field, std::initializer_list<quint16> Ids)
    {
        // The ids are stacked from the bottom up, so {Grass, Stone} puts the stone at stack
        // position 1. The result replaces the old stack, which is why a test calls this before it
        // places a creature on the same field.
        TAppearanceInstanceStack stack;
        for (const quint16 id : Ids) {
            stack.push_back(m_pFactory->createObjectInstance(id, Field, 0));
        }
        m_pStorage->getOrCreateField(Field)->setAppearanceInstances(stack);
    }
    // Registers the creature in two places that have to agree: in the creature storage under its
    // id, and on the field's stack through its placeholder. It gets no outfit, as the tests need
    // only the square it occupies.
    std::shared_ptr<TShiftedCreature> placeCreature(quint32 Id, quint8 Type, const TWorldMapCoordinate &Field)
    {
        auto pCreature = std::make_shared<TShiftedCreature>(m_pFactory);
        pCreature->setId(Id);
        pCreature->createPlaceholderInstance();
        pCreature->createMovementTween();
        pCreature->setCreatureType(Type);
        pCreature->setPosition(Field);
        m_pCreatures->addCreature(pCreature);
        m_pStorage->placeCreatureInstance(pCreature->getPlaceholderInstance(), Field);
        return pCreature;
    }
    /// The middle of the field's 32 x 32 square in map pixels.
    static std::pair<qint32, qint32> pointOn(const TWorldMapCoordinate &Field)
    {
        // For (103, 103, 7) this is (103 + 7) * 32 + 16 = 3536 on both axes. (104, 104, 6) gives
        // the same point, which is how the tests put a field of floor 6 over one of floor 7.
        return {(Field.getX() + Field.getZ()) * 32 + 16, (Field.getY() + Field.getZ()) * 32 + 16};
    }
    TGameActionList actionsAt(const TWorldMapCoordinate &Field)
    {
        const auto point = pointOn(Field);
        return m_Provider.collectGameActions(point.first, point.second);
    }
    static std::shared_ptr<input::IGameAction> smartClickOf(const TGameActionList &Actions)
    {
        // A list without a smart click leads to null, since the cast passes a null pointer on.
        // Otherwise the caller gets the action inside and not the click itself.
        const auto pClick = std::dynamic_pointer_cast<input::TGameActionSmartClick>(
            input::findGameActionOfType(Actions, input::GameActionTypeSmartClick));
        return pClick ? pClick->getWrappedAction() : nullptr;
    }
    static std::optional<shared::TCoordinate> walkTargetOf(const std::shared_ptr<input::IGameAction> &pAction)
    {
        const auto pWalk = std::dynamic_pointer_cast<input::TGameActionPlayerMovementIntent>(pAction);
        // The result is empty for an action that is no walk and for a walk whose intent is not a
        // target coordinate. Asserting that it has a value therefore also checks the kind of
        // action.
        const auto pTarget = pWalk ? std::dynamic_pointer_cast<input::TMovementIntentTargetCoordinate>(pWalk->getMovementIntent())
                                   : nullptr;
        if (!pTarget)
            return std::nullopt;
        return pTarget->getTarget();
    }

    static constexpr quint32 OwnId = 1;
    std::shared_ptr<appearances::TAppearancesManager> m_pManager = appearances::test::loadedManager(catalogue());
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory =
        std::make_shared<appearances::TAppearanceInstanceFactory>(
            m_pManager, std::make_shared<appearances::TAppearanceInstanceTracker>(m_pManager->getSpritesheetMapping()));
    std::shared_ptr<TWorldMapStorage> m_pStorage = std::make_shared<TWorldMapStorage>(
        std::make_shared<creatures::TCreatureMovementSpeedCalculator>(), std::make_shared<testsupport::TManualClock>());
    std::shared_ptr<TWorldMapViewport> m_pViewport = std::make_shared<TWorldMapViewport>();
    std::shared_ptr<TFixedRenderVolumeProvider> m_pVolume = std::make_shared<TFixedRenderVolumeProvider>(m_pViewport);
    std::shared_ptr<TWorldMapRenderProvider> m_pRenderProvider = std::make_shared<TWorldMapRenderProvider>(
        m_pVolume, m_pStorage, std::make_shared<TAmbientLightStorage>(), std::make_shared<effects::TEffectStorage>(50),
        std::make_shared<config::TClientOptions>(nullptr),
        std::make_shared<appearances::TAppearanceInstanceTracker>(m_pManager->getSpritesheetMapping()));
    std::shared_ptr<TWorldMapPicker> m_pPicker = std::make_shared<TWorldMapPicker>(m_pVolume, m_pRenderProvider, m_pStorage);
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatures = std::make_shared<creatures::TCreatureStorage>();
    std::shared_ptr<input::TGenericObjectGameActionProvider> m_pGeneric =
        std::make_shared<input::TGenericObjectGameActionProvider>(m_pCreatures, nullptr, nullptr, nullptr);
    TWorldMapGameActionProvider m_Provider{m_pPicker, m_pGeneric};
};

TEST_F(TWorldMapPickingTest, pickShouldFindTheTopmostFieldWithGround)
{
    const auto point = pointOn({103, 103, 7});
    const std::optional<TWorldMapPickResult> onFloor7 = m_pPicker->pick(point.first, point.second);
    ASSERT_TRUE(onFloor7);
    EXPECT_EQ(onFloor7->fieldCoordinate, TWorldMapCoordinate(103, 103, 7));
    EXPECT_EQ(onFloor7->floorCoordinate, TWorldMapCoordinate(103, 103, 7));
    EXPECT_EQ(onFloor7->visibility, 255);

    // Floor 6 shares these pixels with the field one to the right and down of the one below.
    place({104, 104, 6}, {Grass, Stone});
    const std::optional<TWorldMapPickResult> onFloor6 = m_pPicker->pick(point.first, point.second);
    ASSERT_TRUE(onFloor6);
    EXPECT_EQ(onFloor6->fieldCoordinate, TWorldMapCoordinate(104, 104, 6));
    // The pick names two fields for one pixel: the field that was hit on floor 6, and the field at
    // the same place on the player's floor, to which a walk has to lead.
    EXPECT_EQ(onFloor6->floorCoordinate, TWorldMapCoordinate(103, 103, 7));
    ASSERT_TRUE(onFloor6->lookTarget.second);
    EXPECT_EQ(onFloor6->lookTarget.second->getAppearanceType()->getId(), Stone);
    // The look target pairs a stack position with its instance. Here it is the stone at position
    // 1, above the grass at 0.
    EXPECT_EQ(onFloor6->lookTarget.first, 1);

    // Nothing with ground under the point on either floor.
    m_pStorage->getField({103, 103, 7})->setAppearanceInstances({m_pFactory->createObjectInstance(Stone, {103, 103, 7}, 0)});
    // The stone has no bank, so floor 7 now lacks a ground at this point. The empty stack below
    // takes the ground from floor 6 as well, and only then does the pick come back empty.
    const auto bare = pointOn({103, 103, 7});
    m_pStorage->getField({104, 104, 6})->setAppearanceInstances({});
    EXPECT_FALSE(m_pPicker->pick(bare.first, bare.second));
    EXPECT_FALSE(m_pPicker->pick(-5000, -5000));
}

TEST_F(TWorldMapPickingTest, overlappingCreaturesShouldBeFoundInStorageOrder)
{
    const auto pWest = placeCreature(7, 1, {103, 103, 7});
    const auto pEast = placeCreature(8, 1, {104, 103, 7});
    // The east one is drawn half a field to the west, over the west one's square.
    pEast->m_Shift = {-16, 0};
    const auto point = pointOn({103, 103, 7});
    // The west creature covers x from 3520 to 3551, and the shifted east one from 3536 to 3567.
    // The point at 3536 + 10 = 3546 lies in both squares, so only the order of the search decides.
    auto pFound = m_pPicker->creatureAtPoint(point.first + 10, point.second);
    ASSERT_TRUE(pFound);
    EXPECT_EQ(pFound->lockCreature(), pWest);

    // Drawn over the east one instead, the west one is still found first where both are.
    pEast->m_Shift = {0, 0};
    pWest->m_Shift = {16, 0};
    const auto eastPoint = pointOn({104, 103, 7});
    // Now the west creature covers 3536 to 3567 and the east one 3552 to 3583. The point at 3568 -
    // 10 = 3558 is again in both, this time on the east one's own field, and the answer is still
    // the west one.
    pFound = m_pPicker->creatureAtPoint(eastPoint.first - 10, eastPoint.second);
    ASSERT_TRUE(pFound);
    EXPECT_EQ(pFound->lockCreature(), pWest);
    EXPECT_FALSE(m_pPicker->creatureAtPoint(pointOn({106, 106, 7}).first, pointOn({106, 106, 7}).second));
}

TEST_F(TWorldMapPickingTest, clickOnAnotherFloorShouldWalkToThePlayersFloor)
{
    // This field covers the pixels of (103, 103, 7). The bag on it would be opened on the player's
    // own floor, but from another floor the click becomes a walk to the field below.
    place({104, 104, 6}, {Grass, Bag});
    const TGameActionList actions = actionsAt({103, 103, 7});
    const auto target = walkTargetOf(smartClickOf(actions));
    ASSERT_TRUE(target);
    EXPECT_EQ(*target, shared::TCoordinate(103, 103, 7));
}

TEST_F(TWorldMapPickingTest, walkableFieldShouldBeWalkedOntoAndABlockedOneLookedAt)
{
    const TGameActionList ground = actionsAt({102, 105, 7});
    EXPECT_EQ(ground.front()->getType(), input::GameActionTypePlayerMovementIntent);
    const auto target = walkTargetOf(smartClickOf(ground));
    ASSERT_TRUE(target);
    EXPECT_EQ(*target, shared::TCoordinate(102, 105, 7));

    // A field that cannot be entered is looked at.
    place({102, 105, 7}, {Grass, Stone});
    // The stone's unpass flag rules out walking onto the field, and as the stone cannot be used or
    // opened either, looking is what remains for the click.
    EXPECT_EQ(smartClickOf(actionsAt({102, 105, 7}))->getType(), input::GameActionTypeLook);
}

TEST_F(TWorldMapPickingTest, monsterUnderThePointShouldBeAttacked)
{
    // The stone blocks the field, so without the creature the click would look. The attack on the
    // creature has to take precedence over that.
    place({105, 103, 7}, {Grass, Stone});
    placeCreature(7, 1, {105, 103, 7});
    const TGameActionList actions = actionsAt({105, 103, 7});
    EXPECT_EQ(smartClickOf(actions)->getType(), input::GameActionTypeAttack);
    // Only the chosen smart click is left in the list.
    EXPECT_EQ(std::count_if(actions.begin(), actions.end(),
                            [](const auto &pAction) { return pAction->getType() == input::GameActionTypeSmartClick; }),
              1);
}

/// The live session's walk, as the test has it.
class TWalkAsSaid : public input::IPlayerWalk
{
public:
    bool isUnderWay() const override { return m_UnderWay; }
    bool m_UnderWay = false;
};

TEST_F(TWorldMapPickingTest, clickOnTheOwnCharacterShouldLookAtItOnlyWhileItStands)
{
    const auto pOwn = placeCreature(OwnId, 0, {104, 104, 7});
    const auto point = pointOn({104, 104, 7});
    const auto pWalk = std::make_shared<TWalkAsSaid>();
    struct TCase
    {
        const char *m_What;
        bool m_WithWalk;
        bool m_UnderWay;
        /// Half way through a step east from 103: its picture still covers the west half of the
        /// field it steps onto.
        bool m_MidStep;
        bool m_Looks;
    };
    const TCase cases[] = {
        {"a session without a walk of its own, standing", false, false, false, true},
        {"standing, its walk at rest", true, false, false, true},
        {"between two steps of a walk, on a field for a frame", true, true, false, false},
        {"in the middle of a step of a walk", true, true, true, false},
    };
    for (const TCase &c : cases) {
        // The null pointer stands for a session that has no walk of its own. The provider must
        // then treat the character as standing, as it does for a walk that is not under way.
        m_Provider.setPlayerWalk(c.m_WithWalk ? pWalk : std::shared_ptr<TWalkAsSaid>());
        pWalk->m_UnderWay = c.m_UnderWay;
        pOwn->m_Shift = c.m_MidStep ? std::pair<qint32, qint32>{-16, 0} : std::pair<qint32, qint32>{0, 0};
        // The click is at 3568 - 6 = 3562. A standing character covers 3552 to 3583 and one in
        // mid-step 3536 to 3567, so the same point hits it in each case and only the state of the
        // walk differs.
        ASSERT_TRUE(m_pPicker->creatureAtPoint(point.first - 6, point.second)) << c.m_What;
        const auto pSmartClick = smartClickOf(m_Provider.collectGameActions(point.first - 6, point.second));
        if (c.m_Looks) {
            EXPECT_EQ(pSmartClick->getType(), input::GameActionTypeLookAtCreature) << c.m_What;
        } else {
            // A click there means to end the walk on that field.
            const auto target = walkTargetOf(pSmartClick);
            ASSERT_TRUE(target) << c.m_What << ": the click looked at the character";
            EXPECT_EQ(*target, shared::TCoordinate(104, 104, 7)) << c.m_What;
        }
    }
}

TEST_F(TWorldMapPickingTest, mapBugReportsShouldWaitForTheServersPermission)
{
    EXPECT_FALSE(input::findGameActionOfType(actionsAt({101, 101, 7}), input::GameActionTypeReportMapBug));
    // Until this is set, the report is missing from the list. The same click is repeated
    // afterwards, so nothing but the permission can have added it.
    m_Provider.setCanReportBugs(true);
    EXPECT_TRUE(input::findGameActionOfType(actionsAt({101, 101, 7}), input::GameActionTypeReportMapBug));
}

TEST_F(TWorldMapPickingTest, containerOnTheMapShouldOnlyOpenInANewWindow)
{
    place({106, 101, 7}, {Grass, Bag});
    const TGameActionList actions = actionsAt({106, 101, 7});
    EXPECT_TRUE(input::findGameActionOfType(actions, input::GameActionTypeOpenInNewWindow));
    // The bag is both a container and usable, yet on the map the plain open action must be absent,
    // and the smart click takes the new window instead.
    EXPECT_FALSE(input::findGameActionOfType(actions, input::GameActionTypeOpen));
    EXPECT_EQ(smartClickOf(actions)->getType(), input::GameActionTypeOpenInNewWindow);
}

/// A picker whose results the test changes: a field in the dark, or one without look target.
class TAdjustedPicker : public TWorldMapPicker
{
public:
    using TWorldMapPicker::TWorldMapPicker;
    std::optional<TWorldMapPickResult> pick(qint32 Px, qint32 Py) const override
    {
        auto result = TWorldMapPicker::pick(Px, Py);
        // The result is used without a check, so this picker may only be asked about points where
        // a field is found. A change function has to be set before the first pick, because calling
        // an empty std::function throws.
        m_Adjust(*result);
        return result;
    }
    std::function<void(TWorldMapPickResult &)> m_Adjust;
};

TEST_F(TWorldMapPickingTest, withoutLookTargetOrLightOnlyTheWalkAndAMessageShouldBeOffered)
{
    const auto pPicker = std::make_shared<TAdjustedPicker>(m_pVolume, m_pRenderProvider, m_pStorage);
    TWorldMapGameActionProvider provider(pPicker, m_pGeneric);
    placeCreature(7, 1, {102, 102, 7});
    const auto point = pointOn({102, 102, 7});

    // A creature stands on this field, but once the look target is removed neither it nor the
    // ground adds an action: the walk alone remains.
    pPicker->m_Adjust = [](TWorldMapPickResult &Result) { Result.lookTarget = {}; };
    TGameActionList actions = provider.collectGameActions(point.first, point.second);
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions.front()->getType(), input::GameActionTypePlayerMovementIntent);

    // In complete darkness a click says that nothing can be seen, and clears the highlight.
    pPicker->m_Adjust = [](TWorldMapPickResult &Result) { Result.visibility = 0; };
    actions = provider.collectGameActions(point.first, point.second);
    std::vector<int> types;
    for (const auto &pAction : actions)
        types.push_back(pAction->getType());
    // The order is part of the check. The walk stays first even in the dark, and the attack on the
    // creature standing there is not offered.
    EXPECT_EQ(types, (std::vector<int>{input::GameActionTypePlayerMovementIntent,
                                       input::GameActionTypeAddTextMessageToMapwindow, input::GameActionTypeSmartClick,
                                       input::GameActionTypeHighlightCreature}));
    // The smart click wraps the very message object that is also in the list at index 1, not a
    // second one made like it.
    EXPECT_EQ(smartClickOf(actions), actions[1]);
}

TEST_F(TWorldMapPickingTest, nothingPickedShouldOnlyClearTheCreatureHighlight)
{
    const TGameActionList actions = m_Provider.collectGameActions(-5000, -5000);
    ASSERT_EQ(actions.size(), 1u);
    // The list is not empty even when nothing is found, since a creature highlighted earlier has
    // to lose its highlight when the mouse leaves the map.
    EXPECT_EQ(actions.front()->getType(), input::GameActionTypeHighlightCreature);
}

TEST_F(TWorldMapPickingTest, highlightShouldNameTheObjectAnActionRefersTo)
{
    place({103, 106, 7}, {Grass, Carpet});
    const auto walkOnCarpet = input::createTargetCoordinateMovementGameAction(shared::TCoordinate(103, 106, 7), 1);
    const auto pCarpet = m_Provider.highlightTargetOfGameAction(walkOnCarpet, *m_pStorage);
    ASSERT_TRUE(pCarpet);
    // The instance itself is compared, so another carpet of the same type would not pass. It lies
    // at stack position 1, above the grass.
    EXPECT_EQ(pCarpet, m_pStorage->getField({103, 106, 7})->getAppearanceInstanceAt(1));
    const auto walkOnGrass = input::createTargetCoordinateMovementGameAction(shared::TCoordinate(102, 106, 7), 1);
    EXPECT_FALSE(m_Provider.highlightTargetOfGameAction(walkOnGrass, *m_pStorage));

    // Builds a use action on the row y = 106. The action names its object by field and stack
    // position, and the type id is the carpet's in each call, so only the location varies.
    const auto useAt = [](qint32 X, quint8 StackPosition) {
        return std::make_shared<input::TGameActionUse>(
            std::make_shared<input::TLocationWorldMapCoordinateWithStackPositionContext>(shared::TCoordinate(X, 106, 7),
                                                                                        StackPosition),
            std::make_shared<input::TObjectApperanceTypeGameActionContext>(Carpet));
    };
    EXPECT_EQ(m_Provider.highlightTargetOfGameAction(useAt(103, 1), *m_pStorage), pCarpet);
    // A stack position beyond the field, or a field the map does not hold: nothing.
    EXPECT_FALSE(m_Provider.highlightTargetOfGameAction(useAt(103, 5), *m_pStorage));
    EXPECT_FALSE(m_Provider.highlightTargetOfGameAction(useAt(150, 0), *m_pStorage));
    // The wrapped walk leads onto plain grass, which has nothing to highlight, so wrapping it in a
    // smart click must not produce a target either.
    EXPECT_FALSE(m_Provider.highlightTargetOfGameAction(std::make_shared<input::TGameActionSmartClick>(walkOnGrass),
                                                        *m_pStorage));
}

} // namespace
} // namespace velmo::worldmap
