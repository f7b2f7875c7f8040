/*
 * Shows one message in a dialog. Each showDialog closes the old view, stores the text and builds a
 * new view that reads it.
 */
#include "TStorePurchaseSuccessDialogController.h"
#include "gamewindow/base/DialogSlotGuard.h"

namespace velmo::gamewindow {

TStorePurchaseSuccessDialogController::TStorePurchaseSuccessDialogController(QQmlEngine *engine,
                                                                             QQuickItem *parentItem, QObject *parent)
    : TDialogControllerBase(engine, parentItem, parent)
{
}

// Builds a view on every call without checking for an existing one, so showDialog closes the
// dialog first.
void TStorePurchaseSuccessDialogController::createDialogItem()
{
    createDialogItemFromUrl(QUrl(QStringLiteral("qrc:/qml/StorePurchaseSuccessDialog.qml")));
}

void TStorePurchaseSuccessDialogController::showDialog(QString Message)
{
    runDialogSlot("Showing the purchase success", [&] {
        // The message is constant to the view: a new one needs a new view.
        closeDialog();
        // Must be stored before the view is created, because the view is not notified of a later
        // change.
        m_Message = Message;
        createDialogItem();
        displayDialog();
    });
}

void TStorePurchaseSuccessDialogController::requestClose()
{
    runDialogSlot("Closing the purchase success", [this] { closeDialog(); });
}

} // namespace velmo::gamewindow
