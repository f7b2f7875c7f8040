#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>
#include <gtest/gtest.h>
#include "input/actions/TMovementIntentDirection.h"
#include "input/actions/TMovementIntentStop.h"
#include "TWalkingOnTheWorldsClock.h"

namespace velmo::input {
namespace {

using namespace test;

/// Diagonal steps against a world that takes each at three times a straight step's time: a held
/// diagonal key, and click-walks whose only way leads diagonally.
class TWalkingDiagonally : public TWalkingOnTheWorldsClock
{
protected:
    /// A diagonal step onto the worlds' ground takes three times a straight one.
    static constexpr qint64 DiagonalStepMs = 3 * StepMs;

    explicit TWalkingDiagonally(const TWorldsClock &Clock) : TWalkingOnTheWorldsClock(Clock) {}

    /// Every step of the world since the given count of them within the time of the step before,
    /// the world's lateness, and 15 per cent of that step more.
    void expectEveryGapWithinTheStepBefore(std::size_t MovesBefore) const
    {
        const TWorldsClock &clock = worldsClock();
        const qint64 lateness = clock.m_LateMs + clock.m_TickMs;
        for (std::size_t move = MovesBefore + 1; move < m_ServerMoves.size(); ++move) {
            const qint64 stepTime = m_WorldStepsBegun[move - 1].m_StepTime;
            const qint64 gap = m_ServerMoves[move] - m_ServerMoves[move - 1];
            EXPECT_LE(gap * 100, stepTime * 115 + lateness * 100)
                << "the world's step " << move - MovesBefore + 1 << " came " << gap
                << " ms after the one before, which took " << stepTime << " ms, at " << m_ServerMoves[move] << " ms";
        }
    }
    /// Every field drawn since the given count of them is drawn no sooner before the world steps
    /// onto it than the way there, the line's jitter and the world's lateness, which the walk cannot
    /// know ahead, and a few frames more: the drawing walks at the world's pace, not ahead of it.
    void expectEveryFieldDrawnAtTheWorldsPace(std::size_t DrawnBefore, std::size_t MovesBefore) const
    {
        const TWorldsClock &clock = worldsClock();
        const qint64 mostAhead = clock.m_DelayEachWay + clock.m_JitterMs + clock.m_LateMs + clock.m_TickMs + AFewFramesMs;
        for (std::size_t drawn = DrawnBefore; drawn < m_DrawnSteps.size(); ++drawn) {
            const TWorldMapCoordinate &field = m_DrawnSteps[drawn].second;
            const auto onto = std::find_if(m_WorldStepsBegun.begin() + static_cast<std::ptrdiff_t>(MovesBefore),
                                           m_WorldStepsBegun.end(),
                                           [&field](const TWorldStepBegun &Step) { return Step.m_To == field; });
            ASSERT_NE(onto, m_WorldStepsBegun.end())
                << "drawn onto " << field.getX() << "," << field.getY() << ", where the world never stepped";
            const qint64 worldAt = m_ServerMoves[static_cast<std::size_t>(onto - m_WorldStepsBegun.begin())];
            EXPECT_LE(worldAt - m_DrawnSteps[drawn].first, mostAhead)
                << "drawn onto " << field.getX() << "," << field.getY() << " at " << m_DrawnSteps[drawn].first
                << " ms, the world steps onto it at " << worldAt << " ms";
        }
    }
    /// The walk aims its steps at the world a little early, and draws at its frames.
    static constexpr qint64 AFewFramesMs = 100;
    virtual const TWorldsClock &worldsClock() const = 0;
};

/// The move of a direction (0 north, clockwise to 7 north-west).
TStep stepOfDirection(int Direction)
{
    static constexpr TStep steps[] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
    return steps[Direction];
}

/// A diagonal key held for six seconds.
class THeldDiagonalKeyTest : public TWalkingDiagonally,
                             public ::testing::WithParamInterface<std::tuple<TWorldsClock, int>>
{
protected:
    THeldDiagonalKeyTest() : TWalkingDiagonally(std::get<0>(GetParam())) {}
    const TWorldsClock &worldsClock() const override { return std::get<0>(GetParam()); }
    int direction() const { return std::get<1>(GetParam()); }
};

TEST_P(THeldDiagonalKeyTest, theWorldAndTheDrawingShouldWalkTheDiagonalAtTheWorldsPace)
{
    const TStep way = stepOfDirection(direction());
    m_DrawnWay = testsupport::TDrawnWay(way.m_Dx, way.m_Dy);
    runUntil(1000);
    const std::size_t movesBefore = m_ServerMoves.size();
    const std::size_t drawnBefore = m_DrawnSteps.size();
    intend(std::make_shared<TMovementIntentDirection>(direction()));
    runUntil(now() + 6000);
    const TWorldMapCoordinate released = m_pPlayer->getPosition();
    intend(std::make_shared<TMovementIntentStop>());
    const TWorldMapCoordinate end = standingField();
    expectToEndOn(end);

    EXPECT_EQ(timesOf(StopSent), std::vector<qint64>{}) << "stops";
    TWorldMapCoordinate from(100, 100, 7);
    for (std::size_t move = movesBefore; move < m_WorldStepsBegun.size(); ++move) {
        const TWorldMapCoordinate to = m_WorldStepsBegun[move].m_To;
        EXPECT_TRUE(to.getX() - from.getX() == way.m_Dx && to.getY() - from.getY() == way.m_Dy)
            << "the world steps " << from.getX() << "," << from.getY() << " -> " << to.getX() << "," << to.getY()
            << " at " << m_ServerMoves[move] << " ms";
        from = to;
    }
    // The key's repeat may have asked for the field after the one drawn as it was let go.
    const qint32 beyond = (end.getX() - released.getX()) * way.m_Dx;
    EXPECT_TRUE((beyond == 0 || beyond == 1) && end.getY() - released.getY() == beyond * way.m_Dy)
        << "the world ends on " << end.getX() << "," << end.getY() << ", the key let go drawn on " << released.getX()
        << "," << released.getY();
    const TPace pace = paceSince(movesBefore);
    ASSERT_GE(pace.m_Moves.size(), 6u) << "the world's steps";
    expectEveryGapWithinTheStepBefore(movesBefore);
    if (!worldsClock().m_LateAtRandom && worldsClock().m_TickMs == 0) {
        EXPECT_LE(pace.m_Median * 100, (DiagonalStepMs + worldsClock().m_LateMs) * 103) << "median step of the hold";
    }
    expectEveryFieldDrawnAtTheWorldsPace(drawnBefore, movesBefore);
}

const TWorldsClock DiagonalWorlds[] = {TWorldsClock{"local_late5", 0, 5, false},
                                       TWorldsClock{"delayed150_late5", 150, 5, false},
                                       TWorldsClock{"delayed200_late5", 200, 5, false},
                                       TWorldsClock{"delayed250_late5", 250, 5, false},
                                       TWorldsClock{"delayed250_lateAtRandom_jitter40", 250, 50, true, 40},
                                       TWorldsClock{"delayed150_onTicksOf50", 150, 0, false, 0, 50},
                                       TWorldsClock{"delayed150_late5_slowFrames", 150, 5, false, 0, 0, 10}};

std::string diagonalKeyName(const ::testing::TestParamInfo<std::tuple<TWorldsClock, int>> &Info)
{
    static const char *const ways[] = {"", "northEast", "", "southEast", "", "southWest", "", "northWest"};
    return std::string(std::get<0>(Info.param).m_Name) + "_" + ways[std::get<1>(Info.param)];
}

INSTANTIATE_TEST_SUITE_P(Worlds, THeldDiagonalKeyTest,
                         ::testing::Combine(::testing::ValuesIn(DiagonalWorlds), ::testing::Values(1, 3, 5, 7)),
                         diagonalKeyName);

/// Walls all round a corridor from 94,100 east to 100,100, north-east to 105,95 and east to
/// 112,95: the only way between its ends leads five steps diagonally.
class TDiagonalWayTest : public TWalkingDiagonally, public ::testing::WithParamInterface<TWorldsClock>
{
protected:
    TDiagonalWayTest() : TWalkingDiagonally(GetParam())
    {
        layWalls([](const TWorldMapCoordinate &Field) {
            const qint32 x = Field.getX();
            const qint32 y = Field.getY();
            const bool corridor = (y == 100 && x >= 94 && x <= 100) || (x + y == 200 && x >= 100 && x <= 105) ||
                                  (y == 95 && x >= 105 && x <= 112);
            return !corridor && x >= 90 && x <= 116 && y >= 90 && y <= 104;
        });
    }
    const TWorldsClock &worldsClock() const override { return GetParam(); }

