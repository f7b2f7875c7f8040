import QtQuick 2.5
import "qrc:/qmlcomponents"

// Asks for one line of text. Return confirms, Escape cancels.
VelmoDialog {
    id: enterTextDialog

    property var controller: null
    property string description: ""
    property int maxInputLength: 32767
    property string enteredText: ""

    function sendEnteredText() {
        if (isSet(controller)) {
            controller.onOkClicked(textField.text)
        }
    }

    caption: ""
    width: 360
    onReturnPressedFunction: sendEnteredText
    onCancelPressedFunction: isSet(controller) ? controller.onCancelClicked : null
    initialFocusItem: textField

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: VelmoStyle.marginUnrelated
        VelmoText {
            objectName: "descriptionText"
            width: parent.width
            text: enterTextDialog.description
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        VelmoTextField {
            id: textField
            objectName: "textField"
            width: parent.width
            text: enterTextDialog.enteredText
            maximumLength: enterTextDialog.maxInputLength
            KeyNavigation.tab: textField
        }
        Row {
            anchors.right: parent.right
            spacing: VelmoStyle.marginRelated
            VelmoButton {
                objectName: "okButton"
                text: qsTrId("ok")
                isDefault: true
                onClicked: enterTextDialog.sendEnteredText()
            }
            VelmoButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: enterTextDialog.defaultCancelAction()
            }
        }
    }
}
