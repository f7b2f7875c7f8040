/*
 * Composes the renewal text afresh on each read, from a stored day count that starts at 0.
 */
#include "gamewindow/sidebar/TPremiumMessageRenewPremium.h"
namespace velmo::gamewindow {

TPremiumMessageRenewPremium::TPremiumMessageRenewPremium(QObject *parent)
    : TPremiumMessage(game::EPremiumTrigger{14}, parent)
{
}

TPremiumMessageRenewPremium::~TPremiumMessageRenewPremium() = default;

QString TPremiumMessageRenewPremium::message() const
{
    // Only exactly 1 takes the singular text; 0 and 2 both take the plural one.
    return (m_RemainingPremiumDays == 1 ? qtTrId("premium_time_expires") : qtTrId("premium_time_expires_plural"))
        .arg(m_RemainingPremiumDays);
}

void TPremiumMessageRenewPremium::setRemainingPremiumDays(quint16 Days)
{
    if (m_RemainingPremiumDays != Days) {
        m_RemainingPremiumDays = Days;
        Q_EMIT messageChanged();
    }
}

} // namespace velmo::gamewindow
