#pragma once
#include <QDateTime>
namespace velmo::systemsurvey {

/// The frame rates of one sample period.
struct TFPSSample
{
    double m_MaximumFps = 0;
    double m_MinimumFps = 0;
    double m_AverageFps = 0;
    QDateTime m_TimeStamp;
};

} // namespace velmo::systemsurvey
