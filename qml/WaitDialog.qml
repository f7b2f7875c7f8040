import QtQuick 2.5
import QtQuick.Controls 1.4

// A countdown with an abort button; the controller closes it when the time is up.
FocusScope {
    id: dialog

    property var controller: null

    anchors.fill: parent
    focus: true
    Component.onCompleted: forceActiveFocus()
    Keys.onEscapePressed: if (controller) controller.abortWait()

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
                width: parent.width
                text: dialog.controller ? dialog.controller.dialogCaption : ""
                textFormat: Text.PlainText
                color: "white"
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
            }
            Text {
                width: parent.width
                text: dialog.controller ? dialog.controller.dialogText : ""
                textFormat: Text.PlainText
                color: "#e0e0e0"
                wrapMode: Text.Wrap
            }
            ProgressBar {
                width: parent.width
                minimumValue: 0
                maximumValue: 1
                value: dialog.controller ? dialog.controller.fillPercentage : 0
            }
            Text {
                width: parent.width
                text: dialog.controller ? dialog.controller.waitTextWithRemainingDuration : ""
                textFormat: Text.PlainText
                color: "#e0e0e0"
            }
            Button {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTrId("abort")
                onClicked: if (dialog.controller) dialog.controller.abortWait()
            }
        }
    }
}
