#pragma once
#include <memory>
#include <QObject>
#include <QString>
#include "shared/TimeUnits.h"
namespace velmo::chat {
class TChatChannelStorage;
class TChatGameActionProvider;
class TChatProtocolMessageHandler;
class TTextOverlayRenderProvider;
class TTextStorage;
} // namespace velmo::chat
namespace velmo::container {
class TContainerProtocolMessageHandler;
class TContainerRenderProvider;
class TContainerStorage;
} // namespace velmo::container
namespace velmo::creatures {
class TBattleListGameActionProvider;
class TBattleListRenderProvider;
class TCreature;
class TCreatureMovementSpeedCalculator;
class TCreatureStorage;
class TUnjustifiedPointsStorage;
class TVipGameActionHandler;
class TVipStorage;
} // namespace velmo::creatures
namespace velmo::chat { class TWhiteBlacklist; }
namespace velmo::input {
class TContainerGameActionProvider;
class TGameActionMoveObject;
class TGenericGameActionHandler;
} // namespace velmo::input
namespace velmo::imbuing {
class TImbuingProtocolMessageHandler;
class TImbuingStorage;
} // namespace velmo::imbuing
namespace velmo::market {
class TMarketProtocolMessageHandler;
class TMarketStorage;
} // namespace velmo::market
namespace velmo::trade {
class TNPCTradeProtocolMessageHandler;
class TNPCTradeStorage;
class TPlayerTradeProtocolMessageHandler;
class TPlayerTradeStorage;
} // namespace velmo::trade
namespace velmo::minimap {
class TMinimapMarkerStorage;
class TMinimapTileStorage;
} // namespace velmo::minimap
namespace velmo::prey {
class TPreyProtocolMessageHandler;
class TPreyStorage;
} // namespace velmo::prey
namespace velmo::questlog {
class TQuestLogProtocolMessageHandler;
class TQuestLogStorage;
} // namespace velmo::questlog
namespace velmo::reporting {
class TBugReportProtocolMessageHandler;
class TRuleViolationProtocolMessageHandler;
} // namespace velmo::reporting
namespace velmo::shared { class IClockService; }
namespace velmo::renderer {
class TNumericalEffectRenderProvider;
class TRenderVolumeProvider;
class TWorldMapCamera;
} // namespace velmo::renderer
namespace velmo::worldmap {
class TAmbientLightStorage;
class TCreatureHUDRenderProvider;
class TWorldMapGameActionProvider;
class TWorldMapPicker;
class TWorldMapRenderProvider;
class TWorldMapStorage;
class TWorldMapViewport;
} // namespace velmo::worldmap
namespace velmo::store {
class TStoreProtocolMessageHandler;
class TStoreStorage;
} // namespace velmo::store
namespace velmo::game {
class TEditTextProtocolMessageHandler;
class TExperienceCalculator;
class TGameActionRouter;
class TGameProtocolMessageHandler;
class TGameSessionMetaInfo;
class TPlayerData;
class TPlayerProtocolMessageHandler;
class TPremiumProtocolMessageHandler;
class TPremiumTimeStorage;
class TServerModalDialogProtocolMessageHandler;
class TSpellStorage;
class TTemporaryAppearanceInstanceHolder;
class TTutorialProtocolMessageHandler;
class TVipWidgetGameActionProvider;

/// One game connection or replay: the composition root of its protocol queue, world state,
/// handlers and providers. Owned through std::shared_ptr; the client ticks it once a frame,
/// and everything outside the session reaches its components only through these getters.
class IGameSession : public QObject, public std::enable_shared_from_this<IGameSession>
{
    Q_OBJECT
public:
    explicit IGameSession(QObject *parent = nullptr) : QObject(parent) {}
    ~IGameSession() override = default;

