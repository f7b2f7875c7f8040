/*
 * Checks the survey's hardware queries with two kinds of made-up input. CPUID answers come from a
 * map of leaves handed over as a function, while processor counts, clock rates and graphics cards
 * are read from files in a temporary directory that stands in for the file system root. Each test
 * fills its fake first and then asks a retriever built from it. The last test uses neither and
 * asks the machine it runs on.
 */
#include "systemsurvey/TSystemSurveyValueRetriever.h"
#include <map>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace velmo::systemsurvey {
namespace {

// Packs four characters the way CPUID registers carry text, lowest byte first: "Genu" becomes
// 0x756e6547. The casts to quint8 keep a negative char from spreading its sign bits, and the cast
// to quint32 keeps the shift by 24 out of the sign bit of an int.
quint32 fourChars(const char *text)
{
    return static_cast<quint8>(text[0]) | static_cast<quint8>(text[1]) << 8 | static_cast<quint8>(text[2]) << 16 |
           static_cast<quint32>(static_cast<quint8>(text[3])) << 24;
}

/// A processor that answers only the leaves it was given.
class TFakeProcessor
{
public:
    void setVendor(const char *text, quint32 highestLeaf)
    {
        // The registers are listed as EAX, EBX, ECX, EDX, but the vendor text runs through EBX,
        // EDX, ECX. Hence text + 8 stands before text + 4: for "GenuineIntel" EBX holds "Genu",
        // ECX "ntel" and EDX "ineI".
        m_Leaves[0] = {highestLeaf, fourChars(text), fourChars(text + 8), fourChars(text + 4)};
    }
    // The array reference accepts only a literal of exactly 48 characters plus its terminator, so
    // a text of the wrong length does not compile. Shorter brands are padded with \0.
    void setBrand(const char (&text)[49])
    {
        // The brand is spread over leaves 0x80000002 to 0x80000004, 16 characters each, here in
        // plain register order.
        for (quint32 i = 0; i < 3; ++i) {
            const char *part = text + 16 * i;
            m_Leaves[0x80000002U + i] = {fourChars(part), fourChars(part + 4), fourChars(part + 8),
                                         fourChars(part + 12)};
        }
    }
    TCpuidFunction function() const
    {
        // The lambda owns a copy of the leaves, so it may outlive this object, but leaves set
        // after this call do not reach it. A leaf that was not given reads as all zeros.
        return [leaves = m_Leaves](quint32 leaf) {
            const auto it = leaves.find(leaf);
            return it == leaves.end() ? TCpuidRegisters{} : it->second;
        };
    }

