/*
 * Measures elapsed time with a timer started once in the constructor, and asks the system for the
 * date on each call.
 */
#include "TClockService.h"

namespace velmo::shared {

TClockService::TClockService()
{
    m_Timer.start();
}

TMilliseconds TClockService::getMilliseconds() const
{
    return TMilliseconds(m_Timer.elapsed());
}

qint64 TClockService::getNanoseconds() const
{
    return m_Timer.nsecsElapsed();
}

QDateTime TClockService::getCurrentDateTime() const
{
    return QDateTime::currentDateTime();
}

} // namespace velmo::shared
