#include "TGameSessionBase.h"
#include <stdexcept>
#include "appearances/TAppearancesManager.h"
#include "appearances/TSpecialAppearancesForProtocolParsing.h"
#include "chat/TChatGameActionHandler.h"
#include "chat/TGenericChatGameActionProvider.h"
#include "config/TClientOptions.h"
#include "container/TContainerGameActionHandler.h"
#include "creatures/TBattleListGameActionHandler.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "creatures/TCreaturesGameActionHandler.h"
#include "creatures/TInspectPlayerGameActionProvider.h"
#include "creatures/TVipGameActionHandler.h"
#include "creatures/TVipStorage.h"
#include "input/TGenericGameActionHandler.h"
#include "input/TGenericObjectGameActionProvider.h"
#include "input/TUseWithGameActionHandler.h"
#include "prey/TPreyGameActionHandler.h"
#include "prey/TPreyStorage.h"
#include "protocol/TGameActionContextHelper.h"
#include "protocol/TProtocolMessageQueue.h"
#include "renderer/TNextFrameUpdater.h"
#include "renderer/TRenderVolumeProvider.h"
#include "renderer/TWorldMapCamera.h"
#include "renderer/TWorldMapGameActionHandler.h"
#include "renderer/TWorldMapRenderProvider.h"
#include "shared/TClockService.h"
#include "store/TStoreGameActionHandler.h"
#include "trade/TPlayerTradeGameActionHandler.h"
#include "worldmap/TAmbientLightStorage.h"
#include "worldmap/TNextFrameTimestampPredictor.h"
#include "worldmap/TWorldMapViewport.h"
#include "game/TDialogAppearanceInstanceFactory.h"
#include "game/TExperienceCalculator.h"
#include "game/TGameActionRouter.h"
#include "game/TGameSessionMetaInfo.h"
#include "game/TPartyGameActionProvider.h"
#include "game/TPlayerData.h"
#include "game/TPlayerGameActionHandler.h"
#include "game/TPlayerProtocolMessageHandler.h"
#include "game/TTutorialProtocolMessageHandler.h"

