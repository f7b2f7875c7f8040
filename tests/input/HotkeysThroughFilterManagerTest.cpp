/*
 * Sends key presses to a receiving view and checks who gets them: the view, the hotkey handler or
 * the shortcut recorder. No filter is installed on the view here, so whatever stops a press comes
 * from TEventFilterManager, whose mode setters the tests call between presses. Signals of the
 * handler and the manager fill two vectors, while the result of a press tells whether it got
 * through to the view. Events are sent synchronously, so both can be checked right after a press.
 */
#include <memory>
#include <vector>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QKeyEvent>
#include "FakeInputHandlers.h"
#include "chat/THelpChannelIdentifier.h"
#include "chat/TLocalChatChannelIdentifier.h"
#include "chat/TLootChannelIdentifier.h"
#include "chat/TNpcChatChannelIdentifier.h"
#include "chat/TServerLogChannelIdentifier.h"
#include "config/TClientOptions.h"
#include "support/TManualClock.h"
#include "chat/TChatModeManager.h"
#include "input/TEventFilterManager.h"
#include "input/THotkeyActionTable.h"
#include "input/TKeyboardShortcutHandler.h"
#include "input/TKeyboardShortcutHandlerEventFilter.h"
#include "input/TRecordKeyboardShortcutHandler.h"

namespace velmo::input {
namespace {

/// The hotkey handler and the recorder handed to the filter manager as the client does, with
/// F1 bound to "Logout"; key presses go to a view as the window would send them.
class HotkeysThroughFilterManagerTest : public ::testing::Test
{
protected:
    HotkeysThroughFilterManagerTest()
    {
        config::THotkeyOptions options;
        options.setHotkey("Hunt", false, QKeySequence(Qt::Key_F1), logout());
        // The binding belongs to the set "Hunt", so that set must also be the current one for F1
        // to find it.
        options.setCurrentHotkeySetName("Hunt");
        m_pOptions->setHotkeyOptions(options);
        m_pHandler = std::make_unique<TKeyboardShortcutHandler>(
            m_pOptions, std::make_shared<chat::TChatModeManager>(), std::make_shared<testsupport::TManualClock>(),
            std::make_shared<THotkeyActionTable>(THotkeyActionTable::TChannelIdentifiers{
                std::make_shared<chat::THelpChannelIdentifier>(), std::make_shared<chat::TLocalChatChannelIdentifier>(),
                std::make_shared<chat::TServerLogChannelIdentifier>(),
                std::make_shared<chat::TNpcChatChannelIdentifier>(),
                std::make_shared<chat::TLootChannelIdentifier>()}));
        QObject::connect(m_pHandler.get(), &TKeyboardShortcutHandler::publishGameAction, &m_View,
                         [this](std::shared_ptr<IGameAction> action) { m_Published.push_back(action->getType()); });
        // The manager gets plain pointers to the handler, its filter and the recorder, so the
        // fixture has to keep all three alive.
        m_Manager.setKeyboardShortcutHandler(m_pHandler->getEventFilter(), m_pHandler.get());
        m_Manager.setRecordShortcutHandler(&m_Recorder);
        QObject::connect(&m_Manager, &TEventFilterManager::keyboardShortcutRecorded, &m_View,
                         [this](QKeySequence keys) { m_Recorded.push_back(keys); });
    }
    static config::THotkeyActionSetting logout()
    {
        config::THotkeyActionSetting setting;
        setting.setActionName("Logout");
        return setting;
    }
    /// Whether the view received the press.
    bool press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The count grows over the whole test, so a press is judged by the difference and not by
        // the total.
        const int before = m_View.count(QEvent::KeyPress);
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(&m_View, &event);
        return m_View.count(QEvent::KeyPress) > before;
    }

    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(nullptr);
    std::unique_ptr<TKeyboardShortcutHandler> m_pHandler;
    TRecordKeyboardShortcutHandler m_Recorder;
    // Declared after the handler and the recorder, and so destroyed before them: the pointers the
    // manager was given stay valid for as long as it lives.
    TEventFilterManager m_Manager;
    TEventReceiver m_View;
    QObject m_Menu;
    std::vector<int> m_Published;
    std::vector<QKeySequence> m_Recorded;
};

TEST_F(HotkeysThroughFilterManagerTest, hotkeysShouldWorkInGameAndNotUnderAContextMenu)
{
    EXPECT_TRUE(press(Qt::Key_F1)) << "not in game yet";
    m_Manager.setGameInputEnabled(true);
    m_Manager.setKeyTrackingEnabled(true);
    EXPECT_FALSE(press(Qt::Key_F1)) << "a hotkey is used up";
    EXPECT_TRUE(press(Qt::Key_A)) << "other keys reach the window";
    // Three presses, one action: F1 before the game input was enabled published nothing, and
    // neither did A.
    EXPECT_EQ(m_Published, std::vector<int>{GameActionTypeQuitGame});

    // The callback is the one place in this test that reports the menu as closed, so the menu
    // counts as closed after Escape because the callback ran.
    m_Manager.contextMenuOpened(&m_Menu, [this] { m_Manager.contextMenuClosed(); });
    EXPECT_FALSE(press(Qt::Key_F1));
    EXPECT_FALSE(press(Qt::Key_A));
    EXPECT_EQ(m_Published.size(), 1u) << "no hotkey under a context menu";
    EXPECT_FALSE(press(Qt::Key_Escape));
    EXPECT_FALSE(m_Manager.isContextMenuOpen());
    EXPECT_FALSE(press(Qt::Key_F1));
    // The view misses F1 both under a menu and as a hotkey, so the count going from 1 to 2 is what
    // shows that the hotkey ran.
    EXPECT_EQ(m_Published.size(), 2u) << "hotkeys work again once the menu closed";
}

TEST_F(HotkeysThroughFilterManagerTest, hotkeyRecordedInADialogShouldArriveAsRecorded)
{
    m_Manager.setGameInputEnabled(true);
    m_Manager.setDialogOpen(true);
    m_Manager.setRecordingShortcut(true);
    EXPECT_TRUE(m_Manager.isRecordShortcutHandlerInstalled());
    EXPECT_FALSE(m_Manager.isEscapeFilterInstalled());

    EXPECT_FALSE(press(Qt::Key_Control)); // the window system reports the state before the press
    EXPECT_FALSE(press(Qt::Key_F1, Qt::ControlModifier));
    EXPECT_FALSE(press(Qt::Key_F1)) << "a bound key is recorded, not run";
    // One entry per press, in order. Control alone is recorded as a sequence of its own although
    // its event carries no modifier, and the last F1 comes without Control, so nothing lingers
    // from the press before.
    EXPECT_EQ(m_Recorded, (std::vector<QKeySequence>{QKeySequence(Qt::CTRL), QKeySequence(Qt::CTRL + Qt::Key_F1),
                                                     QKeySequence(Qt::Key_F1)}));
    EXPECT_TRUE(m_Published.empty());

    m_Manager.setRecordingShortcut(false);
    // The dialog is still open here, so an open dialog alone does not keep K from the view.
    EXPECT_TRUE(press(Qt::Key_K)) << "the recorder is gone with the recording";
    EXPECT_EQ(m_Recorded.size(), 3u);
}

} // namespace
} // namespace velmo::input
