/*
 * Builds and wires the parts of a session that concern the player. Storages come first, then the
 * message handlers that are given them, then the links between those handlers and the message
 * queue. Received messages run from the queue into the handlers, while the player handler's
 * movement signals run back into the queue. Settings and login news from the game handler end in
 * slots here, which store them, pass them to the action providers or re-emit them as the session's
 * own signal. The links use raw pointers taken from shared ones, so creation has to come before
 * connecting.
 */
#include "TGameSessionBase.h"
#include "config/TClientOptions.h"
#include "chat/TChatGameActionProvider.h"
#include "creatures/TUnjustifiedPointsProtocolMessageHandler.h"
#include "creatures/TUnjustifiedPointsStorage.h"
#include "game/TVipWidgetGameActionProvider.h"
#include "protocol/TProtocolMessageQueue.h"
#include "renderer/TWorldMapGameActionProvider.h"
#include "game/TGameProtocolMessageHandler.h"
#include "game/TPartyGameActionProvider.h"
#include "game/TPlayerData.h"
#include "game/TPlayerGameActionHandler.h"
#include "game/TPlayerProtocolMessageHandler.h"
#include "game/TPremiumProtocolMessageHandler.h"
#include "game/TSpellStorage.h"

// The session's player area: the player's own data, spells, unjustified points and premium
// state, and the game's messages about the login and the server's settings.

