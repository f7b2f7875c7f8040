/*
 * Drives the shortcut recording popup's controller and checks which key sequence it keeps, what it
 * reports about that sequence and which signals it sends. Every test builds its controller with
 * make(). Keys enter either through the event filter manager's keyboardShortcutRecorded signal or
 * by a direct onKeySequenceEntered call. The manager's recording flag is the state both sides
 * share: showing the popup turns it on, while covering, closing or destroying the popup must turn
 * it off.
 */
#include <QSignalSpy>
#include "HotkeyTestSettings.h"
#include "TDialogTestFixture.h"
#include "gamewindow/base/TMessageDialogController.h"
#include "gamewindow/options/TRecordKeyboardShortcutDialogController.h"
#include "input/TEventFilterManager.h"
using namespace velmo;
using namespace velmo::gamewindow;
using testsupport::keys;

namespace {

class TRecordKeyboardShortcutDialogControllerTest : public testsupport::TDialogTestFixture
{
protected:
    // The list of occupied sequences holds just F2, so entering F2 gives a conflict while F1,
    // which the tests pass as Current, does not.
    std::unique_ptr<TRecordKeyboardShortcutDialogController> make(bool OnlySingleKey, const char *Current)
    {
        return std::make_unique<TRecordKeyboardShortcutDialogController>(
            true, OnlySingleKey, keys(Current), QStringLiteral("Walk north"), QList<QKeySequence>{keys("F2")},
            m_pEventFilterManager, &m_Engine, m_pRoot.get());
    }
};

TEST_F(TRecordKeyboardShortcutDialogControllerTest, RecordedKeysAreReducedAndReported)
{
    struct TCase
    {
        bool m_OnlySingleKey;
        QKeySequence m_Entered;
        QKeySequence m_Recorded;
    };
    // With single keys only, modifiers are dropped: Ctrl+W becomes W, and the keypad modifier goes
    // too, so Num+8 becomes 8. Without that limit Ctrl+F5 stays whole, but Shift+Ctrl or Alt with
    // no key still gives an empty sequence.
    const TCase cases[] = {
        {false, keys("Ctrl+F5"), keys("Ctrl+F5")},
        {false, QKeySequence(Qt::SHIFT | Qt::CTRL), QKeySequence()},
        {false, QKeySequence(Qt::ALT), QKeySequence()},
        // Meta alone is not one of the modifier-only sequences.
        {false, QKeySequence(Qt::META), QKeySequence(Qt::META)},
        {true, keys("Ctrl+W"), keys("W")},
        {true, keys("Num+8"), keys("8")},
        {true, QKeySequence(Qt::SHIFT), QKeySequence()},
        {true, QKeySequence(), QKeySequence()},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.m_Entered.toString().toStdString());
        // Each case starts again from F1, so an empty result shows that the entered keys replaced
        // the old sequence and were not simply ignored.
        auto dialog = make(c.m_OnlySingleKey, "F1");
        QSignalSpy changed(dialog.get(), &TRecordKeyboardShortcutDialogController::keySequenceChanged);
        // Recorded keys arrive from the recorder through the event filter manager.
        Q_EMIT m_pEventFilterManager->keyboardShortcutRecorded(c.m_Entered);
        EXPECT_EQ(dialog->getKeySequence(), c.m_Recorded);
        // The change is announced once even when the result is empty. This has to be an ASSERT, as
        // at(0) below needs an entry.
        ASSERT_EQ(changed.count(), 1);
        EXPECT_EQ(changed.at(0).at(0).value<QKeySequence>(), c.m_Recorded);
    }
}

