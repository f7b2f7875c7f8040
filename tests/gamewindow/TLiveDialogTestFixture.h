#pragma once
#include <memory>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTest>
#include "TDialogTestFixture.h"
#include "support/TClientMessageCursor.h"
#include "support/TEventLoop.h"
#include "support/TGeneratedAppearances.h"
#include "support/TLayoutWait.h"
#include "support/TTempBaseLayout.h"
#include "support/TTestGameServer.h"
#include "support/TTestServerMetaInfo.h"
#include "support/TWindowActivation.h"
#include "authentication/TLoginProtocolMessageHandler.h"
#include "config/TClientOptions.h"
#include "game/TGameserverGameSession.h"
#include "game/TGameserverGameSessionMetaInfo.h"
#include "gamewindow/base/TDialogControllerBase.h"
#include "renderer/TAppearanceInstanceSpriteInfoTextureProvider.h"
#include "renderer/TAppearanceInstanceSpriteResolver.h"
#include "shared/TFileSystemHelper.h"
#include "velmoshared/RootContextPropertyNames.h"
#include "velmoshared/TVelmoFileSystemHelper.h"
namespace velmo::testsupport {

/// A live session that lets the test see whether its login went through.
class TLiveDialogSession : public game::TGameserverGameSession
{
public:
    using TGameserverGameSession::m_pLoginProtocolMessageHandler;
    using TGameserverGameSession::TGameserverGameSession;
};

/// Dialogs with their real controllers on a session of the test game server, in a shown
/// window, driven by key and mouse events as a player drives them; the server reads what they
/// send. A test makes its controllers, connects them to m_pSession, then calls logIn().
class TLiveDialogTestFixture : public TDialogTestFixture
{
protected:
    void SetUp() override
    {
        TDialogTestFixture::SetUp();
        m_Window.resize(1000, 760);
        m_Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
        m_pSession = std::make_shared<TLiveDialogSession>(m_pFiles, loadGeneratedAppearances(),
                                                          generatedAppearanceInstanceFactory(), m_pOptions, nullptr,
                                                          nullptr);
        m_pSession->initializeWithMetaInfo(testServerMetaInfo(m_Server));
    }

    void TearDown() override
    {
        if (m_pPictures) {
            m_Engine.rootContext()->setContextProperty(shared::rootcontext::AppearanceInstanceSpriteInfoTextureProvider,
                                                       nullptr);
        }
        TDialogTestFixture::TearDown();
    }

    /// Objects and creatures in the views are drawn from the generated sprite sheets, as the
    /// client draws them.
    void drawGeneratedSprites()
    {
        m_pPictures = std::make_unique<renderer::TAppearanceInstanceSpriteInfoTextureProvider>(
            &m_Window, std::make_shared<renderer::TAppearanceInstanceSpriteResolver>(loadGeneratedSpritesheets()));
        m_Engine.rootContext()->setContextProperty(shared::rootcontext::AppearanceInstanceSpriteInfoTextureProvider,
                                                   m_pPictures.get());
    }

    void logIn(const QByteArray &loginSuccess = TTestGameServer::loginSuccessMessage())
    {
        m_pSession->startGameserverLogin();
        ASSERT_TRUE(m_Server.waitForLogin());
        m_Server.sendMessages(loginSuccess);
        ASSERT_TRUE(waitUntil([this] { return m_pSession->m_pLoginProtocolMessageHandler->isLoggedIn(); }));
    }

    static QQuickItem *part(const gamewindow::TDialogControllerBase &controller, const char *name)
    {
        QQuickItem *pView = controller.getDialogItem();
        QQuickItem *pPart = pView ? pView->findChild<QQuickItem *>(QString::fromLatin1(name)) : nullptr;
        EXPECT_NE(pPart, nullptr) << name;
        return pPart;
    }
    static bool isShown(const gamewindow::TDialogControllerBase &controller)
    {
        return controller.getDialogItem() && controller.getDialogItem()->isVisible();
    }
    /// Clicks the middle of the item once it is laid out. A layout may still move an item that
    /// has its size (a table's new rows, a page the state has just shown), so the click also
    /// waits for the frames that place it.
    void click(QQuickItem *pItem)
    {
        ASSERT_NE(pItem, nullptr);
        ASSERT_TRUE(waitUntil([&] { return pItem->isVisible() && pItem->width() > 0; })) << "not laid out";
        ASSERT_TRUE(waitForLayout(m_Window)) << "the window drew no frame";
        QTest::mouseClick(&m_Window, Qt::LeftButton, Qt::NoModifier,
                          pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint());
    }
    void clickRow(QQuickItem *pTable, int row)
    {
        ASSERT_NE(pTable, nullptr);
        auto *pList = pTable->property("__listView").value<QQuickItem *>();
        QQuickItem *pRow = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            QMetaObject::invokeMethod(pList, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, pRow), Q_ARG(int, row));
            return pRow && pRow->height() > 0;
        })) << "row " << row;
        click(pRow);
    }
    void key(int keyCode)
    {
        EXPECT_TRUE(activateWindow(m_Window));
        QTest::keyClick(&m_Window, static_cast<Qt::Key>(keyCode));
    }
    void type(const char *text)
    {
        for (const char *pChar = text; *pChar; ++pChar) {
            EXPECT_TRUE(activateWindow(m_Window));
            QTest::keyClick(&m_Window, *pChar);
        }
    }
    /// The first client message of that type that the server reads after the last one this
    /// returned; empty when none comes.
    QByteArray nextClientMessage(quint8 type) { return m_ClientMessages.next(type); }

    TTestGameServer m_Server;
    TClientMessageCursor m_ClientMessages{m_Server};
    TTempBaseLayout m_Layout;
    std::shared_ptr<shared::TVelmoFileSystemHelper> m_pFiles = std::make_shared<shared::TVelmoFileSystemHelper>(
        m_Layout.baseDirectory(), std::make_shared<shared::TFileSystemHelper>());
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(m_pFiles);
    QQuickWindow m_Window;
    std::unique_ptr<renderer::TAppearanceInstanceSpriteInfoTextureProvider> m_pPictures;
    std::shared_ptr<TLiveDialogSession> m_pSession;
};

} // namespace velmo::testsupport
