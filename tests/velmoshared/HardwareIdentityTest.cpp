/*
 * Checks how a hardware id is derived from network addresses and how an operating system type is
 * chosen from product and kernel names. Both have a variant that takes its input as arguments,
 * tested with fixed values, and one that queries the running machine, tested only for its format,
 * repeatability or platform.
 */
#include "velmoshared/HardwareIdentity.h"
#include <QRegularExpression>
#include <gmock/gmock.h>

namespace velmo::shared {
namespace {

TEST(HardwareIdentityTest, hardwareIdShouldBeFortyLowerCaseHexDigitsAndStableWithinTheProcess)
{
    const QString id = hardwareId();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{40}$")).match(id).hasMatch()) << id.toStdString();
    EXPECT_EQ(hardwareId(), id);
}

TEST(HardwareIdentityTest, hardwareIdShouldHashTheAddressesInOrderWithoutSeparators)
{
    // Both of the first two lists join to "00:11:2233:44" and so must hash alike, which shows that
    // no separator is added. Swapping the entries gives "33:4400:11:22" and another id.
    const QString id = hardwareIdFor({QStringLiteral("00:11:22"), QStringLiteral("33:44")});
    EXPECT_EQ(hardwareIdFor({QStringLiteral("00:11:2"), QStringLiteral("233:44")}), id);
    EXPECT_NE(hardwareIdFor({QStringLiteral("33:44"), QStringLiteral("00:11:22")}), id);
    EXPECT_NE(hardwareIdFor({}), id);
}

struct TOperatingSystemCase
{
    const char *m_ProductType;
    const char *m_KernelType;
    EOperatingSystemType m_Expected;
};

class OperatingSystemTypeTest : public ::testing::TestWithParam<TOperatingSystemCase> {};

TEST_P(OperatingSystemTypeTest, typeShouldFollowProductThenKernel)
{
    EXPECT_EQ(operatingSystemTypeFor(QString::fromLatin1(GetParam().m_ProductType),
                                     QString::fromLatin1(GetParam().m_KernelType)),
              GetParam().m_Expected);
}

// "debian" and "android" are settled by the "linux" kernel, while "unknown" on "freebsd" matches
// neither way and yields Unknown.
INSTANTIATE_TEST_SUITE_P(
    Systems, OperatingSystemTypeTest,
    ::testing::Values(TOperatingSystemCase{"windows", "winnt", EOperatingSystemType::Windows},
                      TOperatingSystemCase{"osx", "darwin", EOperatingSystemType::MacOs},
                      TOperatingSystemCase{"darwin", "darwin", EOperatingSystemType::MacOs},
                      TOperatingSystemCase{"debian", "linux", EOperatingSystemType::Linux},
                      TOperatingSystemCase{"android", "linux", EOperatingSystemType::Linux},
                      TOperatingSystemCase{"unknown", "freebsd", EOperatingSystemType::Unknown}));

// This expectation holds only when the tests run on Linux.
TEST(OperatingSystemTypeTest, thisMachineShouldBeLinux)
{
    EXPECT_EQ(operatingSystemType(), EOperatingSystemType::Linux);
}

} // namespace
} // namespace velmo::shared
