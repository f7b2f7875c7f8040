/*
 * Drives an event filter manager through the player's situations and checks which of its five
 * filters are installed and what then happens to key presses, a mouse press and hotkey signals. A
 * table gives the expected filters for each situation; the other tests send events to a receiving
 * object and count what gets through to it and to the fake handlers. The fixture owns those fakes
 * and hands them to the manager by pointer, while each test creates its own manager.
 */
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QKeyEvent>
#include "FakeInputHandlers.h"
#include "input/TEventFilterManager.h"

using velmo::input::TEventFilterManager;

namespace {

// The player's situation, as the window, dialog, menu, recorder and tutorial report it.
struct TSituation
{
    // The table fills these by position and leaves out trailing ones, which stay false: {true,
    // true, false, true} is game input and key tracking, no recording, a dialog open. Reordering
    // the fields changes the meaning of the rows.
    bool m_GameInput = false;
    bool m_KeyTracking = false;
    bool m_Recording = false;
    bool m_Dialog = false;
    bool m_ContextMenu = false;
    bool m_Tutorial = false;
    bool m_MouseFilter = false;
};

struct TFilterCase
{
    const char *m_Name;
    TSituation m_Situation;
    // shortcut filter, key handler, recorder, escape filter, mouse-button filter
    bool m_Expected[5];
};

// A dialog, menu or tutorial takes away the shortcut filter and key handler; menu and tutorial
// bring the escape filter instead. Recording also displaces the first two and goes on in a dialog,
// but under a menu or tutorial neither recorder nor escape filter is expected. The mouse-button
// filter follows its own switch, even in a dialog.
const TFilterCase FilterCases[] = {
    {"nothing", {}, {false, false, false, false, false}},
    {"inGame", {true, true}, {true, true, false, false, false}},
    {"hotkeysOnly", {true, false}, {true, false, false, false, false}},
    {"movementKeysOnly", {false, true}, {false, true, false, false, false}},
    {"dialogInGame", {true, true, false, true}, {false, false, false, false, false}},
    {"contextMenuInGame", {true, true, false, false, true}, {false, false, false, true, false}},
    {"tutorialBlocksInGame", {true, true, false, false, false, true}, {false, false, false, true, false}},
    {"recordingInGame", {true, true, true}, {false, false, true, false, false}},
    {"recordingInDialog", {true, true, true, true}, {false, false, true, false, false}},
    {"recordingUnderContextMenu", {true, true, true, true, true}, {false, false, false, false, false}},
    {"recordingUnderTutorial", {false, false, true, false, false, true}, {false, false, false, false, false}},
    {"contextMenuOutsideGame", {false, false, false, false, true}, {false, false, false, true, false}},
    {"mouseFilter", {false, false, false, false, false, false, true}, {false, false, false, false, true}},
    {"mouseFilterInDialog", {true, true, false, true, false, false, true}, {false, false, false, false, true}},
};

class TEventFilterManagerTest : public ::testing::Test
{
protected:
    void giveHandlers(TEventFilterManager &manager)
    {
        manager.setKeyboardShortcutHandler(&m_ShortcutFilter, &m_ShortcutHandler);
        manager.setKeyEventHandler(&m_KeyHandler, [this] { ++m_KeyboardStatusClears; });
        manager.setRecordShortcutHandler(&m_Recorder);
    }
    // Sets every part of the situation, the false ones too, so that a manager used for an earlier
    // row keeps nothing from it. Only the state after the last call is checked.
    void apply(TEventFilterManager &manager, const TSituation &s)
    {
        manager.setGameInputEnabled(s.m_GameInput);
        manager.setKeyTrackingEnabled(s.m_KeyTracking);
        manager.setRecordingShortcut(s.m_Recording);
        manager.setDialogOpen(s.m_Dialog);
        if (s.m_ContextMenu) {
            manager.contextMenuOpened(&m_Menu, [] {});
        } else {
            manager.contextMenuClosed();
        }
        manager.setTutorialOverlayBlocking(s.m_Tutorial);
        manager.setDiscardUnhandledMouseButtons(s.m_MouseFilter);
    }
    static void expectInstalled(const TEventFilterManager &manager, const TFilterCase &c, const char *how)
    {
        // Same order as m_Expected, since the two are compared by index.
        const bool installed[5] = {manager.isKeyboardShortcutFilterInstalled(), manager.isKeyEventHandlerInstalled(),
                                   manager.isRecordShortcutHandlerInstalled(), manager.isEscapeFilterInstalled(),
                                   manager.isMouseButtonFilterInstalled()};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(installed[i], c.m_Expected[i]) << c.m_Name << " (" << how << "), filter " << i;
        }
    }
    void pressKey(int key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        // Delivered before the call returns, so the event may live on the stack and the counts can
        // be read right after.
        QCoreApplication::sendEvent(&m_View, &press);
    }

