/*
 * Runs the minimap's markers end to end: bytes sent by the test server, the marker storage, the
 * panel's overlay items, the context menu and the edit dialog. One marker storage is shared by the
 * session, the panel and the dialog, so a change made by one of them shows up in the others. A
 * right click on the panel opens the context menu, whose chosen entry publishes a game action that
 * travels through the internal router to the dialog. Since much of this happens through the event
 * loop, the helpers poll with waitUntil before the test looks at results.
 */
#include <memory>
#include <gtest/gtest.h>
#include "TLiveDialogTestFixture.h"
#include "TMinimapPanelInWindow.h"
#include "support/VisualDescendant.h"
#include "support/TWire.h"
#include "game/TGameActionRouter.h"
#include "game/TInternalGameActionRouter.h"
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/base/TContextMenuController.h"
#include "gamewindow/base/TContextMenuEntryItem.h"
#include "gamewindow/dialogs/TEditMinimapMarkerDialogController.h"
#include "input/TEventFilterManager.h"
#include "minimap/TMinimapVisibleArea.h"
#include "minimap/items/TMinimapMarkerController.h"
#include "minimap/items/TMinimapMarkerOverlayController.h"
#include "minimap/items/TMinimapMarkerQmlRenderInfo.h"
using namespace velmo;
using namespace velmo::gamewindow;
using testsupport::waitUntil;
using worldmap::TWorldMapCoordinate;

namespace {

/// The minimap panel and the marker dialog of a session logged in to the test game server; the
/// panel's context menu publishes into a router that delivers to the dialog, as in the client.
class TMinimapMarkersLiveTest : public testsupport::TLiveDialogTestFixture
{
protected:
    void SetUp() override
    {
        // The base goes first because the engine and window it provides are used by the steps
        // below.
        TLiveDialogTestFixture::SetUp();
        // The symbols come from the client's image providers, as in its window.
        shared::registerImageProviders(&m_Engine);
        ASSERT_TRUE(m_Panel.m_Shown);
        // The test turns pixels into fields through the visible area, so it needs a real extent
        // before fieldAtPixel is asked.
        ASSERT_TRUE(waitUntil([&] { return area().extent().getX() > 1; }));
        // The menu lives in a global instance, not in the fixture, and so outlives the test unless
        // TearDown resets it. It is parented into the panel's own view, while the dialog below
        // belongs to the fixture's window.
        instances::ContextMenu = TContextMenuController::createInstance(
            m_Panel.m_View.engine(), m_Panel.m_View.contentItem(), std::make_shared<input::TEventFilterManager>());
        m_pDialog =
            std::make_unique<TEditMinimapMarkerDialogController>(m_Panel.m_pMarkers, &m_Engine, m_Window.contentItem());
        const auto router = m_pClientRouter->getInternalRouter().get();
        // Two links make the chain: what the menu publishes enters the router, and what the router
        // publishes internally reaches the dialog. Without either one, picking an entry would open
        // nothing.
        QObject::connect(instances::ContextMenu.get(), &TContextMenuController::publishGameAction, router,
                         &game::TInternalGameActionRouter::handleGameActionInternal);
        QObject::connect(router, &game::TInternalGameActionRouter::publishGameActionInternal, m_pDialog.get(),
                         &TEditMinimapMarkerDialogController::handleGameAction);
        // Handed over before the login, so that markers the server sends land in the very storages
        // the panel draws from.
        m_pSession->setMinimapStorages(m_Panel.m_pTiles, m_Panel.m_pMarkers);
        ASSERT_NO_FATAL_FAILURE(logIn());
    }
    void TearDown() override
    {
        // The dialog hangs on the fixture's engine and window and listens to the router, so it is
        // gone before the base tears those down.
        m_pDialog.reset();
        instances::ContextMenu.reset();
        TLiveDialogTestFixture::TearDown();
    }

