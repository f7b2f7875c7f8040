/*
 * Gives session tests a game session that runs without a network and without real time. A test
 * makes the session from options and files in a temporary directory, initialises it with replay
 * meta info, then puts protobuf messages into its queue, from which the session's own handlers
 * fill the storages the test looks at. The manual clock stands in for time, and the movement step
 * is replaced by a counter with an optional hook. A session has no storages until it is
 * initialised, so helpers that reach into them, such as the one adding a player, need an
 * initialised session.
 */
#pragma once
#include <functional>
#include <stdexcept>
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "creatures/CreatureTestDoubles.h"
#include "support/TGeneratedAppearances.h"
#include "support/TManualClock.h"
#include "support/TTempBaseLayout.h"
#include "chat/TChatChannel.h"
#include "chat/TChatChannelStorage.h"
#include "chat/TGenericChatGameActionProvider.h"
#include "chat/TWhiteBlacklist.h"
#include "chat/TTextStorage.h"
#include "config/TClientOptions.h"
#include "chat/TLocalChatChannelIdentifier.h"
#include "creatures/TCreature.h"
#include "creatures/TVipStorage.h"
#include "creatures/TCreatureStorage.h"
#include "protocol/TProtocolMessageQueue.h"
#include "renderer/TRenderVolumeProvider.h"
#include "renderer/TWorldMapCamera.h"
#include "reporting/TBugReportProtocolMessageHandler.h"
#include "reporting/TRuleViolationProtocolMessageHandler.h"
#include "shared/TFileSystemHelper.h"
#include "velmoshared/TVelmoFileSystemHelper.h"
#include "worldmap/TWorldMapViewport.h"
#include "game/TExperienceCalculator.h"
#include "game/TGameActionRouter.h"
#include "game/TGameProtocolMessageHandler.h"
#include "game/TPlayerProtocolMessageHandler.h"
#include "game/TPremiumProtocolMessageHandler.h"
#include "game/TPremiumTimeStorage.h"
#include "game/TSpellStorage.h"
#include "game/TTemporaryAppearanceInstanceHolder.h"
#include "input/actions/TGameActionToggleMounted.h"
#include "effects/TEffectStorage.h"
#include "game/TGameSessionBase.h"
#include "game/TGameserverGameSessionMetaInfo.h"
#include "game/TPlayerData.h"
#include "game/TSessiondumpGameSessionMetaInfo.h"
#include "game/TTutorialSessiondumpGameSessionMetaInfo.h"
#include "creatures/TBattleListGameActionProvider.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "creatures/TUnjustifiedPointsStorage.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionChatChannel.h"
#include "input/actions/TGameActionAttackNextTarget.h"
#include "input/actions/TGameActionCreature.h"
#include "input/actions/TGameActionOpenStoreWithServiceType.h"
#include "market/TMarketAppearanceStorage.h"
#include "market/TMarketProtocolMessageHandler.h"
#include "market/TMarketStorage.h"
#include "prey/TPreyData.h"
#include "prey/TPreyProtocolMessageHandler.h"
#include "prey/TPreyStorage.h"
#include "input/actions/TGameActionPreySystem.h"
#include "support/PreyDataMessages.h"
#include "store/TStoreProtocolMessageHandler.h"
#include "store/TStoreStorage.h"
#include "input/actions/TGameActionStartTalkingToNPC.h"
#include "support/TLogCapture.h"
#include "velmoprotobuf/server-messages.pb.h"
#include "renderer/TWorldMapRenderProvider.h"
#include "worldmap/TAmbientLightStorage.h"
#include "worldmap/TWorldMapStorage.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapTileStorage.h"

/// The session test fixture: a replay-like session on a manual clock and the server messages
/// it hears, shared by the tests of the session and of its areas.
namespace velmo::game::sessiontest {

namespace proto = protobuf::protocol;

/// A server message as the translator hands it to the queue.
template <typename TPayload>
std::shared_ptr<proto::GameserverMessage> envelope(proto::EGameserverMessageType type, const TPayload &payload)
{
    // The payload is copied into the extension that its own type names, so one template serves any
    // message type with such an extension. The caller has to pass the enum value that fits the
    // payload, as nothing here compares the two.
    auto pMessage = std::make_shared<proto::GameserverMessage>();
    pMessage->set_type(type);
    *pMessage->MutableExtension(TPayload::payload) = payload;
    return pMessage;
}

/// An envelope carrying one payload, filled by the given function.
template <typename TPayload, typename TFill>
std::shared_ptr<protobuf::protocol::GameserverMessage> envelope(TFill fill)
{
    // The fill function writes straight into the new message's extension, which saves the copy
    // made by the overload above. Unlike that one it leaves the type field unset.
    auto pMessage = std::make_shared<protobuf::protocol::GameserverMessage>();
    fill(*pMessage->MutableExtension(TPayload::payload));
    return pMessage;
}

/// A replay-like session on a clock the test moves, counting its movement steps.
class TTestSession : public TGameSessionBase
{
public:
    using TGameSessionBase::getProtocolMessageQueue;
    using TGameSessionBase::onGameLoginSuccess;
    using TGameSessionBase::onSettingHintsFromServerChanged;
    using TGameSessionBase::TGameSessionBase;

