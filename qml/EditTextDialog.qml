import QtQuick 2.5
import QtQuick.Layouts 1.2
import "qrc:/qmlcomponents"
import com.dunmark.qmlcomponents 1.0

// Shows a text to read or to edit: the text of a writable object with its picture and author
// line, a list with one entry per line, the guild message or a text shown read-only. The text
// is plain text whoever wrote it; an editable text is kept within its maximum length while
// typing. Confirming hands the whole text to the controller, aborting hands over nothing.
VelmoDialog {
    id: editTextDialog

    property var controller: null
    readonly property var modelData: isSet(controller) ? controller.modelData : null

    caption: modelData ? modelData.dialogCaption : qsTrId("edit_text_caption")
    width: 313
    // Return reaches the dialog only where the focused item leaves it alone: the editable text
    // area takes it for a line break, and a read-only text has no confirm button.
    onReturnPressedFunction: function() {
        if (confirmButton.visible) {
            confirmButton.clicked()
        }
    }
    onCancelPressedFunction: function() {
        cancelButton.clicked()
    }
    initialFocusItem: editTextArea

    Item {
        anchors.left: parent.left
        anchors.right: parent.right
        height: 265

        ColumnLayout {
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: bottomMenuBar.top
            anchors.bottomMargin: 2 * VelmoStyle.marginUnrelated
            spacing: VelmoStyle.marginUnrelated

            RowLayout {
                objectName: "descriptionRow"
                Layout.fillWidth: true
                spacing: VelmoStyle.marginUnrelated
                visible: descriptionText.text.length > 0

                Image {
                    objectName: "editListLogo"
                    source: "/images/edit-list-logo.png"
                    visible: !appearanceInstanceViewer.visible
                }
                AppearanceInstanceSpriteViewer {
                    id: appearanceInstanceViewer
                    objectName: "appearanceInstanceViewer"
                    Layout.preferredWidth: 32
                    Layout.preferredHeight: 32
                    appearanceInstanceSpriteInfo: editTextDialog.modelData ? editTextDialog.modelData.displaySprite : null
                    visible: editTextDialog.modelData ? editTextDialog.modelData.hasDisplaySprite : false
                }
                VelmoText {
                    id: descriptionText
                    objectName: "descriptionText"
                    Layout.fillWidth: true
                    text: editTextDialog.modelData ? editTextDialog.modelData.editDescription : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                }
            }

            VelmoTextArea {
                id: editTextArea
                objectName: "editTextArea"

                /// The cursor goes to the end once, the first time the editable text gets the focus.
                property bool cursorMovedToEnd: false
                function pushCursorToEnd() {
                    cursorPosition = length
                    cursorMovedToEnd = true
                }

                Layout.fillWidth: true
                Layout.fillHeight: true
                text: editTextDialog.modelData ? editTextDialog.modelData.editText : ""
                textFormat: TextEdit.PlainText
                readOnly: editTextDialog.modelData ? !editTextDialog.modelData.textIsEditable : false
                maximumLength: editTextDialog.modelData ? editTextDialog.modelData.maximumEditTextLength : -1
                wrapMode: TextEdit.Wrap
                flickableItem.boundsBehavior: Flickable.StopAtBounds
                KeyNavigation.tab: editTextArea

                // Qt's text edit puts its cursor at the end whenever it turns read-only, and
                // this one turns read-only as the dialog's texts arrive: a text to read opens
                // at its top.
                onReadOnlyChanged: {
                    if (readOnly) {
                        cursorPosition = 0
                    }
                }
                onActiveFocusChanged: {
                    if (activeFocus && !readOnly && !cursorMovedToEnd) {
                        scrollToEndTimer.start()
                    }
                }
                // Waits for the focus change to settle: the text area puts its cursor where it
                // likes while taking the focus.
                Timer {
                    id: scrollToEndTimer
                    interval: 0
                    repeat: false
                    onTriggered: editTextArea.pushCursorToEnd()
                }
            }
        }

        ColumnLayout {
            id: bottomMenuBar
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            spacing: VelmoStyle.marginUnrelated

            VelmoHorizontalSeparator {
                Layout.fillWidth: true
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                spacing: VelmoStyle.marginRelated

                VelmoButton {
                    id: confirmButton
                    objectName: "confirmButton"
                    text: qsTrId("ok")
                    visible: editTextDialog.modelData ? editTextDialog.modelData.textIsEditable : true
                    onClicked: {
                        if (editTextDialog.isSet(editTextDialog.controller)) {
                            editTextDialog.controller.submitNewText(editTextArea.text)
                        }
                    }
                }
                VelmoButton {
                    id: cancelButton
                    objectName: "cancelButton"
                    text: confirmButton.visible ? qsTrId("cancel") : qsTrId("ok")
                    onClicked: {
                        if (editTextDialog.isSet(editTextDialog.controller)) {
                            editTextDialog.controller.abortEditing()
                        }
                    }
                }
            }
        }
    }
}
