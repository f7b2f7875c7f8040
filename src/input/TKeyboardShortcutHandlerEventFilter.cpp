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
    // A modifier key alone is only the start of a combination.
    if (isModifierKey(keyEvent->key())) {
        return false;
    }
    const QKeySequence keySequence(static_cast<int>(keyEvent->modifiers()) | keyEvent->key());
    if (m_KeySequences.count(keySequence) == 0) {
        return false;
    }
    Q_EMIT shortcutPressed(keySequence, keyEvent->isAutoRepeat());
    return true;
}

} // namespace velmo::input
