#include <memory>
#include <gtest/gtest.h>
#include <QDir>
#include <QQuickItem>
#include <QTest>
#include "TGameClientLoginTest.h"
#include "assetgenerator/TSyntheticAppearanceCatalogue.h"
#include "game/IGameSession.h"
#include "gamewindow/sidebar/TSidebarWidgetsManager.h"
#include "gamewindow/sidebar/TVipWidgetController.h"
#include "gamewindow/trade/TNPCTradeController.h"
#include "gamewindow/trade/TPlayerTradeController.h"
#include "input/actions/TGameActionToggleWidget.h"
#include "support/TLayoutWait.h"

using namespace velmo;
using testsupport::TWire;
using testsupport::waitUntil;
using Catalogue = tools::TSyntheticAppearanceCatalogue;

namespace {

// Client message types as the server records them.
constexpr int CloseNPCTrade = 124;
constexpr int AcceptTrade = 127;
constexpr int RejectTrade = 128;

/// The whole client at its smallest size, logged in to the test game server, the VIP list open
/// below the panels and a trade between two players running: what the sidebar does with that
/// trade when it has to make room.
class TGameClientTradeSidebarTest : public clienttest::TGameClientLoginTest
{
protected:
    void startTradeInTheGame(int WindowHeight)
    {
        ASSERT_NO_FATAL_FAILURE(enterWorldOnScreen());
        constexpr quint32 PlayerId = 0x10000001;
        placePlayerOnGround(PlayerId);
        ASSERT_TRUE(waitUntil([&] {
            return m_pClient->getGameWindowController()->gameWindowState() ==
                   gamewindow::TGameWindowController::IngameState;
        }));
        window().resize(800, WindowHeight);
        ASSERT_TRUE(waitUntil([&] { return window().height() == WindowHeight && sidebarSettled(); }));
        Q_EMIT m_pClient->publishGameAction(
            std::make_shared<input::TGameActionToggleWidget>(config::WidgetTypeVip, 0));
        ASSERT_NE(widgets().getVipWidgetController(), nullptr);
        ASSERT_TRUE(testsupport::waitForLayout(window()));

        TWire own{125};
        own.str("Tester").u8(1).u16(Catalogue::StackableObject).u8(0xFF).u8(25);
        TWire counter{126};
        counter.str("Partner").u8(1).u16(Catalogue::ContainerObject).u8(0xFF);
        m_Server.sendMessages(own);
        m_Server.sendMessages(counter);
        ASSERT_TRUE(waitUntil([&] {
            const gamewindow::TPlayerTradeController *pTrade = widgets().getPlayerTradeController();
            return pTrade && pTrade->getCounterOffer().size() == 1;
        }));
        m_pPlayerTrade = widgets().getPlayerTradeController();
    }

    gamewindow::TSidebarWidgetsManager &widgets() { return *m_pClient->getSidebarWidgetsManager(); }

    /// The first sidebar's column, as high as the window: its widgets stand within it, one below
    /// the other.
    bool sidebarSettled()
    {
        auto *pRow = window().findChild<QQuickItem *>(QStringLiteral("gamewindowSidebar"));
        if (!pRow || pRow->childItems().isEmpty()) {
            return false;
        }
        QQuickItem *pSidebar = pRow->childItems().first();
        const auto *pUpper = pSidebar->findChild<QQuickItem *>(QStringLiteral("upperPaneFrame"));
        const auto *pLower = pSidebar->findChild<QQuickItem *>(QStringLiteral("sidebarLowerPane"));
        const auto *pFree = pSidebar->findChild<QQuickItem *>(QStringLiteral("fillPane"));
        qreal widgets = 0;
        for (const QQuickItem *pWidget : pLower->childItems()) {
            widgets += pWidget->isVisible() ? pWidget->height() : 0;
        }
        return pSidebar->height() == window().height() && pLower->height() == widgets &&
               pUpper->height() + pLower->height() + pFree->height() == pSidebar->height();
    }

    /// The player accepts: once the server has that, it has everything the client sent before.
    QList<int> everythingSentUntilAnAccept()
    {
        const int before = m_Server.clientMessages().size();
        m_pPlayerTrade->acceptTrade();
        if (!waitUntil([&] { return m_Server.clientMessageTypes().mid(before).contains(AcceptTrade); })) {
            ADD_FAILURE() << "the accept never reached the server";
        }
        return m_Server.clientMessageTypes();
    }

    void saveScreenshot(const QString &Name)
    {
        if (const QString folder = qEnvironmentVariable("VELMO_SCREENSHOT_DIR"); !folder.isEmpty()) {
            ASSERT_TRUE(testsupport::waitForLayout(window()));
            window().grabWindow().save(QDir(folder).filePath(Name + QStringLiteral(".png")));
        }
    }

    gamewindow::TPlayerTradeController *m_pPlayerTrade = nullptr;
};

TEST_F(TGameClientTradeSidebarTest, AnNPCTradeDuringAPlayerTradeOpensBesideItAndNothingIsRejected)
{
    ASSERT_NO_FATAL_FAILURE(startTradeInTheGame(600));
    // Each server message comes in a frame of its own: the column has laid out the player
    // trade when the NPC trade comes.
    ASSERT_TRUE(waitUntil([&] { return sidebarSettled(); }));
    TWire offer{122};
    offer.str("Trader").u16(1).u16(Catalogue::StackableObject).u8(1).str("coin").u32(10).u32(2).u32(1);
    m_Server.sendMessages(offer);
    ASSERT_TRUE(waitUntil([&] { return widgets().getNPCTradeController() != nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return sidebarSettled(); }));

    ASSERT_EQ(widgets().getPlayerTradeController(), m_pPlayerTrade) << "the player trade was closed";
    EXPECT_TRUE(m_pPlayerTrade->getWidgetQuickItem()->isVisible());
    ASSERT_NE(widgets().getNPCTradeController(), nullptr);
    EXPECT_TRUE(widgets().getNPCTradeController()->getWidgetQuickItem()->isVisible());
    const QList<int> sent = everythingSentUntilAnAccept();
    EXPECT_FALSE(sent.contains(RejectTrade));
    EXPECT_FALSE(sent.contains(CloseNPCTrade));
    saveScreenshot(QStringLiteral("trade-npc-trade-during-player-trade-800x600"));
    EXPECT_TRUE(m_Server.violations().isEmpty()) << m_Server.violations().join(", ").toStdString();
    m_Server.closeClient();
}

TEST_F(TGameClientTradeSidebarTest, AWindowMadeSmallerDuringAPlayerTradeKeepsTheTrade)
{
    ASSERT_NO_FATAL_FAILURE(startTradeInTheGame(768));
    window().resize(800, 600);
    ASSERT_TRUE(waitUntil([&] { return sidebarSettled(); }));

    ASSERT_EQ(widgets().getPlayerTradeController(), m_pPlayerTrade) << "the player trade was closed";
    EXPECT_TRUE(m_pPlayerTrade->getWidgetQuickItem()->isVisible());
    EXPECT_FALSE(everythingSentUntilAnAccept().contains(RejectTrade));
    saveScreenshot(QStringLiteral("trade-window-made-smaller-800x600"));
    EXPECT_TRUE(m_Server.violations().isEmpty()) << m_Server.violations().join(", ").toStdString();
    m_Server.closeClient();
}

} // namespace
