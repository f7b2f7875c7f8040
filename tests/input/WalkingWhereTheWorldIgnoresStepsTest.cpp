#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>
#include <gtest/gtest.h>
#include "input/actions/EGameActionType.h"
#include "input/actions/TMovementIntentDirection.h"
#include "input/actions/TMovementIntentStop.h"
#include "TWalkingOnTheWorldsClock.h"

namespace velmo::input {
namespace {

using namespace test;

/// What the player asks of a world that takes no step.
enum class EAsk
{
    ClickNextField,
    ClickFarField,
    PressKeyOnce,
    HoldKey,
};

const char *nameOf(EAsk Ask)
{
    static const char *const names[] = {"clickOneFieldSouth", "click30FieldsEast", "pressEastOnce", "holdEast"};
    return names[static_cast<int>(Ask)];
}

/// A world that reads the steps it is sent and neither walks nor refuses them, while it answers
/// pings: the walk, which judges each step lost by a ping's answer, gives up after five tries from
/// the field the world stands on, as after five refusals there, and sends nothing more for it.
class TWorldIgnoresStepsTest : public TWalkingOnTheWorldsClock,
                               public ::testing::WithParamInterface<std::tuple<EAsk, TWorldsClock>>
{
protected:
    TWorldIgnoresStepsTest() : TWalkingOnTheWorldsClock(std::get<1>(GetParam())) { m_IgnoreSteps = true; }

    std::size_t messagesWithSteps() const
    {
        return static_cast<std::size_t>(
            std::count_if(m_Sent.begin(), m_Sent.end(), [](const TSent &Sent) { return Sent.m_Kind > 0; }));
    }
    void ask(EAsk Ask)
    {
        switch (Ask) {
        case EAsk::ClickNextField:
            click(100, 101);
            break;
        case EAsk::ClickFarField:
            click(130, 100);
            break;
        case EAsk::PressKeyOnce:
            pressAndRelease(2);
            break;
        case EAsk::HoldKey:
            intend(std::make_shared<TMovementIntentDirection>(2));
            break;
        }
    }
};

TEST_P(TWorldIgnoresStepsTest, theWalkShouldGiveUpAfterFiveTriesAndSendNothingMore)
{
    const EAsk asked = std::get<0>(GetParam());
    const bool clicked = asked == EAsk::ClickNextField || asked == EAsk::ClickFarField;
    runUntil(1000);
    ask(asked);
    // A try of a far walk is judged lost once the world would surely have taken every step of the
    // stretch: some six seconds.
    ASSERT_TRUE(runUntilThat([this] { return !m_Handler.isUnderWay(); }, 90000))
        << "still walking at " << now() << " ms after " << messagesWithSteps() << " messages with steps";
    // Five tries, each a stretch or step and the next sent ahead of the drawing.
    EXPECT_LE(messagesWithSteps(), 10u);
    const std::size_t sent = messagesWithSteps();
    const qint64 gaveUpAt = now();
    runUntil(now() + 20000);
    EXPECT_EQ(messagesWithSteps(), sent) << "steps sent after the walk gave up";
    // The connection's own pings keep it alive, one every five seconds at the most.
    EXPECT_LE(pingsSentBetween(gaveUpAt, now()), 4u);
    // Given up as five refusals give up a walk; a key's steps, the player's own, end nothing else.
    EXPECT_EQ(timesOf(CancelSent).size(), clicked ? 1u : 0u);
    EXPECT_EQ(std::count(m_Published.begin(), m_Published.end(), GameActionTypeStopAttacking), clicked ? 1 : 0);
    EXPECT_EQ(m_ServerPosition, TWorldMapCoordinate(100, 100, 7));
    EXPECT_EQ(shownAt(), m_ServerPosition);
    EXPECT_TRUE(m_pPlayer->isMovementFinished());

    if (asked == EAsk::HoldKey) {
        // A key pressed anew is a new ask: its step goes out at once.
        intend(std::make_shared<TMovementIntentStop>());
        runUntil(now() + 500);
        intend(std::make_shared<TMovementIntentDirection>(2));
        EXPECT_EQ(messagesWithSteps(), sent + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Worlds, TWorldIgnoresStepsTest,
    ::testing::Combine(::testing::Values(EAsk::ClickNextField, EAsk::ClickFarField, EAsk::PressKeyOnce, EAsk::HoldKey),
                       ::testing::Values(TWorldsClock{"local_late5", 0, 5, false},
                                         TWorldsClock{"delayed100_late5", 100, 5, false},
                                         TWorldsClock{"delayed250_lateAtRandom_jitter40", 250, 50, true, 40})),
    [](const ::testing::TestParamInfo<std::tuple<EAsk, TWorldsClock>> &Info) {
        return std::string(nameOf(std::get<0>(Info.param))) + "_" + std::get<1>(Info.param).m_Name;
    });

} // namespace
} // namespace velmo::input
