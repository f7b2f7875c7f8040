#pragma once
#include <QObject>
namespace velmo::gamewindow {

/// Watches the whole application for signs of a user at the keyboard or mouse (keys, the
/// wheel, button presses and releases; not mere movement) and reports each one. It never
/// consumes an event.
class TPreventAutoCloseEventFilter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void preventAutoClose();
};

} // namespace velmo::gamewindow
