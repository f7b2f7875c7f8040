#include "TGameSessionBase.h"
#include <stdexcept>
#include "chat/TChatChannelStorage.h"
#include "chat/TChatGameActionHandler.h"
#include "chat/TChatGameActionProvider.h"
#include "chat/TChatProtocolMessageHandler.h"
#include "chat/TClientChatEntryFactory.h"
#include "chat/TGenericChatGameActionProvider.h"
#include "chat/TLocalChatChannelIdentifier.h"
#include "appearances/TAppearancesManager.h"
#include "appearances/TSpecialAppearancesForProtocolParsing.h"
#include "chat/TTextOverlayRenderProvider.h"
#include "chat/TTextStorage.h"
#include "chat/TextOverlayFont.h"
#include "chat/TFontMetricsHelper.h"
#include "appearances/TAppearanceInstanceFactory.h"
#include "config/TClientOptions.h"
#include "container/TContainerGameActionHandler.h"
#include "input/TContainerGameActionProvider.h"
#include "container/TContainerProtocolMessageHandler.h"
#include "container/TContainerRenderProvider.h"
#include "container/TContainerStorage.h"
#include "container/TItemCountStorage.h"
#include "game/TDialogAppearanceInstanceFactory.h"
#include "input/TGenericGameActionHandler.h"
#include "input/TGenericObjectGameActionProvider.h"
#include "input/TUseWithGameActionHandler.h"
#include "protocol/TGameActionContextHelper.h"
#include "creatures/TBattleListGameActionHandler.h"
#include "creatures/TBattleListGameActionProvider.h"
#include "creatures/TBattleListRenderProvider.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "creatures/TCreatureProtocolMessageHandler.h"
#include "creatures/TCreatureStorage.h"
#include "creatures/TCreaturesGameActionHandler.h"
#include "creatures/TInspectPlayerGameActionProvider.h"
#include "creatures/TUnjustifiedPointsProtocolMessageHandler.h"
#include "creatures/TUnjustifiedPointsStorage.h"
#include "creatures/TVipGameActionHandler.h"
#include "creatures/TVipProtocolMessageHandler.h"
#include "creatures/TVipStorage.h"
#include "game/TVipWidgetGameActionProvider.h"
#include "effects/TEffectProtocolMessageHandler.h"
#include "effects/TEffectStorage.h"
#include "protocol/TProtocolMessageQueue.h"
#include "questlog/TQuestLogProtocolMessageHandler.h"
#include "renderer/TNumericalEffectRenderProvider.h"
#include "renderer/TRenderVolumeProvider.h"
#include "renderer/TWorldMapCamera.h"
#include "questlog/TQuestLogStorage.h"
#include "reporting/TBugReportProtocolMessageHandler.h"
#include "reporting/TRuleViolationProtocolMessageHandler.h"
#include "shared/TClockService.h"
#include "velmoshared/TVelmoClipboardHelper.h"
#include "velmoshared/TVelmoFileSystemHelper.h"
#include "velmoshared/TVelmoUrlTools.h"
#include "renderer/TCreatureHUDRenderProvider.h"
#include "renderer/TNextFrameUpdater.h"
#include "renderer/TWorldMapGameActionHandler.h"
#include "renderer/TWorldMapGameActionProvider.h"
#include "renderer/TWorldMapPicker.h"
#include "renderer/TWorldMapRenderProvider.h"
#include "worldmap/TAmbientLightStorage.h"
#include "worldmap/TNextFrameTimestampPredictor.h"
#include "worldmap/TWorldMapStorage.h"
#include "worldmap/TWorldMapViewport.h"
#include "worldmap/TWorldmapProtocolMessageHandler.h"
#include "minimap/TMinimapProtocolMessageHandler.h"
#include "minimap/TMinimapTileStorage.h"
#include "game/TExperienceCalculator.h"
#include "game/TGameActionRouter.h"
#include "game/TGameProtocolMessageHandler.h"
#include "game/TGameSessionMetaInfo.h"
#include "game/TPartyGameActionProvider.h"
#include "game/TPlayerData.h"
#include "game/TPlayerGameActionHandler.h"
#include "game/TPlayerProtocolMessageHandler.h"
#include "game/TPremiumProtocolMessageHandler.h"
#include "game/TEditTextProtocolMessageHandler.h"
#include "game/TServerModalDialogProtocolMessageHandler.h"
#include "game/TSpellStorage.h"
#include "game/TTemporaryAppearanceInstanceHolder.h"
#include "game/TTutorialProtocolMessageHandler.h"
#include "imbuing/TImbuingProtocolMessageHandler.h"
#include "imbuing/TImbuingStorage.h"
#include "market/TMarketAppearanceStorage.h"
#include "market/TMarketProtocolMessageHandler.h"
#include "market/TMarketStorage.h"
#include "prey/TPreyGameActionHandler.h"
#include "prey/TPreyProtocolMessageHandler.h"
#include "prey/TPreyStorage.h"
#include "store/TStoreGameActionHandler.h"
#include "store/TStoreProtocolMessageHandler.h"
#include "store/TStoreStorage.h"
#include "trade/TNPCTradeProtocolMessageHandler.h"
#include "trade/TNPCTradeStorage.h"
#include "trade/TPlayerTradeGameActionHandler.h"
#include "trade/TPlayerTradeProtocolMessageHandler.h"
#include "trade/TPlayerTradeStorage.h"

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

