#include "qmlcomponents/TWheelPassThrough.h"
#include <QEvent>

namespace velmo::qmlcomponents {

void TWheelPassThrough::setTarget(QQuickItem *pTarget)
{
    if (pTarget == m_pTarget) {
        return;
    }
    if (m_pTarget) {
        stopFiltering(m_pTarget);
    }
    m_pTarget = pTarget;
    if (m_pTarget) {
        passWheelThrough(m_pTarget);
    }
    Q_EMIT targetChanged();
}

void TWheelPassThrough::onChildrenChanged()
{
    if (auto *pItem = qobject_cast<QQuickItem *>(sender())) {
        passWheelThrough(pItem);
    }
}

void TWheelPassThrough::passWheelThrough(QQuickItem *pItem)
{
    // Installing a filter that is already installed only moves it to the front.
    pItem->installEventFilter(this);
    connect(pItem, &QQuickItem::childrenChanged, this, &TWheelPassThrough::onChildrenChanged, Qt::UniqueConnection);
    for (QQuickItem *pChild : pItem->childItems()) {
        passWheelThrough(pChild);
    }
}

void TWheelPassThrough::stopFiltering(QQuickItem *pItem)
{
    pItem->removeEventFilter(this);
    disconnect(pItem, &QQuickItem::childrenChanged, this, &TWheelPassThrough::onChildrenChanged);
    for (QQuickItem *pChild : pItem->childItems()) {
        stopFiltering(pChild);
    }
}

bool TWheelPassThrough::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel) {
        return QObject::eventFilter(watched, event);
    }
    // Not accepted, the window offers the wheel to the next item under the pointer, and so on
    // up to the view that holds the control.
    event->ignore();
    return true;
}

} // namespace velmo::qmlcomponents
