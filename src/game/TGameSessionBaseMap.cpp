/*
 * Assembles the map side of a session in stages: storages, protocol handlers, queue connections,
 * render providers and finally the action objects. Server messages flow from the queue into the
 * handlers, which hold the map, creature, effect and light storages; the render providers are
 * given those same storages, and the picker and actions build on the render providers. Since each
 * stage passes on pointers made by earlier ones, the order matters. Minimap storages are supplied
 * separately and can be exchanged afterwards.
 */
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

// The speed calculator and the appearance factory must be set beforehand, as they are handed over
// here. Other areas rely on the results: chat takes the effect storage, and player trade takes the
// creature storage.
void TGameSessionBase::createMapStorages(const TGameSessionMetaInfo &MetaInfo)
{
    // The map handler stores exactly the volume the server describes.
    m_pWorldMapStorage = std::make_shared<worldmap::TWorldMapStorage>(m_pCreatureMovementSpeedCalculator, getClockService());
    m_pWorldMapStorage->setHorizontalMargins(0, 0);
    m_pWorldMapStorage->setVerticalMargins(0, 0);
    m_pAmbientLightStorage = std::make_shared<worldmap::TAmbientLightStorage>();
    m_pCreatureStorage = std::make_shared<creatures::TCreatureStorage>(m_pAppearanceInstanceFactory);
    // Sets the limit of the effect storage from the meta info; the value must fit an int for the
    // cast to keep it.
    m_pEffectStorage = std::make_shared<effects::TEffectStorage>(static_cast<int>(MetaInfo.m_MaximumNumberOfEffects));
    // Connected as soon as the storage exists, before any handler can add creatures to it, so that
    // the arrival of the player is not missed.
    connect(m_pCreatureStorage.get(), &creatures::TCreatureStorage::playerAdded, this,
            &TGameSessionBase::onPlayerCreatureAddedToCreatureStorage);
}

// Requires createMapStorages first. The minimap tile storage is not among the arguments; the
// creature and map handlers receive it later through setMinimapStorages.
void TGameSessionBase::createMapProtocolMessageHandlers()
{
    // Built before the map handler because that one takes it as its last argument; swapping the
    // two would pass a null creature handler.
    m_pCreatureProtocolMessageHandler = std::make_shared<creatures::TCreatureProtocolMessageHandler>(
        m_pWorldMapStorage, m_pCreatureStorage, m_pAppearanceInstanceFactory, getClockService());
    // The map handler shares the creature storage with the creature handler, so both work on one
    // set of creatures whichever message arrives.
    m_pWorldmapProtocolMessageHandler = std::make_shared<worldmap::TWorldmapProtocolMessageHandler>(
        m_pWorldMapStorage, m_pAmbientLightStorage, m_pCreatureStorage, m_pEffectStorage, m_pAppearanceInstanceFactory,
        getClockService(), m_pWorldMapViewport, m_pCreatureProtocolMessageHandler);
    m_pEffectProtocolMessageHandler = std::make_shared<effects::TEffectProtocolMessageHandler>(
        m_pEffectStorage, m_pWorldMapStorage, m_pAppearanceInstanceFactory, getClockService());
}

