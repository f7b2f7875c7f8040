#pragma once
#include <tuple>
#include <QMetaType>
#include <QString>
namespace velmo::authentication {

/// The account's session of the login answer. The session key is a secret: never log it.
struct TPlaySessionData
{
    enum EAccountStatus
    {
        AccountNormal = 0,
        AccountFrozen = 1,
        AccountSuspended = 2,
    };

    QString m_SessionKey;
    bool m_IsPremium = false;
    int m_PremiumUntil = 0; ///< Seconds since the epoch.
    int m_AccountStatus = AccountNormal;

    auto tie() const { return std::tie(m_SessionKey, m_IsPremium, m_PremiumUntil, m_AccountStatus); }
    bool operator==(const TPlaySessionData &other) const { return tie() == other.tie(); }
    bool operator!=(const TPlaySessionData &other) const { return !(*this == other); }
};

} // namespace velmo::authentication

Q_DECLARE_METATYPE(velmo::authentication::TPlaySessionData)
