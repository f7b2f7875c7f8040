#pragma once
#include <limits>
#include <QDateTime>
#include <QtGlobal>
namespace velmo::shared {

/// One sample of the benchmark's measurements. The defaults are the starting points of a
/// minimum and maximum search.
struct TPerformanceReportEntry
{
    QDateTime m_TimeStamp;
    double m_FrameRateMinimum = std::numeric_limits<double>::max();
    double m_FrameRateMaximum = std::numeric_limits<double>::min();
    double m_FrameRateAverage = 0.0;
    quint32 m_CounterMinimum = std::numeric_limits<quint32>::max();
    quint32 m_CounterMaximum = 0;
    quint32 m_CounterAverage = 0;
    qint64 m_StatisticMinimum = 0;
    qint64 m_StatisticMaximum = 0;
    qint64 m_StatisticAverage = 0;
    qint64 m_SessionTickTimeMinimum = 0; ///< Microseconds.
    qint64 m_SessionTickTimeMaximum = 0;
    qint64 m_SessionTickTimeMean = 0;
    qint64 m_FrameTimeMinimum = 0; ///< Microseconds, the whole frame.
    qint64 m_FrameTimeMaximum = 0;
    qint64 m_FrameTimeMean = 0;
};

} // namespace velmo::shared
