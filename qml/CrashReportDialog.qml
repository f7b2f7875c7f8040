import QtQuick 2.5
import QtQuick.Controls 1.4

// Asks whether the report of an earlier crash may be sent, and shows what it carries.
FocusScope {
    id: dialog

    property var controller: null

    anchors.fill: parent
    focus: true
    Keys.onEscapePressed: if (controller) controller.closeButtonClicked()

    Rectangle {
        id: frame
        anchors.centerIn: parent
        width: Math.min(560, dialog.width - 40)
        height: content.implicitHeight + 40
        color: "#2a2a2a"
        border.color: "#7a7a7a"

        Column {
            id: content
            anchors.centerIn: parent
            width: frame.width - 40
            spacing: 12

            Text {
                width: parent.width
                text: qsTrId("crashreport_caption")
                textFormat: Text.PlainText
                color: "white"
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
            }
            Text {
                width: parent.width
                text: qsTrId("crashreport_text")
                textFormat: Text.PlainText
                color: "#e0e0e0"
                wrapMode: Text.Wrap
            }
            TextArea {
                objectName: "submittedInformation"
                width: parent.width
                height: 160
                readOnly: true
                textFormat: TextEdit.PlainText
                text: dialog.controller ? dialog.controller.submittedInformation : ""
            }
            TextField {
                id: commentField
                objectName: "commentField"
                width: parent.width
                placeholderText: qsTrId("crashreport_comment")
                focus: true
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8
                Button {
                    objectName: "sendButton"
                    text: qsTrId("send")
                    isDefault: true
                    onClicked: if (dialog.controller) dialog.controller.sendButtonClicked(commentField.text)
                }
                Button {
                    objectName: "cancelButton"
                    text: qsTrId("cancel")
                    onClicked: if (dialog.controller) dialog.controller.closeButtonClicked()
                }
            }
        }
    }
}