    /// Walks to the field through the corridor: Steps steps of the world, at its pace, each drawn
    /// at it.
    void expectToWalkTheCorridorTo(const TWorldMapCoordinate &Field, std::size_t Steps, int SignX, int SignY)
    {
        const std::size_t movesBefore = m_ServerMoves.size();
        const std::size_t drawnBefore = m_DrawnSteps.size();
        const std::size_t sentBefore = m_Sent.size();
        m_DrawnWay = testsupport::TDrawnWay(SignX, SignY);
        click(Field.getX(), Field.getY());
        expectToEndOn(Field);
        EXPECT_EQ(m_ServerMoves.size() - movesBefore, Steps) << "the world's steps";
        std::size_t stretches = 0;
        for (std::size_t sent = sentBefore; sent < m_Sent.size(); ++sent) {
            stretches += m_Sent[sent].m_Kind > PathSent ? 1 : 0;
        }
        EXPECT_GE(stretches, 2u) << "stretches";
        expectEveryGapWithinTheStepBefore(movesBefore);
        expectEveryFieldDrawnAtTheWorldsPace(drawnBefore, movesBefore);
    }
};

TEST_P(TDiagonalWayTest, theWalksThereAndBackShouldKeepTheWorldsPaceAndNeverStepBack)
{
    runUntil(1000);
    expectToWalkTheCorridorTo({112, 95, 7}, 12, 1, -1);
    runUntil(now() + 500);
    expectToWalkTheCorridorTo({94, 100, 7}, 18, -1, 1);
    EXPECT_EQ(timesOf(StopSent), std::vector<qint64>{}) << "stops";
}

INSTANTIATE_TEST_SUITE_P(Worlds, TDiagonalWayTest, ::testing::ValuesIn(DiagonalWorlds), clockName);

} // namespace
} // namespace velmo::input
