#include <optional>
#include <gtest/gtest.h>
#include "input/TCallbackTimes.h"

namespace velmo::input {
namespace {

using shared::TMilliseconds;

// The walk's single timer is started anew by each request: a call asked for later must not put
// off one asked for sooner, and once the sooner one has come the later one is still asked for.
TEST(TCallbackTimesTest, theTimerShouldBeAskedForTheEarliestCallNotDoneYet)
{
    TCallbackTimes times;
    EXPECT_EQ(times.ask(TMilliseconds(300)), TMilliseconds(300));
    EXPECT_EQ(times.ask(TMilliseconds(500)), std::nullopt) << "the timer runs for an earlier call";
    EXPECT_EQ(times.ask(TMilliseconds(250)), TMilliseconds(250));
    times.calledBack(TMilliseconds(260));
    EXPECT_EQ(times.earliest(), TMilliseconds(300));
    times.calledBack(TMilliseconds(400));
    EXPECT_EQ(times.earliest(), TMilliseconds(500));
    EXPECT_EQ(times.ask(TMilliseconds(450)), TMilliseconds(450));
    times.calledBack(TMilliseconds(600));
    EXPECT_EQ(times.earliest(), std::nullopt);
}

} // namespace
} // namespace velmo::input
