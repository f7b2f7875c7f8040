#include <memory>
#include <QQuickWindow>
#include <QTest>
#include "gamewindow/TDialogTestFixture.h"
#include "support/VisualDescendant.h"
#include "support/TClientMessageCursor.h"
#include "support/TEventLoop.h"
#include "support/TGeneratedAppearances.h"
#include "support/TTempBaseLayout.h"
#include "support/TTestGameServer.h"
#include "support/TTestServerMetaInfo.h"
#include "support/TWire.h"
#include "support/TWindowActivation.h"
#include "config/TClientOptions.h"
#include "shared/TFileSystemHelper.h"
#include "velmoshared/TVelmoFileSystemHelper.h"
#include "velmoshared/resourceshelper/ImageProviders.h"
#include "authentication/TLoginProtocolMessageHandler.h"
#include "game/TGameserverGameSession.h"
#include "game/TGameserverGameSessionMetaInfo.h"
#include "gamewindow/base/TMessageDialogController.h"
#include "imbuing/imbuingdialog/TImbuingDialogController.h"
using namespace velmo;
using namespace velmo::gamewindow;
using testsupport::TTestGameServer;
using testsupport::TWire;
using testsupport::waitUntil;

namespace {

class TLoggedInSession : public game::TGameserverGameSession
{
public:
    using TGameserverGameSession::m_pLoginProtocolMessageHandler;
    using TGameserverGameSession::TGameserverGameSession;
};

/// One imbuement as the server writes it: free of gold and sources, so a new character can
/// afford it.
TWire &imbuement(TWire &wire, quint32 id, const char *name)
{
    return wire.u32(id).str(name).str("Makes it better").str("Life Leech").u16(id).u32(72000).u8(0).u8(0).u32(0).u8(60).u32(0);
}

/// The imbuing dialog with its real controller on a session logged in to the test game server,
/// shown in a window and answered by keys and clicks as a player answers it.
class TImbuingDialogLiveTest : public testsupport::TDialogTestFixture
{
protected:
    void SetUp() override
    {
        TDialogTestFixture::SetUp();
        m_Window.resize(1000, 760);
        m_Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
        // The slot cells show the imbuement icons through the client's image providers.
        shared::registerImageProviders(&m_Engine);
        ASSERT_TRUE(testsupport::activateWindow(m_Window));
        const auto pMetaInfo = testsupport::testServerMetaInfo(m_Server);
        m_pSession = std::make_shared<TLoggedInSession>(m_pFiles, testsupport::loadGeneratedAppearances(),
                                                        testsupport::generatedAppearanceInstanceFactory(), m_pOptions,
                                                        nullptr, nullptr);
        m_pSession->initializeWithMetaInfo(pMetaInfo);
        m_pController = std::make_unique<TImbuingDialogController>(
            m_pOptions, testsupport::generatedAppearanceInstanceFactory(), &m_Engine, m_Window.contentItem());
        m_pController->connectToGameSession(m_pSession);
        m_pSession->startGameserverLogin();
        ASSERT_TRUE(m_Server.waitForLogin());
        m_Server.sendMessages(TTestGameServer::loginSuccessMessage(0x10000001, {}, true));
        ASSERT_TRUE(waitUntil([this] { return m_pSession->m_pLoginProtocolMessageHandler->isLoggedIn(); }));
    }
    void TearDown() override
    {
        m_pController.reset();
        TDialogTestFixture::TearDown();
    }

    QQuickItem *part(const char *name) const
    {
        // Searched through the items shown, which also holds the cells that repeaters made.
        return testsupport::visualDescendant(m_pController->getDialogItem(), QString::fromLatin1(name));
    }
    /// Clicks once the item is laid out and can take the click.
    void click(const char *name)
    {
        QQuickItem *pItem = nullptr;
        // Laid out: shown, enabled and at the same place on two looks in a row.
        QPointF lastPlace(-1, -1);
        ASSERT_TRUE(waitUntil([&]() -> bool {
            pItem = part(name);
            if (!pItem || !pItem->isVisible() || !pItem->isEnabled() || pItem->width() <= 0) {
                return false;
            }
            const QPointF place = pItem->mapToScene(QPointF(0, 0));
            return std::exchange(lastPlace, place) == place;
        })) << name;
        QTest::mouseClick(&m_Window, Qt::LeftButton, Qt::NoModifier,
                          pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint());
    }
    void key(Qt::Key keyCode)
    {
        EXPECT_TRUE(testsupport::activateWindow(m_Window));
        QTest::keyClick(&m_Window, keyCode);
    }
    QByteArray nextClientMessage(quint8 type) { return m_ClientMessages.next(type); }

    TTestGameServer m_Server;
    testsupport::TClientMessageCursor m_ClientMessages{m_Server};
    testsupport::TTempBaseLayout m_Layout;
    std::shared_ptr<shared::TVelmoFileSystemHelper> m_pFiles = std::make_shared<shared::TVelmoFileSystemHelper>(
        m_Layout.baseDirectory(), std::make_shared<shared::TFileSystemHelper>());
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(m_pFiles);
    QQuickWindow m_Window;
    std::shared_ptr<TLoggedInSession> m_pSession;
    std::unique_ptr<TImbuingDialogController> m_pController;
};

TEST_F(TImbuingDialogLiveTest, theServersRefreshOpensTheDialogAndItsAnswersReachTheServer)
{
    // A free first slot and an occupied second one; one imbuement on offer.
    TWire refresh = TWire{235}.u16(3031).u8(2).u8(0).u8(1);
    imbuement(refresh, 5, "Vampirism").u32(3600).u32(0);
    imbuement(refresh.u16(1), 7, "Lich Shroud").u32(0);
    m_Server.sendMessages(refresh);
    ASSERT_TRUE(waitUntil([this] { return part("imbueButton") != nullptr; }));

    click("imbueButton");
    ASSERT_TRUE(waitUntil([this] { return m_pController->getImbueConfirmation()->getDialogItem() != nullptr; }));
    key(Qt::Key_Return);
    EXPECT_EQ(nextClientMessage(213), QByteArray(TWire{213}.u8(0).u32(7).u8(0)));

    click("imbuementSlot1");
    click("clearButton");
    ASSERT_TRUE(waitUntil([this] { return m_pController->getClearConfirmation()->getDialogItem() != nullptr; }));
    key(Qt::Key_Return);
    EXPECT_EQ(nextClientMessage(214), QByteArray(TWire{214}.u8(1)));

    key(Qt::Key_Escape);
    EXPECT_EQ(nextClientMessage(215), QByteArray(TWire{215}));
    EXPECT_EQ(m_pController->getDialogItem(), nullptr);
}

} // namespace
