#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>
#include <gtest/gtest.h>
#include "input/actions/TMovementIntentTargetCoordinate.h"
#include "TWalkingOnTheWorldsClock.h"

namespace velmo::input {
namespace {

using namespace test;

/// A click back along the row a walk east to (106, 100) came, some fields behind the field the
/// character is drawn on, at a moment of one of its last steps: on the map, or on the minimap.
struct TWayBack
{
    const char *m_Name;
    qint32 m_FieldsBack;
    /// The step the character is drawn in: 0 the last, onto (106, 100), 1 the one before.
    qint32 m_StepsBeforeTheEnd;
    /// Quarters of that step after the character drawn began it.
    int m_Quarter;
    bool m_OnTheMinimap = false;
};

void PrintTo(const TWayBack &Row, std::ostream *pStream)
{
    *pStream << Row.m_Name;
}

/// Once the world has begun the last step sent, the new way is planned from where the steps sent
/// end, and leads back over the field the character stands or is drawn on: the player's own field
/// is no obstacle to the player's walk, and the world walks straight back along the row.
class TWayBackOverThePlayersFieldTest : public TWalkingOnTheWorldsClock,
                                        public ::testing::WithParamInterface<std::tuple<TWayBack, TWorldsClock>>
{
protected:
    TWayBackOverThePlayersFieldTest() : TWalkingOnTheWorldsClock(std::get<1>(GetParam())) {}
    const TWayBack &row() const { return std::get<0>(GetParam()); }
};

TEST_P(TWayBackOverThePlayersFieldTest, theWorldShouldWalkStraightBackToTheFieldClicked)
{
    runUntil(1000);
    std::vector<TWorldMapCoordinate> worldFields;
    m_OnServerStep = [&] { worldFields.push_back(m_ServerPosition); };
    click(106, 100);
    const qint32 stepOnto = 106 - row().m_StepsBeforeTheEnd;
    ASSERT_TRUE(runUntilThat([&] { return m_pPlayer->getPosition().getX() == stepOnto; })) << "no walk east";
    runUntil(now() + row().m_Quarter * StepMs / 4);
    const TWorldMapCoordinate back(m_pPlayer->getPosition().getX() - row().m_FieldsBack, 100, 7);
    intend(std::make_shared<TMovementIntentTargetCoordinate>(shared::TCoordinate(back.getX(), back.getY(), 7),
                                                             row().m_OnTheMinimap ? 0 : 1));
    EXPECT_TRUE(runUntilThat([&] { return m_ServerPosition == back && isSettled(); }, 20000))
        << "the world has the player on " << m_ServerPosition.getX() << "," << m_ServerPosition.getY();
    EXPECT_EQ(standingField(), back);
    EXPECT_EQ(shownAt(), back);
    EXPECT_LE(timesOf(StopSent).size(), 1u) << "stops";
    for (const TWorldMapCoordinate &field : worldFields) {
        EXPECT_EQ(field.getY(), 100) << "the world stepped off the row onto " << field.getX() << "," << field.getY();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Moments, TWayBackOverThePlayersFieldTest,
    ::testing::Combine(::testing::Values(TWayBack{"oneBack_lateInTheStepBefore", 1, 1, 3},
                                         TWayBack{"twoBack_asTheStepBeforeBegins", 2, 1, 0},
                                         TWayBack{"twoBack_midTheStepBefore", 2, 1, 2},
                                         TWayBack{"twoBack_lateInTheStepBefore", 2, 1, 3},
                                         TWayBack{"threeBack_lateInTheStepTwoBefore", 3, 2, 3},
                                         TWayBack{"fourBack_asTheLastStepBegins", 4, 0, 0},
                                         TWayBack{"minimap_twoBack_lateInTheStepBefore", 2, 1, 3, true},
                                         TWayBack{"minimap_threeBack_midTheStepBefore", 3, 1, 2, true}),
                       ::testing::Values(TWorldsClock{"local_late5", 0, 5, false},
                                         TWorldsClock{"delayed50_late5", 50, 5, false},
                                         TWorldsClock{"delayed100_late5", 100, 5, false},
                                         TWorldsClock{"delayed250_late5", 250, 5, false},
                                         TWorldsClock{"delayed250_lateAtRandom_jitter40", 250, 50, true, 40})),
    [](const ::testing::TestParamInfo<std::tuple<TWayBack, TWorldsClock>> &Info) {
        return std::string(std::get<0>(Info.param).m_Name) + "_" + std::get<1>(Info.param).m_Name;
    });

} // namespace
} // namespace velmo::input
