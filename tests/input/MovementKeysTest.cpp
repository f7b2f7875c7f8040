/*
 * Checks how key events become walking and turning intents. Events sent to the view reach the key
 * handler through the filter manager; the handler keeps the held keys in the status storage, which
 * signals a change, and the converter derives an intent from them, compared here as text. The
 * converter remembers what it last reported, so reading a change uses it up and the order of reads
 * matters. Releases with a timestamp may take effect a moment later, so tests that set timestamps
 * run the event loop until the keys are up.
 */
#include <memory>
#include <string>
#include <vector>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include "config/TClientOptions.h"
#include "chat/TChatModeManager.h"
#include "input/TEventFilterManager.h"
#include "input/TKeyEventHandler.h"
#include "input/TKeyboardInputToGameActionConverter.h"
#include "input/TKeyboardStatusStorage.h"
#include "input/actions/TMovementIntentDirection.h"
#include "input/actions/TMovementIntentRotate.h"
#include "input/TPlayerMovementInputInterpreter.h"
#include "support/TEventLoop.h"
#include "TMovementKeys.h"

namespace velmo::input {
namespace {

/// The keyboard as the client wires it.
class MovementKeysTest : public ::testing::Test, protected test::TMovementKeys
{
protected:
    MovementKeysTest() : TMovementKeys(std::make_shared<config::TClientOptions>(nullptr)) {}