void TGameSessionBase::setMinimapStorages(std::shared_ptr<minimap::TMinimapTileStorage> pTileStorage,
                                          std::shared_ptr<minimap::TMinimapMarkerStorage> pMarkerStorage)
{
    // A new handler for every storage given; the old one goes with its queue connection.
    m_pMinimapProtocolMessageHandler.reset();
    if (pMarkerStorage) {
        m_pMinimapProtocolMessageHandler =
            std::make_shared<minimap::TMinimapProtocolMessageHandler>(std::move(pMarkerStorage), getClockService());
        if (m_pProtocolMessageQueue) {
            protocol::TProtocolMessageQueue::connectHandler(
                m_pProtocolMessageQueue.get(), &protocol::TProtocolMessageQueue::receivedAutomapFlagMessage,
                m_pMinimapProtocolMessageHandler.get(),
                &minimap::TMinimapProtocolMessageHandler::handleAutomapFlagMessage);
        }
    }
    if (m_pCreatureProtocolMessageHandler) {
        m_pCreatureProtocolMessageHandler->setMinimapTileStorage(pTileStorage);
    }
    if (m_pWorldmapProtocolMessageHandler) {
        m_pWorldmapProtocolMessageHandler->setMinimapTileStorage(pTileStorage);
    }
}

