/*
 * Plays a prey dialog session from end to end: raw server messages go in through a test game
 * server, clicks and keys go to a real window, and the bytes the client sends back and the items
 * on screen are checked. The fixture joins the dialog controller, the client's action router and
 * the session, so an action put into the internal router can open the dialog, and a click in the
 * dialog can travel back to the server. Screen updates and network traffic arrive some time after
 * their cause, so the tests poll with waitUntil before they look at items. Login data has to be in
 * before the dialog is opened and its slots are searched.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <QCursor>
#include <QQmlComponent>
#include <QQmlContext>
#include <QSignalSpy>
#include "TLiveDialogTestFixture.h"
#include "support/VisualDescendant.h"
#include "support/TLayoutWait.h"
#include "support/TWire.h"
#include "assetgenerator/TSyntheticAppearanceCatalogue.h"
#include "game/TGameActionRouter.h"
#include "game/TInternalGameActionRouter.h"
#include "gamewindow/base/TContextMenuController.h"
#include "gamewindow/base/TMessageDialogController.h"
#include "gamewindow/prey/TPreyDialogController.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
#include "input/TEventFilterManager.h"
#include "velmoshared/RootContextPropertyNames.h"
#include "prey/PreyTypes.h"
#include "prey/TPreyData.h"
#include "prey/TPreyStorage.h"
using namespace velmo;
using namespace velmo::gamewindow;
using testsupport::TTestGameServer;
using testsupport::TWire;
using testsupport::waitUntil;

namespace {

/// The prey dialog of a session logged in to the test game server, opened as the prey widget
/// opens it: by action 67 on the client's router.
class TPreyDialogLiveTest : public testsupport::TLiveDialogTestFixture
{
protected:
    void SetUp() override
    {
        // The lines below use the options, engine, window and session of the base fixture, so its
        // set-up goes first and its tear-down last.
        TLiveDialogTestFixture::SetUp();
        drawGeneratedSprites();
        m_pDialog = std::make_unique<TPreyDialogController>(m_pOptions, &m_Engine, m_Window.contentItem());
        // Joins the client's router with the session's; TearDown undoes exactly this pair.
        m_pClientRouter->linkWithRouter(m_pSession->getGameActionRouter());
        game::TInternalGameActionRouter *pRouter = m_pClientRouter->getInternalRouter().get();
        // The two connections make a loop: what the dialog publishes enters the internal router,
        // and what that router publishes comes back to the dialog. The second one is what lets a
        // show action open the dialog in the tests.
        QObject::connect(m_pDialog.get(), &TPreyDialogController::publishGameAction, pRouter,
                         &game::TInternalGameActionRouter::handleGameActionInternal);
        QObject::connect(pRouter, &game::TInternalGameActionRouter::publishGameActionInternal, m_pDialog.get(),
                         &TPreyDialogController::handleGameAction);
        m_pDialog->connectToGameSession(m_pSession);
    }
    void TearDown() override
    {
        // Unlinking needs the session, so it happens before the base fixture is torn down.
        m_pClientRouter->unlinkFromRouter(m_pSession->getGameActionRouter());
        // The dialog was built on the fixture's engine and window item, so it has to go while both
        // still exist.
        m_pDialog.reset();
        TLiveDialogTestFixture::TearDown();
    }

    /// The slot views, left to right.
    std::vector<QQuickItem *> slotViews() const
    {
        // Without a dialog item the result is empty instead of a crash, so a wait may ask for the
        // number of views before the dialog has been made.
        QQuickItem *pView = m_pDialog->getDialogItem();
        if (!pView) {
            return {};
        }
        auto views = testsupport::visualDescendants(pView, QStringLiteral("preyView"));
        // Sorting by scene position ties index 0 to the leftmost slot, whatever order the search
        // returns.
        std::sort(views.begin(), views.end(), [](QQuickItem *a, QQuickItem *b) {
            return a->mapToScene(QPointF()).x() < b->mapToScene(QPointF()).x();
        });
        return views;
    }
    // Looks up a named item inside one slot view. A slot number past the last view gives null
    // rather than an access out of range, and a failed lookup records a test failure but still
    // returns, so the caller receives the null pointer.
    QQuickItem *inSlot(std::size_t slot, const char *name) const
    {
        const auto views = slotViews();
        QQuickItem *pItem =
            slot < views.size() ? testsupport::visualDescendant(views[slot], QString::fromLatin1(name)) : nullptr;
        EXPECT_NE(pItem, nullptr) << name;
        return pItem;
    }
    // Answers a question with Return and waits until it has gone, so that the next click does not
    // meet an open question. ASSERT_TRUE leaves only this helper: after a failure here the calling
    // test still runs on to its next check.
    void confirm(TMessageDialogController *pQuestion)
    {
        ASSERT_TRUE(waitUntil([&] { return isShown(*pQuestion); }));
        key(Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] { return !isShown(*pQuestion); }));
    }

    /// Slot 0 offers two creatures, slot 1 hunts with bonus type 1, slot 2 can be unlocked in the
    /// store only.
    static QByteArray threeSlots()
    {
        // One appearance id serves every creature in these messages; they differ by name.
        const quint16 torch = tools::TSyntheticAppearanceCatalogue::AnimatedObject;
        // Three messages joined into one block. Each starts with 232, the slot and its state, here
        // 3, 2 and 0, and the state decides which fields follow, so the three differ in length and
        // a field cannot be moved from one to another.
        return TWire{232}
            .u8(0)
            .u8(3)
            .u8(2)
            .str("living torch")
            .u16(0)
            .u16(torch)
            .str("fire <b>imp</b>")
            .u16(0)
            .u16(torch)
            .u16(30)
            .bytes(TWire{232}.u8(1).u8(2).str("cave rat").u16(0).u16(torch).u8(1).u16(20).u8(3).u16(3600).u16(30))
            .bytes(TWire{232}.u8(2).u8(0).u8(1).u16(0));
    }

    // Made together with the fixture, so it exists when SetUp takes its internal router.
    std::shared_ptr<game::TGameActionRouter> m_pClientRouter = std::make_shared<game::TGameActionRouter>();
    std::unique_ptr<TPreyDialogController> m_pDialog;
};

// Follows one visit to the dialog: login, opening, a choice, two rerolls, an unlock and closing.
// Each click is matched with the exact bytes the server receives, so the steps have to stay in
// this order.
TEST_F(TPreyDialogLiveTest, ChoosingRerollingAndUnlockingReachTheServer)
{
    // The player has reached the main land, owns 3 bonus rerolls and enough gold.
    const QByteArray login = TWire{}
                                 .bytes(threeSlots())
                                 .bytes(TWire{233}.u32(1500))
                                 .bytes(TWire{159}.u8(1).u32(0).u8(1).u8(1).u16(0))
                                 .bytes(TWire{238}.u8(10).u64(3))
                                 .bytes(TWire{238}.u8(0).u64(100000));
    logIn(TTestGameServer::loginSuccessMessage() + login);
    // Both the slots and the balance must have arrived, as the reroll button is used further down;
    // the "3" comes from the 238 message with number 10.
    ASSERT_TRUE(waitUntil([&] { return m_pDialog->preyList().size() == 3 && m_pDialog->bonusRerolls() == "3"; }));

    m_pClientRouter->getInternalRouter()->handleGameActionInternal(
        std::make_shared<input::TGameActionSimple>(input::GameActionTypeShowPrey));
    ASSERT_TRUE(waitUntil([&] { return isShown(*m_pDialog) && slotViews().size() == 3; }));
    // Opening makes the client ask with 237 for the numbers 0, 1 and 10, in this order. The login
    // answered two of them beforehand in its 238 messages: 0 with 100000 and 10 with 3.
    EXPECT_EQ(nextClientMessage(237), QByteArray(TWire{237}.u8(0)));
    EXPECT_EQ(nextClientMessage(237), QByteArray(TWire{237}.u8(1)));
    EXPECT_EQ(nextClientMessage(237), QByteArray(TWire{237}.u8(10)));
    // A picture is saved only when the environment names a directory; the layout has to settle
    // first or the picture would show a half-built dialog.
    if (!qEnvironmentVariableIsEmpty("VELMO_SCREENSHOT_DIR")) {
        ASSERT_TRUE(testsupport::waitForLayout(m_Window));
        m_Window.grabWindow().save(qEnvironmentVariable("VELMO_SCREENSHOT_DIR") + "/prey-dialog.png");
    }

    // Choose the second creature of slot 0.
    QQuickItem *pGrid = inSlot(0, "preyMonsterGridSelection");
    const QString entry = QStringLiteral("preyMonsterGridEntry");
    // The entries are made by the view, so they are counted until both exist; taking the second
    // one too early would fail.
    ASSERT_TRUE(waitUntil([&] { return testsupport::visualDescendants(pGrid, entry).size() == 2; }));
    auto entries = testsupport::visualDescendants(pGrid, entry);
    // The position relative to the parent is enough to order two entries of the same grid.
    std::sort(entries.begin(), entries.end(), [](QQuickItem *a, QQuickItem *b) { return a->x() < b->x(); });
    click(entries.at(1));
    click(inSlot(0, "confirmSelection"));
    // The bytes after 235 are the slot, the kind of request and, for a choice, the index counted
    // from 0: the second creature is 1. The rerolls below use the kinds 1 for the bonus and 0 for
    // the list, and carry no index.
    EXPECT_EQ(nextClientMessage(235), QByteArray(TWire{235}.u8(0).u8(2).u8(1)));

    // A new bonus for slot 1, then a new list for it, each after its question.
    click(inSlot(1, "bonusRerollButton"));
    confirm(m_pDialog->bonusRerollConfirmation());
    EXPECT_EQ(nextClientMessage(235), QByteArray(TWire{235}.u8(1).u8(1)));
    click(inSlot(1, "listRerollButton"));
    confirm(m_pDialog->listRerollConfirmation());
    EXPECT_EQ(nextClientMessage(235), QByteArray(TWire{235}.u8(1).u8(0)));

    // The locked slot leads to the store's page of the permanent unlock.
    click(inSlot(2, "unlockPermanentlyButton"));
    // The 7 is the service type that the permanent unlock hands to the store action.
    EXPECT_EQ(nextClientMessage(250), QByteArray(TWire{250}.u8(7).str("")));

    // Escape closes the dialog.
    key(Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !isShown(*m_pDialog); }));
}

/// The explanation lines of the slot that are shown.
QStringList shownDescriptionLines(QQuickItem *pSlotView)
{
    QStringList shown;
    // Returns the object names of the visible children. In Qt Quick isVisible also takes the
    // parents into account, so lines inside a hidden description count as not shown. A slot
    // without a description view gives an empty list.
    QQuickItem *pLines = testsupport::visualDescendant(pSlotView, QStringLiteral("descriptionView"));
    for (QQuickItem *pLine : pLines ? pLines->childItems() : QList<QQuickItem *>()) {
        if (pLine->isVisible()) {
            shown << pLine->objectName();
        }
    }
    return shown;
}

// Opens the dialog from a context menu at six places and leaves the pointer where the menu entry
// was clicked, while the slots appear and move beneath it. Each pass has to end with the dialog
// hidden and the slots locked, because the next one starts from there.
TEST_F(TPreyDialogLiveTest, OpenedFromAMenuUnderAStillPointerTheDialogExplainsNothingItIsNotPointedAt)
{
    const auto locked = [](quint8 slot) { return TWire{232}.u8(slot).u8(0).u8(1).u16(0); };
    // The server sends the slots when the dialog opens.
    const QByteArray slots = threeSlots();
    // All three slots are locked at login, so the creature lists come in only after the dialog is
    // open.
    logIn(TTestGameServer::loginSuccessMessage() + QByteArray(locked(0)) + QByteArray(locked(1)) +
          QByteArray(locked(2)) + QByteArray(TWire{159}.u8(1).u32(0).u8(1).u8(1).u16(0)));
    ASSERT_TRUE(waitUntil([&] { return m_pSession->getPreyStorage()->isPreyDataComplete(); }));
    // The client's size at its first start; the menu of the own character.
    m_Window.resize(800, 600);
    // The resize takes effect later; the menu positions below are meant for a window 800 wide.
    ASSERT_TRUE(waitUntil([&] { return m_Window.contentItem()->width() == 800; }));
    auto pMenu = TContextMenuController::createInstance(&m_Engine, m_Window.contentItem(),
                                                        std::make_shared<input::TEventFilterManager>());
    // The menu's action takes the same way through the internal router as in the other test. With
    // the dialog as context object the connection ends when the dialog is destroyed.
    QObject::connect(pMenu.get(), &TContextMenuController::publishGameAction, m_pDialog.get(),
                     [this](std::shared_ptr<input::IGameAction> pAction) {
                         m_pClientRouter->getInternalRouter()->handleGameActionInternal(pAction);
                     });

    // Where the menu leaves the pointer: its entry lies about the middle of the window, where the
    // dialog first shows, and places around it.
    for (const QPoint rightClick : {QPoint(330, 290), QPoint(100, 80), QPoint(200, 330), QPoint(430, 380),
                                    QPoint(560, 300), QPoint(250, 190)}) {
        SCOPED_TRACE(testing::Message() << "menu at " << rightClick.x() << ", " << rightClick.y());
        // Setting the cursor and sending a move event keeps the pointer position known to the
        // platform and the last one the window heard of in agreement.
        QCursor::setPos(m_Window.mapToGlobal(rightClick));
        QTest::mouseMove(&m_Window, rightClick);
        // The menu gets a single action, so its first row is the entry that opens the dialog.
        pMenu->showContextMenuWithModifierHints(
            {std::make_shared<input::TGameActionSimple>(input::GameActionTypeShowPrey)}, {}, {}, {});
        QQuickItem *pEntry = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            // The row is looked up again on each poll, so no pointer from an earlier poll is used.
            // It counts only with a height, because its centre is clicked next.
            const auto rows = testsupport::visualDescendants(pMenu->menuItem(), QStringLiteral("entryRow"));
            pEntry = rows.empty() ? nullptr : rows.front();
            return pEntry && pEntry->isVisible() && pEntry->height() > 0;
        })) << "no menu entry";
        ASSERT_TRUE(testsupport::waitForLayout(m_Window));
        // Taken after the layout has settled; from here on this is where the pointer rests, not at
        // the place of the right click.
        const QPoint chosen = pEntry->mapToScene(QPointF(pEntry->width() / 2, pEntry->height() / 2)).toPoint();
        QCursor::setPos(m_Window.mapToGlobal(chosen));
        QTest::mouseMove(&m_Window, chosen);
        QTest::mouseClick(&m_Window, Qt::LeftButton, Qt::NoModifier, chosen);

        // The pointer stays where the menu left it while the dialog is made and the server's
        // slots come in, are laid out and centred.
        ASSERT_TRUE(waitUntil([&] { return isShown(*m_pDialog) && slotViews().size() == 3; }));
        // Sent only after the dialog shows its three locked slots, so their content changes under
        // the resting pointer.
        m_Server.sendMessages(slots);
        // Two entries in slot 0 prove that the new list has reached the view. The grid item itself
        // must be found from the first poll on, since inSlot records a failure whenever it is
        // missing.
        ASSERT_TRUE(waitUntil([&] {
            return testsupport::visualDescendants(inSlot(0, "preyMonsterGridSelection"),
                                                  QStringLiteral("preyMonsterGridEntry"))
                       .size() == 2;
        })) << "the server's slots did not come";
        QQuickItem *pView = m_pDialog->getDialogItem();
        // The full dialog is 691 wide, so more than 600 means its slot views are laid out. In the
        // window of 800 it is then centred at 109 / 2 = 54.5, rounded down to 54.
        ASSERT_TRUE(waitUntil([&] {
            return pView->width() > 600 && pView->x() == std::floor((m_Window.width() - pView->width()) / 2);
        })) << "not centred";
        ASSERT_TRUE(testsupport::waitForLayout(m_Window));
        if (!qEnvironmentVariableIsEmpty("VELMO_SCREENSHOT_DIR")) {
            m_Window.grabWindow().save(QStringLiteral("%1/prey-dialog-from-menu-%2-%3.png")
                                           .arg(qEnvironmentVariable("VELMO_SCREENSHOT_DIR"))
                                           .arg(rightClick.x())
                                           .arg(rightClick.y()));
        }
        for (QQuickItem *pSlot : slotViews()) {
            // The point is mapped into the slot's own coordinates, which is what contains expects.
            const bool pointedAt = pSlot->contains(pSlot->mapFromScene(QPointF(chosen)));
            const QStringList shown = shownDescriptionLines(pSlot);
            // Only the slot under the pointer may explain something, and one thing at most.
            EXPECT_LE(shown.size(), pointedAt ? 1 : 0)
                << "slot at " << pSlot->mapToScene(QPointF()).x() << ": " << shown.join(QLatin1Char(' ')).toStdString();
        }
        // The player moves the mouse off the dialog: no slot explains anything.
        QTest::mouseMove(&m_Window, QPoint(4, 4));
        // The point (4, 4) lies left of the dialog, which starts at x 54; the wait lets the
        // explanations disappear before they are read.
        ASSERT_TRUE(testsupport::waitForLayout(m_Window));
        for (QQuickItem *pSlot : slotViews()) {
            EXPECT_TRUE(shownDescriptionLines(pSlot).isEmpty())
                << "with the mouse beside the dialog: " << shownDescriptionLines(pSlot).join(QLatin1Char(' ')).toStdString();
        }
        key(Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return !isShown(*m_pDialog); }));
        // Slot 2 is locked in both sets of messages, so only slots 0 and 1 have to be put back for
        // the next pass.
        m_Server.sendMessages(QByteArray(locked(0)) + QByteArray(locked(1)));
        ASSERT_TRUE(waitUntil([&] {
            return m_pSession->getPreyStorage()->getPreyData().front()->getState() == prey::STATE_LOCKED;
        })) << "the slots were not locked again";
    }
    pMenu.reset();
}

// Checks the measures of the dialog and its keys with no slot hunting or offering a list: two are
// inactive and the third is locked.
TEST_F(TPreyDialogLiveTest, TheDialogHoldsThreeSlotViewsSideBySideAndOnlyEscapeClosesIt)
{
    const QByteArray login = TWire{232}
                                 .u8(0)
                                 .u8(1)
                                 .u16(0)
                                 .bytes(TWire{232}.u8(1).u8(1).u16(0))
                                 .bytes(TWire{232}.u8(2).u8(0).u8(0).u16(0))
                                 .bytes(TWire{159}.u8(0).u32(0).u8(1).u8(1).u16(0));
    logIn(TTestGameServer::loginSuccessMessage() + login);
    ASSERT_TRUE(waitUntil([&] { return m_pSession->getPreyStorage()->isPreyDataComplete(); }));
    // Opened directly on the controller, so this test does not depend on the router.
    m_pDialog->showDialog();
    ASSERT_TRUE(waitUntil([&] { return isShown(*m_pDialog) && slotViews().size() == 3; }));
    // 213 each, 10 between, 16 at each side.
    EXPECT_TRUE(waitUntil([&] { return m_pDialog->getDialogItem()->width() == 3 * 213 + 2 * 10 + 2 * 16; }))
        << m_pDialog->getDialogItem()->width();
    const auto views = slotViews();
    // Left edge to left edge is one view and one gap, 223.
    EXPECT_EQ(views[1]->mapToScene(QPointF()).x() - views[0]->mapToScene(QPointF()).x(), 213 + 10);
    // Centred once its slot views are laid out.
    QQuickItem *pView = m_pDialog->getDialogItem();
    // Polled because the position follows the size; the halves are rounded down to whole pixels in
    // both directions.
    EXPECT_TRUE(waitUntil([&] {
        return pView->x() == std::floor((m_Window.width() - pView->width()) / 2)
               && pView->y() == std::floor((m_Window.height() - pView->height()) / 2);
    })) << pView->x() << ", " << pView->y() << " in " << m_Window.width() << " x " << m_Window.height();

    // Return answers the reroll questions, but in the dialog itself it must leave everything open,
    // as must Enter and Tab.
    for (const int pressed : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Tab)}) {
        key(pressed);
        EXPECT_TRUE(isShown(*m_pDialog)) << pressed;
    }
    // Created after the other keys, so the one expected signal belongs to Escape.
    QSignalSpy closed(m_pDialog.get(), &TPreyDialogController::dialogClosed);
    key(Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !isShown(*m_pDialog); }));
    EXPECT_EQ(closed.size(), 1);
}

// Loads the QML on its own, to show that its bindings have fallbacks when no controller is there.
TEST_F(TPreyDialogLiveTest, WithoutAControllerTheDialogShowsNoSlotsAndUnknownBalances)
{
    QQmlComponent component(&m_Engine, QUrl(QStringLiteral("qrc:/qml/PreyDialog.qml")));
    // A failed load or a root that is not an item gives null, and the component's error text then
    // explains the failure.
    std::unique_ptr<QQuickItem> pView(qobject_cast<QQuickItem *>(component.create()));
    ASSERT_NE(pView, nullptr) << component.errorString().toStdString();
    // This sets the visual parent only; the unique_ptr remains the owner and deletes the item.
    pView->setParentItem(m_Window.contentItem());
    pView->setVisible(true);
    EXPECT_TRUE(testsupport::visualDescendants(pView.get(), QStringLiteral("preyView")).empty());
    auto *pGold = pView->findChild<QQuickItem *>(QStringLiteral("goldBalance"));
    ASSERT_NE(pGold, nullptr);
    // The two balances have different fallbacks: a translated text for gold and a plain dash for
    // the rerolls.
    EXPECT_EQ(pGold->property("balance").toString(), qtTrId("dummy_unknown"));
    auto *pRerolls = pView->findChild<QQuickItem *>(QStringLiteral("bonusRerollBalance"));
    ASSERT_NE(pRerolls, nullptr);
    EXPECT_EQ(pRerolls->property("balance").toString(), QStringLiteral("-"));
    // Nothing to call: the buttons do nothing.
    click(pView->findChild<QQuickItem *>(QStringLiteral("getMoreBonusRerollsButton")));
    click(pView->findChild<QQuickItem *>(QStringLiteral("closeButton")));
    // Closing is the controller's work, so without one the close button leaves the view visible.
    EXPECT_TRUE(pView->isVisible());
}

} // namespace
