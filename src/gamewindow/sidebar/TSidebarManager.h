#pragma once
#include <memory>
#include <vector>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include "gamewindow/base/TSidebarID.h"
class QQmlEngine;
namespace velmo::gamewindow {
class TSidebarController;
class TSidebarPanelControllerBase;
class TSidebarWidgetControllerBase;

/// The row of sidebars at the right edge of the game screen: opens and closes sidebars, places
/// widgets and panels in them and moves widgets between them. Sidebar 0, the rightmost, exists
/// from construction on and is never closed.
class TSidebarManager : public QObject
{
    Q_OBJECT
    /// The map window leaves room for one more sidebar.
    Q_PROPERTY(bool canOpenSidebar READ canOpenSidebar NOTIFY sidebarMangerOptionsChanged)
    Q_PROPERTY(bool canCloseSidebar READ canCloseSidebar NOTIFY sidebarMangerOptionsChanged)
public:
    /// Creates sidebar 0 in SidebarRow and becomes the "controller" of SidebarManagerItem.
    TSidebarManager(QQmlEngine *Engine, QQuickItem *SidebarRow, QQuickItem *SidebarManagerItem);
    ~TSidebarManager() override;

    bool canOpenSidebar() const;
    bool canCloseSidebar() const;

    void addPanel(TSidebarPanelControllerBase *Panel);
    /// Gives the panel sidebar 0's next panel identifier without moving it (reordering).
    void assignNextPanelIdentifier(TSidebarPanelControllerBase *Panel);
    /// Into the first sidebar, right to left, whose free height takes the widget's initial
    /// height; into the leftmost when none does.
    void addWidgetWhereItFits(TSidebarWidgetControllerBase *Widget);
    /// Into that sidebar; where it fits when there is no such sidebar.
    void addWidgetToSidebar(TSidebarID SidebarId, TSidebarWidgetControllerBase *Widget);
    /// While off, no sidebar shrinks or closes widgets (the window geometry is being restored).
    void setTriggerCheckBoundsEnabled(bool Enabled);

    const std::vector<std::shared_ptr<TSidebarController>> &getSidebars() const { return m_Sidebars; }
    std::size_t numberOfSidebars() const { return m_Sidebars.size(); }
    /// The engine the sidebars and the widgets placed in them are made with.
    QQmlEngine *getQmlEngine() const { return m_pQmlEngine; }

    Q_INVOKABLE void openAdditionalSidebar();
    /// Closes the leftmost sidebar; its widgets close with it. The first sidebar stays.
    Q_INVOKABLE void closeLeftMostSidebar();

public Q_SLOTS:
    /// The width the map window does not need.
    void onUnusedWidthChanged(int UnusedWidth);
    void onWidgetWantsToMoveToSidebar(velmo::gamewindow::TSidebarID TargetSidebarId,
                                      velmo::gamewindow::TSidebarWidgetControllerBase *pWidgetToMove);
    /// While a widget is dragged every other sidebar takes drops; its own never does.
    void onWidgetDragChanged(velmo::gamewindow::TSidebarID StartSidebarId, bool IsDragging);

Q_SIGNALS:
    void sidebarMangerOptionsChanged();
    void numberOfSidebarsChanged(size_t NewNumber);

private:
    QQmlEngine *m_pQmlEngine;
    // The game window's items may go before the manager does.
    QPointer<QQuickItem> m_pSidebarRow;
    QPointer<QQuickItem> m_pSidebarManagerItem;
    std::vector<std::shared_ptr<TSidebarController>> m_Sidebars;
    int m_SpareWidth = 0;
};

} // namespace velmo::gamewindow
