/*
 * Checks where a context menu opens, which entries and shortcut hints it offers, and what it
 * reports when it closes. The fixture puts one controller on a real, exposed window and writes its
 * close and publish signals into a single list, so that their order can be compared too. Tests
 * fill the menu through the controller, then read the entries back directly or look up the
 * laid-out rows and click at scene positions taken from them. The controller and the fixture share
 * one event filter manager, which is asked whether a menu counts as open. The placement rule is a
 * static function and is tested without a window.
 */
#include <QCursor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include "support/TIdTextsTranslation.h"
#include "support/TPointerRestore.h"
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/base/TContextMenuController.h"
#include "gamewindow/base/TContextMenuEntryItem.h"
#include "gamewindow/base/TMessageDialogController.h"
#include "input/actions/EGameActionType.h"
#include "input/TEventFilterManager.h"
#include "input/actions/TGameActionChangeContextMenuEnabled.h"
#include "input/actions/TGameActionContextMenuSeparator.h"
#include "input/actions/TGameActionCopyTextToClipboard.h"
#include "input/actions/TGameActionCreatureWithName.h"
#include "input/actions/TGameActionSimple.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "support/TLayoutWait.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

using TActions = std::vector<std::shared_ptr<input::IGameAction>>;

// Builds an action from its type number alone, so a test can also pass a number the menu has no
// text for, such as 200.
std::shared_ptr<input::IGameAction> action(int type)
{
    return std::make_shared<input::TGameActionSimple>(type);
}

