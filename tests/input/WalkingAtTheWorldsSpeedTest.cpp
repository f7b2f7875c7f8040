#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>
#include <gtest/gtest.h>
#include "TGridDrawnPhase.h"
#include "TWalkingAtTheWorldsSpeed.h"

namespace velmo::input {
namespace {

using namespace test;

/// The world changes the player's speed during a walk, as many steps into it as the row says: a
/// haste or a slowing, as it tells the client in order with its moves.
struct TSpeedChange
{
    TWorldsClock m_Clock;
    EWalk m_Walk;
    double m_Factor;
    std::size_t m_AfterSteps;
};

void PrintTo(const TSpeedChange &Change, std::ostream *pStream)
{
    *pStream << Change.m_Clock.m_Name << "_" << walkName(Change.m_Walk) << "_x" << Change.m_Factor << "_after"
             << Change.m_AfterSteps;
}

class TSpeedChangeTest : public TWalkingAtTheWorldsSpeed, public ::testing::WithParamInterface<TSpeedChange>
{
protected:
    TSpeedChangeTest() : TWalkingAtTheWorldsSpeed(GetParam().m_Clock) {}
};

TEST_P(TSpeedChangeTest, theWalkShouldKeepTheNewPaceAndEndWhereThePlayerAsked)
{
    runUntil(1000);
    const double factor = GetParam().m_Factor;
    const std::size_t movesBefore =
        walk(GetParam().m_Walk, GetParam().m_AfterSteps, [this, factor] { changeThePlayersSpeed(factor); });
    expectEveryGapAtTheWorldsPace(movesBefore);
    expectTheStepsDrawnAtTheWorldsPace(movesBefore);
}

std::vector<TSpeedChange> speedChanges()
{
    std::vector<TSpeedChange> changes;
    for (const TWorldsClock &clock : {TWorldsClock{"local_late5", 0, 5, false}, TWorldsClock{"delayed100_late5", 100, 5, false},
                                      TWorldsClock{"delayed100_lateAtRandom_jitter40", 100, 50, true, 40},
                                      TWorldsClock{"delayed250_late5", 250, 5, false},
                                      TWorldsClock{"delayed250_lateAtRandom", 250, 50, true}}) {
        for (const EWalk walk : {EWalk::Click16, EWalk::Click40, EWalk::HeldKey}) {
            for (const double factor : {1.3, 2.0, 0.7, 0.5, 0.3}) {
                // Five steps in: the walk has measured the line and sent a stretch ahead.
                changes.push_back({clock, walk, factor, 5});
            }
        }
    }
    return changes;
}

INSTANTIATE_TEST_SUITE_P(Speeds, TSpeedChangeTest, ::testing::ValuesIn(speedChanges()),
                         [](const ::testing::TestParamInfo<TSpeedChange> &Info) {
                             return std::string(Info.param.m_Clock.m_Name) + "_" + walkName(Info.param.m_Walk) + "_x" +
                                    std::to_string(static_cast<int>(Info.param.m_Factor * 10)) + "_after" +
                                    std::to_string(Info.param.m_AfterSteps);
                         });

/// The world changes the player's speed late in one of its steps: the client has drawn the step
/// after it at the old speed, which the world takes at the new one, and hears of the change while
/// it draws it.
struct TLateSpeedChange
{
    TWorldsClock m_Clock;
    double m_Factor;
};

void PrintTo(const TLateSpeedChange &Change, std::ostream *pStream)
{
    *pStream << Change.m_Clock.m_Name << "_x" << Change.m_Factor;
}

class TDrawnPhaseAfterASpeedChangeTest : public TWalkingAtTheWorldsSpeed,
                                         public ::testing::WithParamInterface<TLateSpeedChange>
{
protected:
    TDrawnPhaseAfterASpeedChangeTest() : TWalkingAtTheWorldsSpeed(GetParam().m_Clock) {}
};

TEST_P(TDrawnPhaseAfterASpeedChangeTest, theCharacterShouldBeDrawnInPhaseWithTheWorldAStepOrTwoLaterAndNeverStand)
{
    runUntil(1000);
    const std::size_t movesBefore = m_ServerMoves.size();
    const std::size_t drawnBefore = m_DrawnSteps.size();
    click(116, 100);
    ASSERT_TRUE(runUntilThat([&] { return m_ServerMoves.size() == movesBefore + 5; })) << "the world's fifth step";
    runUntil(now() + StepMs - 50);
    const qint64 changedAt = now();
    changeThePlayersSpeed(GetParam().m_Factor);
    expectToEndOn({116, 100, 7});

    std::vector<TGridWorldStep> world;
    for (std::size_t move = movesBefore; move < m_ServerMoves.size() && move < m_MovesHeardAt.size(); ++move) {
        world.push_back({m_ServerMoves[move], {}, m_WorldStepsBegun[move].m_To, m_WorldStepsBegun[move].m_StepTime,
                         0, 0, m_MovesHeardAt[move], {}, 0});
    }
    std::vector<TGridDrawnStep> drawn;
    for (std::size_t step = drawnBefore; step < m_DrawnSteps.size(); ++step) {
        drawn.push_back({m_DrawnSteps[step].first, m_DrawnSteps[step].second});
    }
    const TWorldsClock &clock = GetParam().m_Clock;
    const qint64 latenessSpread = clock.m_LateAtRandom ? clock.m_LateMs : clock.m_TickMs;
    EXPECT_EQ(TGridDrawnPhase({clock.m_DelayEachWay, clock.m_JitterMs, latenessSpread}, changedAt, world, drawn, m_Stands, false)
                  .judge(),
              "");
}

std::vector<TLateSpeedChange> lateSpeedChanges()
{
    std::vector<TLateSpeedChange> changes;
    for (const TWorldsClock &clock : {TWorldsClock{"delayed100_late5", 100, 5, false},
                                      TWorldsClock{"delayed250_late5", 250, 5, false},
                                      TWorldsClock{"delayed100_lateAtRandom_jitter40", 100, 50, true, 40}}) {
        // Slowed to 600 ms a step, and to a third of the speed.
        for (const double factor : {0.5, 0.3}) {
            changes.push_back({clock, factor});
        }
    }
    return changes;
}

INSTANTIATE_TEST_SUITE_P(Speeds, TDrawnPhaseAfterASpeedChangeTest, ::testing::ValuesIn(lateSpeedChanges()),
                         [](const ::testing::TestParamInfo<TLateSpeedChange> &Info) {
                             return std::string(Info.param.m_Clock.m_Name) + "_x" +
                                    std::to_string(static_cast<int>(Info.param.m_Factor * 10));
                         });

/// Ground of another speed across the way: the walk enters it and leaves it again.
struct TBand
{
    const char *m_Name;
    quint16 m_Waypoints;
};

class TGroundBandTest : public TWalkingAtTheWorldsSpeed,
                        public ::testing::WithParamInterface<std::tuple<TWorldsClock, EWalk, TBand>>
{
protected:
    TGroundBandTest() : TWalkingAtTheWorldsSpeed(std::get<0>(GetParam())) {}
};

TEST_P(TGroundBandTest, theWalkShouldKeepThePaceOfEachGroundAndEndWhereThePlayerAsked)
{
    runUntil(1000);
    // Beyond the part of the map the client holds at the start, across the way of both walks.
    layBand(110, 114, std::get<2>(GetParam()).m_Waypoints);
    const std::size_t movesBefore = walk(std::get<1>(GetParam()), 0, [] {});
    expectEveryGapAtTheWorldsPace(movesBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Grounds, TGroundBandTest,
    ::testing::Combine(::testing::Values(TWorldsClock{"local_late5", 0, 5, false},
                                         TWorldsClock{"delayed100_late5", 100, 5, false},
                                         TWorldsClock{"delayed250_late5", 250, 5, false},
                                         TWorldsClock{"delayed250_lateAtRandom_jitter40", 250, 50, true, 40}),
                       ::testing::Values(EWalk::Click16, EWalk::HeldKey),
                       ::testing::Values(TBand{"slower", 250}, TBand{"muchSlower", 300}, TBand{"faster", 100})),
    [](const ::testing::TestParamInfo<std::tuple<TWorldsClock, EWalk, TBand>> &Info) {
        return std::string(std::get<0>(Info.param).m_Name) + "_" + walkName(std::get<1>(Info.param)) + "_" +
               std::get<2>(Info.param).m_Name;
    });

} // namespace
} // namespace velmo::input
