#pragma once
#include <QObject>
class QQuickItem;
namespace velmo::gamewindow {

/// Base of every fixed panel's controller (minimap, inventory and status, hit points and mana,
/// button bar, premium panel): adopts the panel's QML item, which its creator makes, and gives it
/// back before the controller goes, so that QML never holds a dangling "panelController".
class TSidebarPanelControllerBase : public QObject
{
    Q_OBJECT
public:
    explicit TSidebarPanelControllerBase(QObject *parent = nullptr);
    ~TSidebarPanelControllerBase() override;

    virtual void hidePanel();
    virtual void showPanel();
    /// Takes the item over and publishes this controller to it as "panelController".
    virtual void setPanelQuickItem(QQuickItem *PanelItem);
    /// Takes the item out of its pane, clears its "panelController" and forgets it.
    virtual void releasePanelQuickItem();

    QQuickItem *getPanelQuickItem() const { return m_pPanelQuickItem; }
    /// The panel's place in its pane; -1 without item.
    int identifier() const;

public Q_SLOTS:
    /// The first sidebar is going: the panel lets its item go and asks to be closed.
    virtual void onSidebarDestroyed();
    virtual void onPanelQuickItemDestroyed();

Q_SIGNALS:
    /// The panel's sidebar is gone.
    void requestClose();

private:
    QQuickItem *m_pPanelQuickItem = nullptr;
};

} // namespace velmo::gamewindow