/// A shown 800 x 600 window whose content item the menu may cover; ids read "<id> %1 %2".
class TContextMenuControllerTest : public ::testing::Test
{
protected:
    // A failed assertion in here makes GoogleTest skip the test body but still run TearDown, which
    // copes with a controller that was never created.
    void SetUp() override
    {
        m_Window.resize(800, 600);
        m_Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
        m_pController = TContextMenuController::createInstance(&m_Engine, m_Window.contentItem(), m_pFilters);
        ASSERT_NE(m_pController->menuItem(), nullptr);
        // The controller is its own context object, so both connections end with it and cannot
        // call into the fixture afterwards.
        QObject::connect(m_pController.get(), &TContextMenuController::publishGameAction, m_pController.get(),
                         [this](const std::shared_ptr<input::IGameAction> &published) {
                             m_Events.push_back(QStringLiteral("publish %1").arg(published->getType()));
                             // The pointer is kept as well as the type, so a test can tell whether
                             // the very action it passed in came back.
                             m_Published.push_back(published);
                         });
        QObject::connect(m_pController.get(), &TContextMenuController::contextMenuClosed, m_pController.get(),
                         [this] { m_Events.push_back(QStringLiteral("closed")); });
    }
    // Lets go of the controller while the engine and the window, members destroyed only after
    // TearDown, still exist.
    void TearDown() override
    {
        instances::ContextMenu.reset();
        m_pController.reset();
        // Objects handed to deleteLater() would wait for an event loop that no longer runs here;
        // this deletes them now, ahead of the engine.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Gives null for an index out of range, since value() then yields a null pointer and the cast
    // passes it on.
    TContextMenuEntryItem *entry(int index) const
    {
        return qobject_cast<TContextMenuEntryItem *>(m_pController->entries().value(index));
    }
    // The entries' texts in menu order, a separator standing as "-". Like hints(), it relies on
    // each entry being a TContextMenuEntryItem.
    QStringList texts() const
    {
        QStringList result;
        for (QObject *object : m_pController->entries()) {
            const auto *item = qobject_cast<TContextMenuEntryItem *>(object);
            result << (item->isSeparator() ? QStringLiteral("-") : item->text());
        }
        return result;
    }
    // Separators stay in the list, with an empty hint in the tests below, so an index here means
    // the same entry as in texts().
    QStringList hints() const
    {
        QStringList result;
        for (QObject *object : m_pController->entries()) {
            result << qobject_cast<TContextMenuEntryItem *>(object)->shortcutString();
        }
        return result;
    }
    // Walks the item tree depth first and appends each row it meets. isVisible() is the effective
    // visibility, so a row under a hidden parent is left out as well. The order is that of the
    // tree, not of the screen, which is why rows() sorts afterwards.
    static void collectRows(QQuickItem *item, QList<QQuickItem *> &rows)
    {
        for (QQuickItem *child : item->childItems()) {
            if (child->objectName() == QLatin1String("entryRow") && child->isVisible()) {
                rows << child;
            }
            collectRows(child, rows);
        }
    }
    /// The visible rows of the view, top to bottom, once the view's layouts have settled.
    QList<QQuickItem *> rows() const
    {
        QQuickItem *menu = m_pController->menuItem();
        QTest::qWaitFor([menu] { return menu->height() > 8; });
        // EXPECT is used because ASSERT returns without a value and would not compile in a
        // function that returns a list. The window is tested first, as it is dereferenced for the
        // wait.
        EXPECT_TRUE(menu->window() && testsupport::waitForLayout(*menu->window())) << "the menu was never drawn";
        QList<QQuickItem *> result;
        collectRows(menu, result);
        // Scene coordinates make rows comparable even if they have different parents, where a
        // plain y() would not be.
        std::sort(result.begin(), result.end(), [](QQuickItem *a, QQuickItem *b) {
            return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
        });
        return result;
    }
    void clickAt(const QPointF &scenePoint)
    {
        // The click goes to the window, not to an item, so whatever lies topmost at that point
        // takes it, be it a row or the shield around the menu. Fractions are rounded to whole
        // pixels.
        QTest::mouseClick(&m_Window, Qt::LeftButton, Qt::NoModifier, scenePoint.toPoint());
        QCoreApplication::processEvents();
    }
    static QPointF centreOf(const QQuickItem *item) { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)); }

    testsupport::TIdTextsTranslation m_Texts;
    // Members are destroyed in reverse order, so the window and the items in it go before the
    // engine that serves them. Keep the engine declared first.
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::shared_ptr<input::TEventFilterManager> m_pFilters = std::make_shared<input::TEventFilterManager>();
    std::shared_ptr<TContextMenuController> m_pController;
    // Holds "closed" and "publish <type>" in the order the signals came. It is not cleared between
    // menus, so a test that opens two sees the reports of both.
    QStringList m_Events;
    TActions m_Published;
};

// Each axis is decided on its own: the menu starts at the cursor, moves back by its own size if it
// would pass the far edge, and is then held at the near edge.
TEST(TContextMenuPositionTest, theMenuShouldOpenAwayFromTheFarEdgesAndStayInside)
{
    const QRect window(0, 0, 800, 600);
    struct TCase
    {
        QPoint m_Cursor;
        // Need not start at 0,0: in the last case the menu is pushed to the bounds' own corner at
        // 100,100.
        QRect m_Bounds;
        QSize m_Menu;
        QPoint m_Expected;
    };
    // At 790,590 the sums 890 and 640 pass the edges, giving 790 - 100 = 690 and 590 - 50 = 540.
    // The next two cases pin the switch: 699 + 100 = 799 equals QRect::right() and stays, 700 +
    // 100 = 800 turns back to 600. For the tall menu 580 - 700 = -120 is raised to 0.
    const TCase cases[] = {
        {{300, 200}, window, {100, 50}, {300, 200}},
        {{790, 590}, window, {100, 50}, {690, 540}},    // bottom right: up and to the left
        {{699, 549}, window, {100, 50}, {699, 549}},    // ends on the last pixel column and row
        {{700, 550}, window, {100, 50}, {600, 500}},
        {{20, 580}, window, {100, 700}, {20, 0}},       // taller than the window: top edge
        {{90, 95}, QRect(100, 100, 400, 300), {50, 20}, {100, 100}}, // top left: pushed inside
    };
    for (const TCase &c : cases) {
        EXPECT_EQ(TContextMenuController::menuPosition(c.m_Cursor, c.m_Bounds, c.m_Menu), c.m_Expected)
            << c.m_Cursor.x() << "," << c.m_Cursor.y();
    }
}

