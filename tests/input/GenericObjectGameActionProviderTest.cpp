/*
 * Checks which actions the provider offers for an object or a creature, in what order, and which
 * of them the smart click wraps. A small catalogue gives the test types their flags, a factory
 * turns the types into instances, and the provider is asked about an instance at a location on the
 * map or in a container. Creatures come from a storage the provider shares, so the player id,
 * attack target and follow target set there shape the lists collected afterwards. Two marking
 * providers take the place of real ones and leave one action wherever they are asked.
 */
#include <algorithm>
#include <memory>
#include <vector>
#include <gtest/gtest.h>
#include "appearances/AppearanceTestSupport.h"
#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearanceInstanceTracker.h"
#include "appearances/TAppearancesManager.h"
#include "appearances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/TLiquidObjectAppearanceInstance.h"
#include "appearances/TObjectAppearanceInstance.h"
#include "appearances/TCreaturePlaceholderAppearanceInstance.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/ICreatureGameActionProvider.h"
#include "input/actions/TGameActionCreature.h"
#include "input/actions/TGameActionMoveObject.h"
#include "input/actions/TGameActionPlayerMovementIntent.h"
#include "input/actions/TGameActionShowLenshelp.h"
#include "input/actions/TGameActionSmartClick.h"
#include "input/actions/TGameActionTargetSelected.h"
#include "input/TGenericObjectGameActionProvider.h"
#include "input/actions/TLiquidObjectApperanceTypeGameActionContext.h"
#include "input/actions/TLocationContainerWithSlotGameActionContext.h"
#include "input/actions/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/actions/TObjectCreatureGameActionContext.h"

namespace velmo::input {
namespace {

namespace proto = appearances::test::proto;
using appearances::test::simpleAppearance;

// Ids of the test types. Each needs an entry in catalogue() under the same id. The enum is
// unscoped, so its values convert to the quint16 that object() takes.
enum EObject : quint16 {
    PlainObject = 100,
    MultiUseObject = 101,
    Container = 102,
    WrapAndUnwrap = 103,
    Stackable = 104,
    UsableContainerWithLenshelp = 105,
    AutowalkHighlight = 106,
    LiquidContainer = 107,
};

// Each appearance is changed as a local and then copied into the catalogue, so flags set after
// that assignment would not arrive there.
proto::Appearances catalogue()
{
    proto::Appearances catalogue;
    *catalogue.add_object() = simpleAppearance(PlainObject);
    proto::Appearance multiUse = simpleAppearance(MultiUseObject);
    multiUse.mutable_flags()->set_multiuse(true);
    *catalogue.add_object() = multiUse;
    proto::Appearance container = simpleAppearance(Container);
    container.mutable_flags()->set_container(true);
    // Usable on top of container, so that the tests can show that a container is opened and not
    // used even when it is flagged usable.
    container.mutable_flags()->set_usable(true);
    *catalogue.add_object() = container;
    proto::Appearance wrap = simpleAppearance(WrapAndUnwrap);
    // Both flags at once, to show which one wins when an object has the two.
    wrap.mutable_flags()->set_wrap(true);
    wrap.mutable_flags()->set_unwrap(true);
    *catalogue.add_object() = wrap;
    proto::Appearance stackable = simpleAppearance(Stackable);
    stackable.mutable_flags()->set_cumulative(true);
    stackable.mutable_flags()->set_take(true);
    *catalogue.add_object() = stackable;
    // A container that brings a lenshelp id of its own, 1112, where the one above has none and
    // gets the general container help.
    proto::Appearance withLenshelp = simpleAppearance(UsableContainerWithLenshelp);
    withLenshelp.mutable_flags()->set_container(true);
    withLenshelp.mutable_flags()->mutable_lenshelp()->set_id(1112);
    *catalogue.add_object() = withLenshelp;
    proto::Appearance autowalk = simpleAppearance(AutowalkHighlight);
    autowalk.mutable_flags()->mutable_default_action()->set_action(
        protobuf::shared::PLAYER_ACTION_AUTOWALK_HIGHLIGHT);
    *catalogue.add_object() = autowalk;
    proto::Appearance liquid = simpleAppearance(LiquidContainer);
    liquid.mutable_flags()->set_liquidcontainer(true);
    *catalogue.add_object() = liquid;
    return catalogue;
}

// Reduces a list to its types, keeping order and duplicates, so that a whole list can be compared
// in one go.
std::vector<int> typesOf(const TGameActionList &Actions)
{
    std::vector<int> types;
    for (const auto &pAction : Actions)
        types.push_back(pAction->getType());
    return types;
}

bool offers(const TGameActionList &Actions, int Type)
{
    return findGameActionOfType(Actions, Type) != nullptr;
}

/// What the smart click of the list performs.
int smartClickTarget(const TGameActionList &Actions)
{
    // Casting null gives null again, so a list without a smart click ends in -1. Where there is
    // one, it is expected to wrap an action.
    const auto pClick = std::dynamic_pointer_cast<TGameActionSmartClick>(findGameActionOfType(Actions, GameActionTypeSmartClick));
    return pClick ? pClick->getWrappedAction()->getType() : -1;
}

/// A party provider that only marks where it was asked.
class TMarkingProvider : public ICreatureGameActionProvider
{
public:
    explicit TMarkingProvider(int Type) : m_Type(Type) {}
    // Adds its action whatever the creature is. If the type is absent from a list, the provider
    // did not ask, and its place in the list shows when it did.
    void collectCreatureGameActions(TGameActionList &Actions, quint32 CreatureId) override
    {
        Actions.push_back(std::make_shared<TGameActionCreature>(m_Type, CreatureId));
    }

private:
    int m_Type;
};

class TGenericObjectGameActionProviderTest : public ::testing::Test
{
protected:
    // The body runs after all the member initialisers below, so the storage already exists. Only
    // the id is set here: the player's own creature is not created until a test calls
    // creature(OwnId, ...).
    TGenericObjectGameActionProviderTest() { m_pCreatures->setPlayerCreatureId(OwnId); }

