#pragma once
#include <QObject>
#include "gamewindow/base/TSidebarID.h"
class QQmlEngine;
class QQuickItem;
namespace velmo::gamewindow {
class TSidebarPanelControllerBase;
class TSidebarWidgetControllerBase;

/// One sidebar column of the game screen ("qrc:/qml/sidebar.qml"): panels in its upper pane,
/// widgets in its lower pane, each given the next identifier of this sidebar (from 1, never
/// reused), which is its row in the pane.
class TSidebarController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint sidebarId READ sidebarId CONSTANT)
    /// The column takes dropped widgets only while a widget of another sidebar is dragged.
    Q_PROPERTY(bool acceptsWidgetDrops READ acceptsWidgetDrops NOTIFY acceptsWidgetDropsChanged)
public:
    /// Creates the column in ParentItem (the game window's sidebar row). Throws
    /// std::runtime_error with the component's errors when the view does not load.
    TSidebarController(TSidebarID Id, QQmlEngine *Engine, QQuickItem *ParentItem);
    ~TSidebarController() override;

    uint sidebarId() const { return m_SidebarId; }
    TSidebarID getSidebarId() const { return m_SidebarId; }
    bool acceptsWidgetDrops() const { return m_AcceptsWidgetDrops; }
    void setAcceptsWidgetDrops(bool Accepts);

    void addPanel(TSidebarPanelControllerBase *Panel);
    void addWidget(TSidebarWidgetControllerBase *Widget);
    /// False when the widget is not in this sidebar's lower pane.
    bool removeWidget(TSidebarWidgetControllerBase *Widget);
    /// The next free panel identifier, counted on (reordering panels that stay where they are).
    int takeNextPanelIdentifier() { return m_NextPanelIdentifier++; }

    QQuickItem *getRootItem() const { return m_pRootItem; }
    QQuickItem *getUpperPane() const { return m_pUpperPane; }
    QQuickItem *getLowerPane() const { return m_pLowerPane; }

Q_SIGNALS:
    /// The column re-fits its widgets into the window.
    void checkBounds();
    void acceptsWidgetDropsChanged();

private:
    QQmlEngine *m_pQmlEngine;
    TSidebarID m_SidebarId;
    bool m_AcceptsWidgetDrops = false;
    int m_NextWidgetIdentifier = 1;
    int m_NextPanelIdentifier = 1;
    QQuickItem *m_pRootItem = nullptr;
    QQuickItem *m_pUpperPane = nullptr;
    QQuickItem *m_pLowerPane = nullptr;
};

} // namespace velmo::gamewindow
