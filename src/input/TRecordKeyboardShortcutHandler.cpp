/*
 * Turns key presses into key sequences sent out by signal, and swallows them before the watched
 * object can act on them.
 */
#include "TRecordKeyboardShortcutHandler.h"
#include <QKeyEvent>
#include "input/KeyboardModifierKeys.h"

namespace velmo::input {

bool TRecordKeyboardShortcutHandler::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress) {
        return QObject::eventFilter(watched, event);
    }
    const auto *keyEvent = static_cast<const QKeyEvent *>(event);
    if (keyEvent->key() == Qt::Key_unknown) {
        return false;
    }
    // A held key must not record the same combination again and again.
    if (keyEvent->isAutoRepeat()) {
        return true;
    }
    const int modifiers = static_cast<int>(keyEvent->modifiers());
    // Modifiers and key occupy separate bits, so they join by OR: Control with A gives 0x04000000
    // | 0x41 = 0x04000041. For a modifier key, its own key code is left out.
    Q_EMIT shortcutPressed(isModifierKey(keyEvent->key()) ? QKeySequence(modifiers)
                                                          : QKeySequence(modifiers | keyEvent->key()));
    return true;
}

} // namespace velmo::input
