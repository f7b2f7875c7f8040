/*
 * Compares pairs of action contexts through operator== and checks each outcome against an expected
 * flag. A table supplies two separately allocated contexts per row, and one parameterised test
 * dereferences them and compares them in both directions. The rows cover equal data, data
 * differing in one value, and different kinds that carry the same numbers. Two plain tests follow:
 * one for equalsSameKind, which is stricter than operator== for a field and an object on it, and
 * one for the equality of target movement intents.
 */
#include <memory>
#include <ostream>
#include <gtest/gtest.h>
#include "input/actions/TLiquidObjectApperanceTypeGameActionContext.h"
#include "input/actions/TLocationBattleListGameActionContext.h"
#include "input/actions/TLocationContainerWithSlotGameActionContext.h"
#include "input/actions/TLocationInventoryGameActionContext.h"
#include "input/actions/TLocationNPCChatKeywordGameActionContext.h"
#include "input/actions/TLocationUnknownContext.h"
#include "input/actions/TLocationWorldMapCoordinateContext.h"
#include "input/actions/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/actions/TLocationWorldMapGameActionContext.h"
#include "input/actions/TMovementIntentTargetCoordinate.h"
#include "input/actions/TObjectApperanceTypeGameActionContext.h"
#include "input/actions/TObjectCreatureGameActionContext.h"

