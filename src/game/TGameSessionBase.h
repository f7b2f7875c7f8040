/*
 * Ties the parts of a game session together: it owns the storages, handlers and providers, hands
 * them out through getters and advances them once per frame. Construction makes only the parts
 * that need no meta info; initializeWithMetaInfo adds the message queue, and the virtual build
 * steps are there for the rest. From then on server messages reach the protocol handlers, player
 * actions travel through the game-action router, and onPrepareNextFrameToRender moves storages,
 * camera and render providers to the predicted time of the next frame. Getters return their member
 * as it stands, so many give an empty pointer before the build.
 */
#pragma once
#include <memory>
#include "game/IGameSession.h"
namespace velmo::appearances {
// Forward declarations are enough for shared_ptr members and getters. Code that calls into one of
// these classes must include that class's own header; the session classes used below but not
// declared here come in through IGameSession.h.
class TAppearanceInstanceFactory;
class TAppearancesManager;
} // namespace velmo::appearances
namespace velmo::chat {
class TChatGameActionHandler;
class TChatGameActionProvider;
class TChatProtocolMessageHandler;
class TGenericChatGameActionProvider;
class TTextOverlayRenderProvider;
} // namespace velmo::chat
namespace velmo::config { class TClientOptions; }
namespace velmo::container {
class TContainerGameActionHandler;
class TItemCountStorage;
} // namespace velmo::container
namespace velmo::creatures {
class TBattleListGameActionHandler;
class TCreatureProtocolMessageHandler;
class TCreaturesGameActionHandler;
class TInspectPlayerGameActionProvider;
class TUnjustifiedPointsProtocolMessageHandler;
class TVipProtocolMessageHandler;
} // namespace velmo::creatures
namespace velmo::effects {
class TEffectProtocolMessageHandler;
class TEffectStorage;
} // namespace velmo::effects
namespace velmo::input {
class TGenericObjectGameActionProvider;
class TUseWithGameActionHandler;
} // namespace velmo::input
namespace velmo::market { class TMarketAppearanceStorage; }
namespace velmo::minimap { class TMinimapProtocolMessageHandler; }
namespace velmo::prey { class TPreyGameActionHandler; }
namespace velmo::protocol {
class ISpecialAppearancesForProtocolParsing;
class TGameActionContextHelper;
class TProtocolMessageQueue;
} // namespace velmo::protocol
namespace velmo::questlog {
class TQuestLogProtocolMessageHandler;
class TQuestLogStorage;
} // namespace velmo::questlog
namespace velmo::reporting {
class TBugReportProtocolMessageHandler;
class TRuleViolationProtocolMessageHandler;
} // namespace velmo::reporting
namespace velmo::shared {
class TVelmoClipboardHelper;
class TVelmoFileSystemHelper;
class TVelmoUrlTools;
}
namespace velmo::renderer { class TNextFrameUpdater; }
namespace velmo::store { class TStoreGameActionHandler; }
namespace velmo::trade { class TPlayerTradeGameActionHandler; }
namespace velmo::worldmap {
class TNextFrameTimestampPredictor;
// The class is in the namespace worldmap although its header lies in the renderer directory.
class TWorldMapGameActionHandler;
class TWorldmapProtocolMessageHandler;
} // namespace velmo::worldmap
namespace velmo::game {
class TDialogAppearanceInstanceFactory;
class TGameProtocolMessageHandler;
class TPlayerGameActionHandler;
class TPlayerProtocolMessageHandler;
class TPremiumProtocolMessageHandler;
class TEditTextProtocolMessageHandler;
class TServerModalDialogProtocolMessageHandler;
class TSpellStorage;
class TTemporaryAppearanceInstanceHolder;
class TPartyGameActionProvider;
class TTutorialProtocolMessageHandler;

/// What the live and the replay sessions share: the services handed in by the client, the
/// members every session has from construction on, the build steps that the derived sessions
/// run in their own order after initializeWithMetaInfo, and the frame step. Each build step
/// goes through the areas (map, chat, player, items, services); an area's parts of the steps
/// are together in TGameSessionBase<Area>.cpp.
///
/// Members are declared in the order in which they are released in reverse.
class TGameSessionBase : public IGameSession
{
    Q_OBJECT
public:
    // The client options must not be null, as the combat and chase modes are read from them at
    // once. The appearance instance factory may be null, which leaves the dialog factory empty as
    // well. The build steps are not run from here: they are virtual, and a call during
    // construction would not reach a derived session's override.
    TGameSessionBase(const std::shared_ptr<shared::TVelmoFileSystemHelper> &pFileSystemHelper,
                     const std::shared_ptr<appearances::TAppearancesManager> &pAppearancesManager,
                     const std::shared_ptr<appearances::TAppearanceInstanceFactory> &pAppearanceInstanceFactory,
                     const std::shared_ptr<config::TClientOptions> &pClientOptions,
                     const std::shared_ptr<shared::TVelmoClipboardHelper> &pClipboardHelper,
                     const std::shared_ptr<shared::TVelmoUrlTools> &pUrlTools);
    ~TGameSessionBase() override;

