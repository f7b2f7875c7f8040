#include "gamewindow/sidebar/TSidebarController.h"
#include <stdexcept>
#include <QQuickItem>
#include "gamewindow/base/TSidebarPanelControllerBase.h"
#include "gamewindow/base/TSidebarWidgetControllerBase.h"
#include "qmlcomponents/QmlComponentCreation.h"
namespace velmo::gamewindow {

TSidebarController::TSidebarController(TSidebarID Id, QQmlEngine *Engine, QQuickItem *ParentItem)
    : m_pQmlEngine(Engine), m_SidebarId(Id)
{
    m_pRootItem = qmlcomponents::createQmlComponentFromUrl(QUrl(QStringLiteral("qrc:/qml/sidebar.qml")), Engine,
                                                          ParentItem, this);
    m_pRootItem->setProperty("controller", QVariant::fromValue<QObject *>(this));
    m_pUpperPane = m_pRootItem->findChild<QQuickItem *>(QStringLiteral("sidebarUpperPane"));
    m_pLowerPane = m_pRootItem->findChild<QQuickItem *>(QStringLiteral("sidebarLowerPane"));
    if (!m_pUpperPane || !m_pLowerPane) {
        throw std::runtime_error("sidebar.qml has no \"sidebarUpperPane\" or \"sidebarLowerPane\"");
    }
    connect(this, SIGNAL(checkBounds()), m_pRootItem, SLOT(onApplyWindowBounds()));
}

TSidebarController::~TSidebarController()
{
    // The column dies with us; its bindings must not read a controller that is half gone.
    if (!m_pRootItem) {
        return;
    }
    m_pRootItem->setProperty("controller", QVariant::fromValue<QObject *>(nullptr));
    // Each panel was made as a view of its own, not as part of the column: swept away with the
    // column's items, its inner items lose their parents while its bindings still run, and every
    // anchor to a parent fails. Deleted one by one first, each panel ends its bindings with it.
    // The upper pane holds nothing of its own (the column's file says so where it declares it): its
    // item children are the panels it took over.
    qDeleteAll(m_pUpperPane->findChildren<QQuickItem *>(QString(), Qt::FindDirectChildrenOnly));
}

void TSidebarController::setAcceptsWidgetDrops(bool Accepts)
{
    if (m_AcceptsWidgetDrops != Accepts) {
        m_AcceptsWidgetDrops = Accepts;
        Q_EMIT acceptsWidgetDropsChanged();
    }
}

void TSidebarController::addPanel(TSidebarPanelControllerBase *Panel)
{
    QQuickItem *item = Panel ? Panel->getPanelQuickItem() : nullptr;
    if (!item) {
        return;
    }
    connect(this, &QObject::destroyed, Panel, &TSidebarPanelControllerBase::onSidebarDestroyed);
    item->setProperty("identifier", m_NextPanelIdentifier);
    item->setParentItem(m_pUpperPane);
    item->setParent(m_pUpperPane);
    ++m_NextPanelIdentifier;
}

void TSidebarController::addWidget(TSidebarWidgetControllerBase *Widget)
{
    QQuickItem *item = Widget ? Widget->getWidgetQuickItem() : nullptr;
    if (!item) {
        return;
    }
    connect(this, &QObject::destroyed, Widget, &TSidebarWidgetControllerBase::onSidebarDestroyed);
    item->setProperty("identifier", m_NextWidgetIdentifier);
    Widget->setSidebarId(m_SidebarId);
    // Its QObject parent stays the widget's controller, which decides when it goes.
    item->setParentItem(m_pLowerPane);
    ++m_NextWidgetIdentifier;
}

bool TSidebarController::removeWidget(TSidebarWidgetControllerBase *Widget)
{
    QQuickItem *item = Widget ? Widget->getWidgetQuickItem() : nullptr;
    if (!item || item->parentItem() != m_pLowerPane) {
        return false;
    }
    disconnect(this, &QObject::destroyed, Widget, &TSidebarWidgetControllerBase::onSidebarDestroyed);
    // It opens in the other sidebar at the height the player gave it, not one this one forced.
    Widget->setInitialContentHeight(Widget->getContentHeightToKeep());
    Widget->resetSidebarId();
    item->setParentItem(nullptr);
    return true;
}

} // namespace velmo::gamewindow
