#include "gamewindow/base/TClosingClickGuard.h"
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QWindow>
namespace velmo::gamewindow {
namespace {

/// Posted as a press or release is handed on: it has been delivered once this comes.
const QEvent::Type ClickDelivered = static_cast<QEvent::Type>(QEvent::registerEventType());

bool isPopup(const QObject &window)
{
    return static_cast<const QWindow &>(window).type() == Qt::Popup;
}

/// The signal named clicked of the item, whatever it carries; an invalid method without one.
QMetaMethod clickedSignal(const QObject &item)
{
    const QMetaObject *metaObject = item.metaObject();
    for (int index = 0; index < metaObject->methodCount(); ++index) {
        const QMetaMethod method = metaObject->method(index);
        if (method.methodType() == QMetaMethod::Signal && method.name() == "clicked") {
            return method;
        }
    }
    return {};
}

} // namespace

TClosingClickGuard::TClosingClickGuard(QObject *parent) : QObject(parent)
{
    if (QCoreApplication *application = QCoreApplication::instance()) {
        application->installEventFilter(this);
    }
}

TClosingClickGuard::~TClosingClickGuard()
{
    if (QCoreApplication *application = QCoreApplication::instance()) {
        application->removeEventFilter(this);
    }
}

void TClosingClickGuard::watchMouseShield(QQuickItem *shield)
{
    if (!shield) {
        return;
    }
    m_WatchedViews.insert(shield, shield->isVisible());
    connect(shield, &QQuickItem::visibleChanged, this, [this, shield] {
        m_WatchedViews.insert(shield, shield->isVisible());
        if (shield->isVisible()) {
            onViewShown(*shield);
        } else {
            onViewHidden(*shield);
        }
    });
    connect(shield, &QObject::destroyed, this, [this](QObject *view) {
        if (m_WatchedViews.value(view)) {
            onViewGone(*view);
        }
        forgetView(view);
    });
}

void TClosingClickGuard::onViewShown(QQuickItem &view)
{
    const QObject *coveredBy = m_CoveringViews.take(&view);
    const bool uncovered = coveredBy && m_ViewsJustHidden.contains(coveredBy);
    if (uncovered && m_SeenViews.contains(&view)) {
        // Back from under the box that just went: the player saw it before that box came. When
        // the click closed the box, the second press was meant for the box, not for this view;
        // so it was when the box came during the burst and went on its own.
        if (!m_DeliveringClick && !m_BurstViews.contains(coveredBy) && coveredBy != m_ClickedView) {
            cameOnTop(view);
        }
    } else {
        // Never seen, or shown anew (a queued box, a dialog opened again): it comes on top, and
        // the player sees it only once a frame has drawn it.
        cameOnTop(view);
        m_SeenViews.remove(&view);
        if (QQuickWindow *window = view.window()) {
            m_ViewsAwaitingAFrame.insert(&view, window);
            connect(window, &QQuickWindow::afterAnimating, this, &TClosingClickGuard::onFrameAboutToBeDrawn,
                    Qt::UniqueConnection);
        }
    }
    if (!uncovered) {
        for (const QObject *hidden : qAsConst(m_ViewsJustHidden)) {
            if (hidden != &view) {
                m_CoveringViews.insert(hidden, &view);
            }
        }
    }
    m_ViewsJustHidden.clear();
}

void TClosingClickGuard::onViewHidden(QQuickItem &view)
{
    m_ViewsAwaitingAFrame.remove(&view);
    // Covered only if a view comes on top in this same turn, as the dialog stack shows its newest.
    m_CoveringViews.remove(&view);
    if (m_ViewsJustHidden.isEmpty()) {
        QMetaObject::invokeMethod(this, [this] { m_ViewsJustHidden.clear(); }, Qt::QueuedConnection);
    }
    m_ViewsJustHidden.append(&view);
    onViewGone(view);
}

void TClosingClickGuard::onViewGone(const QObject &view)
{
    const auto burstView = m_BurstViews.find(&view);
    const bool hadTheBurst = &view == m_ClickedView || (burstView != m_BurstViews.end() && *burstView);
    if (burstView != m_BurstViews.end()) {
        *burstView = false;
    }
    if (m_DeliveringClick) {
        // The click closed it: the burst's next presses go to a view the click brought up, or
        // to nothing.
        m_ViewClosed = true;
    } else if (hadTheBurst) {
        // Its clicks were on it, or it lay on top to take them, and it went on its own (the
        // player arriving, a wait running out, the server, the session's end), a button held
        // down on it included: the rest of the burst was meant for it, and lands on nothing, not
        // even on a view that came in its place, which the player had no time to see.
        m_ViewWentOnItsOwn = true;
    }
}

void TClosingClickGuard::cameOnTop(const QObject &view)
{
    m_BurstViews.insert(&view, true);
}

bool TClosingClickGuard::isBurstViewInSight() const
{
    return std::any_of(m_BurstViews.cbegin(), m_BurstViews.cend(), [](bool inSight) { return inSight; });
}

void TClosingClickGuard::onFrameAboutToBeDrawn()
{
    auto *window = qobject_cast<QQuickWindow *>(sender());
    for (auto view = m_ViewsAwaitingAFrame.begin(); view != m_ViewsAwaitingAFrame.end();) {
        if (view.value() == window) {
            m_SeenViews.insert(view.key());
            view = m_ViewsAwaitingAFrame.erase(view);
        } else {
            ++view;
        }
    }
    if (window && m_ViewsAwaitingAFrame.isEmpty()) {
        disconnect(window, &QQuickWindow::afterAnimating, this, &TClosingClickGuard::onFrameAboutToBeDrawn);
    }
}

void TClosingClickGuard::forgetView(const QObject *view)
{
    m_WatchedViews.remove(view);
    m_SeenViews.remove(view);
    m_ViewsAwaitingAFrame.remove(view);
    m_CoveringViews.remove(view);
    for (auto covered = m_CoveringViews.begin(); covered != m_CoveringViews.end();) {
        covered = covered.value() == view ? m_CoveringViews.erase(covered) : std::next(covered);
    }
    m_ViewsJustHidden.removeAll(view);
    m_BurstViews.remove(view);
    if (view == m_ClickedView) {
        m_ClickedView = nullptr;
    }
}

void TClosingClickGuard::watchDialog(QQuickItem *dialog)
{
    if (dialog && dialog->metaObject()->indexOfSignal("pageTurned()") >= 0) {
        connect(dialog, SIGNAL(pageTurned()), this, SLOT(onViewClosed()));
    }
}

void TClosingClickGuard::onViewClosed()
{
    // A view that closes or turns its page on its own (the server's doing, or a dialog pushed
    // over it) was not closed by the player's click: the next press is meant for what shows.
    if (m_DeliveringClick) {
        m_ViewClosed = true;
    }
}

void TClosingClickGuard::onControlClicked()
{
    // Its own handler has run: a view it brought up (a menu at the pointer) lies under the
    // pointer because of this click, and the rest of the burst was meant for the control.
    if (m_DeliveringClick) {
        m_ViewClosed = true;
        m_BurstViews.clear();
    }
}

bool TClosingClickGuard::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (!watched) {
        return false;
    }
    // The window hands the event on to its items; each press counts once, as the window's. The
    // items it hands a press to tell which view the press went to: the last one takes it.
    if (!watched->isWindowType()) {
        if (type == QEvent::MouseButtonPress && m_DeliveringClick) {
            if (const auto *item = qobject_cast<const QQuickItem *>(watched)) {
                noteClickedView(*item);
            }
        }
        return false;
    }
    if (type == QEvent::Hide) {
        // A drop-down shows its list in a popup window of its own, over which no shield lies.
        if (isPopup(*watched)) {
            onViewGone(*watched);
        }
        return false;
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonRelease) {
        return false;
    }
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const Qt::MouseButton button = mouse->button();
    if (type == QEvent::MouseButtonPress) {
        QObject::disconnect(m_ControlClicked);
        const bool ofBurst = isNextPressOfBurst(*mouse);
        if (!ofBurst) {
            m_ViewClosed = false;
            m_ViewWentOnItsOwn = false;
            m_BurstViews.clear();
        }
        // Every press within reach of the one before belongs to the burst, and so, once the
        // view that had it went on its own, to that view; once a click of it closed what it was
        // on, to that view too, unless a view that came on top meanwhile is there to take it.
        const bool swallow = m_ViewWentOnItsOwn || (m_ViewClosed && !isBurstViewInSight());
        m_BurstTimestamp = mouse->timestamp();
        m_LastPressButton = button;
        m_LastPressPosition = mouse->screenPos();
        if (swallow) {
            m_SwallowedButtons |= button;
        } else {
            // A drop-down's list is a window of its own; elsewhere the items say.
            m_ClickedView = isPopup(*watched) ? watched : nullptr;
            beginClickDelivery();
        }
        return swallow;
    }
    if (type == QEvent::MouseButtonRelease && m_ViewWentOnItsOwn && button == m_LastPressButton) {
        // The window system counts a double click from press to press, but a click held down as
        // the view went ended only here: however long it was held, a press soon after was still
        // meant for the view, not for what now lies there.
        m_BurstTimestamp = mouse->timestamp();
    }
    if (m_SwallowedButtons & button) {
        if (type == QEvent::MouseButtonRelease) {
            m_SwallowedButtons &= ~button;
        }
        return true;
    }
    if (type == QEvent::MouseButtonRelease) {
        beginClickDelivery();
        if (auto *window = qobject_cast<QQuickWindow *>(watched)) {
            // A list that the press opened takes the release: the click was on the list.
            if (isPopup(*window)) {
                m_ClickedView = window;
            }
            watchControlTakingTheRelease(*window);
        }
    }
    return false;
}