TEST_F(TRecordKeyboardShortcutDialogControllerTest, OccupiedAndBuiltInKeysAreOnlyReported)
{
    auto dialog = make(false, "F1");
    EXPECT_EQ(dialog->keySequenceText(), QStringLiteral("F1"));
    EXPECT_FALSE(dialog->isKeySequenceOccupied()); // its own key
    dialog->onKeySequenceEntered(keys("F2"));
    EXPECT_TRUE(dialog->isKeySequenceOccupied());
    EXPECT_FALSE(dialog->isKeySequenceHardcoded());
    // This sequence is not in the list given to make(), so the built-in check does not depend on
    // that list.
    dialog->onKeySequenceEntered(keys("Num+PgUp"));
    EXPECT_TRUE(dialog->isKeySequenceHardcoded());
    // Qt reports Tab pressed with Shift as Key_Backtab; the text must still name the key the
    // player pressed.
    dialog->onKeySequenceEntered(QKeySequence(Qt::SHIFT | Qt::Key_Backtab));
    EXPECT_EQ(dialog->keySequenceText(), QStringLiteral("Shift+Tab"));
}

TEST_F(TRecordKeyboardShortcutDialogControllerTest, ButtonsSelectClearOrDropAndEveryCloseEndsTheRecording)
{
    enum EButton
    {
        Ok,
        Clear,
        Cancel,
        Close,
        // The options closing with the session take their popup with them.
        ClosedByItsOpener
    };
    for (EButton button : {Ok, Clear, Cancel, Close, ClosedByItsOpener}) {
        SCOPED_TRACE(button);
        auto dialog = make(false, "F1");
        // F3 differs from both the starting F1 and the empty sequence, so the result of Ok cannot
        // be mistaken for either.
        dialog->onKeySequenceEntered(keys("F3"));
        QSignalSpy selected(dialog.get(), &TRecordKeyboardShortcutDialogController::keySequenceSelected);
        QSignalSpy closed(dialog.get(), &TDialogControllerBase::closedDialog);
        // The popup is never shown in this test, so the flag is raised by hand; otherwise the
        // check for its end would pass without proving anything.
        m_pEventFilterManager->setRecordingShortcut(true);
        switch (button) {
        case Ok:
            dialog->onOkButtonClicked();
            break;
        case Clear:
            dialog->onClearButtonClicked();
            break;
        case Cancel:
            dialog->onCancelButtonClicked();
            break;
        case Close:
            dialog->requestClose();
            break;
        case ClosedByItsOpener:
            dialog->closeDialog();
            break;
        }
        EXPECT_FALSE(m_pEventFilterManager->isRecordingShortcut());
        EXPECT_EQ(closed.count(), 1);
        if (button == Ok || button == Clear) {
            ASSERT_EQ(selected.count(), 1);
            // Clear reports an empty sequence through the same signal that Ok uses for F3; the
            // other three ways to close send no selection.
            EXPECT_EQ(selected.at(0).at(0).value<QKeySequence>(), button == Ok ? keys("F3") : QKeySequence());
        } else {
            EXPECT_EQ(selected.count(), 0);
        }
    }
}

// A box over the popup (the connection lost, the exit warning) takes its own keys: Return and
// Escape must reach it, and the popup records again once it is back on top.
TEST_F(TRecordKeyboardShortcutDialogControllerTest, KeysAreRecordedOnlyWhileThePopupIsOnTop)
{
    auto dialog = make(false, "F1");
    dialog->showDialog();
    EXPECT_TRUE(m_pEventFilterManager->isRecordingShortcut());

    TMessageDialogController box(&m_Engine, m_pRoot.get());
    box.showMessage(QStringLiteral("Connection Lost"), QString(), TMessageDialogController::okButtons());
    EXPECT_FALSE(m_pEventFilterManager->isRecordingShortcut()) << "covered";
    box.closeDialog();
    EXPECT_TRUE(m_pEventFilterManager->isRecordingShortcut()) << "on top again";

    // The popup is destroyed while it is still open and recording. The manager outlives it, so the
    // controller's end has to lower the flag.
    dialog.reset();
    EXPECT_FALSE(m_pEventFilterManager->isRecordingShortcut()) << "gone with its owner";
}

} // namespace
