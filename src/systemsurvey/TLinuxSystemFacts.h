#pragma once
#include <QList>
#include <QString>
#include "systemsurvey/SystemSurveyRecords.h"
namespace velmo::systemsurvey {

/// Processor topology, clock speed and graphics adapters as Linux shows them under /sys and
/// /proc. Every reader gives zeros or an empty list for what is missing; none throws.
class TLinuxSystemFacts
{
public:
    /// `rootPath` stands for "/", so a test can hand in a tree of its own.
    explicit TLinuxSystemFacts(QString rootPath = QStringLiteral("/"));

    /// Counted over the online processors, as the topology files list them.
    void logicalProcessorCounts(int &numaNodeCount, int &packageCount, int &coreCount,
                                int &logicalProcessorCount) const;
    /// The highest maximum frequency of cpufreq; without cpufreq the highest "cpu MHz" of
    /// /proc/cpuinfo; 0 when neither is there.
    double highestProcessorMhz() const;
    /// One record per DRM card: the driver as name, PCI vendor and device ids, and the video
    /// memory and driver version where the driver publishes them.
    QList<TGraphicsAdapterInfo> graphicsAdapters() const;

private:
    QString path(const QString &relative) const;
    QByteArray readTrimmed(const QString &relative) const;

    QString m_RootPath;
};

/// The machine's total physical memory in bytes; 0 when it cannot be read.
quint64 readTotalPhysicalMemory();

} // namespace velmo::systemsurvey
