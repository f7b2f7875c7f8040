/*
 * Lets mouse events pass that involve only the left and right buttons and replaces others by a
 * masked copy. The copy comes back through this filter and passes, since no other button is left
 * in it, so it is not posted again.
 */
#include "TDiscardUnhandledMouseButtonsEventFilter.h"
#include <QCoreApplication>
#include <QMouseEvent>

namespace velmo::input {
namespace {

constexpr Qt::MouseButtons HandledButtons = Qt::LeftButton | Qt::RightButton;

bool isFilteredMouseEvent(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
           type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
}

} // namespace

bool TDiscardUnhandledMouseButtonsEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    // The type test also makes the cast below valid: these four types are delivered as
    // QMouseEvent.
    if (!watched || !isFilteredMouseEvent(event->type())) {
        return false;
    }
    const auto *mouseEvent = static_cast<QMouseEvent *>(event);
    // button() is the one that caused the event, buttons() are those held down. Both count: a left
    // press while the middle button is held carries the middle one only in buttons().
    if (!(mouseEvent->button() & ~HandledButtons) && !(mouseEvent->buttons() & ~HandledButtons)) {
        return false;
    }
    // A middle press goes on as an event with no button; a left press with the middle button held
    // stays a left press.
    const Qt::MouseButton button = mouseEvent->button() & HandledButtons ? mouseEvent->button() : Qt::NoButton;
    auto *masked =
        new QMouseEvent(mouseEvent->type(), mouseEvent->localPos(), mouseEvent->windowPos(), mouseEvent->screenPos(),
                        button, mouseEvent->buttons() & HandledButtons, mouseEvent->modifiers(), mouseEvent->source());
    masked->setTimestamp(mouseEvent->timestamp());
    // The queue owns the event; it is dropped with the receiver should that go first.
    QCoreApplication::postEvent(watched, masked);
    return true;
}

} // namespace velmo::input
