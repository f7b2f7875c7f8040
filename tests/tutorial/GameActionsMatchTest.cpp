/*
 * Checks the decision whether an action performed by the player is the one a tutorial hint asks
 * for. Small builders create contexts and actions in short form, so that a table row reads as
 * expected action, received action and verdict, and one parameterised test runs once for each row.
 * Many of the refused rows differ from a match in a single detail, which shows what the comparison
 * looks at. Objects, counts, ids and flags have to be equal, while the destination of a move and
 * the target of a use-with may name the same field with or without a stack position.
 */
#include <memory>
#include <ostream>
#include <gtest/gtest.h>
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionCreature.h"
#include "input/actions/TGameActionMoveObject.h"
#include "input/actions/TGameActionOpenInNewWindow.h"
#include "input/actions/TGameActionSendChatMessageToNpc.h"
#include "input/actions/TGameActionSimple.h"
#include "input/actions/TGameActionStartTalkingToNPC.h"
#include "input/actions/TGameActionUse.h"
#include "input/actions/TGameActionUseWith.h"
#include "input/actions/TLocationInventoryGameActionContext.h"
#include "input/actions/TLocationWorldMapCoordinateContext.h"
#include "input/actions/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/actions/TGameActionPlayerMovementIntent.h"
#include "input/actions/TMovementIntentTargetCoordinate.h"
#include "input/actions/TObjectApperanceTypeGameActionContext.h"
#include "input/actions/TObjectCreatureGameActionContext.h"
#include "tutorial/TSessiondumpHintCondition.h"

