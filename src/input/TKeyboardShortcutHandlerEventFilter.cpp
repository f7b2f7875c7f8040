/*
 * Matches key presses against the bound sequences by value: a hit goes out as a signal with its
 * auto-repeat flag, a miss returns to Qt for normal delivery.
 */
#include "TKeyboardShortcutHandlerEventFilter.h"
#include <QKeyEvent>
#include "input/KeyboardModifierKeys.h"

namespace velmo::input {

bool TKeyboardShortcutHandlerEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || m_KeySequences.empty()) {
        return QObject::eventFilter(watched, event);
    }
    const auto *keyEvent = static_cast<const QKeyEvent *>(event);
    const QKeySequence keySequence = keySequenceOf(*keyEvent);
    if (keySequence.isEmpty() || m_KeySequences.count(keySequence) == 0) {
        return false;
    }
    Q_EMIT shortcutPressed(keySequence, keyEvent->isAutoRepeat());
    return true;
}

QKeySequence TKeyboardShortcutHandlerEventFilter::keySequenceOf(const QKeyEvent &KeyEvent)
{
    if (isModifierKey(KeyEvent.key())) {
        return {};
    }
    // Modifiers and key share one integer in different bits: Ctrl (0x04000000) with A (0x41) gives
    // 0x04000041.
    return QKeySequence(static_cast<int>(KeyEvent.modifiers()) | KeyEvent.key());
}

} // namespace velmo::input
