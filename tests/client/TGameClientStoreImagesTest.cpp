/*
 * Runs the client's store image manager against a local image server and counts what really goes
 * over the wire. The first two tests request pictures directly and check the disk cache and the
 * limit on parallel downloads. The last one puts a store message handler into a session and checks
 * that the client takes the server address and the opening of the store dialog from it, but only
 * while that session is current.
 */
#include <gtest/gtest.h>
#include "TClientInWindowTest.h"
#include <QDirIterator>
#include <QSignalSpy>
#include "TCountingSession.h"
#include "game/TPlayerData.h"
#include "gamewindow/store/TStoreDialogController.h"
#include "market/TMarketAppearanceStorage.h"
#include "market/TMarketStorage.h"
#include "store/TDynamicallyLoadedImageManager.h"
#include "store/TStoreProtocolMessageHandler.h"
#include "store/TStoreStorage.h"
#include "support/LoopbackConfig.h"
#include "support/TEventLoop.h"
#include "support/TStoreImageServer.h"

using namespace velmo;
using store::TDynamicallyLoadedImageManager;

namespace {

/// The client's store image manager against the local store image server.
class TGameClientStoreImagesTest : public clienttest::TClientInWindowTest
{
protected:
    void SetUp() override
    {
        startClient(testsupport::loopbackConfigIni());
        m_pManager = m_pClient->getDynamicallyLoadedImageManager();
        ASSERT_NE(m_pManager, nullptr);
        // The server's address is known only at run time, so it is set after the client has
        // started and before a test requests a picture.
        m_pManager->setBaseUrl(m_Server.baseUrl());
    }

    testsupport::TStoreImageServer m_Server;
    std::shared_ptr<TDynamicallyLoadedImageManager> m_pManager;
};

TEST_F(TGameClientStoreImagesTest, picturesShouldBeKeptInTheStoreImagesFolder)
{
    m_Server.serve(64, "offer.png", {64, 64}, Qt::magenta);
    QSignalSpy ready(m_pManager.get(), &TDynamicallyLoadedImageManager::imageReady);
    m_pManager->requestImage({"offer.png", 64, 64});
    ASSERT_TRUE(testsupport::waitUntil([&] { return ready.count() == 1; }));

    QDirIterator files(m_Layout.path("storeimages"), QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(files.hasNext()) << "nothing cached under storeimages";
    // The same picture in the same size is announced a second time, yet the server still counts a
    // single request, so the second answer came from what was kept.
    m_pManager->requestImage({"offer.png", 64, 64});
    ASSERT_TRUE(testsupport::waitUntil([&] { return ready.count() == 2; }));
    EXPECT_EQ(m_Server.requestCount(), 1);
}

TEST_F(TGameClientStoreImagesTest, atMostSixPicturesShouldDownloadAtOnce)
{
    QSignalSpy ready(m_pManager.get(), &TDynamicallyLoadedImageManager::imageReady);
    // Each answer is held long enough for all six connections to arrive on a busy machine.
    for (int i = 0; i < 9; ++i) {
        // Nine pictures at six per round need two rounds, six and then three, so the wait below
        // gets a longer limit. Exactly six open requests are expected: fewer would mean that the
        // downloads are held back more than necessary.
        m_Server.serve(32, QString::number(i), {32, 32}, Qt::gray, 1000);
        m_pManager->requestImage({QString::number(i), 32, 32});
    }
    ASSERT_TRUE(testsupport::waitUntil([&] { return ready.count() == 9; }, 15000));
    EXPECT_EQ(m_Server.responder().mostOpenRequests(), 6);
    EXPECT_EQ(m_Server.requestCount(), 9);
}

TEST_F(TGameClientStoreImagesTest, theStoreDialogFollowsTheSessionAndTakesItsPicturesFromTheServersAddress)
{
    // Clears the address given in SetUp(), so that the picture can arrive only if the client
    // passes on the one announced by the session's handler.
    m_pManager->setBaseUrl(QUrl());
    const auto store = m_pClient->getStoreDialogController();
    ASSERT_TRUE(store);
    auto session = std::make_shared<clienttest::TCountingSession>();
    session->m_pStoreStorage = std::make_shared<store::TStoreStorage>();
    session->m_pStoreProtocolMessageHandler = std::make_shared<store::TStoreProtocolMessageHandler>(
        session->m_pStoreStorage,
        std::make_shared<market::TMarketStorage>(std::make_shared<market::TMarketAppearanceStorage>(nullptr),
                                                 std::make_shared<game::TPlayerData>(1, false)));
    m_pClient->setCurrentGameSession(session);

    // The login names the pictures' server.
    m_Server.serve(64, "offer.png", {64, 64}, Qt::magenta);
    Q_EMIT session->m_pStoreProtocolMessageHandler->storeImageBaseUrlChanged(m_Server.baseUrl());
    QSignalSpy ready(m_pManager.get(), &TDynamicallyLoadedImageManager::imageReady);
    m_pManager->requestImage({"offer.png", 64, 64});
    ASSERT_TRUE(testsupport::waitUntil([&] { return ready.count() == 1; }));

    Q_EMIT session->m_pStoreProtocolMessageHandler->requestOpenStoreDialog();
    EXPECT_TRUE(isShown(store));
    m_pClient->setCurrentGameSession(nullptr);
    EXPECT_FALSE(isShown(store));
    // The test still holds the old session, so its handler can go on sending signals after the
    // logout. The client must have let go of it, and the dialog stays closed.
    Q_EMIT session->m_pStoreProtocolMessageHandler->requestOpenStoreDialog();
    EXPECT_FALSE(isShown(store));
}

} // namespace