// Call once for a given set of handlers, after they and the queue exist. The automap flag message
// is absent from this list, since its handler is created and connected in setMinimapStorages.
void TGameSessionBase::connectMapProtocolMessageHandlers()
{
    using Queue = protocol::TProtocolMessageQueue;
    Queue *pQueue = m_pProtocolMessageQueue.get();
    {
        using Handler = effects::TEffectProtocolMessageHandler;
        Handler *pHandler = m_pEffectProtocolMessageHandler.get();
        pQueue->connectHandler(&Queue::receivedGraphicalEffectMessage, pHandler,
                               &Handler::handleGraphicalEffectMessage);
        pQueue->connectHandler(&Queue::receivedMissileEffectMessage, pHandler, &Handler::handleMissileEffectMessage);
    }
    {
        using Handler = worldmap::TWorldmapProtocolMessageHandler;
        Handler *pHandler = m_pWorldmapProtocolMessageHandler.get();
        pQueue->connectHandler(&Queue::receivedCreateOnMapMessage, pHandler, &Handler::handleCreateOnMapMessage);
        pQueue->connectHandler(&Queue::receivedChangeOnMapMessage, pHandler, &Handler::handleChangeOnMapMessage);
        pQueue->connectHandler(&Queue::receivedDeleteOnMapMessage, pHandler, &Handler::handleDeleteOnMapMessage);
        pQueue->connectHandler(&Queue::receivedFullMapMessage, pHandler, &Handler::handleFullMapMessage);
        pQueue->connectHandler(&Queue::receivedLeftColumnMessage, pHandler, &Handler::handleLeftColumnMessage);
        pQueue->connectHandler(&Queue::receivedRightColumnMessage, pHandler, &Handler::handleRightColumnMessage);
        pQueue->connectHandler(&Queue::receivedTopRowMessage, pHandler, &Handler::handleTopRowMessage);
        pQueue->connectHandler(&Queue::receivedBottomRowMessage, pHandler, &Handler::handleBottomRowMessage);
        pQueue->connectHandler(&Queue::receivedTopFloorMessage, pHandler, &Handler::handleTopFloorMessage);
        pQueue->connectHandler(&Queue::receivedBottomFloorMessage, pHandler, &Handler::handleBottomFloorMessage);
        pQueue->connectHandler(&Queue::receivedFieldDataMessage, pHandler, &Handler::handleFieldDataMessage);
        // Ambient light goes to the map handler because it is the one that was given the ambient
        // light storage.
        pQueue->connectHandler(&Queue::receivedAmbientLightMessage, pHandler, &Handler::handleAmbientLightMessage);
    }
    {
        using Handler = creatures::TCreatureProtocolMessageHandler;
        Handler *pHandler = m_pCreatureProtocolMessageHandler.get();
        pQueue->connectHandler(&Queue::receivedMoveCreatureMessage, pHandler, &Handler::handleMoveCreatureMessage);
        // The store handler listens to the same signal; neither connection replaces the other.
        pQueue->connectHandler(&Queue::receivedLoginSuccessMessage, pHandler, &Handler::handleLoginSuccessMessage);
        pQueue->connectHandler(&Queue::receivedCreatureOutfitMessage, pHandler, &Handler::handleCreatureOutfitMessage);
        pQueue->connectHandler(&Queue::receivedCreatureHealthMessage, pHandler, &Handler::handleCreatureHealthMessage);
        pQueue->connectHandler(&Queue::receivedCreatureSpeedMessage, pHandler, &Handler::handleCreatureSpeedMessage);
        pQueue->connectHandler(&Queue::receivedCreatureSkullMessage, pHandler, &Handler::handleCreatureSkullMessage);
        pQueue->connectHandler(&Queue::receivedCreaturePartyMessage, pHandler, &Handler::handleCreaturePartyMessage);
        pQueue->connectHandler(&Queue::receivedInspectionStateMessage, pHandler,
                               &Handler::handleInspectionStateMessage);
        pQueue->connectHandler(&Queue::receivedCreatureUnpassMessage, pHandler, &Handler::handleCreatureUnpassMessage);
        pQueue->connectHandler(&Queue::receivedCreatureMarksMessage, pHandler, &Handler::handleCreatureMarksMessage);
        pQueue->connectHandler(&Queue::receivedCreatureDataMessage, pHandler, &Handler::handleCreatureDataMessage);
        pQueue->connectHandler(&Queue::receivedCreatureLightMessage, pHandler, &Handler::handleCreatureLightMessage);
        pQueue->connectHandler(&Queue::receivedClearTargetMessage, pHandler, &Handler::handleClearTargetMessage);
        pQueue->connectHandler(&Queue::receivedCreaturePvPHelpersMessage, pHandler,
                               &Handler::handleCreaturePvPHelpersMessage);
    }
}

// Order follows the dependencies: the volume provider feeds the map renderer, and both feed the
// picker, while the creature HUD takes the map renderer too. Moving a consumer above its source
// would hand it a null pointer.
void TGameSessionBase::createMapRenderProviders()
{
    m_pNextFrameTimestampPredictor = std::make_shared<worldmap::TNextFrameTimestampPredictor>(getClockService());
    // One volume provider is shared by the map renderer and the picker, so a position is picked
    // against the same volume source that is used for drawing.
    m_pRenderVolumeProvider = std::make_shared<renderer::TRenderVolumeProvider>(m_pWorldMapViewport, m_pWorldMapStorage);
    // The factory may be missing at this point, in which case the renderer is created with a null
    // instance tracker instead of calling through a null pointer.
    m_pWorldMapRenderProvider = std::make_shared<worldmap::TWorldMapRenderProvider>(
        m_pRenderVolumeProvider, m_pWorldMapStorage, m_pAmbientLightStorage, m_pEffectStorage, m_pClientOptions,
        m_pAppearanceInstanceFactory ? m_pAppearanceInstanceFactory->getInstanceTracker() : nullptr);
    m_pWorldMapPicker = std::make_shared<worldmap::TWorldMapPicker>(m_pRenderVolumeProvider, m_pWorldMapRenderProvider,
                                                                    m_pWorldMapStorage);
    // Uses the default text overlay font for its metrics, so measurements made through this helper
    // follow a change of that default.
    m_pNumericalEffectRenderProvider = std::make_shared<renderer::TNumericalEffectRenderProvider>(
        m_pEffectStorage, std::make_shared<chat::TFontMetricsHelper>(chat::defaultTextOverlayFont()),
        m_pWorldMapStorage);
    m_pCreatureHUDRenderProvider = std::make_shared<worldmap::TCreatureHUDRenderProvider>(
        m_pWorldMapStorage, m_pCreatureStorage, m_pWorldMapViewport, m_pWorldMapRenderProvider, m_pPlayerData,
        m_pClientOptions);
    // Kept as a member because the battle list action handler is later given this same provider.
    m_pBattleListRenderProvider =
        std::make_shared<creatures::TBattleListRenderProvider>(m_pCreatureStorage, m_pWorldMapViewport);
}

