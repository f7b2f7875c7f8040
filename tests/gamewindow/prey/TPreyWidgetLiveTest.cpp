/*
 * Drives a prey widget against a session logged in to the test game server, in both directions.
 * Prey messages sent behind the login reach the widget through the session and show up as row
 * heights and names. A prey action handed to the client router's internal router goes on through
 * the linked session router and leaves as a client message. The link needs the session from the
 * base fixture, so it is made after the base SetUp and undone before the base TearDown.
 */
#include <memory>
#include <QSignalSpy>
#include "TLiveDialogTestFixture.h"
#include "support/TWire.h"
#include "assetgenerator/TSyntheticAppearanceCatalogue.h"
#include "game/TGameActionRouter.h"
#include "game/TInternalGameActionRouter.h"
#include "gamewindow/prey/TPreyRenderInfo.h"
#include "gamewindow/prey/TPreyWidgetController.h"
#include "input/actions/TGameActionPreySystem.h"
#include "prey/TPreyStorage.h"
using namespace velmo;
using namespace velmo::gamewindow;
using testsupport::TTestGameServer;
using testsupport::TWire;
using testsupport::waitUntil;

namespace {

/// The prey widget of a session logged in to the test game server.
class TPreyWidgetLiveTest : public testsupport::TLiveDialogTestFixture
{
protected:
    void SetUp() override
    {
        TLiveDialogTestFixture::SetUp();
        m_pWidget = std::make_unique<TPreyWidgetController>(m_pOptions, m_Window.contentItem(), &m_Engine);
        m_pWidget->getWidgetQuickItem()->setParentItem(m_Window.contentItem());
        m_pClientRouter->linkWithRouter(m_pSession->getGameActionRouter());
        QObject::connect(m_pWidget.get(), &TPreyWidgetController::publishGameAction,
                         m_pClientRouter->getInternalRouter().get(),
                         &game::TInternalGameActionRouter::handleGameActionInternal);
        // Connected before the login, so the prey messages arrive as updates at a widget that is
        // already listening.
        m_pWidget->connectToGameSession(m_pSession);
    }
    void TearDown() override
    {
        // Still needs m_pSession, so it runs before the base TearDown. The widget goes first as
        // well, because it was built on the base's engine and window.
        m_pClientRouter->unlinkFromRouter(m_pSession->getGameActionRouter());
        m_pWidget.reset();
        TLiveDialogTestFixture::TearDown();
    }

    QQuickItem *row(int index) const
    {
        auto *pList = m_pWidget->getWidgetQuickItem()->findChild<QQuickItem *>(QStringLiteral("preyList"));
        QQuickItem *pRow = nullptr;
        // itemAtIndex is called by name on the list item. It gives null while the list has no item
        // for that index, so callers check the result before using it.
        QMetaObject::invokeMethod(pList, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, pRow), Q_ARG(int, index));
        return pRow;
    }
    QString rowName(int index) const
    {
        QQuickItem *pRow = row(index);
        auto *pName = pRow ? pRow->findChild<QQuickItem *>(QStringLiteral("preyName")) : nullptr;
        return pName ? pName->property("text").toString() : QString();
    }

    std::shared_ptr<game::TGameActionRouter> m_pClientRouter = std::make_shared<game::TGameActionRouter>();
    std::unique_ptr<TPreyWidgetController> m_pWidget;
};

TEST_F(TPreyWidgetLiveTest, TheLoginsPreyMessagesFillTheWidgetAndRequestsReachTheServer)
{
    // Slot 0 hunts a torch-like creature, slot 1 is inactive, slot 2 locked.
    const QByteArray prey = TWire{232}
                                .u8(0)
                                .u8(2)
                                .str("living torch")
                                .u16(0)
                                .u16(tools::TSyntheticAppearanceCatalogue::AnimatedObject)
                                .u8(2)
                                .u16(25)
                                .u8(5)
                                .u16(3600)
                                .u16(30)
                                .bytes(TWire{232}.u8(1).u8(1).u16(0))
                                .bytes(TWire{232}.u8(2).u8(0).u8(1).u16(0))
                                .bytes(TWire{233}.u32(1500));
    logIn(TTestGameServer::loginSuccessMessage() + prey);
    // Polls because a row may still be null or not yet have its final height when the messages
    // arrive. The locked slot keeps its row, but collapsed to height 0.
    ASSERT_TRUE(waitUntil([&] {
        return row(0) && row(0)->height() == 22 && row(1) && row(1)->height() == 22 && row(2) && row(2)->height() == 0;
    }));
    EXPECT_EQ(rowName(0), QStringLiteral("Living Torch"));
    EXPECT_EQ(rowName(1), qtTrId("prey_inactive"));
    EXPECT_TRUE(m_pSession->getPreyStorage()->isPreyDataComplete());

    // The frame step moves the prey's picture on.
    auto *pSlot = qobject_cast<TPreyRenderInfo *>(m_pWidget->preyList().front());
    QSignalSpy pictureChanged(pSlot, &TPreyRenderInfo::monsterChanged);
    EXPECT_TRUE(waitUntil([&] {
        // Each poll runs another frame step, and the first one that changes the picture ends the
        // wait.
        m_pSession->onPrepareNextFrameToRender(shared::TMicroseconds(0));
        return !pictureChanged.isEmpty();
    }));

    // As the prey dialog publishes a confirmed list reroll of slot 1.
    m_pClientRouter->getInternalRouter()->handleGameActionInternal(
        std::make_shared<input::TGameActionPreySystem>(173, 1));
    // The 1 given to the action is the first value behind the message type 235, and a 0 follows
    // it.
    EXPECT_EQ(nextClientMessage(235), QByteArray(TWire{235}.u8(1).u8(0)));
}

} // namespace
