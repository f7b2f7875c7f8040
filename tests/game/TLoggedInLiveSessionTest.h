/*
 * Logs a live session in to a test game server before each test, so that a test begins with both
 * ends connected. SetUp plays the handshake in order: the session sends its login, the server
 * receives it and answers with success, and the session's login handler takes note. A test then
 * sends server messages or publishes actions, and reads what the client put on the wire through
 * sentSince.
 */
#pragma once
#include <memory>
#include <gtest/gtest.h>
#include <QByteArray>
#include <QList>
#include "support/TEventLoop.h"
#include "support/TGeneratedAppearances.h"
#include "support/TTempBaseLayout.h"
#include "support/TTestGameServer.h"
#include "support/TTestServerMetaInfo.h"
#include "authentication/TLoginProtocolMessageHandler.h"
#include "config/TClientOptions.h"
#include "game/TGameActionRouter.h"
#include "game/TGameserverGameSession.h"
#include "shared/TFileSystemHelper.h"
#include "velmoshared/TVelmoFileSystemHelper.h"

namespace velmo::game {

/// A live session logged in to the test game server, for tests of what server messages do to
/// the session and what its requests put on the wire.
class TLoggedInLiveSessionTest : public ::testing::Test
{
protected:
    // Makes the login handler reachable from the fixture, which asks it whether the login is
    // complete.
    class TLiveSession : public TGameserverGameSession
    {
    public:
        using TGameserverGameSession::m_pLoginProtocolMessageHandler;
        using TGameserverGameSession::TGameserverGameSession;
    };

    void SetUp() override
    {
        m_pSession = std::make_shared<TLiveSession>(m_pFiles, testsupport::loadGeneratedAppearances(),
                                                    testsupport::generatedAppearanceInstanceFactory(), m_pOptions,
                                                    nullptr, nullptr);
        m_pSession->initializeWithMetaInfo(testsupport::testServerMetaInfo(m_Server));
        m_pSession->startGameserverLogin();
        // The answer waits for the client's login, which keeps the handshake in its order.
        ASSERT_TRUE(m_Server.waitForLogin());
        m_Server.sendMessages(testsupport::TTestGameServer::loginSuccessMessage());
        // Sending the success message is not enough: the client must also have handled it, or a
        // test could publish actions before the session counts as logged in.
        ASSERT_TRUE(testsupport::waitUntil([&] { return m_pSession->m_pLoginProtocolMessageHandler->isLoggedIn(); }));
    }
    void publish(std::shared_ptr<input::IGameAction> pAction)
    {
        m_pSession->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(std::move(pAction));
    }
    /// The Count client messages after the first Before, once the server has them.
    QList<QByteArray> sentSince(int Before, int Count)
    {
        // With Before 2 and Count 1 this waits for three messages and returns those from index 2
        // on. A timeout only records a failure, as ASSERT macros need a void function, so the list
        // can be shorter than Count; it is longer if more messages have arrived. Check its size
        // before indexing.
        EXPECT_TRUE(m_Server.waitForClientMessages(Before + Count));
        return m_Server.clientMessages().mid(Before);
    }

    // Declared first and so destroyed last: the server is still there while the session is being
    // destroyed.
    testsupport::TTestGameServer m_Server;
    testsupport::TTempBaseLayout m_Layout;
    std::shared_ptr<shared::TVelmoFileSystemHelper> m_pFiles = std::make_shared<shared::TVelmoFileSystemHelper>(
        m_Layout.baseDirectory(), std::make_shared<shared::TFileSystemHelper>());
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(m_pFiles);
    std::shared_ptr<TLiveSession> m_pSession;
};

} // namespace velmo::game
