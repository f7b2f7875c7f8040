import QtQuick 2.5
import QtQuick.Controls 1.4

// Reports a bug: the player picks what kind of bug it is and describes it.
FocusScope {
    id: dialog

    property var controller: null

    anchors.fill: parent
    focus: true
    Keys.onEscapePressed: if (controller) controller.requestClose()
    // Set in this order by hand: a new model would reset a bound index to the first entry.
    onControllerChanged: {
        classificationBox.model = controller ? controller.classifications : []
        classificationBox.currentIndex = controller ? controller.preselectedClassificationIndex : -1
    }

    Rectangle {
        id: frame
        anchors.centerIn: parent
        width: Math.min(480, dialog.width - 40)
        height: content.implicitHeight + 40
        color: "#2a2a2a"
        border.color: "#7a7a7a"

        Column {
            id: content
            anchors.centerIn: parent
            width: frame.width - 40
            spacing: 10

            Text {
                width: parent.width
                text: qsTrId("bugreport_caption")
                textFormat: Text.PlainText
                color: "white"
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
            }
            ComboBox {
                id: classificationBox
                objectName: "classificationBox"
                width: parent.width
            }
            TextArea {
                id: commentField
                objectName: "commentField"
                width: parent.width
                height: 120
                textFormat: TextEdit.PlainText
                focus: true
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8
                Button {
                    objectName: "sendButton"
                    text: qsTrId("send")
                    enabled: commentField.text.length > 0
                    onClicked: if (dialog.controller)
                                   dialog.controller.requestSendBugReport(classificationBox.currentIndex, commentField.text)
                }
                Button {
                    objectName: "cancelButton"
                    text: qsTrId("cancel")
                    onClicked: if (dialog.controller) dialog.controller.requestClose()
                }
            }
        }
    }
}
