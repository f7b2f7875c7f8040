#pragma once
#include "gamewindow/sidebar/TPremiumMessage.h"
namespace velmo::gamewindow {

/// The premium panel's reminder that the account's premium time runs out in so many days.
class TPremiumMessageRenewPremium : public TPremiumMessage
{
    Q_OBJECT
public:
    explicit TPremiumMessageRenewPremium(QObject *parent = nullptr);
    ~TPremiumMessageRenewPremium() override;

    QString message() const override;
    quint16 getRemainingPremiumDays() const { return m_RemainingPremiumDays; }
    /// Announces the new text when the days changed.
    void setRemainingPremiumDays(quint16 Days);

private:
    quint16 m_RemainingPremiumDays = 0;
};

} // namespace velmo::gamewindow