namespace velmo::game {

// Has to run before createPlayerProtocolMessageHandlers, which passes both pointers to
// constructors. Run later, it would leave those handlers built with empty pointers, since
// assigning the members afterwards does not reach an object that was already constructed.
void TGameSessionBase::createPlayerStorages()
{
    m_pSpellStorage = std::make_shared<TSpellStorage>();
    m_pUnjustifiedPointsStorage = std::make_shared<creatures::TUnjustifiedPointsStorage>();
}

// Builds the handlers and links the game handler's signals to the session at once, because both
// ends of those links exist here. The links to the message queue are left to
// connectPlayerProtocolMessageHandlers.
void TGameSessionBase::createPlayerProtocolMessageHandlers()
{
    // The inspection option is read at this moment and passed along as it stands. A change made to
    // the option later does not come through this call.
    m_pPlayerProtocolMessageHandler = std::make_shared<TPlayerProtocolMessageHandler>(
        m_pPlayerData, m_pCreatureStorage, m_pSpellStorage, getClockService(), m_pClientOptions->getPlayerOptions(),
        m_pClientOptions->getGeneralOptions()->allowAllToInspectPlayer());
    m_pGameProtocolMessageHandler = std::make_shared<TGameProtocolMessageHandler>(
        m_pCreatureMovementSpeedCalculator, m_pDialogAppearanceInstanceFactory, getClockService());
    // With the session as receiver, Qt drops this link and the two below by itself as soon as
    // either end is destroyed, so no matching disconnect is needed.
    connect(m_pGameProtocolMessageHandler.get(), &TGameProtocolMessageHandler::loginSuccess, this,
            &TGameSessionBase::onGameLoginSuccess);
    connect(m_pGameProtocolMessageHandler.get(), &TGameProtocolMessageHandler::settingHintsFromServer, this,
            &TGameSessionBase::onSettingHintsFromServerChanged);
    connect(m_pGameProtocolMessageHandler.get(), &TGameProtocolMessageHandler::canReportBugsSettingReceived, this,
            &TGameSessionBase::onCanReportBugsSettingReceived);
    m_pUnjustifiedPointsProtocolMessageHandler =
        std::make_shared<creatures::TUnjustifiedPointsProtocolMessageHandler>(m_pUnjustifiedPointsStorage);
    // Built without a premium time storage, which arrives through setPremiumTimeStorage. That call
    // reaches this handler only once this line has run.
    m_pPremiumProtocolMessageHandler = std::make_shared<TPremiumProtocolMessageHandler>();
}

// Needs the queue and the handlers to exist already, since it takes their raw pointers without
// checking them. Several handlers may listen to one message, and they hear it in the order in
// which they are connected.
void TGameSessionBase::connectPlayerProtocolMessageHandlers()
{
    using Queue = protocol::TProtocolMessageQueue;
    Queue *pQueue = m_pProtocolMessageQueue.get();
    {
        using Handler = creatures::TUnjustifiedPointsProtocolMessageHandler;
        Handler *pHandler = m_pUnjustifiedPointsProtocolMessageHandler.get();
        pQueue->connectHandler(&Queue::receivedUnjustifiedPointsMessage, pHandler, &Handler::handleUnjustifiedPoints);
        pQueue->connectHandler(&Queue::receivedPvpSituationsMessage, pHandler, &Handler::handlePvpSituations);
    }
    {
        using Player = TPlayerProtocolMessageHandler;
        Player *player = m_pPlayerProtocolMessageHandler.get();
        pQueue->connectHandler(&Queue::receivedPlayerDataBasicMessage, player, &Player::handlePlayerDataBasicMessage);
        pQueue->connectHandler(&Queue::receivedPlayerDataCurrentMessage, player,
                               &Player::handlePlayerDataCurrentMessage);
        pQueue->connectHandler(&Queue::receivedPlayerSkillsMessage, player, &Player::handlePlayerSkillsMessage);
        pQueue->connectHandler(&Queue::receivedPlayerStateMessage, player, &Player::handlePlayerStateMessage);
        pQueue->connectHandler(&Queue::receivedCreatureSpeedMessage, player, &Player::handleCreatureSpeedMessage);
        pQueue->connectHandler(&Queue::receivedSnapBackMessage, player, &Player::handleSnapBackMessage);
        pQueue->connectHandler(&Queue::receivedSetTacticsMessage, player, &Player::handleSetTacticsMessage);
        pQueue->connectHandler(&Queue::receivedOutfitMessage, player, &Player::handleOutfitMessage);
        pQueue->connectHandler(&Queue::receivedSpellDelayMessage, player, &Player::handleSpellDelayMessage);
        pQueue->connectHandler(&Queue::receivedSpellGroupDelayMessage, player, &Player::handleSpellGroupDelayMessage);
        pQueue->connectHandler(&Queue::receivedBlessingsMessage, player, &Player::handleBlessingsMessage);
        pQueue->connectHandler(&Queue::receivedSwitchPresetMessage, player, &Player::handleSwitchPresetMessage);
        pQueue->connectHandler(&Queue::receivedLoginSuccessMessage, player, &Player::handleLoginSuccessMessage);
        pQueue->connectHandler(&Queue::receivedResourceBalanceMessage, player, &Player::handleResourceBalanceMessage);
        // Replays send only these: the player's own movement.
        connect(player, &Player::sendGoNorth, pQueue, &Queue::sendGoNorth);
        connect(player, &Player::sendGoEast, pQueue, &Queue::sendGoEast);
        connect(player, &Player::sendGoSouth, pQueue, &Queue::sendGoSouth);
        connect(player, &Player::sendGoWest, pQueue, &Queue::sendGoWest);
        connect(player, &Player::sendStop, pQueue, &Queue::sendStop);
        connect(player, &Player::sendCancel, pQueue, &Queue::sendCancel);
        connect(player, &Player::sendGoNorthEast, pQueue, &Queue::sendGoNorthEast);
        connect(player, &Player::sendGoSouthEast, pQueue, &Queue::sendGoSouthEast);
        connect(player, &Player::sendGoSouthWest, pQueue, &Queue::sendGoSouthWest);
        connect(player, &Player::sendGoNorthWest, pQueue, &Queue::sendGoNorthWest);
        // The player handler has a second sendGoPath that takes a list of directions, so the
        // overload must be named. This one is the signal carrying the finished protocol message.
        // Without qOverload the address would be ambiguous and the line would not compile.
        connect(player, qOverload<const protobuf::protocol::GameclientMessageGoPath &>(&Player::sendGoPath), pQueue,
                &Queue::sendGoPath);
        connect(player, &Player::sendRotateNorth, pQueue, &Queue::sendRotateNorth);
        connect(player, &Player::sendRotateEast, pQueue, &Queue::sendRotateEast);
        connect(player, &Player::sendRotateSouth, pQueue, &Queue::sendRotateSouth);
        connect(player, &Player::sendRotateWest, pQueue, &Queue::sendRotateWest);

        using Game = TGameProtocolMessageHandler;
        Game *game = m_pGameProtocolMessageHandler.get();
        // The player handler was connected to the login success further up, so it has dealt with
        // the message by the time the game handler hears it. Moving this line above that one would
        // swap the two.
        pQueue->connectHandler(&Queue::receivedLoginSuccessMessage, game, &Game::handleLoginSuccessMessage);
        pQueue->connectHandler(&Queue::receivedInspectionListMessage, game, &Game::handleInspectionListMessage);

        using Premium = TPremiumProtocolMessageHandler;
        Premium *premium = m_pPremiumProtocolMessageHandler.get();
        // The basic player data has two listeners. The player handler is connected first, and the
        // premium handler then gets the same message.
        pQueue->connectHandler(&Queue::receivedPlayerDataBasicMessage, premium, &Premium::handlePlayerDataBasicMessage);
        pQueue->connectHandler(&Queue::receivedPremiumTriggerMessage, premium, &Premium::handlePremiumTriggerMessage);
    }
}

// Both objects share the session's creature storage and player data, so these must be set before
// this runs.
void TGameSessionBase::createPlayerGameActions()
{
    m_pPartyGameActionProvider = std::make_shared<TPartyGameActionProvider>(m_pCreatureStorage, m_pPlayerData);
    m_pPlayerGameActionHandler = std::make_shared<TPlayerGameActionHandler>(m_pCreatureStorage, m_pPlayerData);
}

// Passes the storage to whichever of its two users exist now and keeps no copy in the session. A
// user created after this call has to be given the storage by another call.
void TGameSessionBase::setPremiumTimeStorage(std::shared_ptr<TPremiumTimeStorage> pPremiumTimeStorage)
{
    if (m_pPremiumProtocolMessageHandler) {
        m_pPremiumProtocolMessageHandler->setPremiumTimeStorage(pPremiumTimeStorage);
    }
    if (m_pVipWidgetGameActionProvider) {
        m_pVipWidgetGameActionProvider->setPremiumTimeStorage(pPremiumTimeStorage);
    }
}

// Last link of a relay: the game handler's loginSuccess becomes the session's own signal, so
// listeners need to know only the session.
void TGameSessionBase::onGameLoginSuccess()
{
    Q_EMIT gameLoginSuccessful();
}

// Passes the server's answer on to the world map and chat providers. The checks let a session
// without one of them take the message too, and the value is not kept here for a provider created
// later.
void TGameSessionBase::onCanReportBugsSettingReceived(bool CanReportBugs)
{
    if (m_pWorldMapGameActionProvider) {
        m_pWorldMapGameActionProvider->setCanReportBugs(CanReportBugs);
    }
    if (m_pChatGameActionProvider) {
        m_pChatGameActionProvider->setCanReportBugs(CanReportBugs);
    }
}

// Only stores the value and emits nothing, so code that depends on it has to read the member when
// it needs the setting.
void TGameSessionBase::onSettingHintsFromServerChanged(bool CanChangePvPFrameSetting)
{
    m_CanChangePvPFrameSetting = CanChangePvPFrameSetting;
}

} // namespace velmo::game