TEST_F(TContextMenuControllerTest, aMenuShownNearTheBottomRightCornerShouldOpenUpAndLeftOfTheMouse)
{
    // QCursor::setPos moves the pointer of the whole desktop, so this object lives to the end of
    // the test, early returns by ASSERT included.
    const velmo::testsupport::TPointerRestore restorePointer;
    // The menu opens at the pointer: it must stand there before the menu is asked for. The
    // window may still be settling on the display, so its place is taken anew on each try.
    ASSERT_TRUE(QTest::qWaitFor([this] {
        QCursor::setPos(m_Window.mapToGlobal(QPoint(790, 590)));
        return m_Window.mapFromGlobal(QCursor::pos()) == QPoint(790, 590);
    })) << "the pointer stays at " << m_Window.mapFromGlobal(QCursor::pos()).x() << ","
        << m_Window.mapFromGlobal(QCursor::pos()).y();
    m_pController->addEntry(QStringLiteral("A long entry text"));
    m_pController->showContextMenu();
    QQuickItem *menu = m_pController->menuItem();
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->height() > 8; }));
    // Only 10 pixels are left to the right and below the pointer, so the menu turns back on both
    // axes. Its size is known only after layout, hence the wait above and an expectation computed
    // from the actual width and height.
    EXPECT_EQ(menu->mapToScene(QPointF()), QPointF(790 - qRound(menu->width()), 590 - qRound(menu->height())));
    EXPECT_TRUE(m_pController->isMouseShieldVisible());
    EXPECT_TRUE(m_pFilters->isContextMenuOpen());
}

TEST_F(TContextMenuControllerTest, entriesShouldHintTheModifierClickThatDoesTheSame)
{
    auto look = action(input::GameActionTypeLook);
    auto use = action(input::GameActionTypeUse);
    auto attack = action(input::GameActionTypeAttack);
    // The three lists hold the action types bound to Shift, Ctrl and Alt. Look is 9 and use is 3,
    // so they get the Shift and Ctrl hints; attack is in no list and stays without one.
    m_pController->showContextMenuWithModifierHints(
        {look, use, std::make_shared<input::TGameActionContextMenuSeparator>(), attack}, {9}, {3}, {});
    EXPECT_EQ(texts(), (QStringList{"context_look %1 %2", "context_use %1 %2", "-", "context_attack %1 %2"}));
    EXPECT_EQ(hints(), (QStringList{"context_keymodifier_shift %1 %2", "context_keymodifier_ctrl %1 %2", "", ""}));
    // One action bound to two modifiers shows the last of Shift, Ctrl, Alt.
    m_pController->showContextMenuWithModifierHints({attack, look}, {26}, {26, 9}, {});
    // Attack (26) is in both lists and shows Ctrl, the later one. Look (9) stands second in the
    // Ctrl list and gets no hint, because that modifier already went to the attack entry ahead of
    // it.
    EXPECT_EQ(hints(), (QStringList{"context_keymodifier_ctrl %1 %2", ""}));
    // A listed type that the menu does not offer is passed over: 99 has no entry, so Alt goes to
    // 26, and it replaces the Shift hint.
    m_pController->showContextMenuWithModifierHints({attack}, {26}, {}, {99, 26});
    EXPECT_EQ(hints(), QStringList{"context_keymodifier_alt %1 %2"});
}

