#include "TKeyEventHandler.h"
#include <algorithm>
#include <utility>
#include <QKeyEvent>
#include "input/KeyboardModifierKeys.h"
#include "input/TKeyboardStatusStorage.h"
#include "velmoshared/GameTables.h"

namespace velmo::input {
namespace {

/// The modifiers that turn or block walking, with the flag a key event carries for each.
constexpr std::pair<int, Qt::KeyboardModifier> WalkingModifiers[] = {
    {Qt::Key_Shift, Qt::ShiftModifier}, {Qt::Key_Control, Qt::ControlModifier}, {Qt::Key_Alt, Qt::AltModifier}};
/// How long a release may be half of the keyboard's repeat, its press still on its way: a busy
/// machine reads the two apart.
constexpr int RepeatPressWithinMs = 50;
/// The modifiers that make a key press another key's than the bare key's (not the number pad's).
constexpr Qt::KeyboardModifiers ModifiersOfAKeyPress =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

} // namespace

TKeyEventHandler::TKeyEventHandler(std::shared_ptr<TKeyboardStatusStorage> pKeyboardStatusStorage, QObject *parent)
    : QObject(parent), m_pKeyboardStatusStorage(std::move(pKeyboardStatusStorage))
{
    m_ReleaseTimer.setSingleShot(true);
    m_ReleaseTimer.setInterval(RepeatPressWithinMs);
    connect(&m_ReleaseTimer, &QTimer::timeout, this, &TKeyEventHandler::letGoOfReleaseHeldBack);
}

bool TKeyEventHandler::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
        return false;
    }
    const auto *pKeyEvent = static_cast<QKeyEvent *>(event);
    if (m_JustBecameActive && !pKeyEvent->isAutoRepeat()) {
        m_JustBecameActive = false;
    }
    if (!m_JustBecameActive && pKeyEvent->isAutoRepeat()) {
        return false;
    }
    // The arrows on the keypad and off it are one set of keys.
    const TKeyWithKeypadFlag key{
        pKeyEvent->key(),
        shared::tables::keyModifiersForInput(pKeyEvent->key(), pKeyEvent->modifiers()).testFlag(Qt::KeypadModifier)};
    const bool modifierKey = isModifierKey(pKeyEvent->key());
    const bool release = event->type() == QEvent::KeyRelease;
    const TKeyAt keyAt{key, pKeyEvent->timestamp()};
    if (swallowsRepeatOfReleaseHeldBack(keyAt, release)) {
        return false;
    }
    if (!modifierKey) {
        followModifiersOf(*pKeyEvent);
    }
    if (release && !modifierKey && keyAt.m_Timestamp != 0) {
        // A key held down repeats as a release and a press at one instant, which the window
        // system marks as a repeat only where it has read both; a busy machine may read the
        // press a moment later, and the key would be let go and pressed anew in the middle of a
        // walk, its repeats starting again after the keyboard's delay.
        m_ReleaseHeldBack = keyAt;
        m_ReleaseTimer.start();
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
        letGoOfModifier(key);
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
        return true;
    }
    if (!Release && m_RepeatPress && *m_RepeatPress == KeyAt) {
        return true;
    }
    m_RepeatPress.reset();
    // Any other key event comes after the release held back.
    letGoOfReleaseHeldBack();
    return false;
}

void TKeyEventHandler::letGoOfReleaseHeldBack()
{
    m_ReleaseTimer.stop();
    if (const std::optional<TKeyAt> released = std::exchange(m_ReleaseHeldBack, std::nullopt)) {
        m_pKeyboardStatusStorage->keyReleased(released->m_Key);
        forgetModifierOf(released->m_Key);
    }
}

void TKeyEventHandler::forgetModifierOf(const TKeyWithKeypadFlag &Key)
{
    m_PressedWithModifier.erase(std::remove(m_PressedWithModifier.begin(), m_PressedWithModifier.end(), Key),
                                m_PressedWithModifier.end());
}

void TKeyEventHandler::letGoOfModifier(const TKeyWithKeypadFlag &Modifier)
{
    // A key pressed with a modifier was the modifier's press (a turn, the input line's cursor, a
    // hotkey). Let go of the modifiers a moment before it, it would walk as a bare key: it goes
    // with the last of them, before they go, so that no step is asked for in between.
    const auto &modifiers = shared::tables::ModifierKeys;
    const bool othersHeld = std::any_of(modifiers.begin(), modifiers.end(), [&](const shared::tables::TKeyEntry &other) {
        const TKeyWithKeypadFlag entry{other.first, other.second};
        return entry != Modifier && m_pKeyboardStatusStorage->isKeyPressed(entry);
    });
    if (!othersHeld) {
        for (const TKeyWithKeypadFlag &key : m_PressedWithModifier) {
            m_pKeyboardStatusStorage->keyReleased(key);
        }
        m_PressedWithModifier.clear();
    }
    m_pKeyboardStatusStorage->keyReleased(Modifier);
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
            letGoOfModifier(modifier);
        }
    }
}

void TKeyEventHandler::onApplicationStateChanged(Qt::ApplicationState NewState)
{
    m_JustBecameActive = NewState == Qt::ApplicationActive;
}

} // namespace velmo::input
