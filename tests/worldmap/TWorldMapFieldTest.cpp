/*
 * Checks a map field's stack of at most ten appearance instances: where a new one goes, in which
 * order they are drawn, which one an action means and what the flags say about walking. In stack
 * order grounds come first and ordinary items last, the newest item ahead of older ones. Changes
 * raise appearanceInstancesChanged and keep the creatures' on-map mark up to date. The case tables
 * name instances by string; named() and stackOf() turn the names into fresh objects, and
 * fieldWith() puts them on a field.
 */
#include <functional>
#include <map>
#include <stdexcept>
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "WorldMapTestDoubles.h"
#include "worldmap/TWorldMapField.h"

namespace velmo::worldmap {
namespace {
using namespace testdoubles;
using Flags = TAppearanceTypeFlags;

/// The instances a test stacks by name: "ground", "ground2", "border", "wall", "top", "A", "B",
/// "X", "Y" and the flagged objects below.
std::shared_ptr<IWorldMapAppearanceInstance> named(const std::string &Name)
{
    // The map holds functions, not instances, so each call makes a new object and tests do not
    // share state. An unknown name makes at() throw std::out_of_range.
    static const std::map<std::string, std::function<std::shared_ptr<IWorldMapAppearanceInstance>()>> makers = {
        {"ground", [] { return makeGround("ground"); }},
        {"ground2", [] { return makeGround("ground2"); }},
        {"border", [] { return makeObject("border", flagsWith(&Flags::m_Clip)); }},
        {"wall", [] { return makeObject("wall", flagsWith(&Flags::m_Bottom)); }},
        {"top", [] { return makeObject("top", flagsWith(&Flags::m_Top)); }},
        {"liquid", [] { return makeObject("liquid", flagsWith(&Flags::m_LiquidPool)); }},
        {"forceuse", [] { return makeObject("forceuse", flagsWith(&Flags::m_ForceUse)); }},
        {"unmovable", [] { return makeObject("unmovable", flagsWith(&Flags::m_Unmove)); }},
        {"unlookable", [] { return makeObject("unlookable", flagsWith(&Flags::m_IgnoreLook)); }},
        {"unpass", [] { return makeObject("unpass", flagsWith(&Flags::m_Unpass)); }},
        {"nomove", [] { return makeObject("nomove", flagsWith(&Flags::m_NoMovementAnimation)); }},
        {"A", [] { return makeObject("A"); }},
        {"B", [] { return makeObject("B"); }},
        {"X", [] { return makeCreature("X"); }},
        {"Y", [] { return makeCreature("Y"); }},
    };
    return makers.at(Name)();
}

TAppearanceInstanceStack stackOf(const std::vector<const char *> &Names)
{
    TAppearanceInstanceStack stack;
    for (const char *name : Names)
        stack.push_back(named(name));
    return stack;
}

// The stack is taken over in the given order, without the stacking rule, so a test can set up
// arrangements that insertion would not produce.
std::unique_ptr<TWorldMapField> fieldWith(const TAppearanceInstanceStack &Stack)
{
    auto field = std::make_unique<TWorldMapField>(TWorldMapCoordinate{100, 100, 7});
    field->setAppearanceInstances(Stack);
    return field;
}

// One insertion: the stack before it, the instance to add and the position where it must end up,
// counted from 0 at the bottom ground.
struct TStackingCase
{
    const char *m_Label;
    std::vector<const char *> m_Stack;
    const char *m_NewInstance;
    int m_ExpectedPosition;
};

void PrintTo(const TStackingCase &Case, std::ostream *Stream)
{
    *Stream << Case.m_Label;
}

class TWorldMapFieldStackingTest : public ::testing::TestWithParam<TStackingCase>
{
};

TEST_P(TWorldMapFieldStackingTest, insertAppearanceInstanceShouldFollowTheStackingRule)
{
    auto field = fieldWith(stackOf(GetParam().m_Stack));
    const auto instance = named(GetParam().m_NewInstance);

    // A null result means that nothing was pushed out; with a full stack the return value would be
    // the instance without a place.
    EXPECT_EQ(field->insertAppearanceInstance(instance), nullptr);
    EXPECT_EQ(field->getStackPosition(instance), GetParam().m_ExpectedPosition);
}

// Creatures and grounds go behind those of their own kind, but a new item goes in front of the
// older items. So B lands at 2 and moves A to 3, while Y lands at 2 behind X.
INSTANTIATE_TEST_SUITE_P(
    Stacks, TWorldMapFieldStackingTest,
    ::testing::Values(TStackingCase{"creature goes below the items", {"ground", "wall", "A"}, "X", 2},
                      TStackingCase{"newest item lies on top of the pile", {"ground", "wall", "A"}, "B", 2},
                      TStackingCase{"border goes above the ground", {"ground", "wall", "A"}, "border", 1},
                      TStackingCase{"second ground goes above the first", {"ground", "wall", "A"}, "ground2", 1},
                      TStackingCase{"top object goes below the items", {"ground", "wall", "A"}, "top", 2},
                      TStackingCase{"second creature goes above the first", {"ground", "X"}, "Y", 2},
                      TStackingCase{"item on an empty field", {}, "A", 0}));

TEST(TWorldMapFieldTest, drawOrderShouldPutGroundsFirstThenItemsOldestFirstThenCreaturesThenTops)
{
    const auto field = fieldWith(stackOf({"ground", "border", "wall", "top", "X", "Y", "B", "A"}));

    // Items and creatures are drawn in reverse stack order: A and B before Y and X. Top objects
    // come last although they stand ahead of the creatures in the stack.
    EXPECT_EQ(namesOf(field->getAppearanceInstancesInDrawOrder()), "ground border wall A B Y X top");
    // Asking for the draw order must leave the stack itself as it was.
    EXPECT_EQ(namesOf(field->getAppearanceInstances()), "ground border wall top X Y B A");
}

TEST(TWorldMapFieldTest, elevationShouldRaiseEachInstanceByWhatIsDrawnBeforeItUpToTwentyFour)
{
    auto raised = [](const char *Name, quint8 Height, bool Top = false) {
        Flags flags;
        flags.m_Elevation = Height;
        flags.m_Top = Top;
        return makeObject(Name, flags);
    };
    const auto ground = makeGround("ground");
    const auto oldest = raised("oldest", 8);
    const auto middle = raised("middle", 8);
    const auto newest = raised("newest", 16);
    const auto top = raised("top", 8, true);
    // Set beforehand so that the test can tell an untouched value from one that was reset to 0.
    top->m_Elevation = 5;
    const auto creature = makeCreature("X");

    // In stack order the newest item comes first; it is drawn last.
    const auto field = fieldWith({ground, top, creature, newest, middle, oldest});

    EXPECT_EQ(oldest->getElevation(), 0);
    EXPECT_EQ(middle->getElevation(), 8);
    // 8 + 8 from the two items drawn before it. With its own 16 the sum would be 32, but what
    // follows is raised by the limit of 24.
    EXPECT_EQ(newest->getElevation(), 16);
    EXPECT_EQ(creature->getElevation(), 24);
    EXPECT_EQ(top->getElevation(), 5) << "top objects keep their own elevation";
    EXPECT_EQ(field->getElevation(), 24);
}

TEST(TWorldMapFieldTest, hungObjectShouldTakeTheHookOfTheWallDrawnBeforeIt)
{
    Flags eastHook = flagsWith(&Flags::m_Bottom);
    eastHook.m_HookDirection = 2;
    const auto onWall = std::make_shared<TFakeHangableInstance>("picture", Flags{});
    const auto onFloor = std::make_shared<TFakeHangableInstance>("picture", Flags{});
    // Starts with a hook direction, so that the 0 expected below shows it was really cleared.
    onFloor->m_HookDirection = 1;

    // The field lives only until the end of this statement. The instances outlive it through their
    // shared pointers and keep the direction it gave them.
    fieldWith({makeGround("ground"), makeObject("wall", eastHook), onWall});
    fieldWith({makeGround("ground"), onFloor});

    EXPECT_EQ(onWall->m_HookDirection, 2);
    EXPECT_EQ(onFloor->m_HookDirection, 0);
}

TEST(TWorldMapFieldTest, fullStackShouldHandBackTheInstanceThatFindsNoRoom)
{
    // One ground and nine creatures fill all ten places. A further creature would go behind the
    // others, to position 10, which does not exist.
    TAppearanceInstanceStack groundAndCreatures{named("ground")};
    for (int i = 0; i < 9; ++i)
        groundAndCreatures.push_back(makeCreature("creature"));
    auto field = fieldWith(groundAndCreatures);
    const auto creature = std::make_shared<TFakeCreature>();
    const auto eleventh = makeCreature("eleventh", creature);
    QSignalSpy changes(field.get(), &TWorldMapField::appearanceInstancesChanged);

    // The instance handed back is the new one itself: the stack stays as it was and no change is
    // signalled.
    EXPECT_EQ(field->insertAppearanceInstance(eleventh), eleventh);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(field->getAppearanceInstances(), groundAndCreatures);
    EXPECT_TRUE(creature->m_OnMap) << "the server still shows the creature there";
}

TEST(TWorldMapFieldTest, insertAtShouldPushOutTheTenthInstance)
{
    TAppearanceInstanceStack items;
    for (int i = 0; i < 10; ++i)
        items.push_back(makeObject("item"));
    auto field = fieldWith(items);
    const auto inserted = makeObject("inserted");

    // The items from position 3 on move up by one, so the last, items[9], drops out and is
    // returned. Unlike the case above, the new instance stays.
    EXPECT_EQ(field->insertAppearanceInstanceAt(inserted, 3), items[9]);
    EXPECT_EQ(field->getStackPosition(inserted), 3);
    EXPECT_EQ(field->getAppearanceInstances().size(), 10u);
}

TEST(TWorldMapFieldTest, setAppearanceInstancesShouldKeepTheFirstTenAndSignalEachAppendAndOnceMore)
{
    TAppearanceInstanceStack items;
    for (int i = 0; i < 12; ++i)
        items.push_back(makeObject("item"));
    TWorldMapField field({1, 2, 7});
    QSignalSpy changes(&field, &TWorldMapField::appearanceInstancesChanged);

    field.setAppearanceInstances(items);

    EXPECT_EQ(field.getAppearanceInstances(), TAppearanceInstanceStack(items.begin(), items.begin() + 10));
    // Twelve appends and one final signal. The two appends that found no room are counted too.
    EXPECT_EQ(changes.count(), 13);
    // The signal carries the field that changed, so a receiver can serve many fields.
    EXPECT_EQ(changes.last().at(0).value<const TWorldMapField *>(), &field);
}

TEST(TWorldMapFieldTest, stackOperationsShouldSignalOnlyWhenTheyMayHaveChangedTheStack)
{
    auto field = fieldWith(stackOf({"ground", "X", "A"}));
    QSignalSpy changes(field.get(), &TWorldMapField::appearanceInstancesChanged);

    // Position 2 holds the item A; the call must refuse it rather than remove something that is
    // not a creature.
    EXPECT_EQ(field->removeCreatureInstanceAt(2), nullptr);
    EXPECT_EQ(changes.count(), 0) << "no creature at that position";
    EXPECT_NE(field->removeCreatureInstanceAt(1), nullptr);
    EXPECT_EQ(changes.count(), 1);
    // The removed creature has left A at position 1, and that is what B replaces.
    field->replaceAppearanceInstanceAt(1, makeObject("B"));
    EXPECT_EQ(changes.count(), 3) << "removal and insertion";
    EXPECT_EQ(namesOf(field->getAppearanceInstances()), "ground B");
}

TEST(TWorldMapFieldTest, creaturesShouldCountAsOnTheMapWhileTheirInstanceIsOnAField)
{
    // The creatures are kept apart from their instances, so the test can still read the on-map
    // mark once an instance has left the field.
    const auto creature = std::make_shared<TFakeCreature>();
    const auto other = std::make_shared<TFakeCreature>();
    auto field = fieldWith({makeGround("ground"), makeCreature("X", creature)});
    EXPECT_TRUE(creature->m_OnMap);

    field->removeAppearanceInstanceAt(1);
    EXPECT_FALSE(creature->m_OnMap);

    field->insertAppearanceInstance(makeCreature("X", creature));
    // Replacing the whole stack must clear the mark of the creature that leaves as well as set the
    // mark of the new one.
    field->setAppearanceInstances({makeGround("ground"), makeCreature("Y", other)});
    EXPECT_FALSE(creature->m_OnMap) << "replaced stack";
    EXPECT_TRUE(other->m_OnMap);

    // The destructor has to take its creatures off the map, since no removal is called for them.
    field.reset();
    EXPECT_FALSE(other->m_OnMap) << "field destroyed";
}

enum class ETarget { Move, Use, Look, MultiUse };

// One stack and the object that an action on it must pick, given by position and name.
struct TTargetCase
{
    const char *m_Label;
    ETarget m_Target;
    std::vector<const char *> m_Stack;
    int m_ExpectedPosition;
    const char *m_ExpectedName; ///< Empty for none.
};

void PrintTo(const TTargetCase &Case, std::ostream *Stream)
{
    *Stream << Case.m_Label;
}

// One fixture for four kinds of action; m_Target selects the query to run.
class TWorldMapFieldTargetTest : public ::testing::TestWithParam<TTargetCase>
{
};

TEST_P(TWorldMapFieldTargetTest, shouldPickTheObjectTheActionMeans)
{
    const auto field = fieldWith(stackOf(GetParam().m_Stack));
    TStackPositionAndInstance target;
    switch (GetParam().m_Target) {
    case ETarget::Move: target = field->getTopMoveObject(); break;
    case ETarget::Use: target = field->getTopUseObject(); break;
    case ETarget::Look: target = field->getTopLookObject(); break;
    case ETarget::MultiUse: target = field->getTopMultiUseObject(); break;
    }

    EXPECT_EQ(target.first, GetParam().m_ExpectedPosition);
    // Where no object is found the instance is null, and it is compared as an empty name.
    EXPECT_EQ(target.second ? namesOf({target.second}) : "", GetParam().m_ExpectedName);
}

// Move prefers the first ordinary item, falls back to a creature if that item cannot be moved, and
// otherwise finds nothing. Use prefers a force-use object and skips creatures and liquid pools.
// Look skips what is flagged to be ignored. Multi-use takes a creature before an item, and on a
// field of grounds only it takes the last of them.
INSTANTIATE_TEST_SUITE_P(
    Targets, TWorldMapFieldTargetTest,
    ::testing::Values(
        TTargetCase{"move: creature under an unmovable item", ETarget::Move, {"ground", "X", "unmovable"}, 1, "X"},
        TTargetCase{"move: movable item", ETarget::Move, {"ground", "A"}, 1, "A"},
        TTargetCase{"move: newest item above a creature", ETarget::Move, {"ground", "X", "B", "A"}, 2, "B"},
        TTargetCase{"move: past a top object", ETarget::Move, {"ground", "top", "A"}, 2, "A"},
        TTargetCase{"move: only grounds and walls", ETarget::Move, {"ground", "wall"}, 0, ""},
        TTargetCase{"use: single instance", ETarget::Use, {"A"}, 0, "A"},
        TTargetCase{"use: under a liquid pool", ETarget::Use, {"ground", "liquid"}, 0, "ground"},
        TTargetCase{"use: under a creature", ETarget::Use, {"ground", "X"}, 0, "ground"},
        TTargetCase{"use: item below", ETarget::Use, {"ground", "A", "X"}, 1, "A"},
        TTargetCase{"use: item above a creature", ETarget::Use, {"ground", "X", "A"}, 2, "A"},
        TTargetCase{"use: force-use object first", ETarget::Use, {"ground", "forceuse", "A"}, 1, "forceuse"},
        TTargetCase{"look: first item", ETarget::Look, {"ground", "A", "B"}, 1, "A"},
        TTargetCase{"look: past an ignored item", ETarget::Look, {"ground", "unlookable"}, 0, "ground"},
        TTargetCase{"look: topmost of the grounds", ETarget::Look, {"ground", "border"}, 1, "border"},
        TTargetCase{"look: empty field", ETarget::Look, {}, 0, ""},
        TTargetCase{"multi-use: under a liquid pool", ETarget::MultiUse, {"ground", "liquid", "A"}, 0, "ground"},
        TTargetCase{"multi-use: creature", ETarget::MultiUse, {"ground", "X", "A"}, 1, "X"},
        TTargetCase{"multi-use: only grounds", ETarget::MultiUse, {"ground", "border"}, 1, "border"}));

// Looking at an empty field gives position 0 and no instance, but using one throws, so a caller
// has to check for an empty stack first.
TEST(TWorldMapFieldTest, useOnAnEmptyFieldShouldRaiseOutOfRange)
{
    TWorldMapField field({1, 2, 7});
    EXPECT_THROW(field.getTopUseObject(), std::out_of_range);
}

// The stack is a function, so its instances and creatures are made when the test runs and not when
// the parameter list is built.
struct TWalkabilityCase
{
    const char *m_Label;
    std::function<TAppearanceInstanceStack()> m_Stack;
    int m_Expected;
};

void PrintTo(const TWalkabilityCase &Case, std::ostream *Stream)
{
    *Stream << Case.m_Label;
}

class TWorldMapFieldWalkabilityTest : public ::testing::TestWithParam<TWalkabilityCase>
{
};

// The cases tell three results apart: 0 for a free field, 1 for one blocked by a monster or an
// item, and 2 for one with no ground, an unpassable player or an object without movement
// animation.
TEST_P(TWorldMapFieldWalkabilityTest, getWalkabilityShouldJudgeTheStack)
{
    EXPECT_EQ(fieldWith(GetParam().m_Stack())->getWalkability(), GetParam().m_Expected);
}

// Makes an instance whose creature blocks the way. The type decides how strongly: 1 is the monster
// and 0 the player of the cases below.
std::shared_ptr<TFakeCreatureInstance> unpassable(quint8 CreatureType)
{
    auto creature = std::make_shared<TFakeCreature>();
    creature->m_Unpassable = true;
    creature->m_CreatureType = CreatureType;
    return makeCreature("creature", creature);
}

// The creature is judged before the items: a passable one gives 0 even if a blocking item shares
// the field, while the same item without a creature gives 1.
INSTANTIATE_TEST_SUITE_P(
    Stacks, TWorldMapFieldWalkabilityTest,
    ::testing::Values(
        TWalkabilityCase{"empty", [] { return TAppearanceInstanceStack{}; }, 2},
        TWalkabilityCase{"ground", [] { return stackOf({"ground", "A"}); }, 0},
        TWalkabilityCase{"no ground", [] { return stackOf({"A"}); }, 2},
        TWalkabilityCase{"passable creature", [] { return stackOf({"ground", "X"}); }, 0},
        TWalkabilityCase{"passable creature above a blocking item", [] { return stackOf({"ground", "X", "unpass"}); }, 0},
        TWalkabilityCase{"unpassable monster", [] { return TAppearanceInstanceStack{named("ground"), unpassable(1)}; }, 1},
        TWalkabilityCase{"unpassable player", [] { return TAppearanceInstanceStack{named("ground"), unpassable(0)}; }, 2},
        TWalkabilityCase{"blocking item", [] { return stackOf({"ground", "unpass"}); }, 1},
        TWalkabilityCase{"no movement animation", [] { return stackOf({"ground", "nomove"}); }, 2}));

TEST(TWorldMapFieldTest, fieldQueriesShouldReadTheFlagsOfTheStack)
{
    // Only this object carries the avoid flag, and one such object is enough for the whole field
    // to count as avoided.
    Flags redMap = flagsWith(&Flags::m_Avoid);
    redMap.m_AutomapColor = Qt::red;
    Flags blueMap;
    blueMap.m_AutomapColor = Qt::blue;
    auto ownPlayer = std::make_shared<TFakeCreature>();
    // Marked unpassable on purpose: blocksMovement must leave it out because it is the own player,
    // not because it could be walked through.
    ownPlayer->m_Unpassable = true;
    ownPlayer->m_OwnPlayer = true;
    const auto field = fieldWith({makeGround("ground", 150), makeGround("second ground", 90),
                                  makeCreature("me", ownPlayer), makeObject("red", redMap),
                                  makeObject("plain"), makeObject("blue", blueMap)});

    EXPECT_EQ(field->getGroundWaypoints(), 150) << "the lowest ground";
    // Red stands earlier in the stack than blue, so the later entry wins. The plain object between
    // them has no colour.
    EXPECT_EQ(field->getAutomapColor(), QColor(Qt::blue)) << "the topmost colour";
    EXPECT_FALSE(field->blocksMovement()) << "the own player never blocks";
    EXPECT_FALSE(field->hasUnpassableObject());
    EXPECT_TRUE(field->isAvoided());
    EXPECT_EQ(field->getCreatures(), std::vector<std::shared_ptr<IWorldMapCreature>>{ownPlayer});
    // 255 stands for "not on this field", which cannot be mistaken for a position since the stack
    // holds ten.
    EXPECT_EQ(field->getStackPosition(makeObject("elsewhere")), 255);

    const auto bare = fieldWith(stackOf({"A"}));
    // The same number means that there is no ground to take waypoints from. A missing map colour
    // is reported as an invalid QColor instead.
    EXPECT_EQ(bare->getGroundWaypoints(), 255);
    EXPECT_FALSE(bare->getAutomapColor().isValid());
    EXPECT_FALSE(bare->isAvoided());
}

TEST(TWorldMapFieldTest, updateForNextFrameShouldAnimateEveryInstance)
{
    const auto ground = makeGround("ground");
    const auto item = makeObject("A");
    auto field = fieldWith({ground, item});

    field->updateForNextFrame(shared::TMilliseconds(40));

    // Comparing the whole list shows that the frame time was passed on exactly once, not merely
    // that it arrived.
    EXPECT_EQ(ground->m_AnimationTimes, std::vector<shared::TMilliseconds>{shared::TMilliseconds(40)});
    EXPECT_EQ(item->m_AnimationTimes, std::vector<shared::TMilliseconds>{shared::TMilliseconds(40)});
}

} // namespace
} // namespace velmo::worldmap
