/*
 * Ties a sidebar widget's controller to a QML item that may be destroyed before it. Heights, the
 * maximised state and the identifier are not cached here: they are read from and written to the
 * item as named properties, and once the item is gone writes are dropped and reads give a
 * fallback. The item pointer is cleared by the item's destroyed signal or by the destructor,
 * whichever comes first. Close requests pass through the virtual onRequestClose, whose base
 * version only emits widgetClosed and leaves the deletion to the listener.
 */
#include "gamewindow/base/TSidebarWidgetControllerBase.h"
#include <QQuickItem>
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/base/TMouseCursorController.h"
#include "qmlcomponents/QmlComponentCreation.h"
namespace velmo::gamewindow {
namespace {

/// What a widget without a usable height asks for: the default minimum of a widget.
constexpr int FallbackInitialHeight = 57;

} // namespace

TSidebarWidgetControllerBase::TSidebarWidgetControllerBase(const QUrl &WidgetQmlFile, QQuickItem *GameWindowItem,
                                                           QQmlEngine *Engine)
    : m_pGameWindowQuickItem(GameWindowItem), m_pQmlEngine(Engine)
{
    m_pWidgetQuickItem = qmlcomponents::createQmlComponentFromUrl(WidgetQmlFile, Engine, nullptr, this);
    // QML can destroy the item while the controller lives on; this connection clears the pointer
    // then, and the null checks throughout the class depend on it.
    connect(m_pWidgetQuickItem, &QObject::destroyed, this, &TSidebarWidgetControllerBase::onWidgetQuickItemDestroyed);
}

TSidebarWidgetControllerBase::~TSidebarWidgetControllerBase()
{
    if (m_pWidgetQuickItem) {
        // The item is our child: without this it would die with us, below QML that may still
        // be running a handler of it.
        disconnect(m_pWidgetQuickItem, nullptr, this, nullptr);
        m_pWidgetQuickItem->setVisible(false);
        m_pWidgetQuickItem->setParent(nullptr);
        m_pWidgetQuickItem->deleteLater();
        m_pWidgetQuickItem = nullptr;
    }
}

void TSidebarWidgetControllerBase::hideWidget()
{
    if (m_pWidgetQuickItem) {
        m_pWidgetQuickItem->setVisible(false);
    }
}

void TSidebarWidgetControllerBase::showWidget()
{
    if (m_pWidgetQuickItem) {
        m_pWidgetQuickItem->setVisible(true);
    }
}

QQmlEngine *TSidebarWidgetControllerBase::getQmlEngine() const
{
    return m_pQmlEngine;
}

QQuickItem *TSidebarWidgetControllerBase::getWidgetQuickItem() const
{
    return m_pWidgetQuickItem;
}

// Emits only on a real change, so setting the same sidebar again does not make QML bindings on
// parentSidebarId run anew.
void TSidebarWidgetControllerBase::setSidebarId(TSidebarID SidebarId)
{
    if (m_SidebarId != SidebarId) {
        m_SidebarId = SidebarId;
        Q_EMIT sidebarIdChanged();
    }
}

void TSidebarWidgetControllerBase::resetSidebarId()
{
    setSidebarId(NoSidebarID);
}

TSidebarID TSidebarWidgetControllerBase::getSidebarId() const
{
    return m_SidebarId;
}

void TSidebarWidgetControllerBase::setMinContentHeight(int Height)
{
    setItemProperty("minContentHeight", Height);
}

void TSidebarWidgetControllerBase::setMaxContentHeight(int Height)
{
    setItemProperty("maxContentHeight", Height);
}

void TSidebarWidgetControllerBase::setInitialContentHeight(int Height)
{
    setItemProperty("initialContentHeight", Height);
}

void TSidebarWidgetControllerBase::setStoredContentHeight(int StoredHeight)
{
    if (StoredHeight > 0) {
        setInitialContentHeight(StoredHeight);
    }
}

// A property the item lacks reads as 0 and falls through to the next choice: initialHeight 0 with
// minHeight 80 gives 80, and 0 for both gives 57. The result is therefore above 0 in each case.
int TSidebarWidgetControllerBase::getInitialHeight() const
{
    if (!m_pWidgetQuickItem) {
        return FallbackInitialHeight;
    }
    const int initialHeight = itemProperty("initialHeight").toInt();
    if (initialHeight > 0) {
        return initialHeight;
    }
    const int minHeight = itemProperty("minHeight").toInt();
    return minHeight >= 1 ? minHeight : FallbackInitialHeight;
}

void TSidebarWidgetControllerBase::minimizeWidget()
{
    setItemProperty("maximized", false);
}

void TSidebarWidgetControllerBase::maximizeWidget()
{
    setItemProperty("maximized", true);
}

int TSidebarWidgetControllerBase::getMaximizedContentHeight() const
{
    return m_pWidgetQuickItem ? itemProperty("maximizedContentHeight").toInt() : 0;
}

// Reads another property than getMaximizedContentHeight does, so that a height forced by the
// sidebar is not stored as the player's choice.
int TSidebarWidgetControllerBase::getContentHeightToKeep() const
{
    return m_pWidgetQuickItem ? itemProperty("playerContentHeight").toInt() : 0;
}

int TSidebarWidgetControllerBase::getIdentifier() const
{
    return m_pWidgetQuickItem ? itemProperty("identifier").toInt() : -1;
}

void TSidebarWidgetControllerBase::setCursorToResizeVertical(bool Enabled)
{
    if (const auto cursor = instances::MouseCursor) {
        cursor->setResizeVertical(Enabled);
    }
}

void TSidebarWidgetControllerBase::onCloseClicked()
{
    onRequestClose();
}

void TSidebarWidgetControllerBase::onRequestClose()
{
    Q_EMIT widgetClosed();
}

void TSidebarWidgetControllerBase::onRequestCloseToMakeRoom()
{
    // Set before the request, because directly connected receivers of widgetClosed run inside
    // onRequestClose and may already ask wasClosedToMakeRoom. Nothing in this class clears it
    // again.
    m_ClosedToMakeRoom = true;
    onRequestClose();
}

void TSidebarWidgetControllerBase::onRequestMoveToSidebar(int TargetSidebar)
{
    if (TargetSidebar < 0) {
        return;
    }
    // The drag ends first, while m_SidebarId still names the sidebar the widget is leaving; a
    // receiver of the move request may change that number.
    onSetDragActive(false);
    Q_EMIT widgetWantsToMoveToSidebar(static_cast<TSidebarID>(TargetSidebar), this);
}

void TSidebarWidgetControllerBase::onSetDragActive(bool Active)
{
    Q_EMIT widgetDragChanged(m_SidebarId, Active);
}

// Does nothing once the item is gone, as onWidgetQuickItemDestroyed has then already announced the
// close.
void TSidebarWidgetControllerBase::onSidebarDestroyed()
{
    if (!m_pWidgetQuickItem) {
        return;
    }
    onRequestClose();
    // onRequestClose may be overridden by one that lets the item go.
    if (m_pWidgetQuickItem) {
        // Takes the item out of the dying sidebar's visual tree. The QObject parent is a separate
        // link and stays, so the controller still owns the item.
        m_pWidgetQuickItem->setParentItem(nullptr);
    }
    // Emitted here as well, so that the close is announced even when an override of onRequestClose
    // does not do it.
    Q_EMIT widgetClosed();
}

void TSidebarWidgetControllerBase::onLevelUpClicked()
{
}

void TSidebarWidgetControllerBase::onWidgetQuickItemDestroyed()
{
    // Cleared before the signal, so that receivers calling back into the controller get the
    // fallbacks. QObject emits destroyed from its own destructor, when the QQuickItem part no
    // longer exists, so the item must not be touched here.
    m_pWidgetQuickItem = nullptr;
    Q_EMIT widgetClosed();
}

// The name must match the QML property exactly: for an undeclared name, setProperty reports no
// error but adds a dynamic property that the QML never reads.
void TSidebarWidgetControllerBase::setItemProperty(const char *Name, const QVariant &Value)
{
    if (m_pWidgetQuickItem) {
        m_pWidgetQuickItem->setProperty(Name, Value);
    }
}

QVariant TSidebarWidgetControllerBase::itemProperty(const char *Name) const
{
    return m_pWidgetQuickItem ? m_pWidgetQuickItem->property(Name) : QVariant();
}

} // namespace velmo::gamewindow
