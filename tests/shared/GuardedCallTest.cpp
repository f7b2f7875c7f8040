#include <stdexcept>
#include <gtest/gtest.h>
#include <QLoggingCategory>
#include "support/TLogCapture.h"
#include "shared/GuardedCall.h"

namespace velmo::shared {
namespace {

Q_LOGGING_CATEGORY(lcGuardedCallTest, "velmo.test.guarded")

struct TGuardedCase
{
    const char *m_Label;
    void (*m_Handle)();
    bool m_Returned;
    const char *m_LoggedLine; ///< nullptr: nothing logged.
};
void PrintTo(const TGuardedCase &c, std::ostream *os)
{
    *os << c.m_Label;
}

class TGuardedCallTest : public ::testing::TestWithParam<TGuardedCase>
{
};

// The failure text is asked for only when there is a failure to log: callers on the network path
// pay nothing for it otherwise.
TEST_P(TGuardedCallTest, shouldLogAFailureOnceAndDescribeItOnlyThen)
{
    const TGuardedCase &c = GetParam();
    testsupport::TLogCapture log;
    int described = 0;

    bool returned = false;
    EXPECT_NO_THROW(returned = callGuarded(lcGuardedCallTest(), c.m_Handle, [&] {
                        ++described;
                        return QStringLiteral("A handler of the ping message failed");
                    }));

    EXPECT_EQ(returned, c.m_Returned);
    EXPECT_EQ(described, c.m_LoggedLine ? 1 : 0);
    const QStringList expected = c.m_LoggedLine ? QStringList{QString::fromUtf8(c.m_LoggedLine)} : QStringList{};
    EXPECT_EQ(log.criticals(), expected);
    EXPECT_TRUE(log.warnings().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, TGuardedCallTest,
    ::testing::Values(TGuardedCase{"returns", [] {}, true, nullptr},
                      TGuardedCase{"throwsStandard", [] { throw std::out_of_range("no such creature"); }, false,
                                   "A handler of the ping message failed: no such creature"},
                      TGuardedCase{"throwsOther", [] { throw 42; }, false,
                                   "A handler of the ping message failed: an exception of no standard type"}));

} // namespace
} // namespace velmo::shared