    // The event gets no timestamp; tests that depend on the keyboard's clock build their events
    // themselves.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
        QCoreApplication::sendEvent(&m_View, &event);
    }
    void release(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent event(QEvent::KeyRelease, key, modifiers);
        QCoreApplication::sendEvent(&m_View, &event);
    }
    // Reading uses the change up: a second call with the same keys held gives "unchanged". The
    // number after "walk" counts eighths of a circle clockwise from north and the one after "turn"
    // counts quarters, so Left is "walk 6" but "turn 3".
    std::string changed() { return describe(m_Converter.changedIntent()); }
};

TEST_F(MovementKeysTest, OnlyTheLastMovementKeyCountsAndAReleasedOneDoesNotReviveTheOther)
{
    press(Qt::Key_Up);
    EXPECT_EQ(changed(), "walk 0");
    press(Qt::Key_Left);
    // Left has pushed Up out of the storage although Up was not released. That is why letting go
    // of Left stops the player instead of walking north again, and why the late release of Up
    // changes nothing.
    EXPECT_FALSE(m_pStorage->isKeyPressed({Qt::Key_Up, false}));
    EXPECT_EQ(changed(), "walk 6");
    release(Qt::Key_Left);
    EXPECT_EQ(changed(), "stop");
    release(Qt::Key_Up);
    EXPECT_EQ(changed(), "unchanged");
}

struct TKeyCase
{
    const char *m_Description;
    // The key pressed in an event of its own before m_Key.
    int m_Modifier; ///< 0: none held.
    int m_Key;
    // The modifier state carried by the event of m_Key, which may disagree with the modifier key
    // pressed before it.
    Qt::KeyboardModifiers m_Modifiers;
    // The text of the intent; where published intents are compared, empty means that none may be
    // published.
    std::string m_Expected;
};

TEST_F(MovementKeysTest, ModifiersTurnOrBlockAndOnlyTheKeypadWalksDiagonally)
{
    // Home and PageDown walk when the event carries the keypad modifier, as keypad 7 and 3; the
    // same Home without it leaves the player standing.
    const std::vector<TKeyCase> cases{
        {"Control turns", Qt::Key_Control, Qt::Key_Up, Qt::ControlModifier, "turn 0"},
        {"Control turns east", Qt::Key_Control, Qt::Key_Right, Qt::ControlModifier, "turn 1"},
        {"Shift blocks", Qt::Key_Shift, Qt::Key_Up, Qt::ShiftModifier, "stop"},
        {"Alt blocks", Qt::Key_Alt, Qt::Key_Down, Qt::AltModifier, "stop"},
        {"keypad arrow walks", 0, Qt::Key_Down, Qt::KeypadModifier, "walk 4"},
        {"keypad 7 walks north-west", 0, Qt::Key_Home, Qt::KeypadModifier, "walk 7"},
        {"keypad 3 walks south-east", 0, Qt::Key_PageDown, Qt::KeypadModifier, "walk 3"},
        {"the Home key does not walk", 0, Qt::Key_Home, Qt::NoModifier, "stop"},
        {"the End key does not walk", 0, Qt::Key_End, Qt::NoModifier, "stop"},
    };
    for (const TKeyCase &row : cases) {
        SCOPED_TRACE(row.m_Description);
        m_pStorage->clear();
        // Takes the change caused by clearing the keys, so that the row starts from an intent
        // already reported.
        m_Converter.changedIntent();
        if (row.m_Modifier != 0) {
            press(row.m_Modifier, row.m_Modifiers);
        }
        press(row.m_Key, row.m_Modifiers);
        // Asks for the present intent and not for a change: after the reset the converter has
        // already reported standing still, so a row expecting "stop" would read as "unchanged".
        EXPECT_EQ(describe(m_Converter.computeCurrentIntent()), row.m_Expected);
    }
}

// A quick player presses the modifier and the arrow in the same instant: the arrow's own event
// carries the modifier, whatever became of the modifier's event. Every intent the client would
// publish on the way is recorded, as a step once sent cannot be taken back.
TEST_F(MovementKeysTest, AnArrowPressedWithAModifierInOneEventIsDecidedByTheModifier)
{
    std::vector<std::string> published;
    // Reads the intent at every change of the keys, so a step that is published and then corrected
    // within one key press still shows up.
    QObject::connect(m_pStorage.get(), &TKeyboardStatusStorage::changed, &m_View, [&] {
        if (const auto pIntent = m_Converter.changedIntent()) {
            published.push_back(describe(pIntent));
        }
    });
    // Rows with 0 send no event for the modifier at all. Shift+Up publishes nothing since the
    // player already stands still and the blocked arrow keeps it so. In the last row Shift was
    // seen going down, but the arrow's event says it is not held, and the event wins: "walk 0".
    const std::vector<TKeyCase> cases{
        {"Shift+Up", 0, Qt::Key_Up, Qt::ShiftModifier, ""},
        {"Control+Up", 0, Qt::Key_Up, Qt::ControlModifier, "turn 0"},
        {"Shift+Left", 0, Qt::Key_Left, Qt::ShiftModifier, ""},
        {"Alt+Down", 0, Qt::Key_Down, Qt::AltModifier, ""},
        {"Control+Shift+Right", 0, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier, ""},
        {"a Shift let go elsewhere", Qt::Key_Shift, Qt::Key_Up, Qt::NoModifier, "walk 0"},
    };
    for (const TKeyCase &row : cases) {
        SCOPED_TRACE(row.m_Description);
        m_pStorage->clear();
        m_Converter.changedIntent();
        if (row.m_Modifier != 0) {
            press(row.m_Modifier, Qt::NoModifier);
        }
        // Drops whatever the modifier's own press published, leaving just the arrow's effect to
        // compare.
        published.clear();
        press(row.m_Key, row.m_Modifiers);
        const std::vector<std::string> expected =
            row.m_Expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{row.m_Expected};
        // The whole list is compared, so for Control+Up a "walk 0" ahead of the "turn 0" fails as
        // well.
        EXPECT_EQ(published, expected);
    }
}

TEST_F(MovementKeysTest, TheTurnModifiersFollowTheGeneralOptions)
{
    m_pOptions->getGeneralOptions()->setRotateWithCtrl(false);
    m_pOptions->getGeneralOptions()->setRotateWithShift(true);
    press(Qt::Key_Shift, Qt::ShiftModifier);
    press(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(changed(), "turn 3");
    // With its option off, Control no longer turns but blocks, even with Shift and Left still
    // held: the intent goes from "turn 3" to "stop".
    press(Qt::Key_Control, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(changed(), "stop");
}

TEST_F(MovementKeysTest, AnotherKeyWhileWalkingChangesTheKeysButNotTheIntent)
{
    press(Qt::Key_Up);
    EXPECT_EQ(changed(), "walk 0");
    // Created after Up went down, so it counts the change made by A alone.
    QSignalSpy keysChanged(m_pStorage.get(), &TKeyboardStatusStorage::changed);
    press(Qt::Key_A);
    EXPECT_EQ(keysChanged.count(), 1);
    // A letter does not push the arrow out as another arrow would, so the player walks on and
    // nothing new is to be sent.
    EXPECT_EQ(changed(), "unchanged");
}

TEST_F(MovementKeysTest, LeavingTheWindowLetsGoOfEveryKey)
{
    press(Qt::Key_Up);
    press(Qt::Key_A);
    EXPECT_EQ(changed(), "walk 0");
    // No release events are sent here: becoming inactive must itself empty the storage, or the
    // player would walk on.
    m_pStorage->onApplicationStateChanged(Qt::ApplicationInactive);
    EXPECT_FALSE(m_pStorage->isKeyPressed({Qt::Key_A, false}));
    EXPECT_EQ(changed(), "stop");
}

TEST_F(MovementKeysTest, KeysAreSeenOnlyWhileTheHandlerIsInstalledAndNoneStaysHeldAfterwards)
{
    press(Qt::Key_Up);
    // Opening the dialog lets go of Up without a release event, and the press of Down that follows
    // goes unseen.
    m_Manager.setDialogOpen(true);
    EXPECT_FALSE(m_pStorage->isKeyPressed({Qt::Key_Up, false}));
    press(Qt::Key_Down);
    EXPECT_FALSE(m_pStorage->isKeyPressed({Qt::Key_Down, false}));
    m_Manager.setDialogOpen(false);
    // A release whose press was never tracked must do no harm.
    release(Qt::Key_Down);
    press(Qt::Key_Left);
    // The first intent read in this test, so the walk north from before the dialog was never
    // reported and just the key held now counts.
    EXPECT_EQ(changed(), "walk 6");
    // Turning the tracking off lets go of held keys just as opening a dialog does.
    m_Manager.setKeyTrackingEnabled(false);
    EXPECT_FALSE(m_pStorage->isKeyPressed({Qt::Key_Left, false}));
    EXPECT_EQ(changed(), "stop");
}

TEST_F(MovementKeysTest, AutoRepeatsCountOnlyRightAfterTheWindowBecameActive)
{
    // A repeat whose first press was not seen does not count as a press.
    press(Qt::Key_Up, Qt::NoModifier, true);
    EXPECT_FALSE(m_pStorage->isKeyPressed({Qt::Key_Up, false}));

    // A key held while the window is activated arrives as repeats only.
    m_KeyHandler.onApplicationStateChanged(Qt::ApplicationActive);
    press(Qt::Key_Up, Qt::NoModifier, true);
    EXPECT_TRUE(m_pStorage->isKeyPressed({Qt::Key_Up, false}));
    // The player's own key event ends the time in which repeats count, so the repeat of Up further
    // down is ignored again.
    press(Qt::Key_A);
    release(Qt::Key_A);
    release(Qt::Key_Up);
    press(Qt::Key_Up, Qt::NoModifier, true);
    EXPECT_FALSE(m_pStorage->isKeyPressed({Qt::Key_Up, false}));
}

// The keyboard goes to another window and comes back; meanwhile the key events go there. A key held
// while the window gets the keyboard back comes as the keyboard's repeats only (a release and a
// press at one instant, marked as a repeat where the window system read both together): the first
// of them is its press. Repeats count so only until the player's own next key event.
TEST_F(MovementKeysTest, AKeyHeldAsTheKeyboardComesBackCountsAsPressedAtItsFirstRepeat)
{
    struct TStroke
    {
        QEvent::Type m_Type; ///< KeyPress, KeyRelease, or FocusOut and FocusIn for the keyboard going and back.
        int m_Key = 0;
        ulong m_Timestamp = 0;
        bool m_AutoRepeat = false;
    };
    struct TRow
    {
        const char *m_Description;
        std::vector<TStroke> m_Strokes;
        std::vector<std::string> m_Published;
        // Whether the row's key, other than the interrupting A, is still held once all strokes are
        // sent.
        bool m_HeldAtTheEnd;
    };
    const QEvent::Type down = QEvent::KeyPress;
    const QEvent::Type up = QEvent::KeyRelease;
    const TStroke out{QEvent::FocusOut};
    const TStroke in{QEvent::FocusIn};
    // In the first row the press gives "walk 0", losing the keyboard "stop", and the repeat at
    // 2000 "walk 0" again. For the key pressed elsewhere the repeat at 2000 gives "walk 6" and the
    // one at 2033 nothing more. A release alone after the return publishes nothing, as the "stop"
    // came when the keyboard went away.
    const std::vector<TRow> rows{
        {"a repeat after the keyboard came back",
         {{down, Qt::Key_Up, 1000}, out, in, {up, Qt::Key_Up, 2000, true}, {down, Qt::Key_Up, 2000, true}},
         {"walk 0", "stop", "walk 0"},
         true},
        {"a repeat read apart after the keyboard came back",
         {{down, Qt::Key_Up, 1000}, out, in, {up, Qt::Key_Up, 2000}, {down, Qt::Key_Up, 2000}},
         {"walk 0", "stop", "walk 0"},
         true},
        {"repeats of a key pressed while another window had the keyboard",
         {out, in, {up, Qt::Key_Left, 2000, true}, {down, Qt::Key_Left, 2000, true},
          {up, Qt::Key_Left, 2033, true}, {down, Qt::Key_Left, 2033, true}},
         {"walk 6"},
         true},
        {"the key let go after the keyboard came back, before it repeated",
         {{down, Qt::Key_Up, 1000}, out, in, {up, Qt::Key_Up, 2000}},
         {"walk 0", "stop"},
         false},
        {"repeats once another key was pressed and let go",
         {out, in, {down, Qt::Key_A, 2000}, {up, Qt::Key_A, 2010}, {up, Qt::Key_Up, 2033, true},
          {down, Qt::Key_Up, 2033, true}},
         {},
         false},
        {"repeats while the window has the keyboard",
         {{up, Qt::Key_Up, 2000, true}, {down, Qt::Key_Up, 2000, true}},
         {},
         false},
    };
    for (const TRow &row : rows) {
        SCOPED_TRACE(row.m_Description);
        // Brings every row to the same start: losing the keyboard lets go of keys left from the
        // row before, and the stroke of Z ends the time in which repeats count after its return.
        // Without Z the last row, which has no focus change of its own, would take its repeat for
        // a press.
        m_KeyHandler.onKeyboardFocusChanged(false);
        m_KeyHandler.onKeyboardFocusChanged(true);
        press(Qt::Key_Z);
        release(Qt::Key_Z);
        m_Converter.changedIntent();
        std::vector<std::string> published;
        const QMetaObject::Connection publishing =
            QObject::connect(m_pStorage.get(), &TKeyboardStatusStorage::changed, &m_View, [&] {
                if (const auto pIntent = m_Converter.changedIntent()) {
                    published.push_back(describe(pIntent));
                }
            });
        int heldKey = 0;
        for (const TStroke &stroke : row.m_Strokes) {
            if (stroke.m_Type == QEvent::FocusOut || stroke.m_Type == QEvent::FocusIn) {
                m_KeyHandler.onKeyboardFocusChanged(stroke.m_Type == QEvent::FocusIn);
                continue;
            }
            // A merely interrupts, so it is left out and the check at the end looks at the arrow
            // of the row.
            heldKey = stroke.m_Key == Qt::Key_A ? heldKey : stroke.m_Key;
            QKeyEvent event(stroke.m_Type, stroke.m_Key, Qt::NoModifier, QString(), stroke.m_AutoRepeat);
            // The timestamp is what ties a release to a press at the same instant when neither is
            // marked as a repeat.
            event.setTimestamp(stroke.m_Timestamp);
            QCoreApplication::sendEvent(&m_View, &event);
        }
        // Whatever release is held back decides within its while.
        EXPECT_TRUE(testsupport::waitUntil(
            [&] { return m_pStorage->isKeyPressed({heldKey, false}) == row.m_HeldAtTheEnd; }))
            << "the key held at the end: " << !row.m_HeldAtTheEnd;
        // The lambda writes to this row's vector, so it must be disconnected before the vector
        // goes out of scope; letting go of the keys below would otherwise publish into the list
        // too.
        QObject::disconnect(publishing);
        EXPECT_EQ(published, row.m_Published);
        m_KeyHandler.onKeyboardFocusChanged(false);
    }
}

/// A key event at a time of the keyboard's clock, seen by one receiver or more on its way.
struct TTimedKey
{
    QEvent::Type m_Type;
    int m_Key;
    ulong m_Timestamp;
    // Above 1, the same event is also sent to a second object, as Qt does when it passes a key
    // event on to a parent.
    int m_Receivers = 1;
};

// A key held down repeats as a release and a press at one instant of the keyboard's clock; a busy
// machine may read the press a moment after the release, without the mark of a repeat. The last
// release of each row is a real one, and the test waits until the key is let go.
TEST_F(MovementKeysTest, AReleaseAndAPressAtOneInstantAreTheKeyboardsRepeat)
{
    struct TRow
    {
        const char *m_Description;
        std::vector<TTimedKey> m_Events;
        std::vector<std::string> m_Published;
    };
    // These names hide the fixture's press and release functions within this test, whose events
    // need timestamps.
    const QEvent::Type press = QEvent::KeyPress;
    const QEvent::Type release = QEvent::KeyRelease;
    // The release and press of Up at 1500 cancel out, so just the release at 2000 stops the walk.
    // A press at 1530 is a new one and gives "stop" and "walk 0" in between. Left at 1500 does not
    // cancel the release of Up, since the keys differ: "stop" comes before "walk 6".
    const std::vector<TRow> rows{
        {"a repeat read apart", {{press, Qt::Key_Up, 1000}, {release, Qt::Key_Up, 1500}, {press, Qt::Key_Up, 1500},
                                 {release, Qt::Key_Up, 2000}},
         {"walk 0", "stop"}},
        {"a repeat read apart, each event seen by two receivers",
         {{press, Qt::Key_Up, 1000, 2}, {release, Qt::Key_Up, 1500, 2}, {press, Qt::Key_Up, 1500, 2},
          {release, Qt::Key_Up, 2000, 2}},
         {"walk 0", "stop"}},
        {"a release alone", {{press, Qt::Key_Up, 1000}, {release, Qt::Key_Up, 1500}}, {"walk 0", "stop"}},
        {"the key pressed again a moment later",
         {{press, Qt::Key_Up, 1000}, {release, Qt::Key_Up, 1500}, {press, Qt::Key_Up, 1530},
          {release, Qt::Key_Up, 2000}},
         {"walk 0", "stop", "walk 0", "stop"}},
        {"another arrow at the instant of the release",
         {{press, Qt::Key_Up, 1000}, {release, Qt::Key_Up, 1500}, {press, Qt::Key_Left, 1500},
          {release, Qt::Key_Left, 2000}},
         {"walk 0", "stop", "walk 6", "stop"}},
    };
    for (const TRow &row : rows) {
        SCOPED_TRACE(row.m_Description);
        m_pStorage->clear();
        m_Converter.changedIntent();
        std::vector<std::string> published;
        const QMetaObject::Connection publishing =
            QObject::connect(m_pStorage.get(), &TKeyboardStatusStorage::changed, &m_View, [&] {
                if (const auto pIntent = m_Converter.changedIntent()) {
                    published.push_back(describe(pIntent));
                }
            });
        QObject otherReceiver;
        // Nothing waits between the events of a row, so 1500 and 1530 are told apart by their
        // timestamps and not by the time that really passes.
        for (const TTimedKey &key : row.m_Events) {
            QKeyEvent event(key.m_Type, key.m_Key, Qt::NoModifier);
            event.setTimestamp(key.m_Timestamp);
            QCoreApplication::sendEvent(&m_View, &event);
            if (key.m_Receivers > 1) {
                // The very same event arrives again with the same timestamp and must not count as
                // another press or release.
                QCoreApplication::sendEvent(&otherReceiver, &event);
            }
        }
        // The last "stop" may be published during this wait, so the list is compared after it.
        EXPECT_TRUE(testsupport::waitUntil([&] {
            return !m_pStorage->isKeyPressed({Qt::Key_Up, false}) && !m_pStorage->isKeyPressed({Qt::Key_Left, false});
        })) << "a key stays held";
        QObject::disconnect(publishing);
        EXPECT_EQ(published, row.m_Published);
    }
}

// Before a key's release comes, the keyboard tells it is up: of a movement key or a modifier held,
// which change the walk; not of another key, nor of a key event the program made itself, which
// carries no code of the keyboard's, nor once the release has come.
TEST_F(MovementKeysTest, TheKeyboardTellsOfAKeyThatWalksLetGoBeforeItsReleaseComes)
{
    struct TRow
    {
        const char *m_Description;
        int m_Key;
        Qt::KeyboardModifiers m_Modifiers;
        // The keyboard's code for the key, by which the fake keyboard tells whether it is down; 0
        // for an event the program made.
        quint32 m_ScanCode;
        bool m_KeyboardLetGo;
        // Whether the release event is sent before the check or after it.
        bool m_ReleaseCame;
        bool m_LetGoUnread;
    };
    const std::vector<TRow> rows{
        {"an arrow held", Qt::Key_Up, Qt::NoModifier, 111, false, false, false},
        {"an arrow let go", Qt::Key_Up, Qt::NoModifier, 111, true, false, true},
        {"an arrow let go, its release come", Qt::Key_Up, Qt::NoModifier, 111, true, true, false},
        {"the turn modifier let go", Qt::Key_Control, Qt::ControlModifier, 37, true, false, true},
        {"a letter let go", Qt::Key_A, Qt::NoModifier, 38, true, false, false},
        {"an arrow the program made", Qt::Key_Up, Qt::NoModifier, 0, true, false, false},
    };
    for (const TRow &row : rows) {
        SCOPED_TRACE(row.m_Description);
        // The first row never lets its code go on the fake keyboard, so what is down there is
        // emptied before each row.
        m_pKeyboard->m_Down.clear();
        QKeyEvent pressed(QEvent::KeyPress, row.m_Key, row.m_Modifiers, row.m_ScanCode, 0, 0);
        pressed.setTimestamp(1000);
        m_pKeyboard->press(row.m_ScanCode);
        QCoreApplication::sendEvent(&m_View, &pressed);
        if (row.m_KeyboardLetGo) {
            m_pKeyboard->letGo(row.m_ScanCode);
        }
        QKeyEvent released(QEvent::KeyRelease, row.m_Key, Qt::NoModifier, row.m_ScanCode, 0, 0);
        released.setTimestamp(1500);
        if (row.m_ReleaseCame) {
            QCoreApplication::sendEvent(&m_View, &released);
        }
        // Asked before the event loop can run, so the arrival of the release event itself must
        // settle the answer, even if the release has yet to take effect in the storage.
        EXPECT_EQ(m_KeyHandler.isKeyLetGoUnread(), row.m_LetGoUnread);
        // Each row sends its release exactly once, before or after the check, so that no key stays
        // held for the next row.
        if (!row.m_ReleaseCame) {
            QCoreApplication::sendEvent(&m_View, &released);
        }
        EXPECT_TRUE(testsupport::waitUntil([&] { return !m_pStorage->isKeyPressed({row.m_Key, false}); }))
            << "the key stays held";
    }
}

TEST_F(MovementKeysTest, WalkingHotkeysOfTheCurrentChatModeAddKeys)
{
    config::THotkeyOptions hotkeys;
    config::THotkeyActionSetting goNorth;
    goNorth.setActionName("GoNorth");
    config::THotkeyActionSetting goEastTwice;
    goEastTwice.setActionName("GoEast");
    hotkeys.setHotkey("Knight", false, QKeySequence(Qt::Key_W), goNorth);
    hotkeys.setHotkey("Knight", false, QKeySequence(Qt::Key_D, Qt::Key_D), goEastTwice);
    hotkeys.setCurrentHotkeySetName("Knight");
    // The converter already exists when the hotkeys are set, so it has to work with options that
    // change later.
    m_pOptions->setHotkeyOptions(hotkeys);

    press(Qt::Key_W);
    EXPECT_EQ(changed(), "walk 0");
    release(Qt::Key_W);
    press(Qt::Key_D);
    // The release of W was not read on its own, so this "stop" reports the end of that walk; D
    // adds nothing to it.
    EXPECT_EQ(changed(), "stop") << "a sequence of two keys is no walking key";
    release(Qt::Key_D);

    m_pChatMode->setChatMode(chat::TChatModeManager::ChatModeOn);
    press(Qt::Key_W);
    // The player already stands still and W walks nowhere in this chat mode, so there is no change
    // to report.
    EXPECT_EQ(changed(), "unchanged") << "typed into the chat";
    release(Qt::Key_W);
    m_pChatMode->setChatMode(chat::TChatModeManager::ChatModeOff);
    // W was let go before the mode changed back, so this is a fresh press and not a key held
    // across the change.
    press(Qt::Key_W);
    EXPECT_EQ(changed(), "walk 0");
}

} // namespace
} // namespace velmo::input