TEST_F(TContextMenuControllerTest, theHintsShouldComeFromTheLeftClickBindingsOfTheLocation)
{
    auto mapper = std::make_shared<input::TMouseInputToGameActionMapper>();
    // The bindings name Shift for 9 and Ctrl for 3, while the menu below lists use (3) before look
    // (9). The expected hints therefore come out in the reverse order, which shows that they are
    // matched by action type and not by position.
    mapper->addControlScheme(0, {{0, 1, Qt::ShiftModifier, {9}}, {0, 1, Qt::ControlModifier, {3}}});
    m_pController->showContextMenuForGameActions({action(input::GameActionTypeUse), action(input::GameActionTypeLook)},
                                                 input::MouseInputLocationWorldMap, mapper);
    EXPECT_EQ(hints(), (QStringList{"context_keymodifier_ctrl %1 %2", "context_keymodifier_shift %1 %2"}));
}

TEST_F(TContextMenuControllerTest, entryTextsShouldCarryNamesAndNameUnknownActions)
{
    // Four actions give three entries. The name fills %1 and leaves %2 as it is; the second
    // inspect action has the same type but carries no name, so it is the one dropped.
    m_pController->showContextMenuWithModifierHints(
        {std::make_shared<input::TGameActionCreatureWithName>(input::GameActionTypeInspectPlayerMode4, 7, "Bob"),
         action(200), action(input::GameActionTypeInspectPlayerMode4), action(input::GameActionTypeCopyCreatureNameToClipboard)},
        {}, {}, {});
    // A naming type without its name cannot be shown and is left out; the menu still opens.
    EXPECT_EQ(texts(), (QStringList{"context_inspect_player Bob %2", "Unknown Game Action (200)",
                                    "context_copy_name %1 %2"}));
    EXPECT_TRUE(m_pController->isMouseShieldVisible());
}

TEST_F(TContextMenuControllerTest, choosingAnEntryShouldCloseTheMenuThenPublishItsAction)
{
    auto use = action(input::GameActionTypeUse);
    m_pController->showContextMenuWithModifierHints({use}, {}, {}, {});
    ASSERT_TRUE(m_pFilters->isContextMenuOpen());
    const QList<QQuickItem *> shown = rows();
    ASSERT_EQ(shown.size(), 1);
    clickAt(centreOf(shown.front()));
    // The close must come first, so that whoever handles the action finds the menu already gone.
    // The 3 is the type of the use action.
    EXPECT_EQ(m_Events, (QStringList{"closed", "publish 3"}));
    // Compares shared pointers, so an equal copy of the action would not pass.
    EXPECT_EQ(m_Published.front(), use);
    EXPECT_FALSE(m_pController->isMouseShieldVisible());
    EXPECT_FALSE(m_pFilters->isContextMenuOpen());
    EXPECT_EQ(m_pController->entries().size(), 1); // kept until the next menu
}

TEST_F(TContextMenuControllerTest, aClickBesideTheMenuOrEscapeShouldCloseItWithoutAction)
{
    m_pController->showContextMenuWithModifierHints({action(input::GameActionTypeUse)}, {}, {}, {});
    clickAt(QPointF(5, 400));
    EXPECT_EQ(m_Events, QStringList{"closed"});
    // The click above closed the first menu, so Escape needs a new one; its report is added to the
    // first, which makes two.
    m_pController->showContextMenuWithModifierHints({action(input::GameActionTypeUse)}, {}, {}, {});
    QTest::keyClick(&m_Window, Qt::Key_Escape);
    EXPECT_EQ(m_Events, (QStringList{"closed", "closed"}));
    EXPECT_TRUE(m_Published.empty());
    EXPECT_FALSE(m_pFilters->isContextMenuOpen());
}

