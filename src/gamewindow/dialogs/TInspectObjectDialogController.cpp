/*
 * Supplies the object inspection's view, request and entries to the shared base, which handles
 * opening, closing and animation. Each received object becomes one entry in the order received,
 * and copying joins the texts of those same entries.
 */
#include "TInspectObjectDialogController.h"
#include "game/TGameProtocolMessageHandler.h"
#include "game/TInspectObjectData.h"
#include "gamewindow/base/DialogSlotGuard.h"
#include "gamewindow/dialogs/TInspectObjectQMLData.h"

namespace velmo::gamewindow {

TInspectObjectDialogController::TInspectObjectDialogController(std::shared_ptr<config::TClientOptions> pClientOptions,
                                                               QQmlEngine *engine, QQuickItem *parentItem,
                                                               QObject *parent)
    : TInspectDialogControllerBase(std::move(pClientOptions), engine, parentItem, parent)
{
}

void TInspectObjectDialogController::createDialogItem()
{
    if (m_pDialogItem) {
        return;
    }
    createDialogItemFromUrl(QUrl(QStringLiteral("qrc:/qml/InspectObjectDialog.qml")));
}

QMetaObject::Connection
TInspectObjectDialogController::connectInspectionRequest(game::TGameProtocolMessageHandler *pHandler)
{
    // The connection is returned so that the base can drop it when the session changes.
    return connect(pHandler, &game::TGameProtocolMessageHandler::requestOpenInspectObjectDialog, this,
                   &TInspectObjectDialogController::showDialog);
}

QList<QObject *>
TInspectObjectDialogController::buildInspectObjectList(const std::vector<game::TInspectObjectData> &List) const
{
    QList<QObject *> objects;
    for (const game::TInspectObjectData &entry : List) {
        // Created without a parent: ownership passes to the base, which deletes the entries on
        // close.
        objects.append(new TInspectObjectQMLData(entry));
    }
    return objects;
}

void TInspectObjectDialogController::copyToClipboarClicked()
{
    runDialogSlot("Copying the inspection", [this] {
        QString text;
        for (const QObject *pObject : getInspectObjectList()) {
            // Each text ends with a line break, so the next object's heading starts on its own
            // line without a separator.
            text += static_cast<const TInspectObjectQMLData *>(pObject)->getClipboardReadyText();
        }
        publishCopyToClipboard(text);
    });
}

} // namespace velmo::gamewindow
