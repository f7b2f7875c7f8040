import QtQuick 2.5
import QtQuick.Controls 1.4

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

    Rectangle {
        id: frame
        anchors.centerIn: parent
        width: 360
        height: content.implicitHeight + 40
        color: "#2a2a2a"
        border.color: "#7a7a7a"

        Column {
            id: content
            anchors.centerIn: parent
            width: frame.width - 40
            spacing: 12

            Text {
                objectName: "captionText"
                width: parent.width
                text: dialog.caption
                textFormat: Text.PlainText
                color: "white"
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
            }
            Text {
                objectName: "descriptionText"
                width: parent.width
                text: dialog.description
                textFormat: Text.PlainText
                color: "#e0e0e0"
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
                spacing: 8
                Button {
                    objectName: "okButton"
                    text: qsTrId("ok")
                    isDefault: true
                    onClicked: dialog.confirm()
                }
                Button {
                    objectName: "cancelButton"
                    text: qsTrId("cancel")
                    onClicked: dialog.cancel()
                }
            }
        }
    }
}
