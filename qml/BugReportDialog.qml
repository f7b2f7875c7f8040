import QtQuick 2.5
import QtQuick.Controls 1.4
import "qrc:/qmlcomponents"

// Reports a bug: the player picks what kind of bug it is and describes it.
FocusScope {
    id: dialog

    property var controller: null

    anchors.fill: parent
    focus: true
    Keys.onEscapePressed: if (controller) controller.requestClose()
    // Set in this order by hand: the preselected kind applies to the new list.
    onControllerChanged: {
        classificationBox.model = controller ? controller.classifications : []
        classificationBox.currentIndex = controller ? controller.preselectedClassificationIndex : -1
    }

    VelmoDialogFrameWithCaption {
        id: frame
        caption: qsTrId("bugreport_caption")
        anchors.centerIn: parent
        width: Math.min(480, dialog.width - 2 * VelmoStyle.dialogMarginBorder)
        height: content.implicitHeight + border.top + VelmoStyle.dialogContentToFrameMargin + VelmoStyle.dialogMarginBorder

        Column {
            id: content
            anchors.top: parent.top
            anchors.topMargin: frame.border.top + VelmoStyle.dialogContentToFrameMargin
            anchors.horizontalCenter: parent.horizontalCenter
            width: frame.width - 2 * VelmoStyle.dialogMarginBorder
            spacing: VelmoStyle.marginUnrelated
            VelmoTableView {
                id: classificationBox
                objectName: "classificationBox"
                // The selected kind, or -1 while none is selected; follows the selection both ways.
                property int currentIndex: -1

                function selectedRow() {
                    var selected = -1
                    selection.forEach(function(row) { selected = row })
                    return selected
                }
                function selectRow(row) {
                    selection.clear()
                    currentRow = row
                    if (row >= 0 && row < rowCount) {
                        selection.select(row)
                    }
                }
                onCurrentIndexChanged: if (selectedRow() !== currentIndex) selectRow(currentIndex)
                selection.onSelectionChanged: currentIndex = selectedRow()

                width: parent.width
                height: 100
                TableViewColumn {}
            }
            TextArea {
                id: commentField
                objectName: "commentField"
                width: parent.width
                height: 120
                textFormat: TextEdit.PlainText
                focus: true
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: VelmoStyle.marginRelated
                VelmoButton {
                    objectName: "sendButton"
                    text: qsTrId("send")
                    enabled: commentField.text.length > 0
                    onClicked: if (dialog.controller)
                                   dialog.controller.requestSendBugReport(classificationBox.currentIndex, commentField.text)
                }
                VelmoButton {
                    objectName: "cancelButton"
                    text: qsTrId("cancel")
                    onClicked: if (dialog.controller) dialog.controller.requestClose()
                }
            }
        }
    }
}
