#include <algorithm>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <QQuickItem>
#include <QTest>
#include "SidebarTestSupport.h"
#include "TGameClientLoginTest.h"
#include "assetgenerator/TSyntheticAppearanceCatalogue.h"
#include "gamewindow/base/TSidebarColumnRule.h"
#include "gamewindow/sidebar/TBattleListController.h"
#include "gamewindow/sidebar/TSidebarWidgetsManager.h"
#include "gamewindow/sidebar/TSkillsWidgetController.h"
#include "gamewindow/sidebar/TVipWidgetController.h"
#include "gamewindow/trade/TNPCTradeController.h"
#include "gamewindow/trade/TPlayerTradeController.h"
#include "input/actions/TGameActionToggleWidget.h"
#include "support/TLayoutWait.h"
#include "velmoshared/DisplayTexts.h"

using namespace velmo;
using testsupport::TWire;
using testsupport::waitUntil;
using Catalogue = tools::TSyntheticAppearanceCatalogue;

namespace {

QRectF sceneRectOf(const QQuickItem *pItem)
{
    return pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height()));
}

/// The whole client logged in to the test game server, its first sidebar's column as the player
/// sees it, and what the column's rule makes of the widgets in it.
class TGameClientSidebarColumnTest : public clienttest::TGameClientLoginTest
{
protected:
    /// In the world, the window 800 wide and WindowHeight high, the widgets the options hold open.
    void enterTheGame(int WindowHeight)
    {
        ASSERT_NO_FATAL_FAILURE(enterWorldOnScreen());
        placePlayerOnGround(0x10000001);
        ASSERT_TRUE(waitUntil([&] {
            return m_pClient->getGameWindowController()->gameWindowState() == shared::texts::GameWindowStateInGame;
        }));
        ASSERT_TRUE(changeTheWindowTo(WindowHeight));
    }

    bool changeTheWindowTo(int Height)
    {
        window().resize(800, Height);
        return waitUntil([&] { return window().height() == Height && settled() && testsupport::waitForLayout(window()); });
    }

    gamewindow::TSidebarWidgetsManager &widgets() { return *m_pClient->getSidebarWidgetsManager(); }

    void toggle(config::EWidgetType WidgetType)
    {
        Q_EMIT m_pClient->publishGameAction(std::make_shared<input::TGameActionToggleWidget>(WidgetType, 0));
    }

    static QByteArray traderOffer() { return clienttest::traderOffer(); }
    static QByteArray ownOffer() { return TWire{125}.str("Tester").u8(1).u16(Catalogue::StackableObject).u8(0xFF).u8(25); }
    static QByteArray counterOffer() { return TWire{126}.str("Partner").u8(1).u16(Catalogue::ContainerObject).u8(0xFF); }

    QQuickItem *npcTrade()
    {
        const gamewindow::TNPCTradeController *pTrade = widgets().getNPCTradeController();
        return pTrade ? pTrade->getWidgetQuickItem() : nullptr;
    }
    QQuickItem *playerTrade()
    {
        const gamewindow::TPlayerTradeController *pTrade = widgets().getPlayerTradeController();
        return pTrade ? pTrade->getWidgetQuickItem() : nullptr;
    }

    /// Both trades in the column, the partner's offer in, laid out.
    void openBothTrades()
    {
        m_Server.sendMessages(traderOffer());
        ASSERT_TRUE(waitUntil([&] { return npcTrade() != nullptr && settled(); }));
        m_Server.sendMessages(ownOffer() + counterOffer());
        ASSERT_TRUE(waitUntil([&] {
            const gamewindow::TPlayerTradeController *pTrade = widgets().getPlayerTradeController();
            return pTrade && pTrade->getCounterOffer().size() == 1 && settled() && testsupport::waitForLayout(window());
        }));
    }

    QQuickItem *sidebar()
    {
        auto *pRow = window().findChild<QQuickItem *>(QStringLiteral("gamewindowSidebar"));
        return pRow && !pRow->childItems().isEmpty() ? pRow->childItems().first() : nullptr;
    }
    QQuickItem *lowerPane() { return sidebar()->findChild<QQuickItem *>(QStringLiteral("sidebarLowerPane")); }

