/*
 * Checks an average of gained experience per minute, with times passed in as milliseconds so that
 * no clock is needed. Gains are summed per minute, and the sum over the last fifteen minutes is
 * divided by fifteen, however few of them saw a gain.
 */
#include <gtest/gtest.h>
#include "game/TExperienceCalculator.h"

namespace velmo::game {
namespace {

constexpr qint64 minute(qint64 index)
{
    return index * 60000;
}

TEST(TExperienceCalculatorTest, averageShouldCoverTheFifteenMinutesEndingNow)
{
    struct TCase
    {
        qint64 m_AskedInMinute;
        quint64 m_PerMinute;
    };
    // Minute 101 covers both gains: 900 / 15 = 60. Minute 115 reaches back to 101: 600 / 15 = 40.
    // Minute 116 starts at 102 and finds none.
    for (const TCase &entry : {TCase{101, 60}, TCase{115, 40}, TCase{116, 0}}) {
        TExperienceCalculator calculator;
        calculator.addExperience(300, minute(100));
        calculator.addExperience(600, minute(101) + 59999);
        EXPECT_EQ(calculator.getExperiencePerMinute(minute(entry.m_AskedInMinute)), entry.m_PerMinute)
            << "minute " << entry.m_AskedInMinute;
    }
    EXPECT_EQ(TExperienceCalculator().getExperiencePerMinute(minute(5)), 0u);
}

TEST(TExperienceCalculatorTest, gainsOfOneMinuteShouldShareOneSample)
{
    // Sixteen separate samples would overflow the fifteen the calculator keeps.
    TExperienceCalculator calculator;
    for (int gain = 0; gain < 16; ++gain) {
        calculator.addExperience(15, minute(7) + gain);
    }
    // 16 gains of 15 make 240, and 240 / 15 = 16.
    EXPECT_EQ(calculator.getExperiencePerMinute(minute(7)), 16u);
}

TEST(TExperienceCalculatorTest, clearedSamplesShouldCountNoMoreAndNewGainsStartAgain)
{
    TExperienceCalculator calculator;
    calculator.addExperience(1500, minute(3));
    calculator.clearSamples();
    EXPECT_EQ(calculator.getExperiencePerMinute(minute(3)), 0u);
    calculator.addExperience(150, minute(3));
    // 150 / 15 = 10; with the cleared 1500 it would be 110.
    EXPECT_EQ(calculator.getExperiencePerMinute(minute(4)), 10u);
}

} // namespace
} // namespace velmo::game
