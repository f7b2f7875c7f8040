#include <algorithm>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>
#include <gtest/gtest.h>
#include "TWalkingOnTheWorldsClock.h"

namespace velmo::input {
namespace {

using namespace test;

/// Where the world refuses a click-walk's way a few times from one field, and then lets it on.
struct TRefusalsOnTheWay
{
    const char *m_Name;
    /// The column of the field on the row of (100, 100) that every step is refused from.
    qint32 m_FromX;
    /// How many tries the world refuses there before it walks one.
    int m_Tries;
    /// The first of those refusals (1 the first) of a way the world was sent while it stood: the
    /// walk's first stretch from standing, or the way sent again once the refusal before was heard.
    /// One before it refuses a stretch the world reached while it walked, which may have been a
    /// cancel of that walk for all the walk can tell as its news comes.
    int m_FirstToAStandingWorld;
};

void PrintTo(const TRefusalsOnTheWay &Row, std::ostream *pStream)
{
    *pStream << Row.m_Name;
}

/// The world's line: its delay each way, and whether it answers every ping 50 to 300 ms late, as a
/// busy world does while its moves keep their time.
struct TRefusingWorld
{
    TWorldsClock m_Clock;
    bool m_LatePings;
};

void PrintTo(const TRefusingWorld &World, std::ostream *pStream)
{
    *pStream << World.m_Clock.m_Name << (World.m_LatePings ? "_latePings" : "");
}

/// A click on (116, 100) from (100, 100), and a world that refuses every step from one field of
/// the way a few times, for a reason the client cannot see, and then walks the next. A refusal of
/// a way sent to a world that stood as it came can be nothing but a refusal: the walk goes round
/// from where the world stands as its news comes, a bound of the line and a frame, whatever the
/// pings tell or do not tell yet.
class TRefusalOfAWayToAStandingWorldTest
    : public TWalkingOnTheWorldsClock,
      public ::testing::WithParamInterface<std::tuple<TRefusalsOnTheWay, TRefusingWorld>>
{
protected:
    TRefusalOfAWayToAStandingWorldTest() : TWalkingOnTheWorldsClock(std::get<1>(GetParam()).m_Clock) {}

    const TRefusalsOnTheWay &row() const { return std::get<0>(GetParam()); }
    const TRefusingWorld &world() const { return std::get<1>(GetParam()); }
    /// When the client sent its next message with steps after At; none where it sent none.
    std::optional<qint64> stepsSentAfter(qint64 At) const
    {
        const auto sent = std::find_if(m_Sent.begin(), m_Sent.end(),
                                       [At](const TSent &Sent) { return Sent.m_Kind > 0 && Sent.m_Time >= At; });
        return sent == m_Sent.end() ? std::nullopt : std::optional<qint64>(sent->m_Time);
    }
    /// How long the world stood after the refusal at At, until it tried its next step.
    qint64 standsAfter(qint64 At) const
    {
        std::vector<qint64> tries;
        for (const auto &refusal : m_StepsRefused) {
            tries.push_back(refusal.first);
        }
        tries.insert(tries.end(), m_ServerMoves.begin(), m_ServerMoves.end());
        std::sort(tries.begin(), tries.end());
        const auto next = std::upper_bound(tries.begin(), tries.end(), At);
        return next == tries.end() ? -1 : *next - At;
    }

    /// A frame, and the timer's turn after it.
    static constexpr qint64 NewsReadWithin = 50;
};

TEST_P(TRefusalOfAWayToAStandingWorldTest, theWayRoundShouldLeaveAsTheRefusalIsHeard)
{
    if (world().m_LatePings) {
        // All along: the connection's first ping, before the walk, is answered late too.
        holdPingAnswers(std::numeric_limits<qint64>::max(), 50, 300);
    }
    runUntil(1000);
    m_RefusesEveryStepFrom = TWorldMapCoordinate(row().m_FromX, 100, 7);
    const auto onFrame = m_OnFrame;
    m_OnFrame = [this, onFrame] {
        // The world's next try from that field comes a step after its refusal at the soonest.
        if (static_cast<int>(m_StepsRefused.size()) >= row().m_Tries) {
            m_RefusesEveryStepFrom.reset();
        }
        onFrame();
    };
    click(116, 100);
    // Each refusal takes back the step drawn ahead onto the field refused, and the walk turns again.
    expectToEndOn({116, 100, 7}, 2 * row().m_Tries);
    ASSERT_EQ(static_cast<int>(m_StepsRefused.size()), row().m_Tries) << "refusals";
    const qint64 newsAfter = world().m_Clock.m_DelayEachWay + world().m_Clock.m_JitterMs + NewsReadWithin;
    for (int refusal = row().m_FirstToAStandingWorld; refusal <= row().m_Tries; ++refusal) {
        const qint64 refusedAt = m_StepsRefused[static_cast<std::size_t>(refusal - 1)].first;
        const std::optional<qint64> wayRound = stepsSentAfter(refusedAt);
        ASSERT_TRUE(wayRound) << "nothing sent after refusal " << refusal << " at " << refusedAt << " ms";
        EXPECT_LE(*wayRound - refusedAt, newsAfter)
            << "refusal " << refusal << " at " << refusedAt << " ms: the way round left at " << *wayRound
            << " ms, the world standing " << standsAfter(refusedAt) << " ms";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TRefusalOfAWayToAStandingWorldTest,
    ::testing::Combine(
        ::testing::Values(TRefusalsOnTheWay{"firstStretchFromStanding", 100, 3, 1},
                          // On the field the first stretch ends on, the second on its way.
                          TRefusalsOnTheWay{"onTheWay", 110, 3, 2}),
        ::testing::Values(TRefusingWorld{TWorldsClock{"local_late5", 0, 5, false}, false},
                          TRefusingWorld{TWorldsClock{"delayed100_late5", 100, 5, false}, false},
                          TRefusingWorld{TWorldsClock{"delayed250_late5", 250, 5, false}, false},
                          TRefusingWorld{TWorldsClock{"delayed100_late5", 100, 5, false}, true},
                          TRefusingWorld{TWorldsClock{"delayed250_late5", 250, 5, false}, true},
                          TRefusingWorld{TWorldsClock{"delayed250_lateAtRandom_jitter40", 250, 50, true, 40}, false})),
    [](const ::testing::TestParamInfo<std::tuple<TRefusalsOnTheWay, TRefusingWorld>> &Info) {
        const TRefusingWorld &world = std::get<1>(Info.param);
        return std::string(std::get<0>(Info.param).m_Name) + "_" + world.m_Clock.m_Name +
               (world.m_LatePings ? "_latePings" : "");
    });

/// A click back onto the field the world stands on, one to eight eighths of a step after its refusal
/// of a click-walk's step was heard, the way round on its way and its first step drawn. Some worlds try
/// the next step they are sent as they read it after a refusal; this one keeps a step's wait first,
/// as if it had taken the step it refused. Whether it has begun the way round's first step by then,
/// the walk cannot tell by its pace: where a stop sent at the click reaches the world before it
/// begins that step, the world never steps off the field clicked.
class TBackOntoTheWorldsFieldAfterARefusalTest : public TWalkingOnTheWorldsClock,
                                                 public ::testing::WithParamInterface<std::tuple<int, TWorldsClock>>
{
protected:
    TBackOntoTheWorldsFieldAfterARefusalTest() : TWalkingOnTheWorldsClock(std::get<1>(GetParam())) {}
};

TEST_P(TBackOntoTheWorldsFieldAfterARefusalTest, theWorldShouldStepOffOnlyWhereAStopAtTheClickCouldNotStopIt)
{
    runUntil(1000);
    m_RefusesEveryStepFrom = TWorldMapCoordinate(105, 100, 7);
    click(116, 100);
    ASSERT_TRUE(runUntilThat([&] { return !m_StepsRefused.empty(); })) << "no refusal";
    m_RefusesEveryStepFrom.reset();
    ASSERT_TRUE(runUntilThat([&] { return m_SnapBacksDelivered > 0; })) << "the refusal never heard";
    runUntil(now() + std::get<0>(GetParam()) * StepMs / 8);
    const TWorldMapCoordinate field = m_ServerPosition;
    const qint64 stopThereBy = now() + m_AnswerDelay + m_JitterMs;
    std::string fault;
    TWorldMapCoordinate from = field;
    m_OnServerStep = [&] {
        const bool offTheField = from == field;
        from = m_ServerPosition;
        if (fault.empty() && offTheField && now() > stopThereBy) {
            fault = "the world steps off " + std::to_string(field.getX()) + "," + std::to_string(field.getY()) +
                    " at " + std::to_string(now()) + " ms; a stop sent at the click was there by " +
                    std::to_string(stopThereBy) + " ms";
        }
    };
    click(field.getX(), field.getY());
    const bool settled = runUntilThat([&] { return m_ServerPosition == field && isSettled(); }, 20000);
    m_OnServerStep = nullptr;
    EXPECT_TRUE(settled) << "the world has the player on " << m_ServerPosition.getX() << "," << m_ServerPosition.getY();
    EXPECT_EQ(fault, "");
    EXPECT_EQ(shownAt(), field);
}

INSTANTIATE_TEST_SUITE_P(
    Eighths, TBackOntoTheWorldsFieldAfterARefusalTest,
    ::testing::Combine(::testing::Range(1, 9),
                       ::testing::Values(TWorldsClock{"local_late5", 0, 5, false},
                                         TWorldsClock{"delayed100_late5", 100, 5, false},
                                         TWorldsClock{"delayed105_onTicksOf50", 105, 0, false, 0, 50},
                                         TWorldsClock{"delayed125_late5", 125, 5, false},
                                         TWorldsClock{"delayed250_late5", 250, 5, false},
                                         TWorldsClock{"delayed100_lateAtRandom_jitter40", 100, 50, true, 40})),
    [](const ::testing::TestParamInfo<std::tuple<int, TWorldsClock>> &Info) {
        return "eighth" + std::to_string(std::get<0>(Info.param)) + "_" + std::get<1>(Info.param).m_Name;
    });

} // namespace
} // namespace velmo::input
