import QtQuick 2.5
import QtQuick.Layouts 1.2
import "qrc:/qmlcomponents"

// Asks whether the report of an earlier crash may be sent, shows what it carries and takes a
// comment. Return sends, Escape declines.
VelmoDialog {
    id: crashReportDialog
    objectName: "crashReportDialog"

    property var controller: null

    caption: qsTrId("crashreport_dialog_caption")
    width: 450
    onReturnPressedFunction: function() {
        if (isSet(controller)) {
            controller.sendButtonClicked(commentText.text)
        }
    }
    onCancelPressedFunction: function() {
        if (isSet(controller)) {
            controller.closeButtonClicked()
        }
    }
    initialFocusItem: commentText

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: VelmoStyle.marginUnrelated

        VelmoText {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: qsTrId("crashreport_dialog_description")
        }
        VelmoText {
            text: qsTrId("crashreport_dialog_report_contents")
        }
        VelmoTextArea {
            id: submittedInformation
            objectName: "submittedInformation"
            Layout.fillWidth: true
            Layout.preferredHeight: 150
            wrapMode: Text.Wrap
            readOnly: true
            // Paths and names in the report are shown as they are.
            textFormat: TextEdit.PlainText
            text: crashReportDialog.isSet(crashReportDialog.controller) ? crashReportDialog.controller.submittedInformation : ""
            KeyNavigation.tab: commentText
        }
        VelmoText {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: qsTrId("crashreport_dialog_user_comment")
        }
        VelmoTextField {
            id: commentText
            objectName: "commentText"
            Layout.fillWidth: true
            KeyNavigation.tab: commentText
        }
        VelmoHorizontalSeparator {
            Layout.fillWidth: true
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: VelmoStyle.marginRelated
            VelmoButton {
                objectName: "sendButton"
                text: qsTrId("send")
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
