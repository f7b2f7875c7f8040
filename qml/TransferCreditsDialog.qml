import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import "qrc:/qmlcomponents"

// Gives store coins to another character: the recipient's name and an amount in whole packets of
// coins. Return gifts while the gift button is enabled; Escape cancels.
VelmoDialog {
    id: transferCreditsDialog
    objectName: "transferCreditsDialog"

    property var controller: null

    function confirm() {
        if (isSet(controller) && okButton.enabled) {
            controller.requestTransfer(nameField.text, amountSlider.value)
        }
    }
    function cancel() {
        if (isSet(controller)) {
            controller.requestCancel()
        }
    }

    caption: qsTrId("store_gift_coins_caption")
    width: 280
    onReturnPressedFunction: confirm
    onCancelPressedFunction: cancel
    initialFocusItem: nameField

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: VelmoStyle.marginUnrelated

        VelmoText {
            objectName: "descriptionText"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: qsTrId("store_gift_coins_description")
        }
        RowLayout {
            Layout.fillWidth: true
            VelmoText {
                Layout.fillWidth: true
                text: qsTrId("store_gift_coins_recipient")
            }
            VelmoTextField {
                id: nameField
                objectName: "nameField"
                Layout.fillWidth: true
                KeyNavigation.tab: nameField
                maximumLength: transferCreditsDialog.isSet(transferCreditsDialog.controller)
                               ? transferCreditsDialog.controller.maximumNameLength : 0
            }
        }
        VelmoText {
            objectName: "giftableAmountText"
            text: qsTrId("store_giftable_amount").arg(
                      transferCreditsDialog.isSet(transferCreditsDialog.controller)
                      ? transferCreditsDialog.controller.formatCreditNumber(transferCreditsDialog.controller.transferableCredits)
                      : "0")
        }
        VelmoText {
            objectName: "chosenAmountText"
            text: qsTrId("store_gift_amount").arg(
                      transferCreditsDialog.isSet(transferCreditsDialog.controller)
                      ? transferCreditsDialog.controller.formatCreditNumber(amountSlider.value) : "-")
        }
        VelmoSlider {
            id: amountSlider
            objectName: "amountSlider"
            Layout.fillWidth: true
            minimumValue: transferCreditsDialog.isSet(transferCreditsDialog.controller)
                          ? transferCreditsDialog.controller.creditPacketSize : 0
            maximumValue: {
                var c = transferCreditsDialog.controller
                if (!transferCreditsDialog.isSet(c) || c.creditPacketSize <= 0) {
                    return 0
                }
                // The most whole packets the transferable coins cover.
                return c.transferableCredits - c.transferableCredits % c.creditPacketSize
            }
            stepSize: transferCreditsDialog.isSet(transferCreditsDialog.controller)
                      && transferCreditsDialog.controller.creditPacketSize > 0
                      ? transferCreditsDialog.controller.creditPacketSize : 1
            value: minimumValue
        }
        VelmoHorizontalSeparator {
            Layout.topMargin: VelmoStyle.marginRelated
            Layout.fillWidth: true
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: VelmoStyle.marginUnrelated
            VelmoButton {
                id: okButton
                objectName: "okButton"
                text: qsTrId("store_gift_button")
                enabled: nameField.length > 0 && amountSlider.value > 0
                onClicked: transferCreditsDialog.onReturnPressedFunction()
            }
            VelmoButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: transferCreditsDialog.onCancelPressedFunction()
            }
        }
    }
}
