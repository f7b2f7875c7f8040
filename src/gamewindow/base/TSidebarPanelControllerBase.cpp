#include "gamewindow/base/TSidebarPanelControllerBase.h"
#include <QQuickItem>
namespace velmo::gamewindow {

TSidebarPanelControllerBase::TSidebarPanelControllerBase(QObject *parent) : QObject(parent)
{
}

TSidebarPanelControllerBase::~TSidebarPanelControllerBase()
{
    // Not virtual any more at this point: the base's own release is what runs.
    TSidebarPanelControllerBase::releasePanelQuickItem();
}

void TSidebarPanelControllerBase::hidePanel()
{
    if (m_pPanelQuickItem) {
        m_pPanelQuickItem->setVisible(false);
    }
}

void TSidebarPanelControllerBase::showPanel()
{
    if (m_pPanelQuickItem) {
        m_pPanelQuickItem->setVisible(true);
    }
}

void TSidebarPanelControllerBase::setPanelQuickItem(QQuickItem *PanelItem)
{
    if (PanelItem == m_pPanelQuickItem) {
        return;
    }
    // One item at a time: an earlier one must not keep pointing at this controller.
    TSidebarPanelControllerBase::releasePanelQuickItem();
    m_pPanelQuickItem = PanelItem;
    if (!m_pPanelQuickItem) {
        return;
    }
    m_pPanelQuickItem->setProperty("panelController", QVariant::fromValue<QObject *>(this));
    connect(m_pPanelQuickItem, &QObject::destroyed, this, &TSidebarPanelControllerBase::onPanelQuickItemDestroyed);
}

void TSidebarPanelControllerBase::releasePanelQuickItem()
{
    if (!m_pPanelQuickItem) {
        return;
    }
    QQuickItem *item = m_pPanelQuickItem;
    m_pPanelQuickItem = nullptr;
    item->setParentItem(nullptr);
    item->setProperty("panelController", QVariant::fromValue<QObject *>(nullptr));
    disconnect(item, &QObject::destroyed, this, &TSidebarPanelControllerBase::onPanelQuickItemDestroyed);
}

int TSidebarPanelControllerBase::identifier() const
{
    return m_pPanelQuickItem ? m_pPanelQuickItem->property("identifier").toInt() : -1;
}

void TSidebarPanelControllerBase::onSidebarDestroyed()
{
    releasePanelQuickItem();
    Q_EMIT requestClose();
}

void TSidebarPanelControllerBase::onPanelQuickItemDestroyed()
{
    // The item is half gone: forget it without touching it.
    m_pPanelQuickItem = nullptr;
}

} // namespace velmo::gamewindow