    /// Once, right after construction; builds everything. A meta info of the wrong class
    /// raises std::invalid_argument.
    virtual void initializeWithMetaInfo(std::shared_ptr<TGameSessionMetaInfo> pMetaInfo) = 0;
    /// The client's white/black list while the session is current, null when it is released;
    /// the session's chat handlers filter with it.
    virtual void setWhiteBlacklist(std::shared_ptr<chat::TWhiteBlacklist> pWhiteBlacklist) = 0;
    /// The client's minimap storages while the session is current, null when it is released:
    /// the tile storage records the fields the map handlers fill.
    virtual void setMinimapStorages(std::shared_ptr<minimap::TMinimapTileStorage> pTileStorage,
                                    std::shared_ptr<minimap::TMinimapMarkerStorage> pMarkerStorage) = 0;
    /// The client's storage while the session is current, null when it is released.
    virtual void setPremiumTimeStorage(std::shared_ptr<TPremiumTimeStorage> pPremiumTimeStorage) = 0;
    virtual void connectSession() = 0;
    virtual void disconnectSession() = 0;
    /// True until the server's setting hint says otherwise.
    virtual bool canChangePvPFrameSetting() const = 0;
    /// 0 for every session but the live one.
    virtual shared::TMilliseconds getLatency() const = 0;
    /// A replay of a recording (the tutorial's too): what is opened, sized or chosen in it is not
    /// the player's, and nothing of it is stored into the player's options.
    virtual bool isRecorded() const = 0;
    virtual std::shared_ptr<worldmap::TWorldMapViewport> getWorldMapViewport() const = 0;
    /// Empty until the session is initialised.
    virtual std::shared_ptr<renderer::TRenderVolumeProvider> getRenderVolumeProvider() const = 0;
    virtual std::shared_ptr<renderer::TWorldMapCamera> getWorldMapCamera() const = 0;
    virtual std::shared_ptr<worldmap::TWorldMapStorage> getWorldMapStorage() const = 0;
    /// Empty until the session is initialised, as are the render providers.
    virtual std::shared_ptr<worldmap::TAmbientLightStorage> getAmbientLightStorage() const = 0;
    virtual std::shared_ptr<worldmap::TWorldMapPicker> getWorldMapPicker() const = 0;
    virtual std::shared_ptr<worldmap::TWorldMapRenderProvider> getWorldMapRenderProvider() const = 0;
    virtual std::shared_ptr<renderer::TNumericalEffectRenderProvider> getNumericalEffectRenderProvider() const = 0;
    virtual std::shared_ptr<worldmap::TCreatureHUDRenderProvider> getCreatureHUDRenderProvider() const = 0;
    virtual std::shared_ptr<chat::TTextOverlayRenderProvider> getTextOverlayRenderProvider() const = 0;
    virtual std::shared_ptr<chat::TTextStorage> getTextStorage() const = 0;
    virtual std::shared_ptr<chat::TChatChannelStorage> getChatChannelStorage() const = 0;
    /// Empty until the creature storage has reported the player; expired once it is gone.
    virtual std::weak_ptr<creatures::TCreature> getPlayerCreature() const = 0;
    virtual std::shared_ptr<TPlayerData> getPlayerData() const = 0;
    virtual std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> getCreatureMovementSpeedCalculator() const = 0;
    virtual std::shared_ptr<TPlayerProtocolMessageHandler> getPlayerProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<container::TContainerStorage> getContainerStorage() const = 0;
    virtual std::shared_ptr<container::TContainerRenderProvider> getContainerRenderProvider() const = 0;
    virtual std::shared_ptr<input::TGenericGameActionHandler> getGenericGameActionHandler() const = 0;
    virtual std::shared_ptr<input::TContainerGameActionProvider> getContainerGameActionProvider() const = 0;
    virtual std::shared_ptr<worldmap::TWorldMapGameActionProvider> getWorldMapGameActionProvider() const = 0;
    /// Every 50 ms, frames or not; live sessions ignore it.
    virtual void advanceSessiondumpPlayback() = 0;
    virtual std::shared_ptr<container::TContainerProtocolMessageHandler> getContainerProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<chat::TChatProtocolMessageHandler> getChatProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<market::TMarketStorage> getMarketStorage() const = 0;
    virtual std::shared_ptr<market::TMarketProtocolMessageHandler> getMarketProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<trade::TNPCTradeStorage> getNPCTradeStorage() const = 0;
    virtual std::shared_ptr<trade::TNPCTradeProtocolMessageHandler> getNPCTradeProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<trade::TPlayerTradeStorage> getPlayerTradeStorage() const = 0;
    virtual std::shared_ptr<trade::TPlayerTradeProtocolMessageHandler> getPlayerTradeProtocolMessageHandler() const = 0;
    /// Empty until the session is initialised, as are the other render providers.
    virtual std::shared_ptr<creatures::TBattleListRenderProvider> getBattleListRenderProvider() const = 0;
    virtual std::shared_ptr<creatures::TBattleListGameActionProvider> getBattleListGameActionProvider() const = 0;
    virtual std::shared_ptr<chat::TChatGameActionProvider> getChatGameActionProvider() const = 0;
    virtual std::shared_ptr<TTemporaryAppearanceInstanceHolder> getTemporaryAppearanceInstanceHolder() const = 0;
    virtual std::shared_ptr<creatures::TCreatureStorage> getCreatureStorage() const = 0;
    virtual std::shared_ptr<creatures::TVipGameActionHandler> getVipGameActionHandler() const = 0;
    virtual std::shared_ptr<TVipWidgetGameActionProvider> getVipWidgetGameActionProvider() const = 0;
    virtual std::shared_ptr<creatures::TVipStorage> getVipStorage() const = 0;
    virtual std::shared_ptr<TExperienceCalculator> getExperienceCalculator() const = 0;
    /// The session clock's milliseconds.
    virtual shared::TMilliseconds getCurrentTime() const = 0;
    virtual std::shared_ptr<TSpellStorage> getSpellStorage() const = 0;
    virtual std::shared_ptr<questlog::TQuestLogStorage> getQuestLogStorage() const = 0;
    virtual std::shared_ptr<questlog::TQuestLogProtocolMessageHandler> getQuestLogProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<TServerModalDialogProtocolMessageHandler>
    getServerModalDialogProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<reporting::TRuleViolationProtocolMessageHandler> getRuleViolationProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<reporting::TBugReportProtocolMessageHandler> getBugReportProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<TEditTextProtocolMessageHandler> getEditTextProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<TGameProtocolMessageHandler> getGameProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<creatures::TUnjustifiedPointsStorage> getUnjustifiedPointsStorage() const = 0;
    virtual std::shared_ptr<store::TStoreStorage> getStoreStorage() const = 0;
    virtual std::shared_ptr<store::TStoreProtocolMessageHandler> getStoreProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<TPremiumProtocolMessageHandler> getPremiumProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<TTutorialProtocolMessageHandler> getTutorialProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<prey::TPreyStorage> getPreyStorage() const = 0;
    virtual std::shared_ptr<prey::TPreyProtocolMessageHandler> getPreyProtocolMessageHandler() const = 0;
    virtual std::shared_ptr<imbuing::TImbuingStorage> getImbuingStorage() const = 0;
    virtual std::shared_ptr<imbuing::TImbuingProtocolMessageHandler> getImbuingProtocolMessageHandler() const = 0;
    virtual int getPreparedFrameCount() const = 0;
    virtual std::shared_ptr<TGameActionRouter> getGameActionRouter() const = 0;
    /// The live session's per-frame walking step; nothing in a replay.
    virtual void processPlayerMovementIntents() = 0;
    /// Replays hand out their replay clock, so every component of a replay runs on recorded time.
    virtual std::shared_ptr<shared::IClockService> getClockService() const = 0;

public Q_SLOTS:
    /// The frame step.
    virtual void onPrepareNextFrameToRender(const velmo::shared::TMicroseconds &CurrentAverageFramePrepareTime) = 0;

Q_SIGNALS:
    void playerCreatureAddedToCreatureStorage(std::weak_ptr<velmo::creatures::TCreature> pPlayer);
    void connected();
    void disconnected();
    void connectionError(QString ErrorDescription);
    void gameLoginSuccessful();
    void gameLoginChallengeMessage();
    void gameLoginErrorMessage(QString ErrorMessage);
    void gameLoginAdviceMessage(QString AdviceMessage);
    void gameLoginWaitMessage(QString WaitMessage, velmo::shared::TSeconds WaitSeconds);
    void pingTimeout();
    void pingTimeoutRecovered();
    void expectDisconnect(bool DisconnectWasExpected);
    void showSplitStackDialog(std::shared_ptr<velmo::input::TGameActionMoveObject> pMoveObjectGameAction);
    void showCharacterSelectionDialog();
    void startTargetSelection();
};

} // namespace velmo::game