TEST_F(TContextMenuControllerTest, switchedOffMenusShouldNotOpen)
{
    m_pController->handleGameAction(std::make_shared<input::TGameActionChangeContextMenuEnabled>(0));
    m_pController->showContextMenuWithModifierHints({action(input::GameActionTypeLook)}, {}, {}, {});
    EXPECT_FALSE(m_pController->isMouseShieldVisible());
    EXPECT_FALSE(m_pFilters->isContextMenuOpen());
    // Switching menus on again and repeating the same request shows that it was the switch that
    // kept the menu shut before, not the request itself.
    m_pController->handleGameAction(std::make_shared<input::TGameActionChangeContextMenuEnabled>(1));
    m_pController->showContextMenuWithModifierHints({action(input::GameActionTypeLook)}, {}, {}, {});
    EXPECT_TRUE(m_pController->isMouseShieldVisible());
}

TEST_F(TContextMenuControllerTest, aDialogShownShouldCloseAnOpenMenu)
{
    m_pController->showContextMenuWithModifierHints({action(input::GameActionTypeLook)}, {}, {}, {});
    // The dialog is given the engine and the window's content item but no reference to the menu,
    // and must still close it. Being a local, it is gone before TearDown releases the controller.
    TMessageDialogController dialog(&m_Engine, m_Window.contentItem());
    dialog.showMessage(QStringLiteral("caption"), QStringLiteral("text"), TMessageDialogController::okButtons());
    EXPECT_FALSE(m_pController->isMouseShieldVisible());
    EXPECT_EQ(m_Events, QStringList{"closed"});
}

TEST_F(TContextMenuControllerTest, rowsShouldBeSixteenHighAndAsWideAsTheWidestUntilTheListEmpties)
{
    m_pController->addEntry(QStringLiteral("Short"));
    m_pController->addSeparator();
    m_pController->addEntry(QStringLiteral("A much, much longer entry text"), QStringLiteral("Ctrl"));
    m_pController->showContextMenu();
    QList<QQuickItem *> shown = rows();
    // Three entries but two rows: the separator is not among the items collected as "entryRow".
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0]->height(), 16);
    EXPECT_EQ(shown[1]->height(), 16);
    EXPECT_EQ(shown[0]->width(), shown[1]->width());
    const qreal wideMenu = m_pController->menuItem()->width();
    EXPECT_EQ(wideMenu, shown[1]->width() + 8);

    // Without this the long entry would still be in the list and would keep the menu wide.
    m_pController->clearEntries();
    m_pController->addEntry(QStringLiteral("Short"));
    m_pController->showContextMenu();
    // The width follows with a later layout pass, so it is polled instead of read right after the
    // menu is shown.
    EXPECT_TRUE(QTest::qWaitFor([this, wideMenu] { return m_pController->menuItem()->width() < wideMenu; }));
}

TEST_F(TContextMenuControllerTest, aCheckableRowShouldReportToggledThenTriggeredAndSeparatorsNothing)
{
    TContextMenuEntryItem *checked = m_pController->addEntry(QStringLiteral("Show groups"));
    checked->setCheckable(true);
    checked->setChecked(true);
    m_pController->addSeparator();
    m_pController->addEntry(QStringLiteral("Other"));
    m_pController->showContextMenu();
    QStringList reports;
    // Connected only after setChecked(true), so the set-up itself leaves no report in the list.
    QObject::connect(checked, &TContextMenuEntryItem::toggled, checked,
                     [&reports](bool on) { reports << QStringLiteral("toggled %1").arg(on ? "true" : "false"); });
    QObject::connect(checked, &TContextMenuEntryItem::triggered, checked, [&reports] { reports << "triggered"; });
    const QList<QQuickItem *> shown = rows();
    ASSERT_EQ(shown.size(), 2);
    // Between the two rows lies the separator: the click reaches the shield and only closes.
    const QPointF between((centreOf(shown[0]).x()), (shown[0]->mapToScene(QPointF(0, 16)).y() +
                                                      shown[1]->mapToScene(QPointF()).y()) / 2);
    // The point is halfway between the bottom of the first row, 16 below its top, and the top of
    // the second: with tops at 100 and 124 it would be (116 + 124) / 2 = 120.
    clickAt(between);
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_EQ(m_Events, QStringList{"closed"});
    // Closing keeps the entries, so the menu can be shown again without filling it and the rows
    // found earlier still serve.
    m_pController->showContextMenu();
    // Four pixels from the right end and halfway down the 16-pixel row: the whole width must take
    // the click, not just the text.
    clickAt(shown[0]->mapToScene(QPointF(shown[0]->width() - 4, 8)));
    // The entry started checked, so the click reports the new state, false, and reports it before
    // the trigger.
    EXPECT_EQ(reports, (QStringList{"toggled false", "triggered"}));
}

