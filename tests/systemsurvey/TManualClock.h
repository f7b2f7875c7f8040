#pragma once
#include <QDateTime>
#include "shared/IClockService.h"
namespace velmo::systemsurvey {

/// A clock that only moves when the test says so.
class TManualClock : public shared::IClockService
{
public:
    shared::TMilliseconds getMilliseconds() const override { return shared::TMilliseconds(m_Nanoseconds / 1000000); }
    qint64 getNanoseconds() const override { return m_Nanoseconds; }
    QDateTime getCurrentDateTime() const override { return m_DateTime; }

    void setMilliseconds(qint64 milliseconds) { m_Nanoseconds = milliseconds * 1000000; }
    qint64 m_Nanoseconds = 0;
    QDateTime m_DateTime;
};

} // namespace velmo::systemsurvey
