/*
 * Runs the store dialog against a test game server: a logged-in session, real QML items that are
 * clicked, and the exact bytes the client sends. Answers are written field by field with TWire and
 * must follow the order in which the client reads them. Game actions leave the controller through
 * the client's router, which is linked with the session's router and also feeds a website handler
 * that only records pages. A test first lets the server open the store, then clicks, and after
 * each step takes the next message with the expected first byte.
 */
#include <memory>
#include "TLiveDialogTestFixture.h"
#include "support/LoopbackConfig.h"
#include "support/TWire.h"
#include "config/TGeneralOptions.h"
#include "config/TVelmoConfig.h"
#include "game/TGameActionRouter.h"
#include "input/actions/TGameActionOpenStoreWithServiceType.h"
#include "input/TOpenWebsiteGameActionHandler.h"
#include "shared/TClockService.h"
#include "store/TDynamicallyLoadedImageManager.h"
#include "gamewindow/store/TStoreDialogController.h"
#include "gamewindow/store/TStorePurchaseConfirmationDialogController.h"
#include "gamewindow/store/TTransferCreditsDialogController.h"
using namespace velmo;
using namespace velmo::gamewindow;
using testsupport::TTestGameServer;
using testsupport::TWire;
using testsupport::waitUntil;

namespace {

/// The store dialog on a session logged in to the test game server; the web pages go to an
/// opener that only records them.
class TStoreDialogLiveTest : public testsupport::TLiveDialogTestFixture
{
protected:
    void SetUp() override
    {
        TLiveDialogTestFixture::SetUp();
        // Written before the configuration is created on these files, so that it finds the
        // loopback settings.
        m_Layout.writeFile(QStringLiteral("conf/config.ini"), testsupport::loopbackConfigIni());
        m_pConfig = std::make_shared<config::TVelmoConfig>(m_pFiles);
        // Stands in for the browser: it notes the address and returns true, as if the page had
        // been opened.
        m_pWebPages = std::make_unique<input::TOpenWebsiteGameActionHandler>(m_pConfig, [this](const QUrl &url) {
            m_OpenedPages << url;
            return true;
        });
        m_pController = std::make_unique<TStoreDialogController>(store::createDynamicallyLoadedImageManager(),
                                                                 m_pOptions, std::make_shared<shared::TClockService>(),
                                                                 &m_Engine, m_Window.contentItem());
        // Routed as in the client: its router, linked with the session's, carries the actions.
        m_pClientRouter->linkWithRouter(m_pSession->getGameActionRouter());
        game::TInternalGameActionRouter *router = m_pClientRouter->getInternalRouter().get();
        // Two hops: the controller's action goes into the router, and the router passes it on to
        // the website handler. The controller itself knows neither of them.
        QObject::connect(m_pController.get(), &TStoreDialogController::publishGameAction, router,
                         &game::TInternalGameActionRouter::handleGameActionInternal);
        QObject::connect(router, &game::TInternalGameActionRouter::publishGameActionInternal, m_pWebPages.get(),
                         &input::TOpenWebsiteGameActionHandler::handleGameAction);
        // Connected before the login, so that the controller misses nothing the session reports
        // from then on.
        m_pController->connectToGameSession(m_pSession);
        logIn(TTestGameServer::loginSuccessMessage());
    }
    void TearDown() override
    {
        // The link is undone while both routers still exist, since the base fixture's teardown
        // comes after this.
        m_pClientRouter->unlinkFromRouter(m_pSession->getGameActionRouter());
        m_pController.reset();
        TLiveDialogTestFixture::TearDown();
    }

    /// The store's answer: a balance and the categories Premium and Outfits.
    void answerStoreRequest()
    {
        // After the two amounts of the balance, the 2 gives the number of categories and must
        // match the blocks that follow. Each block has the same five fields: name, description,
        // two single bytes and a closing string.
        m_Server.sendMessages(TWire{251, 1}
                                  .u32(500)
                                  .u32(250)
                                  .u16(2)
                                  .str("Premium")
                                  .str("Play more.")
                                  .u8(0)
                                  .u8(0)
                                  .str("")
                                  .str("Outfits")
                                  .str("")
                                  .u8(0)
                                  .u8(0)
                                  .str(""));
    }
    void answerOffers()
    {
        // One offer for Premium with the id 17. The tests find this id again in the messages that
        // clicks on the offer send.
        m_Server.sendMessages(TWire{252}
                                  .str("Premium")
                                  .u16(1)
                                  .u32(17)
                                  .str("Premium Time")
                                  .str("30 days.")
                                  .u32(250)
                                  .u8(0)
                                  .u8(0)
                                  .u8(0)
                                  .u16(0));
    }