    /// The widgets shown in the column, top to bottom.
    std::vector<QQuickItem *> columnWidgets()
    {
        std::vector<QQuickItem *> shown;
        for (QQuickItem *pWidget : lowerPane()->childItems()) {
            if (pWidget->isVisible()) {
                shown.push_back(pWidget);
            }
        }
        std::sort(shown.begin(), shown.end(), [](const QQuickItem *pA, const QQuickItem *pB) {
            return pA->property("identifier").toInt() < pB->property("identifier").toInt();
        });
        return shown;
    }

    static std::vector<int> heightsOf(const std::vector<QQuickItem *> &Widgets)
    {
        std::vector<int> heights;
        for (const QQuickItem *pWidget : Widgets) {
            heights.push_back(pWidget->property("widgetHeight").toInt());
        }
        return heights;
    }

    /// The column as high as the window, its widgets within it, one below the other.
    bool settled()
    {
        QQuickItem *pSidebar = sidebar();
        if (!pSidebar) {
            return false;
        }
        const auto *pUpper = pSidebar->findChild<QQuickItem *>(QStringLiteral("upperPaneFrame"));
        const auto *pFree = pSidebar->findChild<QQuickItem *>(QStringLiteral("fillPane"));
        qreal heights = 0;
        for (const QQuickItem *pWidget : columnWidgets()) {
            heights += pWidget->height();
        }
        return pSidebar->height() == window().height() && lowerPane()->height() == heights &&
               pUpper->height() + lowerPane()->height() + pFree->height() == pSidebar->height();
    }

    /// Where the column's widgets are not what its rule makes of them, laid out one below the other
    /// within the window; empty when they are.
    std::string notTheRulesLayout()
    {
        const std::vector<QQuickItem *> shown = columnWidgets();
        std::vector<gamewindow::TSidebarColumnWidget> input;
        for (const QQuickItem *pWidget : shown) {
            gamewindow::TSidebarColumnWidget widget;
            widget.m_Kind = !pWidget->property("closableToMakeRoom").toBool()
                                ? gamewindow::ESidebarWidgetKind::Trade
                                : (pWidget->property("closesSilently").toBool() ? gamewindow::ESidebarWidgetKind::List
                                                                                  : gamewindow::ESidebarWidgetKind::Container);
            widget.m_MinHeight = pWidget->property("minHeight").toInt();
            widget.m_PlayerHeight = pWidget->property("playerHeight").toInt();
            widget.m_MaxHeight = pWidget->property("validMaxHeight").toBool() ? pWidget->property("maxHeight").toInt() : -1;
            widget.m_MaxHeightIsLazy = pWidget->property("maxHeightIsLazilyEnforced").toBool();
            widget.m_WholeHeight = pWidget->property("wholeHeight").toInt();
            widget.m_Height = pWidget->property("widgetHeight").toInt();
            widget.m_Minimised = !pWidget->property("maximized").toBool();
            widget.m_HeldHeight = pWidget->property("heldHeight").isValid() ? pWidget->property("heldHeight").toInt() : -1;
            input.push_back(widget);
        }
        const auto *pUpper = sidebar()->findChild<QQuickItem *>(QStringLiteral("upperPaneFrame"));
        const int room = int(sidebar()->height() - (pUpper->isVisible() ? pUpper->height() : 0));
        const gamewindow::TSidebarColumnLayout answer =
            gamewindow::TSidebarColumnRule::decide({room, 19}, input);
        std::string fault;
        qreal top = sceneRectOf(lowerPane()).top();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const QRectF place = sceneRectOf(shown[i]);
            const std::string name = shown[i]->objectName().toStdString();
            if (answer.m_Closed[i] || answer.m_Heights[i] != input[i].m_Height) {
                fault += name + " is " + std::to_string(input[i].m_Height) + " high, the rule gives it " +
                         (answer.m_Closed[i] ? std::string("no room") : std::to_string(answer.m_Heights[i])) + "; ";
            }
            if (place.top() != top || place.height() != input[i].m_Height) {
                fault += name + " laid out at " + std::to_string(int(place.top())) + " to " +
                         std::to_string(int(place.bottom())) + "; ";
            }
            top = place.bottom();
        }
        if (top > window().height()) {
            fault += "the column runs to " + std::to_string(int(top)) + " in a window " +
                     std::to_string(window().height()) + " high";
        }
        return fault;
    }

    void dragTheGrip(const QQuickItem *pWidget, int Distance) { clienttest::dragTheGrip(window(), pWidget, Distance); }
};

