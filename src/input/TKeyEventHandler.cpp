#include "TKeyEventHandler.h"
#include <algorithm>
#include <utility>
#include <QKeyEvent>
#include "input/IKeyboardState.h"
#include "input/KeyboardModifierKeys.h"
#include "input/TKeyboardStatusStorage.h"
#include "velmoshared/GameTables.h"

namespace velmo::input {
namespace {

/// The modifiers that turn or block walking, with the flag a key event carries for each.
constexpr std::pair<int, Qt::KeyboardModifier> WalkingModifiers[] = {
    {Qt::Key_Shift, Qt::ShiftModifier}, {Qt::Key_Control, Qt::ControlModifier}, {Qt::Key_Alt, Qt::AltModifier}};
/// The modifiers that make a key press another key's than the bare key's (not the number pad's).
constexpr Qt::KeyboardModifiers ModifiersOfAKeyPress =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

} // namespace

TKeyEventHandler::TKeyEventHandler(std::shared_ptr<TKeyboardStatusStorage> pKeyboardStatusStorage, QObject *parent)
    : QObject(parent), m_pKeyboardStatusStorage(std::move(pKeyboardStatusStorage))
{
    m_ReleaseTimer.setSingleShot(true);
    m_ReleaseTimer.setInterval(RepeatPressWithinMs);
    connect(&m_ReleaseTimer, &QTimer::timeout, this, &TKeyEventHandler::letGoOfWhatIsHeldBack);
}

bool TKeyEventHandler::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
        return false;
    }
    const auto *pKeyEvent = static_cast<QKeyEvent *>(event);
    // The arrows on the keypad and off it are one set of keys.
    const TKeyWithKeypadFlag key{
        pKeyEvent->key(),
        shared::tables::keyModifiersForInput(pKeyEvent->key(), pKeyEvent->modifiers()).testFlag(Qt::KeypadModifier)};
    const bool modifierKey = isModifierKey(pKeyEvent->key());
    const bool release = event->type() == QEvent::KeyRelease;
    const TKeyAt keyAt{key, pKeyEvent->timestamp()};
    // The window system marks the keyboard's repeat only where it has read both its halves; a
    // release is held back below until it is known whether it is one. Only the player's own key
    // events end the while right after the window became active.
    const bool mayBeOfARepeat =
        pKeyEvent->isAutoRepeat() || (release && !modifierKey && keyAt.m_Timestamp != 0) ||
        (!release && ((m_ReleaseHeldBack && *m_ReleaseHeldBack == keyAt) || (m_RepeatPress && *m_RepeatPress == keyAt)));
    if (m_JustBecameActive && !mayBeOfARepeat) {
        m_JustBecameActive = false;
    }
    // Of a key already held the repeats change nothing, however it came to be held.
    if (pKeyEvent->isAutoRepeat() && (!m_JustBecameActive || m_pKeyboardStatusStorage->isKeyPressed(key))) {
        return false;
    }
    followScanCodeOf(key, *pKeyEvent, release);
    if (swallowsRepeatOfReleaseHeldBack(keyAt, release) || decidesTheModifierHeldBack(keyAt, release)) {
        return false;
    }
    if (!modifierKey) {
        if (release && (pKeyEvent->modifiers() & ModifiersOfAKeyPress) == Qt::NoModifier &&
            std::find(m_PressedWithModifier.begin(), m_PressedWithModifier.end(), key) != m_PressedWithModifier.end()) {
            // Its modifiers were let go unseen: the key goes with them, as it did on their way.
            m_pKeyboardStatusStorage->keyReleased(key);
            forgetModifierOf(key);
        }
        followModifiersOf(*pKeyEvent);
    }
    if (release && !modifierKey && keyAt.m_Timestamp != 0) {
        // A key held down repeats as a release and a press at one instant, which the window
        // system marks as a repeat only where it has read both; a busy machine may read the
        // press a moment later, and the key would be let go and pressed anew in the middle of a
        // walk, its repeats starting again after the keyboard's delay. Until then the walk
        // sends none of the key's steps: the player may have let go of it.
        m_ReleaseHeldBack = keyAt;
        m_ReleaseTimer.start();
        if (m_pKeyboardStatusStorage->isKeyPressed(key) && m_pKeyboardStatusStorage->isExclusive(key)) {
            m_MovementKeyReleaseHeldBack = true;
            Q_EMIT movementKeyMayBeLetGo(true);
        }
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        // Alt with an arrow scrolls the minimap in the built-in presets: with Alt as a turn key
        // the same press would also turn the character.
        if (!m_IsHotkey || !m_IsHotkey(*pKeyEvent)) {
            m_pKeyboardStatusStorage->keyPressed(key);
        }
        forgetModifierOf(key);
        if (!modifierKey && (pKeyEvent->modifiers() & ModifiersOfAKeyPress) != Qt::NoModifier) {
            m_PressedWithModifier.push_back(key);
        }
    } else if (modifierKey) {
        letGoOfModifier(keyAt);
    } else {
        m_pKeyboardStatusStorage->keyReleased(key);
        forgetModifierOf(key);
    }
    return false;
}

