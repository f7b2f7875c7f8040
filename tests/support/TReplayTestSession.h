#pragma once
#include <memory>
#include "support/TGeneratedAppearances.h"
#include "support/TTempBaseLayout.h"
#include "config/TClientOptions.h"
#include "shared/TFileSystemHelper.h"
#include "velmoshared/TVelmoFileSystemHelper.h"
#include "game/TGameSessionBase.h"
#include "game/TSessiondumpGameSessionMetaInfo.h"
namespace velmo::testsupport {

/// A real session of the replay kind, built with all its handlers and without a connection:
/// the test plays the server by calling the handlers' slots or the queue's received signals.
/// Header only, for the test programs that link the game module.
class TReplayTestSession : public game::TGameSessionBase
{
public:
    using game::TGameSessionBase::TGameSessionBase;
    void initializeWithMetaInfo(std::shared_ptr<game::TGameSessionMetaInfo> pMetaInfo) override
    {
        TGameSessionBase::initializeWithMetaInfo(pMetaInfo);
        createStorages(pMetaInfo);
        createProtocolMessageHandlers();
        createRenderProviders();
        createGameActionProvidersAndHandlers();
        connectProtocolMessageHandlers();
        connectGameActionRouting();
    }
    void connectSession() override {}
    void disconnectSession() override {}
    void advanceSessiondumpPlayback() override {}
    using game::TGameSessionBase::getProtocolMessageQueue;
};

/// Makes such sessions over a temporary base folder.
class TReplayTestSessionMaker
{
public:
    std::shared_ptr<TReplayTestSession> makeSession() const
    {
        auto pSession = std::make_shared<TReplayTestSession>(m_pFiles, velmo::testsupport::loadGeneratedAppearances(),
            velmo::testsupport::generatedAppearanceInstanceFactory(),
            m_pOptions, nullptr, nullptr);
        pSession->initializeWithMetaInfo(std::make_shared<game::TSessiondumpGameSessionMetaInfo>());
        return pSession;
    }

private:
    TTempBaseLayout m_Layout;
    std::shared_ptr<shared::TVelmoFileSystemHelper> m_pFiles = std::make_shared<shared::TVelmoFileSystemHelper>(
        m_Layout.baseDirectory(), std::make_shared<shared::TFileSystemHelper>());
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(m_pFiles);
};

} // namespace velmo::testsupport
