/*
 * Lets the player create or edit a minimap marker with one dialog for both. The game action
 * supplies the field, which is kept in the controller, while the view receives just the text and
 * the symbol. On OK the edited text and symbol are joined with the remembered field and handed to
 * the marker storage; Cancel closes without storing.
 */
#include "TEditMinimapMarkerDialogController.h"
#include "gamewindow/base/DialogSlotGuard.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionShowDialogCreateMinimapMarker.h"
#include "minimap/TGameActionShowDialogEditMinimapMarker.h"
#include "minimap/TMinimapMarkerStorage.h"

namespace velmo::gamewindow {

TEditMinimapMarkerDialogController::TEditMinimapMarkerDialogController(
    std::shared_ptr<minimap::TMinimapMarkerStorage> pMarkerStorage, QQmlEngine *engine, QQuickItem *parentItem,
    QObject *parent)
    : TDialogControllerBase(engine, parentItem, parent), m_pMarkerStorage(std::move(pMarkerStorage))
{
}

void TEditMinimapMarkerDialogController::createDialogItem()
{
    // An existing item is used again, so opening the dialog twice does not create a second one.
    if (m_pDialogItem) {
        return;
    }
    createDialogItemFromUrl(QUrl(QStringLiteral("qrc:/qml/EditMinimapMarkerDialog.qml")));
}

void TEditMinimapMarkerDialogController::showMarkerDialog(const QString &Text, int SymbolID)
{
    createDialogItem();
    if (m_pDialogItem) {
        // Both properties are written at each opening, since a reused item would otherwise still
        // show the previous marker's values.
        m_pDialogItem->setProperty("text", Text);
        m_pDialogItem->setProperty("symbolID", SymbolID);
    }
    displayDialog();
}

void TEditMinimapMarkerDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    runDialogSlot("Opening the minimap marker dialog", [&] {
        switch (pGameAction->getType()) {
        case input::GameActionTypeShowDialogCreateMinimapMarker: {
            const auto pCreate =
                std::dynamic_pointer_cast<input::TGameActionShowDialogCreateMinimapMarker>(pGameAction);
            // The type code alone does not give access to the field. If the object is not of the
            // matching class, the remembered coordinate stays as it was and no dialog opens.
            if (!pCreate) {
                return;
            }
            const shared::TCoordinate field = pCreate->getCoordinate();
            m_MarkerCoordinate = worldmap::TWorldMapCoordinate(field.getX(), field.getY(), field.getZ());
            // A new marker starts with no text and symbol 0.
            showMarkerDialog(QString(), 0);
            break;
        }
        case input::GameActionTypeShowDialogEditMinimapMarker: {
            const auto pEdit = std::dynamic_pointer_cast<minimap::TGameActionShowDialogEditMinimapMarker>(pGameAction);
            if (!pEdit) {
                return;
            }
            const minimap::TMinimapMarker &marker = pEdit->getMarker();
            // Taken from the marker itself, so that OK stores the changed text and symbol under
            // the same field.
            m_MarkerCoordinate = marker.m_Coordinate;
            showMarkerDialog(marker.m_Description, marker.m_SymbolId);
            break;
        }
        default:
            break;
        }
    });
}

void TEditMinimapMarkerDialogController::onOkClicked(QString Text, int SymbolID)
{
    runDialogSlot("Storing the minimap marker", [&] {
        closeDialog();
        // The dialog is closed by now, so without a storage the input is dropped and the player
        // still gets out of the dialog.
        if (!m_pMarkerStorage) {
            return;
        }
        // A marker of the player's own carries the epoch: only the server's flags carry a time.
        m_pMarkerStorage->setMarker(
            minimap::TMinimapMarker(m_MarkerCoordinate, SymbolID, std::move(Text), QDateTime::fromTime_t(0)));
    });
}

void TEditMinimapMarkerDialogController::onCancelClicked()
{
    runDialogSlot("Cancelling the minimap marker dialog", [this] { closeDialog(); });
}

void TEditMinimapMarkerDialogController::onControllerFinished()
{
    destroyDialogItem();
}

} // namespace velmo::gamewindow
