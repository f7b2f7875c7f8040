/*
 * Logs a client session in to a test game server and shows the market dialog in a real window, so
 * that tests can play both the player and the server. SetUp builds the chain of files, options,
 * session and controller and ends once the client knows it is logged in; the dialog itself is
 * there only after enterMarket. Tests send server messages through m_Server, act with click, key
 * and type, and read results through view, viewList and nextClientMessage. Client and server work
 * asynchronously, so helpers that need a result poll for it with waitUntil.
 */
#pragma once
#include <memory>
#include <utility>
#include <QJSValue>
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
#include "support/TWindowActivation.h"
#include "support/TWire.h"
#include "authentication/TLoginProtocolMessageHandler.h"
#include "config/TClientOptions.h"
#include "game/TGameserverGameSession.h"
#include "game/TGameserverGameSessionMetaInfo.h"
#include "market/marketdialog/TMarketController.h"
#include "shared/TFileSystemHelper.h"
#include "velmoshared/TVelmoFileSystemHelper.h"
namespace velmo::market::test {

/// The generated catalogue's cumulative coin, traded on the market.
constexpr quint16 CoinType = 3031;

// The using declaration makes the login handler public, which lets SetUp poll it for the end of
// the login.
class TLoggedInSession : public game::TGameserverGameSession
{
public:
    using TGameserverGameSession::m_pLoginProtocolMessageHandler;
    using TGameserverGameSession::TGameserverGameSession;
};

/// The market controller on a session logged in to the test game server, its dialog shown in
/// a window and driven by keys and clicks as a player drives it.
class TMarketDialogFixture : public testsupport::TDialogTestFixture
{
protected:
    /// The client's message codes of the market.
    enum EClientMessage : quint8
    {
        Leave = 244,
        Browse = 245,
        Create = 246,
        Cancel = 247,
        Accept = 248,
    };
    /// The server's market enter message code.
    static constexpr quint8 ServerEnter = 246;
    // Codes count per direction: 246 is Create when the client sends it and the market enter when
    // the server does.
    static constexpr quint8 ServerBrowse = 249;

    void SetUp() override
    {
        TDialogTestFixture::SetUp();
        m_Window.resize(1000, 760);
        m_Window.show();
        // Keys and clicks go to this window, so it has to be exposed and active before a test
        // drives it. A failed assertion here ends SetUp and the test body is skipped, but TearDown
        // still runs.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
        ASSERT_TRUE(testsupport::activateWindow(m_Window));
        m_pSession = std::make_shared<TLoggedInSession>(m_pFiles, testsupport::loadGeneratedAppearances(),
                                                        testsupport::generatedAppearanceInstanceFactory(), m_pOptions,
                                                        nullptr, nullptr);
        m_pSession->initializeWithMetaInfo(testsupport::testServerMetaInfo(m_Server));
        m_pController = std::make_unique<TMarketController>(&m_Engine, m_Window.contentItem());
        // Connected before the login starts, so the controller is already in place for whatever
        // the login sets off.
        m_pController->connectToGameSession(m_pSession);
        m_pSession->startGameserverLogin();
        ASSERT_TRUE(m_Server.waitForLogin());
        m_Server.sendMessages(testsupport::TTestGameServer::loginSuccessMessage(0x10000001, {}, true));
        // Sending the success message does not mean the client has handled it; without this wait a
        // test could act on a session that is still logging in.
        ASSERT_TRUE(testsupport::waitUntil([this] { return m_pSession->m_pLoginProtocolMessageHandler->isLoggedIn(); }));
    }
    void TearDown() override
    {
        // The controller was built on m_Engine and the window's content item, so it goes before
        // the base fixture is torn down.
        m_pController.reset();
        TDialogTestFixture::TearDown();
    }

    /// The server enters the market with these open offers and depot counts.
    void enterMarket(quint8 activeOffers, const std::vector<std::pair<quint16, quint16>> &depot = {})
    {
        // Layout: code, a 64-bit zero, the number of offers, the number of depot entries, then a
        // type and count pair for each entry. A depot of {{3031, 5}} ends in 1, 3031, 5.
        testsupport::TWire enter = testsupport::TWire{ServerEnter}.u64(0).u8(activeOffers).u16(depot.size());
        for (const auto &[typeId, count] : depot) {
            enter.u16(typeId).u16(count);
        }
        m_Server.sendMessages(enter);
        ASSERT_TRUE(testsupport::waitUntil([this] { return m_pController->getDialogItem() != nullptr; }));
    }

