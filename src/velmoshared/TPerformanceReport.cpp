/*
 * Collects benchmark entries in arrival order and condenses them on request. getSummary walks all
 * the entries on each call and caches nothing, so its result includes whatever addEntry has stored
 * so far.
 */
#include "TPerformanceReport.h"
#include <algorithm>

namespace velmo::shared {

TPerformanceReport::TPerformanceReport(QObject *parent) : QObject(parent) {}

void TPerformanceReport::addEntry(const TPerformanceReportEntry &entry)
{
    // Stored before the signal, so a listener that calls getLastEntry gets this entry.
    m_Entries.push_back(entry);
    Q_EMIT performanceReportEntryAdded();
}

TPerformanceReportEntry TPerformanceReport::getLastEntry() const
{
    return m_Entries.empty() ? TPerformanceReportEntry() : m_Entries.back();
}

TPerformanceReportEntry TPerformanceReport::getSummary() const
{
    TPerformanceReportEntry summary;
    if (m_Entries.empty()) {
        // Without entries the search's starting values would otherwise show up as frame rates.
        summary.m_FrameRateMinimum = 0.0;
        summary.m_FrameRateMaximum = 0.0;
        return summary;
    }
    // The 64-bit minimum starts from the first entry: a start at the default 0 could never
    // report a positive minimum.
    summary.m_StatisticMinimum = m_Entries.front().m_StatisticMinimum;
    double frameRateSum = 0.0;
    // Summed in 64 bits: two averages of 3000000000 already exceed what a quint32 holds.
    quint64 counterSum = 0;
    qint64 statisticSum = 0;
    for (const TPerformanceReportEntry &entry : m_Entries) {
        summary.m_FrameRateMinimum = std::min(summary.m_FrameRateMinimum, entry.m_FrameRateMinimum);
        summary.m_FrameRateMaximum = std::max(summary.m_FrameRateMaximum, entry.m_FrameRateMaximum);
        frameRateSum += entry.m_FrameRateAverage;
        summary.m_CounterMinimum = std::min(summary.m_CounterMinimum, entry.m_CounterMinimum);
        summary.m_CounterMaximum = std::max(summary.m_CounterMaximum, entry.m_CounterMaximum);
        counterSum += entry.m_CounterAverage;
        summary.m_StatisticMinimum = std::min(summary.m_StatisticMinimum, entry.m_StatisticMinimum);
        summary.m_StatisticMaximum = std::max(summary.m_StatisticMaximum, entry.m_StatisticMaximum);
        statisticSum += entry.m_StatisticAverage;
    }
    const auto count = static_cast<qint64>(m_Entries.size());
    // Each entry weighs the same whatever its length: averages of 60 and 30 give 45.
    summary.m_FrameRateAverage = frameRateSum / static_cast<double>(count);
    // Integer division drops the fraction, so 10 and 11 give 21 / 2 = 10.
    summary.m_CounterAverage = static_cast<quint32>(counterSum / static_cast<quint64>(count));
    // The count is signed so that a negative sum keeps its sign in the division.
    summary.m_StatisticAverage = statisticSum / count;
    return summary;
}

} // namespace velmo::shared