    std::map<quint32, TCpuidRegisters> m_Leaves;
};

TEST(TSystemSurveyValueRetrieverTest, processorShouldDecodeVendorBrandAndFeatureBits)
{
    TFakeProcessor cpu;
    cpu.setVendor("GenuineIntel", 0xd);
    // In EDX of leaf 1, bit 25 stands for SSE and bit 26 for SSE2.
    cpu.m_Leaves[1] = {0, 0, 0, (1U << 25) | (1U << 26)};
    // EAX of this leaf names the highest extended leaf. 0x80000008 covers the feature leaf below
    // and all three brand leaves.
    cpu.m_Leaves[0x80000000U] = {0x80000008U, 0, 0, 0};
    // Bit 29 of EDX is long mode, which makes the processor 64-bit capable.
    cpu.m_Leaves[0x80000001U] = {0, 0, 0, 1U << 29};
    cpu.setBrand("  Intel(R) Core(TM)   i7-9700 CPU @ 3.00GHz \0\0\0\0");

    const TProcessorInfo info = TSystemSurveyValueRetriever(cpu.function()).processor();

    EXPECT_EQ(info.m_VendorName, QStringLiteral("Intel"));
    // Blanks and zero bytes at the ends are gone, and the three blanks inside have become one.
    EXPECT_EQ(info.m_BrandText, QStringLiteral("Intel(R) Core(TM) i7-9700 CPU @ 3.00GHz"));
    EXPECT_TRUE(info.m_Is64BitCapable);
    EXPECT_TRUE(info.m_HasSse);
    EXPECT_TRUE(info.m_HasSse2);
}

TEST(TSystemSurveyValueRetrieverTest, processorWithoutExtendedLeavesShouldUseTheFallbacks)
{
    // 0 means no extended leaves, 0x80000001 has the features but no brand, and 0x80000003 stops
    // one leaf short of a complete brand text.
    for (const quint32 highestExtendedLeaf : {0U, 0x80000001U, 0x80000003U}) {
        SCOPED_TRACE(highestExtendedLeaf);
        TFakeProcessor cpu;
        cpu.setVendor("SiS SiS SiS ", 1);
        cpu.m_Leaves[1] = {0, 0, 0, 1U << 25};
        cpu.m_Leaves[0x80000000U] = {highestExtendedLeaf, 0, 0, 0};
        // Filled in every round, even when the highest leaf is 0. The retriever must then ignore
        // it, or the 64-bit check below fails.
        cpu.m_Leaves[0x80000001U] = {0, 0, 0, 1U << 29};

        const TProcessorInfo info = TSystemSurveyValueRetriever(cpu.function()).processor();

        EXPECT_EQ(info.m_VendorName, QStringLiteral("SiS"));
        EXPECT_EQ(info.m_BrandText, QStringLiteral("Acquiring Brand Name not supported"));
        EXPECT_EQ(info.m_Is64BitCapable, highestExtendedLeaf >= 0x80000001U);
        EXPECT_TRUE(info.m_HasSse);
        EXPECT_FALSE(info.m_HasSse2);
    }
}

/// A made-up /sys and /proc.
class TFakeSystemTree
{
public:
    // Creates the missing parent directories, and replaces a file that is already there. A failed
    // ASSERT leaves only this helper, so the calling test goes on. The file is closed on return,
    // so a later read sees its whole content.
    void write(const QString &relative, const QByteArray &content) const
    {
        const QString path = m_Root.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    void addCpu(int index, const QByteArray &package, const QByteArray &core) const
    {
        const QString topology = QStringLiteral("sys/devices/system/cpu/cpu%1/topology/").arg(index);
        write(topology + QStringLiteral("physical_package_id"), package + '\n');
        write(topology + QStringLiteral("core_id"), core + '\n');
    }
    TSystemSurveyValueRetriever retriever() const
    {
        // Only the file tree is faked: CPUID queries still go to the real processor, so tests with
        // a tree must not expect fixed processor data.
        return TSystemSurveyValueRetriever(queryCpuid, TLinuxSystemFacts(m_Root.path()));
    }

    // The directory is deleted with this object, so the tree must outlive the queries of its
    // retrievers.
    QTemporaryDir m_Root;
};

TEST(TSystemSurveyValueRetrieverTest, countsShouldComeFromTheOnlineProcessorsTopology)
{
    TFakeSystemTree tree;
    // Two packages: 0 with two hyper-threaded cores, 1 with one core; cpu5 is offline.
    tree.addCpu(0, "0", "0");
    tree.addCpu(1, "0", "0");
    tree.addCpu(2, "0", "1");
    tree.addCpu(3, "0", "1");
    tree.addCpu(4, "1", "0");
    tree.write(QStringLiteral("sys/devices/system/cpu/cpu5/online"), "0\n");
    // Its directory name begins with "cpu" as well, yet it must not count as a processor.
    tree.write(QStringLiteral("sys/devices/system/cpu/cpufreq/boost"), "1\n");
    tree.write(QStringLiteral("sys/devices/system/node/node0/cpulist"), "0-3\n");
    tree.write(QStringLiteral("sys/devices/system/node/node1/cpulist"), "4\n");

    // Starting at -1 shows that each count is really written.
    int numaNodes = -1, packages = -1, cores = -1, logical = -1;
    tree.retriever().logicalProcessorCounts(numaNodes, packages, cores, logical);

    EXPECT_EQ(numaNodes, 2);
    EXPECT_EQ(packages, 2);
    // Core ids repeat between packages, so a core is known only by its package and id together:
    // (0,0), (0,1) and (1,0) make 3, while ids alone would give 2.
    EXPECT_EQ(cores, 3);
    EXPECT_EQ(logical, 5);
}

TEST(TSystemSurveyValueRetrieverTest, highestMhzShouldPreferCpufreqAndFallBackToCpuinfo)
{
    TFakeSystemTree tree;
    tree.write(QStringLiteral("proc/cpuinfo"), "processor\t: 0\ncpu MHz\t\t: 2400.125\nprocessor\t: 1\n"
                                               "cpu MHz\t\t: 2999.5\n");
    EXPECT_DOUBLE_EQ(tree.retriever().highestProcessorMhz(), 2999.5);

    // The cpufreq files hold kHz, so 4200000 becomes 4200 MHz. The cpuinfo file is still there,
    // which shows that cpufreq wins.
    tree.write(QStringLiteral("sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"), "3600000\n");
    tree.write(QStringLiteral("sys/devices/system/cpu/cpu1/cpufreq/cpuinfo_max_freq"), "4200000\n");
    EXPECT_DOUBLE_EQ(tree.retriever().highestProcessorMhz(), 4200.0);
}

TEST(TSystemSurveyValueRetrieverTest, adaptersShouldListEachDrmCardButNotItsConnectors)
{
    TFakeSystemTree tree;
    tree.write(QStringLiteral("sys/class/drm/card0/device/vendor"), "0x1002\n");
    tree.write(QStringLiteral("sys/class/drm/card0/device/device"), "0x73bf\n");
    // The DRIVER line gives the adapter its name, and that name also leads to the version file
    // under sys/module.
    tree.write(QStringLiteral("sys/class/drm/card0/device/uevent"), "DRIVER=amdgpu\nPCI_CLASS=30000\n");
    tree.write(QStringLiteral("sys/class/drm/card0/device/mem_info_vram_total"), "17163091968\n");
    tree.write(QStringLiteral("sys/module/amdgpu/version"), "6.1.0\n");
    tree.write(QStringLiteral("sys/class/drm/card0-DP-1/status"), "connected\n");
    // This card has no uevent and no memory file: its name falls back to the directory's, the
    // memory to 0 and the driver version to an empty text.
    tree.write(QStringLiteral("sys/class/drm/card1/device/vendor"), "0x8086\n");
    tree.write(QStringLiteral("sys/class/drm/card1/device/device"), "0x4680\n");

    const QList<TGraphicsAdapterInfo> adapters = tree.retriever().graphicsAdapters();

    ASSERT_EQ(adapters.size(), 2);
    EXPECT_EQ(adapters[0].m_Name, QStringLiteral("amdgpu"));
    EXPECT_EQ(adapters[0].m_VendorId, 0x1002);
    EXPECT_EQ(adapters[0].m_DeviceId, 0x73bf);
    EXPECT_EQ(adapters[0].m_MemoryBytes, 17163091968ULL);
    EXPECT_EQ(adapters[0].m_DriverVersion, QStringLiteral("6.1.0"));
    EXPECT_EQ(adapters[1].m_Name, QStringLiteral("card1"));
    EXPECT_EQ(adapters[1].m_VendorId, 0x8086);
    EXPECT_EQ(adapters[1].m_MemoryBytes, 0U);
    EXPECT_TRUE(adapters[1].m_DriverVersion.isEmpty());
}

TEST(TSystemSurveyValueRetrieverTest, emptySystemTreeShouldGiveZerosAndNoAdapters)
{
    const TFakeSystemTree tree;
    const TSystemSurveyValueRetriever retriever = tree.retriever();
    int numaNodes = -1, packages = -1, cores = -1, logical = -1;
    retriever.logicalProcessorCounts(numaNodes, packages, cores, logical);

    EXPECT_EQ(numaNodes + packages + cores + logical, 0);
    EXPECT_EQ(retriever.highestProcessorMhz(), 0.0);
    EXPECT_TRUE(retriever.graphicsAdapters().isEmpty());
}

TEST(TSystemSurveyValueRetrieverTest, thisMachineShouldAnswerEveryQuery)
{
    // Needs Linux and at least one screen. The values differ between machines, so most checks only
    // set lower bounds.
    const TSystemSurveyValueRetriever retriever;

    const QList<TScreenInfo> screens = retriever.screens();
    ASSERT_FALSE(screens.isEmpty());
    EXPECT_EQ(std::count_if(screens.begin(), screens.end(), [](const TScreenInfo &s) { return s.m_Primary; }), 1);
    EXPECT_GT(screens[0].m_Width, 0);
    const TProcessorInfo processor = retriever.processor();
    EXPECT_FALSE(processor.m_VendorName.isEmpty());
    EXPECT_GE(processor.m_LogicalProcessorCount, 1);
    EXPECT_GE(processor.m_CoreCount, 1);
    EXPECT_GT(retriever.totalPhysicalMemory(), 0U);
    EXPECT_EQ(retriever.operatingSystem().m_Family, QStringLiteral("linux"));
    EXPECT_TRUE(retriever.operatingSystem().m_Extra.isEmpty());
    // The result is left unchecked because a machine may have no graphics card; the call only has
    // to return.
    retriever.graphicsAdapters();
}

} // namespace
} // namespace velmo::systemsurvey
