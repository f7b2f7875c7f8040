#include "qmlcomponents/TScreenPlaceWatch.h"
#include <QQuickWindow>

namespace velmo::qmlcomponents {

void TScreenPlaceWatch::setTarget(QQuickItem *pTarget)
{
    if (pTarget == m_pTarget) {
        return;
    }
    m_pTarget = pTarget;
    if (m_Active) {
        watchFromHere();
    }
    Q_EMIT targetChanged();
}

void TScreenPlaceWatch::setActive(bool active)
{
    if (active == m_Active) {
        return;
    }
    m_Active = active;
    if (m_Active) {
        watchFromHere();
    } else {
        unwatch();
    }
    Q_EMIT activeChanged();
}

TScreenPlaceWatch::TPlace TScreenPlaceWatch::placeNow() const
{
    if (!m_pTarget) {
        return {};
    }
    const QQuickWindow *pWindow = m_pTarget->window();
    return {m_pTarget->mapToGlobal(QPointF(0, 0)), pWindow ? pWindow->size() : QSize()};
}

void TScreenPlaceWatch::watchFromHere()
{
    watch();
    m_Noted = placeNow();
}

void TScreenPlaceWatch::watch()
{
    unwatch();
    if (!m_pTarget) {
        return;
    }
    for (QQuickItem *pItem = m_pTarget; pItem; pItem = pItem->parentItem()) {
        for (const auto signal : {&QQuickItem::xChanged, &QQuickItem::yChanged}) {
            m_Connections.push_back(connect(pItem, signal, this, &TScreenPlaceWatch::onMaybeMoved));
        }
        m_Connections.push_back(connect(pItem, &QQuickItem::parentChanged, this, &TScreenPlaceWatch::onMaybeMoved));
    }
    m_Connections.push_back(connect(m_pTarget, &QQuickItem::windowChanged, this, &TScreenPlaceWatch::onMaybeMoved));
    if (QQuickWindow *pWindow = m_pTarget->window()) {
        for (const auto signal : {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged}) {
            m_Connections.push_back(connect(pWindow, signal, this, &TScreenPlaceWatch::onMaybeMoved));
        }
    }
}

void TScreenPlaceWatch::unwatch()
{
    for (const QMetaObject::Connection &connection : m_Connections) {
        disconnect(connection);
    }
    m_Connections.clear();
}

void TScreenPlaceWatch::onMaybeMoved()
{
    // A change arrives in the middle of others (a layout places one item after another, an item
    // leaving its parent is taken apart): the place is read once they are all done, and nothing
    // the watch's user does on the news can step into them.
    if (!m_ComparePending) {
        m_ComparePending = true;
        QMetaObject::invokeMethod(this, &TScreenPlaceWatch::comparePlace, Qt::QueuedConnection);
    }
}

void TScreenPlaceWatch::comparePlace()
{
    m_ComparePending = false;
    if (!m_Active) {
        return;
    }
    // Items holding the target may have changed: the watch follows the ones that hold it now.
    watch();
    if (!(placeNow() == m_Noted)) {
        m_Noted = placeNow();
        Q_EMIT placeLeft();
    }
}

} // namespace velmo::qmlcomponents
