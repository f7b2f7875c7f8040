/*
 * Gives each test a running local world and a client session logged in to it, stepped frame by
 * frame from the test's own thread. SetUp gets a session key from the world's login service over
 * HTTP, starts a session with it and prepares frames until the player's creature stands at the
 * start position. From there a test publishes game actions and waits with framesUntil for their
 * effect on the session's storages. The files, options and minimap storages belong to the fixture,
 * so a further session started by a test shares them.
 */
#pragma once
#include <functional>
#include <memory>
#include <gtest/gtest.h>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include "localworld/TLocalWorld.h"
#include "support/TEventLoop.h"
#include "support/TGeneratedAppearances.h"
#include "support/TTempBaseLayout.h"
#include "support/TTestServerMetaInfo.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "game/TGameActionRouter.h"
#include "game/TGameserverGameSession.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapTileStorage.h"
#include "shared/TFileSystemHelper.h"
#include "store/TStoreProtocolMessageHandler.h"
#include "velmoshared/TVelmoFileSystemHelper.h"
#include "worldmap/TWorldMapStorage.h"

namespace velmo::game {

/// The live session, with the queue through which the server's translated messages reach its
/// handlers: a test hands it a message the local world never sends.
class TLocalWorldSession : public TGameserverGameSession
{
public:
    using TGameserverGameSession::getProtocolMessageQueue;
    using TGameserverGameSession::TGameserverGameSession;
};

/// The client's live session in the local world (still, without its wandering monsters), with
/// the minimap storages the client hands it, drawn frame by frame as the window would.
class TLocalWorldLiveSessionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Switched off before any session connects, so that creatures are not moving about while a
        // test compares what it sees.
        m_World.setAmbientActivity(false);
        // The key has to come first, because the session logs in with it. A failed assertion ends
        // SetUp here, and GoogleTest then skips the test body but still runs TearDown.
        const QString sessionKey = sessionKeyOf(m_World);
        ASSERT_FALSE(sessionKey.isEmpty());
        m_pSession = startSession(m_World, sessionKey);
        const worldmap::TWorldMapCoordinate start(100, 100, 7);
        // The creature is missing until the server has described it, hence the null check before
        // its position is read. Login and the first map must both arrive in this wait, so it gets
        // 10000 ms instead of the default 5000.
        ASSERT_TRUE(framesUntil([&] { return player() && player()->getPosition() == start; }, 10000));
    }
    void TearDown() override
    {
        // There is no session when SetUp stopped at the key, or when a derived fixture replaces
        // SetUp and starts none.
        if (m_pSession) {
            m_pSession->disconnectSession();
        }
    }

    /// A live session of the world's character with the key, connecting as the client does
    /// once the player has chosen the character. It keeps the store's picture address.
    std::shared_ptr<TLocalWorldSession> startSession(const tools::TLocalWorld &world, const QString &sessionKey)
    {
        auto pMetaInfo = testsupport::testServerMetaInfo(world.gameServer());
        pMetaInfo->m_LoginCredentials.m_AccountName = QString::fromLatin1(tools::TLocalWorld::AccountName);
        pMetaInfo->m_LoginCredentials.m_SessionKey = sessionKey;
        pMetaInfo->m_Character.m_CharacterName = QString::fromLatin1(tools::TLocalWorld::Character);
        auto pSession = std::make_shared<TLocalWorldSession>(m_pFiles, testsupport::loadGeneratedAppearances(),
                                                             testsupport::generatedAppearanceInstanceFactory(),
                                                             m_pOptions, nullptr, nullptr);
        // The handlers and storages used below are taken from the session after this call. The
        // minimap storages and the store connection are in place before the login starts, so that
        // the server's first messages already find them.
        pSession->initializeWithMetaInfo(pMetaInfo);
        pSession->setMinimapStorages(m_pTiles, m_pMarkers);
        // The tile storage is shared by the sessions of a test, so it is handed the map of the
        // session started last.
        m_pTiles->setWorldMapStorage(pSession->getWorldMapStorage());
        // The address is announced by a signal, so a connection made after the login could miss
        // it. Each session started here writes to the same member.
        QObject::connect(pSession->getStoreProtocolMessageHandler().get(),
                         &store::TStoreProtocolMessageHandler::storeImageBaseUrlChanged,
                         [this](const QUrl &url) { m_StoreImageBaseUrl = url; });
        pSession->handMovementIntentHandlerToLogin();
        pSession->startGameserverLogin();
        pSession->connectSession();
        return pSession;
    }

    /// The session key of the world's account, from its login service.
    static QString sessionKeyOf(const tools::TLocalWorld &world)
    {
        // Each call is a login of its own, and the session key file test expects two calls to give
        // two different keys.
        QNetworkAccessManager network;
        // Keeps a proxy set for the whole application from being asked to forward this request.
        network.setProxy(QNetworkProxy::NoProxy);
        QNetworkRequest request(world.loginUrl());
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        const QJsonObject body{{"type", "login"},
                               {"accountname", tools::TLocalWorld::AccountName},
                               {"password", tools::TLocalWorld::Password}};
        QNetworkReply *reply = network.post(request, QJsonDocument(body).toJson());
        testsupport::waitUntil([reply] { return reply->isFinished(); });
        const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
        delete reply;
        // Qt's JSON classes answer a missing member with an empty value, so a failed or refused
        // login comes out as an empty string and not as an error. Callers have to check for it.
        return answer["session"].toObject()["sessionkey"].toString();
    }

    // Locks the session's weak reference anew on each call, so the result is null while the
    // session has no player creature.
    std::shared_ptr<creatures::TCreature> player() const { return m_pSession->getPlayerCreature().lock(); }
    std::shared_ptr<worldmap::TWorldMapStorage> map() const { return m_pSession->getWorldMapStorage(); }
    void publish(std::shared_ptr<input::IGameAction> pAction)
    {
        // The action goes straight to the internal router, so a test needs no key press or mouse
        // click to cause it.
        m_pSession->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(std::move(pAction));
    }
    // Polls by preparing a frame and then asking the condition, so the condition sees what that
    // frame changed. It may be asked many times and should only look, not act. Each frame gets the
    // same time value of 0.
    bool framesUntil(const std::function<bool()> &condition, int timeoutMs = 5000)
    {
        return testsupport::waitUntil(
            [&] {
                m_pSession->onPrepareNextFrameToRender(shared::TMicroseconds(0));
                return condition();
            },
            timeoutMs);
    }

    tools::TLocalWorld m_World;
    testsupport::TTempBaseLayout m_Layout;
    // Members are built in the order of their declaration: the layout provides the base directory
    // for the files, and the files are needed by the options. Moving one up would use a member
    // before it exists.
    std::shared_ptr<shared::TVelmoFileSystemHelper> m_pFiles = std::make_shared<shared::TVelmoFileSystemHelper>(
        m_Layout.baseDirectory(), std::make_shared<shared::TFileSystemHelper>());
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(m_pFiles);
    std::shared_ptr<minimap::TMinimapTileStorage> m_pTiles = std::make_shared<minimap::TMinimapTileStorage>();
    std::shared_ptr<minimap::TMinimapMarkerStorage> m_pMarkers = std::make_shared<minimap::TMinimapMarkerStorage>();
    // Null until SetUp has started the session. The helpers player, map, publish and framesUntil
    // use it unchecked.
    std::shared_ptr<TLocalWorldSession> m_pSession;
    QUrl m_StoreImageBaseUrl;
};

} // namespace velmo::game
