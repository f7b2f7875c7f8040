#pragma once
#include "authentication/TCharacterLoginData.h"
#include "authentication/TLoginCredentials.h"
namespace velmo::authentication {

/// Who logs in where: the account's credentials, the chosen character and the version of the
/// asset content catalogue. Holds the password and the session key: never log it.
struct TGameserverLoginRequestData
{
    TLoginCredentials m_Credentials;
    TCharacterLoginData m_Character;
    int m_ContentVersion = 0;
};

} // namespace velmo::authentication
