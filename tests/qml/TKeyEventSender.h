#pragma once
#include <QCoreApplication>
#include <QKeyEvent>
#include <QObject>
#include <QQuickItem>
#include <QQuickWindow>
namespace velmo::testsupport {

/// Sends keys that the test library cannot type (it knows no text for them, such as the Cancel
/// key) to the window of an item, as the platform would deliver them.
class TKeyEventSender : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    Q_INVOKABLE void click(QQuickItem *item, int key, int modifiers = Qt::NoModifier)
    {
        QQuickWindow *window = item ? item->window() : nullptr;
        if (!window) {
            return;
        }
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, Qt::KeyboardModifiers(modifiers));
            QCoreApplication::sendEvent(window, &event);
        }
    }
};

} // namespace velmo::testsupport
