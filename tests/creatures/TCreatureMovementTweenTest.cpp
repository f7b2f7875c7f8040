#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include "creatures/MovementDirections.h"
#include "creatures/TCreatureMovementTween.h"

namespace velmo::creatures {
namespace {

const worldmap::TWorldMapCoordinate s_Origin(100, 100, 7);

TEST(TCreatureMovementTweenTest, firstStepShouldLeaveTheOriginThenApproachTheDestination)
{
    TCreatureMovementTween tween;
    tween.startMovement(0, 200, s_Origin, MovementEast, 0, 0, 1);
    struct TCase { qint64 m_Time; worldmap::TWorldMapExtent m_FieldOffset; qint32 m_DisplacementX; };
    for (const TCase &c : {TCase{50, {-1, 0, 0}, 8}, TCase{100, {0, 0, 0}, -16}, TCase{200, {0, 0, 0}, 0}}) {
        tween.update(c.m_Time);
        EXPECT_EQ(tween.getFieldOffset(), c.m_FieldOffset) << c.m_Time;
        EXPECT_EQ(tween.getDisplacement(), worldmap::TWorldMapSubfieldExtent(c.m_DisplacementX, 0, 0)) << c.m_Time;
    }
    EXPECT_TRUE(tween.hasArrived());
    EXPECT_EQ(tween.getDestination(), worldmap::TWorldMapCoordinate(101, 100, 7));
}

TEST(TCreatureMovementTweenTest, chainedStepShouldCarryAtMostHalfAField)
{
    struct TCase
    {
        const char *m_Label;
        qint64 m_NextStart;
        worldmap::TWorldMapCoordinate m_NextOrigin;
        double m_Factor;
    };
    for (const TCase &c : {TCase{"at 40 %", 80, {101, 100, 7}, 1.5}, TCase{"at 70 %", 140, {101, 100, 7}, 1.3},
                           TCase{"elsewhere", 80, {50, 50, 7}, 1.0}, TCase{"after arrival", 250, {101, 100, 7}, 1.0}}) {
        TCreatureMovementTween tween;
        tween.startMovement(0, 200, s_Origin, MovementEast, 0, 0, 1);
        tween.update(c.m_NextStart);
        tween.startMovement(c.m_NextStart, c.m_NextStart + 200, c.m_NextOrigin, MovementSouth, 0, 0, 1);
        EXPECT_NEAR(tween.getDistanceFactor(), c.m_Factor, 1e-9) << c.m_Label;
    }
    // At the start of a chained step the creature stands one field plus the carried half behind
    // the destination, the half lying where the previous step came from.
    TCreatureMovementTween tween;
    tween.startMovement(0, 200, s_Origin, MovementEast, 0, 0, 1);
    tween.startMovement(100, 300, {101, 100, 7}, MovementSouth, 0, 0, 1);
    tween.update(100);
    EXPECT_EQ(tween.getOffsetFromDestination(), worldmap::TWorldMapSubfieldExtent(-16, -32, 0));
    EXPECT_DOUBLE_EQ(tween.getRemainderBeyondOneField(), 0.5);
}

/// Where the tween shows a creature that is stored on the step's destination.
worldmap::TWorldMapSubfieldCoordinate drawnAt(const TCreatureMovementTween &Tween)
{
    return (Tween.getDestination() + Tween.getFieldOffset()).toSubfieldCoordinate(Tween.getDisplacement());
}

// A walk that goes on with a new step while the last one is still drawn (a path planned anew
// mid-step, or a step drawn ahead taken back): the new step leaves from where the creature is
// drawn, moves it on without a jump, never away from where it goes, and takes its whole step
// time. The player's walking starts the next step no earlier than the second half of the one
// drawn, or at once where it takes the step drawn back.
TEST(TCreatureMovementTweenTest, aStepStartedMidStepShouldGoOnFromWhereTheCreatureIsDrawnForItsWholeTime)
{
    struct TCase
    {
        const char *m_Label;
        qint64 m_NextStart;
        qint32 m_NextDirection;
        bool m_BackFirst = false;
    };
    constexpr qint64 StepMs = 300;
    for (const TCase &c : {TCase{"straight on at half", 150, MovementEast}, TCase{"turning at half", 150, MovementSouth},
                           TCase{"turning at 80 %", 240, MovementNorthEast}, TCase{"after arrival", 300, MovementSouth},
                           TCase{"back at 10 %", 30, MovementWest}, TCase{"back at half", 150, MovementWest},
                           TCase{"back at 90 %", 270, MovementWest},
                           TCase{"on, after going back from 40 %", 140, MovementWest, true},
                           TCase{"turning, after going back from 40 %", 140, MovementNorth, true}}) {
        TCreatureMovementTween tween;
        tween.startMovement(0, StepMs, s_Origin, MovementEast, 0, 0, 1);
        if (c.m_BackFirst) {
            // Back at 40 % of the step east, then on from the field it left, 20 ms later.
            tween.update(120);
            tween.startMovement(120, 120 + StepMs, tween.getDestination(), MovementWest, 0, 0, 1);
        }
        tween.update(c.m_NextStart);
        worldmap::TWorldMapSubfieldCoordinate last = drawnAt(tween);
        tween.startMovement(c.m_NextStart, c.m_NextStart + StepMs, tween.getDestination(), c.m_NextDirection, 0, 0, 1);
        const worldmap::TWorldMapSubfieldCoordinate goal = tween.getDestination().toSubfieldCoordinate({0, 0, 0});
        const auto distanceToGoal = [&goal](const worldmap::TWorldMapSubfieldCoordinate &Drawn) {
            return std::abs(goal.getX() - Drawn.getX()) + std::abs(goal.getY() - Drawn.getY());
        };
        for (qint64 time = c.m_NextStart; time <= c.m_NextStart + StepMs; ++time) {
            tween.update(time);
            const worldmap::TWorldMapSubfieldCoordinate drawn = drawnAt(tween);
            // One sub-field of truncation either way; a jump is several.
            EXPECT_LE(std::abs(drawn.getX() - last.getX()) + std::abs(drawn.getY() - last.getY()), 2)
                << c.m_Label << " at " << time << " ms";
            EXPECT_LE(distanceToGoal(drawn), distanceToGoal(last) + 1) << c.m_Label << " went back at " << time << " ms";
            // The last sub-field is truncated away in the last thirty-second of the time at most,
            // or, going back less than a field, in the time of its last sub-field.
            const double fields = std::min(tween.getDistanceFactor(), 1.0);
            if (time < c.m_NextStart + StepMs - static_cast<qint64>(StepMs / (32 * fields))) {
                EXPECT_NE(drawn, goal) << c.m_Label << " arrived early, at " << time << " ms";
            }
            last = drawn;
        }
        EXPECT_EQ(last, goal) << c.m_Label;
    }
}

// A step drawn ahead of the world that the world takes at another speed than the one it was drawn
// at: given a new end, the creature goes on from where it is drawn, never back, and arrives then,
// no sooner; a step that carries half a field of the one before keeps carrying it.
TEST(TCreatureMovementTweenTest, aStepGivenANewEndShouldGoOnFromWhereItIsDrawnAndArriveThen)
{
    struct TCase
    {
        const char *m_Label;
        qint64 m_At;
        qint64 m_NewEnd;
        bool m_Chained = false;
    };
    for (const TCase &c : {TCase{"slowed at 40 %", 120, 600}, TCase{"slowed at 90 %", 270, 900},
                           TCase{"hastened at 40 %", 120, 200}, TCase{"slowed, carrying half a field", 120, 600, true}}) {
        TCreatureMovementTween tween;
        if (c.m_Chained) {
            tween.startMovement(-150, 150, {99, 100, 7}, MovementEast, 0, 0, 1);
            tween.update(0);
        }
        tween.startMovement(0, 300, s_Origin, MovementEast, 0, 0, 1);
        const double factor = tween.getDistanceFactor();
        tween.update(c.m_At);
        worldmap::TWorldMapSubfieldCoordinate last = drawnAt(tween);
        tween.changeEndTime(c.m_At, c.m_NewEnd);
        EXPECT_EQ(tween.getEndTime(), c.m_NewEnd) << c.m_Label;
        EXPECT_DOUBLE_EQ(tween.getDistanceFactor(), factor) << c.m_Label;
        for (qint64 time = c.m_At; time <= c.m_NewEnd; ++time) {
            tween.update(time);
            const worldmap::TWorldMapSubfieldCoordinate drawn = drawnAt(tween);
            // One sub-field of truncation; a jump or a step back is more.
            EXPECT_GE(drawn.getX(), last.getX()) << c.m_Label << " went back at " << time << " ms";
            EXPECT_LE(drawn.getX() - last.getX(), 2) << c.m_Label << " jumped at " << time << " ms";
            EXPECT_EQ(tween.hasArrived(), time >= c.m_NewEnd) << c.m_Label << " at " << time << " ms";
            last = drawn;
        }
        EXPECT_EQ(last, tween.getDestination().toSubfieldCoordinate({0, 0, 0})) << c.m_Label;
    }
    // Nothing left to change: a step that has ended, or a new end already past.
    for (const qint64 newEnd : {qint64(100), qint64(600)}) {
        TCreatureMovementTween tween;
        tween.startMovement(0, 300, s_Origin, MovementEast, 0, 0, 1);
        const qint64 at = newEnd == 100 ? 150 : 300;
        tween.update(at);
        tween.changeEndTime(at, newEnd);
        EXPECT_EQ(tween.getEndTime(), 300) << newEnd;
    }
}

TEST(TCreatureMovementTweenTest, stopShouldFreezeOnTheFieldTheModeStoresTheCreatureOn)
{
    for (const qint32 mode : {0, 1}) {
        TCreatureMovementTween tween;
        tween.startMovement(0, 200, s_Origin, MovementEast, 0, 0, mode);
        tween.update(60);
        tween.stopMovement();
        EXPECT_TRUE(tween.isFinished() == (mode == 1)) << mode;
        EXPECT_DOUBLE_EQ(tween.getProgress(), mode == 1 ? 1.0 : 0.0) << mode;
        EXPECT_EQ(tween.getEndTime(), 60) << mode;
    }
}

TEST(TCreatureMovementTweenTest, elevationShouldSwitchAtTheMiddleOfTheStep)
{
    TCreatureMovementTween tween;
    tween.startMovement(0, 200, s_Origin, MovementNorth, 8, 16, 1);
    tween.update(99);
    EXPECT_EQ(tween.getCurrentElevation(), 8);
    tween.update(100);
    EXPECT_EQ(tween.getCurrentElevation(), 16);
}

} // namespace
} // namespace velmo::creatures
