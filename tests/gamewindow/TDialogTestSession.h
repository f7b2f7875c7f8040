#pragma once
#include <memory>
#include "support/TTempBaseLayout.h"
#include "config/TClientOptions.h"
#include "shared/TFileSystemHelper.h"
#include "velmoshared/TVelmoFileSystemHelper.h"
#include "game/TGameSessionBase.h"
#include "game/TSessiondumpGameSessionMetaInfo.h"
namespace velmo::testsupport {

/// A real session of the replay kind, built with all its handlers, for dialog controllers to
/// connect to; the test plays the server by calling the handlers' slots.
class TDialogTestSession : public game::TGameSessionBase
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
};

/// Makes such sessions over a temporary base folder.
class TDialogTestSessionMaker
{
public:
    std::shared_ptr<TDialogTestSession> makeSession() const
    {
        auto pSession = std::make_shared<TDialogTestSession>(m_pFiles, m_pOptions, nullptr, nullptr);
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
