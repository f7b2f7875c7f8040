#pragma once
#include <QList>
#include "systemsurvey/Cpuid.h"
#include "systemsurvey/SystemSurveyRecords.h"
#include "systemsurvey/TLinuxSystemFacts.h"
namespace velmo::systemsurvey {

/// Facts about the machine: screens, processor, operating system, memory and graphics
/// adapters. Every answer is what could be gathered: missing facilities give zeros, empty
/// lists or fixed fallback texts, never an exception.
class TSystemSurveyValueRetriever
{
public:
    /// The processor query and the file-system facts can be replaced for tests.
    explicit TSystemSurveyValueRetriever(TCpuidFunction cpuid = queryCpuid,
                                         TLinuxSystemFacts systemFacts = TLinuxSystemFacts());
    virtual ~TSystemSurveyValueRetriever() = default;

    /// Empty without a GUI application.
    virtual QList<TScreenInfo> screens() const;
    virtual TProcessorInfo processor() const;
    virtual TOperatingSystemInfo operatingSystem() const;
    /// Bytes; 0 when unknown.
    virtual quint64 totalPhysicalMemory() const;
    virtual void logicalProcessorCounts(int &numaNodeCount, int &packageCount, int &coreCount,
                                        int &logicalProcessorCount) const;
    virtual double highestProcessorMhz() const;
    virtual QList<TGraphicsAdapterInfo> graphicsAdapters() const;

private:
    TCpuidFunction m_Cpuid;
    TLinuxSystemFacts m_SystemFacts;
};

} // namespace velmo::systemsurvey
