#pragma once
#include <QMetaType>
#include <QString>
namespace velmo::authentication {

/// What the account logs in with. Holds a password and a session key: never log it, never
/// write it anywhere.
struct TLoginCredentials
{
    QString m_AccountName;
    QString m_Password;
    QString m_Token; ///< Two-factor token; empty when none was asked for.
    bool m_StayLoggedIn = false;
    QString m_SessionKey;
};

} // namespace velmo::authentication

Q_DECLARE_METATYPE(velmo::authentication::TLoginCredentials)
