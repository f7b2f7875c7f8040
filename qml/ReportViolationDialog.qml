import QtQuick 2.5
import QtQuick.Controls 1.4
import "qrc:/qmlcomponents"

// Reports a character for its name, a chat statement or using a bot. Names and statements come
// from other players, so every text here is plain text.
VelmoDialog {
    id: dialog

    property var controller: null
    readonly property bool isBotReport: controller ? controller.dialogType === "bot" : false
    readonly property bool isStatementReport: controller ? controller.dialogType === "statement" : false

    function submitReport() {
        if (isSet(controller)) {
            controller.submitReport(commentField.text, translationField.text)
        }
    }
    function cancelReport() {
        if (isSet(controller)) {
            controller.cancelReport()
        }
    }

    caption: dialog.controller ? qsTrId("report_violation_caption_" + dialog.controller.dialogType) : ""
    width: 560
    onReturnPressedFunction: function() {
        if (submitButton.enabled) {
            submitReport()
        }
    }
    onCancelPressedFunction: cancelReport
    initialFocusItem: reasonList

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: VelmoStyle.marginUnrelated
        VelmoText {
            objectName: "reportedCharacterName"
            width: parent.width
            text: dialog.controller ? dialog.controller.reportedCharacterName : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
        }
        VelmoText {
            objectName: "reportedStatement"
            width: parent.width
            visible: dialog.isStatementReport
            text: dialog.controller ? dialog.controller.reportedStatement : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        VelmoTableView {
            id: reasonList
            objectName: "reasonList"
            width: parent.width
            height: 140
            model: dialog.controller ? dialog.controller.ruleViolationReasons : []
            // Activating a reason (Return, double click) is the dialog's Return.
            onActivated: dialog.defaultReturnAction()
            // The controller holds the choice; a new list of reasons starts without one.
            selection.onSelectionChanged: selection.forEach(function(row) {
                if (dialog.controller) dialog.controller.selectReportReason(row)
            })
            TableViewColumn {}
        }
        VelmoText {
            objectName: "reasonDescription"
            width: parent.width
            text: dialog.controller ? dialog.controller.selectedReportReasonDescription : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        TextField {
            id: translationField
            objectName: "translationField"
            width: parent.width
            visible: !dialog.isBotReport
            placeholderText: qsTrId("report_violation_translation")
        }
        TextArea {
            id: commentField
            objectName: "commentField"
            width: parent.width
            height: 80
            textFormat: TextEdit.PlainText
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: VelmoStyle.marginRelated
            VelmoButton {
                id: submitButton
                objectName: "submitButton"
                text: qsTrId("report_violation_submit")
                width: VelmoStyle.buttonWidthBroad
                enabled: dialog.controller ? dialog.controller.selectedReportReasonName !== "" : false
                onClicked: dialog.submitReport()
            }
            VelmoButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: dialog.cancelReport()
            }
        }
    }
}