    TFakeShortcutFilter m_ShortcutFilter;
    TFakeShortcutHandler m_ShortcutHandler;
    TKeyCountingFilter m_KeyHandler;
    TFakeRecorder m_Recorder;
    QObject m_Menu;
    TEventReceiver m_View;
    int m_KeyboardStatusClears = 0;
};

TEST_F(TEventFilterManagerTest, installedFiltersShouldFollowTheSituation)
{
    TEventFilterManager walking; // goes from each situation straight to the next
    giveHandlers(walking);
    // Each row runs twice: on a new manager, and on one still in the previous row's state, which
    // shows up filters that were not removed or put back on the way.
    for (const TFilterCase &c : FilterCases) {
        TEventFilterManager fresh;
        giveHandlers(fresh);
        apply(fresh, c.m_Situation);
        expectInstalled(fresh, c, "fresh");
        apply(walking, c.m_Situation);
        expectInstalled(walking, c, "after the previous row");
    }
}

TEST_F(TEventFilterManagerTest, contextMenuShouldSwallowKeysUntilEscapeClosesIt)
{
    TEventFilterManager manager;
    giveHandlers(manager);
    manager.setGameInputEnabled(true);
    manager.setKeyTrackingEnabled(true);
    int closeRequests = 0;
    // The callback closes the menu while the Escape press is still being delivered, so the manager
    // must bear being changed from inside it.
    manager.contextMenuOpened(&m_Menu, [&] {
        ++closeRequests;
        manager.contextMenuClosed();
    });

    pressKey(Qt::Key_A);
    EXPECT_EQ(m_View.count(QEvent::KeyPress), 0);
    EXPECT_EQ(m_ShortcutFilter.m_KeyPresses + m_KeyHandler.m_KeyPresses, 0);
    EXPECT_EQ(m_KeyboardStatusClears, 1) << "keys held when the menu opened are forgotten";

    pressKey(Qt::Key_Escape);
    EXPECT_EQ(closeRequests, 1);
    EXPECT_FALSE(manager.isContextMenuOpen());

    pressKey(Qt::Key_A);
    // One press in all: the view got neither the first A nor the Escape, only this A after the
    // menu had closed.
    EXPECT_EQ(m_View.count(QEvent::KeyPress), 1);
    EXPECT_EQ(m_ShortcutFilter.m_KeyPresses, 1);
    EXPECT_EQ(m_KeyHandler.m_KeyPresses, 1);

    // The closed menu's request is gone: Escape under the tutorial overlay does not reach it.
    manager.setTutorialOverlayBlocking(true);
    // The overlay brings the escape filter back with no menu open, so a callback kept from the old
    // menu would raise the count to 2.
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(closeRequests, 1);
}

TEST_F(TEventFilterManagerTest, reopenedMenuShouldReplaceTheEarlierCloseRequest)
{
    TEventFilterManager manager;
    std::vector<int> closed;
    manager.contextMenuOpened(&m_Menu, [&] { closed.push_back(1); });
    // Opened again without a close between; one Escape must run the second callback alone.
    manager.contextMenuOpened(&m_Menu, [&] { closed.push_back(2); });
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(closed, std::vector<int>{2});
}