// Must follow createMapRenderProviders, which supplies the picker, the map renderer and the battle
// list provider. The generic object provider, clipboard helper and context helper also have to be
// ready.
void TGameSessionBase::createMapGameActions()
{
    m_pBattleListGameActionProvider =
        std::make_shared<creatures::TBattleListGameActionProvider>(m_pGenericObjectGameActionProvider);
    // Combines the picker with the generic object provider, the same one that the battle list and
    // container providers receive.
    m_pWorldMapGameActionProvider =
        std::make_shared<worldmap::TWorldMapGameActionProvider>(m_pWorldMapPicker, m_pGenericObjectGameActionProvider);
    m_pCreaturesGameActionHandler = std::make_shared<creatures::TCreaturesGameActionHandler>(
        m_pCreatureStorage, m_pClipboardHelper, m_pWorldMapRenderProvider, m_pClientOptions);
    // Supplied by setter after construction, so a handler created anywhere else needs this extra
    // step as well.
    m_pCreaturesGameActionHandler->setLocalChatChannelIdentifier(std::make_shared<chat::TLocalChatChannelIdentifier>());
    m_pWorldMapGameActionHandler = std::make_shared<worldmap::TWorldMapGameActionHandler>(m_pGameActionContextHelper);
    // Receives the render provider along with the creature storage, so it has access to the list
    // as provided for drawing and not just to the stored creatures.
    m_pBattleListGameActionHandler = std::make_shared<creatures::TBattleListGameActionHandler>(
        m_pClientOptions, m_pCreatureStorage, m_pBattleListRenderProvider);
}

// Call this after the map handlers and the queue have been created: the tile storage goes only to
// handlers that exist now, and the marker handler is connected only if there is a queue. Nothing
// is remembered for later, unlike the white/black list of the chat area. The two arguments are
// independent, and either may be null.
void TGameSessionBase::setMinimapStorages(std::shared_ptr<minimap::TMinimapTileStorage> pTileStorage,
                                          std::shared_ptr<minimap::TMinimapMarkerStorage> pMarkerStorage)
{
    // A new handler for every storage given; the old one goes with its queue connection.
    m_pMinimapProtocolMessageHandler.reset();
    // With a null marker storage the reset above stands, and no minimap handler remains. Passing
    // tiles but no markers thus drops the marker handler while still updating the two handlers
    // below.
    if (pMarkerStorage) {
        // The marker storage is moved into the call, so the parameter must not be used after this
        // statement.
        m_pMinimapProtocolMessageHandler =
            std::make_shared<minimap::TMinimapProtocolMessageHandler>(std::move(pMarkerStorage), getClockService());
        // Without a queue the handler is still created but stays unconnected, and a queue set
        // later does not pick it up by itself.
        if (m_pProtocolMessageQueue) {
            m_pProtocolMessageQueue->connectHandler(&protocol::TProtocolMessageQueue::receivedAutomapFlagMessage,
                                                    m_pMinimapProtocolMessageHandler.get(),
                                                    &minimap::TMinimapProtocolMessageHandler::handleAutomapFlagMessage);
        }
    }
    // Runs even when the tile storage is null, so that a null pointer reaches the handlers in
    // place of the previous storage. The pointer is not moved here because the map handler needs
    // it next; a move could leave that second call with an empty one.
    if (m_pCreatureProtocolMessageHandler) {
        m_pCreatureProtocolMessageHandler->setMinimapTileStorage(pTileStorage);
    }
    if (m_pWorldmapProtocolMessageHandler) {
        m_pWorldmapProtocolMessageHandler->setMinimapTileStorage(pTileStorage);
    }
}

} // namespace velmo::game