namespace velmo::tutorial {
namespace {

using namespace input;
using shared::TCoordinate;
using TAction = std::shared_ptr<IGameAction>;
using TContext = std::shared_ptr<IGameActionContext>;

// A map field without a stack position. The table sets it against object() to show where the
// missing position matters.
TContext field(int x, int y, int z)
{
    return std::make_shared<TLocationWorldMapCoordinateContext>(TCoordinate(x, y, z));
}
// For the place of a used object the stack position has to agree: 1 against 2 is refused, and so
// is a plain field. As a destination or target it may be present on one side only.
TContext object(int x, int y, int z, quint8 stackPosition)
{
    return std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(TCoordinate(x, y, z), stackPosition);
}
TContext type(quint16 id)
{
    return std::make_shared<TObjectApperanceTypeGameActionContext>(id);
}
TContext slot(int slot)
{
    return std::make_shared<TLocationInventoryGameActionContext>(slot);
}
// z is fixed at 7, so two walks can differ only in x, y and flag.
TAction walk(int x, int y, quint8 flag = 1)
{
    return createTargetCoordinateMovementGameAction(TCoordinate(x, y, 7), flag);
}
// The destination is no constructor argument and has to be set before the action is compared. As
// count is a quint8, amounts above 255 do not fit.
TAction move(TContext from, TContext what, quint8 count, TContext to)
{
    auto pMove = std::make_shared<TGameActionMoveObject>(std::move(from), std::move(what), count);
    pMove->setDestinationContext(std::move(to));
    return pMove;
}
TAction use(TContext where, TContext what)
{
    return std::make_shared<TGameActionUse>(std::move(where), std::move(what));
}
// Without the last two arguments both target contexts are null, which gives a use-with whose
// target has not been chosen.
TAction useWith(TContext where, TContext what, TContext targetWhere = nullptr, TContext targetWhat = nullptr)
{
    auto pUseWith = std::make_shared<TGameActionUseWith>(std::move(where), std::move(what));
    pUseWith->setTargetLocationContext(std::move(targetWhere));
    pUseWith->setTargetObjectContext(std::move(targetWhat));
    return pUseWith;
}
// Sender name and level are the same for each call, so rows built with this differ only in the
// text.
TAction say(const char *text)
{
    return std::make_shared<TGameActionSendChatMessageToNpc>(QString::fromLatin1(text), QStringLiteral("Me"), 20);
}

struct TMatchCase
{
    // Also becomes the name of the generated test, so it has to be unique and may hold only
    // characters GoogleTest accepts there, such as letters and digits.
    const char *m_Name;
    TAction m_Expected;
    TAction m_Received;
    // The verdict for m_Expected as first and m_Received as second argument. Only m_Received is
    // null in a row, standing for a player who has done nothing.
    bool m_Match;
};

// GoogleTest prints the parameter through this operator. Without it, a failure would show the raw
// bytes of the struct instead of the name of the case.
std::ostream &operator<<(std::ostream &stream, const TMatchCase &testCase)
{
    return stream << testCase.m_Name;
}

// Adds nothing to its base, but TEST_P and the instantiation below need a fixture class to refer
// to.
class GameActionsMatchTest : public ::testing::TestWithParam<TMatchCase>
{
};

TEST_P(GameActionsMatchTest, decidesWhetherThePlayerDidWhatTheHintAsks)
{
    const TMatchCase &testCase = GetParam();
    EXPECT_EQ(TSessiondumpHintCondition::gameActionsMatch(testCase.m_Expected, testCase.m_Received), testCase.m_Match);
}

// Some rows guard against matches that are too easy. moveACreature uses 5 both as object type and
// as creature id, so an equal number in a different kind of context must not count. Two missing
// use-with targets are equal, but one missing target is not. In the last row even two equal
// actions are refused, because being equal is not enough for that kind. The lambda at the end
// names each test after its row.
INSTANTIATE_TEST_SUITE_P(
    Actions, GameActionsMatchTest,
    ::testing::Values(
        TMatchCase{"nothingReceived", walk(1, 2), nullptr, false},
        TMatchCase{"otherCode", use(field(1, 2, 7), type(5)),
                   std::make_shared<TGameActionOpenInNewWindow>(field(1, 2, 7), type(5)), false},
        TMatchCase{"walkToTheField", walk(1, 2), walk(1, 2), true},
        TMatchCase{"walkElsewhere", walk(1, 2), walk(1, 3), false},
        TMatchCase{"walkWithOtherFlag", walk(1, 2), walk(1, 2, 0), false},
        TMatchCase{"moveAsAsked", move(slot(3), type(5), 1, field(1, 2, 7)), move(slot(3), type(5), 1, field(1, 2, 7)),
                   true},
        TMatchCase{"moveOntoAnObjectOfTheField", move(slot(3), type(5), 1, field(1, 2, 7)),
                   move(slot(3), type(5), 1, object(1, 2, 7, 4)), true},
        TMatchCase{"moveOtherCount", move(slot(3), type(5), 1, field(1, 2, 7)),
                   move(slot(3), type(5), 2, field(1, 2, 7)), false},
        TMatchCase{"moveOtherObject", move(slot(3), type(5), 1, field(1, 2, 7)),
                   move(slot(3), type(6), 1, field(1, 2, 7)), false},
        TMatchCase{"moveACreature", move(slot(3), type(5), 1, field(1, 2, 7)),
                   move(slot(3), std::make_shared<TObjectCreatureGameActionContext>(5), 1, field(1, 2, 7)), false},
        TMatchCase{"moveElsewhere", move(slot(3), type(5), 1, field(1, 2, 7)),
                   move(slot(3), type(5), 1, field(2, 2, 7)), false},
        TMatchCase{"attackTheCreature", std::make_shared<TGameActionCreature>(GameActionTypeAttack, 7),
                   std::make_shared<TGameActionCreature>(GameActionTypeAttack, 7), true},
        TMatchCase{"attackAnother", std::make_shared<TGameActionCreature>(GameActionTypeAttack, 7),
                   std::make_shared<TGameActionCreature>(GameActionTypeAttack, 8), false},
        TMatchCase{"followInsteadOfAttack", std::make_shared<TGameActionCreature>(GameActionTypeAttack, 7),
                   std::make_shared<TGameActionCreature>(GameActionTypeFollow, 7), false},
        TMatchCase{"greetTheCreature", std::make_shared<TGameActionStartTalkingToNPC>(7),
                   std::make_shared<TGameActionStartTalkingToNPC>(7), true},
        TMatchCase{"useTheObject", use(object(1, 2, 7, 1), type(5)), use(object(1, 2, 7, 1), type(5)), true},
        TMatchCase{"useTheFieldInsteadOfTheObject", use(object(1, 2, 7, 1), type(5)), use(field(1, 2, 7), type(5)),
                   false},
        TMatchCase{"useAnObjectAtAnotherStackPosition", use(object(1, 2, 7, 1), type(5)),
                   use(object(1, 2, 7, 2), type(5)), false},
        TMatchCase{"openTheObject", std::make_shared<TGameActionOpenInNewWindow>(slot(3), type(5)),
                   std::make_shared<TGameActionOpenInNewWindow>(slot(3), type(5)), true},
        TMatchCase{"sayTheWords", say("help"), say("help"), true},
        TMatchCase{"sayThemInOtherCase", say("help"), say("Help"), false},
        TMatchCase{"useWithTheTarget", useWith(slot(6), type(5), object(9, 9, 7, 1), type(8)),
                   useWith(slot(6), type(5), field(9, 9, 7), type(8)), true},
        TMatchCase{"useWithAnotherTarget", useWith(slot(6), type(5), field(9, 9, 7), type(8)),
                   useWith(slot(6), type(5), field(9, 9, 7), type(9)), false},
        TMatchCase{"useWithNoTargetYet", useWith(slot(6), type(5), field(9, 9, 7), type(8)), useWith(slot(6), type(5)),
                   false},
        TMatchCase{"useWithNeitherHasATarget", useWith(slot(6), type(5)), useWith(slot(6), type(5)), true},
        TMatchCase{"actionsOfOtherKindsNeverMatch", std::make_shared<TGameActionSimple>(GameActionTypeLeaveParty),
                   std::make_shared<TGameActionSimple>(GameActionTypeLeaveParty), false}),
    [](const ::testing::TestParamInfo<TMatchCase> &info) { return std::string(info.param.m_Name); });

} // namespace
} // namespace velmo::tutorial
