/*
 * Checks the clocks, stopwatches and random number generator, and one timestamp format. Where
 * exact figures matter, a hand-moved base clock is shared with the object under test: the test
 * advances it and compares what the object reports. The live clock, CStopwatch and the generator
 * run on real time or real random values, so they are mostly held to bounds.
 */
#include <thread>
#include <gtest/gtest.h>
#include "shared/CStopwatch.h"
#include "shared/TClockService.h"
#include "shared/TRandomNumberGenerator.h"
#include "shared/TRingBufferStopWatch.h"
#include "shared/TTimeLapseClockService.h"
#include "shared/TimeTexts.h"

using namespace velmo::shared;

namespace {

// In nanoseconds, the unit of getNanoseconds() and advance().
constexpr qint64 Second = 1000000000;

/// A base clock that moves only when told to.
class TManualClock : public IClockService
{
public:
    TMilliseconds getMilliseconds() const override { return TMilliseconds(m_Nanoseconds / 1000000); }
    qint64 getNanoseconds() const override { return m_Nanoseconds; }
    QDateTime getCurrentDateTime() const override { return QDateTime::fromMSecsSinceEpoch(getMilliseconds().count()); }
    void advance(qint64 nanoseconds) { m_Nanoseconds += nanoseconds; }

private:
    // Starting away from zero exposes code that takes the base clock's reading for elapsed time.
    qint64 m_Nanoseconds = 7 * Second;
};

class TTimeLapseClockServiceTest : public ::testing::Test
{
protected:
    /// Virtual time that passes while the base clock advances by the given span.
    qint64 virtualTimeDuring(qint64 baseNanoseconds)
    {
        const qint64 before = m_Clock.getNanoseconds();
        m_pBase->advance(baseNanoseconds);
        return m_Clock.getNanoseconds() - before;
    }

