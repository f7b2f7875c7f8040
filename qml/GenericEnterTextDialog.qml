import QtQuick 2.5
import QtQuick.Layouts 1.2
import "qrc:/qmlcomponents"

// Asks for one line of text under a caption and a description. Return confirms, Escape cancels;
// the controller decides what an empty text means.
VelmoDialog {
    id: enterTextDialog
    objectName: "enterTextDialog"

    property QtObject controller: null
    property alias description: descriptionText.text
    property alias maxInputLength: enteredTextField.maximumLength
    property alias enteredText: enteredTextField.text

    function sendEnteredText() {
        if (isSet(controller)) {
            controller.onOkClicked(enteredTextField.text)
        }
    }

    caption: "Generic Text Input Dialog"
    // A long caption widens the dialog rather than being cut. Measured apart from the caption
    // line itself, whose shown width follows the dialog's.
    width: Math.ceil(Math.max(360, captionMetrics.advanceWidth + 2 * VelmoStyle.dialogMarginBorder))
    onWidthChanged: centerDialog()
    onReturnPressedFunction: sendEnteredText
    onCancelPressedFunction: isSet(controller) ? controller.onCancelClicked : null
    initialFocusItem: enteredTextField

    TextMetrics {
        id: captionMetrics
        font: VelmoStyle.defaultTextFont
        text: enterTextDialog.caption
    }

    ColumnLayout {
        id: columns
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: VelmoStyle.marginUnrelated

        ColumnLayout {
            Layout.fillWidth: true
            spacing: VelmoStyle.marginRelated
            VelmoText {
                id: descriptionText
                objectName: "descriptionText"
                Layout.fillWidth: true
                styleType: "Dialog"
                wrapMode: Text.Wrap
                // The description may name a player: plain text.
                textFormat: Text.PlainText
                text: "Description:"
            }
            VelmoTextField {
                id: enteredTextField
                objectName: "enteredTextField"
                Layout.fillWidth: true
                focus: true
                KeyNavigation.tab: enteredTextField
            }
        }
        VelmoHorizontalSeparator {
            Layout.fillWidth: true
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: VelmoStyle.marginUnrelated
            Item {
                Layout.fillWidth: true
            }
            VelmoButton {
                id: okButton
                objectName: "okButton"
                text: qsTrId("ok")
                isDefault: true
                onClicked: enterTextDialog.sendEnteredText()
            }
            VelmoButton {
                id: cancelButton
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: {
                    if (enterTextDialog.isSet(enterTextDialog.controller)) {
                        enterTextDialog.controller.onCancelClicked()
                    }
                }
            }
        }
    }
}
