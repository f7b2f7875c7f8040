#pragma once
#include <memory>
#include "game/IGameSession.h"
#include "game/TGameActionRouter.h"
#include "game/TPremiumTimeStorage.h"
#include "shared/TClockService.h"

namespace velmo::clienttest {

// A session that only counts what the client asks of it.
class TCountingSession : public game::IGameSession
{
public:
    void initializeWithMetaInfo(std::shared_ptr<game::TGameSessionMetaInfo>) override {}
    void connectSession() override {}
    void disconnectSession() override { ++m_Disconnects; }
    bool canChangePvPFrameSetting() const override { return true; }
    shared::TMilliseconds getLatency() const override { return shared::TMilliseconds(0); }
    void advanceSessiondumpPlayback() override { ++m_PlaybackSteps; }
    std::shared_ptr<worldmap::TWorldMapStorage> getWorldMapStorage() const override { return nullptr; }
    std::weak_ptr<creatures::TCreature> getPlayerCreature() const override { return {}; }
    std::shared_ptr<game::TPlayerData> getPlayerData() const override { return nullptr; }
    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> getCreatureMovementSpeedCalculator() const override
    {
        return nullptr;
    }
    std::shared_ptr<creatures::TBattleListGameActionProvider> getBattleListGameActionProvider() const override
    {
        return nullptr;
    }
    std::shared_ptr<creatures::TCreatureStorage> getCreatureStorage() const override { return nullptr; }
    std::shared_ptr<creatures::TUnjustifiedPointsStorage> getUnjustifiedPointsStorage() const override { return nullptr; }
    std::shared_ptr<game::TExperienceCalculator> getExperienceCalculator() const override { return nullptr; }
    shared::TMilliseconds getCurrentTime() const override { return m_pClock->getMilliseconds(); }
    int getPreparedFrameCount() const override { return m_Frames; }
    std::shared_ptr<game::TGameActionRouter> getGameActionRouter() const override { return m_pRouter; }
    void processPlayerMovementIntents() override { ++m_MovementWakeUps; }
    std::shared_ptr<shared::IClockService> getClockService() const override { return m_pClock; }
    void onPrepareNextFrameToRender(const shared::TMicroseconds &) override { ++m_Frames; }
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pStorage) override
    {
        m_pPremiumTimeStorage = pStorage;
    }
    std::shared_ptr<game::TPlayerProtocolMessageHandler> getPlayerProtocolMessageHandler() const override
    {
        return nullptr;
    }
    std::shared_ptr<game::TTemporaryAppearanceInstanceHolder> getTemporaryAppearanceInstanceHolder() const override
    {
        return nullptr;
    }
    std::shared_ptr<game::TSpellStorage> getSpellStorage() const override { return nullptr; }
    std::shared_ptr<questlog::TQuestLogStorage> getQuestLogStorage() const override { return nullptr; }
    std::shared_ptr<questlog::TQuestLogProtocolMessageHandler> getQuestLogProtocolMessageHandler() const override
    {
        return nullptr;
    }
    std::shared_ptr<game::TGameProtocolMessageHandler> getGameProtocolMessageHandler() const override
    {
        return nullptr;
    }
    std::shared_ptr<game::TServerModalDialogProtocolMessageHandler>
    getServerModalDialogProtocolMessageHandler() const override
    {
        return nullptr;
    }
    std::shared_ptr<game::TEditTextProtocolMessageHandler> getEditTextProtocolMessageHandler() const override
    {
        return nullptr;
    }
    std::shared_ptr<game::TPremiumProtocolMessageHandler> getPremiumProtocolMessageHandler() const override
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

    std::shared_ptr<shared::IClockService> m_pClock = std::make_shared<shared::TClockService>();
    std::shared_ptr<game::TGameActionRouter> m_pRouter = std::make_shared<game::TGameActionRouter>();
    int m_Frames = 0;
    int m_PlaybackSteps = 0;
    int m_MovementWakeUps = 0;
    int m_Disconnects = 0;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
};

} // namespace velmo::clienttest
