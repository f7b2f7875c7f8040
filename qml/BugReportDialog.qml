import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import "qrc:/qmlcomponents"

// Reports a bug: the player picks what kind of bug it is and describes it.
VelmoDialog {
    id: bugReportDialog
    objectName: "bugReportDialog"

    property var controller: null
    property alias classifications: classificationTable.model
    property int preselectedClassificationIndex: isSet(controller) ? controller.preselectedClassificationIndex : -1

    /// Selects the kind the dialog was opened for and scrolls it into view; an index that is
    /// not a kind of the list leaves the selection alone.
    function applyPreselection() {
        var row = preselectedClassificationIndex
        if (row > -1 && row < classificationTable.rowCount) {
            classificationTable.selection.clear()
            classificationTable.selection.select(row)
            classificationTable.currentRow = row
            classificationTable.positionViewAtRow(row, ListView.Contain)
        }
    }

    classifications: isSet(controller) ? controller.classifications : []
    onPreselectedClassificationIndexChanged: applyPreselection()

    caption: qsTrId("bugreport_caption")
    width: 280
    onReturnPressedFunction: function() {
        if (sendButton.enabled) {
            sendButton.clicked()
        }
    }
    onCancelPressedFunction: function() {
        cancelButton.clicked()
    }
    initialFocusItem: commentTextArea

    ColumnLayout {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0

        VelmoText {
            Layout.fillWidth: true
            Layout.bottomMargin: VelmoStyle.marginRelated
            wrapMode: Text.WordWrap
            text: qsTrId("bugreport_description")
        }
        VelmoTableView {
            id: classificationTable
            objectName: "classificationTable"
            Layout.fillWidth: true
            Layout.preferredHeight: 50
            KeyNavigation.tab: commentTextArea
            // The table would take Return as the activation of its row, which means nothing here.
            Keys.onReturnPressed: bugReportDialog.defaultReturnAction()
            // A new list of kinds drops the table's selection; the kind the dialog was opened
            // for applies to it again, whichever of the two the controller's binding set first.
            onRowCountChanged: bugReportDialog.applyPreselection()
            TableViewColumn {}
        }
        VelmoTextArea {
            id: commentTextArea
            objectName: "commentTextArea"
            Layout.fillWidth: true
            Layout.preferredHeight: 130
            maximumLength: 1024
            wrapMode: TextEdit.WordWrap
            textFormat: TextEdit.PlainText
            tabChangesFocus: true
            KeyNavigation.tab: classificationTable
        }
        VelmoHorizontalSeparator {
            Layout.fillWidth: true
            Layout.topMargin: VelmoStyle.marginUnrelated
            Layout.bottomMargin: VelmoStyle.marginUnrelated
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: VelmoStyle.marginRelated

            VelmoButton {
                id: sendButton
                objectName: "sendButton"
                enabled: commentTextArea.length > 0
                text: qsTrId("send")
                // With no kind selected nothing goes, and the dialog stays for the player to pick one.
                onClicked: {
                    if (bugReportDialog.isSet(bugReportDialog.controller)) {
                        classificationTable.selection.forEach(function(row) {
                            bugReportDialog.controller.requestSendBugReport(row, commentTextArea.text)
                        })
                    }
                }
            }
            VelmoButton {
                id: cancelButton
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: {
                    if (bugReportDialog.isSet(bugReportDialog.controller)) {
                        bugReportDialog.controller.requestClose()
                    }
                }
            }
        }
    }
}