namespace velmo::game {

TGameSessionBase::TGameSessionBase(const std::shared_ptr<shared::TVelmoFileSystemHelper> &pFileSystemHelper,
                                   const std::shared_ptr<appearances::TAppearancesManager> &pAppearancesManager,
                                   const std::shared_ptr<appearances::TAppearanceInstanceFactory> &pAppearanceInstanceFactory,
                                   const std::shared_ptr<config::TClientOptions> &pClientOptions,
                                   const std::shared_ptr<shared::TVelmoClipboardHelper> &pClipboardHelper,
                                   const std::shared_ptr<shared::TVelmoUrlTools> &pUrlTools)
    : m_pFileSystemHelper(pFileSystemHelper),
      m_pUrlTools(pUrlTools),
      m_pAppearancesManager(pAppearancesManager),
      m_pAppearanceInstanceFactory(pAppearanceInstanceFactory),
      m_pDialogAppearanceInstanceFactory(
          pAppearanceInstanceFactory ? std::make_shared<TDialogAppearanceInstanceFactory>(pAppearanceInstanceFactory)
                                     : nullptr),
      m_pClientOptions(pClientOptions),
      m_pClockService(std::make_shared<shared::TClockService>()),
      m_pClipboardHelper(pClipboardHelper)
{
    m_pWorldMapViewport = std::make_shared<worldmap::TWorldMapViewport>();
    m_pCreatureMovementSpeedCalculator = std::make_shared<creatures::TCreatureMovementSpeedCalculator>();
    m_pWorldMapCamera = std::make_shared<renderer::TWorldMapCamera>();
    const config::TPlayerOptions &playerOptions = m_pClientOptions->getPlayerOptions();
    m_pPlayerData = std::make_shared<TPlayerData>(playerOptions.m_CombatMode, playerOptions.m_ChaseModeEnabled);
    m_pExperienceCalculator = std::make_shared<TExperienceCalculator>();
    m_pGameActionRouter = std::make_shared<TGameActionRouter>();
    // With the visible 15 x 11 fields these margins give the 18 x 14 fields that the server sends.
    m_pWorldMapViewport->setHorizontalMargins(1, 2);
    m_pWorldMapViewport->setVerticalMargins(1, 2);

    // Asked for the clock at the time of each gain, so a replay samples on recorded time.
    connect(m_pPlayerData.get(), &TPlayerData::experienceGained, this, [this](TPlayerData::ExperiencePoints points) {
        m_pExperienceCalculator->addExperience(points, getClockService()->getMilliseconds().count());
    });
}

TGameSessionBase::~TGameSessionBase() = default;

std::shared_ptr<const protocol::ISpecialAppearancesForProtocolParsing>
TGameSessionBase::createSpecialAppearancesForProtocolParsing() const
{
    // Without the catalogue's sets a stackable or liquid object would shift every later field.
    if (!m_pAppearancesManager) {
        throw std::logic_error("a session reads server messages only with the appearances manager");
    }
    return std::make_shared<appearances::TSpecialAppearancesForProtocolParsing>(
        m_pAppearancesManager->getSpecialAppearancesForProtocolParsing());
}

void TGameSessionBase::initializeWithMetaInfo(std::shared_ptr<TGameSessionMetaInfo> pMetaInfo)
{
    if (!pMetaInfo) {
        throwWrongMetaInfo();
    }
    m_pProtocolMessageQueue = std::make_shared<protocol::TProtocolMessageQueue>(pMetaInfo->m_pQueueConfiguration);
}

void TGameSessionBase::throwWrongMetaInfo()
{
    throw std::invalid_argument("wrong type of TGameSessionMetaInfo submitted");
}

shared::TMilliseconds TGameSessionBase::getCurrentTime() const
{
    return getClockService()->getMilliseconds();
}

// Each build step runs the areas in the order map, chat, player, items, services (the game
// actions excepted, see there). Each area's part of a step is in TGameSessionBase<Area>.cpp.

void TGameSessionBase::createStorages(std::shared_ptr<TGameSessionMetaInfo> pMetaInfo)
{
    createMapStorages(*pMetaInfo);
    createChatStorages(*pMetaInfo);
    createPlayerStorages();
    createItemStorages();
    createServiceStorages();
}

void TGameSessionBase::createProtocolMessageHandlers()
{
    createMapProtocolMessageHandlers();
    createChatProtocolMessageHandlers();
    createPlayerProtocolMessageHandlers();
    createItemProtocolMessageHandlers();
    createServiceProtocolMessageHandlers();
}

void TGameSessionBase::createRenderProviders()
{
    createMapRenderProviders();
    createChatRenderProviders();
    createItemRenderProviders();
    // The frame step advances the storages of every area to the time of the next frame.
    m_pNextFrameUpdater = std::make_shared<renderer::TNextFrameUpdater>(
        m_pWorldMapStorage, m_pEffectStorage, m_pTextStorage, m_pContainerStorage, m_pMarketStorage,
        m_pNPCTradeStorage, m_pPlayerTradeStorage);
}

void TGameSessionBase::createGameActionProvidersAndHandlers()
{
    // Chat and party come first: the generic object provider offers their actions on a creature.
    createChatGameActions();
    createPlayerGameActions();
    // What any object or creature offers, wherever it is shown; the providers of the map, the
    // battle list and the containers build on it.
    m_pInspectPlayerGameActionProvider =
        std::make_shared<creatures::TInspectPlayerGameActionProvider>(m_pCreatureStorage, m_pClientOptions);
    m_pGenericObjectGameActionProvider = std::make_shared<input::TGenericObjectGameActionProvider>(
        m_pCreatureStorage, m_pGenericChatGameActionProvider, m_pPartyGameActionProvider,
        m_pInspectPlayerGameActionProvider);
    // One context helper for every handler that sends an action on an object.
    m_pGameActionContextHelper = std::make_shared<protocol::TGameActionContextHelper>();
    m_pGenericGameActionHandler = std::make_shared<input::TGenericGameActionHandler>(
        m_pContainerStorage, m_pGameActionContextHelper, m_pClientOptions);
    m_pUseWithGameActionHandler = std::make_shared<input::TUseWithGameActionHandler>(m_pGameActionContextHelper);
    createMapGameActions();
    createItemGameActions();
    createServiceGameActions();
}

void TGameSessionBase::connectProtocolMessageHandlers()
{
    // A message that reaches several handlers reaches them in this order of the areas, and
    // within an area in the order of its connections.
    connectMapProtocolMessageHandlers();
    connectChatProtocolMessageHandlers();
    connectPlayerProtocolMessageHandlers();
    connectItemProtocolMessageHandlers();
    connectServiceProtocolMessageHandlers();
}

void TGameSessionBase::connectGameActionRouting()
{
    // The handlers hear the router in this order: creatures, player, generic, container, world
    // map, use-with, chat, VIP, player trade, store, prey and battle list.
    const auto pRouter = m_pGameActionRouter->getInternalRouter();
    pRouter->subscribe(m_pCreaturesGameActionHandler.get(), &creatures::TCreaturesGameActionHandler::handleGameAction);
    pRouter->subscribe(m_pPlayerGameActionHandler.get(), &TPlayerGameActionHandler::handleGameAction);
    pRouter->subscribe(m_pGenericGameActionHandler.get(), &input::TGenericGameActionHandler::handleGameAction);
    pRouter->subscribe(m_pContainerGameActionHandler.get(), &container::TContainerGameActionHandler::handleGameAction);
    pRouter->subscribe(m_pWorldMapGameActionHandler.get(), &worldmap::TWorldMapGameActionHandler::handleGameAction);
    pRouter->subscribe(m_pUseWithGameActionHandler.get(), &input::TUseWithGameActionHandler::handleGameAction);
    pRouter->subscribe(m_pChatGameActionHandler.get(), &chat::TChatGameActionHandler::handleGameAction);
    pRouter->subscribe(m_pVipGameActionHandler.get(), &creatures::TVipGameActionHandler::handleGameAction);
    pRouter->subscribe(m_pPlayerTradeGameActionHandler.get(), &trade::TPlayerTradeGameActionHandler::handleGameAction);
    pRouter->subscribe(m_pStoreGameActionHandler.get(), &store::TStoreGameActionHandler::handleGameAction);
    pRouter->subscribe(m_pPreyGameActionHandler.get(), &prey::TPreyGameActionHandler::handleGameAction);
    pRouter->subscribe(m_pBattleListGameActionHandler.get(),
                       &creatures::TBattleListGameActionHandler::handleGameAction);
    // The publishers reach the router in this order: generic handler, use-with handler, player
    // handler, creatures handler, VIP storage, player trade handler, player protocol handler,
    // tutorial handler, chat handler, battle list handler.
    connect(m_pGenericGameActionHandler.get(), &input::TGenericGameActionHandler::publishGameAction, pRouter.get(),
            &TInternalGameActionRouter::handleGameActionInternal);
    connect(m_pUseWithGameActionHandler.get(), &input::TUseWithGameActionHandler::publishGameAction, pRouter.get(),
            &TInternalGameActionRouter::handleGameActionInternal);
    connect(m_pPlayerGameActionHandler.get(), &TPlayerGameActionHandler::publishGameAction, pRouter.get(),
            &TInternalGameActionRouter::handleGameActionInternal);
    connect(m_pCreaturesGameActionHandler.get(), &creatures::TCreaturesGameActionHandler::publishGameAction,
            pRouter.get(), &TInternalGameActionRouter::handleGameActionInternal);
    connect(m_pVipStorage.get(), &creatures::TVipStorage::publishGameAction, pRouter.get(),
            &TInternalGameActionRouter::handleGameActionInternal);
    connect(m_pPlayerTradeGameActionHandler.get(), &trade::TPlayerTradeGameActionHandler::publishGameAction,
            pRouter.get(), &TInternalGameActionRouter::handleGameActionInternal);
    connect(m_pPlayerProtocolMessageHandler.get(), &TPlayerProtocolMessageHandler::publishGameAction, pRouter.get(),
            &TInternalGameActionRouter::handleGameActionInternal);
    connect(m_pTutorialProtocolMessageHandler.get(), &TTutorialProtocolMessageHandler::publishGameAction,
            pRouter.get(), &TInternalGameActionRouter::handleGameActionInternal);
    connect(m_pChatGameActionHandler.get(), &chat::TChatGameActionHandler::publishGameAction, pRouter.get(),
            &TInternalGameActionRouter::handleGameActionInternal);
    connect(m_pBattleListGameActionHandler.get(), &creatures::TBattleListGameActionHandler::publishGameAction,
            pRouter.get(), &TInternalGameActionRouter::handleGameActionInternal);
}

void TGameSessionBase::onPrepareNextFrameToRender(const shared::TMicroseconds &CurrentAverageFramePrepareTime)
{
    ++m_PreparedFrameCount;
    // Before the build steps have run there is nothing to prepare.
    if (!m_pNextFrameTimestampPredictor) {
        return;
    }
    // The frame shows when its preparation is done, so everything is advanced to that moment
    // rather than to now.
    m_pNextFrameTimestampPredictor->setRenderDelay(CurrentAverageFramePrepareTime);
    const shared::TMilliseconds nextFrameTime = m_pNextFrameTimestampPredictor->predictNextFrameTime();
    m_pNextFrameUpdater->updateNextFrame(nextFrameTime);
    const auto pPlayer = m_pPlayerCreature.lock();
    if (pPlayer) {
        m_pWorldMapViewport->setCenter(pPlayer->getSubfieldPosition());
        pPlayer->updateAnimation(nextFrameTime.count());
    }
    m_pAmbientLightStorage->updateForNextFrame(nextFrameTime);
    m_pPreyStorage->updateAnimations(nextFrameTime.count());
    // A field and the field one floor up and to the left share their pixels: the camera looks
    // at the top-left corner in that shared pixel space.
    const worldmap::TWorldMapSubfieldCoordinate topLeft = m_pWorldMapViewport->visibleTopLeft();
    m_pWorldMapCamera->setViewPosition(static_cast<float>(topLeft.getX() + 32 * topLeft.getZ()),
                                       static_cast<float>(topLeft.getY() + 32 * topLeft.getZ()));
    m_pWorldMapCamera->updateMatrices();
    m_pRenderVolumeProvider->update();
    processPlayerMovementIntents();
    m_pWorldMapRenderProvider->update();
}

void TGameSessionBase::onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<creatures::TCreature> pPlayer)
{
    m_pPlayerCreature = pPlayer;
    Q_EMIT playerCreatureAddedToCreatureStorage(pPlayer);
}

} // namespace velmo::game