// A process that has shown no trade yet, an empty column: the NPC trade comes, then the player's own
// offer and the partner's. Each widget is laid out by the rule as it comes.
TEST_F(TGameClientSidebarColumnTest, TheFirstTradesOfTheProcessAreLaidOutByTheRuleAsTheyArrive)
{
    ASSERT_NO_FATAL_FAILURE(enterTheGame(600));
    ASSERT_TRUE(columnWidgets().empty());
    m_Server.sendMessages(traderOffer());
    ASSERT_TRUE(waitUntil([&] { return npcTrade() != nullptr; }));
    ASSERT_TRUE(testsupport::waitForLayout(window()));
    EXPECT_EQ(notTheRulesLayout(), "") << "the NPC trade";
    ASSERT_TRUE(waitUntil([&] { return settled(); }));

    m_Server.sendMessages(ownOffer());
    ASSERT_TRUE(waitUntil([&] { return playerTrade() != nullptr; }));
    ASSERT_TRUE(testsupport::waitForLayout(window()));
    EXPECT_EQ(notTheRulesLayout(), "") << "the own offer";
    m_Server.sendMessages(counterOffer());
    ASSERT_TRUE(waitUntil([&] { return widgets().getPlayerTradeController()->getCounterOffer().size() == 1; }));
    ASSERT_TRUE(testsupport::waitForLayout(window()));
    EXPECT_EQ(notTheRulesLayout(), "") << "the counter offer";
    EXPECT_EQ(heightsOf(columnWidgets()).size(), 2u);
    m_Server.closeClient();
}

// The NPC trade's grip dragged down while the player trade below it is at its smallest: nothing
// moves, and a taller window gives both trades their whole heights as it would without the drag.
TEST_F(TGameClientSidebarColumnTest, AGripDragThatMovesNothingLeavesBothTradesWholeInATallerWindow)
{
    ASSERT_NO_FATAL_FAILURE(enterTheGame(600));
    ASSERT_NO_FATAL_FAILURE(openBothTrades());
    QQuickItem *pNPCTrade = npcTrade();
    QQuickItem *pPlayerTrade = playerTrade();
    const std::vector<int> squeezed = heightsOf({pNPCTrade, pPlayerTrade});
    ASSERT_EQ(squeezed[1], pPlayerTrade->property("minHeight").toInt()) << "the player trade has room to give";

    dragTheGrip(pNPCTrade, 30);
    ASSERT_TRUE(testsupport::waitForLayout(window()));
    EXPECT_EQ(heightsOf({pNPCTrade, pPlayerTrade}), squeezed);

    ASSERT_TRUE(changeTheWindowTo(700));
    EXPECT_FALSE(pNPCTrade->property("moreBelow").toBool()) << "NPC trade " << pNPCTrade->height() << " px high";
    EXPECT_FALSE(pPlayerTrade->property("moreBelow").toBool()) << "player trade " << pPlayerTrade->height() << " px high";
    EXPECT_EQ(notTheRulesLayout(), "");
    m_Server.closeClient();
}

// Both trades beside a VIP list the window squeezed: the player minimises the NPC trade and
// maximises it again by a second click at the same place.
TEST_F(TGameClientSidebarColumnTest, AMinimiseLeavesItsCaptionUnderThePointerAndAMaximiseThereGivesBackTheColumn)
{
    ASSERT_NO_FATAL_FAILURE(enterTheGame(600));
    toggle(config::WidgetTypeVip);
    ASSERT_TRUE(waitUntil([&] { return widgets().getVipWidgetController() != nullptr && settled(); }));
    ASSERT_NO_FATAL_FAILURE(openBothTrades());
    QQuickItem *pVip = widgets().getVipWidgetController()->getWidgetQuickItem();
    ASSERT_LT(pVip->property("widgetHeight").toInt(), pVip->property("playerHeight").toInt()) << "no squeezed list above";
    const std::vector<QQuickItem *> shown = columnWidgets();
    const std::vector<int> before = heightsOf(shown);
    QQuickItem *pNPCTrade = npcTrade();
    const QPoint at = sceneRectOf(pNPCTrade->findChild<QQuickItem *>(QStringLiteral("minButton"))).center().toPoint();
    const qreal caption = sceneRectOf(pNPCTrade).top();

    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_TRUE(waitUntil([&] { return !pNPCTrade->property("maximized").toBool() && settled(); }));
    ASSERT_TRUE(testsupport::waitForLayout(window()));
    EXPECT_EQ(sceneRectOf(pNPCTrade).top(), caption) << "the caption moved";
    EXPECT_EQ(pVip->property("widgetHeight").toInt(), before[0]);

    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_TRUE(waitUntil([&] { return pNPCTrade->property("maximized").toBool() && settled(); }));
    ASSERT_TRUE(testsupport::waitForLayout(window()));
    EXPECT_EQ(heightsOf(shown), before);
    EXPECT_EQ(notTheRulesLayout(), "");
    m_Server.closeClient();
}

