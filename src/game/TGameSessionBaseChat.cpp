/*
 * Builds the chat and VIP objects of a game session and ties them to the protocol queue. Storages
 * come first, because the message handlers, the overlay provider and the action objects receive
 * them as constructor arguments. The handlers are then connected to queue signals, so an incoming
 * message reaches a handler holding the same storages as the objects that draw or act. The
 * white/black list travels by setter instead, which lets it be swapped while these objects live
 * on.
 */
#include "TGameSessionBase.h"
#include "chat/TChatChannelStorage.h"
#include "chat/TChatGameActionHandler.h"
#include "chat/TChatGameActionProvider.h"
#include "chat/TChatProtocolMessageHandler.h"
#include "chat/TClientChatEntryFactory.h"
#include "chat/TGenericChatGameActionProvider.h"
#include "chat/TTextOverlayRenderProvider.h"
#include "chat/TTextStorage.h"
#include "creatures/TVipGameActionHandler.h"
#include "creatures/TVipProtocolMessageHandler.h"
#include "creatures/TVipStorage.h"
#include "game/TVipWidgetGameActionProvider.h"
#include "protocol/TProtocolMessageQueue.h"
#include "game/TGameSessionMetaInfo.h"

// The session's chat area: the texts on the map, the chat channels, the VIP list, and the
// client's white/black list that filters them.

