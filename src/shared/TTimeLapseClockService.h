#pragma once
#include <memory>
#include "shared/IClockService.h"
namespace velmo::shared {

/// The replay clock: virtual time that runs at an adjustable rate over a base clock, can pause,
/// and can be set to a date and time. Reading it brings virtual time up to date.
class TTimeLapseClockService : public IClockService
{
public:
    explicit TTimeLapseClockService(std::shared_ptr<IClockService> baseClock);

    TMilliseconds getMilliseconds() const override;
    qint64 getNanoseconds() const override;
    QDateTime getCurrentDateTime() const override;

    /// Remembers a running factor and stops virtual time.
    virtual void pause();
    /// Restores the factor from before the first of any number of pauses.
    virtual void resume();
    /// The new rate applies from now on; time already passed keeps the old one.
    virtual void setTimeLapseFactor(double factor);
    /// Virtual time reads as this moment plus the accumulated elapsed time.
    virtual void setCurrentDateTime(const QDateTime &dateTime);
    virtual void setElapsed(qint64 nanoseconds);

private:
    std::shared_ptr<IClockService> m_pBaseClock;
    qint64 m_StartNanoseconds = 0;
    mutable qint64 m_LastBaseNanoseconds = 0;
    mutable qint64 m_ElapsedNanoseconds = 0;
    double m_TimeLapseFactor = 1.0;
    double m_PausedTimeLapseFactor = 0.0;
};

} // namespace velmo::shared
