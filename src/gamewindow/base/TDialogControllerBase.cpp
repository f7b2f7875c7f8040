#include "gamewindow/base/TDialogControllerBase.h"
#include <algorithm>
#include <QQuickItem>
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/base/TClosingClickGuard.h"
#include "gamewindow/base/TContextMenuController.h"
#include "gamewindow/base/TDialogStackController.h"
#include "qmlcomponents/QmlComponentCreation.h"
namespace velmo::gamewindow {

TDialogControllerBase::TDialogControllerBase(QQmlEngine *engine, QQuickItem *parentItem, QObject *parent)
    : QObject(parent), m_pQmlEngine(engine), m_pParentItem(parentItem)
{
}

TDialogControllerBase::~TDialogControllerBase()
{
    // Its boxes are not closed here: what their close calls back may be gone already, and each
    // box takes its own view down when it goes.
    destroyOwnItems();
    // A dialog shown without a view is on the stack all the same; the stack must never keep
    // a pointer to a controller that is gone, and the dialog below (or the game) gets the focus.
    if (const auto stack = instances::DialogStack) {
        const auto &dialogs = stack->getDialogs();
        if (std::find(dialogs.begin(), dialogs.end(), this) != dialogs.end()) {
            stack->removeDialog(this);
            stack->updateDialogVisibility();
        }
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
        stack->updateDialogVisibility();
    }
}

void TDialogControllerBase::closeDialog()
{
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
    closeSubDialogs();
    destroyOwnItems();
}

void TDialogControllerBase::destroyOwnItems()
{
    if (!m_pMouseShield) {
        return;
    }
    hideDialog();
    if (m_pDialogItem) {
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
    if (const auto guard = instances::ClosingClickGuard) {
        guard->watchMouseShield(m_pMouseShield);
    }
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
    createMouseShield();
    m_pDialogItem = qmlcomponents::createQmlComponentFromUrl(url, m_pQmlEngine, placeholderItem(), this);
    m_pDialogItem->setProperty("controller", QVariant::fromValue<QObject *>(this));
    if (const auto guard = instances::ClosingClickGuard) {
        guard->watchDialog(m_pDialogItem);
    }
}

void TDialogControllerBase::setDialogItemsVisible(bool visible)
{
    if (!m_pMouseShield) {
        return;
    }
    m_pMouseShield->setVisible(visible);
    // The view takes the focus itself when it becomes visible (its initial focus item).
    if (m_pDialogItem) {
        m_pDialogItem->setVisible(visible);
    }
}

void TDialogControllerBase::addSubDialog(TDialogControllerBase *pBox)
{
    if (!pBox || pBox == this) {
        return;
    }
    // Boxes gone since are dropped here, so a dialog that opens many over its life keeps few.
    m_SubDialogs.erase(std::remove(m_SubDialogs.begin(), m_SubDialogs.end(), nullptr), m_SubDialogs.end());
    if (std::find(m_SubDialogs.begin(), m_SubDialogs.end(), pBox) == m_SubDialogs.end()) {
        m_SubDialogs.emplace_back(pBox);
    }
}

void TDialogControllerBase::closeSubDialogs()
{
    // A copy: a box's close may add another. Each box closes its own boxes in turn.
    const std::vector<QPointer<TDialogControllerBase>> boxes = m_SubDialogs;
    for (const QPointer<TDialogControllerBase> &box : boxes) {
        if (box) {
            box->closeDialog();
        }
    }
}

bool TDialogControllerBase::isAnyDialogOpen()
{
    const auto stack = instances::DialogStack;
    return stack && !stack->getDialogs().empty();
}

} // namespace velmo::gamewindow
