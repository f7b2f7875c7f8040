#include "TGameSessionBase.h"
#include <stdexcept>
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "effects/TEffectStorage.h"
#include "protocol/TProtocolMessageQueue.h"
#include "shared/TClockService.h"
#include "velmoshared/TVelmoClipboardHelper.h"
#include "velmoshared/TVelmoFileSystemHelper.h"
#include "velmoshared/TVelmoUrlTools.h"
#include "game/TExperienceCalculator.h"
#include "game/TGameActionRouter.h"
#include "game/TGameProtocolMessageHandler.h"
#include "game/TGameSessionMetaInfo.h"
#include "game/TPlayerData.h"
#include "game/TPlayerGameActionHandler.h"
#include "game/TPlayerProtocolMessageHandler.h"
#include "game/TPremiumProtocolMessageHandler.h"
#include "game/TSpellStorage.h"
#include "game/TTemporaryAppearanceInstanceHolder.h"

namespace velmo::game {

TGameSessionBase::TGameSessionBase(const std::shared_ptr<shared::TVelmoFileSystemHelper> &pFileSystemHelper,
                                   const std::shared_ptr<config::TClientOptions> &pClientOptions,
                                   const std::shared_ptr<shared::TVelmoClipboardHelper> &pClipboardHelper,
                                   const std::shared_ptr<shared::TVelmoUrlTools> &pUrlTools)
    : m_pFileSystemHelper(pFileSystemHelper),
      m_pUrlTools(pUrlTools),
      m_pClientOptions(pClientOptions),
      m_pClockService(std::make_shared<shared::TClockService>()),
      m_pClipboardHelper(pClipboardHelper)
{
    // The viewport, the creature movement speed calculator and the camera are made here.
    const config::TPlayerOptions &playerOptions = m_pClientOptions->getPlayerOptions();
    m_pPlayerData = std::make_shared<TPlayerData>(playerOptions.m_CombatMode, playerOptions.m_ChaseModeEnabled);
    m_pExperienceCalculator = std::make_shared<TExperienceCalculator>();
    m_pGameActionRouter = std::make_shared<TGameActionRouter>();
    // The viewport's margins are set here: 1 left, 2 right, 1 top, 2 bottom, which with the
    // visible 15 x 11 fields gives the 18 x 14 fields that the server sends.

    // Asked for the clock at the time of each gain, so a replay samples on recorded time.
    connect(m_pPlayerData.get(), &TPlayerData::experienceGained, this, [this](TPlayerData::ExperiencePoints points) {
        m_pExperienceCalculator->addExperience(points, getClockService()->getMilliseconds().count());
    });
}

TGameSessionBase::~TGameSessionBase() = default;

void TGameSessionBase::initializeWithMetaInfo(std::shared_ptr<TGameSessionMetaInfo> pMetaInfo)
{
    if (!pMetaInfo) {
        throwWrongMetaInfo();
    }
    m_pProtocolMessageQueue = std::make_shared<protocol::TProtocolMessageQueue>(pMetaInfo->m_pQueueConfiguration);
}

void TGameSessionBase::setPremiumTimeStorage(std::shared_ptr<TPremiumTimeStorage> pPremiumTimeStorage)
{
    // The VIP widget game-action provider takes the storage here too once it exists.
    if (m_pPremiumProtocolMessageHandler) {
        m_pPremiumProtocolMessageHandler->setPremiumTimeStorage(pPremiumTimeStorage);
    }
}

void TGameSessionBase::throwWrongMetaInfo()
{
    throw std::invalid_argument("wrong type of TGameSessionMetaInfo submitted");
}

shared::TMilliseconds TGameSessionBase::getCurrentTime() const
{
    return getClockService()->getMilliseconds();
}

void TGameSessionBase::createStorages(std::shared_ptr<TGameSessionMetaInfo> pMetaInfo)
{
    // 1. The world-map storage (movement speed calculator, clock) with zero margins; it comes
    //    with the movement speed calculator.
    // 2. The ambient-light storage, then:
    m_pCreatureStorage = std::make_shared<creatures::TCreatureStorage>();
    m_pEffectStorage = std::make_shared<effects::TEffectStorage>(static_cast<int>(pMetaInfo->m_MaximumNumberOfEffects));
    //    then the text storage (clock).
    // 3. The chat entry factory (clock) and the chat channel storage (pMetaInfo->m_MaximumChatBacklogLength).
    // 4. Containers, item counts, VIP, spells, unjustified points, prey.
    m_pSpellStorage = std::make_shared<TSpellStorage>();
    // 5. The market appearance storage, filled with the appearances manager's market data, and
    //    the market storage (market appearances, player data).
    // 6. NPC trade (player data, inventory container, NPC-trade options), player trade, quest
    //    log, store, imbuing.
    // 7. The connections of the new storages:
    connect(m_pCreatureStorage.get(), &creatures::TCreatureStorage::playerAdded, this,
            &TGameSessionBase::onPlayerCreatureAddedToCreatureStorage);
    //    then the session's playerCreatureAddedToCreatureStorage to the text storage, and the
    //    NPC-trade storage's tradeOptionsModified to onNPCTradeOptionsModified.
    // 8. The temporary appearance instance holder.
    //    It gets the appearance instance factory once the session is given one.
    m_pTemporaryAppearanceInstanceHolder = std::make_shared<TTemporaryAppearanceInstanceHolder>(nullptr);
}

void TGameSessionBase::createProtocolMessageHandlers()
{
    // In this order: creatures, world map, effects, chat, player, game (with its login,
    // setting-hint and can-report-bugs connections), container, market, NPC trade, player
    // trade, VIP, quest log, server modal dialog, rule violation, bug report, edit text,
    // unjustified points, store, premium, tutorial, prey, imbuing.
    m_pPlayerProtocolMessageHandler = std::make_shared<TPlayerProtocolMessageHandler>(
        m_pPlayerData, m_pCreatureStorage, m_pSpellStorage, getClockService(), m_pClientOptions->getPlayerOptions(),
        m_pClientOptions->getGeneralOptions()->allowAllToInspectPlayer());
    // Without the movement speed calculator and the appearance instance factory, which come with
    // the appearance module, the login's timing constants are dropped and inspected entries
    // have no picture.
    m_pGameProtocolMessageHandler = std::make_shared<TGameProtocolMessageHandler>(nullptr, nullptr, getClockService());
    connect(m_pGameProtocolMessageHandler.get(), &TGameProtocolMessageHandler::loginSuccess, this,
            &TGameSessionBase::onGameLoginSuccess);
    connect(m_pGameProtocolMessageHandler.get(), &TGameProtocolMessageHandler::settingHintsFromServer, this,
            &TGameSessionBase::onSettingHintsFromServerChanged);
    m_pPremiumProtocolMessageHandler = std::make_shared<TPremiumProtocolMessageHandler>();
}

void TGameSessionBase::createRenderProviders()
{
    // In this order: the next-frame timestamp predictor, the render volume provider, the
    // next-frame updater, the world-map render provider, the picker, the numerical-effect,
    // creature-HUD, text-overlay, container and battle-list render providers.
}

void TGameSessionBase::createGameActionProvidersAndHandlers()
{
    // The providers (generic chat, party, inspect player, generic object, battle list, world
    // map, container, chat, VIP widget), one context helper, then the twelve handlers.
    m_pPlayerGameActionHandler = std::make_shared<TPlayerGameActionHandler>(m_pCreatureStorage, m_pPlayerData);
}

void TGameSessionBase::connectProtocolMessageHandlers()
{
    // Each handler's slots to the queue's received signals, and the player protocol handler's
    // movement signals to the queue's send slots, join here with their handlers.
    using Queue = protocol::TProtocolMessageQueue;
    Queue *queue = m_pProtocolMessageQueue.get();
    using Player = TPlayerProtocolMessageHandler;
    Player *player = m_pPlayerProtocolMessageHandler.get();
    connect(queue, &Queue::receivedPlayerDataBasicMessage, player, &Player::handlePlayerDataBasicMessage);
    connect(queue, &Queue::receivedPlayerDataCurrentMessage, player, &Player::handlePlayerDataCurrentMessage);
    connect(queue, &Queue::receivedPlayerSkillsMessage, player, &Player::handlePlayerSkillsMessage);
    connect(queue, &Queue::receivedPlayerStateMessage, player, &Player::handlePlayerStateMessage);
    connect(queue, &Queue::receivedCreatureSpeedMessage, player, &Player::handleCreatureSpeedMessage);
    connect(queue, &Queue::receivedSnapBackMessage, player, &Player::handleSnapBackMessage);
    connect(queue, &Queue::receivedSetTacticsMessage, player, &Player::handleSetTacticsMessage);
    connect(queue, &Queue::receivedOutfitMessage, player, &Player::handleOutfitMessage);
    connect(queue, &Queue::receivedSpellDelayMessage, player, &Player::handleSpellDelayMessage);
    connect(queue, &Queue::receivedSpellGroupDelayMessage, player, &Player::handleSpellGroupDelayMessage);
    connect(queue, &Queue::receivedBlessingsMessage, player, &Player::handleBlessingsMessage);
    connect(queue, &Queue::receivedSwitchPresetMessage, player, &Player::handleSwitchPresetMessage);
    connect(queue, &Queue::receivedLoginSuccessMessage, player, &Player::handleLoginSuccessMessage);
    connect(queue, &Queue::receivedResourceBalanceMessage, player, &Player::handleResourceBalanceMessage);
    // Replays send only these: the player's own movement.
    connect(player, &Player::sendGoNorth, queue, &Queue::sendGoNorth);
    connect(player, &Player::sendGoEast, queue, &Queue::sendGoEast);
    connect(player, &Player::sendGoSouth, queue, &Queue::sendGoSouth);
    connect(player, &Player::sendGoWest, queue, &Queue::sendGoWest);
    connect(player, &Player::sendStop, queue, &Queue::sendStop);
    connect(player, &Player::sendCancel, queue, &Queue::sendCancel);
    connect(player, &Player::sendGoNorthEast, queue, &Queue::sendGoNorthEast);
    connect(player, &Player::sendGoSouthEast, queue, &Queue::sendGoSouthEast);
    connect(player, &Player::sendGoSouthWest, queue, &Queue::sendGoSouthWest);
    connect(player, &Player::sendGoNorthWest, queue, &Queue::sendGoNorthWest);
    connect(player, qOverload<const protobuf::protocol::GameclientMessageGoPath &>(&Player::sendGoPath), queue,
            &Queue::sendGoPath);
    connect(player, &Player::sendRotateNorth, queue, &Queue::sendRotateNorth);
    connect(player, &Player::sendRotateEast, queue, &Queue::sendRotateEast);
    connect(player, &Player::sendRotateSouth, queue, &Queue::sendRotateSouth);
    connect(player, &Player::sendRotateWest, queue, &Queue::sendRotateWest);

    using Game = TGameProtocolMessageHandler;
    Game *game = m_pGameProtocolMessageHandler.get();
    connect(queue, &Queue::receivedLoginSuccessMessage, game, &Game::handleLoginSuccessMessage);
    connect(queue, &Queue::receivedInspectionListMessage, game, &Game::handleInspectionListMessage);

    using Premium = TPremiumProtocolMessageHandler;
    Premium *premium = m_pPremiumProtocolMessageHandler.get();
    connect(queue, &Queue::receivedPlayerDataBasicMessage, premium, &Premium::handlePlayerDataBasicMessage);
    connect(queue, &Queue::receivedPremiumTriggerMessage, premium, &Premium::handlePremiumTriggerMessage);
}

void TGameSessionBase::connectGameActionRouting()
{
    // The handlers' handleGameAction to the router's publishGameActionInternal, and the
    // publishers' publishGameAction to its handleGameActionInternal, join here with them.
    TInternalGameActionRouter *router = m_pGameActionRouter->getInternalRouter().get();
    connect(router, &TInternalGameActionRouter::publishGameActionInternal, m_pPlayerGameActionHandler.get(),
            &TPlayerGameActionHandler::handleGameAction);
    connect(m_pPlayerGameActionHandler.get(), &TPlayerGameActionHandler::publishGameAction, router,
            &TInternalGameActionRouter::handleGameActionInternal);
    connect(m_pPlayerProtocolMessageHandler.get(), &TPlayerProtocolMessageHandler::publishGameAction, router,
            &TInternalGameActionRouter::handleGameActionInternal);
}

void TGameSessionBase::onPrepareNextFrameToRender(const shared::TMicroseconds &CurrentAverageFramePrepareTime)
{
    ++m_PreparedFrameCount;
    // The next-frame timestamp predictor takes over this estimate when the renderer module
    // provides it: the frame shows when its preparation is done, so the animations are
    // advanced to that moment rather than to now.
    const qint64 nextFrameTime =
        (getClockService()->getMicroseconds() + CurrentAverageFramePrepareTime).count() / 1000;
    // The next-frame updater advances the storages to nextFrameTime here, then the viewport is
    // centred on the player creature's subfield position.
    if (const auto pPlayer = m_pPlayerCreature.lock()) {
        pPlayer->updateAnimation(nextFrameTime);
    }
    // The ambient light and the prey timers advance here, the camera follows the viewport's
    // top-left corner (x + 32 z, y + 32 z) and the render volume is updated.
    processPlayerMovementIntents();
    // The world-map render provider prepares the frame here, last.
}

void TGameSessionBase::onGameLoginSuccess()
{
    Q_EMIT gameLoginSuccessful();
}

void TGameSessionBase::onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<creatures::TCreature> pPlayer)
{
    m_pPlayerCreature = pPlayer;
    Q_EMIT playerCreatureAddedToCreatureStorage(pPlayer);
}

void TGameSessionBase::onSettingHintsFromServerChanged(bool CanChangePvPFrameSetting)
{
    m_CanChangePvPFrameSetting = CanChangePvPFrameSetting;
}

} // namespace velmo::game