    std::shared_ptr<TManualClock> m_pBase = std::make_shared<TManualClock>();
    // Built from m_pBase, so it must stay declared after it. Both share the one manual clock,
    // which lets a test move time under m_Clock.
    TTimeLapseClockService m_Clock{m_pBase};
};

TEST_F(TTimeLapseClockServiceTest, factorShouldChangeRateFromNowOnWithoutJump)
{
    // Without a factor set, virtual time runs at the speed of the base clock.
    EXPECT_EQ(virtualTimeDuring(Second), Second);
    m_Clock.setTimeLapseFactor(2.0);
    EXPECT_EQ(virtualTimeDuring(Second), 2 * Second);
    const qint64 beforeChange = m_Clock.getNanoseconds();
    m_pBase->advance(Second); // passes before the change, so it still runs at factor 2
    m_Clock.setTimeLapseFactor(0.5);
    // The second before the change must be settled at the old factor: it adds 2 s. Applying the
    // new factor to it would add only 0.5 s.
    EXPECT_EQ(m_Clock.getNanoseconds(), beforeChange + 2 * Second);
    EXPECT_EQ(virtualTimeDuring(Second), Second / 2);
}

TEST_F(TTimeLapseClockServiceTest, pauseShouldStopVirtualTimeAndResumeRestoreFactor)
{
    m_Clock.setTimeLapseFactor(3.0);
    m_Clock.pause();
    EXPECT_EQ(virtualTimeDuring(10 * Second), 0);
    m_Clock.pause(); // a second pause must not forget the factor of the first
    m_Clock.resume();
    // Had the second pause saved the rate of the paused clock, the factor restored here would be 0
    // instead of 3.
    EXPECT_EQ(virtualTimeDuring(Second), 3 * Second);
}

TEST_F(TTimeLapseClockServiceTest, setCurrentDateTimeShouldMakeClockReadAsThatMomentPlusElapsed)
{
    const QDateTime moment(QDate(2016, 5, 1), QTime(12, 0), Qt::UTC);
    m_pBase->advance(5 * Second);
    m_Clock.getNanoseconds();
    m_Clock.setCurrentDateTime(moment);
    // Setting the date moves the origin but keeps the elapsed time, so the 5 s from before come on
    // top.
    EXPECT_EQ(m_Clock.getCurrentDateTime().toMSecsSinceEpoch(), moment.toMSecsSinceEpoch() + 5000);
    // Drops those 5 s; from here only the 1 ms advanced next counts.
    m_Clock.setElapsed(0);
    m_pBase->advance(Second / 1000);
    EXPECT_EQ(m_Clock.getCurrentDateTime().toMSecsSinceEpoch(), moment.toMSecsSinceEpoch() + 1);
    EXPECT_EQ(m_Clock.getMilliseconds().count(), moment.toMSecsSinceEpoch() + 1);
    EXPECT_EQ(m_Clock.getMicroseconds().count(), (moment.toMSecsSinceEpoch() + 1) * 1000);
}

TEST(TClockServiceTest, liveClockShouldBeMonotonic)
{
    TClockService clock;
    const qint64 first = clock.getNanoseconds();
    // sleep_for() may take longer but not less, so only a lower bound can be checked.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const qint64 second = clock.getNanoseconds();
    EXPECT_GE(second - first, 2000000);
    EXPECT_GE(clock.getMicroseconds().count(), second / 1000);
    EXPECT_LE(clock.getMilliseconds().count(), clock.getNanoseconds() / 1000000);
    EXPECT_LE(std::abs(clock.getCurrentDateTime().msecsTo(QDateTime::currentDateTime())), 1000);
}

TEST(TRingBufferStopWatchTest, averageShouldCoverOnlyTheNewestSamples)
{
    const auto base = std::make_shared<TManualClock>();
    TRingBufferStopWatch stopWatch(10, base);
    EXPECT_EQ(stopWatch.getAverage().count(), 0);
    stopWatch.stop(); // not running: nothing recorded
    EXPECT_EQ(stopWatch.getAverage().count(), 0);
    // Two samples of 1000 µs that the buffer drops, then ten of 100..1000 µs.
    for (qint64 micros : {1000000, 1000000, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}) {
        stopWatch.start();
        base->advance(micros * 1000);
        stopWatch.stop();
    }
    // The ten newest samples add up to 5500 µs, which gives 550. With the two samples of 1,000,000
    // µs still counted, the average would be above 167,000.
    EXPECT_EQ(stopWatch.getAverage().count(), 550);
}

TEST(CStopwatchTest, shouldKeepElapsedTicksOnceStopped)
{
    CStopwatch stopwatch(EStopwatchResolution::Microseconds);
    EXPECT_FALSE(stopwatch.isRunning());
    EXPECT_EQ(stopwatch.getElapsed(), 0u);
    stopwatch.start();
    EXPECT_TRUE(stopwatch.isRunning());
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    const quint64 elapsed = stopwatch.stop();
    EXPECT_GE(elapsed, 3000u);
    // The upper bound also catches a wrong unit: 3 ms counted in nanoseconds would already be
    // 3,000,000.
    EXPECT_LT(elapsed, 3000000u);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Stopping again returns the kept value and doesn't add the time slept since.
    EXPECT_EQ(stopwatch.stop(), elapsed);
    EXPECT_EQ(stopwatch.getElapsed(), elapsed);
    stopwatch.reset();
    EXPECT_EQ(stopwatch.getElapsed(), 0u);
}

TEST(CStopwatchTest, ticksShouldFollowResolution)
{
    const quint64 seconds = CStopwatch(EStopwatchResolution::Seconds).getResolutionTick();
    const quint64 nanoseconds = CStopwatch(EStopwatchResolution::Nanoseconds).getResolutionTick();
    // The two ticks are read one after the other and the coarse one has no fraction, hence the
    // tolerance of a second.
    EXPECT_NEAR(static_cast<double>(nanoseconds) / 1e9, static_cast<double>(seconds), 1.0);
    EXPECT_EQ(CStopwatch().getResolution(), EStopwatchResolution::Milliseconds);
    try {
        // 7 is cast past the enumerators to reach the error path, which raises only when the tick
        // is asked for.
        CStopwatch(static_cast<EStopwatchResolution>(7)).getResolutionTick();
        FAIL() << "no exception";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "getResolutionTick failed due to invalid EStopwatchResolution value");
    }
}

TEST(TRandomNumberGeneratorTest, valuesShouldStayInsideTheClosedRange)
{
    TRandomNumberGenerator generator;
    bool sawHigh = false;
    bool sawLow = false;
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(generator.getUniformUInt32(5, 5), 5u);
        const quint32 any = generator.getUniformUInt32(0, 4294967295u);
        // One flag needs a value from the top quarter of the range, the other one from the bottom
        // quarter. Missing a given quarter in 200 uniform draws has a chance of 0.75^200, about
        // 1e-25, while a generator limited to 31 bits would never set sawHigh.
        sawHigh = sawHigh || any > 0xc0000000u;
        sawLow = sawLow || any < 0x40000000u;
        const qint64 signedValue = generator.getUniformInt64(-3, 3);
        EXPECT_GE(signedValue, -3);
        EXPECT_LE(signedValue, 3);
    }
    EXPECT_TRUE(sawHigh && sawLow);
}

TEST(TimeTextsTest, timestampShouldUseCommaBeforeMilliseconds)
{
    // 89 ms must be padded to three digits, or ",89" would read as 890 ms.
    const QDateTime moment(QDate(2016, 3, 4), QTime(5, 6, 7, 89));
    EXPECT_EQ(formatDateTimeWithMilliseconds(moment), QStringLiteral("2016-03-04 05:06:07,089"));
}

} // namespace
