import QtQuick 2.5
import QtQuick.Controls 1.4
import "qrc:/qmlcomponents"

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

    VelmoDialogFrameWithCaption {
        id: frame
        caption: dialog.caption
        objectName: "messageDialogFrame"
        anchors.centerIn: parent
        width: Math.max(320, Math.min(dialog.width - 40, content.implicitWidth + 2 * VelmoStyle.dialogMarginBorder))
        height: content.implicitHeight + border.top + VelmoStyle.dialogContentToFrameMargin + VelmoStyle.dialogMarginBorder

        Column {
            id: content
            anchors.top: parent.top
            anchors.topMargin: frame.border.top + VelmoStyle.dialogContentToFrameMargin
            anchors.horizontalCenter: parent.horizontalCenter
            width: frame.width - 2 * VelmoStyle.dialogMarginBorder
            spacing: VelmoStyle.marginUnrelated
            VelmoText {
                objectName: "messageText"
                width: parent.width
                text: dialog.message
                textFormat: dialog.useStyledText ? Text.StyledText : Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: dialog.textCentered ? Text.AlignHCenter : Text.AlignLeft
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: VelmoStyle.marginRelated
                Repeater {
                    model: dialog.buttons
                    VelmoButton {
                        objectName: "messageDialogButton"
                        text: modelData.label
                        onClicked: if (dialog.controller) dialog.controller.onDialogButtonClicked(modelData.identifier)
                    }
                }
            }
        }
    }
}