    // The instance sits at the same coordinate in every test. Whether it counts as lying on the
    // map or in a container depends on the location passed to collect().
    std::shared_ptr<appearances::TAppearanceInstance> object(quint16 Id)
    {
        return m_pFactory->createObjectInstance(Id, {100, 100, 7}, 0);
    }
    // The tests pass type 0 for players and 2 for NPCs. Every creature has the same name, so they
    // differ by id and type alone.
    std::shared_ptr<creatures::TCreature> creature(quint32 Id, quint8 Type)
    {
        auto pCreature = m_pCreatures->createCreature(Id);
        pCreature->setCreatureType(Type);
        pCreature->setName(QStringLiteral("Someone"));
        return pCreature;
    }
    // The placeholder lets a creature go through collect() like any object. The provider has to
    // find its way back from it to the creature.
    static std::shared_ptr<appearances::TAppearanceInstance> placeholderOf(const creatures::TCreature &Creature)
    {
        return std::dynamic_pointer_cast<appearances::TAppearanceInstance>(Creature.getPlaceholderInstance());
    }
    // The provider appends to the list it is given, so each call starts with an empty one.
    TGameActionList collect(const std::shared_ptr<appearances::TAppearanceInstance> &pObject,
                            const std::shared_ptr<IGameActionContext> &pLocation)
    {
        TGameActionList actions;
        m_Provider.collectObjectGameActions(actions, pObject, pLocation);
        return actions;
    }
    TGameActionList collectCreature(quint32 Id)
    {
        TGameActionList actions;
        m_Provider.collectCreatureGameActions(actions, Id);
        return actions;
    }
    // Answers 0 where no lenshelp is offered, which the tests rely on to check that it is missing.
    static quint32 lenshelpOf(const TGameActionList &Actions)
    {
        const auto pHelp = std::dynamic_pointer_cast<TGameActionShowLenshelp>(
            findGameActionOfType(Actions, GameActionTypeShowLenshelp));
        return pHelp ? pHelp->getLenshelpId() : 0;
    }