    std::shared_ptr<config::TVelmoConfig> m_pConfig;
    std::unique_ptr<input::TOpenWebsiteGameActionHandler> m_pWebPages;
    std::shared_ptr<game::TGameActionRouter> m_pClientRouter = std::make_shared<game::TGameActionRouter>();
    QList<QUrl> m_OpenedPages;
    std::unique_ptr<TStoreDialogController> m_pController;
};

TEST_F(TStoreDialogLiveTest, aStoreRequestOpensTheStoreAndAConfirmedPurchaseReachesTheServer)
{
    // As the store button publishes it.
    m_pClientRouter->getInternalRouter()->handleGameActionInternal(
        std::make_shared<input::TGameActionOpenStoreWithServiceType>(0));
    EXPECT_FALSE(nextClientMessage(250).isEmpty());
    // The request alone does not open the dialog; even its item is created only once the server
    // has answered.
    EXPECT_EQ(m_pController->getDialogItem(), nullptr);
    answerStoreRequest();
    ASSERT_TRUE(waitUntil([&] { return isShown(*m_pController); }));

    // The first category is chosen at once, which asks for its offers.
    EXPECT_EQ(nextClientMessage(251), QByteArray(TWire{251, 0}.str("Premium")));
    QQuickItem *pOffers = part(*m_pController, "offersTable");
    answerOffers();
    // The row appears only after the answer has gone through socket, storage and view, so the test
    // waits for it.
    ASSERT_TRUE(waitUntil([&] { return pOffers->property("rowCount").toInt() == 1; }));
    clickRow(part(*m_pController, "mainCategories"), 1);
    EXPECT_EQ(nextClientMessage(251), QByteArray(TWire{251, 0}.str("Outfits")));
    clickRow(part(*m_pController, "mainCategories"), 0);
    EXPECT_EQ(nextClientMessage(251), QByteArray(TWire{251, 0}.str("Premium")));
    // The server has not sent the offers a second time, so this row can only come from those
    // stored after the first answer.
    ASSERT_TRUE(waitUntil([&] { return pOffers->property("rowCount").toInt() == 1; })) << "the offers kept";

    // Viewed, chosen, bought after confirmation.
    clickRow(pOffers, 0);
    // A click on the row already reports the offer to the server by its id, before anything is
    // bought.
    EXPECT_EQ(nextClientMessage(233), QByteArray(TWire{233, 0}.u32(17)));
    clickRow(pOffers, 0);
    click(part(*m_pController, "buyButton"));
    const auto &confirmation = *m_pController->getPurchaseConfirmationDialog();
    ASSERT_TRUE(waitUntil([&] { return isShown(confirmation); }));
    // Emitted by name in place of a click in the confirmation dialog. True means to go on asking,
    // so the option checked below stays on.
    QMetaObject::invokeMethod(m_pController->getPurchaseConfirmationDialog().get(), "purchaseRequested",
                              Q_ARG(bool, true));
    EXPECT_EQ(nextClientMessage(252), QByteArray(TWire{252}.u32(17).u8(0)));
    EXPECT_TRUE(m_pOptions->getGeneralOptions()->askBeforeBuyingStoreProducts());
    // Checked last, so that it covers the whole exchange.
    EXPECT_TRUE(m_Server.violations().isEmpty()) << m_Server.violations().join(", ").toStdString();
}

TEST_F(TStoreDialogLiveTest, historyTransferAndGetCoinsSendTheirRequests)
{
    // The balance comes as a message of its own here, with the same amounts that the store's
    // answer repeats.
    m_Server.sendMessages(TWire{223, 1}.u32(500).u32(250));
    answerStoreRequest();
    ASSERT_TRUE(waitUntil([&] { return isShown(*m_pController); }));

    click(part(*m_pController, "transactionHistoryButton"));
    // The second byte is the number of entries per page, 14.
    EXPECT_EQ(nextClientMessage(253), QByteArray(TWire{253, 14}));
    QQuickItem *pNext = part(*m_pController, "nextPageButton");
    // Page 0 of 3 with a single entry. Pages count from 0, so there is a next one: the button
    // becomes visible, and a click on it asks for page 1, again with 14 entries.
    m_Server.sendMessages(
        TWire{253}.u32(0).u32(3).u8(1).u32(1700000000).u8(0).u32(250).str("250 Coins"));
    ASSERT_TRUE(waitUntil([&] { return pNext->isVisible(); }));
    click(pNext);
    EXPECT_EQ(nextClientMessage(254), QByteArray(TWire{254}.u32(1).u8(14)));

    click(part(*m_pController, "transferCoinsButton"));
    const auto &transfer = *m_pController->getTransferCreditsDialog();
    ASSERT_TRUE(waitUntil([&] { return isShown(transfer); }));
    // Skips the dialog's input fields and emits its signal with receiver and amount; 50 lies
    // within the 250 from the balance.
    QMetaObject::invokeMethod(m_pController->getTransferCreditsDialog().get(), "requestTransfer",
                              Q_ARG(QString, QStringLiteral("Friend")), Q_ARG(int, 50));
    EXPECT_EQ(nextClientMessage(239), QByteArray(TWire{239}.str("Friend").u32(50)));

    click(part(*m_pController, "getCoinsButton"));
    // Read without waiting: within one thread the signals from button to handler are direct calls,
    // so the page is noted by the time the click returns.
    ASSERT_EQ(m_OpenedPages.size(), 1);
    // Compared with the configuration's own value, so the test holds whatever address is set
    // there.
    EXPECT_EQ(m_OpenedPages.front(), m_pConfig->getVelmoStoreGetCoinsUrl());
    EXPECT_TRUE(m_Server.violations().isEmpty()) << m_Server.violations().join(", ").toStdString();
}

} // namespace
