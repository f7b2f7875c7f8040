import QtQuick 2.5
import QtQuick.Controls 1.4
import "qrc:/qmlcomponents"

// Reports a bug: the player picks what kind of bug it is and describes it.
VelmoDialog {
    id: dialog

    property var controller: null

    function sendReport() {
        if (isSet(controller)) {
            controller.requestSendBugReport(classificationBox.currentIndex, commentField.text)
        }
    }
    function requestClose() {
        if (isSet(controller)) {
            controller.requestClose()
        }
    }

    caption: qsTrId("bugreport_caption")
    width: 480
    onReturnPressedFunction: function() {
        if (sendButton.enabled) {
            sendReport()
        }
    }
    onCancelPressedFunction: requestClose
    initialFocusItem: commentField
    // Set in this order by hand: the preselected kind applies to the new list.
    onControllerChanged: {
        classificationBox.model = controller ? controller.classifications : []
        classificationBox.currentIndex = controller ? controller.preselectedClassificationIndex : -1
    }

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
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
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: VelmoStyle.marginRelated
            VelmoButton {
                id: sendButton
                objectName: "sendButton"
                text: qsTrId("send")
                enabled: commentField.text.length > 0
                onClicked: dialog.sendReport()
            }
            VelmoButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: dialog.requestClose()
            }
        }
    }
}