namespace velmo::input {
namespace {

using shared::TCoordinate;
using TContext = std::shared_ptr<IGameActionContext>;

// One row of the table. Both contexts must be non-null, because the test dereferences them without
// a check.
struct TEqualityCase
{
    // Becomes the last part of the generated test name, so it must be unique in the table and hold
    // only letters, digits and underscores.
    const char *m_Name;
    // Held through the base interface so that a row can pair two different kinds of context.
    TContext m_First;
    TContext m_Second;
    // The result expected in both directions; a pair that is equal only one way round fails.
    bool m_Equal;
};

// GoogleTest finds this operator by argument-dependent lookup and uses it to print the parameter;
// without it a failure would show the raw bytes of the struct.
std::ostream &operator<<(std::ostream &stream, const TEqualityCase &testCase)
{
    return stream << testCase.m_Name;
}

// Returns the base pointer so that its result fits a row next to any other kind of context.
TContext field(int x, int y, int z)
{
    return std::make_shared<TLocationWorldMapCoordinateContext>(TCoordinate(x, y, z));
}

// Names a stack position on top of the coordinate. Given the same coordinate as field(), it makes
// a pair that differs in class but lies in one place.
TContext object(int x, int y, int z, quint8 stackPosition)
{
    return std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(TCoordinate(x, y, z), stackPosition);
}

// Holds no state of its own; all input comes from the row.
class GameActionContextEqualityTest : public ::testing::TestWithParam<TEqualityCase>
{
};

TEST_P(GameActionContextEqualityTest, comparesByKindAndData)
{
    const TEqualityCase &testCase = GetParam();
    // The objects are compared, not the pointers: each row allocates its two contexts separately,
    // so comparing the pointers would give false throughout.
    EXPECT_EQ(*testCase.m_First == *testCase.m_Second, testCase.m_Equal);
    // Equality holds in both directions.
    EXPECT_EQ(*testCase.m_Second == *testCase.m_First, testCase.m_Equal);
}

// Different kinds are normally unequal even when their numbers agree: creature 7 is not appearance
// type 7, and a liquid value of 0 does not turn a liquid type into a plain one. The exception is a
// field and an object on it: (100, 200, 7) equals the object there at stack position 5, but not
// one at x 101. Two objects on one field still differ by stack position, 1 against 2. Unknown
// locations are unequal even to each other, although they are built without any data.
INSTANTIATE_TEST_SUITE_P(
    Contexts, GameActionContextEqualityTest,
    ::testing::Values(
        TEqualityCase{"sameInventorySlot", std::make_shared<TLocationInventoryGameActionContext>(3),
                      std::make_shared<TLocationInventoryGameActionContext>(3), true},
        TEqualityCase{"otherInventorySlot", std::make_shared<TLocationInventoryGameActionContext>(3),
                      std::make_shared<TLocationInventoryGameActionContext>(4), false},
        TEqualityCase{"sameContainerSlot", std::make_shared<TLocationContainerWithSlotGameActionContext>(6, 2),
                      std::make_shared<TLocationContainerWithSlotGameActionContext>(6, 2), true},
        TEqualityCase{"otherContainer", std::make_shared<TLocationContainerWithSlotGameActionContext>(6, 2),
                      std::make_shared<TLocationContainerWithSlotGameActionContext>(7, 2), false},
        TEqualityCase{"otherContainerSlot", std::make_shared<TLocationContainerWithSlotGameActionContext>(6, 2),
                      std::make_shared<TLocationContainerWithSlotGameActionContext>(6, 3), false},
        TEqualityCase{"inventorySlotAndContainerSlot", std::make_shared<TLocationInventoryGameActionContext>(2),
                      std::make_shared<TLocationContainerWithSlotGameActionContext>(0, 2), false},
        TEqualityCase{"battleListEntries", std::make_shared<TLocationBattleListGameActionContext>(),
                      std::make_shared<TLocationBattleListGameActionContext>(), true},
        TEqualityCase{"wholeMaps", std::make_shared<TLocationWorldMapGameActionContext>(),
                      std::make_shared<TLocationWorldMapGameActionContext>(), true},
        TEqualityCase{"battleListAndMap", std::make_shared<TLocationBattleListGameActionContext>(),
                      std::make_shared<TLocationWorldMapGameActionContext>(), false},
        TEqualityCase{"unknownLocations", std::make_shared<TLocationUnknownContext>(),
                      std::make_shared<TLocationUnknownContext>(),
                      false},
        TEqualityCase{"sameKeyword", std::make_shared<TLocationNPCChatKeywordGameActionContext>("trade"),
                      std::make_shared<TLocationNPCChatKeywordGameActionContext>("trade"), true},
        TEqualityCase{"keywordInOtherCase", std::make_shared<TLocationNPCChatKeywordGameActionContext>("trade"),
                      std::make_shared<TLocationNPCChatKeywordGameActionContext>("Trade"), false},
        TEqualityCase{"sameAppearanceType", std::make_shared<TObjectApperanceTypeGameActionContext>(3031),
                      std::make_shared<TObjectApperanceTypeGameActionContext>(3031), true},
        TEqualityCase{"otherAppearanceType", std::make_shared<TObjectApperanceTypeGameActionContext>(3031),
                      std::make_shared<TObjectApperanceTypeGameActionContext>(3032), false},
        TEqualityCase{"plainAndLiquidOfOneType", std::make_shared<TObjectApperanceTypeGameActionContext>(2874),
                      std::make_shared<TLiquidObjectApperanceTypeGameActionContext>(2874, 0), false},
        TEqualityCase{"sameLiquid", std::make_shared<TLiquidObjectApperanceTypeGameActionContext>(2874, 5),
                      std::make_shared<TLiquidObjectApperanceTypeGameActionContext>(2874, 5), true},
        TEqualityCase{"otherLiquid", std::make_shared<TLiquidObjectApperanceTypeGameActionContext>(2874, 5),
                      std::make_shared<TLiquidObjectApperanceTypeGameActionContext>(2874, 6), false},
        TEqualityCase{"sameLiquidOtherType", std::make_shared<TLiquidObjectApperanceTypeGameActionContext>(2874, 5),
                      std::make_shared<TLiquidObjectApperanceTypeGameActionContext>(2875, 5), false},
        TEqualityCase{"sameCreature", std::make_shared<TObjectCreatureGameActionContext>(7),
                      std::make_shared<TObjectCreatureGameActionContext>(7), true},
        TEqualityCase{"otherCreature", std::make_shared<TObjectCreatureGameActionContext>(7),
                      std::make_shared<TObjectCreatureGameActionContext>(8), false},
        TEqualityCase{"appearanceTypeAndCreatureOfOneNumber",
                      std::make_shared<TObjectApperanceTypeGameActionContext>(7),
                      std::make_shared<TObjectCreatureGameActionContext>(7), false},
        TEqualityCase{"sameField", field(100, 200, 7), field(100, 200, 7), true},
        TEqualityCase{"otherFloor", field(100, 200, 7), field(100, 200, 6), false},
        TEqualityCase{"sameObjectOnAField", object(100, 200, 7, 1), object(100, 200, 7, 1), true},
        TEqualityCase{"otherStackPosition", object(100, 200, 7, 1), object(100, 200, 7, 2), false},
        TEqualityCase{"fieldAndObjectOnIt", field(100, 200, 7), object(100, 200, 7, 5), true},
        TEqualityCase{"fieldAndObjectElsewhere", field(100, 200, 7), object(101, 200, 7, 5), false},
        TEqualityCase{"fieldAndWholeMap", field(100, 200, 7), std::make_shared<TLocationWorldMapGameActionContext>(),
                      false}),
    [](const ::testing::TestParamInfo<TEqualityCase> &info) { return std::string(info.param.m_Name); });

// Under operator== a field equals an object on it; equalsSameKind must tell them apart, whichever
// side it is called on.
TEST(GameActionContextTest, sameKindComparisonDoesNotTakeAFieldForAnObjectOnIt)
{
    // Stack position 0 is used so that the lowest position is not mistaken for a plain field. The
    // temporaries live until the end of the full expression, so the reference passed in stays
    // valid during the call.
    EXPECT_FALSE(field(100, 200, 7)->equalsSameKind(*object(100, 200, 7, 0)));
    EXPECT_FALSE(object(100, 200, 7, 0)->equalsSameKind(*field(100, 200, 7)));
}

// Equality needs both parts to match. Starting from (1, 2, 7) with flag 1, changing only the flag
// to 0 or only y to 3 is enough to make the intents unequal.
TEST(TMovementIntentTargetCoordinateTest, equalIntentsShareTargetAndFlag)
{
    const TMovementIntentTargetCoordinate intent(TCoordinate(1, 2, 7), 1);
    EXPECT_TRUE(intent.isEqual(TMovementIntentTargetCoordinate(TCoordinate(1, 2, 7), 1)));
    EXPECT_TRUE(intent.isNotEqual(TMovementIntentTargetCoordinate(TCoordinate(1, 2, 7), 0)));
    EXPECT_TRUE(intent.isNotEqual(TMovementIntentTargetCoordinate(TCoordinate(1, 3, 7), 1)));
}

} // namespace
} // namespace velmo::input