void TClosingClickGuard::noteClickedView(const QQuickItem &taker)
{
    // The watched shield that holds it (a shield takes every press over the window); in a
    // list's window, the list noted as the press came.
    for (const QQuickItem *item = &taker; item; item = item->parentItem()) {
        if (m_WatchedViews.contains(item)) {
            m_ClickedView = item;
            return;
        }
    }
    if (!taker.window() || !isPopup(*taker.window())) {
        m_ClickedView = nullptr;
    }
}

void TClosingClickGuard::beginClickDelivery()
{
    m_DeliveringClick = true;
    // Ahead of whatever already waits in the event loop, which the world did, not the click: it
    // comes once the press or release and what it did at once have run.
    QCoreApplication::postEvent(this, new QEvent(ClickDelivered), Qt::HighEventPriority);
}

void TClosingClickGuard::customEvent(QEvent *event)
{
    if (event->type() == ClickDelivered) {
        m_DeliveringClick = false;
    }
}

void TClosingClickGuard::watchControlTakingTheRelease(QQuickWindow &window)
{
    QObject::disconnect(m_ControlClicked);
    QQuickItem *taker = window.mouseGrabberItem();
    for (QQuickItem *item = taker; item; item = item->parentItem()) {
        const QVariant moves = item->property(MovesWhatIsUnderThePointer);
        if (!moves.isValid()) {
            continue;
        }
        if (moves.toBool()) {
            // The control's own click (a button clicks on a release inside it), else the click
            // of the item that takes the release.
            QObject *sender = item;
            QMetaMethod clicked = clickedSignal(*item);
            if (!clicked.isValid()) {
                sender = taker;
                clicked = clickedSignal(*taker);
            }
            if (clicked.isValid()) {
                m_ControlClicked = connect(sender, clicked, this,
                                           metaObject()->method(metaObject()->indexOfSlot("onControlClicked()")));
            }
        }
        return;
    }
}

bool TClosingClickGuard::isNextPressOfBurst(const QMouseEvent &press) const
{
    // The window system's rule for a double click, from the press before (or from where the
    // click held as its view went ended): the same button again, soon enough and near enough.
    const QStyleHints *hints = QGuiApplication::styleHints();
    const ulong interval = static_cast<ulong>(hints->mouseDoubleClickInterval());
    const qreal distance = hints->mouseDoubleClickDistance();
    const QPointF moved = press.screenPos() - m_LastPressPosition;
    return press.button() == m_LastPressButton && press.timestamp() >= m_BurstTimestamp &&
           press.timestamp() - m_BurstTimestamp < interval && std::abs(moved.x()) <= distance &&
           std::abs(moved.y()) <= distance;
}

} // namespace velmo::gamewindow
