import QtQuick 2.5
import QtQuick.Controls 1.4
import "qrc:/qmlcomponents"

// Asks for one line of text. Return confirms, Escape cancels.
FocusScope {
    id: dialog

    property var controller: null
    property string caption: ""
    property string description: ""
    property int maxInputLength: 32767
    property string enteredText: ""

    function confirm() {
        if (controller) {
            controller.onOkClicked(textField.text)
        }
    }
    function cancel() {
        if (controller) {
            controller.onCancelClicked()
        }
    }

    anchors.fill: parent
    focus: true
    Keys.onEscapePressed: cancel()

    VelmoDialogFrameWithCaption {
        id: frame
        caption: dialog.caption
        anchors.centerIn: parent
        width: 360
        height: content.implicitHeight + border.top + VelmoStyle.dialogContentToFrameMargin + VelmoStyle.dialogMarginBorder

        Column {
            id: content
            anchors.top: parent.top
            anchors.topMargin: frame.border.top + VelmoStyle.dialogContentToFrameMargin
            anchors.horizontalCenter: parent.horizontalCenter
            width: frame.width - 2 * VelmoStyle.dialogMarginBorder
            spacing: VelmoStyle.marginUnrelated
            VelmoText {
                objectName: "descriptionText"
                width: parent.width
                text: dialog.description
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
            }
            TextField {
                id: textField
                objectName: "textField"
                width: parent.width
                text: dialog.enteredText
                maximumLength: dialog.maxInputLength
                focus: true
                onAccepted: dialog.confirm()
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: VelmoStyle.marginRelated
                VelmoButton {
                    objectName: "okButton"
                    text: qsTrId("ok")
                    isDefault: true
                    onClicked: dialog.confirm()
                }
                VelmoButton {
                    objectName: "cancelButton"
                    text: qsTrId("cancel")
                    onClicked: dialog.cancel()
                }
            }
        }
    }
}