/// A player whose last session left the VIP list, the battle list and the skills open, each 200
/// high as he made them, logs in to a window too short for them.
class TGameClientSqueezedListsTest : public TGameClientSidebarColumnTest,
                                     public ::testing::WithParamInterface<const char *>
{
protected:
    TGameClientSqueezedListsTest() { clienttest::storeTheListsOpen(*m_pOptions, 200); }

    std::vector<QQuickItem *> lists()
    {
        return {widgets().getVipWidgetController()->getWidgetQuickItem(),
                widgets().getBattleListController()->getWidgetQuickItem(),
                widgets().getSkillsWidgetController()->getWidgetQuickItem()};
    }
};

// The player drags a grip while the lists are squeezed; the window made tall again gives each
// list the drag did not change its height back, and the logout stores the heights he gave them.
TEST_P(TGameClientSqueezedListsTest, AListTheDragDidNotChangeGetsItsHeightBackAndKeepsItInTheOptions)
{
    ASSERT_NO_FATAL_FAILURE(enterTheGame(600));
    ASSERT_TRUE(waitUntil([&] { return columnWidgets().size() == 3 && settled(); }));
    const std::vector<QQuickItem *> shown = lists();
    const std::vector<int> squeezed = heightsOf(shown);
    ASSERT_LT(squeezed[0], 219) << "the VIP list is not squeezed";
    const bool movesNothing = std::string(GetParam()) == "MovesNothing";
    // The skills at the bottom cannot grow; the VIP list's room goes to the skills below.
    dragTheGrip(movesNothing ? shown[2] : shown[0], movesNothing ? 20 : -10);
    ASSERT_TRUE(testsupport::waitForLayout(window()));
    const std::vector<int> dragged = heightsOf(shown);
    if (movesNothing) {
        EXPECT_EQ(dragged, squeezed);
    } else {
        EXPECT_EQ(dragged, (std::vector<int>{squeezed[0] - 10, squeezed[1], squeezed[2] + 10}));
    }

    // The heights the player gave them: 200 of content each (the skills show no more than
    // their rows), or what the drag made.
    const std::vector<int> players =
        movesNothing ? std::vector<int>{219, 219, 219} : std::vector<int>{dragged[0], 219, dragged[2]};
    ASSERT_TRUE(changeTheWindowTo(1100));
    EXPECT_EQ(heightsOf(shown), (std::vector<int>{players[0], players[1],
                                                   std::min(players[2], shown[2]->property("maxHeight").toInt())}));
    EXPECT_EQ(notTheRulesLayout(), "");

    m_Server.closeClient();
    ASSERT_TRUE(waitUntil([&] { return m_pClient->getCurrentGameSession() == nullptr; }));
    EXPECT_EQ(m_pOptions->getVipWidgetOptions().m_ContentHeight, players[0] - 19);
    EXPECT_EQ(m_pOptions->getBattleListWidgetOptions().m_ContentHeight, players[1] - 19);
    EXPECT_EQ(m_pOptions->getSkillsWidgetOptions().m_ContentHeight, players[2] - 19);
}

INSTANTIATE_TEST_SUITE_P(Drags, TGameClientSqueezedListsTest, ::testing::Values("MovesNothing", "LeavesTheBattleList"),
                         [](const ::testing::TestParamInfo<const char *> &Info) { return std::string(Info.param); });

} // namespace
