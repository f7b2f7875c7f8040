#pragma once
#include <QByteArray>
#include "authentication/TCharacterLoginData.h"
#include "authentication/TLoginCredentials.h"
#include "game/TGameSessionMetaInfo.h"
namespace velmo::game {

/// A live session: who logs in where. Holds the credentials; never log it.
class TGameserverGameSessionMetaInfo : public TGameSessionMetaInfo
{
public:
    int getType() const override { return Gameserver; }

    authentication::TLoginCredentials m_LoginCredentials;
    authentication::TCharacterLoginData m_Character;
    int m_ContentCatalogVersion = 0;
    /// The game server's public RSA modulus, big-endian (config::TVelmoConfig::getGameserverRsaModulus).
    /// Anything but a valid 1,024-bit modulus makes the login fail with connectionError.
    QByteArray m_GameserverRsaModulus;
};

} // namespace velmo::game
