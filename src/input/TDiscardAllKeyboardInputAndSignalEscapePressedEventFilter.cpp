#include "TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter.h"
#include <QKeyEvent>

namespace velmo::input {

bool TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched)
    if (event->type() != QEvent::KeyPress) {
        // Releases pass, so a key held down when the menu opened is not left pressed elsewhere.
        return false;
    }
    if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        Q_EMIT escapePressed();
    }
    return true;
}

} // namespace velmo::input
