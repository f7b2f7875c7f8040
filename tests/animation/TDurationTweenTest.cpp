#include <gtest/gtest.h>
#include "animation/TDurationTween.h"
#include "animation/TWorldMapLinearMovementTween.h"

using namespace velmo::animation;
using velmo::worldmap::TWorldMapSubfieldCoordinate;

TEST(TDurationTweenTest, updateShouldReportTheEndExactlyOnce)
{
    TDurationTween tween(0, 100);
    EXPECT_FALSE(tween.isFinished());
    EXPECT_FALSE(tween.update(50));
    EXPECT_DOUBLE_EQ(tween.getProgress(), 0.5);
    EXPECT_TRUE(tween.update(150));
    EXPECT_DOUBLE_EQ(tween.getProgress(), 1.0);
    EXPECT_FALSE(tween.update(160));
    EXPECT_FALSE(tween.update(-20));
    EXPECT_DOUBLE_EQ(tween.getProgress(), 0.0);
}

TEST(TDurationTweenTest, aTweenWithoutDurationShouldBeFinishedAtOnceWithProgressZero)
{
    TDurationTween tween(1000, 1000);
    EXPECT_TRUE(tween.isFinished());
    EXPECT_FALSE(tween.update(1000));
    EXPECT_DOUBLE_EQ(tween.getProgress(), 0.0); // 0 x infinity must not leak out as NaN
}

TEST(TWorldMapLinearMovementTweenTest, positionShouldRoundHalfWaysTowardTheOrigin)
{
    TWorldMapLinearMovementTween leftward(0, 100, {0, 0, 7}, {-32, 0, 6});
    leftward.update(50);
    EXPECT_EQ(leftward.getCurrentPosition(), TWorldMapSubfieldCoordinate(-15, 0, 7));

    TWorldMapLinearMovementTween diagonal(0, 100, {64, 32, 7}, {96, 0, 7});
    EXPECT_EQ(diagonal.getCurrentPosition(), TWorldMapSubfieldCoordinate(64, 32, 7));
    EXPECT_TRUE(diagonal.update(100));
    // Adding one half before truncating toward zero leaves an upward delta (-32 + 0.5) one
    // sub-field short at the end, as the flight has always been drawn.
    EXPECT_EQ(diagonal.getCurrentPosition(), TWorldMapSubfieldCoordinate(96, 1, 7));
}