void TGameSessionBase::setWhiteBlacklist(std::shared_ptr<chat::TWhiteBlacklist> pWhiteBlacklist)
{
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

void TGameSessionBase::setPremiumTimeStorage(std::shared_ptr<TPremiumTimeStorage> pPremiumTimeStorage)
{
    if (m_pPremiumProtocolMessageHandler) {
        m_pPremiumProtocolMessageHandler->setPremiumTimeStorage(pPremiumTimeStorage);
    }
    if (m_pVipWidgetGameActionProvider) {
        m_pVipWidgetGameActionProvider->setPremiumTimeStorage(pPremiumTimeStorage);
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
    // The map handler stores exactly the volume the server describes.
    m_pWorldMapStorage = std::make_shared<worldmap::TWorldMapStorage>(m_pCreatureMovementSpeedCalculator, getClockService());
    m_pWorldMapStorage->setHorizontalMargins(0, 0);
    m_pWorldMapStorage->setVerticalMargins(0, 0);
    m_pAmbientLightStorage = std::make_shared<worldmap::TAmbientLightStorage>();
    m_pCreatureStorage = std::make_shared<creatures::TCreatureStorage>(m_pAppearanceInstanceFactory);
    m_pEffectStorage = std::make_shared<effects::TEffectStorage>(static_cast<int>(pMetaInfo->m_MaximumNumberOfEffects));
    m_pTextStorage = std::make_shared<chat::TTextStorage>(getClockService());
    m_pChatChannelStorage = std::make_shared<chat::TChatChannelStorage>(
        static_cast<qint32>(pMetaInfo->m_MaximumChatBacklogLength),
        std::make_shared<chat::TClientChatEntryFactory>(getClockService()));
    // 4. Containers, item counts, VIP, spells and unjustified points:
    m_pContainerStorage = std::make_shared<container::TContainerStorage>();
    m_pItemCountStorage = std::make_shared<container::TItemCountStorage>();
    m_pVipStorage = std::make_shared<creatures::TVipStorage>();
    m_pSpellStorage = std::make_shared<TSpellStorage>();
    m_pUnjustifiedPointsStorage = std::make_shared<creatures::TUnjustifiedPointsStorage>();
    m_pPreyStorage = std::make_shared<prey::TPreyStorage>();
    // 5. The market appearance storage, filled with the appearances manager's market data, and
    //    the market storage (market appearances, player data).
    m_pMarketAppearanceStorage = std::make_shared<market::TMarketAppearanceStorage>(m_pAppearanceInstanceFactory);
    if (m_pAppearancesManager) {
        m_pMarketAppearanceStorage->setAppearanceTypes(m_pAppearancesManager->getMarketAppearances());
    }
    m_pMarketStorage = std::make_shared<market::TMarketStorage>(m_pMarketAppearanceStorage, m_pPlayerData);
    // 6. NPC trade (player data, inventory container, NPC-trade options), player trade, quest
    //    log, store, imbuing.
    m_pNPCTradeStorage = std::make_shared<trade::TNPCTradeStorage>(
        m_pPlayerData, m_pContainerStorage->getInventoryContainer(), m_pClientOptions->getNpcTradeOptions());
    m_pPlayerTradeStorage = std::make_shared<trade::TPlayerTradeStorage>();
    m_pQuestLogStorage = std::make_shared<questlog::TQuestLogStorage>();
    m_pStoreStorage = std::make_shared<store::TStoreStorage>();
    m_pImbuingStorage = std::make_shared<imbuing::TImbuingStorage>();
    // 7. The connections of the new storages:
    connect(m_pCreatureStorage.get(), &creatures::TCreatureStorage::playerAdded, this,
            &TGameSessionBase::onPlayerCreatureAddedToCreatureStorage);
    connect(this, &IGameSession::playerCreatureAddedToCreatureStorage, m_pTextStorage.get(),
            &chat::TTextStorage::onPlayerCreatureAddedToGameSession);
    connect(m_pNPCTradeStorage.get(), &trade::TNPCTradeStorage::tradeOptionsModified, this,
            &TGameSessionBase::onNPCTradeOptionsModified);
    // The trade module cannot name the player data, so its capacity reaches the storage here.
    if (m_pPlayerData) {
        connect(m_pPlayerData.get(), &TPlayerData::playerDataChanged, m_pNPCTradeStorage.get(),
                &trade::TNPCTradeStorage::onPlayerDataChanged);
    }
    // 8. The temporary appearance instance holder.
    m_pTemporaryAppearanceInstanceHolder =
        std::make_shared<TTemporaryAppearanceInstanceHolder>(m_pDialogAppearanceInstanceFactory);
}

void TGameSessionBase::createProtocolMessageHandlers()
{
    m_pCreatureProtocolMessageHandler = std::make_shared<creatures::TCreatureProtocolMessageHandler>(
        m_pWorldMapStorage, m_pCreatureStorage, m_pAppearanceInstanceFactory, getClockService());
    m_pWorldmapProtocolMessageHandler = std::make_shared<worldmap::TWorldmapProtocolMessageHandler>(
        m_pWorldMapStorage, m_pAmbientLightStorage, m_pCreatureStorage, m_pEffectStorage, m_pAppearanceInstanceFactory,
        getClockService(), m_pWorldMapViewport, m_pCreatureProtocolMessageHandler);
    m_pEffectProtocolMessageHandler = std::make_shared<effects::TEffectProtocolMessageHandler>(
        m_pEffectStorage, m_pWorldMapStorage, m_pAppearanceInstanceFactory, getClockService());
    m_pChatProtocolMessageHandler = std::make_shared<chat::TChatProtocolMessageHandler>(
        m_pEffectStorage, m_pTextStorage, m_pChatChannelStorage, getClockService(), m_pClientOptions, m_pUrlTools,
        m_pPlayerCreature);
    m_pChatProtocolMessageHandler->setWhiteBlacklist(m_pWhiteBlacklist);
    connect(this, &IGameSession::playerCreatureAddedToCreatureStorage, m_pChatProtocolMessageHandler.get(),
            &chat::TChatProtocolMessageHandler::onPlayerCreatureAddedToCreatureStorage);
    m_pPlayerProtocolMessageHandler = std::make_shared<TPlayerProtocolMessageHandler>(
        m_pPlayerData, m_pCreatureStorage, m_pSpellStorage, getClockService(), m_pClientOptions->getPlayerOptions(),
        m_pClientOptions->getGeneralOptions()->allowAllToInspectPlayer());
    m_pGameProtocolMessageHandler = std::make_shared<TGameProtocolMessageHandler>(
        m_pCreatureMovementSpeedCalculator, m_pDialogAppearanceInstanceFactory, getClockService());
    connect(m_pGameProtocolMessageHandler.get(), &TGameProtocolMessageHandler::loginSuccess, this,
            &TGameSessionBase::onGameLoginSuccess);
    connect(m_pGameProtocolMessageHandler.get(), &TGameProtocolMessageHandler::settingHintsFromServer, this,
            &TGameSessionBase::onSettingHintsFromServerChanged);
    connect(m_pGameProtocolMessageHandler.get(), &TGameProtocolMessageHandler::canReportBugsSettingReceived, this,
            &TGameSessionBase::onCanReportBugsSettingReceived);
    // Then container, market, NPC trade and player trade:
    m_pContainerProtocolMessageHandler = std::make_shared<container::TContainerProtocolMessageHandler>(
        m_pContainerStorage, m_pItemCountStorage, m_pAppearanceInstanceFactory, getClockService());
    m_pMarketProtocolMessageHandler = std::make_shared<market::TMarketProtocolMessageHandler>(m_pMarketStorage);
    m_pNPCTradeProtocolMessageHandler = std::make_shared<trade::TNPCTradeProtocolMessageHandler>(
        m_pNPCTradeStorage, m_pAppearanceInstanceFactory, getClockService());
    m_pPlayerTradeProtocolMessageHandler = std::make_shared<trade::TPlayerTradeProtocolMessageHandler>(
        m_pPlayerTradeStorage, m_pAppearanceInstanceFactory, getClockService());
    // then:
    m_pVipProtocolMessageHandler = std::make_shared<creatures::TVipProtocolMessageHandler>(m_pVipStorage);
    // then quest log, server modal dialog, rule violation, bug report and edit text:
    m_pQuestLogProtocolMessageHandler = std::make_shared<questlog::TQuestLogProtocolMessageHandler>(m_pQuestLogStorage);
    m_pServerModalDialogProtocolMessageHandler = std::make_shared<TServerModalDialogProtocolMessageHandler>();
    m_pRuleViolationProtocolMessageHandler = std::make_shared<reporting::TRuleViolationProtocolMessageHandler>();
    m_pBugReportProtocolMessageHandler = std::make_shared<reporting::TBugReportProtocolMessageHandler>();
    m_pEditTextProtocolMessageHandler = std::make_shared<TEditTextProtocolMessageHandler>(m_pDialogAppearanceInstanceFactory, getClockService());
    m_pUnjustifiedPointsProtocolMessageHandler =
        std::make_shared<creatures::TUnjustifiedPointsProtocolMessageHandler>(m_pUnjustifiedPointsStorage);
    m_pStoreProtocolMessageHandler =
        std::make_shared<store::TStoreProtocolMessageHandler>(m_pStoreStorage, m_pMarketStorage);
    m_pPremiumProtocolMessageHandler = std::make_shared<TPremiumProtocolMessageHandler>();
    m_pTutorialProtocolMessageHandler = std::make_shared<TTutorialProtocolMessageHandler>();
    m_pPreyProtocolMessageHandler =
        std::make_shared<prey::TPreyProtocolMessageHandler>(m_pPreyStorage, m_pAppearanceInstanceFactory);
    m_pImbuingProtocolMessageHandler = std::make_shared<imbuing::TImbuingProtocolMessageHandler>(m_pImbuingStorage);
}

void TGameSessionBase::createRenderProviders()
{
    m_pNextFrameTimestampPredictor = std::make_shared<worldmap::TNextFrameTimestampPredictor>(getClockService());
    m_pRenderVolumeProvider = std::make_shared<renderer::TRenderVolumeProvider>(m_pWorldMapViewport, m_pWorldMapStorage);
    m_pNextFrameUpdater = std::make_shared<renderer::TNextFrameUpdater>(
        m_pWorldMapStorage, m_pEffectStorage, m_pTextStorage, m_pContainerStorage, m_pMarketStorage,
        m_pNPCTradeStorage, m_pPlayerTradeStorage);
    m_pWorldMapRenderProvider = std::make_shared<worldmap::TWorldMapRenderProvider>(
        m_pRenderVolumeProvider, m_pWorldMapStorage, m_pAmbientLightStorage, m_pEffectStorage, m_pClientOptions,
        m_pAppearanceInstanceFactory ? m_pAppearanceInstanceFactory->getInstanceTracker() : nullptr);
    m_pWorldMapPicker = std::make_shared<worldmap::TWorldMapPicker>(m_pRenderVolumeProvider, m_pWorldMapRenderProvider,
                                                                    m_pWorldMapStorage);
    m_pNumericalEffectRenderProvider = std::make_shared<renderer::TNumericalEffectRenderProvider>(
        m_pEffectStorage, std::make_shared<chat::TFontMetricsHelper>(chat::defaultTextOverlayFont()),
        m_pWorldMapStorage);
    m_pCreatureHUDRenderProvider = std::make_shared<worldmap::TCreatureHUDRenderProvider>(
        m_pWorldMapStorage, m_pCreatureStorage, m_pWorldMapViewport, m_pWorldMapRenderProvider, m_pPlayerData,
        m_pClientOptions);
    m_pTextOverlayRenderProvider = std::make_shared<chat::TTextOverlayRenderProvider>(m_pTextStorage);
    m_pContainerRenderProvider = std::make_shared<container::TContainerRenderProvider>(m_pContainerStorage);
    m_pBattleListRenderProvider =
        std::make_shared<creatures::TBattleListRenderProvider>(m_pCreatureStorage, m_pWorldMapViewport);
}

void TGameSessionBase::createGameActionProvidersAndHandlers()
{
    m_pGenericChatGameActionProvider =
        std::make_shared<chat::TGenericChatGameActionProvider>(m_pChatChannelStorage, m_pVipStorage);
    m_pGenericChatGameActionProvider->setWhiteBlacklist(m_pWhiteBlacklist);
    m_pPartyGameActionProvider = std::make_shared<TPartyGameActionProvider>(m_pCreatureStorage, m_pPlayerData);
    m_pInspectPlayerGameActionProvider =
        std::make_shared<creatures::TInspectPlayerGameActionProvider>(m_pCreatureStorage, m_pClientOptions);
    m_pGenericObjectGameActionProvider = std::make_shared<input::TGenericObjectGameActionProvider>(
        m_pCreatureStorage, m_pGenericChatGameActionProvider, m_pPartyGameActionProvider,
        m_pInspectPlayerGameActionProvider);
    m_pBattleListGameActionProvider =
        std::make_shared<creatures::TBattleListGameActionProvider>(m_pGenericObjectGameActionProvider);
    m_pWorldMapGameActionProvider =
        std::make_shared<worldmap::TWorldMapGameActionProvider>(m_pWorldMapPicker, m_pGenericObjectGameActionProvider);
    m_pContainerGameActionProvider =
        std::make_shared<input::TContainerGameActionProvider>(m_pContainerStorage, m_pGenericObjectGameActionProvider);
    m_pChatGameActionProvider =
        std::make_shared<chat::TChatGameActionProvider>(m_pChatChannelStorage, m_pGenericChatGameActionProvider);
    m_pVipWidgetGameActionProvider = std::make_shared<TVipWidgetGameActionProvider>(m_pVipStorage);
    // then one context helper and the handlers:
    m_pGameActionContextHelper = std::make_shared<protocol::TGameActionContextHelper>();
    m_pGenericGameActionHandler = std::make_shared<input::TGenericGameActionHandler>(
        m_pContainerStorage, m_pGameActionContextHelper, m_pClientOptions);
    m_pCreaturesGameActionHandler = std::make_shared<creatures::TCreaturesGameActionHandler>(
        m_pCreatureStorage, m_pClipboardHelper, m_pWorldMapRenderProvider, m_pClientOptions);
    m_pCreaturesGameActionHandler->setLocalChatChannelIdentifier(std::make_shared<chat::TLocalChatChannelIdentifier>());
    m_pPlayerGameActionHandler = std::make_shared<TPlayerGameActionHandler>(m_pCreatureStorage, m_pPlayerData);
    m_pContainerGameActionHandler = std::make_shared<container::TContainerGameActionHandler>(
        m_pContainerStorage, m_pItemCountStorage, m_pGameActionContextHelper);
    m_pWorldMapGameActionHandler = std::make_shared<worldmap::TWorldMapGameActionHandler>(m_pGameActionContextHelper);
    m_pUseWithGameActionHandler = std::make_shared<input::TUseWithGameActionHandler>(m_pGameActionContextHelper);
    m_pChatGameActionHandler = std::make_shared<chat::TChatGameActionHandler>(m_pChatChannelStorage, m_pTextStorage,
                                                                              m_pClientOptions, getClockService());
    m_pChatGameActionHandler->setWhiteBlacklist(m_pWhiteBlacklist);
    m_pVipGameActionHandler = std::make_shared<creatures::TVipGameActionHandler>(m_pVipStorage);
    m_pPlayerTradeGameActionHandler =
        std::make_shared<trade::TPlayerTradeGameActionHandler>(m_pCreatureStorage, m_pGameActionContextHelper);
    m_pStoreGameActionHandler = std::make_shared<store::TStoreGameActionHandler>(m_pStoreProtocolMessageHandler);
    m_pPreyGameActionHandler = std::make_shared<prey::TPreyGameActionHandler>(m_pPreyProtocolMessageHandler);
    m_pBattleListGameActionHandler = std::make_shared<creatures::TBattleListGameActionHandler>(
        m_pClientOptions, m_pCreatureStorage, m_pBattleListRenderProvider);
}

void TGameSessionBase::connectProtocolMessageHandlers()
{
    // Each handler's slots to the queue's received signals, in this order; one message reaching
    // several handlers reaches them in it. The handlers of modules not built yet, and the player
    // protocol handler's movement signals to the queue's send slots, join at their places.
    using Queue = protocol::TProtocolMessageQueue;
    const Queue *pQueue = m_pProtocolMessageQueue.get();
    // What a handler throws stays with it: the handlers connected after it still get the message.
    const auto connectHandler = [pQueue](auto signal, const auto *pHandler, auto slot) {
        Queue::connectHandler(pQueue, signal, pHandler, slot);
    };
    {
        using Handler = effects::TEffectProtocolMessageHandler;
        const Handler *pHandler = m_pEffectProtocolMessageHandler.get();
        connectHandler(&Queue::receivedGraphicalEffectMessage, pHandler, &Handler::handleGraphicalEffectMessage);
        connectHandler(&Queue::receivedMissileEffectMessage, pHandler, &Handler::handleMissileEffectMessage);
    }
    {
        using Handler = chat::TChatProtocolMessageHandler;
        const Handler *pHandler = m_pChatProtocolMessageHandler.get();
        connectHandler(&Queue::receivedTalkMessage, pHandler, &Handler::handleTalkMessage);
        connectHandler(&Queue::receivedMessageMessage, pHandler, &Handler::handleMessageMessage);
        connectHandler(&Queue::receivedOpenChannelMessage, pHandler, &Handler::handleOpenChannelMessage);
        connectHandler(&Queue::receivedOpenOwnChannelMessage, pHandler, &Handler::handleOpenOwnChannelMessage);
        connectHandler(&Queue::receivedCloseChannelMessage, pHandler, &Handler::handleCloseChannelMessage);
        connectHandler(&Queue::receivedChannelsMessage, pHandler, &Handler::handleChannelsMessage);
        connectHandler(&Queue::receivedPrivateChannelMessage, pHandler, &Handler::handlePrivateChannelMessage);
        connectHandler(&Queue::receivedChannelEventMessage, pHandler, &Handler::handleChannelEventMessage);
    }
    {
        using Handler = worldmap::TWorldmapProtocolMessageHandler;
        const Handler *pHandler = m_pWorldmapProtocolMessageHandler.get();
        connectHandler(&Queue::receivedCreateOnMapMessage, pHandler, &Handler::handleCreateOnMapMessage);
        connectHandler(&Queue::receivedChangeOnMapMessage, pHandler, &Handler::handleChangeOnMapMessage);
        connectHandler(&Queue::receivedDeleteOnMapMessage, pHandler, &Handler::handleDeleteOnMapMessage);
        connectHandler(&Queue::receivedFullMapMessage, pHandler, &Handler::handleFullMapMessage);
        connectHandler(&Queue::receivedLeftColumnMessage, pHandler, &Handler::handleLeftColumnMessage);
        connectHandler(&Queue::receivedRightColumnMessage, pHandler, &Handler::handleRightColumnMessage);
        connectHandler(&Queue::receivedTopRowMessage, pHandler, &Handler::handleTopRowMessage);
        connectHandler(&Queue::receivedBottomRowMessage, pHandler, &Handler::handleBottomRowMessage);
        connectHandler(&Queue::receivedTopFloorMessage, pHandler, &Handler::handleTopFloorMessage);
        connectHandler(&Queue::receivedBottomFloorMessage, pHandler, &Handler::handleBottomFloorMessage);
        connectHandler(&Queue::receivedFieldDataMessage, pHandler, &Handler::handleFieldDataMessage);
        connectHandler(&Queue::receivedAmbientLightMessage, pHandler, &Handler::handleAmbientLightMessage);
    }
    {
        using Handler = creatures::TCreatureProtocolMessageHandler;
        Handler *pHandler = m_pCreatureProtocolMessageHandler.get();
        connectHandler(&Queue::receivedMoveCreatureMessage, pHandler, &Handler::handleMoveCreatureMessage);
        connectHandler(&Queue::receivedLoginSuccessMessage, pHandler, &Handler::handleLoginSuccessMessage);
        connectHandler(&Queue::receivedCreatureOutfitMessage, pHandler, &Handler::handleCreatureOutfitMessage);
        connectHandler(&Queue::receivedCreatureHealthMessage, pHandler, &Handler::handleCreatureHealthMessage);
        connectHandler(&Queue::receivedCreatureSpeedMessage, pHandler, &Handler::handleCreatureSpeedMessage);
        connectHandler(&Queue::receivedCreatureSkullMessage, pHandler, &Handler::handleCreatureSkullMessage);
        connectHandler(&Queue::receivedCreaturePartyMessage, pHandler, &Handler::handleCreaturePartyMessage);
        connectHandler(&Queue::receivedInspectionStateMessage, pHandler, &Handler::handleInspectionStateMessage);
        connectHandler(&Queue::receivedCreatureUnpassMessage, pHandler, &Handler::handleCreatureUnpassMessage);
        connectHandler(&Queue::receivedCreatureMarksMessage, pHandler, &Handler::handleCreatureMarksMessage);
        connectHandler(&Queue::receivedCreatureDataMessage, pHandler, &Handler::handleCreatureDataMessage);
        connectHandler(&Queue::receivedCreatureLightMessage, pHandler, &Handler::handleCreatureLightMessage);
        connectHandler(&Queue::receivedClearTargetMessage, pHandler, &Handler::handleClearTargetMessage);
        connectHandler(&Queue::receivedCreaturePvPHelpersMessage, pHandler, &Handler::handleCreaturePvPHelpersMessage);
    }
    {
        using Handler = creatures::TVipProtocolMessageHandler;
        const Handler *pHandler = m_pVipProtocolMessageHandler.get();
        connectHandler(&Queue::receivedBuddyDataMessage, pHandler, &Handler::handleBuddyData);
        connectHandler(&Queue::receivedBuddyStatusChangeMessage, pHandler, &Handler::handleBuddyStatusChange);
        connectHandler(&Queue::receivedBuddyGroupDataMessage, pHandler, &Handler::handleBuddyGroupData);
    }
    {
        using Handler = creatures::TUnjustifiedPointsProtocolMessageHandler;
        const Handler *pHandler = m_pUnjustifiedPointsProtocolMessageHandler.get();
        connectHandler(&Queue::receivedUnjustifiedPointsMessage, pHandler, &Handler::handleUnjustifiedPoints);
        connectHandler(&Queue::receivedPvpSituationsMessage, pHandler, &Handler::handlePvpSituations);
    }
    {
        using Player = TPlayerProtocolMessageHandler;
        Player *player = m_pPlayerProtocolMessageHandler.get();
        connectHandler(&Queue::receivedPlayerDataBasicMessage, player, &Player::handlePlayerDataBasicMessage);
        connectHandler(&Queue::receivedPlayerDataCurrentMessage, player, &Player::handlePlayerDataCurrentMessage);
        connectHandler(&Queue::receivedPlayerSkillsMessage, player, &Player::handlePlayerSkillsMessage);
        connectHandler(&Queue::receivedPlayerStateMessage, player, &Player::handlePlayerStateMessage);
        connectHandler(&Queue::receivedCreatureSpeedMessage, player, &Player::handleCreatureSpeedMessage);
        connectHandler(&Queue::receivedSnapBackMessage, player, &Player::handleSnapBackMessage);
        connectHandler(&Queue::receivedSetTacticsMessage, player, &Player::handleSetTacticsMessage);
        connectHandler(&Queue::receivedOutfitMessage, player, &Player::handleOutfitMessage);
        connectHandler(&Queue::receivedSpellDelayMessage, player, &Player::handleSpellDelayMessage);
        connectHandler(&Queue::receivedSpellGroupDelayMessage, player, &Player::handleSpellGroupDelayMessage);
        connectHandler(&Queue::receivedBlessingsMessage, player, &Player::handleBlessingsMessage);
        connectHandler(&Queue::receivedSwitchPresetMessage, player, &Player::handleSwitchPresetMessage);
        connectHandler(&Queue::receivedLoginSuccessMessage, player, &Player::handleLoginSuccessMessage);
        connectHandler(&Queue::receivedResourceBalanceMessage, player, &Player::handleResourceBalanceMessage);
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
        connect(player, qOverload<const protobuf::protocol::GameclientMessageGoPath &>(&Player::sendGoPath), pQueue,
                &Queue::sendGoPath);
        connect(player, &Player::sendRotateNorth, pQueue, &Queue::sendRotateNorth);
        connect(player, &Player::sendRotateEast, pQueue, &Queue::sendRotateEast);
        connect(player, &Player::sendRotateSouth, pQueue, &Queue::sendRotateSouth);
        connect(player, &Player::sendRotateWest, pQueue, &Queue::sendRotateWest);

        using Game = TGameProtocolMessageHandler;
        Game *game = m_pGameProtocolMessageHandler.get();
        connectHandler(&Queue::receivedLoginSuccessMessage, game, &Game::handleLoginSuccessMessage);
        connectHandler(&Queue::receivedInspectionListMessage, game, &Game::handleInspectionListMessage);

        using Premium = TPremiumProtocolMessageHandler;
        Premium *premium = m_pPremiumProtocolMessageHandler.get();
        connectHandler(&Queue::receivedPlayerDataBasicMessage, premium, &Premium::handlePlayerDataBasicMessage);
        connectHandler(&Queue::receivedPremiumTriggerMessage, premium, &Premium::handlePremiumTriggerMessage);
    }
    {
        using Container = container::TContainerProtocolMessageHandler;
        const Container *pContainer = m_pContainerProtocolMessageHandler.get();
        connectHandler(&Queue::receivedSetInventoryMessage, pContainer, &Container::handleSetInventoryMessage);
        connectHandler(&Queue::receivedDeleteInventoryMessage, pContainer, &Container::handleDeleteInventoryMessage);
        connectHandler(&Queue::receivedPlayerInventoryMessage, pContainer, &Container::handlePlayerInventoryMessage);
        connectHandler(&Queue::receivedContainerMessage, pContainer, &Container::handleContainerMessage);
        connectHandler(&Queue::receivedCloseContainerMessage, pContainer, &Container::handleCloseContainerMessage);
        connectHandler(&Queue::receivedChangeInContainerMessage, pContainer,
                       &Container::handleChangeInContainerMessage);
        connectHandler(&Queue::receivedDeleteInContainerMessage, pContainer,
                       &Container::handleDeleteInContainerMessage);
        connectHandler(&Queue::receivedCreateInContainerMessage, pContainer,
                       &Container::handleCreateInContainerMessage);
    }
    {
        using Market = market::TMarketProtocolMessageHandler;
        const Market *pMarket = m_pMarketProtocolMessageHandler.get();
        connectHandler(&Queue::receivedMarketEnterMessage, pMarket, &Market::handleMarketEnterMessage);
        connectHandler(&Queue::receivedMarketLeaveMessage, pMarket, &Market::handleMarketLeaveMessage);
        connectHandler(&Queue::receivedMarketDetailMessage, pMarket, &Market::handleMarketDetailMessage);
        connectHandler(&Queue::receivedMarketBrowseMessage, pMarket, &Market::handleMarketBrowseMessage);
        connectHandler(&Queue::receivedMessageMessage, pMarket, &Market::handleMessageMessage);
    }
    {
        using NPCTrade = trade::TNPCTradeProtocolMessageHandler;
        const NPCTrade *pNPCTrade = m_pNPCTradeProtocolMessageHandler.get();
        connectHandler(&Queue::receivedNPCOfferMessage, pNPCTrade, &NPCTrade::handleNPCOfferMessage);
        connectHandler(&Queue::receivedPlayerGoodsMessage, pNPCTrade, &NPCTrade::handlePlayerGoodsMessage);
        connectHandler(&Queue::receivedCloseNPCTradeMessage, pNPCTrade, &NPCTrade::handleCloseNPCTradeMessage);
        connectHandler(&Queue::receivedDeadMessage, pNPCTrade, &NPCTrade::handleDeadMessage);
        using PlayerTrade = trade::TPlayerTradeProtocolMessageHandler;
        const PlayerTrade *pPlayerTrade = m_pPlayerTradeProtocolMessageHandler.get();
        connectHandler(&Queue::receivedOwnOfferMessage, pPlayerTrade, &PlayerTrade::handleOwnOfferMessage);
        connectHandler(&Queue::receivedCounterOfferMessage, pPlayerTrade, &PlayerTrade::handleCounterOfferMessage);
        connectHandler(&Queue::receivedCloseTradeMessage, pPlayerTrade, &PlayerTrade::handleCloseTradeMessage);
    }
    // then:
    {
        using QuestLog = questlog::TQuestLogProtocolMessageHandler;
        const QuestLog *pQuestLog = m_pQuestLogProtocolMessageHandler.get();
        connectHandler(&Queue::receivedQuestLogMessage, pQuestLog, &QuestLog::handleQuestLogMessage);
        connectHandler(&Queue::receivedQuestLineMessage, pQuestLog, &QuestLog::handleQuestLineMessage);
    }
    // then:
    {
        using Dialog = TServerModalDialogProtocolMessageHandler;
        connectHandler(&Queue::receivedShowModalDialogMessage, m_pServerModalDialogProtocolMessageHandler.get(),
                       &Dialog::handleShowModalDialogMessage);
    }
    connectHandler(&Queue::receivedMessageMessage, m_pRuleViolationProtocolMessageHandler.get(),
                   &reporting::TRuleViolationProtocolMessageHandler::handleMessageMessage);
    {
        using EditText = TEditTextProtocolMessageHandler;
        const EditText *pEditText = m_pEditTextProtocolMessageHandler.get();
        connectHandler(&Queue::receivedEditTextMessage, pEditText, &EditText::handleEditTextMessage);
        connectHandler(&Queue::receivedEditListMessage, pEditText, &EditText::handleEditListMessage);
        connectHandler(&Queue::receivedEditGuildMessageMessage, pEditText, &EditText::handleEditGuildMessageMessage);
    }
    {
        using Store = store::TStoreProtocolMessageHandler;
        const Store *pStore = m_pStoreProtocolMessageHandler.get();
        connectHandler(&Queue::receivedLoginSuccessMessage, pStore, &Store::handleLoginSuccessMessage);
        connectHandler(&Queue::receivedIngameShopMessage, pStore, &Store::handleIngameShopMessage);
        connectHandler(&Queue::receivedIngameShopOffersMessage, pStore, &Store::handleIngameShopOffersMessage);
        connectHandler(&Queue::receivedRequestPurchaseDataMessage, pStore, &Store::handleRequestPurchaseDataMessage);
        connectHandler(&Queue::receivedCreditBalanceMessage, pStore, &Store::handleCreditBalanceMessage);
        connectHandler(&Queue::receivedUpdatingShopBalanceMessage, pStore, &Store::handleUpdatingShopBalanceMessage);
        connectHandler(&Queue::receivedTransactionHistoryMessage, pStore, &Store::handleTransactionHistoryMessage);
        connectHandler(&Queue::receivedIngameShopSuccessMessage, pStore, &Store::handleIngameShopSuccessMessage);
        connectHandler(&Queue::receivedIngameShopErrorMessage, pStore, &Store::handleIngameShopErrorMessage);
        connectHandler(&Queue::receivedSetStoreDeeplinkMessage, pStore, &Store::handleSetStoreDeeplinkMessage);
        connectHandler(&Queue::receivedStoreButtonIndicatorsMessage, pStore,
                       &Store::handleStoreButtonIndicatorsMessage);
    }
    connectHandler(&Queue::receivedTutorialHintMessage, m_pTutorialProtocolMessageHandler.get(),
                   &TTutorialProtocolMessageHandler::handleTutorialHintMessage);
    {
        using Prey = prey::TPreyProtocolMessageHandler;
        const Prey *pPrey = m_pPreyProtocolMessageHandler.get();
        connectHandler(&Queue::receivedPreyFreeListRerollAvailabilityMessage, pPrey,
                       &Prey::handlePreyFreeListRerollAvailabilityMessage);
        connectHandler(&Queue::receivedPreyTimeLeftMessage, pPrey, &Prey::handlePreyTimeLeftMessage);
        connectHandler(&Queue::receivedPreyDataMessage, pPrey, &Prey::handlePreyDataMessage);
        connectHandler(&Queue::receivedPreyListRerollPriceMessage, pPrey, &Prey::handlePreyListRerollPriceMessage);
        connectHandler(&Queue::receivedResourceBalanceMessage, pPrey, &Prey::handleResourceBalanceMessage);
        connectHandler(&Queue::receivedShowMessageDialogMessage, pPrey, &Prey::handleShowMessageDialogMessage);
    }
    {
        using Imbuing = imbuing::TImbuingProtocolMessageHandler;
        const Imbuing *pImbuing = m_pImbuingProtocolMessageHandler.get();
        connectHandler(&Queue::receivedImbuingDialogRefreshMessage, pImbuing,
                       &Imbuing::handleImbuingDialogRefreshMessage);
        connectHandler(&Queue::receivedShowMessageDialogMessage, pImbuing, &Imbuing::handleShowMessageDialogMessage);
        connectHandler(&Queue::receivedCloseImbuingDialogMessage, pImbuing, &Imbuing::handleCloseImbuingDialogMessage);
        connectHandler(&Queue::receivedDeadMessage, pImbuing, &Imbuing::handleDeadMessage);
    }
}

void TGameSessionBase::connectGameActionRouting()
{
    // The handlers hear the router in this order: creatures, player, generic, container, world
    // map, use-with, chat, VIP, player trade, store, prey and battle list as they join.
    const auto pRouter = m_pGameActionRouter->getInternalRouter();
    connect(pRouter.get(), &TInternalGameActionRouter::publishGameActionInternal, m_pCreaturesGameActionHandler.get(),
            &creatures::TCreaturesGameActionHandler::handleGameAction);
    connect(pRouter.get(), &TInternalGameActionRouter::publishGameActionInternal, m_pPlayerGameActionHandler.get(),
            &TPlayerGameActionHandler::handleGameAction);
    connect(pRouter.get(), &TInternalGameActionRouter::publishGameActionInternal, m_pGenericGameActionHandler.get(),
            &input::TGenericGameActionHandler::handleGameAction);
    connect(pRouter.get(), &TInternalGameActionRouter::publishGameActionInternal, m_pContainerGameActionHandler.get(),
            &container::TContainerGameActionHandler::handleGameAction);
    connect(pRouter.get(), &TInternalGameActionRouter::publishGameActionInternal, m_pWorldMapGameActionHandler.get(),
            &worldmap::TWorldMapGameActionHandler::handleGameAction);
    connect(pRouter.get(), &TInternalGameActionRouter::publishGameActionInternal, m_pUseWithGameActionHandler.get(),
            &input::TUseWithGameActionHandler::handleGameAction);
    connect(pRouter.get(), &TInternalGameActionRouter::publishGameActionInternal, m_pChatGameActionHandler.get(),
            &chat::TChatGameActionHandler::handleGameAction);
    connect(pRouter.get(), &TInternalGameActionRouter::publishGameActionInternal, m_pVipGameActionHandler.get(),
            &creatures::TVipGameActionHandler::handleGameAction);
    connect(pRouter.get(), &TInternalGameActionRouter::publishGameActionInternal, m_pPlayerTradeGameActionHandler.get(),
            &trade::TPlayerTradeGameActionHandler::handleGameAction);
    connect(pRouter.get(), &TInternalGameActionRouter::publishGameActionInternal, m_pStoreGameActionHandler.get(),
            &store::TStoreGameActionHandler::handleGameAction);
    connect(pRouter.get(), &TInternalGameActionRouter::publishGameActionInternal, m_pPreyGameActionHandler.get(),
            &prey::TPreyGameActionHandler::handleGameAction);
    connect(pRouter.get(), &TInternalGameActionRouter::publishGameActionInternal,
            m_pBattleListGameActionHandler.get(), &creatures::TBattleListGameActionHandler::handleGameAction);
    // The publishers reach the router in this order: generic handler, use-with handler, player
    // handler, then:
    connect(m_pGenericGameActionHandler.get(), &input::TGenericGameActionHandler::publishGameAction, pRouter.get(),
            &TInternalGameActionRouter::handleGameActionInternal);
    connect(m_pUseWithGameActionHandler.get(), &input::TUseWithGameActionHandler::publishGameAction, pRouter.get(),
            &TInternalGameActionRouter::handleGameActionInternal);
    connect(m_pPlayerGameActionHandler.get(), &TPlayerGameActionHandler::publishGameAction, pRouter.get(),
            &TInternalGameActionRouter::handleGameActionInternal);
    connect(m_pCreaturesGameActionHandler.get(), &creatures::TCreaturesGameActionHandler::publishGameAction,
            pRouter.get(), &TInternalGameActionRouter::handleGameActionInternal);
    // then:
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

void TGameSessionBase::onGameLoginSuccess()
{
    Q_EMIT gameLoginSuccessful();
}

void TGameSessionBase::onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<creatures::TCreature> pPlayer)
{
    m_pPlayerCreature = pPlayer;
    Q_EMIT playerCreatureAddedToCreatureStorage(pPlayer);
}

void TGameSessionBase::onNPCTradeOptionsModified()
{
    if (m_pClientOptions && m_pNPCTradeStorage) {
        m_pClientOptions->setNpcTradeOptions(m_pNPCTradeStorage->getTradeOptions());
    }
}

void TGameSessionBase::onCanReportBugsSettingReceived(bool CanReportBugs)
{
    if (m_pWorldMapGameActionProvider) {
        m_pWorldMapGameActionProvider->setCanReportBugs(CanReportBugs);
    }
    if (m_pChatGameActionProvider) {
        m_pChatGameActionProvider->setCanReportBugs(CanReportBugs);
    }
}

void TGameSessionBase::onSettingHintsFromServerChanged(bool CanChangePvPFrameSetting)
{
    m_CanChangePvPFrameSetting = CanChangePvPFrameSetting;
}

} // namespace velmo::game
