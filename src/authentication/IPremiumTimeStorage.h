#pragma once
#include <QtGlobal>
namespace velmo::authentication {

/// Where the account's premium state is kept for the rest of the client.
class IPremiumTimeStorage
{
public:
    virtual ~IPremiumTimeStorage() = default;
    /// The premium end is in seconds since the epoch.
    virtual void updatePremiumTime(bool isPremium, quint32 premiumUntil) = 0;
    /// 0 free, 1 premium, 2 premium whose end has passed.
    virtual int getPremiumStatus() const = 0;
    virtual quint16 getRemainingPremiumDays() const = 0;
};

} // namespace velmo::authentication
