import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import "qrc:/qmlcomponents"

// Asks the player to confirm the purchase of one store offer, shown as a tile, with the choice of
// not being asked again. Return buys, Escape cancels.
VelmoDialog {
    id: confirmationDialog
    objectName: "storePurchaseConfirmationDialog"

    property var controller: null
    property var dynamicallyLoadedImageManager: null

    function confirm() {
        if (isSet(controller)) {
            controller.purchaseRequested(!dontAskAgainCheckbox.checked)
        }
    }
    function cancel() {
        if (isSet(controller)) {
            controller.closeRequested()
        }
    }

    caption: qsTrId("store_purchase_confirmation_caption")
    width: 380
    initialFocusItem: confirmationDialog
    KeyNavigation.tab: confirmationDialog
    onReturnPressedFunction: confirm
    onCancelPressedFunction: cancel

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: VelmoStyle.marginUnrelated

        VelmoText {
            objectName: "questionText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("store_purchase_confirmation")
        }
        StoreOfferDisplay {
            objectName: "offerDisplay"
            Layout.fillWidth: true
            Layout.preferredHeight: 80
            offer: confirmationDialog.isSet(confirmationDialog.controller)
                   ? confirmationDialog.controller.offerToPurchase : null
            dynamicallyLoadedImageManager: confirmationDialog.dynamicallyLoadedImageManager
        }
        VelmoMenuOptionCheckBox {
            id: dontAskAgainCheckbox
            objectName: "dontAskAgainCheckbox"
            Layout.fillWidth: true
            text: qsTrId("store_purchase_confirmation_do_not_show_again")
        }
        VelmoHorizontalSeparator {
            Layout.fillWidth: true
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: VelmoStyle.marginRelated
            VelmoButton {
                id: buyButton
                objectName: "buyButton"
                text: qsTrId("buy")
                onClicked: confirmationDialog.onReturnPressedFunction()
            }
            VelmoButton {
                id: cancelButton
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: confirmationDialog.onCancelPressedFunction()
            }
        }
    }
}