    /// The base part: the protocol message queue. Derived sessions then check the meta info's
    /// class and run the build steps.
    void initializeWithMetaInfo(std::shared_ptr<TGameSessionMetaInfo> pMetaInfo) override;
    /// Kept for the chat protocol handler, the generic chat provider and the chat game-action
    /// handler: those made later in the build take it as they are made.
    void setWhiteBlacklist(std::shared_ptr<chat::TWhiteBlacklist> pWhiteBlacklist) override;
    /// Hands the tile storage to the creature and world-map handlers.
    void setMinimapStorages(std::shared_ptr<minimap::TMinimapTileStorage> pTileStorage,
                            std::shared_ptr<minimap::TMinimapMarkerStorage> pMarkerStorage) override;
    void setPremiumTimeStorage(std::shared_ptr<TPremiumTimeStorage> pPremiumTimeStorage) override;
    // True until the member is changed, so before the login the setting counts as changeable.
    bool canChangePvPFrameSetting() const override { return m_CanChangePvPFrameSetting; }
    // A fixed zero for sessions that do not override it.
    shared::TMilliseconds getLatency() const override { return shared::TMilliseconds(0); }
    bool isRecorded() const override { return false; }
    // Made in the constructor and so present before the build, like the camera, the speed
    // calculator, the player data, the experience calculator, the clock and the action router.
    std::shared_ptr<worldmap::TWorldMapViewport> getWorldMapViewport() const override { return m_pWorldMapViewport; }
    std::shared_ptr<renderer::TRenderVolumeProvider> getRenderVolumeProvider() const override
    {
        // The constructor does not set this one, so a caller that may run before the build has to
        // check the result.
        return m_pRenderVolumeProvider;
    }
    std::shared_ptr<renderer::TWorldMapCamera> getWorldMapCamera() const override { return m_pWorldMapCamera; }
    std::shared_ptr<worldmap::TWorldMapStorage> getWorldMapStorage() const override { return m_pWorldMapStorage; }
    std::shared_ptr<worldmap::TAmbientLightStorage> getAmbientLightStorage() const override
    {
        return m_pAmbientLightStorage;
    }
    std::shared_ptr<worldmap::TWorldMapPicker> getWorldMapPicker() const override { return m_pWorldMapPicker; }
    std::shared_ptr<worldmap::TWorldMapRenderProvider> getWorldMapRenderProvider() const override
    {
        // Updated as the last part of the frame step, so during that step it still holds the state
        // of the frame before.
        return m_pWorldMapRenderProvider;
    }
    std::shared_ptr<input::TGenericGameActionHandler> getGenericGameActionHandler() const override
    {
        return m_pGenericGameActionHandler;
    }
    std::shared_ptr<input::TContainerGameActionProvider> getContainerGameActionProvider() const override
    {
        return m_pContainerGameActionProvider;
    }
    std::shared_ptr<worldmap::TWorldMapGameActionProvider> getWorldMapGameActionProvider() const override
    {
        return m_pWorldMapGameActionProvider;
    }
    std::shared_ptr<renderer::TNumericalEffectRenderProvider> getNumericalEffectRenderProvider() const override
    {
        return m_pNumericalEffectRenderProvider;
    }
    std::shared_ptr<worldmap::TCreatureHUDRenderProvider> getCreatureHUDRenderProvider() const override
    {
        return m_pCreatureHUDRenderProvider;
    }
    std::shared_ptr<chat::TTextOverlayRenderProvider> getTextOverlayRenderProvider() const override
    {
        return m_pTextOverlayRenderProvider;
    }
    std::shared_ptr<chat::TTextStorage> getTextStorage() const override { return m_pTextStorage; }
    std::shared_ptr<chat::TChatChannelStorage> getChatChannelStorage() const override { return m_pChatChannelStorage; }
    // The session does not keep the creature alive. Lock the pointer for each use and expect null,
    // both before the player has been added and after the creature is gone.
    std::weak_ptr<creatures::TCreature> getPlayerCreature() const override { return m_pPlayerCreature; }
    // Starts with the combat and chase modes that the client options held when the session was
    // constructed.
    std::shared_ptr<TPlayerData> getPlayerData() const override { return m_pPlayerData; }
    std::shared_ptr<TPlayerProtocolMessageHandler> getPlayerProtocolMessageHandler() const override
    {
        return m_pPlayerProtocolMessageHandler;
    }
    std::shared_ptr<container::TContainerStorage> getContainerStorage() const override { return m_pContainerStorage; }
    std::shared_ptr<container::TContainerRenderProvider> getContainerRenderProvider() const override
    {
        return m_pContainerRenderProvider;
    }
    std::shared_ptr<container::TContainerProtocolMessageHandler> getContainerProtocolMessageHandler() const override
    {
        return m_pContainerProtocolMessageHandler;
    }
    std::shared_ptr<TTemporaryAppearanceInstanceHolder> getTemporaryAppearanceInstanceHolder() const override
    {
        return m_pTemporaryAppearanceInstanceHolder;
    }
    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> getCreatureMovementSpeedCalculator() const override
    {
        return m_pCreatureMovementSpeedCalculator;
    }
    std::shared_ptr<chat::TChatProtocolMessageHandler> getChatProtocolMessageHandler() const override
    {
        return m_pChatProtocolMessageHandler;
    }
    std::shared_ptr<creatures::TBattleListRenderProvider> getBattleListRenderProvider() const override
    {
        return m_pBattleListRenderProvider;
    }
    std::shared_ptr<creatures::TBattleListGameActionProvider> getBattleListGameActionProvider() const override
    {
        return m_pBattleListGameActionProvider;
    }
    std::shared_ptr<chat::TChatGameActionProvider> getChatGameActionProvider() const override
    {
        return m_pChatGameActionProvider;
    }
    std::shared_ptr<creatures::TCreatureStorage> getCreatureStorage() const override { return m_pCreatureStorage; }
    /// Not part of the session interface: only the session's handlers and providers use it.
    std::shared_ptr<effects::TEffectStorage> getEffectStorage() const { return m_pEffectStorage; }
    std::shared_ptr<chat::TGenericChatGameActionProvider> getGenericChatGameActionProvider() const
    {
        // Also outside the session interface, so it can be reached only through this class and
        // those derived from it.
        return m_pGenericChatGameActionProvider;
    }
    std::shared_ptr<creatures::TVipGameActionHandler> getVipGameActionHandler() const override
    {
        return m_pVipGameActionHandler;
    }
    std::shared_ptr<TVipWidgetGameActionProvider> getVipWidgetGameActionProvider() const override
    {
        return m_pVipWidgetGameActionProvider;
    }
    std::shared_ptr<creatures::TVipStorage> getVipStorage() const override { return m_pVipStorage; }
    std::shared_ptr<TExperienceCalculator> getExperienceCalculator() const override
    {
        // Fed by the constructor's connection: each experienceGained signal of the player data
        // adds its points together with the clock's time in milliseconds.
        return m_pExperienceCalculator;
    }
    std::shared_ptr<creatures::TUnjustifiedPointsStorage> getUnjustifiedPointsStorage() const override
    {
        return m_pUnjustifiedPointsStorage;
    }
    // Goes through the virtual getClockService, so a session that overrides the clock changes this
    // time with it.
    shared::TMilliseconds getCurrentTime() const override;
    std::shared_ptr<TSpellStorage> getSpellStorage() const override { return m_pSpellStorage; }
    std::shared_ptr<questlog::TQuestLogStorage> getQuestLogStorage() const override { return m_pQuestLogStorage; }
    std::shared_ptr<questlog::TQuestLogProtocolMessageHandler> getQuestLogProtocolMessageHandler() const override
    {
        return m_pQuestLogProtocolMessageHandler;
    }
    std::shared_ptr<TServerModalDialogProtocolMessageHandler>
    getServerModalDialogProtocolMessageHandler() const override
    {
        return m_pServerModalDialogProtocolMessageHandler;
    }
    std::shared_ptr<reporting::TRuleViolationProtocolMessageHandler> getRuleViolationProtocolMessageHandler() const override
    {
        return m_pRuleViolationProtocolMessageHandler;
    }
    std::shared_ptr<reporting::TBugReportProtocolMessageHandler> getBugReportProtocolMessageHandler() const override
    {
        return m_pBugReportProtocolMessageHandler;
    }
    std::shared_ptr<TEditTextProtocolMessageHandler> getEditTextProtocolMessageHandler() const override
    {
        return m_pEditTextProtocolMessageHandler;
    }
    std::shared_ptr<TGameProtocolMessageHandler> getGameProtocolMessageHandler() const override
    {
        return m_pGameProtocolMessageHandler;
    }
    std::shared_ptr<TPremiumProtocolMessageHandler> getPremiumProtocolMessageHandler() const override
    {
        return m_pPremiumProtocolMessageHandler;
    }
    std::shared_ptr<market::TMarketStorage> getMarketStorage() const override { return m_pMarketStorage; }
    std::shared_ptr<market::TMarketProtocolMessageHandler> getMarketProtocolMessageHandler() const override
    {
        return m_pMarketProtocolMessageHandler;
    }
    std::shared_ptr<trade::TNPCTradeStorage> getNPCTradeStorage() const override { return m_pNPCTradeStorage; }
    std::shared_ptr<trade::TNPCTradeProtocolMessageHandler> getNPCTradeProtocolMessageHandler() const override
    {
        return m_pNPCTradeProtocolMessageHandler;
    }
    std::shared_ptr<trade::TPlayerTradeStorage> getPlayerTradeStorage() const override { return m_pPlayerTradeStorage; }
    std::shared_ptr<trade::TPlayerTradeProtocolMessageHandler> getPlayerTradeProtocolMessageHandler() const override
    {
        return m_pPlayerTradeProtocolMessageHandler;
    }
    std::shared_ptr<store::TStoreStorage> getStoreStorage() const override { return m_pStoreStorage; }
    std::shared_ptr<store::TStoreProtocolMessageHandler> getStoreProtocolMessageHandler() const override
    {
        return m_pStoreProtocolMessageHandler;
    }
    std::shared_ptr<TTutorialProtocolMessageHandler> getTutorialProtocolMessageHandler() const override
    {
        return m_pTutorialProtocolMessageHandler;
    }
    std::shared_ptr<prey::TPreyStorage> getPreyStorage() const override { return m_pPreyStorage; }
    std::shared_ptr<prey::TPreyProtocolMessageHandler> getPreyProtocolMessageHandler() const override
    {
        return m_pPreyProtocolMessageHandler;
    }
    std::shared_ptr<imbuing::TImbuingStorage> getImbuingStorage() const override { return m_pImbuingStorage; }
    std::shared_ptr<imbuing::TImbuingProtocolMessageHandler> getImbuingProtocolMessageHandler() const override
    {
        return m_pImbuingProtocolMessageHandler;
    }
    // Counts calls of the frame step, including those made before the build, which return without
    // preparing anything.
    int getPreparedFrameCount() const override { return m_PreparedFrameCount; }
    // Actions are spread by its internal router, to which connectGameActionRouting subscribes the
    // handlers.
    std::shared_ptr<TGameActionRouter> getGameActionRouter() const override { return m_pGameActionRouter; }
    // A hook for derived sessions. The frame step calls it after the camera and the render volume
    // are up to date and before the world map's render provider is updated, so movement started
    // here is already in place for that update.
    void processPlayerMovementIntents() override {}
    // Use this rather than m_pClockService wherever time is read: a derived session may return
    // another clock, and the experience samples and getCurrentTime rely on getting that one.
    std::shared_ptr<shared::IClockService> getClockService() const override { return m_pClockService; }

public Q_SLOTS:
    // The order of the step matters: the viewport is centred on the player before its top-left
    // corner is read, and the camera takes its position from that corner before the matrices and
    // the render volume are updated. The camera adds 32 per floor to both axes, so a corner with x
    // 1000 on floor 7 gives 1000 + 32 * 7 = 1224. Without a player creature the viewport keeps its
    // last centre and the other updates still run.
    void onPrepareNextFrameToRender(const velmo::shared::TMicroseconds &CurrentAverageFramePrepareTime) override;

protected Q_SLOTS:
    void onGameLoginSuccess();
    // Stores the creature before passing the signal on, so a receiver that calls getPlayerCreature
    // already gets the new one.
    void onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<velmo::creatures::TCreature> pPlayer);
    /// Keeps the NPC-trade storage's options in the client options, so they persist.
    void onNPCTradeOptionsModified();
    // Takes the same bool as TGameProtocolMessageHandler::settingHintsFromServer, which is emitted
    // ahead of loginSuccess for the same message.
    void onSettingHintsFromServerChanged(bool CanChangePvPFrameSetting);
    /// The server's login data: whether the map and the chat lines offer to report a bug.
    void onCanReportBugsSettingReceived(bool CanReportBugs);

protected:
    /// The catalogue's stackable, liquid and animated objects as a server translator reads them:
    /// a copy taken now, which later loading does not change under the translator.
    std::shared_ptr<const protocol::ISpecialAppearancesForProtocolParsing>
    createSpecialAppearancesForProtocolParsing() const;
    /// The meta info as the class a derived session needs; std::invalid_argument otherwise.
    template <typename TMetaInfo>
    static std::shared_ptr<TMetaInfo> requireMetaInfo(const std::shared_ptr<TGameSessionMetaInfo> &pMetaInfo)
    {
        // The cast shares ownership with the pointer passed in. It yields null for a null pointer
        // as well as for an object of another class, so both end in the same exception.
        auto pRequired = std::dynamic_pointer_cast<TMetaInfo>(pMetaInfo);
        if (!pRequired) {
            // Does not return, so the caller of requireMetaInfo never receives a null pointer.
            throwWrongMetaInfo();
        }
        return pRequired;
    }
    // Defined in the .cpp file, so the template above can throw without this header including
    // <stdexcept>.
    [[noreturn]] static void throwWrongMetaInfo();