    static constexpr quint32 OwnId = 1;
    const std::shared_ptr<IGameActionContext> m_pOnMap =
        std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(shared::TCoordinate(100, 100, 7), 2);
    const std::shared_ptr<IGameActionContext> m_pInContainer =
        std::make_shared<TLocationContainerWithSlotGameActionContext>(3, 5);
    // The chain depends on the order of declaration: the manager feeds the factory, the factory
    // the creature storage, and the storage the provider.
    std::shared_ptr<appearances::TAppearancesManager> m_pManager = appearances::test::loadedManager(catalogue());
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory =
        std::make_shared<appearances::TAppearanceInstanceFactory>(
            m_pManager, std::make_shared<appearances::TAppearanceInstanceTracker>(m_pManager->getSpritesheetMapping()));
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatures = std::make_shared<creatures::TCreatureStorage>(m_pFactory);
    // The two markers carry different types, so a list shows which of the two was asked and in
    // what order. The second argument is null, so these tests run without that collaborator.
    TGenericObjectGameActionProvider m_Provider{m_pCreatures, nullptr,
                                                std::make_shared<TMarkingProvider>(GameActionTypeInviteToParty),
                                                std::make_shared<TMarkingProvider>(GameActionTypeInspectPlayerMode1)};
};

TEST_F(TGenericObjectGameActionProviderTest, useGroupShouldFollowWhatTheObjectIs)
{
    // Multiuse replaces the plain use with a use on a target; the two are not offered together.
    const TGameActionList multiUse = collect(object(MultiUseObject), m_pOnMap);
    EXPECT_TRUE(offers(multiUse, GameActionTypeUseWith));
    EXPECT_FALSE(offers(multiUse, GameActionTypeUse));

    // The container is flagged usable as well, and still neither use is offered, only opening.
    const TGameActionList container = collect(object(Container), m_pOnMap);
    EXPECT_FALSE(offers(container, GameActionTypeUse));
    EXPECT_FALSE(offers(container, GameActionTypeUseWith));
    EXPECT_TRUE(offers(container, GameActionTypeOpen));
    // Opened from the map it gets a window of its own; inside a container it takes over that one.
    EXPECT_EQ(smartClickTarget(container), GameActionTypeOpenInNewWindow);
    // The same type as above; only the location differs.
    EXPECT_EQ(smartClickTarget(collect(object(Container), m_pInContainer)), GameActionTypeOpen);

    // The object has both flags, and only wrapping is offered.
    const TGameActionList wrapped = collect(object(WrapAndUnwrap), m_pOnMap);
    EXPECT_TRUE(offers(wrapped, GameActionTypeWrap));
    EXPECT_FALSE(offers(wrapped, GameActionTypeUnwrap));
}

TEST_F(TGenericObjectGameActionProviderTest, plainObjectShouldYieldTheListInItsOrder)
{
    // Compares the complete list, so an action added, dropped or moved in the provider shows up
    // here first.
    EXPECT_EQ(typesOf(collect(object(PlainObject), m_pOnMap)),
              (std::vector<int>{GameActionTypeLook, GameActionTypeUse, GameActionTypeMoveObject,
                                GameActionTypeTargetSelected, GameActionTypeSmartClick}));
    // Use is in the list, yet the smart click falls back to looking, as the type has no flag that
    // asks for more.
    EXPECT_EQ(smartClickTarget(collect(object(PlainObject), m_pOnMap)), GameActionTypeLook);
}

TEST_F(TGenericObjectGameActionProviderTest, moveShouldCarryTheWholeStackAndLiquidsTheirContent)
{
    // Works only on lists that hold a move action, since the result of the cast is used directly.
    const auto countOf = [](const TGameActionList &Actions) {
        return std::dynamic_pointer_cast<TGameActionMoveObject>(findGameActionOfType(Actions, GameActionTypeMoveObject))
            ->getCount();
    };
    // The count comes from the instance: a stack of 37 is moved as 37, where a single object gives
    // 1.
    EXPECT_EQ(countOf(collect(m_pFactory->createCumulativeObjectInstance(Stackable, 37, 0), m_pInContainer)), 37);
    EXPECT_EQ(countOf(collect(object(PlainObject), m_pInContainer)), 1);
    // A stackable type held by an instance of another kind counts as one, not as garbage.
    EXPECT_EQ(countOf(collect(object(Stackable), m_pInContainer)), 1);

    // Tells two cases apart: -1 means that no liquid context was made, 0 that one was made without
    // any content.
    const auto liquidOf = [this](const std::shared_ptr<appearances::TAppearanceInstance> &pObject) {
        const auto pContext =
            std::dynamic_pointer_cast<TLiquidObjectApperanceTypeGameActionContext>(m_Provider.createObjectContext(pObject));
        return pContext ? pContext->getLiquidData() : -1;
    };
    EXPECT_EQ(liquidOf(m_pFactory->createLiquidObjectInstance(LiquidContainer, 5, 0)), 5);
    // The type is a liquid container but the instance is a plain one, so the context is still of
    // the liquid kind and its content reads 0.
    EXPECT_EQ(liquidOf(object(LiquidContainer)), 0);
}

TEST_F(TGenericObjectGameActionProviderTest, lenshelpShouldOnlyBeOfferedOnTheMap)
{
    const auto other = creature(7, 0);
    const auto own = creature(OwnId, 0);
    // General help is 1000 for another creature, 1001 for the player's own and 1002 for a
    // container. An id in the appearance, 1112 here, goes before the general one.
    EXPECT_EQ(lenshelpOf(collect(placeholderOf(*other), m_pOnMap)), 1000u);
    EXPECT_EQ(lenshelpOf(collect(placeholderOf(*own), m_pOnMap)), 1001u);
    EXPECT_EQ(lenshelpOf(collect(object(Container), m_pOnMap)), 1002u);
    EXPECT_EQ(lenshelpOf(collect(object(UsableContainerWithLenshelp), m_pOnMap)), 1112u);
    // The container that gave 1002 on the map gives nothing inside another container.
    EXPECT_EQ(lenshelpOf(collect(object(Container), m_pInContainer)), 0u);
    EXPECT_EQ(lenshelpOf(collect(object(PlainObject), m_pOnMap)), 0u);
}

TEST_F(TGenericObjectGameActionProviderTest, creatureOnTheMapShouldBeTargetedAndAttackedByItsId)
{
    const auto other = creature(7, 1);
    TGameActionList actions = collect(placeholderOf(*other), m_pOnMap);
    const auto pTarget = std::dynamic_pointer_cast<TGameActionTargetSelected>(
        findGameActionOfType(actions, GameActionTypeTargetSelected));
    // The target must name the creature and not the type of its placeholder, so the context is
    // expected to be of the creature kind.
    const auto pCreatureContext = std::dynamic_pointer_cast<TObjectCreatureGameActionContext>(pTarget->getObjectContext());
    ASSERT_TRUE(pCreatureContext);
    EXPECT_EQ(pCreatureContext->getCreatureId(), 7u);
    EXPECT_EQ(smartClickTarget(actions), GameActionTypeAttack);

    // Set on the storage the provider shares: the next list for the same placeholder offers to
    // stop the attack in place of starting it.
    m_pCreatures->setAttackTargetId(7);
    EXPECT_EQ(smartClickTarget(collect(placeholderOf(*other), m_pOnMap)), GameActionTypeStopAttacking);
    // The attack target is still creature 7, which must not affect others: the player's own
    // creature is looked at, and the NPC with id 9 is talked to.
    EXPECT_EQ(smartClickTarget(collect(placeholderOf(*creature(OwnId, 0)), m_pOnMap)), GameActionTypeLookAtCreature);
    EXPECT_EQ(smartClickTarget(collect(placeholderOf(*creature(9, 2)), m_pOnMap)), GameActionTypeStartTalkingToNPC);
}

TEST_F(TGenericObjectGameActionProviderTest, autowalkHighlightShouldWalkOnlyOnTheMap)
{
    // In a container there is no field to walk to, so the smart click falls back to looking.
    EXPECT_EQ(smartClickTarget(collect(object(AutowalkHighlight), m_pInContainer)), GameActionTypeLook);
    EXPECT_EQ(smartClickTarget(collect(object(AutowalkHighlight), m_pOnMap)), GameActionTypePlayerMovementIntent);
}

TEST_F(TGenericObjectGameActionProviderTest, creatureActionsShouldFitWhoTheCreatureIs)
{
    // The creature has to be in the storage before its actions are collected; an id it does not
    // know gets the short list at the end of this test.
    creature(OwnId, 0);
    // The player's own list has no attack or follow. The two marker types stand side by side after
    // the prey entry, the party provider asked before the other.
    const std::vector<int> own = typesOf(collectCreature(OwnId));
    EXPECT_EQ(own,
              (std::vector<int>{GameActionTypeRequestOutfitsFromServer, GameActionTypeMountPlayer, GameActionTypeShowPrey,
                                GameActionTypeInviteToParty, GameActionTypeInspectPlayerMode1,
                                GameActionTypeUseCreatureName, GameActionTypeTargetSelected,
                                GameActionTypeLookAtCreature, GameActionTypeSmartClick,
                                GameActionTypeHighlightCreature}));

    creature(9, 2);
    // Neither marker type appears for an NPC, so the party and inspect providers must not be asked
    // about one.
    const std::vector<int> npc = typesOf(collectCreature(9));
    EXPECT_EQ(npc, (std::vector<int>{GameActionTypeAttack, GameActionTypeFollow, GameActionTypeUseCreatureName,
                                     GameActionTypeTargetSelected, GameActionTypeLookAtCreature,
                                     GameActionTypeSmartClick, GameActionTypeHighlightCreature}));

    creature(7, 0);
    // Following works like attacking: once 7 is the follow target, its list offers to stop.
    m_pCreatures->setFollowTargetId(7);
    const TGameActionList player = collectCreature(7);
    EXPECT_TRUE(offers(player, GameActionTypeStopFollowing));
    EXPECT_TRUE(offers(player, GameActionTypeReportCharacterFromObject));
    EXPECT_TRUE(offers(player, GameActionTypeInviteToParty));

    // Creature 42 was never created. The list still holds the highlight, but with creature id 0 in
    // place of 42, so that nothing is highlighted under an unknown id.
    const TGameActionList unknown = collectCreature(42);
    // Fatal, because the lines after it read the first element.
    ASSERT_EQ(unknown.size(), 1u);
    EXPECT_EQ(unknown[0]->getType(), GameActionTypeHighlightCreature);
    EXPECT_EQ(std::dynamic_pointer_cast<TGameActionCreature>(unknown[0])->getCreatureId(), 0u);
}

} // namespace
} // namespace velmo::input
