#include "TKeyEventHandler.h"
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
    if (!isModifierKey(pKeyEvent->key())) {
        followModifiersOf(*pKeyEvent);
    }
    if (event->type() == QEvent::KeyPress) {
        // Alt with an arrow scrolls the minimap in the built-in presets: with Alt as a turn key
        // the same press would also turn the character.
        if (!m_IsHotkey || !m_IsHotkey(*pKeyEvent)) {
            m_pKeyboardStatusStorage->keyPressed(key);
        }
    } else {
        m_pKeyboardStatusStorage->keyReleased(key);
    }
    return false;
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
            m_pKeyboardStatusStorage->keyReleased(modifier);
        }
    }
}

void TKeyEventHandler::onApplicationStateChanged(Qt::ApplicationState NewState)
{
    m_JustBecameActive = NewState == Qt::ApplicationActive;
}

} // namespace velmo::input