    // The pointer is dereferenced unchecked and must not be null; initializeWithMetaInfo has
    // turned null away before. It is passed as a shared pointer so that an override can narrow it
    // with requireMetaInfo. Only the map and chat areas get to see the meta info.
    virtual void createStorages(std::shared_ptr<TGameSessionMetaInfo> pMetaInfo);
    // Must come before connectGameActionRouting, which connects to the player and tutorial
    // handlers as publishers of actions.
    virtual void createProtocolMessageHandlers();
    // Needs the storages: after the areas' parts it builds the frame updater from seven of them,
    // and an updater made too early would be handed empty pointers.
    virtual void createRenderProviders();
    // Runs in dependency order rather than plain area order: chat and player, then the generic
    // object provider, the context helper and the generic and use-with handlers, and last map,
    // items and services. Moving chat or player back would hand the generic object provider empty
    // chat or party providers.
    virtual void createGameActionProvidersAndHandlers();
    virtual void connectProtocolMessageHandlers();
    // Comes after the storages, protocol handlers and game-action handlers exist, since it passes
    // their raw pointers to the router; QObject::connect makes no connection for a null sender.
    // Run it once per session: a repeated connect would deliver each published action twice.
    virtual void connectGameActionRouting();

    std::shared_ptr<protocol::TProtocolMessageQueue> getProtocolMessageQueue() const
    {
        // Empty before initializeWithMetaInfo. Each call of that method makes a new queue, so a
        // pointer fetched earlier would then refer to the old one.
        return m_pProtocolMessageQueue;
    }

private:
    // The areas' parts of the build steps, in TGameSessionBase<Area>.cpp.
    void createMapStorages(const TGameSessionMetaInfo &MetaInfo);
    void createMapProtocolMessageHandlers();
    // Runs first among the areas, so a message that several areas handle reaches the map's
    // handlers before the others.
    void connectMapProtocolMessageHandlers();
    // The map, chat and item areas have a part in this step; player and services have none.
    void createMapRenderProviders();
    // Runs after the generic object provider and the context helper are made, so the map's
    // providers and handlers can build on them.
    void createMapGameActions();
    void createChatStorages(const TGameSessionMetaInfo &MetaInfo);
    void createChatProtocolMessageHandlers();
    void connectChatProtocolMessageHandlers();
    void createChatRenderProviders();
    // The first part of the game-action step: it has to leave m_pGenericChatGameActionProvider
    // set, because the generic object provider is constructed with it.
    void createChatGameActions();
    // Takes no meta info, like the item and service parts: these storages start the same way for
    // every kind of session.
    void createPlayerStorages();
    void createPlayerProtocolMessageHandlers();
    void connectPlayerProtocolMessageHandlers();
    // Has to leave m_pPartyGameActionProvider set before the generic object provider is
    // constructed.
    void createPlayerGameActions();
    void createItemStorages();
    void createItemProtocolMessageHandlers();
    void connectItemProtocolMessageHandlers();
    void createItemRenderProviders();
    void createItemGameActions();
    void createServiceStorages();
    void createServiceProtocolMessageHandlers();
    void connectServiceProtocolMessageHandlers();
    // The last part of the game-action step, so what the other areas made in it is available here.
    void createServiceGameActions();

protected:
    std::shared_ptr<shared::TVelmoFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<shared::TVelmoUrlTools> m_pUrlTools;
    // May be empty at construction, but createSpecialAppearancesForProtocolParsing then throws
    // std::logic_error, so such a session cannot read server messages.
    std::shared_ptr<appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    /// The same factory as the session's dialogs and the edit-text handler use it.
    std::shared_ptr<TDialogAppearanceInstanceFactory> m_pDialogAppearanceInstanceFactory;
    // Dereferenced in the constructor without a check, so it is never empty in a finished session
    // unless a derived class resets it.
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<chat::TWhiteBlacklist> m_pWhiteBlacklist;
    // Set by initializeWithMetaInfo from the queue configuration in the meta info.
    std::shared_ptr<protocol::TProtocolMessageQueue> m_pProtocolMessageQueue;
    // The session's own clock, made at construction. Read it through getClockService, otherwise a
    // derived session's clock is bypassed.
    std::shared_ptr<shared::IClockService> m_pClockService;
    // The margins set in the constructor add 1 and 2 fields on each axis: 15 + 1 + 2 = 18 across
    // and 11 + 1 + 2 = 14 down. They have to match the area the server sends.
    std::shared_ptr<worldmap::TWorldMapViewport> m_pWorldMapViewport;
    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> m_pCreatureMovementSpeedCalculator;
    std::shared_ptr<renderer::TWorldMapCamera> m_pWorldMapCamera;
    std::shared_ptr<TPlayerData> m_pPlayerData;
    // Filled from a lambda that captures the session; the connection has the session as its
    // context object, so Qt drops it when the session is destroyed.
    std::shared_ptr<TExperienceCalculator> m_pExperienceCalculator;
    std::shared_ptr<TSpellStorage> m_pSpellStorage;
    std::shared_ptr<store::TStoreStorage> m_pStoreStorage;
    bool m_CanChangePvPFrameSetting = true;
    // The game-action handlers.
    std::shared_ptr<input::TGenericGameActionHandler> m_pGenericGameActionHandler;
    std::shared_ptr<TPlayerGameActionHandler> m_pPlayerGameActionHandler;
    // First to hear an action from the router, ahead of the player handler; the order is that of
    // the subscriptions, not of these declarations.
    std::shared_ptr<creatures::TCreaturesGameActionHandler> m_pCreaturesGameActionHandler;
    // Subscribed to the router but not connected as a publisher, as are the world map, VIP, store
    // and prey handlers.
    std::shared_ptr<container::TContainerGameActionHandler> m_pContainerGameActionHandler;
    std::shared_ptr<worldmap::TWorldMapGameActionHandler> m_pWorldMapGameActionHandler;
    // Works with the same context helper as the generic handler and also publishes actions back
    // into the router.
    std::shared_ptr<input::TUseWithGameActionHandler> m_pUseWithGameActionHandler;
    std::shared_ptr<chat::TChatGameActionHandler> m_pChatGameActionHandler;
    std::shared_ptr<creatures::TVipGameActionHandler> m_pVipGameActionHandler;
    std::shared_ptr<trade::TPlayerTradeGameActionHandler> m_pPlayerTradeGameActionHandler;
    std::shared_ptr<store::TStoreGameActionHandler> m_pStoreGameActionHandler;
    std::shared_ptr<prey::TPreyGameActionHandler> m_pPreyGameActionHandler;
    std::shared_ptr<creatures::TBattleListGameActionHandler> m_pBattleListGameActionHandler;
    // The storages.
    std::shared_ptr<worldmap::TWorldMapStorage> m_pWorldMapStorage;
    // The frame step uses this and the prey storage without a check, so both must be set by the
    // time the timestamp predictor is.
    std::shared_ptr<worldmap::TAmbientLightStorage> m_pAmbientLightStorage;
    // Also given to the inspect-player provider and the generic object provider, so it has to
    // exist before the game-action step.
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatureStorage;
    // One of the seven storages that the frame updater advances, with those for the world map,
    // texts, containers, market, NPC trade and player trade. A new storage that changes with time
    // must be added there or be updated in the frame step itself.
    std::shared_ptr<effects::TEffectStorage> m_pEffectStorage;
    std::shared_ptr<chat::TTextStorage> m_pTextStorage;
    std::shared_ptr<chat::TChatChannelStorage> m_pChatChannelStorage;
    std::shared_ptr<container::TContainerStorage> m_pContainerStorage;
    std::shared_ptr<container::TItemCountStorage> m_pItemCountStorage;
    std::shared_ptr<market::TMarketAppearanceStorage> m_pMarketAppearanceStorage;
    std::shared_ptr<market::TMarketStorage> m_pMarketStorage;
    std::shared_ptr<trade::TNPCTradeStorage> m_pNPCTradeStorage;
    std::shared_ptr<trade::TPlayerTradeStorage> m_pPlayerTradeStorage;
    // Besides holding data it publishes game actions, the one storage connected to the router as a
    // publisher.
    std::shared_ptr<creatures::TVipStorage> m_pVipStorage;
    std::shared_ptr<questlog::TQuestLogStorage> m_pQuestLogStorage;
    std::shared_ptr<creatures::TUnjustifiedPointsStorage> m_pUnjustifiedPointsStorage;
    // Not among the frame updater's storages: the frame step advances its animations directly,
    // with the same predicted time.
    std::shared_ptr<prey::TPreyStorage> m_pPreyStorage;
    std::shared_ptr<imbuing::TImbuingStorage> m_pImbuingStorage;
    // Weak, so the session does not prolong the creature's life; the frame step locks it anew for
    // each frame.
    std::weak_ptr<creatures::TCreature> m_pPlayerCreature;
    // The protocol message handlers.
    std::shared_ptr<effects::TEffectProtocolMessageHandler> m_pEffectProtocolMessageHandler;
    std::shared_ptr<chat::TChatProtocolMessageHandler> m_pChatProtocolMessageHandler;
    std::shared_ptr<creatures::TCreatureProtocolMessageHandler> m_pCreatureProtocolMessageHandler;
    std::shared_ptr<creatures::TVipProtocolMessageHandler> m_pVipProtocolMessageHandler;
    std::shared_ptr<worldmap::TWorldmapProtocolMessageHandler> m_pWorldmapProtocolMessageHandler;
    std::shared_ptr<container::TContainerProtocolMessageHandler> m_pContainerProtocolMessageHandler;
    std::shared_ptr<market::TMarketProtocolMessageHandler> m_pMarketProtocolMessageHandler;
    std::shared_ptr<trade::TNPCTradeProtocolMessageHandler> m_pNPCTradeProtocolMessageHandler;
    std::shared_ptr<trade::TPlayerTradeProtocolMessageHandler> m_pPlayerTradeProtocolMessageHandler;
    std::shared_ptr<questlog::TQuestLogProtocolMessageHandler> m_pQuestLogProtocolMessageHandler;
    // Made by setMinimapStorages from the marker storage it is given, empty without one.
    std::shared_ptr<minimap::TMinimapProtocolMessageHandler> m_pMinimapProtocolMessageHandler;
    std::shared_ptr<creatures::TUnjustifiedPointsProtocolMessageHandler> m_pUnjustifiedPointsProtocolMessageHandler;
    std::shared_ptr<TGameProtocolMessageHandler> m_pGameProtocolMessageHandler;
    // Not only a receiver of server messages: it also publishes game actions, which are routed
    // like those of the game-action handlers.
    std::shared_ptr<TPlayerProtocolMessageHandler> m_pPlayerProtocolMessageHandler;
    std::shared_ptr<TServerModalDialogProtocolMessageHandler> m_pServerModalDialogProtocolMessageHandler;
    std::shared_ptr<reporting::TRuleViolationProtocolMessageHandler> m_pRuleViolationProtocolMessageHandler;
    std::shared_ptr<reporting::TBugReportProtocolMessageHandler> m_pBugReportProtocolMessageHandler;
    std::shared_ptr<TEditTextProtocolMessageHandler> m_pEditTextProtocolMessageHandler;
    std::shared_ptr<store::TStoreProtocolMessageHandler> m_pStoreProtocolMessageHandler;
    std::shared_ptr<TPremiumProtocolMessageHandler> m_pPremiumProtocolMessageHandler;
    // The other protocol handler that publishes into the router.
    std::shared_ptr<TTutorialProtocolMessageHandler> m_pTutorialProtocolMessageHandler;
    std::shared_ptr<prey::TPreyProtocolMessageHandler> m_pPreyProtocolMessageHandler;
    std::shared_ptr<imbuing::TImbuingProtocolMessageHandler> m_pImbuingProtocolMessageHandler;
    // The render providers, then the frame step's timestamp predictor and updater.
    std::shared_ptr<worldmap::TWorldMapRenderProvider> m_pWorldMapRenderProvider;
    std::shared_ptr<worldmap::TWorldMapPicker> m_pWorldMapPicker;
    std::shared_ptr<worldmap::TCreatureHUDRenderProvider> m_pCreatureHUDRenderProvider;
    std::shared_ptr<chat::TTextOverlayRenderProvider> m_pTextOverlayRenderProvider;
    // Updated after the camera's matrices and before the movement hook.
    std::shared_ptr<renderer::TRenderVolumeProvider> m_pRenderVolumeProvider;
    std::shared_ptr<renderer::TNumericalEffectRenderProvider> m_pNumericalEffectRenderProvider;
    std::shared_ptr<container::TContainerRenderProvider> m_pContainerRenderProvider;
    std::shared_ptr<creatures::TBattleListRenderProvider> m_pBattleListRenderProvider;
    // Doubles as the sign that the session is built: while it is empty the frame step only counts.
    // Once it is set, the step uses the updater, the render volume and the world map provider
    // unchecked, so they must all be in place before the next frame.
    std::shared_ptr<worldmap::TNextFrameTimestampPredictor> m_pNextFrameTimestampPredictor;
    // Made at the end of createRenderProviders and called early in the frame step, before the
    // viewport follows the player.
    std::shared_ptr<renderer::TNextFrameUpdater> m_pNextFrameUpdater;
    // Raised ahead of the check for the predictor, so it can be above zero in a session that is
    // not built yet.
    int m_PreparedFrameCount = 0;
    // The game-action providers.
    std::shared_ptr<input::TGenericObjectGameActionProvider> m_pGenericObjectGameActionProvider;
    // Its creation in the chat part has to come before that of the generic object provider, which
    // takes it as an argument.
    std::shared_ptr<chat::TGenericChatGameActionProvider> m_pGenericChatGameActionProvider;
    std::shared_ptr<input::TContainerGameActionProvider> m_pContainerGameActionProvider;
    std::shared_ptr<worldmap::TWorldMapGameActionProvider> m_pWorldMapGameActionProvider;
    std::shared_ptr<creatures::TBattleListGameActionProvider> m_pBattleListGameActionProvider;
    std::shared_ptr<chat::TChatGameActionProvider> m_pChatGameActionProvider;
    // Belongs to the player area, yet the generic object provider needs it to offer party actions
    // on a creature.
    std::shared_ptr<TPartyGameActionProvider> m_pPartyGameActionProvider;
    // Made directly in createGameActionProvidersAndHandlers, just before the generic object
    // provider that takes it.
    std::shared_ptr<creatures::TInspectPlayerGameActionProvider> m_pInspectPlayerGameActionProvider;
    std::shared_ptr<TVipWidgetGameActionProvider> m_pVipWidgetGameActionProvider;
    std::shared_ptr<shared::TVelmoClipboardHelper> m_pClipboardHelper;
    // Shared on purpose by the handlers that send an action on an object; a second instance would
    // split whatever state it keeps between them.
    std::shared_ptr<protocol::TGameActionContextHelper> m_pGameActionContextHelper;
    std::shared_ptr<TTemporaryAppearanceInstanceHolder> m_pTemporaryAppearanceInstanceHolder;
    // Made in the constructor, but declared last and so the first member the session releases. Its
    // internal router was given raw pointers to the handlers; keep this declaration below theirs
    // so that the session lets go of the router first.
    std::shared_ptr<TGameActionRouter> m_pGameActionRouter;
};

} // namespace velmo::game
