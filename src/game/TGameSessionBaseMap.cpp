#include "TGameSessionBase.h"
#include "appearances/TAppearanceInstanceFactory.h"
#include "chat/TFontMetricsHelper.h"
#include "chat/TLocalChatChannelIdentifier.h"
#include "chat/TextOverlayFont.h"
#include "creatures/TBattleListGameActionHandler.h"
#include "creatures/TBattleListGameActionProvider.h"
#include "creatures/TBattleListRenderProvider.h"
#include "creatures/TCreatureProtocolMessageHandler.h"
#include "creatures/TCreatureStorage.h"
#include "creatures/TCreaturesGameActionHandler.h"
#include "effects/TEffectProtocolMessageHandler.h"
#include "effects/TEffectStorage.h"
#include "minimap/TMinimapProtocolMessageHandler.h"
#include "minimap/TMinimapTileStorage.h"
#include "protocol/TProtocolMessageQueue.h"
#include "renderer/TCreatureHUDRenderProvider.h"
#include "renderer/TNumericalEffectRenderProvider.h"
#include "renderer/TRenderVolumeProvider.h"
#include "renderer/TWorldMapGameActionHandler.h"
#include "renderer/TWorldMapGameActionProvider.h"
#include "renderer/TWorldMapPicker.h"
#include "renderer/TWorldMapRenderProvider.h"
#include "worldmap/TAmbientLightStorage.h"
#include "worldmap/TNextFrameTimestampPredictor.h"
#include "worldmap/TWorldMapStorage.h"
#include "worldmap/TWorldmapProtocolMessageHandler.h"
#include "game/TGameSessionMetaInfo.h"

// The session's map area: the world map and its light, the creatures and the effects on it,
// the minimap that records what the map shows, and the providers that draw and pick on the map.

namespace velmo::game {

void TGameSessionBase::createMapStorages(const TGameSessionMetaInfo &MetaInfo)
{
    // The map handler stores exactly the volume the server describes.
    m_pWorldMapStorage = std::make_shared<worldmap::TWorldMapStorage>(m_pCreatureMovementSpeedCalculator, getClockService());
    m_pWorldMapStorage->setHorizontalMargins(0, 0);
    m_pWorldMapStorage->setVerticalMargins(0, 0);
    m_pAmbientLightStorage = std::make_shared<worldmap::TAmbientLightStorage>();
    m_pCreatureStorage = std::make_shared<creatures::TCreatureStorage>(m_pAppearanceInstanceFactory);
    m_pEffectStorage = std::make_shared<effects::TEffectStorage>(static_cast<int>(MetaInfo.m_MaximumNumberOfEffects));
    connect(m_pCreatureStorage.get(), &creatures::TCreatureStorage::playerAdded, this,
            &TGameSessionBase::onPlayerCreatureAddedToCreatureStorage);
}

void TGameSessionBase::createMapProtocolMessageHandlers()
{
    m_pCreatureProtocolMessageHandler = std::make_shared<creatures::TCreatureProtocolMessageHandler>(
        m_pWorldMapStorage, m_pCreatureStorage, m_pAppearanceInstanceFactory, getClockService());
    m_pWorldmapProtocolMessageHandler = std::make_shared<worldmap::TWorldmapProtocolMessageHandler>(
        m_pWorldMapStorage, m_pAmbientLightStorage, m_pCreatureStorage, m_pEffectStorage, m_pAppearanceInstanceFactory,
        getClockService(), m_pWorldMapViewport, m_pCreatureProtocolMessageHandler);
    m_pEffectProtocolMessageHandler = std::make_shared<effects::TEffectProtocolMessageHandler>(
        m_pEffectStorage, m_pWorldMapStorage, m_pAppearanceInstanceFactory, getClockService());
}

void TGameSessionBase::connectMapProtocolMessageHandlers()
{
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
}

void TGameSessionBase::createMapRenderProviders()
{
    m_pNextFrameTimestampPredictor = std::make_shared<worldmap::TNextFrameTimestampPredictor>(getClockService());
    m_pRenderVolumeProvider = std::make_shared<renderer::TRenderVolumeProvider>(m_pWorldMapViewport, m_pWorldMapStorage);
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
    m_pBattleListRenderProvider =
        std::make_shared<creatures::TBattleListRenderProvider>(m_pCreatureStorage, m_pWorldMapViewport);
}

void TGameSessionBase::createMapGameActions()
{
    m_pBattleListGameActionProvider =
        std::make_shared<creatures::TBattleListGameActionProvider>(m_pGenericObjectGameActionProvider);
    m_pWorldMapGameActionProvider =
        std::make_shared<worldmap::TWorldMapGameActionProvider>(m_pWorldMapPicker, m_pGenericObjectGameActionProvider);
    m_pCreaturesGameActionHandler = std::make_shared<creatures::TCreaturesGameActionHandler>(
        m_pCreatureStorage, m_pClipboardHelper, m_pWorldMapRenderProvider, m_pClientOptions);
    m_pCreaturesGameActionHandler->setLocalChatChannelIdentifier(std::make_shared<chat::TLocalChatChannelIdentifier>());
    m_pWorldMapGameActionHandler = std::make_shared<worldmap::TWorldMapGameActionHandler>(m_pGameActionContextHelper);
    m_pBattleListGameActionHandler = std::make_shared<creatures::TBattleListGameActionHandler>(
        m_pClientOptions, m_pCreatureStorage, m_pBattleListRenderProvider);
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

} // namespace velmo::game