TEST_F(TContextMenuControllerTest, theEditMenuShouldOfferWhatTheTextInputAllows)
{
    QQmlComponent component(&m_Engine);
    component.setData("import QtQuick 2.5\nTextInput { text: \"secret words\"; property bool hasSelection: selectedText.length > 0 }", QUrl());
    // create() passes ownership to the caller and returns null if the QML does not compile, which
    // the next line catches. As a local, the input is gone before the engine.
    std::unique_ptr<QObject> input(component.create());
    ASSERT_NE(input, nullptr);
    // Selects characters 0 to 5, "secret". The call goes by name because the C++ class behind
    // TextInput is not public.
    const auto select = [&input] { QMetaObject::invokeMethod(input.get(), "select", Q_ARG(int, 0), Q_ARG(int, 6)); };
    struct TCase
    {
        const char *m_Label;
        bool m_ReadOnly;
        int m_EchoMode;
        QStringList m_Texts;
    };
    const QString cut = "cut_text %1 %2", copy = "copy_text %1 %2", del = "delete_text %1 %2",
                  all = "select_all_text %1 %2";
    // Read-only drops what would change the text, cut and delete; a password field drops what
    // would reveal it, cut and copy. A separator stands only between groups that have entries, so
    // read-only has one and not two in a row.
    const TCase cases[] = {
        {"editable", false, 0, {cut, copy, "-", del, "-", all}},
        {"read-only", true, 0, {copy, "-", all}},
        {"password", false, 2, {del, "-", all}},
    };
    for (const TCase &c : cases) {
        input->setProperty("readOnly", c.m_ReadOnly);
        input->setProperty("echoMode", c.m_EchoMode);
        select(); // a change of either drops the selection
        m_pController->showContextMenuForTextInputQmlItem(input.get());
        // Paste shows only while the clipboard holds text; it is not what this checks.
        EXPECT_EQ(texts().filter(QRegularExpression("^(?!paste_text)")), c.m_Texts) << c.m_Label;
    }
    // The loop ends in password mode, where there is no cut entry. Both properties go back first
    // and the selection is made last, since changing them drops it.
    input->setProperty("readOnly", false);
    input->setProperty("echoMode", 0);
    select();
    m_pController->showContextMenuForTextInputQmlItem(input.get());
    // Emits the signal directly, with no click on a row, so this checks the handler behind the
    // entry and needs no layout. Index 0 is cut because an editable field lists it first.
    Q_EMIT entry(0)->triggered(); // cut
    ASSERT_EQ(m_Published.size(), 1u);
    // Cut does not write the clipboard itself here: it publishes a copy action carrying the
    // selected text and removes that text from the input. The type is checked before the
    // static_cast below relies on it.
    EXPECT_EQ(m_Published.front()->getType(), input::GameActionTypeCopyTextToClipboard);
    EXPECT_EQ(static_cast<input::TGameActionCopyTextToClipboard &>(*m_Published.front()).getText(), "secret");
    // Six of the twelve characters are removed, so the space that followed "secret" stays at the
    // front.
    EXPECT_EQ(input->property("text").toString(), QStringLiteral(" words"));
    EXPECT_FALSE(input->property("hasSelection").toBool());
}

} // namespace
