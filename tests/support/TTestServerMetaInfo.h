#pragma once
#include <memory>
#include "support/TTestGameServer.h"
#include "support/TTestGameserverKey.h"
#include "game/TGameserverGameSessionMetaInfo.h"
namespace velmo::testsupport {

/// What the web login hands a live session for the character "Tester" of the world "Testworld"
/// on the test server; a test that needs more (a password, limits) sets it afterwards. Only for
/// test programs that link the game module.
inline std::shared_ptr<game::TGameserverGameSessionMetaInfo> testServerMetaInfo(const TTestGameServer &server)
{
    auto pMetaInfo = std::make_shared<game::TGameserverGameSessionMetaInfo>();
    pMetaInfo->m_LoginCredentials.m_AccountName = QStringLiteral("tester");
    pMetaInfo->m_LoginCredentials.m_SessionKey = QStringLiteral("session-key");
    pMetaInfo->m_Character.m_CharacterName = QStringLiteral("Tester");
    pMetaInfo->m_Character.m_GameserverAddress = TTestGameServer::address();
    pMetaInfo->m_Character.m_Port = server.port();
    pMetaInfo->m_Character.m_WorldName = QStringLiteral("Testworld");
    pMetaInfo->m_GameserverRsaModulus = TTestGameserverKey::modulus();
    return pMetaInfo;
}

} // namespace velmo::testsupport
