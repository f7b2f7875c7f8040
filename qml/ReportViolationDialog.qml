import QtQuick 2.5
import QtQuick.Controls 1.4

// Reports a character for its name, a chat statement or using a bot. Names and statements come
// from other players, so every text here is plain text.
FocusScope {
    id: dialog

    property var controller: null
    readonly property bool isBotReport: controller ? controller.dialogType === "bot" : false
    readonly property bool isStatementReport: controller ? controller.dialogType === "statement" : false

    anchors.fill: parent
    focus: true
    Keys.onEscapePressed: if (controller) controller.cancelReport()

    Rectangle {
        id: frame
        anchors.centerIn: parent
        width: Math.min(560, dialog.width - 40)
        height: content.implicitHeight + 40
        color: "#2a2a2a"
        border.color: "#7a7a7a"

        Column {
            id: content
            anchors.centerIn: parent
            width: frame.width - 40
            spacing: 10

            Text {
                width: parent.width
                text: dialog.controller ? qsTrId("report_violation_caption_" + dialog.controller.dialogType) : ""
                textFormat: Text.PlainText
                color: "white"
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
            }
            Text {
                objectName: "reportedCharacterName"
                width: parent.width
                text: dialog.controller ? dialog.controller.reportedCharacterName : ""
                textFormat: Text.PlainText
                color: "#e0e0e0"
                elide: Text.ElideRight
            }
            Text {
                objectName: "reportedStatement"
                width: parent.width
                visible: dialog.isStatementReport
                text: dialog.controller ? dialog.controller.reportedStatement : ""
                textFormat: Text.PlainText
                color: "#c0c0c0"
                wrapMode: Text.Wrap
            }
            Rectangle {
                width: parent.width
                height: 140
                color: "#1e1e1e"
                border.color: "#505050"
                ListView {
                    id: reasonList
                    objectName: "reasonList"
                    anchors.fill: parent
                    anchors.margins: 2
                    clip: true
                    model: dialog.controller ? dialog.controller.ruleViolationReasons : []
                    delegate: Text {
                        // The controller's choice, not the list's own current item, which a new model resets.
                        readonly property bool isSelected: dialog.controller
                                                           && modelData === dialog.controller.selectedReportReasonName
                        width: reasonList.width
                        text: modelData
                        textFormat: Text.PlainText
                        color: isSelected ? "white" : "#b0b0b0"
                        font.bold: isSelected
                        MouseArea {
                            anchors.fill: parent
                            onClicked: if (dialog.controller) dialog.controller.selectReportReason(index)
                        }
                    }
                }
            }
            Text {
                objectName: "reasonDescription"
                width: parent.width
                text: dialog.controller ? dialog.controller.selectedReportReasonDescription : ""
                textFormat: Text.PlainText
                color: "#e0e0e0"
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
                focus: true
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8
                Button {
                    objectName: "submitButton"
                    text: qsTrId("report_violation_submit")
                    enabled: dialog.controller ? dialog.controller.selectedReportReasonName !== "" : false
                    onClicked: if (dialog.controller) dialog.controller.submitReport(commentField.text, translationField.text)
                }
                Button {
                    objectName: "cancelButton"
                    text: qsTrId("cancel")
                    onClicked: if (dialog.controller) dialog.controller.cancelReport()
                }
            }
        }
    }
}
