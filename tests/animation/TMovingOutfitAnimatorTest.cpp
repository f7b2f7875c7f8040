/*
 * Checks how a moving outfit's phase length follows the duration of a step, and how phases are
 * counted from the step's start. setStepDuration takes the step's length and a time and fixes the
 * phase length; update then takes absolute times and sets the phase and the progress within it.
 */
#include <stdexcept>
#include <gtest/gtest.h>
#include "animation/TMovingOutfitAnimator.h"

using velmo::animation::TMovingOutfitAnimator;

namespace {

struct TStepCase
{
    qint64 m_StepDuration;
    qint64 m_PhaseDuration;
};
void PrintTo(const TStepCase &c, std::ostream *os) { *os << "step " << c.m_StepDuration; }

class TMovingOutfitPhaseDurationTest : public ::testing::TestWithParam<TStepCase> {};

} // namespace

TEST_P(TMovingOutfitPhaseDurationTest, phaseDurationShouldFollowTheStepWithinTheCycleBounds)
{
    TMovingOutfitAnimator animator(4, 280, 720);
    animator.setStepDuration(GetParam().m_StepDuration, 0);
    EXPECT_EQ(animator.getPhaseDuration(), GetParam().m_PhaseDuration);
}

// The step is spread over 4 phases, with the cycle held between 280 and 720: 600 gives 150, 200 is
// raised to 280 / 4 = 70 and 800 is cut to 720 / 4 = 180.
INSTANTIATE_TEST_SUITE_P(Steps, TMovingOutfitPhaseDurationTest, ::testing::Values(
    TStepCase{0, 70}, TStepCase{200, 70}, TStepCase{600, 150}, TStepCase{800, 180}, TStepCase{1000, 180},
    TStepCase{2000, 180}));

TEST(TMovingOutfitAnimatorTest, updateShouldCountPhasesFromTheStepStart)
{
    TMovingOutfitAnimator animator(4, 280, 720);
    animator.setStepDuration(600, 1000); // 150 ms per phase
    // 900 lies before the step and stays at phase 0; 1600 is 600 ms in, four phases on, and wraps
    // to 0.
    for (const auto &[time, phase] : {std::pair<qint64, quint32>{900, 0}, {1149, 0}, {1150, 1}, {1450, 3}, {1600, 0}}) {
        animator.update(time);
        EXPECT_EQ(animator.getCurrentPhase(), phase) << time;
    }
}

TEST(TMovingOutfitAnimatorTest, aSpeedChangeShouldContinueFromTheShownPhase)
{
    TMovingOutfitAnimator animator(4, 280, 720);
    animator.setStepDuration(600, 0);
    animator.update(375); // phase 2, half way through it
    ASSERT_EQ(animator.getCurrentPhase(), 2u);
    ASSERT_DOUBLE_EQ(animator.getLastPhaseProgress(), 0.5);

    animator.setStepDuration(400, 375); // 100 ms per phase: offset 2 x 100 + 50
    animator.update(375);
    EXPECT_EQ(animator.getCurrentPhase(), 2u);
    // 250 + 50 ms makes 300, the start of phase 3.
    animator.update(425);
    EXPECT_EQ(animator.getCurrentPhase(), 3u);
}

TEST(TMovingOutfitAnimatorTest, phaseCountsOutsideTheCycleShouldNotDivideByZero)
{
    EXPECT_THROW(TMovingOutfitAnimator(0, 280, 720), std::invalid_argument);

    // In whole milliseconds 280 / 400 is 0, so the phase length needs a floor of 1.
    TMovingOutfitAnimator many(400, 280, 720);
    EXPECT_EQ(many.getPhaseDuration(), 1);
    many.update(1000);
    EXPECT_LT(many.getCurrentPhase(), 400u);
    EXPECT_THROW(many.setPhaseCount(0), std::invalid_argument);
}