bool TKeyEventHandler::swallowsRepeatOfReleaseHeldBack(const TKeyAt &KeyAt, bool Release)
{
    if (m_ReleaseHeldBack && *m_ReleaseHeldBack == KeyAt) {
        if (Release) {
            // The same release on its way to the next receiver.
            return true;
        }
        m_ReleaseHeldBack.reset();
        m_ReleaseTimer.stop();
        m_RepeatPress = KeyAt;
        // The key is held on: a modifier let go while it was held goes alone.
        letGoOfModifierHeldBack();
        if (std::exchange(m_MovementKeyReleaseHeldBack, false)) {
            // The key is still held: its steps go on.
            Q_EMIT movementKeyMayBeLetGo(false);
        }
        // A key held while the window got the keyboard back comes as its repeats only: the first
        // of them is its press here.
        return !(m_JustBecameActive && !m_pKeyboardStatusStorage->isKeyPressed(KeyAt.m_Key));
    }
    if (!Release && m_RepeatPress && *m_RepeatPress == KeyAt) {
        return true;
    }
    if (Release && m_ModifierHeldBack && *m_ModifierHeldBack == KeyAt) {
        // The modifier's release held back, seen again on its way to the next receiver: nothing
        // new has come.
        return false;
    }
    m_RepeatPress.reset();
    // Any other key event comes after the release held back.
    letGoOfReleaseHeldBack();
    return false;
}

void TKeyEventHandler::letGoOfReleaseHeldBack()
{
    if (const std::optional<TKeyAt> released = std::exchange(m_ReleaseHeldBack, std::nullopt)) {
        m_ReleaseTimer.stop();
        // The player's own release, not the keyboard's repeat.
        m_JustBecameActive = false;
        m_pKeyboardStatusStorage->keyReleased(released->m_Key);
        forgetModifierOf(released->m_Key);
    }
    if (std::exchange(m_MovementKeyReleaseHeldBack, false)) {
        Q_EMIT movementKeyMayBeLetGo(false);
    }
}

bool TKeyEventHandler::decidesTheModifierHeldBack(const TKeyAt &KeyAt, bool Release)
{
    if (!m_ModifierHeldBack) {
        return false;
    }
    if (Release && *m_ModifierHeldBack == KeyAt) {
        // The same release on its way to the next receiver.
        return true;
    }
    const bool pressedWithIt = Release && std::find(m_PressedWithModifier.begin(), m_PressedWithModifier.end(),
                                                   KeyAt.m_Key) != m_PressedWithModifier.end();
    if (pressedWithIt && KeyAt.m_Timestamp != 0) {
        // The arrow's release, or the release half of its repeat whose press a busy machine reads
        // a moment later: both wait for that press. Should it come, the arrow is held on and the
        // modifier goes alone; should nothing come, the arrow was let go together with the
        // modifier and goes first.
        m_ReleaseHeldBack = KeyAt;
        m_ReleaseTimer.start();
        if (m_pKeyboardStatusStorage->isKeyPressed(KeyAt.m_Key) && m_pKeyboardStatusStorage->isExclusive(KeyAt.m_Key)) {
            m_MovementKeyReleaseHeldBack = true;
            Q_EMIT movementKeyMayBeLetGo(true);
        }
        return true;
    }
    if (pressedWithIt) {
        // Let go together with the modifier: the arrow has done only what the modifier made of it,
        // and goes first.
        m_pKeyboardStatusStorage->keyReleased(KeyAt.m_Key);
        forgetModifierOf(KeyAt.m_Key);
    }
    letGoOfModifierHeldBack();
    return pressedWithIt;
}

void TKeyEventHandler::letGoOfModifierHeldBack()
{
    if (const std::optional<TKeyAt> modifier = std::exchange(m_ModifierHeldBack, std::nullopt)) {
        m_ReleaseTimer.stop();
        // The arrows still held walk on as bare keys.
        m_PressedWithModifier.clear();
        m_pKeyboardStatusStorage->keyReleased(modifier->m_Key);
    }
}

void TKeyEventHandler::letGoOfWhatIsHeldBack()
{
    letGoOfReleaseHeldBack();
    letGoOfModifierHeldBack();
}

void TKeyEventHandler::forgetModifierOf(const TKeyWithKeypadFlag &Key)
{
    m_PressedWithModifier.erase(std::remove(m_PressedWithModifier.begin(), m_PressedWithModifier.end(), Key),
                                m_PressedWithModifier.end());
}

