/*
 * Answers the game session interface from public fields, so code under test can run without a real
 * session. A test fills the fields it needs and passes the object on; the getters then hand out
 * shared ownership of those objects, or null while a field is unset. The setters, connection calls
 * and per-frame hooks are empty, so calling them does not change what a getter gives later. Time
 * works from the start: a manual clock is made with the object, and both time getters go through
 * it. A subclass can override a getter that gives null here to supply further parts.
 */
#pragma once
#include <memory>
#include "support/TManualClock.h"
#include "game/IGameSession.h"
namespace velmo::testsupport {

/// A session that owns nothing but what a test hands it: a spell storage, a VIP storage and provider,
/// the creature storage with the battle list's providers, the unjustified points, the game, player,
/// store and premium handlers, the store's and the prey storage, the chat's storage, handler and
/// action provider, the player's creature, data and experience calculator, a clock the test moves,
/// a latency and a prepared-frame count.
/// Every other getter gives null.
class TGameSessionDouble : public game::IGameSession
{
public:
    // The meta info is dropped and no getter depends on it, so a test can read the session without
    // initializing it first.
    void initializeWithMetaInfo(std::shared_ptr<game::TGameSessionMetaInfo>) override {}
    // The double keeps no reference to the list, so its lifetime stays with the caller.
    void setWhiteBlacklist(std::shared_ptr<chat::TWhiteBlacklist>) override {}
    // Both arguments are ignored, so a null storage does as well as a real one here.
    void setMinimapStorages(std::shared_ptr<minimap::TMinimapTileStorage>,
                            std::shared_ptr<minimap::TMinimapMarkerStorage>) override
    {
    }
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage>) override {}
    // Connecting changes no state, so this and disconnectSession may be called in any order and
    // any number of times while the fields stay as the test set them.
    void connectSession() override {}
    void disconnectSession() override {}
    // A fixed answer: code that asks first takes the allowed branch. A test of the refusal needs a
    // subclass that overrides this.
    bool canChangePvPFrameSetting() const override { return true; }
    // The field is read at each call, so a test can change the latency between two calls.
    shared::TMilliseconds getLatency() const override { return m_Latency; }
    // Fixed to false, in step with the empty advanceSessiondumpPlayback: the double has no
    // playback to advance.
    bool isRecorded() const override { return false; }
    std::shared_ptr<worldmap::TWorldMapViewport> getWorldMapViewport() const override { return nullptr; }
    // TOverlaySessionDouble overrides this null with a field of its own. The call is virtual, so
    // code that holds only an IGameSession pointer gets the override too.
    std::shared_ptr<renderer::TRenderVolumeProvider> getRenderVolumeProvider() const override { return nullptr; }
    std::shared_ptr<renderer::TWorldMapCamera> getWorldMapCamera() const override { return nullptr; }
    std::shared_ptr<worldmap::TWorldMapStorage> getWorldMapStorage() const override { return nullptr; }
    std::shared_ptr<worldmap::TAmbientLightStorage> getAmbientLightStorage() const override { return nullptr; }
    std::shared_ptr<worldmap::TWorldMapPicker> getWorldMapPicker() const override { return nullptr; }
    std::shared_ptr<worldmap::TWorldMapRenderProvider> getWorldMapRenderProvider() const override { return nullptr; }
    std::shared_ptr<container::TContainerStorage> getContainerStorage() const override { return nullptr; }
    std::shared_ptr<container::TContainerRenderProvider> getContainerRenderProvider() const override { return nullptr; }
    std::shared_ptr<input::TGenericGameActionHandler> getGenericGameActionHandler() const override { return nullptr; }
    std::shared_ptr<input::TContainerGameActionProvider> getContainerGameActionProvider() const override
    {
        return nullptr;
    }
    std::shared_ptr<worldmap::TWorldMapGameActionProvider> getWorldMapGameActionProvider() const override
    {
        return nullptr;
    }
    std::shared_ptr<renderer::TNumericalEffectRenderProvider> getNumericalEffectRenderProvider() const override
    {
        return nullptr;
    }
    std::shared_ptr<worldmap::TCreatureHUDRenderProvider> getCreatureHUDRenderProvider() const override
    {
        return nullptr;
    }
    std::shared_ptr<chat::TTextOverlayRenderProvider> getTextOverlayRenderProvider() const override
    {
        return nullptr;
    }
    std::shared_ptr<chat::TTextStorage> getTextStorage() const override { return nullptr; }
    // The caller gets its own copy of the shared pointer, so assigning the field later does not
    // affect a pointer already handed out.
    std::shared_ptr<chat::TChatChannelStorage> getChatChannelStorage() const override { return m_pChatChannelStorage; }
    // The weak pointer does not keep the creature alive; the field does. Callers lock it before
    // use, and lock() gives null while the field is unset, or once the test has reset it and no
    // other owner is left.
    std::weak_ptr<creatures::TCreature> getPlayerCreature() const override { return m_pPlayerCreature; }
    // Independent of m_pPlayerCreature: a test whose code reads both has to set both and make them
    // agree.
    std::shared_ptr<game::TPlayerData> getPlayerData() const override { return m_pPlayerData; }
    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> getCreatureMovementSpeedCalculator() const override
    {
        return nullptr;
    }
    std::shared_ptr<game::TPlayerProtocolMessageHandler> getPlayerProtocolMessageHandler() const override
    {
        return m_pPlayerProtocolMessageHandler;
    }
    void advanceSessiondumpPlayback() override {}
    std::shared_ptr<container::TContainerProtocolMessageHandler> getContainerProtocolMessageHandler() const override
    {
        return nullptr;
    }
    std::shared_ptr<chat::TChatProtocolMessageHandler> getChatProtocolMessageHandler() const override
    {
        return m_pChatProtocolMessageHandler;
    }
    // Setting the market storage does not bring a message handler with it:
    // getMarketProtocolMessageHandler still gives null, so code that needs both calls for a
    // subclass.
    std::shared_ptr<market::TMarketStorage> getMarketStorage() const override { return m_pMarketStorage; }
    std::shared_ptr<market::TMarketProtocolMessageHandler> getMarketProtocolMessageHandler() const override
    {
        return nullptr;
    }
    // The storage and its message handler are separate fields that the double does not connect.
    // Where both must work on the same data, the test has to build them that way.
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
    // Setting m_pCreatureStorage does not create this provider or the action provider below; each
    // stays null until the test assigns it.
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
    std::shared_ptr<game::TTemporaryAppearanceInstanceHolder> getTemporaryAppearanceInstanceHolder() const override
    {
        return nullptr;
    }
    std::shared_ptr<creatures::TCreatureStorage> getCreatureStorage() const override { return m_pCreatureStorage; }
    std::shared_ptr<creatures::TVipStorage> getVipStorage() const override { return m_pVipStorage; }
    // Stays null even when the VIP storage and the widget's action provider are set.
    std::shared_ptr<creatures::TVipGameActionHandler> getVipGameActionHandler() const override { return nullptr; }
    std::shared_ptr<game::TVipWidgetGameActionProvider> getVipWidgetGameActionProvider() const override
    {
        return m_pVipWidgetGameActionProvider;
    }
    std::shared_ptr<game::TExperienceCalculator> getExperienceCalculator() const override
    {
        return m_pExperienceCalculator;
    }
    // Calls into the clock instead of passing a pointer on, so m_pClock must not be null here,
    // whereas the other fields may stay unset.
    shared::TMilliseconds getCurrentTime() const override { return m_pClock->getMilliseconds(); }
    std::shared_ptr<game::TSpellStorage> getSpellStorage() const override { return m_pSpellStorage; }
    std::shared_ptr<questlog::TQuestLogStorage> getQuestLogStorage() const override { return nullptr; }
    std::shared_ptr<game::TServerModalDialogProtocolMessageHandler> getServerModalDialogProtocolMessageHandler() const override
    {
        return nullptr;
    }
    std::shared_ptr<game::TEditTextProtocolMessageHandler> getEditTextProtocolMessageHandler() const override
    {
        return nullptr;
    }
    std::shared_ptr<reporting::TRuleViolationProtocolMessageHandler> getRuleViolationProtocolMessageHandler() const override
    {
        return nullptr;
    }
    std::shared_ptr<reporting::TBugReportProtocolMessageHandler> getBugReportProtocolMessageHandler() const override
    {
        return nullptr;
    }
    std::shared_ptr<questlog::TQuestLogProtocolMessageHandler> getQuestLogProtocolMessageHandler() const override
    {
        return nullptr;
    }
    std::shared_ptr<game::TGameProtocolMessageHandler> getGameProtocolMessageHandler() const override
    {
        return m_pGameProtocolMessageHandler;
    }
    std::shared_ptr<creatures::TUnjustifiedPointsStorage> getUnjustifiedPointsStorage() const override
    {
        return m_pUnjustifiedPointsStorage;
    }
    std::shared_ptr<store::TStoreStorage> getStoreStorage() const override { return m_pStoreStorage; }
    std::shared_ptr<store::TStoreProtocolMessageHandler> getStoreProtocolMessageHandler() const override
    {
        return m_pStoreProtocolMessageHandler;
    }
    std::shared_ptr<game::TPremiumProtocolMessageHandler> getPremiumProtocolMessageHandler() const override
    {
        return m_pPremiumProtocolMessageHandler;
    }
    std::shared_ptr<prey::TPreyStorage> getPreyStorage() const override { return m_pPreyStorage; }
    // Null whether or not m_pPreyStorage is set, so only the storage side of prey can be supplied
    // through this class.
    std::shared_ptr<prey::TPreyProtocolMessageHandler> getPreyProtocolMessageHandler() const override
    {
        return nullptr;
    }
    std::shared_ptr<imbuing::TImbuingStorage> getImbuingStorage() const override { return nullptr; }
    std::shared_ptr<imbuing::TImbuingProtocolMessageHandler> getImbuingProtocolMessageHandler() const override
    {
        return nullptr;
    }
    std::shared_ptr<game::TTutorialProtocolMessageHandler> getTutorialProtocolMessageHandler() const override
    {
        return nullptr;
    }
    // The count does not follow onPrepareNextFrameToRender, which is empty. A test that needs a
    // new frame sets the field itself, for example from 0 to 1.
    int getPreparedFrameCount() const override { return m_PreparedFrameCount; }
    std::shared_ptr<game::TGameActionRouter> getGameActionRouter() const override { return nullptr; }
    void processPlayerMovementIntents() override {}
    // Hands out the same clock that getCurrentTime reads, so a component that keeps the service
    // and one that asks the session see the same time. If m_pClock is replaced later, a component
    // that kept the earlier service stays on the earlier clock.
    std::shared_ptr<shared::IClockService> getClockService() const override { return m_pClock; }
    void onPrepareNextFrameToRender(const shared::TMicroseconds &) override {}