namespace velmo::game {

void TGameSessionBase::createChatStorages(const TGameSessionMetaInfo &MetaInfo)
{
    m_pTextStorage = std::make_shared<chat::TTextStorage>(getClockService());
    // The backlog limit is passed as a qint32, so the value in the meta info must not exceed
    // 2147483647 to arrive unchanged.
    m_pChatChannelStorage = std::make_shared<chat::TChatChannelStorage>(
        static_cast<qint32>(MetaInfo.m_MaximumChatBacklogLength),
        std::make_shared<chat::TClientChatEntryFactory>(getClockService()));
    m_pVipStorage = std::make_shared<creatures::TVipStorage>();
    // With the storage as receiver, Qt drops this connection by itself once the storage is
    // destroyed.
    connect(this, &IGameSession::playerCreatureAddedToCreatureStorage, m_pTextStorage.get(),
            &chat::TTextStorage::onPlayerCreatureAddedToGameSession);
}

// Needs createChatStorages to have run, and createMapStorages too, since the effect storage is
// handed over as the pointer stands at this moment.
void TGameSessionBase::createChatProtocolMessageHandlers()
{
    m_pChatProtocolMessageHandler = std::make_shared<chat::TChatProtocolMessageHandler>(
        m_pEffectStorage, m_pTextStorage, m_pChatChannelStorage, getClockService(), m_pClientOptions, m_pUrlTools,
        m_pPlayerCreature);
    m_pChatProtocolMessageHandler->setWhiteBlacklist(m_pWhiteBlacklist);
    // The constructor was given m_pPlayerCreature as it was at that time; the signal tells the
    // handler of a player creature added later.
    connect(this, &IGameSession::playerCreatureAddedToCreatureStorage, m_pChatProtocolMessageHandler.get(),
            &chat::TChatProtocolMessageHandler::onPlayerCreatureAddedToCreatureStorage);
    m_pVipProtocolMessageHandler = std::make_shared<creatures::TVipProtocolMessageHandler>(m_pVipStorage);
}

void TGameSessionBase::connectChatProtocolMessageHandlers()
{
    using Queue = protocol::TProtocolMessageQueue;
    Queue *pQueue = m_pProtocolMessageQueue.get();
    {
        using Handler = chat::TChatProtocolMessageHandler;
        Handler *pHandler = m_pChatProtocolMessageHandler.get();
        pQueue->connectHandler(&Queue::receivedTalkMessage, pHandler, &Handler::handleTalkMessage);
        // The market handler is connected to this same signal, so one message runs through both
        // handlers.
        pQueue->connectHandler(&Queue::receivedMessageMessage, pHandler, &Handler::handleMessageMessage);
        pQueue->connectHandler(&Queue::receivedOpenChannelMessage, pHandler, &Handler::handleOpenChannelMessage);
        pQueue->connectHandler(&Queue::receivedOpenOwnChannelMessage, pHandler, &Handler::handleOpenOwnChannelMessage);
        pQueue->connectHandler(&Queue::receivedCloseChannelMessage, pHandler, &Handler::handleCloseChannelMessage);
        pQueue->connectHandler(&Queue::receivedChannelsMessage, pHandler, &Handler::handleChannelsMessage);
        pQueue->connectHandler(&Queue::receivedPrivateChannelMessage, pHandler, &Handler::handlePrivateChannelMessage);
        pQueue->connectHandler(&Queue::receivedChannelEventMessage, pHandler, &Handler::handleChannelEventMessage);
    }
    {
        using Handler = creatures::TVipProtocolMessageHandler;
        Handler *pHandler = m_pVipProtocolMessageHandler.get();
        pQueue->connectHandler(&Queue::receivedBuddyDataMessage, pHandler, &Handler::handleBuddyData);
        pQueue->connectHandler(&Queue::receivedBuddyStatusChangeMessage, pHandler, &Handler::handleBuddyStatusChange);
        pQueue->connectHandler(&Queue::receivedBuddyGroupDataMessage, pHandler, &Handler::handleBuddyGroupData);
    }
}

void TGameSessionBase::createChatRenderProviders()
{
    m_pTextOverlayRenderProvider = std::make_shared<chat::TTextOverlayRenderProvider>(m_pTextStorage);
}

void TGameSessionBase::createChatGameActions()
{
    // Has to exist before the chat provider below, which takes it as an argument.
    m_pGenericChatGameActionProvider =
        std::make_shared<chat::TGenericChatGameActionProvider>(m_pChatChannelStorage, m_pVipStorage);
    m_pGenericChatGameActionProvider->setWhiteBlacklist(m_pWhiteBlacklist);
    m_pChatGameActionProvider =
        std::make_shared<chat::TChatGameActionProvider>(m_pChatChannelStorage, m_pGenericChatGameActionProvider);
    m_pVipWidgetGameActionProvider = std::make_shared<game::TVipWidgetGameActionProvider>(m_pVipStorage);
    m_pChatGameActionHandler = std::make_shared<chat::TChatGameActionHandler>(m_pChatChannelStorage, m_pTextStorage,
                                                                              m_pClientOptions, getClockService());
    m_pChatGameActionHandler->setWhiteBlacklist(m_pWhiteBlacklist);
    m_pVipGameActionHandler = std::make_shared<creatures::TVipGameActionHandler>(m_pVipStorage);
}

// Works at any stage of the set-up, because the member is kept for objects not built yet. If it is
// called between createChatProtocolMessageHandlers and createChatGameActions, only the first test
// below holds; the other two objects pick the list up from the member when they are created. A
// null list is passed on like any other.
void TGameSessionBase::setWhiteBlacklist(std::shared_ptr<chat::TWhiteBlacklist> pWhiteBlacklist)
{
    // The move leaves the parameter empty, so the setters below have to be given the member.
    m_pWhiteBlacklist = std::move(pWhiteBlacklist);
    if (m_pChatProtocolMessageHandler) {
        m_pChatProtocolMessageHandler->setWhiteBlacklist(m_pWhiteBlacklist);
    }
    if (m_pGenericChatGameActionProvider) {
        m_pGenericChatGameActionProvider->setWhiteBlacklist(m_pWhiteBlacklist);
    }
    if (m_pChatGameActionHandler) {
        m_pChatGameActionHandler->setWhiteBlacklist(m_pWhiteBlacklist);
    }
}

} // namespace velmo::game