    // Builds the parts from the ground up: storages first, then the handlers and providers, and
    // the two connecting steps last, when both ends of what they wire up have been created. A new
    // part belongs before the step that connects it.
    void initializeWithMetaInfo(std::shared_ptr<TGameSessionMetaInfo> pMetaInfo) override
    {
        TGameSessionBase::initializeWithMetaInfo(pMetaInfo);
        auto pReplay = requireMetaInfo<TSessiondumpGameSessionMetaInfo>(pMetaInfo);
        createStorages(pReplay);
        createProtocolMessageHandlers();
        createRenderProviders();
        createGameActionProvidersAndHandlers();
        connectProtocolMessageHandlers();
        connectGameActionRouting();
    }
    // With these three overrides empty, the session neither opens a connection nor plays anything
    // back, so a test decides which messages arrive and when.
    void connectSession() override {}
    void disconnectSession() override {}
    void advanceSessiondumpPlayback() override {}
    void processPlayerMovementIntents() override
    {
        // The base version is not called, so no movement is worked out here. The counter rises
        // before the hook runs, so a hook that reads it in the first step sees 1.
        ++m_MovementSteps;
        if (m_OnMovementStep)
            m_OnMovementStep();
    }
    std::shared_ptr<shared::IClockService> getClockService() const override { return m_pClock; }

    // Built only after the base class constructor has finished, as every member of a derived class
    // is; the clock can be asked for from then on, such as during initialisation.
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    int m_MovementSteps = 0;
    std::function<void()> m_OnMovementStep;
};

class TGameSessionBaseTest : public ::testing::Test
{
protected:
    // Sets the tactics before any session exists, so sessions made by the fixture find combat mode
    // 3 without chasing in their options from the start.
    TGameSessionBaseTest()
    {
        config::TPlayerOptions tactics;
        tactics.m_CombatMode = 3;
        tactics.m_ChaseModeEnabled = false;
        m_pOptions->setPlayerOptions(tactics);
    }
    // Returns the session uninitialised, for tests that want to attach spies or choose the meta
    // info first; makeInitializedSession() does the rest.
    std::shared_ptr<TTestSession> makeSession()
    {
        return std::make_shared<TTestSession>(m_pFiles, velmo::testsupport::loadGeneratedAppearances(),
            velmo::testsupport::generatedAppearanceInstanceFactory(),
            m_pOptions, nullptr, nullptr);
    }
    std::shared_ptr<TTestSession> makeInitializedSession()
    {
        auto pSession = makeSession();
        pSession->initializeWithMetaInfo(std::make_shared<TSessiondumpGameSessionMetaInfo>());
        return pSession;
    }
    /// The player as the creature protocol handler announces it after the login.
    std::shared_ptr<creatures::TCreature> addPlayer(TTestSession &session, quint32 id)
    {
        auto pStorage = session.getCreatureStorage();
        // The id goes in before the creature is created, and the announcement comes last, so
        // whoever hears it finds both the id and the creature in the storage.
        pStorage->setPlayerCreatureId(id);
        auto pPlayer = pStorage->createCreature(id);
        pStorage->notifyPlayerAdded(pPlayer);
        return pPlayer;
    }

    /// The login of player 9 and the full map around (100, 100, 7) with only the player on its
    /// first field, (92, 94, 7), wearing Outfit (none for 0).
    static void enterWorld(protocol::TProtocolMessageQueue &Queue, quint32 Outfit)
    {
        using namespace protobuf::protocol;
        Queue.enqueueGameserverMessage(envelope<GameserverMessageLoginSuccess>(
            [](GameserverMessageLoginSuccess &login) { login.set_player_creature_id(9); }));
        Queue.enqueueGameserverMessage(envelope<GameserverMessageFullMap>([Outfit](GameserverMessageFullMap &map) {
            map.mutable_position()->set_x(100);
            map.mutable_position()->set_y(100);
            map.mutable_position()->set_z(7);
            MapField *pField = map.mutable_map_area()->add_fields();
            auto *pPlayer = pField->add_objects()->MutableExtension(CreatureData::creature_data);
            pPlayer->set_creature_id(9);
            if (Outfit != 0)
                pPlayer->mutable_outfit()->set_outfit_type_id(Outfit);
            // The area is 18 x 14 fields on 8 floors, 2016 in all: the one field described here
            // plus 2015 skipped. The first field lies 8 west and 6 north of the centre, hence (92,
            // 94).
            pField->set_skip_count(2015);
        }));
    }

    // The order of these members matters: the file helper takes its directory from the layout and
    // the options take the helper, and members are built in the order declared. They are destroyed
    // in reverse, so the directory outlives both.
    testsupport::TTempBaseLayout m_Layout;
    std::shared_ptr<shared::TVelmoFileSystemHelper> m_pFiles = std::make_shared<shared::TVelmoFileSystemHelper>(
        m_Layout.baseDirectory(), std::make_shared<shared::TFileSystemHelper>());
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(m_pFiles);
};


} // namespace velmo::game::sessiontest