void TKeyEventHandler::letGoOfModifier(const TKeyAt &Modifier)
{
    // A key pressed with a modifier was the modifier's press (a turn, a walk the modifier blocks,
    // the input line's cursor). Held on once the modifier is let go, it is a bare key, and walks;
    // let go together with the modifier, it has only done what the modifier made of it: the
    // modifier's release waits a moment for the key's, which goes first, and goes alone where that
    // does not come. A key a hotkey took was never held here.
    const auto &modifiers = shared::tables::ModifierKeys;
    const bool othersHeld = std::any_of(modifiers.begin(), modifiers.end(), [&](const shared::tables::TKeyEntry &other) {
        const TKeyWithKeypadFlag entry{other.first, other.second};
        return entry != Modifier.m_Key && m_pKeyboardStatusStorage->isKeyPressed(entry);
    });
    if (!othersHeld) {
        const bool keyHeld = std::any_of(m_PressedWithModifier.begin(), m_PressedWithModifier.end(),
                                         [this](const TKeyWithKeypadFlag &Key) {
                                             return m_pKeyboardStatusStorage->isKeyPressed(Key);
                                         });
        if (keyHeld && Modifier.m_Timestamp != 0) {
            m_ModifierHeldBack = Modifier;
            m_ReleaseTimer.start();
            return;
        }
        m_PressedWithModifier.clear();
    }
    m_pKeyboardStatusStorage->keyReleased(Modifier.m_Key);
}

void TKeyEventHandler::followModifiersOf(const QKeyEvent &KeyEvent)
{
    // Pressed in the same instant as the key, a modifier's own event may come after the key's or
    // not be seen at all; the key's event says which modifiers were held when it was pressed.
    for (const auto &[modifierKey, flag] : WalkingModifiers) {
        const TKeyWithKeypadFlag modifier{modifierKey, false};
        const bool held = KeyEvent.modifiers().testFlag(flag);
        if (held && !m_pKeyboardStatusStorage->isKeyPressed(modifier)) {
            m_pKeyboardStatusStorage->keyPressed(modifier);
        } else if (!held && m_pKeyboardStatusStorage->isKeyPressed(modifier)) {
            // Its own release unseen: when it came is not known, and nothing waits for it.
            letGoOfModifier({modifier, 0});
        }
    }
}

void TKeyEventHandler::followScanCodeOf(const TKeyWithKeypadFlag &Key, const QKeyEvent &KeyEvent, bool Release)
{
    const auto same = [&Key](const auto &Entry) { return Entry.first == Key; };
    m_ScanCodes.erase(std::remove_if(m_ScanCodes.begin(), m_ScanCodes.end(), same), m_ScanCodes.end());
    // A key event made up by the program itself has no scan code: the keyboard cannot tell of it.
    if (!Release && KeyEvent.nativeScanCode() != 0) {
        m_ScanCodes.emplace_back(Key, KeyEvent.nativeScanCode());
    }
}

bool TKeyEventHandler::isKeyLetGoUnread() const
{
    if (!m_pKeyboardState) {
        return false;
    }
    const auto &modifiers = shared::tables::ModifierKeys;
    return std::any_of(m_ScanCodes.begin(), m_ScanCodes.end(), [&](const auto &Entry) {
        const TKeyWithKeypadFlag &key = Entry.first;
        const bool walkingKey = m_pKeyboardStatusStorage->isExclusive(key) ||
                                std::any_of(modifiers.begin(), modifiers.end(), [&key](const auto &Modifier) {
                                    return TKeyWithKeypadFlag{Modifier.first, Modifier.second} == key;
                                });
        if (!walkingKey || !m_pKeyboardStatusStorage->isKeyPressed(key)) {
            return false;
        }
        const std::optional<bool> down = m_pKeyboardState->isKeyDown(Entry.second);
        return down.has_value() && !*down;
    });
}

void TKeyEventHandler::onApplicationStateChanged(Qt::ApplicationState NewState)
{
    onKeyboardFocusChanged(NewState == Qt::ApplicationActive);
}

void TKeyEventHandler::onKeyboardFocusChanged(bool HasFocus)
{
    m_JustBecameActive = HasFocus;
    if (HasFocus) {
        return;
    }
    // What was held back waits for key events that go elsewhere now.
    m_ReleaseTimer.stop();
    m_ReleaseHeldBack.reset();
    m_ModifierHeldBack.reset();
    m_RepeatPress.reset();
    m_PressedWithModifier.clear();
    m_ScanCodes.clear();
    m_pKeyboardStatusStorage->clear();
    if (std::exchange(m_MovementKeyReleaseHeldBack, false)) {
        Q_EMIT movementKeyMayBeLetGo(false);
    }
}

} // namespace velmo::input
