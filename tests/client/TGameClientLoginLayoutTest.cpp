#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <QQuickItem>
#include "SidebarTestSupport.h"
#include "TGameClientLoginTest.h"
#include "config/TBattleListWidgetOptions.h"
#include "config/TSidebarWidgetsManagerOptions.h"
#include "config/TSkillsWidgetOptions.h"
#include "config/TVipWidgetOptions.h"
#include "gamewindow/sidebar/TBattleListController.h"
#include "gamewindow/sidebar/TSidebarWidgetsManager.h"
#include "gamewindow/sidebar/TSkillsWidgetController.h"
#include "gamewindow/sidebar/TVipWidgetController.h"
#include "support/TLayoutWait.h"
#include "velmoshared/DisplayTexts.h"

using namespace velmo;
using testsupport::waitUntil;
using Layout = std::vector<std::vector<config::EWidgetType>>;

namespace {

/// The window's size when the client starts, and the size the player makes it on the character
/// list; which of the VIP list, the battle list and the skills show in the game.
struct TLoginWindow
{
    const char *m_Name;
    QSize m_AtStart;
    QSize m_OnTheCharacterList;
    std::vector<bool> m_Shown;
};

void PrintTo(const TLoginWindow &Window, std::ostream *pOut)
{
    *pOut << Window.m_Name;
}

/// A player whose last session left the VIP list, the battle list and the skills open, each 200
/// high as he made them, logs in to the test game server in a window of another size, plays and
/// logs out.
class TGameClientLoginLayoutTest : public clienttest::TGameClientLoginTest,
                                   public ::testing::WithParamInterface<TLoginWindow>
{
protected:
    TGameClientLoginLayoutTest() { clienttest::storeTheListsOpen(*m_pOptions, 200); }

    static Layout stored() { return {{config::WidgetTypeVip, config::WidgetTypeBattleList, config::WidgetTypeSkills}}; }

    gamewindow::TSidebarWidgetsManager &widgets() { return *m_pClient->getSidebarWidgetsManager(); }

    std::vector<const gamewindow::TSidebarWidgetControllerBase *> storedWidgets()
    {
        return {widgets().getVipWidgetController(), widgets().getBattleListController(),
                widgets().getSkillsWidgetController()};
    }

    /// Which of the stored widgets show, each whole in the window and at least as high as it
    /// stays usable; empty while a shown one is not.
    std::vector<bool> shownWhole()
    {
        std::vector<bool> shown;
        for (const gamewindow::TSidebarWidgetControllerBase *pWidget : storedWidgets()) {
            const QQuickItem *pItem = pWidget ? pWidget->getWidgetQuickItem() : nullptr;
            if (!pItem || !pItem->isVisible()) {
                shown.push_back(false);
                continue;
            }
            const QRectF place = pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height()));
            if (!QRectF(0, 0, window().width(), window().height()).contains(place) ||
                pItem->height() < pItem->property("minHeight").toReal()) {
                return {};
            }
            shown.push_back(true);
        }
        return shown;
    }
};

TEST_P(TGameClientLoginLayoutTest, EveryStoredWidgetThatFitsShowsAndTheLayoutIsStoredUnchanged)
{
    const TLoginWindow &sizes = GetParam();
    window().resize(sizes.m_AtStart);
    m_LoginService.setDefaultResponse({200, loginAnswer()});
    ASSERT_NO_FATAL_FAILURE(enterWorldWithMap(100, testsupport::TTestGameServer::loginSuccessMessage(), [&] {
        window().resize(sizes.m_OnTheCharacterList);
        ASSERT_TRUE(waitUntil([&] { return window().size() == sizes.m_OnTheCharacterList; }));
    }));
    ASSERT_TRUE(waitUntil([&] {
        const auto pSession = m_pClient->getCurrentGameSession();
        return pSession && pSession->getWorldMapStorage()->hasField({100, 101, 7});
    }));
    placePlayerOnGround(0x10000001);
    ASSERT_TRUE(waitUntil([&] {
        return m_pClient->getGameWindowController()->gameWindowState() == shared::texts::GameWindowStateInGame;
    }));
    std::vector<bool> shown;
    EXPECT_TRUE(waitUntil([&] {
        shown = shownWhole();
        return testsupport::waitForLayout(window()) && shown == sizes.m_Shown;
    })) << "shown " << ::testing::PrintToString(shown);

    m_Server.closeClient();
    ASSERT_TRUE(waitUntil([&] { return m_pClient->getCurrentGameSession() == nullptr; }));
    EXPECT_EQ(m_pOptions->getSidebarWidgetsManagerOptions().m_OpenWidgetsOrderPerSidebar, stored());
    EXPECT_EQ(m_pOptions->getVipWidgetOptions().m_ContentHeight, 200);
    EXPECT_EQ(m_pOptions->getBattleListWidgetOptions().m_ContentHeight, 200);
    EXPECT_EQ(m_pOptions->getSkillsWidgetOptions().m_ContentHeight, 200);
}

// At 800 px wide the panels leave the widgets 250 px of a 600 px high window: the three fit
// only at their smallest (57, 77 and 57). At 440 px high they have 90 px.
INSTANTIATE_TEST_SUITE_P(
    Windows, TGameClientLoginLayoutTest,
    ::testing::Values(TLoginWindow{"MadeSmaller800x600", {1000, 900}, {800, 600}, {true, true, true}},
                      TLoginWindow{"MadeSmaller1000x640", {1000, 900}, {1000, 640}, {true, true, true}},
                      TLoginWindow{"MadeLarger1000x900", {800, 600}, {1000, 900}, {true, true, true}},
                      TLoginWindow{"TooSmallForAll800x440", {1000, 900}, {800, 440}, {true, false, false}}),
    [](const ::testing::TestParamInfo<TLoginWindow> &Info) { return std::string(Info.param.m_Name); });

} // namespace