    // Made with the object so that the time getters work at once. It is declared first and so
    // destroyed last: the double holds on to the clock until it has released its other parts.
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    // The pointers from here to m_pExperienceCalculator start out null. Ownership is shared, so a
    // test can keep its own pointer and alter the object while the code under test uses it.
    std::shared_ptr<game::TSpellStorage> m_pSpellStorage;
    std::shared_ptr<creatures::TVipStorage> m_pVipStorage;
    std::shared_ptr<market::TMarketStorage> m_pMarketStorage;
    std::shared_ptr<game::TVipWidgetGameActionProvider> m_pVipWidgetGameActionProvider;
    std::shared_ptr<store::TStoreStorage> m_pStoreStorage;
    std::shared_ptr<prey::TPreyStorage> m_pPreyStorage;
    // Declared after m_pStoreStorage, so on destruction the double lets go of the handler before
    // the storage.
    std::shared_ptr<store::TStoreProtocolMessageHandler> m_pStoreProtocolMessageHandler;
    std::shared_ptr<game::TPremiumProtocolMessageHandler> m_pPremiumProtocolMessageHandler;
    std::shared_ptr<game::TGameProtocolMessageHandler> m_pGameProtocolMessageHandler;
    std::shared_ptr<game::TPlayerProtocolMessageHandler> m_pPlayerProtocolMessageHandler;
    std::shared_ptr<chat::TChatChannelStorage> m_pChatChannelStorage;
    std::shared_ptr<chat::TChatProtocolMessageHandler> m_pChatProtocolMessageHandler;
    std::shared_ptr<chat::TChatGameActionProvider> m_pChatGameActionProvider;
    std::shared_ptr<trade::TNPCTradeStorage> m_pNPCTradeStorage;
    std::shared_ptr<trade::TNPCTradeProtocolMessageHandler> m_pNPCTradeProtocolMessageHandler;
    std::shared_ptr<trade::TPlayerTradeStorage> m_pPlayerTradeStorage;
    std::shared_ptr<trade::TPlayerTradeProtocolMessageHandler> m_pPlayerTradeProtocolMessageHandler;
    // The owner behind the weak pointer from getPlayerCreature. The double does not enter it in
    // m_pCreatureStorage, so a test whose code looks the player up there adds it itself.
    std::shared_ptr<creatures::TCreature> m_pPlayerCreature;
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<creatures::TBattleListRenderProvider> m_pBattleListRenderProvider;
    std::shared_ptr<creatures::TBattleListGameActionProvider> m_pBattleListGameActionProvider;
    std::shared_ptr<creatures::TUnjustifiedPointsStorage> m_pUnjustifiedPointsStorage;
    std::shared_ptr<game::TPlayerData> m_pPlayerData;
    std::shared_ptr<game::TExperienceCalculator> m_pExperienceCalculator;
    // Not measured from anything: it stays at 0 until the test assigns it.
    shared::TMilliseconds m_Latency{0};
    int m_PreparedFrameCount = 0;
};

} // namespace velmo::testsupport
