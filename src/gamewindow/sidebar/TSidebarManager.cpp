/*
 * Keeps the row of sidebars in a vector where a sidebar's position equals its id, which holds
 * because sidebars are added and removed only at the back. Widgets are placed by id or by free
 * height, and both ways end in addWidgetToSidebar, which also wires the widget's move and drag
 * signals to this manager. A move request arrives through those signals, takes the widget out of
 * the sidebar holding it and sends it through the same placement again. Panels go to the front
 * sidebar, whose counter numbers them.
 */
#include "gamewindow/sidebar/TSidebarManager.h"
#include <QQuickItem>
#include "gamewindow/sidebar/TSidebarController.h"
#include "gamewindow/base/TSidebarPanelControllerBase.h"
#include "gamewindow/base/TSidebarWidgetControllerBase.h"
namespace velmo::gamewindow {
namespace {

/// One sidebar's width: the spare width that lets one more open.
constexpr int SidebarWidth = 176;

} // namespace

TSidebarManager::TSidebarManager(QQmlEngine *Engine, QQuickItem *SidebarRow, QQuickItem *SidebarManagerItem)
    : m_pQmlEngine(Engine), m_pSidebarRow(SidebarRow), m_pSidebarManagerItem(SidebarManagerItem)
{
    // The count and the widgets' signals may travel through queued connections.
    qRegisterMetaType<size_t>("size_t");
    qRegisterMetaType<TSidebarID>("velmo::gamewindow::TSidebarID");
    m_Sidebars.push_back(std::make_shared<TSidebarController>(0, m_pQmlEngine, m_pSidebarRow));
    if (m_pSidebarManagerItem) {
        m_pSidebarManagerItem->setProperty("controller", QVariant::fromValue<QObject *>(this));
    }
}

TSidebarManager::~TSidebarManager()
{
    if (m_pSidebarManagerItem) {
        m_pSidebarManagerItem->setProperty("controller", QVariant::fromValue<QObject *>(nullptr));
    }
}

bool TSidebarManager::canOpenSidebar() const
{
    // A spare width of 175 says no and 176 says yes. The spare width starts at 0, so the answer is
    // no until onUnusedWidthChanged reports one.
    return m_SpareWidth >= SidebarWidth;
}

bool TSidebarManager::canCloseSidebar() const
{
    return m_Sidebars.size() > 1;
}

void TSidebarManager::addPanel(TSidebarPanelControllerBase *Panel)
{
    if (!m_Sidebars.empty()) {
        m_Sidebars.front()->addPanel(Panel);
    }
}

void TSidebarManager::assignNextPanelIdentifier(TSidebarPanelControllerBase *Panel)
{
    // A null panel, or one without a view, uses up no identifier.
    QQuickItem *item = Panel ? Panel->getPanelQuickItem() : nullptr;
    if (item && !m_Sidebars.empty()) {
        item->setProperty("identifier", m_Sidebars.front()->takeNextPanelIdentifier());
    }
}

void TSidebarManager::addWidgetWhereItFits(TSidebarWidgetControllerBase *Widget)
{
    if (!Widget || m_Sidebars.empty()) {
        return;
    }
    const int height = Widget->getInitialHeight();
    // The leftmost sidebar takes what fits nowhere else, whatever its room.
    TSidebarID target = static_cast<TSidebarID>(m_Sidebars.size() - 1);
    // The last sidebar is left out because it is already the fallback. With three sidebars, 0 and
    // 1 are asked in turn and 2 is taken when both have too little room; with one sidebar the loop
    // does not run.
    for (std::size_t i = 0; i + 1 < m_Sidebars.size(); ++i) {
        if (m_Sidebars[i]->getRootItem()->property("remainingHeight").toInt() >= height) {
            target = static_cast<TSidebarID>(i);
            break;
        }
    }
    addWidgetToSidebar(target, Widget);
}

void TSidebarManager::addWidgetToSidebar(TSidebarID SidebarId, TSidebarWidgetControllerBase *Widget)
{
    if (!Widget) {
        return;
    }
    // The detour cannot recurse for long: addWidgetWhereItFits calls back with an id below the
    // vector's size, and openAdditionalSidebar keeps such ids below NoSidebarID.
    if (SidebarId == NoSidebarID || SidebarId >= m_Sidebars.size()) {
        addWidgetWhereItFits(Widget);
        return;
    }
    // Unique: a widget placed again after a move is not connected twice.
    connect(Widget, &TSidebarWidgetControllerBase::widgetWantsToMoveToSidebar, this,
            &TSidebarManager::onWidgetWantsToMoveToSidebar, Qt::UniqueConnection);
    connect(Widget, &TSidebarWidgetControllerBase::widgetDragChanged, this, &TSidebarManager::onWidgetDragChanged,
            Qt::UniqueConnection);
    m_Sidebars[SidebarId]->addWidget(Widget);
}

void TSidebarManager::setTriggerCheckBoundsEnabled(bool Enabled)
{
    for (const auto &sidebar : m_Sidebars) {
        sidebar->getRootItem()->setProperty("triggerCheckBoundsEnabled", Enabled);
    }
}

void TSidebarManager::openAdditionalSidebar()
{
    if (m_Sidebars.size() >= NoSidebarID) {
        // Every further number would be taken for "no sidebar" or wrap around.
        return;
    }
    // The size before the push is the new id, so with two sidebars open the next one gets id 2 and
    // lands at index 2.
    m_Sidebars.push_back(
        std::make_shared<TSidebarController>(static_cast<TSidebarID>(m_Sidebars.size()), m_pQmlEngine, m_pSidebarRow));
    Q_EMIT numberOfSidebarsChanged(m_Sidebars.size());
    Q_EMIT sidebarMangerOptionsChanged();
}

void TSidebarManager::closeLeftMostSidebar()
{
    if (m_Sidebars.size() < 2) {
        return;
    }
    // Take it out of the list first: its widgets close while it goes and must not find it.
    const std::shared_ptr<TSidebarController> leftMost = std::move(m_Sidebars.back());
    m_Sidebars.pop_back();
    // The local pointer keeps the sidebar alive until the function returns, so listeners to both
    // signals see the smaller count before it lets go.
    Q_UNUSED(leftMost)
    Q_EMIT numberOfSidebarsChanged(m_Sidebars.size());
    Q_EMIT sidebarMangerOptionsChanged();
}

void TSidebarManager::onUnusedWidthChanged(int UnusedWidth)
{
    if (m_SpareWidth != UnusedWidth) {
        m_SpareWidth = UnusedWidth;
        Q_EMIT sidebarMangerOptionsChanged();
    }
}

void TSidebarManager::onWidgetWantsToMoveToSidebar(TSidebarID TargetSidebarId,
                                                   TSidebarWidgetControllerBase *pWidgetToMove)
{
    // Checked before anything is removed, so a request for a sidebar that does not exist leaves
    // the widget where it is instead of placing it elsewhere.
    if (!pWidgetToMove || TargetSidebarId >= m_Sidebars.size()) {
        return;
    }
    for (const auto &sidebar : m_Sidebars) {
        // removeWidget doubles as the search: it returns false and changes nothing in a sidebar
        // that does not hold the widget.
        if (sidebar->removeWidget(pWidgetToMove)) {
            disconnect(pWidgetToMove, &TSidebarWidgetControllerBase::widgetWantsToMoveToSidebar, this,
                       &TSidebarManager::onWidgetWantsToMoveToSidebar);
            addWidgetToSidebar(TargetSidebarId, pWidgetToMove);
            return;
        }
    }
}

void TSidebarManager::onWidgetDragChanged(TSidebarID StartSidebarId, bool IsDragging)
{
    for (const auto &sidebar : m_Sidebars) {
        // With three sidebars and a drag starting in 1, sidebars 0 and 2 accept drops; the end of
        // the drag sets all three back to false.
        sidebar->setAcceptsWidgetDrops(sidebar->getSidebarId() != StartSidebarId && IsDragging);
    }
}

} // namespace velmo::gamewindow
