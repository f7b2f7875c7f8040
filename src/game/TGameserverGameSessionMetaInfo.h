#pragma once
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
};

} // namespace velmo::game
