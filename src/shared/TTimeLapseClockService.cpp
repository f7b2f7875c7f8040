#include "TTimeLapseClockService.h"

namespace velmo::shared {
namespace {

constexpr qint64 NanosecondsPerMillisecond = 1000000;

} // namespace

TTimeLapseClockService::TTimeLapseClockService(std::shared_ptr<IClockService> baseClock)
    : m_pBaseClock(std::move(baseClock))
{
    m_StartNanoseconds = m_pBaseClock->getNanoseconds();
    m_LastBaseNanoseconds = m_StartNanoseconds;
}

TMilliseconds TTimeLapseClockService::getMilliseconds() const
{
    return TMilliseconds(getNanoseconds() / NanosecondsPerMillisecond);
}

qint64 TTimeLapseClockService::getNanoseconds() const
{
    const qint64 now = m_pBaseClock->getNanoseconds();
    const qint64 delta = now - m_LastBaseNanoseconds;
    m_LastBaseNanoseconds = now;
    // While paused the base time passes without moving virtual time.
    if (m_TimeLapseFactor != 0.0) {
        m_ElapsedNanoseconds += static_cast<qint64>(static_cast<double>(delta) * m_TimeLapseFactor);
    }
    return m_StartNanoseconds + m_ElapsedNanoseconds;
}

QDateTime TTimeLapseClockService::getCurrentDateTime() const
{
    return QDateTime::fromMSecsSinceEpoch(getMilliseconds().count());
}

void TTimeLapseClockService::pause()
{
    // A second pause must not overwrite the factor to come back to with 0.
    if (m_TimeLapseFactor > 0.0) {
        m_PausedTimeLapseFactor = m_TimeLapseFactor;
    }
    setTimeLapseFactor(0.0);
}

void TTimeLapseClockService::resume()
{
    setTimeLapseFactor(m_PausedTimeLapseFactor);
}

void TTimeLapseClockService::setTimeLapseFactor(double factor)
{
    if (factor != m_TimeLapseFactor) {
        getNanoseconds();
        m_TimeLapseFactor = factor;
    }
}

void TTimeLapseClockService::setCurrentDateTime(const QDateTime &dateTime)
{
    m_StartNanoseconds = dateTime.toMSecsSinceEpoch() * NanosecondsPerMillisecond;
}

void TTimeLapseClockService::setElapsed(qint64 nanoseconds)
{
    // Base time that passed since the last reading belongs before the jump, not after it.
    getNanoseconds();
    m_ElapsedNanoseconds = nanoseconds;
}

} // namespace velmo::shared
