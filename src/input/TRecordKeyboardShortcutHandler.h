#pragma once
#include <QKeySequence>
#include <QObject>
namespace velmo::input {

/// Installed on the application while the options dialog records a hotkey: every key press
/// becomes the recorded combination and goes no further. A modifier key pressed alone is
/// recorded as that modifier, so Control alone can be bound.
class TRecordKeyboardShortcutHandler : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void shortcutPressed(QKeySequence KeySequence);
};

} // namespace velmo::input
