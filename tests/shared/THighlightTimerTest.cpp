/*
 * Checks a timer whose flag is up from start() until the interval ends or stop() is called. Both
 * ways of lowering the flag emit changed, but only expiry emits timeout.
 */
#include "shared/THighlightTimer.h"
#include <QSignalSpy>
#include <gtest/gtest.h>
#include "support/TEventLoop.h"

namespace velmo::shared {
namespace {

TEST(THighlightTimerTest, flagShouldRiseOnStartAndFallAfterTheInterval)
{
    THighlightTimer timer(50);
    QSignalSpy changed(&timer, &THighlightTimer::changed);
    QSignalSpy timeout(&timer, &THighlightTimer::timeout);
    QList<bool> seenOnChange;
    // Reads the flag inside the slot: a listener must already see the new value when changed
    // arrives.
    QObject::connect(&timer, &THighlightTimer::changed, &timer, [&] { seenOnChange.append(timer.highlighted()); });

    EXPECT_FALSE(timer.highlighted());
    timer.start();
    EXPECT_TRUE(timer.highlighted());

    ASSERT_TRUE(testsupport::waitUntil([&] { return timeout.count() == 1; }));
    EXPECT_FALSE(timer.highlighted());
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(seenOnChange, QList<bool>({true, false}));
}

TEST(THighlightTimerTest, stopShouldLowerTheFlagWithoutATimeout)
{
    THighlightTimer timer(20);
    QSignalSpy changed(&timer, &THighlightTimer::changed);
    QSignalSpy timeout(&timer, &THighlightTimer::timeout);
    timer.start();

    timer.stop();
    // Three times the 20 ms interval, so a timer that was still running would have fired by now.
    testsupport::processEventsFor(60);

    EXPECT_FALSE(timer.highlighted());
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(timeout.count(), 0);
}

} // namespace
} // namespace velmo::shared
