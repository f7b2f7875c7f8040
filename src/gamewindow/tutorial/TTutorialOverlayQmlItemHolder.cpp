#include "gamewindow/tutorial/TTutorialOverlayQmlItemHolder.h"
#include <QQuickItem>
#include "qmlcomponents/QmlComponentCreation.h"
namespace velmo::gamewindow {

TTutorialOverlayQmlItemHolder::TTutorialOverlayQmlItemHolder(const QUrl &url, QQmlEngine *engine,
                                                             QQuickItem *parentItem)
    // No QObject parent: the item must outlive this holder until its deferred deletion.
    : m_pItem(qmlcomponents::createQmlComponentFromUrl(url, engine, parentItem, nullptr))
{
}

TTutorialOverlayQmlItemHolder::~TTutorialOverlayQmlItemHolder()
{
    if (m_pItem) {
        m_pItem->setVisible(false);
        m_pItem->setParentItem(nullptr);
        m_pItem->deleteLater();
    }
}

void TTutorialOverlayQmlItemHolder::setRect(const QRectF &rect)
{
    // Every frame places every item; most frames nothing has moved.
    if (m_pItem && QRectF(m_pItem->position(), m_pItem->size()) != rect) {
        m_pItem->setPosition(rect.topLeft());
        m_pItem->setSize(rect.size());
    }
}

QRectF TTutorialOverlayQmlItemHolder::getRect() const
{
    return m_pItem ? QRectF(m_pItem->position(), m_pItem->size()) : QRectF();
}

void TTutorialOverlayQmlItemHolder::setItemProperty(const char *name, const QVariant &value)
{
    // Every frame writes every property; an equal value must not wake the view's bindings.
    if (m_pItem && m_pItem->property(name) != value) {
        m_pItem->setProperty(name, value);
    }
}

} // namespace velmo::gamewindow
