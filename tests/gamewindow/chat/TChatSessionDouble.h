/*
 * Builds a game session double with just the parts needed to run chat code in a test. The same
 * channel storage goes to the session, the protocol handler and the action providers, so a channel
 * opened through one of them is seen by the others. The caller supplies the clock, options and URL
 * tools and can keep its own pointers to them.
 */
#pragma once
#include <memory>
#include "support/TGameSessionDouble.h"
#include "config/TClientOptions.h"
#include "shared/IClockService.h"
#include "velmoshared/TVelmoUrlTools.h"
#include "creatures/TCreature.h"
#include "creatures/TVipStorage.h"
#include "chat/TChatChannelStorage.h"
#include "chat/TChatGameActionProvider.h"
#include "chat/TChatProtocolMessageHandler.h"
#include "chat/TClientChatEntryFactory.h"
#include "chat/TGenericChatGameActionProvider.h"
#include "game/TPlayerData.h"
namespace velmo::gamewindow {

/// A session as the chat console sees it: a channel storage, a chat handler, the chat actions
/// and a player named Tester of level 42.
inline std::shared_ptr<testsupport::TGameSessionDouble>
makeChatSessionDouble(const std::shared_ptr<shared::IClockService> &pClock,
                      const std::shared_ptr<config::TClientOptions> &pOptions,
                      const std::shared_ptr<shared::TVelmoUrlTools> &pUrlTools)
{
    auto pSession = std::make_shared<testsupport::TGameSessionDouble>();
    // Created once and passed on below; a second storage for any of these objects would split the
    // channels between them.
    const auto pStorage =
        std::make_shared<chat::TChatChannelStorage>(100, std::make_shared<chat::TClientChatEntryFactory>(pClock));
    pSession->m_pChatChannelStorage = pStorage;
    // The two null pointers and the empty weak pointer mean this handler has no creature to lock.
    pSession->m_pChatProtocolMessageHandler = std::make_shared<chat::TChatProtocolMessageHandler>(
        nullptr, nullptr, pStorage, pClock, pOptions, pUrlTools, std::weak_ptr<creatures::TCreature>());
    pSession->m_pChatGameActionProvider = std::make_shared<chat::TChatGameActionProvider>(
        pStorage, std::make_shared<chat::TGenericChatGameActionProvider>(pStorage, std::make_shared<creatures::TVipStorage>()));
    pSession->m_pPlayerCreature = std::make_shared<creatures::TCreature>();
    pSession->m_pPlayerCreature->setName(QStringLiteral("Tester"));
    // The level is kept here while the name is kept on the creature, so a test that needs another
    // player has to change both objects.
    pSession->m_pPlayerData = std::make_shared<game::TPlayerData>(0, false);
    pSession->m_pPlayerData->setLevel(42);
    return pSession;
}

} // namespace velmo::gamewindow