    minimap::TMinimapVisibleArea &area() { return *m_Panel.m_pController->getVisibleArea(); }
    /// The render info of the marker the panel shows on the field, once its item is there.
    minimap::TMinimapMarkerQmlRenderInfo *shownMarker(const TWorldMapCoordinate &Field)
    {
        // Filled by the polling lambda through its reference capture. It is still null when the
        // wait runs out, which callers have to check for.
        minimap::TMinimapMarkerQmlRenderInfo *pInfo = nullptr;
        waitUntil([&] {
            const auto &items = m_Panel.m_pController->getMarkerOverlayController()->getMarkerItems();
            const auto found = items.find(Field);
            pInfo = found != items.end() && found->second->getItem() ? &found->second->getRenderInfo() : nullptr;
            return pInfo != nullptr;
        });
        return pInfo;
    }
    /// Picks the entry of the open context menu with that text, as a click on it does.
    void pick(const char *TextId)
    {
        // Entries are found by their translated text, so the id must translate to just what the
        // menu shows. A miss is recorded as a non-fatal failure, and the calling test runs on.
        for (QObject *pEntry : instances::ContextMenu->entries()) {
            auto *pItem = qobject_cast<TContextMenuEntryItem *>(pEntry);
            if (pItem && pItem->text() == qtTrId(TextId)) {
                Q_EMIT pItem->triggered();
                return;
            }
        }
        ADD_FAILURE() << "no entry " << TextId;
    }
    bool dialogShows(const QString &Text)
    {
        // Text alone is not enough: the test types right after this returns, and its keys need the
        // field to have the active focus. While the dialog is hidden the field isn't looked up at
        // all.
        return waitUntil([&] {
            QQuickItem *pField = isShown(*m_pDialog) ? part(*m_pDialog, "enteredTextField") : nullptr;
            return pField && pField->property("text").toString() == Text && pField->hasActiveFocus();
        });
    }

    TMinimapPanelInWindow m_Panel;
    std::shared_ptr<game::TGameActionRouter> m_pClientRouter = std::make_shared<game::TGameActionRouter>();
    std::unique_ptr<TEditMinimapMarkerDialogController> m_pDialog;
};

TEST_F(TMinimapMarkersLiveTest, TheServersFlagShowsOnTheMinimapAndTheContextMenuCreatesAndEditsMarkers)
{
    const TWorldMapCoordinate flagged = area().fieldAtPixel(30, 40);
    // After the coordinate come the symbol number 3 and the text, which are the two values
    // expected back from the marker below.
    m_Server.sendMessages(testsupport::TWire{221}
                              .coord(static_cast<quint16>(flagged.getX()), static_cast<quint16>(flagged.getY()),
                                     static_cast<quint8>(flagged.getZ()))
                              .u8(3)
                              .str("Temple"));
    auto *pFlag = shownMarker(flagged);
    ASSERT_NE(pFlag, nullptr) << "the flag on the minimap";
    EXPECT_EQ(pFlag->getMarker().m_Description, QStringLiteral("Temple"));
    EXPECT_EQ(pFlag->getMarker().m_SymbolId, 3);

    // A right click on an empty field offers a new marker there.
    const TWorldMapCoordinate field = area().fieldAtPixel(60, 70);
    // Two pixels can lie on the same field. If they did here, the second click would meet the
    // existing flag instead of an empty field.
    ASSERT_NE(field, flagged);
    m_Panel.m_pController->onMinimapClick(60, 70, Qt::RightButton, Qt::NoModifier);
    pick("context_create_mark");
    ASSERT_TRUE(dialogShows(QString()));
    type("Cave");
    click(testsupport::visualDescendant(m_pDialog->getDialogItem(), QStringLiteral("symbolButton10")));
    // Return accepts the dialog from the keyboard; the edit further down takes the OK button, so
    // both ways of confirming are covered.
    key(Qt::Key_Return);
    auto *pCreated = shownMarker(field);
    ASSERT_NE(pCreated, nullptr) << "the new marker on the minimap";
    EXPECT_EQ(pCreated->getMarker().m_Description, QStringLiteral("Cave"));
    EXPECT_EQ(pCreated->getMarker().m_SymbolId, 10);
    EXPECT_FALSE(isShown(*m_pDialog));

    // A right click on the flag edits it: the player's text replaces the server's.
    m_Panel.m_pController->onMinimapMarkerClick(pFlag, Qt::RightButton, Qt::NoModifier);
    pick("context_edit_mark");
    ASSERT_TRUE(dialogShows(QStringLiteral("Temple")));
    type("s");
    click(part(*m_pDialog, "okButton"));
    // Polls the storage rather than shownMarker, since the flag's item already exists with its old
    // text and would satisfy that wait at once. The typed "s" is appended to "Temple", giving
    // "Temples".
    ASSERT_TRUE(waitUntil([&] {
        const auto pMarker = m_Panel.m_pMarkers->marker(flagged);
        return pMarker && pMarker->m_Description == QStringLiteral("Temples");
    }));
    const auto pEdited = m_Panel.m_pMarkers->marker(flagged);
    EXPECT_EQ(pEdited->m_SymbolId, 3);
    // The edit doesn't stamp the marker with the current time; its change time reads as 0
    // milliseconds.
    EXPECT_EQ(pEdited->m_LastModified.toMSecsSinceEpoch(), 0);
    // The flag and the new cave marker: editing replaced the entry on its field instead of adding
    // a third.
    EXPECT_EQ(m_Panel.m_pMarkers->markers().size(), 2U);
    EXPECT_TRUE(m_Server.violations().isEmpty()) << m_Server.violations().join(", ").toStdString();
}

} // namespace
