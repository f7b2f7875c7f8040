import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import "qrc:/qmlcomponents"

// The general message box. Its controller owns the buttons and decides what a click or a key
// does; the dialog is as wide as the message on one line, between 300 and 600 pixels.
VelmoDialog {
    id: messageDialog

    property string message: "Default text"
    property var buttons: []
    property var controller: null
    property bool textCentered: false
    property bool useStyledText: false

    function isControllerSet() {
        return controller !== null && controller !== undefined
    }

    caption: "Message"
    implicitWidth: 300
    initialFocusItem: messageDialog
    KeyNavigation.tab: messageDialog

    onControllerChanged: {
        onReturnPressedFunction = isControllerSet() ? controller.onDialogReturnKeyPressed : null
        onCancelPressedFunction = isControllerSet() ? controller.onDialogEscapeKeyPressed : null
        onKeyPressedFunction = isControllerSet() ? controller.onDialogKeyPressed : null
    }

    // Never shown: the width the message needs on one line.
    VelmoText {
        id: singleLineMessage
        visible: false
        text: messageDialog.message
        textFormat: messageText.textFormat
        horizontalAlignment: messageText.horizontalAlignment
        wrapMode: Text.NoWrap
        onTextChanged: {
            var singleLineWidth = contentWidth + 2 * VelmoStyle.dialogMarginBorder
            var cappedWidth = Math.min(VelmoStyle.clientMinWidth * 0.75, singleLineWidth)
            messageDialog.width = Math.ceil(Math.max(messageDialog.implicitWidth, cappedWidth))
            messageDialog.centerDialog()
        }
    }

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: VelmoStyle.marginUnrelated

        VelmoText {
            id: messageText
            objectName: "messageText"
            Layout.fillWidth: true
            text: messageDialog.message
            textFormat: messageDialog.useStyledText ? Text.StyledText : Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: messageDialog.textCentered ? Text.AlignHCenter : Text.AlignLeft
        }
        VelmoHorizontalSeparator {
            objectName: "messageSeparator"
            Layout.fillWidth: true
        }
        RowLayout {
            objectName: "messageButtonRow"
            Layout.alignment: Qt.AlignRight
            Repeater {
                model: messageDialog.buttons
                VelmoButton {
                    objectName: "messageDialogButton"
                    text: modelData.label
                    onClicked: {
                        if (messageDialog.isControllerSet()) {
                            messageDialog.controller.onDialogButtonClicked(modelData.identifier)
                        }
                    }
                }
            }
        }
    }
}
