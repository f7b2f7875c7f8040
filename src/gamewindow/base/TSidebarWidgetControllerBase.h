#pragma once
#include <QObject>
#include <QUrl>
#include "gamewindow/base/TSidebarID.h"
class QQmlEngine;
class QQuickItem;
namespace velmo::gamewindow {

/// Base of every sidebar widget's controller (battle list, skills, VIP list, containers, trades
/// ...): owns the widget's QML item, mirrors its heights, maximised state and identifier, and turns
/// the item's and its sidebar's end into widgetClosed. Closing is always a request: the owner
/// deletes the controller on a later turn of the event loop, never inside widgetClosed.
class TSidebarWidgetControllerBase : public QObject
{
    Q_OBJECT
    /// The item a dragged widget floats in.
    Q_PROPERTY(QQuickItem *gameWindowQuickItem READ gameWindowQuickItem CONSTANT)
    /// The sidebar that holds the widget; 255 while it is in none.
    Q_PROPERTY(uint parentSidebarId READ parentSidebarId NOTIFY sidebarIdChanged)
public:
    /// Creates the widget's item from WidgetQmlFile (no parent item, owned by this controller).
    /// Throws std::runtime_error with the component's errors when the file does not load.
    TSidebarWidgetControllerBase(const QUrl &WidgetQmlFile, QQuickItem *GameWindowItem, QQmlEngine *Engine);
    /// Hides the item and deletes it later, so that QML still running on it is not cut short.
    ~TSidebarWidgetControllerBase() override;

    QQuickItem *gameWindowQuickItem() const { return m_pGameWindowQuickItem; }
    uint parentSidebarId() const { return m_SidebarId; }

    virtual void hideWidget();
    virtual void showWidget();
    virtual QQmlEngine *getQmlEngine() const;
    virtual QQuickItem *getWidgetQuickItem() const;
    virtual void setSidebarId(TSidebarID SidebarId);
    virtual void resetSidebarId();
    virtual TSidebarID getSidebarId() const;
    virtual void setMinContentHeight(int Height);
    virtual void setMaxContentHeight(int Height);
    virtual void setInitialContentHeight(int Height);
    /// The content height kept in the options; 0 means none was ever kept, and then the view's
    /// own initial height stands.
    void setStoredContentHeight(int StoredHeight);
    /// The item's "initialHeight" if above 0, else its "minHeight" if 1 or more, else 57.
    virtual int getInitialHeight() const;
    virtual void minimizeWidget();
    virtual void maximizeWidget();
    /// 0 without item.
    virtual int getMaximizedContentHeight() const;
    /// The content height to keep in the options: the one the player last gave the widget, not
    /// one the sidebar forced on it to make room for others; 0 without item.
    int getContentHeightToKeep() const;
    /// The widget's row in its sidebar; -1 without item.
    virtual int getIdentifier() const;
    /// The sidebar closed the widget only to make room for others: the player did not close it.
    bool wasClosedToMakeRoom() const { return m_ClosedToMakeRoom; }

    /// Tells the mouse cursor to show (or stop showing) the vertical resize cursor.
    Q_INVOKABLE void setCursorToResizeVertical(bool Enabled);

public Q_SLOTS:
    virtual void onCloseClicked();
    virtual void onRequestClose();
    /// The sidebar needs the widget's room: closes it as onRequestClose does, remembering why.
    void onRequestCloseToMakeRoom();
    /// Ends the drag and asks to move to TargetSidebar; a negative target is ignored.
    virtual void onRequestMoveToSidebar(int TargetSidebar);
    virtual void onSetDragActive(bool Active);
    /// The sidebar holding the widget is going: the widget closes.
    virtual void onSidebarDestroyed();
    virtual void onLevelUpClicked();

Q_SIGNALS:
    /// The widget wants to be, or has been, closed.
    void widgetClosed();
    void widgetWantsToMoveToSidebar(velmo::gamewindow::TSidebarID TargetSidebarId,
                                    velmo::gamewindow::TSidebarWidgetControllerBase *pWidgetToMove);
    /// A drag of the widget started or ended; SidebarId is the sidebar it is in.
    void widgetDragChanged(velmo::gamewindow::TSidebarID SidebarId, bool IsDragging);
    void sidebarIdChanged();

private Q_SLOTS:
    void onWidgetQuickItemDestroyed();

private:
    void setItemProperty(const char *Name, const QVariant &Value);
    QVariant itemProperty(const char *Name) const;

    QQuickItem *m_pGameWindowQuickItem;
    QQmlEngine *m_pQmlEngine;
    QQuickItem *m_pWidgetQuickItem = nullptr;
    TSidebarID m_SidebarId = NoSidebarID;
    bool m_ClosedToMakeRoom = false;
};

} // namespace velmo::gamewindow
