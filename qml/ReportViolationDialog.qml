import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import "qrc:/qmlcomponents"

// Reports a character for its name, a chat statement or using a bot, in three steps: choose the
// rule, add the details, check the summary and send. Names and statements come from other
// players, so they are shown as plain text.
VelmoDialog {
    id: reportDialog
    objectName: "reportViolationDialog"

    property var controller: null
    /// 1, 2 or 3; the states set it.
    property int dialogStep: 1
    readonly property string dialogType: isSet(controller) ? controller.dialogType : "bot"
    /// A text id, so that the caption and the summary header name the same kind.
    readonly property string displayedDialogType: dialogType === "bot" ? QT_TRID_NOOP("report_violation_type_bot")
                                                : dialogType === "statement" ? QT_TRID_NOOP("report_violation_type_statement")
                                                : QT_TRID_NOOP("report_violation_type_name")

    function sendRuleViolationReport() {
        if (isSet(controller)) {
            // The bot report never shows the translation, so its empty text goes.
            controller.submitReport(commentTextArea.text.trim(), translationTextArea.text.trim())
        }
    }
    /// A blank typed into an empty area disappears, so no text starts with one.
    function applyLeadingBlankRule(area) {
        if (area.length === 1) {
            var trimmed = area.text.trim()
            area.cursorPosition = trimmed.length
            area.text = trimmed
        }
    }

    caption: qsTrId("report_violation_caption").arg(qsTrId(displayedDialogType))
    width: 545
    onReturnPressedFunction: function() {
        if (nextButton.visible && nextButton.enabled) {
            nextButton.clicked()
        } else if (sendButton.visible) {
            sendButton.clicked()
        }
    }
    onCancelPressedFunction: function() {
        if (isSet(controller)) {
            controller.cancelReport()
        }
    }
    initialFocusItem: ruleViolationTypeTable
    state: "STEP1"
    // Send takes the place of Next on the last step: a double click would send the report.
    onStateChanged: pageTurned()

    states: [
        State {
            name: "STEP1"
            PropertyChanges { target: reportDialog; dialogStep: 1 }
            PropertyChanges {
                target: nextButton
                enabled: ruleViolationTypeTable.selection.count > 0
                onClicked: reportDialog.state = "STEP2"
            }
            StateChangeScript { script: ruleViolationTypeTable.forceActiveFocus() }
        },
        State {
            name: "STEP2"
            PropertyChanges { target: reportDialog; dialogStep: 2 }
            PropertyChanges {
                target: nextButton
                enabled: commentTextArea.length > 0
                onClicked: reportDialog.state = "STEP3"
            }
            PropertyChanges { target: previousButton; onClicked: reportDialog.state = "STEP1" }
            StateChangeScript { script: commentTextArea.forceActiveFocus() }
        },
        State {
            name: "STEP3"
            PropertyChanges { target: reportDialog; dialogStep: 3 }
            PropertyChanges { target: previousButton; onClicked: reportDialog.state = "STEP2" }
            StateChangeScript { script: sendButton.forceActiveFocus() }
        }
    ]

    Item {
        width: parent.width
        height: 410

        ColumnLayout {
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: bottomMenuBar.top
            anchors.bottomMargin: 2 * VelmoStyle.marginUnrelated
            spacing: VelmoStyle.marginRelated

            VelmoText {
                id: headerText
                objectName: "headerText"
                property string additionalText: qsTrId("dummy_unknown")

                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                // It may carry the reported character's name.
                textFormat: Text.PlainText
                text: qsTrId("step_x_of_3").arg(reportDialog.dialogStep).arg(additionalText)

                states: [
                    State {
                        name: "STEP1"
                        when: reportDialog.dialogStep === 1
                        PropertyChanges { target: headerText; additionalText: qsTrId("select_violated_rule") }
                    },
                    State {
                        name: "STEP2BOTNAME"
                        when: reportDialog.dialogStep === 2 && reportDialog.dialogType !== "statement"
                        PropertyChanges {
                            target: headerText
                            additionalText: qsTrId("add_details_character").arg(
                                reportDialog.isSet(reportDialog.controller) ? reportDialog.controller.reportedCharacterName
                                                                            : qsTrId("dummy_unknown"))
                        }
                    },
                    State {
                        name: "STEP2STATEMENT"
                        when: reportDialog.dialogStep === 2 && reportDialog.dialogType === "statement"
                        PropertyChanges { target: headerText; additionalText: qsTrId("add_details_statement") }
                    },
                    State {
                        name: "STEP3"
                        when: reportDialog.dialogStep === 3
                        PropertyChanges {
                            target: headerText
                            additionalText: qsTrId("verify_report").arg(qsTrId(reportDialog.displayedDialogType))
                        }
                    }
                ]
            }
            VelmoHorizontalSeparator {
                Layout.fillWidth: true
            }

            // Step 1: the rule.
            VelmoTableView {
                id: ruleViolationTypeTable
                objectName: "ruleViolationTypeTable"
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: reportDialog.dialogStep === 1
                model: reportDialog.isSet(reportDialog.controller) ? reportDialog.controller.ruleViolationReasons : null
                KeyNavigation.tab: ruleViolationTypeTable
                onActivated: {
                    if (nextButton.enabled) {
                        nextButton.clicked()
                    }
                }
                selection.onSelectionChanged: selection.forEach(function(row) {
                    if (reportDialog.isSet(reportDialog.controller)) {
                        reportDialog.controller.selectReportReason(row)
                        reportReasonSummaryText.text = reportDialog.controller.selectedReportReasonName
                    }
                })
                TableViewColumn {}
            }
            VelmoTextArea {
                id: ruleViolationTypeDescription
                objectName: "ruleViolationTypeDescription"
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: reportDialog.dialogStep === 1
                readOnly: true
                wrapMode: TextEdit.WordWrap
                text: reportDialog.isSet(reportDialog.controller) ? reportDialog.controller.selectedReportReasonDescription : ""
            }
            VelmoText {
                objectName: "selectReasonHint"
                Layout.fillWidth: true
                visible: reportDialog.dialogStep === 1
                horizontalAlignment: Text.AlignRight
                styleType: "Error"
                opacity: ruleViolationTypeTable.selection.count === 0 ? 1 : 0
                text: qsTrId("select_reason")
            }

            // Step 2: the details.
            VelmoText {
                Layout.fillWidth: true
                visible: statementTextArea.visible
                text: qsTrId("statement_caption")
            }
            VelmoTextArea {
                id: statementTextArea
                objectName: "statementTextArea"
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: reportDialog.dialogStep === 2 && reportDialog.dialogType === "statement"
                readOnly: true
                wrapMode: TextEdit.WordWrap
                textFormat: TextEdit.PlainText
                text: reportDialog.isSet(reportDialog.controller) ? reportDialog.controller.reportedStatement : ""
            }
            VelmoText {
                Layout.fillWidth: true
                visible: translationTextArea.visible
                text: qsTrId("give_translation_caption")
            }
            VelmoTextArea {
                id: translationTextArea
                objectName: "translationTextArea"
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: reportDialog.dialogStep === 2
                         && (reportDialog.dialogType === "statement" || reportDialog.dialogType === "name")
                maximumLength: 300
                wrapMode: TextEdit.WordWrap
                textFormat: TextEdit.PlainText
                tabChangesFocus: true
                KeyNavigation.tab: commentTextArea
                onTextChanged: reportDialog.applyLeadingBlankRule(translationTextArea)
            }
            VelmoText {
                objectName: "translationCounter"
                Layout.fillWidth: true
                visible: translationTextArea.visible
                horizontalAlignment: Text.AlignRight
                text: qsTrId("characters_left").arg(translationTextArea.maximumLength - translationTextArea.length)
            }
            VelmoText {
                Layout.fillWidth: true
                visible: commentTextArea.visible
                text: qsTrId("more_details_caption")
            }
            VelmoTextArea {
                id: commentTextArea
                objectName: "commentTextArea"
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: reportDialog.dialogStep === 2
                maximumLength: 300
                wrapMode: TextEdit.WordWrap
                textFormat: TextEdit.PlainText
                tabChangesFocus: true
                KeyNavigation.tab: translationTextArea.visible ? translationTextArea : commentTextArea
                onTextChanged: reportDialog.applyLeadingBlankRule(commentTextArea)
            }
            VelmoText {
                objectName: "commentCounter"
                Layout.fillWidth: true
                visible: reportDialog.dialogStep === 2
                horizontalAlignment: Text.AlignRight
                styleType: commentTextArea.length === 0 ? "Error" : "Dialog"
                text: commentTextArea.length === 0 ? qsTrId("enter_comment")
                                                   : qsTrId("characters_left").arg(commentTextArea.maximumLength - commentTextArea.length)
            }

            // Step 3: the summary.
            GridLayout {
                objectName: "summary"
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: reportDialog.dialogStep === 3
                columns: 2
                columnSpacing: VelmoStyle.marginUnrelated
                rowSpacing: 2

                VelmoText {
                    Layout.alignment: Qt.AlignTop
                    text: qsTrId("name_caption")
                }
                VelmoTextField {
                    objectName: "summaryName"
                    Layout.fillWidth: true
                    readOnly: true
                    text: reportDialog.isSet(reportDialog.controller) ? reportDialog.controller.reportedCharacterName : ""
                }
                VelmoText {
                    Layout.alignment: Qt.AlignTop
                    text: qsTrId("reason_caption")
                }
                VelmoTextField {
                    id: reportReasonSummaryText
                    objectName: "reportReasonSummaryText"
                    Layout.fillWidth: true
                    readOnly: true
                }
                VelmoText {
                    Layout.alignment: Qt.AlignTop
                    visible: summaryStatement.visible
                    text: qsTrId("statement_caption")
                }
                VelmoTextArea {
                    id: summaryStatement
                    objectName: "summaryStatement"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    visible: reportDialog.dialogType === "statement"
                    readOnly: true
                    wrapMode: TextEdit.WordWrap
                    textFormat: TextEdit.PlainText
                    text: reportDialog.isSet(reportDialog.controller) ? reportDialog.controller.reportedStatement : ""
                }
                VelmoText {
                    Layout.alignment: Qt.AlignTop
                    visible: summaryTranslation.visible
                    text: qsTrId("translation_caption")
                }
                VelmoTextArea {
                    id: summaryTranslation
                    objectName: "summaryTranslation"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    visible: reportDialog.dialogType === "statement" || reportDialog.dialogType === "name"
                    readOnly: true
                    wrapMode: TextEdit.WordWrap
                    textFormat: TextEdit.PlainText
                    text: translationTextArea.text
                }
                VelmoText {
                    Layout.alignment: Qt.AlignTop
                    text: qsTrId("comment_caption")
                }
                VelmoTextArea {
                    id: summaryComment
                    objectName: "summaryComment"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    readOnly: true
                    wrapMode: TextEdit.WordWrap
                    textFormat: TextEdit.PlainText
                    text: commentTextArea.text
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
                    id: previousButton
                    objectName: "previousButton"
                    Layout.preferredWidth: VelmoStyle.buttonWidthBroad
                    visible: reportDialog.dialogStep > 1
                    text: qsTrId("previous")
                }
                VelmoButton {
                    id: nextButton
                    objectName: "nextButton"
                    Layout.preferredWidth: VelmoStyle.buttonWidthBroad
                    visible: reportDialog.dialogStep < 3
                    text: qsTrId("next")
                }
                VelmoButton {
                    id: sendButton
                    objectName: "sendButton"
                    visible: reportDialog.dialogStep === 3
                    text: qsTrId("send")
                    KeyNavigation.tab: sendButton
                    onClicked: reportDialog.sendRuleViolationReport()
                }
                VelmoButton {
                    objectName: "cancelButton"
                    text: qsTrId("cancel")
                    onClicked: reportDialog.onCancelPressedFunction()
                }
            }
        }
    }
}
