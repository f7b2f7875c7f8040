/*
 * Checks how a twelve-byte CPUID vendor text becomes a maker's name. One parameterised test body
 * runs once per row of the table at the end, so a new vendor needs only a new row. Texts that
 * match no known vendor must give the fallback name rather than an empty one.
 */
#include "systemsurvey/Cpuid.h"
#include <gmock/gmock.h>

namespace velmo::systemsurvey {
namespace {

struct TVendorCase
{
    QByteArray m_VendorText;
    QString m_Name;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the vendor text for a
// failing row.
void PrintTo(const TVendorCase &c, std::ostream *os)
{
    *os << '"' << c.m_VendorText.toStdString() << '"';
}

class CpuidVendorTest : public ::testing::TestWithParam<TVendorCase> {};

TEST_P(CpuidVendorTest, vendorTextShouldMapToItsMaker)
{
    EXPECT_EQ(vendorName(GetParam().m_VendorText), GetParam().m_Name);
}

// The last three rows are the misses. "SiS SiS SiS" lacks the trailing blank of the known text, so
// it has 11 characters instead of 12 and must not match; a lookup that trims its input would break
// this. The QByteArray row holds twelve zero bytes and is not an empty array.
INSTANTIATE_TEST_SUITE_P(
    Vendors, CpuidVendorTest,
    ::testing::Values(TVendorCase{"AMDisbetter!", QStringLiteral("AMD")},
                      TVendorCase{"AuthenticAMD", QStringLiteral("AMD")},
                      TVendorCase{"CentaurHauls", QStringLiteral("Centaur")},
                      TVendorCase{"CyrixInstead", QStringLiteral("Cyrix")},
                      TVendorCase{"GenuineIntel", QStringLiteral("Intel")},
                      TVendorCase{"TransmetaCPU", QStringLiteral("Transmeta")},
                      TVendorCase{"GenuineTMx86", QStringLiteral("Transmeta")},
                      TVendorCase{"Geode by NSC", QStringLiteral("National Semiconductor")},
                      TVendorCase{"NexGenDriven", QStringLiteral("NexGen")},
                      TVendorCase{"RiseRiseRise", QStringLiteral("Rise")},
                      TVendorCase{"SiS SiS SiS ", QStringLiteral("SiS")},
                      TVendorCase{"UMC UMC UMC ", QStringLiteral("UMC")},
                      TVendorCase{"VIA VIA VIA ", QStringLiteral("VIA")},
                      TVendorCase{"Vortex86 SoC", QStringLiteral(" Vortex")},
                      TVendorCase{"KVMKVMKVMKVM", QStringLiteral("KVM")},
                      TVendorCase{"Microsoft Hv", QStringLiteral("Microsoft Hyper-V or Windows Virtual PC")},
                      TVendorCase{"VMwareVMware", QStringLiteral("VMware")},
                      TVendorCase{"XenVMMXenVMM", QStringLiteral(" Xen HVM")},
                      TVendorCase{"SiS SiS SiS", QStringLiteral("Unknown Manufacturer")},
                      TVendorCase{"HygonGenuine", QStringLiteral("Unknown Manufacturer")},
                      TVendorCase{QByteArray(12, '\0'), QStringLiteral("Unknown Manufacturer")}));

} // namespace
} // namespace velmo::systemsurvey
