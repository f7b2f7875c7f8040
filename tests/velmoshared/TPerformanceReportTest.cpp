/*
 * Feeds made-up samples into a performance report and checks the last entry, the signal sent for
 * each addition and the summary over all entries. An empty report is covered too, since its entry
 * defaults must not show up as frame rates in the summary.
 */
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "velmoshared/TPerformanceReport.h"

using velmo::shared::TPerformanceReport;
using velmo::shared::TPerformanceReportEntry;

namespace {

// The counter and statistic triples are derived from one number each: an average of 10 gives 9 to
// 11, and a minimum of 400 gives a maximum of 1200 and an average of 800. counterAverage must be
// at least 1, as the unsigned subtraction would wrap at 0.
TPerformanceReportEntry entry(double fpsMin, double fpsMax, double fpsAverage, quint32 counterAverage, qint64 statisticMin)
{
    TPerformanceReportEntry result;
    result.m_TimeStamp = QDateTime::currentDateTime();
    result.m_FrameRateMinimum = fpsMin;
    result.m_FrameRateMaximum = fpsMax;
    result.m_FrameRateAverage = fpsAverage;
    result.m_CounterMinimum = counterAverage - 1;
    result.m_CounterMaximum = counterAverage + 1;
    result.m_CounterAverage = counterAverage;
    result.m_StatisticMinimum = statisticMin;
    result.m_StatisticMaximum = statisticMin * 3;
    result.m_StatisticAverage = statisticMin * 2;
    result.m_FrameTimeMean = 16000;
    return result;
}

TEST(TPerformanceReportTest, emptyReportShouldGiveDefaultsAndZeroFrameRates)
{
    TPerformanceReport report;
    const TPerformanceReportEntry last = report.getLastEntry();
    EXPECT_TRUE(last.m_TimeStamp.isNull());
    // The minimum starts at the largest finite double and the maximum at the smallest positive
    // normal one, the usual start values for a running comparison; the summary below turns them
    // into 0.0.
    EXPECT_EQ(last.m_FrameRateMinimum, 1.7976931348623157e308);
    EXPECT_EQ(last.m_FrameRateMaximum, 2.2250738585072014e-308);
    EXPECT_EQ(last.m_CounterMinimum, 4294967295u);
    const TPerformanceReportEntry summary = report.getSummary();
    EXPECT_EQ(summary.m_FrameRateMinimum, 0.0);
    EXPECT_EQ(summary.m_FrameRateMaximum, 0.0);
    EXPECT_EQ(summary.m_FrameRateAverage, 0.0);
}

TEST(TPerformanceReportTest, summaryShouldCombineAllEntries)
{
    TPerformanceReport report;
    QSignalSpy added(&report, &TPerformanceReport::performanceReportEntryAdded);
    report.addEntry(entry(30.0, 60.0, 50.0, 10, 400));
    report.addEntry(entry(20.0, 70.0, 55.0, 13, 100));
    EXPECT_EQ(added.count(), 2);
    EXPECT_EQ(report.getLastEntry().m_CounterAverage, 13u);

    const TPerformanceReportEntry summary = report.getSummary();
    EXPECT_TRUE(summary.m_TimeStamp.isNull());
    EXPECT_EQ(summary.m_FrameRateMinimum, 20.0);
    EXPECT_EQ(summary.m_FrameRateMaximum, 70.0);
    EXPECT_EQ(summary.m_FrameRateAverage, 52.5);
    EXPECT_EQ(summary.m_CounterMinimum, 9u);
    EXPECT_EQ(summary.m_CounterMaximum, 14u);
    EXPECT_EQ(summary.m_CounterAverage, 11u); // 23 / 2, integer division
    EXPECT_EQ(summary.m_StatisticMinimum, 100);
    EXPECT_EQ(summary.m_StatisticMaximum, 1200);
    // The entries have averages of 800 and 200, so (800 + 200) / 2 = 500. The maximum of 1200
    // comes from the first entry, the minimum of 100 from the second.
    EXPECT_EQ(summary.m_StatisticAverage, 500);
    // Both entries carry 16000, but the summary does not combine this field.
    EXPECT_EQ(summary.m_FrameTimeMean, 0);
}

} // namespace
