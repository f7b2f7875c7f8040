/*
 * Reads CPUID leaves on x86 and translates the processor's vendor text into a maker's name. Both
 * functions answer failure with a plain value, zeroed registers or the unknown name, so callers
 * get no separate error.
 */
#include "Cpuid.h"
#include <QHash>
#include "velmoshared/WebDocumentKeys.h"
#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace velmo::systemsurvey {

TCpuidRegisters queryCpuid(quint32 leaf)
{
    TCpuidRegisters registers;
#if defined(__x86_64__) || defined(__i386__)
    unsigned int eax = 0, ebx = 0, ecx = 0, edx = 0;
    // __get_cpuid refuses leaves above the processor's maximum for that range.
    if (__get_cpuid(leaf, &eax, &ebx, &ecx, &edx) != 0) {
        // Skipped when the leaf is refused, which leaves the zeros that the struct starts with.
        // The order must follow the fields of TCpuidRegisters.
        registers = {eax, ebx, ecx, edx};
    }
#else
    Q_UNUSED(leaf)
#endif
    return registers;
}

QString vendorName(const QByteArray &vendorText)
{
    // The leading blanks of " Vortex" and " Xen HVM" belong to the names.
    static const QHash<QByteArray, QString> names = {
        {"AMDisbetter!", QStringLiteral("AMD")},
        {"AuthenticAMD", QStringLiteral("AMD")},
        {"CentaurHauls", QStringLiteral("Centaur")},
        {"CyrixInstead", QStringLiteral("Cyrix")},
        {"GenuineIntel", QStringLiteral("Intel")},
        {"TransmetaCPU", QStringLiteral("Transmeta")},
        {"GenuineTMx86", QStringLiteral("Transmeta")},
        {"Geode by NSC", QStringLiteral("National Semiconductor")},
        {"NexGenDriven", QStringLiteral("NexGen")},
        {"RiseRiseRise", QStringLiteral("Rise")},
        {"SiS SiS SiS ", QStringLiteral("SiS")},
        {"UMC UMC UMC ", QStringLiteral("UMC")},
        {"VIA VIA VIA ", QStringLiteral("VIA")},
        {"Vortex86 SoC", QStringLiteral(" Vortex")},
        {"KVMKVMKVMKVM", QStringLiteral("KVM")},
        {"Microsoft Hv", QStringLiteral("Microsoft Hyper-V or Windows Virtual PC")},
        {"VMwareVMware", QStringLiteral("VMware")},
        {"XenVMMXenVMM", QStringLiteral(" Xen HVM")},
    };
    // The match is exact in case and blanks: "SiS SiS SiS " is found only with its trailing blank,
    // so the text must not be trimmed first. Some makers have two texts, and hypervisors are
    // listed beside real processors.
    return names.value(vendorText, shared::webkeys::UnknownManufacturer);
}

} // namespace velmo::systemsurvey
