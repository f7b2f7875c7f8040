/*
 * Sets up the item side of a session: it creates the storages, gives them to the protocol
 * handlers, render provider and action objects, and connects the handlers to the queue. Some
 * pieces cross areas, as the market storage also goes to the store handler and the player trade
 * actions use the creature storage of the map area. NPC trade options make a round trip, read from
 * the client options when the storage is built and written back when the storage signals a change.
 * The storages must therefore exist before anything else here is created.
 */
#include "TGameSessionBase.h"
#include "appearances/TAppearancesManager.h"
#include "config/TClientOptions.h"
#include "container/TContainerGameActionHandler.h"
#include "input/TContainerGameActionProvider.h"
#include "container/TContainerProtocolMessageHandler.h"
#include "container/TContainerRenderProvider.h"
#include "container/TContainerStorage.h"
#include "container/TItemCountStorage.h"
#include "market/TMarketAppearanceStorage.h"
#include "market/TMarketProtocolMessageHandler.h"
#include "market/TMarketStorage.h"
#include "protocol/TProtocolMessageQueue.h"
#include "store/TStoreGameActionHandler.h"
#include "store/TStoreProtocolMessageHandler.h"
#include "store/TStoreStorage.h"
#include "trade/TNPCTradeProtocolMessageHandler.h"
#include "trade/TNPCTradeStorage.h"
#include "trade/TPlayerTradeGameActionHandler.h"
#include "trade/TPlayerTradeProtocolMessageHandler.h"
#include "trade/TPlayerTradeStorage.h"
#include "game/TPlayerData.h"

// The session's item area: containers and the inventory, item counts, the market, NPC trade,
// player trade and the store.

