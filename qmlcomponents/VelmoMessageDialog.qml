import QtQuick 2.5
import QtQuick.Controls 1.4

// The general message box. Its controller owns the buttons and decides what a click does.
FocusScope {
    id: dialog

    property var controller: null
    property string caption: ""
    property string message: ""
    property var buttons: []
    property bool textCentered: false
    property bool useStyledText: false

    anchors.fill: parent
    focus: true
    Component.onCompleted: forceActiveFocus()

    Keys.onPressed: {
        if (!controller) {
            return
        }
        if (event.key === Qt.Key_Return) {
            controller.onDialogReturnKeyPressed()
        } else if (event.key === Qt.Key_Escape) {
            controller.onDialogEscapeKeyPressed()
        } else if (event.key === Qt.Key_Enter) {
            controller.onDialogKeyPressed(event.key, event.modifiers & ~Qt.KeypadModifier)
        } else {
            controller.onDialogKeyPressed(event.key, event.modifiers)
        }
        event.accepted = true
    }

    Rectangle {
        id: frame
        objectName: "messageDialogFrame"
        anchors.centerIn: parent
        width: Math.max(320, Math.min(dialog.width - 40, content.implicitWidth + 40))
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
                objectName: "messageText"
                width: parent.width
                text: dialog.message
                textFormat: dialog.useStyledText ? Text.StyledText : Text.PlainText
                color: "#e0e0e0"
                wrapMode: Text.Wrap
                horizontalAlignment: dialog.textCentered ? Text.AlignHCenter : Text.AlignLeft
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8
                Repeater {
                    model: dialog.buttons
                    Button {
                        objectName: "messageDialogButton"
                        text: modelData.label
                        onClicked: if (dialog.controller) dialog.controller.onDialogButtonClicked(modelData.identifier)
                    }
                }
            }
        }
    }
}
