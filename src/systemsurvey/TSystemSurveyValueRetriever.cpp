/*
 * Gathers machine facts from several sources: Qt for screens and operating system, an injected
 * CPUID function for the processor's identity and features, and the Linux facts for topology,
 * clock speed and graphics adapters. The processor record combines the last two. It gets its
 * counts and clock speed through this class's own virtual methods, so overriding those changes the
 * record as well.
 */
#include "TSystemSurveyValueRetriever.h"
#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>
#include "config/TVelmoConfig.h"
#include "velmoshared/WebDocumentKeys.h"

namespace velmo::systemsurvey {
namespace {

// This leaf reports in EAX the highest extended leaf the processor supports; the leaves below may
// be read only up to that number.
constexpr quint32 ExtendedLeaves = 0x80000000U;
constexpr quint32 ExtendedFeatureLeaf = 0x80000001U;
// The brand text is spread over three leaves of four registers with 4 bytes each, 48 bytes in all.
constexpr quint32 FirstBrandLeaf = 0x80000002U;
constexpr quint32 LastBrandLeaf = 0x80000004U;

bool bit(quint32 value, int index)
{
    return (value >> index) & 1U;
}

void appendRegister(QByteArray &text, quint32 value)
{
    // The lowest byte comes first, as CPUID packs its texts: 0x64636261 appends "abcd". Shifting
    // keeps this independent of the host's byte order.
    for (int i = 0; i < 4; ++i) {
        text.append(static_cast<char>((value >> (8 * i)) & 0xff));
    }
}

} // namespace

TSystemSurveyValueRetriever::TSystemSurveyValueRetriever(TCpuidFunction cpuid, TLinuxSystemFacts systemFacts)
    : m_Cpuid(std::move(cpuid)), m_SystemFacts(std::move(systemFacts))
{
}

QList<TScreenInfo> TSystemSurveyValueRetriever::screens() const
{
    QList<TScreenInfo> result;
    // The cast also gives null when there is no application object at all. The screen queries
    // below need a QGuiApplication.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()) == nullptr) {
        return result;
    }
    const QScreen *primary = QGuiApplication::primaryScreen();
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *screen : screens) {
        TScreenInfo info;
        info.m_Width = screen->geometry().width();
        info.m_Height = screen->geometry().height();
        info.m_Primary = screen == primary;
        // The fraction is cut off, not rounded: 59.94 Hz is reported as 59.
        info.m_RefreshRate = static_cast<qint64>(screen->refreshRate());
        result.append(info);
    }
    return result;
}

TProcessorInfo TSystemSurveyValueRetriever::processor() const
{
    TProcessorInfo info;
    const TCpuidRegisters vendorLeaf = m_Cpuid(0);
    QByteArray vendorText;
    // CPUID delivers the vendor's 12 characters in the order EBX, EDX, ECX; the usual register
    // order would scramble the text handed to vendorName.
    appendRegister(vendorText, vendorLeaf.m_Ebx);
    appendRegister(vendorText, vendorLeaf.m_Edx);
    appendRegister(vendorText, vendorLeaf.m_Ecx);
    info.m_VendorName = vendorName(vendorText);

    const quint32 highestExtendedLeaf = m_Cpuid(ExtendedLeaves).m_Eax;
    // All three brand leaves must be supported, so the last one is tested.
    if (highestExtendedLeaf >= LastBrandLeaf) {
        QByteArray brand;
        for (quint32 leaf = FirstBrandLeaf; leaf <= LastBrandLeaf; ++leaf) {
            const TCpuidRegisters registers = m_Cpuid(leaf);
            for (quint32 value : {registers.m_Eax, registers.m_Ebx, registers.m_Ecx, registers.m_Edx}) {
                appendRegister(brand, value);
            }
        }
        // The brand is NUL-padded to its 48 bytes.
        info.m_BrandText = QString::fromLatin1(brand.left(brand.indexOf('\0'))).simplified();
    } else {
        info.m_BrandText = shared::webkeys::BrandNameNotSupported;
    }
    // The support test comes first, so the leaf is not queried when it is absent. Bit 29 of EDX is
    // the long mode flag.
    info.m_Is64BitCapable = highestExtendedLeaf >= ExtendedFeatureLeaf && bit(m_Cpuid(ExtendedFeatureLeaf).m_Edx, 29);
    // EAX of leaf 0 is the highest standard leaf. Without leaf 1 the features stay 0 and both SSE
    // flags come out false.
    const bool hasFeatureLeaf = vendorLeaf.m_Eax >= 1;
    const quint32 features = hasFeatureLeaf ? m_Cpuid(1).m_Edx : 0;
    info.m_HasSse = bit(features, 25);
    info.m_HasSse2 = bit(features, 26);

    logicalProcessorCounts(info.m_NumaNodeCount, info.m_PackageCount, info.m_CoreCount, info.m_LogicalProcessorCount);
    info.m_HighestMhz = highestProcessorMhz();
    return info;
}

TOperatingSystemInfo TSystemSurveyValueRetriever::operatingSystem() const
{
    // The third member of the record is left as an empty text.
    return {QSysInfo::kernelType(), QSysInfo::prettyProductName(), QString()};
}

quint64 TSystemSurveyValueRetriever::totalPhysicalMemory() const
{
    return readTotalPhysicalMemory();
}

void TSystemSurveyValueRetriever::logicalProcessorCounts(int &numaNodeCount, int &packageCount, int &coreCount,
                                                         int &logicalProcessorCount) const
{
    m_SystemFacts.logicalProcessorCounts(numaNodeCount, packageCount, coreCount, logicalProcessorCount);
}

double TSystemSurveyValueRetriever::highestProcessorMhz() const
{
    return m_SystemFacts.highestProcessorMhz();
}

QList<TGraphicsAdapterInfo> TSystemSurveyValueRetriever::graphicsAdapters() const
{
    return m_SystemFacts.graphicsAdapters();
}

} // namespace velmo::systemsurvey
