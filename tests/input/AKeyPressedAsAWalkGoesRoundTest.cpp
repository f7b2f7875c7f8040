#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>
#include <gtest/gtest.h>
#include "input/actions/TMovementIntentDirection.h"
#include "input/actions/TMovementIntentStop.h"
#include "input/actions/TMovementIntentTargetCoordinate.h"
#include "TWalkingOnTheWorldsClock.h"

namespace velmo::input {
namespace {

using namespace test;

/// A walk to a clicked field, and a creature that steps onto its way as the world is about to
/// step there: the world refuses the step, and the walk goes round from where the world has the
/// player. A moment after the client heard of the refusal the player presses an arrow for less than
/// the keyboard's delay.
struct TPressAsTheWalkGoesRound
{
    /// How long after the client heard of the refusal the arrow is pressed.
    qint64 m_PressedAfterMs;
    /// How long it is held.
    qint64 m_HeldMs;
};

class TAKeyPressedAsAWalkGoesRoundTest
    : public TWalkingOnTheWorldsClock,
      public ::testing::WithParamInterface<std::tuple<TPressAsTheWalkGoesRound, TWorldsClock>>
{
protected:
    TAKeyPressedAsAWalkGoesRoundTest() : TWalkingOnTheWorldsClock(std::get<1>(GetParam())) {}
    const TPressAsTheWalkGoesRound &row() const { return std::get<0>(GetParam()); }
};

/// The steps of the messages sent since the given count of them: a path counts each of its steps.
std::size_t stepsIn(const std::vector<TSent> &Sent, std::size_t SentBefore)
{
    std::size_t steps = 0;
    for (std::size_t sent = SentBefore; sent < Sent.size(); ++sent) {
        steps += Sent[sent].m_Kind > PathSent ? static_cast<std::size_t>(Sent[sent].m_Kind - PathSent)
                 : Sent[sent].m_Kind > 0      ? 1u
                                              : 0u;
    }
    return steps;
}

// One press walks one step, from where the world has the player once it has stopped the walk
// round, whichever field the character was drawn on as the key went down.
TEST_P(TAKeyPressedAsAWalkGoesRoundTest, onePressShouldWalkOneStep)
{
    runUntil(1000);
    bool came = false;
    m_OnServerStep = [&] {
        if (!came && m_ServerPosition.getX() == 103) {
            came = true;
            standOnTheWay({104, 100, 7}, now(), now() + 3000);
        }
    };
    click(116, 100);
    ASSERT_TRUE(runUntilThat([&] { return m_SnapBacksDelivered > 0; })) << "no refusal";
    runUntil(now() + row().m_PressedAfterMs);
    const std::size_t sentBefore = m_Sent.size();
    const TWorldMapCoordinate worldBefore = m_ServerPosition;
    intend(std::make_shared<TMovementIntentDirection>(0));
    runUntil(now() + row().m_HeldMs);
    intend(std::make_shared<TMovementIntentStop>());
    const TWorldMapCoordinate end = standingField();
    EXPECT_EQ(stepsIn(m_Sent, sentBefore), 1u)
        << "steps sent after the press; the world went from " << worldBefore.getX() << "," << worldBefore.getY()
        << " to " << end.getX() << "," << end.getY() << ", sent at " << ::testing::PrintToString(stepsSentSince(sentBefore));
    EXPECT_EQ(shownAt(), end);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, TAKeyPressedAsAWalkGoesRoundTest,
    ::testing::Combine(::testing::Values(TPressAsTheWalkGoesRound{0, 100}, TPressAsTheWalkGoesRound{10, 100},
                                         TPressAsTheWalkGoesRound{20, 100}, TPressAsTheWalkGoesRound{30, 200},
                                         TPressAsTheWalkGoesRound{50, 200}, TPressAsTheWalkGoesRound{80, 100},
                                         TPressAsTheWalkGoesRound{120, 200}, TPressAsTheWalkGoesRound{200, 100}),
                       ::testing::Values(TWorldsClock{"delayed50_late5", 50, 5, false})),
    [](const ::testing::TestParamInfo<std::tuple<TPressAsTheWalkGoesRound, TWorldsClock>> &Info) {
        return "pressed" + std::to_string(std::get<0>(Info.param).m_PressedAfterMs) + "msAfter_held" +
               std::to_string(std::get<0>(Info.param).m_HeldMs) + "ms_" + std::get<1>(Info.param).m_Name;
    });

} // namespace
} // namespace velmo::input