    /// The server's word on the player's gold in the bank and in the backpack.
    void giveGold(quint64 bank, quint64 carried)
    {
        // Two messages in one send: the second 238 starts the message for the carried gold.
        // Nothing waits here, so the caller has to wait for the view to change.
        m_Server.sendMessages(testsupport::TWire{238}.u8(0).u64(bank).u8(238).u8(1).u64(carried));
    }

    QQuickItem *part(const char *name) const
    {
        // Searched through the items shown, which also holds the cells that repeaters made.
        return testsupport::visualDescendant(m_pController->getDialogItem(), QString::fromLatin1(name));
    }
    QVariant view(const char *property) const
    {
        // Without a dialog the result is an invalid QVariant, which viewList turns into an empty
        // list.
        QQuickItem *pDialog = m_pController->getDialogItem();
        return pDialog ? pDialog->property(property) : QVariant();
    }
    /// A list the controller wrote into the view, as QML keeps it.
    QList<QObject *> viewList(const char *property) const
    {
        QVariant value = view(property);
        if (value.userType() == qMetaTypeId<QJSValue>()) {
            value = value.value<QJSValue>().toVariant();
        }
        // Only a variant that holds exactly this list type is taken whole; other lists are walked
        // entry by entry below, where an entry that is no object becomes null.
        if (value.canConvert<QList<QObject *>>() && value.userType() == qMetaTypeId<QList<QObject *>>()) {
            return value.value<QList<QObject *>>();
        }
        QList<QObject *> objects;
        for (const QVariant &entry : value.toList()) {
            objects.append(entry.value<QObject *>());
        }
        return objects;
    }
    /// Clicks once the item is laid out and can take the click.
    void click(const char *name)
    {
        QQuickItem *pItem = nullptr;
        QPointF lastPlace(-1, -1);
        // The item must be found at the same scene position in two polls running, so a click does
        // not miss one that is still moving. Polls at (10,40), (10,52) and (10,52) give false,
        // false, true. The start value (-1,-1) keeps the first poll from matching an ordinary
        // position.
        ASSERT_TRUE(testsupport::waitUntil([&]() -> bool {
            pItem = part(name);
            if (!pItem || !pItem->isVisible() || !pItem->isEnabled() || pItem->width() <= 0) {
                return false;
            }
            const QPointF place = pItem->mapToScene(QPointF(0, 0));
            return std::exchange(lastPlace, place) == place;
        })) << name;
        clickAt(pItem, QPointF(pItem->width() / 2, pItem->height() / 2));
    }
    void clickAt(QQuickItem *pItem, QPointF local)
    {
        QTest::mouseClick(&m_Window, Qt::LeftButton, Qt::NoModifier, pItem->mapToScene(local).toPoint());
    }
    void key(Qt::Key keyCode)
    {
        EXPECT_TRUE(testsupport::activateWindow(m_Window));
        QTest::keyClick(&m_Window, keyCode);
    }
    void type(const QString &text)
    {
        for (const QChar character : text) {
            EXPECT_TRUE(testsupport::activateWindow(m_Window));
            // Only Latin-1 text can be typed: toLatin1() gives 0 for other characters.
            QTest::keyClick(&m_Window, character.toLatin1());
        }
    }
    QByteArray nextClientMessage(quint8 type) { return m_ClientMessages.next(type); }

    testsupport::TTestGameServer m_Server;
    testsupport::TClientMessageCursor m_ClientMessages{m_Server};
    testsupport::TTempBaseLayout m_Layout;
    std::shared_ptr<shared::TVelmoFileSystemHelper> m_pFiles = std::make_shared<shared::TVelmoFileSystemHelper>(
        m_Layout.baseDirectory(), std::make_shared<shared::TFileSystemHelper>());
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(m_pFiles);
    QQuickWindow m_Window;
    std::shared_ptr<TLoggedInSession> m_pSession;
    std::unique_ptr<TMarketController> m_pController;
};

} // namespace velmo::market::test
