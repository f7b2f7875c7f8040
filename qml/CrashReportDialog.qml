import QtQuick 2.5
import "qrc:/qmlcomponents"

// Asks whether the report of an earlier crash may be sent, and shows what it carries.
VelmoDialog {
    id: crashReportDialog

    property var controller: null

    caption: qsTrId("crashreport_caption")
    width: 450
    onReturnPressedFunction: function() {
        if (isSet(controller)) {
            controller.sendButtonClicked(commentField.text)
        }
    }
    onCancelPressedFunction: function() {
        if (isSet(controller)) {
            controller.closeButtonClicked()
        }
    }
    initialFocusItem: commentField

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: VelmoStyle.marginUnrelated
        VelmoText {
            width: parent.width
            text: qsTrId("crashreport_text")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        VelmoTextArea {
            objectName: "submittedInformation"
            width: parent.width
            height: 150
            readOnly: true
            textFormat: TextEdit.PlainText
            text: crashReportDialog.isSet(crashReportDialog.controller) ? crashReportDialog.controller.submittedInformation : ""
            KeyNavigation.tab: commentField
        }
        VelmoTextField {
            id: commentField
            objectName: "commentField"
            width: parent.width
            placeholderText: qsTrId("crashreport_comment")
            KeyNavigation.tab: commentField
        }
        Row {
            anchors.right: parent.right
            spacing: VelmoStyle.marginRelated
            VelmoButton {
                objectName: "sendButton"
                text: qsTrId("send")
                isDefault: true
                onClicked: crashReportDialog.onReturnPressedFunction()
            }
            VelmoButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: crashReportDialog.onCancelPressedFunction()
            }
        }
    }
}
