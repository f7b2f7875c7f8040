#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>
#include <gtest/gtest.h>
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