TEST_F(TEventFilterManagerTest, hotkeysShouldReachTheHandlerOnlyWhileTheirFilterIsInstalled)
{
    TEventFilterManager manager;
    giveHandlers(manager);
    const QKeySequence f1(Qt::Key_F1);
    // Emitted straight from the fake, with no key event, so this tests the signal's connection. Of
    // the four emissions, the first comes before game input is on and the third under a dialog;
    // the other two must arrive.
    Q_EMIT m_ShortcutFilter.shortcutPressed(f1, false);
    manager.setGameInputEnabled(true);
    Q_EMIT m_ShortcutFilter.shortcutPressed(f1, false);
    manager.setDialogOpen(true);
    Q_EMIT m_ShortcutFilter.shortcutPressed(f1, false);
    manager.setDialogOpen(false);
    // Nothing has changed since the last update, so this must not connect the handler again; a
    // second connection would make the total 3.
    manager.updateInstalledEventFilters();
    Q_EMIT m_ShortcutFilter.shortcutPressed(f1, false);
    EXPECT_EQ(m_ShortcutHandler.m_Received.size(), 2u) << "once per press, never twice";
}

TEST_F(TEventFilterManagerTest, recordedShortcutAndDialogFocusShouldBeSignalled)
{
    TEventFilterManager manager;
    giveHandlers(manager);
    std::vector<QKeySequence> recorded;
    int focusRequests = 0;
    int focusReleases = 0;
    QObject::connect(&manager, &TEventFilterManager::keyboardShortcutRecorded, &manager,
                     [&](QKeySequence sequence) { recorded.push_back(sequence); });
    QObject::connect(&manager, &TEventFilterManager::requestDialogFocus, &manager, [&] { ++focusRequests; });
    QObject::connect(&manager, &TEventFilterManager::releaseDialogFocus, &manager, [&] { ++focusReleases; });

    manager.setDialogOpen(true);
    manager.setRecordingShortcut(true);
    Q_EMIT m_Recorder.shortcutPressed(QKeySequence(Qt::CTRL + Qt::Key_K));
    manager.setDialogOpen(false);

    EXPECT_EQ(recorded, std::vector<QKeySequence>{QKeySequence(Qt::CTRL + Qt::Key_K)});
    EXPECT_EQ(focusRequests, 1);
    EXPECT_EQ(focusReleases, 1);
}

TEST_F(TEventFilterManagerTest, destroyedManagerShouldLeaveNoFilterBehind)
{
    {
        // The inner scope destroys the manager before the events are sent, with filters that were
        // removed for the menu and installed again.
        TEventFilterManager manager;
        giveHandlers(manager);
        manager.setGameInputEnabled(true);
        manager.setKeyTrackingEnabled(true);
        manager.setDiscardUnhandledMouseButtons(true);
        manager.contextMenuOpened(&m_Menu, [] {});
        manager.contextMenuClosed();
    }
    pressKey(Qt::Key_A);
    EXPECT_EQ(m_ShortcutFilter.m_KeyPresses + m_KeyHandler.m_KeyPresses, 0);
    EXPECT_EQ(m_View.count(QEvent::KeyPress), 1);
    QMouseEvent middle(QEvent::MouseButtonPress, QPointF(1, 1), Qt::MiddleButton, Qt::MiddleButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&m_View, &middle);
    ASSERT_EQ(m_View.m_Mouse.size(), 1u);
    EXPECT_EQ(m_View.m_Mouse.front().m_Button, Qt::MiddleButton);
}

TEST_F(TEventFilterManagerTest, missingHandlersShouldBeSkippedAndInstalledOnceGiven)
{
    TEventFilterManager manager;
    manager.setGameInputEnabled(true);
    manager.setKeyTrackingEnabled(true);
    EXPECT_FALSE(manager.isKeyboardShortcutFilterInstalled());
    EXPECT_FALSE(manager.isKeyEventHandlerInstalled());
    // No setter is called after this: handing over the handlers must itself install them for the
    // situation already set.
    giveHandlers(manager);
    pressKey(Qt::Key_A);
    EXPECT_EQ(m_ShortcutFilter.m_KeyPresses, 1);
    EXPECT_EQ(m_KeyHandler.m_KeyPresses, 1);
}

} // namespace
