/*
 * Stores the server's premium flag and end together with the clock's time at that moment; status
 * and remaining days are derived from these three values alone.
 */
#include "TPremiumTimeStorage.h"
#include <QDateTime>
#include "shared/IClockService.h"

namespace velmo::game {
namespace {

constexpr qint64 s_SecondsPerDay = 86400;

} // namespace

TPremiumTimeStorage::TPremiumTimeStorage(std::shared_ptr<shared::IClockService> pClock) : m_pClock(std::move(pClock)) {}

TPremiumTimeStorage::~TPremiumTimeStorage() = default;

bool TPremiumTimeStorage::isPremiumPastEnd() const
{
    return m_IsPremium && static_cast<qint64>(m_PremiumUntil) < m_LastUpdate;
}

quint16 TPremiumTimeStorage::getRemainingPremiumDays() const
{
    // Widened before subtracting, so a past end turns negative instead of wrapping. 200,000
    // seconds left count as 2 days, 86,399 as 0.
    const qint64 remaining = static_cast<qint64>(m_PremiumUntil) - m_LastUpdate;
    // A 32-bit end gives at most 49,710 days, which a quint16 holds.
    return remaining > 0 ? static_cast<quint16>(remaining / s_SecondsPerDay) : 0;
}

int TPremiumTimeStorage::getPremiumStatus() const
{
    // Tested first, because the premium flag is still set in this case.
    if (isPremiumPastEnd()) {
        return 2;
    }
    return m_IsPremium ? 1 : 0;
}

void TPremiumTimeStorage::updatePremiumTime(bool IsPremium, quint32 PremiumUntil)
{
    m_IsPremium = IsPremium;
    m_PremiumUntil = PremiumUntil;
    // Milliseconds become whole seconds, the unit of m_PremiumUntil.
    m_LastUpdate = m_pClock->getCurrentDateTime().toMSecsSinceEpoch() / 1000;
    Q_EMIT premiumTimeChanged();
}

} // namespace velmo::game
