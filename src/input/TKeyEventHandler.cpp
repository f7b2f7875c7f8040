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
/// The modifiers that make a key press another key's than the bare key's (not the number pad's).
constexpr Qt::KeyboardModifiers ModifiersOfAKeyPress =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

} // namespace

TKeyEventHandler::TKeyEventHandler(std::shared_ptr<TKeyboardStatusStorage> pKeyboardStatusStorage, QObject *parent)
    : QObject(parent), m_pKeyboardStatusStorage(std::move(pKeyboardStatusStorage))
{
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
    if (!modifierKey) {
        followModifiersOf(*pKeyEvent);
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