namespace velmo::game {

// The client options must be set before this runs, because the NPC trade storage reads its
// starting options through them. The appearance factory and player data are also handed over as
// they stand now, so setting those members later does not by itself update the storages built
// here.
void TGameSessionBase::createItemStorages()
{
    m_pContainerStorage = std::make_shared<container::TContainerStorage>();
    m_pItemCountStorage = std::make_shared<container::TItemCountStorage>();
    // The market's appearances are the catalogue's market data.
    m_pMarketAppearanceStorage = std::make_shared<market::TMarketAppearanceStorage>(m_pAppearanceInstanceFactory);
    // The catalogue is optional at this point: without it the market appearance storage is still
    // created, but gets no appearance types from here.
    if (m_pAppearancesManager) {
        m_pMarketAppearanceStorage->setAppearanceTypes(m_pAppearancesManager->getMarketAppearances());
    }
    // Takes the appearance storage built just above, so the two have to stay in this order.
    m_pMarketStorage = std::make_shared<market::TMarketStorage>(m_pMarketAppearanceStorage, m_pPlayerData);
    // The inventory comes out of the container storage, which ties NPC trade to the same inventory
    // container that storage holds. Creating the container storage after this line would mean
    // calling through a null pointer.
    m_pNPCTradeStorage = std::make_shared<trade::TNPCTradeStorage>(
        m_pPlayerData, m_pContainerStorage->getInventoryContainer(), m_pClientOptions->getNpcTradeOptions());
    m_pPlayerTradeStorage = std::make_shared<trade::TPlayerTradeStorage>();
    m_pStoreStorage = std::make_shared<store::TStoreStorage>();
    // Connected after construction, so nothing the storage emits while taking its starting options
    // can be written back to the client options.
    connect(m_pNPCTradeStorage.get(), &trade::TNPCTradeStorage::tradeOptionsModified, this,
            &TGameSessionBase::onNPCTradeOptionsModified);
    // The trade module cannot name the player data, so its capacity reaches the storage here.
    if (m_pPlayerData) {
        // Qt removes this connection when either the player data or the trade storage is
        // destroyed, so neither has to be detached by hand.
        connect(m_pPlayerData.get(), &TPlayerData::playerDataChanged, m_pNPCTradeStorage.get(),
                &trade::TNPCTradeStorage::onPlayerDataChanged);
    }
}

// Run after createItemStorages. A storage member that is still null here would be passed on as
// null, and creating the storage later would not repair the handler.
void TGameSessionBase::createItemProtocolMessageHandlers()
{
    m_pContainerProtocolMessageHandler = std::make_shared<container::TContainerProtocolMessageHandler>(
        m_pContainerStorage, m_pItemCountStorage, m_pAppearanceInstanceFactory, getClockService());
    m_pMarketProtocolMessageHandler = std::make_shared<market::TMarketProtocolMessageHandler>(m_pMarketStorage);
    m_pNPCTradeProtocolMessageHandler = std::make_shared<trade::TNPCTradeProtocolMessageHandler>(
        m_pNPCTradeStorage, m_pAppearanceInstanceFactory, getClockService());
    m_pPlayerTradeProtocolMessageHandler = std::make_shared<trade::TPlayerTradeProtocolMessageHandler>(
        m_pPlayerTradeStorage, m_pAppearanceInstanceFactory, getClockService());
    // Gets the market storage besides its own, the same object the market handler works with, so
    // replacing one handler's storage alone would split their view of it.
    m_pStoreProtocolMessageHandler =
        std::make_shared<store::TStoreProtocolMessageHandler>(m_pStoreStorage, m_pMarketStorage);
}

// Expects the queue and the handlers to exist already. The queue is given raw pointers, which do
// not keep a handler alive; ownership stays with the shared pointers in the session.
void TGameSessionBase::connectItemProtocolMessageHandlers()
{
    using Queue = protocol::TProtocolMessageQueue;
    Queue *pQueue = m_pProtocolMessageQueue.get();
    {
        using Container = container::TContainerProtocolMessageHandler;
        Container *pContainer = m_pContainerProtocolMessageHandler.get();
        pQueue->connectHandler(&Queue::receivedSetInventoryMessage, pContainer, &Container::handleSetInventoryMessage);
        pQueue->connectHandler(&Queue::receivedDeleteInventoryMessage, pContainer,
                               &Container::handleDeleteInventoryMessage);
        pQueue->connectHandler(&Queue::receivedPlayerInventoryMessage, pContainer,
                               &Container::handlePlayerInventoryMessage);
        pQueue->connectHandler(&Queue::receivedContainerMessage, pContainer, &Container::handleContainerMessage);
        pQueue->connectHandler(&Queue::receivedCloseContainerMessage, pContainer,
                               &Container::handleCloseContainerMessage);
        pQueue->connectHandler(&Queue::receivedChangeInContainerMessage, pContainer,
                               &Container::handleChangeInContainerMessage);
        pQueue->connectHandler(&Queue::receivedDeleteInContainerMessage, pContainer,
                               &Container::handleDeleteInContainerMessage);
        pQueue->connectHandler(&Queue::receivedCreateInContainerMessage, pContainer,
                               &Container::handleCreateInContainerMessage);
    }
    {
        using Market = market::TMarketProtocolMessageHandler;
        Market *pMarket = m_pMarketProtocolMessageHandler.get();
        pQueue->connectHandler(&Queue::receivedMarketEnterMessage, pMarket, &Market::handleMarketEnterMessage);
        pQueue->connectHandler(&Queue::receivedMarketLeaveMessage, pMarket, &Market::handleMarketLeaveMessage);
        pQueue->connectHandler(&Queue::receivedMarketDetailMessage, pMarket, &Market::handleMarketDetailMessage);
        pQueue->connectHandler(&Queue::receivedMarketBrowseMessage, pMarket, &Market::handleMarketBrowseMessage);
        // Shared with the chat handler, which is connected to the same signal in
        // connectChatProtocolMessageHandlers.
        pQueue->connectHandler(&Queue::receivedMessageMessage, pMarket, &Market::handleMessageMessage);
    }
    {
        using NPCTrade = trade::TNPCTradeProtocolMessageHandler;
        NPCTrade *pNPCTrade = m_pNPCTradeProtocolMessageHandler.get();
        pQueue->connectHandler(&Queue::receivedNPCOfferMessage, pNPCTrade, &NPCTrade::handleNPCOfferMessage);
        pQueue->connectHandler(&Queue::receivedPlayerGoodsMessage, pNPCTrade, &NPCTrade::handlePlayerGoodsMessage);
        pQueue->connectHandler(&Queue::receivedCloseNPCTradeMessage, pNPCTrade, &NPCTrade::handleCloseNPCTradeMessage);
        // Not a trade message as such, but the NPC trade handler takes it too, next to the
        // explicit close message above.
        pQueue->connectHandler(&Queue::receivedDeadMessage, pNPCTrade, &NPCTrade::handleDeadMessage);
        using PlayerTrade = trade::TPlayerTradeProtocolMessageHandler;
        // This alias shares a block with the NPC trade one, so the two need different names,
        // unlike the Handler aliases that are repeated in separate blocks elsewhere.
        PlayerTrade *pPlayerTrade = m_pPlayerTradeProtocolMessageHandler.get();
        pQueue->connectHandler(&Queue::receivedOwnOfferMessage, pPlayerTrade, &PlayerTrade::handleOwnOfferMessage);
        pQueue->connectHandler(&Queue::receivedCounterOfferMessage, pPlayerTrade,
                               &PlayerTrade::handleCounterOfferMessage);
        pQueue->connectHandler(&Queue::receivedCloseTradeMessage, pPlayerTrade, &PlayerTrade::handleCloseTradeMessage);
    }
    {
        using Store = store::TStoreProtocolMessageHandler;
        Store *pStore = m_pStoreProtocolMessageHandler.get();
        // The creature handler is connected to this signal as well, so a successful login reaches
        // both the store and the creature side.
        pQueue->connectHandler(&Queue::receivedLoginSuccessMessage, pStore, &Store::handleLoginSuccessMessage);
        pQueue->connectHandler(&Queue::receivedIngameShopMessage, pStore, &Store::handleIngameShopMessage);
        pQueue->connectHandler(&Queue::receivedIngameShopOffersMessage, pStore, &Store::handleIngameShopOffersMessage);
        pQueue->connectHandler(&Queue::receivedRequestPurchaseDataMessage, pStore,
                               &Store::handleRequestPurchaseDataMessage);
        pQueue->connectHandler(&Queue::receivedCreditBalanceMessage, pStore, &Store::handleCreditBalanceMessage);
        pQueue->connectHandler(&Queue::receivedUpdatingShopBalanceMessage, pStore,
                               &Store::handleUpdatingShopBalanceMessage);
        pQueue->connectHandler(&Queue::receivedTransactionHistoryMessage, pStore,
                               &Store::handleTransactionHistoryMessage);
        pQueue->connectHandler(&Queue::receivedIngameShopSuccessMessage, pStore,
                               &Store::handleIngameShopSuccessMessage);
        pQueue->connectHandler(&Queue::receivedIngameShopErrorMessage, pStore, &Store::handleIngameShopErrorMessage);
        pQueue->connectHandler(&Queue::receivedSetStoreDeeplinkMessage, pStore, &Store::handleSetStoreDeeplinkMessage);
        pQueue->connectHandler(&Queue::receivedStoreButtonIndicatorsMessage, pStore,
                               &Store::handleStoreButtonIndicatorsMessage);
    }
}

// Depends on createItemStorages alone: the provider gets the same container storage as the
// container message handler, not a separate copy of the contents.
void TGameSessionBase::createItemRenderProviders()
{
    m_pContainerRenderProvider = std::make_shared<container::TContainerRenderProvider>(m_pContainerStorage);
}

// Comes late in the set-up, as it draws on createItemStorages, createItemProtocolMessageHandlers
// and, for player trade, createMapStorages. The generic object provider and the context helper
// have to be in place as well.
void TGameSessionBase::createItemGameActions()
{
    m_pContainerGameActionProvider =
        std::make_shared<input::TContainerGameActionProvider>(m_pContainerStorage, m_pGenericObjectGameActionProvider);
    m_pContainerGameActionHandler = std::make_shared<container::TContainerGameActionHandler>(
        m_pContainerStorage, m_pItemCountStorage, m_pGameActionContextHelper);
    m_pPlayerTradeGameActionHandler =
        std::make_shared<trade::TPlayerTradeGameActionHandler>(m_pCreatureStorage, m_pGameActionContextHelper);
    // Takes the store's protocol handler rather than its storage, which is why the handlers must
    // be created before the actions.
    m_pStoreGameActionHandler = std::make_shared<store::TStoreGameActionHandler>(m_pStoreProtocolMessageHandler);
}

// Second half of the options round trip. For example, when a trade option changes in the storage,
// tradeOptionsModified leads here, the full set is read back with getTradeOptions and replaces the
// one in the client options, where the next createItemStorages will find it.
void TGameSessionBase::onNPCTradeOptionsModified()
{
    // Either member may be null when the signal arrives; the change is then not written to the
    // client options.
    if (m_pClientOptions && m_pNPCTradeStorage) {
        m_pClientOptions->setNpcTradeOptions(m_pNPCTradeStorage->getTradeOptions());
    }
}

} // namespace velmo::game
