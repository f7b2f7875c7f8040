/*
 * Builds a dialog's view on demand from two items, a mouse shield and the dialog item made for the
 * shield's placeholder, and shows, hides and destroys them together. Display goes through the
 * shared dialog stack if there is one; otherwise the items are shown directly. Closing tears the
 * view down before announcing it, and the controller itself stays usable, so a later creation call
 * builds a new view.
 */
#include "gamewindow/TDialogControllerBase.h"
#include <QQuickItem>
#include "gamewindow/DialogInstances.h"
#include "gamewindow/TContextMenuController.h"
#include "gamewindow/TDialogStackController.h"
#include "qmlcomponents/QmlComponentCreation.h"
namespace velmo::gamewindow {

TDialogControllerBase::TDialogControllerBase(QQmlEngine *engine, QQuickItem *parentItem, QObject *parent)
    : QObject(parent), m_pQmlEngine(engine), m_pParentItem(parentItem)
{
}

TDialogControllerBase::~TDialogControllerBase()
{
    TDialogControllerBase::destroyDialogItem();
    // A dialog shown without a view is on the stack all the same; the stack must never keep
    // a pointer to a controller that is gone.
    if (const auto stack = instances::DialogStack) {
        stack->removeDialog(this);
    }
}

void TDialogControllerBase::displayDialog()
{
    // No context menu stays open over a dialog.
    if (const auto contextMenu = instances::ContextMenu) {
        contextMenu->onRequestClose();
    }
    if (const auto stack = instances::DialogStack) {
        stack->pushDialog(this);
    } else {
        setDialogItemsVisible(true);
    }
}

void TDialogControllerBase::hideDialog()
{
    setDialogItemsVisible(false);
    if (const auto stack = instances::DialogStack) {
        stack->removeDialog(this);
        // Runs after the removal, so that the departing dialog no longer counts when the stack
        // works out what is visible.
        stack->updateDialogVisibility();
    }
}

void TDialogControllerBase::closeDialog()
{
    // The signal follows even if there was no view to destroy, so listeners also hear of a dialog
    // that never got one.
    destroyDialogItem();
    Q_EMIT closedDialog();
}

void TDialogControllerBase::setMouseShieldVisible(bool visible)
{
    if (m_pMouseShield && visible != m_MouseShieldVisible) {
        m_pMouseShield->setProperty("mouseShieldVisible", visible);
        m_MouseShieldVisible = visible;
    }
}

void TDialogControllerBase::destroyDialogItem()
{
    // The shield is created before the dialog item, so without a shield there is no view to take
    // down.
    if (!m_pMouseShield) {
        return;
    }
    // Must come while the shield pointer is still set: setDialogItemsVisible does nothing without
    // it.
    hideDialog();
    if (m_pDialogItem) {
        // Deletion is deferred so that a handler of the item that led here can still return; the
        // cleared pointer makes the item count as gone at once.
        m_pDialogItem->deleteLater();
        m_pDialogItem = nullptr;
    }
    if (m_pMouseShield) {
        m_pMouseShield->deleteLater();
        m_pMouseShield = nullptr;
    }
}

void TDialogControllerBase::createMouseShield()
{
    if (m_pMouseShield) {
        return;
    }
    m_pMouseShield = qmlcomponents::createMouseShieldItem(m_pQmlEngine, m_pParentItem, this);
    // Hidden until shown: the stack decides which dialog is visible.
    m_pMouseShield->setVisible(false);
    m_pMouseShield->setProperty("mouseShieldVisible", m_MouseShieldVisible);
}

QQuickItem *TDialogControllerBase::placeholderItem() const
{
    return m_pMouseShield ? qmlcomponents::findPlaceholderItem(m_pMouseShield) : nullptr;
}

void TDialogControllerBase::createDialogItemFromUrl(const QUrl &url)
{
    if (m_pDialogItem) {
        return;
    }
    // The shield has to exist first, since placeholderItem() returns null without one.
    createMouseShield();
    m_pDialogItem = qmlcomponents::createQmlComponentFromUrl(url, m_pQmlEngine, placeholderItem(), this);
    m_pDialogItem->setProperty("controller", QVariant::fromValue<QObject *>(this));
}

void TDialogControllerBase::setDialogItemsVisible(bool visible)
{
    if (!m_pMouseShield) {
        return;
    }
    m_pMouseShield->setVisible(visible);
    if (m_pDialogItem) {
        m_pDialogItem->setVisible(visible);
        if (visible) {
            // Moves keyboard input into the dialog as soon as it appears.
            m_pDialogItem->forceActiveFocus();
        }
    }
}

bool TDialogControllerBase::isAnyDialogOpen()
{
    const auto stack = instances::DialogStack;
    return stack && !stack->getDialogs().empty();
}

} // namespace velmo::gamewindow
