#include "gamewindow/base/TClosingClickGuard.h"
#include <cstdlib>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QStyleHints>
namespace velmo::gamewindow {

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
    connect(shield, &QQuickItem::visibleChanged, this, [this, shield] {
        if (!shield->isVisible()) {
            onViewClosed();
        }
    });
}

void TClosingClickGuard::watchDialog(QQuickItem *dialog)
{
    if (dialog && dialog->metaObject()->indexOfSignal("pageTurned()") >= 0) {
        connect(dialog, SIGNAL(pageTurned()), this, SLOT(onViewClosed()));
    }
}

void TClosingClickGuard::onViewClosed()
{
    m_ViewClosed = true;
}

bool TClosingClickGuard::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::MouseButtonRelease) {
        return false;
    }
    // The window hands the event on to its items; each press counts once, as the window's.
    if (!watched || !watched->isWindowType()) {
        return false;
    }
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const Qt::MouseButton button = mouse->button();
    if (type == QEvent::MouseButtonPress) {
        const bool swallow = m_ViewClosed && isSecondPressOfDoubleClick(*mouse);
        m_LastPressTimestamp = mouse->timestamp();
        m_LastPressButton = button;
        m_LastPressPosition = mouse->screenPos();
        m_ViewClosed = false;
        if (swallow) {
            m_SwallowedButtons |= button;
        }
        return swallow;
    }
    if (!(m_SwallowedButtons & button)) {
        return false;
    }
    if (type == QEvent::MouseButtonRelease) {
        m_SwallowedButtons &= ~button;
    }
    return true;
}

bool TClosingClickGuard::isSecondPressOfDoubleClick(const QMouseEvent &press) const
{
    // The window system's own rule: the same button again, soon enough and near enough.
    const QStyleHints *hints = QGuiApplication::styleHints();
    const ulong interval = static_cast<ulong>(hints->mouseDoubleClickInterval());
    const qreal distance = hints->mouseDoubleClickDistance();
    const QPointF moved = press.screenPos() - m_LastPressPosition;
    return press.button() == m_LastPressButton && press.timestamp() >= m_LastPressTimestamp &&
           press.timestamp() - m_LastPressTimestamp < interval && std::abs(moved.x()) <= distance &&
           std::abs(moved.y()) <= distance;
}

} // namespace velmo::gamewindow
