#pragma once
#include <vector>
#include <QObject>
#include "velmoshared/TPerformanceReportEntry.h"
namespace velmo::shared {

/// The benchmark's measurements, one entry per interval, and their summary.
class TPerformanceReport : public QObject
{
    Q_OBJECT
public:
    explicit TPerformanceReport(QObject *parent = nullptr);

    void addEntry(const TPerformanceReportEntry &entry);
    /// The newest entry, or a default entry when there is none.
    TPerformanceReportEntry getLastEntry() const;
    /// Extremes and means over all entries; the frame-rate values are 0 without entries, and the
    /// time stamp and the two frame-time groups stay at their defaults.
    TPerformanceReportEntry getSummary() const;

Q_SIGNALS:
    void performanceReportEntryAdded();

private:
    std::vector<TPerformanceReportEntry> m_Entries;
};

} // namespace velmo::shared
