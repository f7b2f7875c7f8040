#include <algorithm>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>
#include <QObject>
#include <gtest/gtest.h>
#include "input/actions/EGameActionType.h"
#include "input/actions/TMovementIntentDirection.h"
#include "input/actions/TMovementIntentStop.h"
#include "TWalkingOnTheWorldsClock.h"

namespace velmo::input {
namespace {

using namespace test;

/// How many stretches of a click-walk have gone out.
std::size_t stretchesIn(const std::vector<TSent> &Sent)
{
    return static_cast<std::size_t>(
        std::count_if(Sent.begin(), Sent.end(), [](const TSent &Message) { return Message.m_Kind > PathSent; }));
}

/// The worlds that cancel their walk while a stretch is on its way: lines of 50 to 250 ms, steps
/// a little late, on ticks, or late at random over a jittery line.
const TWorldsClock CancellingWorlds[] = {
    TWorldsClock{"delayed50_late5", 50, 5, false}, TWorldsClock{"delayed100_late5", 100, 5, false},
    TWorldsClock{"delayed250_late5", 250, 5, false}, TWorldsClock{"delayed100_onTicksOf50", 100, 0, false, 0, 50},
    TWorldsClock{"delayed250_lateAtRandom_jitter40", 250, 50, true, 40}};

/// A world that cancels the walk it has, with a snap back, after the walk's second stretch went
/// out and before it has reached the world: this far of the way there. The snap back comes
/// sooner after that stretch went out than any answer to it could, by more than the line's jitter
/// and a frame, and the world walks the stretch once it comes, from where it stands. (Later in the
/// way there, the snap back may come as soon as a refusal of that stretch could, as far as the
/// walk can tell: it counts as a refusal on the field, toward the fifth, and the step drawn ahead
/// is taken back, but the stretch stays on its way until the world's word on it, its move or its
/// pings showing the stretch's first step untaken; TWorldCancelsAsAStretchReachesItTest.)
class TWorldCancelsWhileAStretchIsOnItsWayTest : public TWalkingOnTheWorldsClock,
                                                 public ::testing::WithParamInterface<std::tuple<TWorldsClock, int>>
{
protected:
    TWorldCancelsWhileAStretchIsOnItsWayTest() : TWalkingOnTheWorldsClock(std::get<0>(GetParam())) {}
};

TEST_P(TWorldCancelsWhileAStretchIsOnItsWayTest, theWalkShouldEndOnTheClickedField)
{
    runUntil(1000);
    click(116, 100);
    ASSERT_TRUE(runUntilThat([this] { return stretchesIn(m_Sent) >= 2; })) << "no second stretch";
    const qint64 wayThere = std::get<0>(GetParam()).m_DelayEachWay;
    runUntil(now() + wayThere * std::get<1>(GetParam()) / 100);
    cancelTheWalk();
    // Where the world stood when it cancelled, the stretch on its way may lead it on, or, where
    // the steps it dropped were on their way too, a way round them: the character drawn is taken
    // back from those, and turns again to walk on.
    expectToEndOn({116, 100, 7}, 2);
}

INSTANTIATE_TEST_SUITE_P(Worlds, TWorldCancelsWhileAStretchIsOnItsWayTest,
                         ::testing::Combine(::testing::ValuesIn(CancellingWorlds), ::testing::Values(0, 40)),
                         [](const ::testing::TestParamInfo<std::tuple<TWorldsClock, int>> &Info) {
                             return std::string(std::get<0>(Info.param).m_Name) + "_cancelledAt" +
                                    std::to_string(std::get<1>(Info.param)) + "PercentOfTheWayThere";
                         });

/// A world that cancels the walk it has, with a snap back, just before the walk's second stretch
/// reaches it: less than the line's jitter and a frame before, so that the snap back comes as
/// soon after the stretch went out as a refusal of its first step could. The world drops nothing
/// of that stretch, which reaches it after the cancel, and walks it from where it stands.
class TWorldCancelsAsAStretchReachesItTest : public TWalkingOnTheWorldsClock,
                                             public ::testing::WithParamInterface<std::tuple<TWorldsClock, int>>
{
protected:
    TWorldCancelsAsAStretchReachesItTest() : TWalkingOnTheWorldsClock(std::get<0>(GetParam())) {}
};

TEST_P(TWorldCancelsAsAStretchReachesItTest, theWalkShouldEndOnTheClickedField)
{
    runUntil(1000);
    click(116, 100);
    ASSERT_TRUE(runUntilThat([this] { return stretchesIn(m_Sent) >= 2; })) << "no second stretch";
    const qint64 sentAt = m_Sent.back().m_Time;
    const qint64 wayThere = std::get<0>(GetParam()).m_DelayEachWay;
    runUntil(sentAt + wayThere - std::get<1>(GetParam()));
    ASSERT_EQ(stretchesIn(m_Sent), 2u) << "a stretch went out before the world cancelled";
    cancelTheWalk();
    // Taken for a refusal of that stretch, the snap back would have the walk send the way anew
    // from the field the world stands on, which the world then walks from a field further on.
    expectToEndOn({116, 100, 7}, 2);
}

INSTANTIATE_TEST_SUITE_P(Worlds, TWorldCancelsAsAStretchReachesItTest,
                         ::testing::Combine(::testing::ValuesIn(CancellingWorlds), ::testing::Values(2, 8)),
                         [](const ::testing::TestParamInfo<std::tuple<TWorldsClock, int>> &Info) {
                             return std::string(std::get<0>(Info.param).m_Name) + "_cancelled" +
                                    std::to_string(std::get<1>(Info.param)) + "MsBeforeItComes";
                         });

/// How the player walks into refusals on one field.
enum class EIntoRefusals
{
    /// A click on (116, 100): the world refuses every step from (109, 100), the last field but
    /// one of the first stretch, and the second stretch is on its way as it refuses the first.
    ClickWithAStretchOnItsWay,
    /// The arrow east held for four seconds toward a person standing on (101, 100).
    KeyHeldIntoAPerson,
    /// The arrow east pressed six times toward that person, once each refusal has come.
    KeyPressedIntoAPerson,
};

struct TRefusalsOnOneField
{
    const char *m_Name;
    EIntoRefusals m_Into;
};

void PrintTo(const TRefusalsOnOneField &Row, std::ostream *pStream)
{
    *pStream << Row.m_Name;
}

/// The world refuses step after step from one field: at the fifth refusal there, whichever try it
/// answers, the walk ends, with the attack and the following, and a cancel goes out; the count
/// then starts again.
class TFifthRefusalOnOneFieldTest : public TWalkingOnTheWorldsClock,
                                    public ::testing::WithParamInterface<std::tuple<TRefusalsOnOneField, TWorldsClock>>
{
protected:
    TFifthRefusalOnOneFieldTest() : TWalkingOnTheWorldsClock(std::get<1>(GetParam()))
    {
        QObject::connect(&m_Handler, &TPlayerMovementIntentHandler::sendCancel, &m_Handler,
                         [this] { m_RefusalsAtCancels.push_back(m_SnapBacksDelivered); });
    }
    const TRefusalsOnOneField &row() const { return std::get<0>(GetParam()); }

    /// How many snap backs had come as each cancel went out.
    std::vector<int> m_RefusalsAtCancels;
};

TEST_P(TFifthRefusalOnOneFieldTest, everyFifthRefusalShouldEndTheWalkAttackAndFollowWithACancel)
{
    runUntil(1000);
    TWorldMapCoordinate field{109, 100, 7};
    switch (row().m_Into) {
    case EIntoRefusals::ClickWithAStretchOnItsWay:
        m_RefusesEveryStepFrom = field;
        click(116, 100);
        break;
    case EIntoRefusals::KeyHeldIntoAPerson:
        field = {100, 100, 7};
        standOnTheWay({101, 100, 7}, 0, std::nullopt, true);
        intend(std::make_shared<TMovementIntentDirection>(2));
        runUntil(now() + 4000);
        intend(std::make_shared<TMovementIntentStop>());
        break;
    case EIntoRefusals::KeyPressedIntoAPerson:
        field = {100, 100, 7};
        standOnTheWay({101, 100, 7}, 0, std::nullopt, true);
        for (int press = 0; press < 6; ++press) {
            const int refusedBefore = m_SnapBacksDelivered;
            intend(std::make_shared<TMovementIntentDirection>(2));
            ASSERT_TRUE(runUntilThat([&] { return m_SnapBacksDelivered > refusedBefore; })) << "no refusal";
            intend(std::make_shared<TMovementIntentStop>());
        }
        break;
    }
    EXPECT_EQ(standingField(), field);
    const auto refused = static_cast<int>(m_StepsRefused.size());
    ASSERT_GE(refused, 5) << "refusals";
    EXPECT_TRUE(std::all_of(m_StepsRefused.begin(), m_StepsRefused.end(), [&field](const auto &Refusal) {
        return std::abs(Refusal.second.getX() - field.getX()) + std::abs(Refusal.second.getY() - field.getY()) == 1;
    })) << "every refusal of a step from the one field";
    std::vector<int> everyFifth;
    for (int refusal = 5; refusal <= refused; refusal += 5) {
        everyFifth.push_back(refusal);
    }
    EXPECT_EQ(m_RefusalsAtCancels, everyFifth) << "the refusals heard as each cancel went out, of " << refused;
    const auto published = [this](int Type) { return std::count(m_Published.begin(), m_Published.end(), Type); };
    EXPECT_EQ(published(GameActionTypeStopAttacking), static_cast<std::ptrdiff_t>(everyFifth.size()));
    EXPECT_EQ(published(GameActionTypeStopFollowing), static_cast<std::ptrdiff_t>(everyFifth.size()));
    if (row().m_Into == EIntoRefusals::ClickWithAStretchOnItsWay) {
        // The walk ended at the fifth: nothing tried again after it.
        EXPECT_EQ(refused, 5) << "refusals";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Walks, TFifthRefusalOnOneFieldTest,
    ::testing::Combine(
        ::testing::Values(TRefusalsOnOneField{"clickWithAStretchOnItsWay", EIntoRefusals::ClickWithAStretchOnItsWay},
                          TRefusalsOnOneField{"keyHeldIntoAPerson", EIntoRefusals::KeyHeldIntoAPerson},
                          TRefusalsOnOneField{"keyPressedIntoAPerson", EIntoRefusals::KeyPressedIntoAPerson}),
        ::testing::Values(TWorldsClock{"local_late5", 0, 5, false}, TWorldsClock{"delayed100_late5", 100, 5, false},
                          TWorldsClock{"delayed250_late5", 250, 5, false},
                          TWorldsClock{"delayed250_lateAtRandom_jitter40", 250, 50, true, 40})),
    [](const ::testing::TestParamInfo<std::tuple<TRefusalsOnOneField, TWorldsClock>> &Info) {
        return std::string(std::get<0>(Info.param).m_Name) + "_" + std::get<1>(Info.param).m_Name;
    });

} // namespace
} // namespace velmo::input
