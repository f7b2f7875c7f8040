import QtQuick 2.5
import "qrc:/qmlcomponents"
import com.dunmark.qmlcomponents 1.0

// Shows a text to read or to edit. The text is plain text whoever wrote it; an editable text is
// kept within its maximum length while typing.
VelmoDialog {
    id: dialog

    property var controller: null
    property var model: controller ? controller.modelData : null
    property bool editable: model ? model.textIsEditable : false

    function submit() {
        if (isSet(controller)) {
            controller.submitNewText(textArea.text)
        }
    }
    function abort() {
        if (isSet(controller)) {
            controller.abortEditing()
        }
    }

    caption: dialog.model ? dialog.model.dialogCaption : ""
    width: 420
    // While the editable text has the focus it takes Return for a line break.
    onReturnPressedFunction: function() {
        if (okButton.visible) {
            submit()
        }
    }
    onCancelPressedFunction: abort
    initialFocusItem: textArea

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: VelmoStyle.marginUnrelated
        AppearanceInstanceSpriteViewer {
            objectName: "editTextSprite"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 32
            height: 32
            visible: dialog.model ? dialog.model.hasDisplaySprite : false
            appearanceInstanceSpriteInfo: dialog.model ? dialog.model.displaySprite : null
        }
        VelmoText {
            objectName: "descriptionText"
            width: parent.width
            visible: text.length > 0
            text: dialog.model ? dialog.model.editDescription : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        VelmoTextArea {
            id: textArea
            objectName: "textArea"
            width: parent.width
            height: 240
            text: dialog.model ? dialog.model.editText : ""
            textFormat: TextEdit.PlainText
            readOnly: !dialog.editable
            // A text shown read-only is shown whole. Read from the model itself: the dialog's
            // properties may not have followed a new model yet when the text arrives.
            maximumLength: dialog.model && dialog.model.textIsEditable ? dialog.model.maximumEditTextLength : -1
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: VelmoStyle.marginRelated
            VelmoButton {
                id: okButton
                objectName: "okButton"
                text: qsTrId("ok")
                visible: dialog.editable
                onClicked: dialog.submit()
            }
            VelmoButton {
                objectName: "cancelButton"
                text: dialog.editable ? qsTrId("cancel") : qsTrId("close")
                onClicked: dialog.abort()
            }
        }
    }
}
