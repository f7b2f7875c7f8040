#include <csignal>
#include <gtest/gtest.h>
#include <QtGlobal>

// A program whose second case dies of a signal when VELMO_CRASH_PROBE is set: the test main must
// name that case (crashed-case-report-test). Without the variable both cases pass.

TEST(TCrashProbe, passesFirst)
{
    EXPECT_TRUE(true);
}

TEST(TCrashProbe, diesOfASignal)
{
    if (qEnvironmentVariableIsEmpty("VELMO_CRASH_PROBE")) {
        GTEST_SKIP() << "dies only when VELMO_CRASH_PROBE is set";
    }
    std::raise(SIGSEGV);
}
