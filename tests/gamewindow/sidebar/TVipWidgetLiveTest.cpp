/*
 * Runs the VIP widget end to end against a test server: bytes sent by the server must show up as
 * rows in the widget's proxy, and edits made in the widget must arrive at the server as exact
 * bytes. Edits travel from the widget's publishGameAction signal through the client router to the
 * session's router. The fixture links these routers and connects the widget to the session before
 * it logs in.
 */
#include <memory>
#include "TLiveDialogTestFixture.h"
#include "support/TWire.h"
#include "creatures/TVipStorage.h"
#include "game/TGameActionRouter.h"
#include "gamewindow/sidebar/TVipWidgetController.h"
#include "input/actions/TGameActionRemoveVip.h"
#include "input/actions/TGameActionRemoveVipGroup.h"
#include "input/actions/TGameActionOpenEditVipDialog.h"
#include "input/actions/TGameActionRequestVipGroupUpdate.h"
#include "input/TMouseInputToGameActionMapper.h"
using namespace velmo;
using namespace velmo::gamewindow;
using testsupport::TWire;
using testsupport::waitUntil;

namespace {

/// The VIP widget on a session logged in to the test game server, its actions routed as in the
/// client.
class TVipWidgetLiveTest : public testsupport::TLiveDialogTestFixture
{
protected:
    void SetUp() override
    {
        TLiveDialogTestFixture::SetUp();
        m_pWidget = std::make_unique<TVipWidgetController>(
            m_pOptions, std::make_shared<input::TMouseInputToGameActionMapper>(), &m_Engine, m_Window.contentItem());
        m_pClientRouter->linkWithRouter(m_pSession->getGameActionRouter());
        QObject::connect(m_pWidget.get(), &TVipWidgetController::publishGameAction,
                         m_pClientRouter->getInternalRouter().get(),
                         &game::TInternalGameActionRouter::handleGameActionInternal);
        m_pWidget->connectToGameSession(m_pSession);
        logIn();
    }
    void TearDown() override
    {
        m_pClientRouter->unlinkFromRouter(m_pSession->getGameActionRouter());
        // The widget was given pointers to the engine and the window's content item, so it has to
        // go before the base class tears down.
        m_pWidget.reset();
        TLiveDialogTestFixture::TearDown();
    }
    QVariant shown(int Row, int Role) const { return m_pWidget->proxy().index(Row, 0).data(Role); }

    std::shared_ptr<game::TGameActionRouter> m_pClientRouter = std::make_shared<game::TGameActionRouter>();
    std::unique_ptr<TVipWidgetController> m_pWidget;
};

TEST_F(TVipWidgetLiveTest, TheServersListFillsTheWidgetAndEveryEditReachesTheServer)
{
    // One group the player made, then Mira online in it.
    m_Server.sendMessages(TWire{212, 1}.u8(3).str("Friends").u8(1).u8(2));
    // Here 7 is Mira's id, which later messages use in place of her name, and the last two bytes
    // are the number of groups, 1, and group id 3.
    m_Server.sendMessages(TWire{210}.u32(7).str("Mira").str("").u32(2).u8(0).u8(1).u8(1).u8(3));
    ASSERT_TRUE(waitUntil([&] { return m_pWidget->proxy().rowCount() == 1; }));
    EXPECT_EQ(shown(0, TVipWidgetDataModel::VipNameRole).toString(), "Mira");
    EXPECT_EQ(shown(0, TVipWidgetDataModel::GroupNameRole).toString(), "Friends");
    m_Server.sendMessages(TWire{211}.u32(7).u8(0));
    ASSERT_TRUE(waitUntil([&] { return shown(0, TVipWidgetDataModel::VipStateRole).toInt() == 0; }));

    m_pWidget->onPlayerNameToAddToVipListReceived("Zed");
    EXPECT_EQ(nextClientMessage(220), QByteArray(TWire{220}.str("Zed")));

    m_pWidget->handleGameAction(std::make_shared<input::TGameActionOpenEditVipDialog>("Mira"));
    ASSERT_TRUE(isShown(m_pWidget->editVipDialog()));
    m_pWidget->editVipDialog().onOkClicked(4, "healer", true);
    // The dialog call passes only icon, text and flag. The client adds id 7, found from the name,
    // and the unchanged membership in one group, 3.
    EXPECT_EQ(nextClientMessage(222), QByteArray(TWire{222}.u32(7).str("healer").u32(4).u8(1).u8(1).u8(3)));

    m_pWidget->onGroupNameToAddToVipListReceived("Team");
    EXPECT_EQ(nextClientMessage(223), QByteArray(TWire{223, 1}.str("Team")));
    Q_EMIT m_pWidget->publishGameAction(std::make_shared<input::TGameActionRequestVipGroupUpdate>(3, "Pals", true));
    EXPECT_EQ(nextClientMessage(223), QByteArray(TWire{223, 2, 3}.str("Pals")));
    // The byte after 223 picks add (1), change (2) or remove (3). "Friends" still finds group 3
    // although the rename to "Pals" was just sent, so the client's list has not taken over the new
    // name.
    Q_EMIT m_pWidget->publishGameAction(std::make_shared<input::TGameActionRemoveVipGroup>("Friends"));
    EXPECT_EQ(nextClientMessage(223), QByteArray(TWire{223, 3, 3}));

    Q_EMIT m_pWidget->publishGameAction(std::make_shared<input::TGameActionRemoveVip>("Mira"));
    EXPECT_EQ(nextClientMessage(221), QByteArray(TWire{221}.u32(7)));
    EXPECT_EQ(m_pWidget->proxy().rowCount(), 0) << "the list does not wait for the server";
}

} // namespace
