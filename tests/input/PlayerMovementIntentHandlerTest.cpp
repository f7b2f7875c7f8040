/*
 * Hands movement intents to the walking handler and checks what it sends, at which millisecond,
 * and where the player is shown meanwhile. A test calls intend(), moves the fixture's clock on
 * with runUntil(), then reads the recorded messages, the published game actions and the positions.
 * The answer delay and the refusal switch have to be set before the intent, as they decide how the
 * server side replies to a step. The last test puts the game action handler in front and checks
 * what it publishes and passes on.
 */
#include <memory>
#include <vector>
#include <gtest/gtest.h>
#include "input/actions/EGameActionType.h"
#include "input/actions/IPlayerTactics.h"
#include "input/actions/TGameActionCreature.h"
#include "input/actions/TGameActionPlayerMovementIntent.h"
#include "input/actions/TGameActionSetTactics.h"
#include "input/actions/TGameActionSimple.h"
#include "input/actions/TMovementIntentDirection.h"
#include "input/actions/TMovementIntentRotate.h"
#include "input/actions/TMovementIntentStop.h"
#include "input/actions/TMovementIntentTargetCoordinate.h"
#include "input/TPlayerMovementGameActionHandler.h"
#include "TPlayerMovementIntentHandlerTest.h"

namespace velmo::input {
namespace {

using namespace test;

TEST_F(TPlayerMovementIntentHandlerTest, heldKeyShouldStepAtOnceThenAfterTheDelayThenEvery50Milliseconds)
{
    // The expected times below are built on this option, so another value ends the test here
    // rather than as a puzzling list of times.
    ASSERT_EQ(m_pOptions->getGeneralOptions()->keyboardDelayMillis(), 250u);
    // Intent directions are numbered differently from path steps: 0 is north, 2 east, 4 south and
    // 6 west.
    intend(std::make_shared<TMovementIntentDirection>(0));
    // 410 lies between the repeat at 400 and the one due at 450, so exactly five steps are
    // expected, from y = 100 to 95.
    runUntil(410);
    // On the millisecond each is due: a repeat a millisecond late falls a beat behind a world
    // that walks on its beat, and the cadence drifts.
    EXPECT_EQ(timesOf(PathStepNorth), (std::vector<qint64>{0, 250, 300, 350, 400}));
    EXPECT_EQ(m_pPlayer->getPosition(), TWorldMapCoordinate(100, 95, 7));

    // Released: no further step.
    intend(std::make_shared<TMovementIntentStop>());
    // A key still held would have added steps from 450 onwards.
    runUntil(700);
    EXPECT_EQ(timesOf(PathStepNorth).size(), 5u);
}

TEST_F(TPlayerMovementIntentHandlerTest, releasingTheTurnModifierShouldWalkOnWithoutTheDelay)
{
    intend(std::make_shared<TMovementIntentRotate>(0));
    runUntil(100);
    EXPECT_EQ(timesOf(RotateNorthSent), (std::vector<qint64>{0}));
    EXPECT_TRUE(timesOf(PathStepNorth).empty());

    // The press was the turn: the walk goes on at the cadence of the key's repeats.
    intend(std::make_shared<TMovementIntentDirection>(0));
    runUntil(260);
    // The walk is asked for at 100 and its first step comes one repeat later, at 150. Treated as a
    // fresh press it would have stepped at 100 and then not before 350.
    EXPECT_EQ(timesOf(PathStepNorth), (std::vector<qint64>{150, 200, 250}));
}

// A macro, or a tool typing the chord, presses the modifier and the arrow and lets go of both in
// one instant, the modifier first.
TEST_F(TPlayerMovementIntentHandlerTest, aTurnWhoseModifierAndArrowAreLetGoTogetherShouldOnlyTurn)
{
    runUntil(100);
    intend(std::make_shared<TMovementIntentRotate>(0));
    intend(std::make_shared<TMovementIntentDirection>(0));
    // No time passes between the three intents. Going by the cadence after a turn, a step would be
    // due at 150, and the stop has to take it back before then.
    intend(std::make_shared<TMovementIntentStop>());
    runUntil(1000);
    EXPECT_EQ(timesOf(RotateNorthSent), (std::vector<qint64>{100}));
    EXPECT_EQ(timesOf(PathStepNorth), std::vector<qint64>{}) << "steps after the turn";
    EXPECT_EQ(m_ServerPosition, TWorldMapCoordinate(100, 100, 7));
}

TEST_F(TPlayerMovementIntentHandlerTest, farGoalShouldBeWalkedInPathsOfAtMostTenSteps)
{
    intend(std::make_shared<TMovementIntentTargetCoordinate>(shared::TCoordinate(120, 100, 7), 1));
    runUntil(3000);
    EXPECT_EQ(m_pPlayer->getPosition(), TWorldMapCoordinate(120, 100, 7));
    int paths = 0;
    for (const TSent &sent : m_Sent) {
        ASSERT_GE(sent.m_Kind, 1);
        // The kind of a path message is PathSent plus its number of steps, so the difference is
        // the length of the path.
        if (sent.m_Kind > PathSent) {
            ++paths;
            EXPECT_LE(sent.m_Kind - PathSent, 10);
        }
    }
    // Twenty fields at ten steps or fewer a path need at least two paths; more are fine.
    EXPECT_GE(paths, 2);
}

TEST_F(TPlayerMovementIntentHandlerTest, unreachableGoalsShouldSayWhyAndSendNothing)
{
    // The wall stands on the goal itself, directly east of the player, so even the neighbouring
    // field is refused.
    m_pWorldMap->getField({101, 100, 7})->insertAppearanceInstance(m_pFactory->createObjectInstance(Wall, {101, 100, 7}, 0));
    intend(std::make_shared<TMovementIntentTargetCoordinate>(shared::TCoordinate(101, 100, 7), 1));
    // Read before the clock moves: the player is told at once, not after some later attempt.
    EXPECT_EQ(m_pTexts->statusLineText(), QStringLiteral("sorry_not_possible"));

    intend(std::make_shared<TMovementIntentTargetCoordinate>(shared::TCoordinate(104, 104, 6), 1));
    EXPECT_EQ(m_pTexts->statusLineText(), QStringLiteral("first_go_upstairs"));
    intend(std::make_shared<TMovementIntentTargetCoordinate>(shared::TCoordinate(96, 96, 8), 1));
    EXPECT_EQ(m_pTexts->statusLineText(), QStringLiteral("first_go_downstairs"));
    // Time runs on only to show that none of the three goals leads to a delayed message.
    runUntil(500);
    EXPECT_TRUE(m_Sent.empty());
}

TEST_F(TPlayerMovementIntentHandlerTest, fifthSnapBackOnOneFieldShouldCancelAttackAndFollow)
{
    for (int snapBack = 0; snapBack < 4; ++snapBack) {
        m_Handler.snapBack(0);
    }
    // Four snap backs on the same field must have no effect at all; the fifth brings the cancel
    // and both stop actions together.
    EXPECT_TRUE(timesOf(CancelSent).empty());
    EXPECT_TRUE(m_Published.empty());
    m_Handler.snapBack(0);
    EXPECT_EQ(timesOf(CancelSent).size(), 1u);
    EXPECT_EQ(m_Published, (std::vector<int>{GameActionTypeStopAttacking, GameActionTypeStopFollowing}));
    // The count starts again.
    m_Handler.snapBack(0);
    EXPECT_EQ(timesOf(CancelSent).size(), 1u);
}

/// Tactics the player has set: secure mode off, red fist.
class TPlayerTacticsDouble : public IPlayerTactics
{
public:
    bool isSecureModeEnabled() const override { return false; }
    qint32 getPvPMode() const override { return 3; }
};

TEST_F(TPlayerMovementIntentHandlerTest, walkingShouldEndTheChaseAndTheFollowing)
{
    m_pCreatures->createCreature(7);
    ASSERT_FALSE(m_pOptions->getGeneralOptions()->autoChase());
    config::TPlayerOptions playerOptions = m_pOptions->getPlayerOptions();
    // Both conditions are needed: with the chase mode already off there would be nothing for the
    // walk to switch off, and no tactics action to look at.
    ASSERT_TRUE(playerOptions.m_ChaseModeEnabled);
    playerOptions.m_CombatMode = 1;
    // playerOptions is a copy, so the changed combat mode counts only once it is written back.
    m_pOptions->setPlayerOptions(playerOptions);
    // Secure mode and PvP mode come from this object, the combat mode from the options. The
    // published action has to carry all three unchanged.
    m_Handler.setPlayerTactics(std::make_shared<TPlayerTacticsDouble>());
    m_pCreatures->setAttackTargetId(7);
    intend(std::make_shared<TMovementIntentDirection>(6));
    EXPECT_EQ(timesOf(PathStepWest).size(), 1u);
    ASSERT_EQ(m_Published, std::vector<int>{GameActionTypeSetTactics});
    // Only the chase is switched off; the rest stays as the player set it.
    const auto &tactics = static_cast<const TGameActionSetTactics &>(*m_PublishedActions.front());
    EXPECT_EQ(tactics.getCombatMode(), 1);
    EXPECT_FALSE(tactics.isChaseEnabled());
    EXPECT_FALSE(tactics.isSecureModeEnabled());
    EXPECT_EQ(tactics.getPvPMode(), 3);

    // Once that step is done, the next walk stops the following.
    runUntil(200);
    // Cleared so that the next comparison sees the second walk alone. No further tactics action is
    // expected in it.
    m_Published.clear();
    m_pCreatures->setFollowTargetId(7);
    intend(std::make_shared<TMovementIntentDirection>(2));
    EXPECT_EQ(m_Published, (std::vector<int>{GameActionTypeStopFollowing, GameActionTypeStopAttacking}));
}

TEST_F(TPlayerMovementIntentHandlerTest, aStepShouldShowOnTheMapBeforeTheServerAnswersAndStayWhenItAgrees)
{
    // Leaves 120 milliseconds in which the map is ahead of the server.
    m_AnswerDelay = 120;
    intend(std::make_shared<TMovementIntentDirection>(2));
    EXPECT_TRUE(m_pPlayer->keepsMoving());
    intend(std::make_shared<TMovementIntentStop>());
    // This follows the key, not the step: it drops with the stop although the step is still
    // unanswered.
    EXPECT_FALSE(m_pPlayer->keepsMoving());
    EXPECT_EQ(timesOf(PathStepEast), std::vector<qint64>{0});
    EXPECT_EQ(shownAt(), TWorldMapCoordinate(101, 100, 7)) << "ahead of the server";
    // While the step is unconfirmed both the field left and the field entered carry the flag; the
    // server's answer clears both.
    EXPECT_TRUE(m_pWorldMap->getMovementFlagAt({100, 100, 7}));
    EXPECT_TRUE(m_pWorldMap->getMovementFlagAt({101, 100, 7}));

    runUntil(119);
    EXPECT_EQ(m_ServerPosition, TWorldMapCoordinate(100, 100, 7)) << "the server has not answered yet";
    EXPECT_EQ(shownAt(), TWorldMapCoordinate(101, 100, 7));
    runUntil(200);
    EXPECT_EQ(m_ServerPosition, TWorldMapCoordinate(101, 100, 7));
    // The answer confirms the step already shown. Applied as a move of its own it would put the
    // player on x = 102.
    EXPECT_EQ(shownAt(), TWorldMapCoordinate(101, 100, 7));
    EXPECT_FALSE(m_pWorldMap->getMovementFlagAt({100, 100, 7}));
    EXPECT_FALSE(m_pWorldMap->getMovementFlagAt({101, 100, 7}));
    EXPECT_EQ(timesOf(PathStepEast).size(), 1u);
}

TEST_F(TPlayerMovementIntentHandlerTest, aRefusedStepShouldPutThePlayerBackOnItsField)
{
    m_AnswerDelay = 120;
    m_RefuseSteps = true;
    const auto stackPosition = [this] {
        return m_pWorldMap->getField({100, 100, 7})->getStackPosition(m_pPlayer->getPlaceholderInstance());
    };
    // Taken before the intent, because the step shown ahead removes the player from this field at
    // once.
    const quint8 before = stackPosition();
    intend(std::make_shared<TMovementIntentDirection>(4));
    intend(std::make_shared<TMovementIntentStop>());
    EXPECT_EQ(shownAt(), TWorldMapCoordinate(100, 101, 7));

    runUntil(200);
    EXPECT_EQ(shownAt(), TWorldMapCoordinate(100, 100, 7));
    // Returning to the right field is not enough: the player must also take its old place in the
    // stack there.
    EXPECT_EQ(stackPosition(), before);
    EXPECT_FALSE(m_pWorldMap->getMovementFlagAt({100, 100, 7}));
    EXPECT_FALSE(m_pWorldMap->getMovementFlagAt({100, 101, 7}));
    EXPECT_EQ(timesOf(PathStepSouth).size(), 1u) << "a refused key step is not tried again";
}

TEST_F(TPlayerMovementIntentHandlerTest, aJumpWhileAStepIsAheadShouldLeaveThePlayerWhereTheServerPutIt)
{
    m_AnswerDelay = 1000;
    intend(std::make_shared<TMovementIntentDirection>(0));
    intend(std::make_shared<TMovementIntentStop>());
    EXPECT_EQ(shownAt(), TWorldMapCoordinate(100, 99, 7));

    // The server teleports the player instead, within sight.
    m_ServerSteps.clear();
    // The answer to the step north was dropped above, so it cannot arrive later and move the
    // player away from the new position.
    m_ServerPosition = {106, 104, 7};
    m_pWorldMap->moveCreatureInstance(m_pPlayer->getPlaceholderInstance(), m_ServerPosition);
    // The pending step north must not be added to the jump, which would show y = 103.
    EXPECT_EQ(shownAt(), TWorldMapCoordinate(106, 104, 7));
    EXPECT_FALSE(m_pWorldMap->getMovementFlagAt({100, 100, 7}));
    EXPECT_FALSE(m_pWorldMap->getMovementFlagAt({100, 99, 7}));

    // The next step starts from there.
    intend(std::make_shared<TMovementIntentDirection>(2));
    EXPECT_EQ(timesOf(PathStepEast).size(), 1u);
    // Counted from the teleport's target, x goes from 106 to 107. The step is sent at once, so the
    // abandoned one no longer holds up the walk.
    EXPECT_EQ(shownAt(), TWorldMapCoordinate(107, 104, 7));
}

TEST_F(TPlayerMovementIntentHandlerTest, aStepIntoAWallShouldBeLeftToTheServerOnlyWhileTheOwnFieldAwaitsConfirmation)
{
    m_pWorldMap->getField({100, 99, 7})->insertAppearanceInstance(m_pFactory->createObjectInstance(Wall, {100, 99, 7}, 0));
    // Removes the field altogether, which is different from an empty field: the map can say
    // nothing about what stands there.
    m_pWorldMap->setField({99, 100, 7}, nullptr);
    EXPECT_FALSE(m_Handler.isDirectStepAllowed(CreatureMoveNorth)) << "the map knows the wall";
    EXPECT_TRUE(m_Handler.isDirectStepAllowed(CreatureMoveWest)) << "a field the map does not hold";

    // The clock is not moved after this, so the step east stays unconfirmed for all the checks
    // that follow.
    m_AnswerDelay = 1000;
    intend(std::make_shared<TMovementIntentDirection>(2));
    intend(std::make_shared<TMovementIntentStop>());
    ASSERT_EQ(shownAt(), TWorldMapCoordinate(101, 100, 7));
    EXPECT_TRUE(m_Handler.isDirectStepAllowed(CreatureMoveNorth)) << "the player's own field is not as the server has it";
    EXPECT_FALSE(m_Handler.isDirectStepAllowed(CreatureMoveNorthEast)) << "never a diagonal";
}

TEST_F(TPlayerMovementIntentHandlerTest, withoutMinimapEveryIntentShouldBeAStop)
{
    m_Handler.setMinimapTileStorage(nullptr);
    intend(std::make_shared<TMovementIntentDirection>(2));
    intend(std::make_shared<TMovementIntentTargetCoordinate>(shared::TCoordinate(105, 100, 7), 1));
    // Both intents were replaced by a stop on arrival, rather than kept until a minimap is there.
    EXPECT_EQ(m_Handler.currentIntent()->getType(), PlayerMovementIntentStop);
    // 400 milliseconds cover the keyboard delay and some repeats, so a key wrongly kept as held
    // would show up in the messages.
    runUntil(400);
    EXPECT_TRUE(m_Sent.empty());
}

TEST_F(TPlayerMovementIntentHandlerTest, movementActionsShouldStopFollowingUnlessTheyTurn)
{
    // The empty deleter is needed because the handler is a member of the fixture: an ordinary
    // shared pointer would delete it at the end of this test, and the fixture would destroy it
    // again.
    TPlayerMovementGameActionHandler actions(std::shared_ptr<TPlayerMovementIntentHandler>(&m_Handler, [](auto *) {}));
    std::vector<int> published;
    QObject::connect(&actions, &TPlayerMovementGameActionHandler::publishGameAction, &actions,
                     [&](const std::shared_ptr<IGameAction> &pAction) { published.push_back(pAction->getType()); });
    actions.handleGameAction(std::make_shared<TGameActionPlayerMovementIntent>(std::make_shared<TMovementIntentRotate>(1)));
    actions.handleGameAction(std::make_shared<TGameActionPlayerMovementIntent>(std::make_shared<TMovementIntentStop>()));
    EXPECT_TRUE(published.empty());
    actions.handleGameAction(std::make_shared<TGameActionPlayerMovementIntent>(std::make_shared<TMovementIntentDirection>(4)));
    // The order counts: the start of the movement is announced before the following is stopped.
    // The turn and the stop above publish neither.
    EXPECT_EQ(published, (std::vector<int>{GameActionTypePlayerStartedMoving, GameActionTypeStopFollowing}));
    EXPECT_EQ(timesOf(PathStepSouth).size(), 1u);

    bool cancelled = false;
    QObject::connect(&actions, &TPlayerMovementGameActionHandler::sendCancel, &actions, [&] { cancelled = true; });
    // Stopping the player has two effects, checked separately: the cancel signal goes out, and the
    // held walk south is replaced by a stop so that it does not carry on.
    actions.handleGameAction(std::make_shared<TGameActionSimple>(GameActionTypeStopPlayer));
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(m_Handler.currentIntent()->getType(), PlayerMovementIntentStop);
}

} // namespace
} // namespace velmo::input
