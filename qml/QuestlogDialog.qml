import QtQuick 2.5
import QtQuick.Controls 1.4
import "qrc:/qmlcomponents"

// The quest log: the quest lines on the left, the parts of the chosen one on the right.
// Server texts are shown as plain text.
VelmoDialog {
    id: dialog

    property var controller: null
    property int selectedQuestLineID: 0

    function close() {
        if (isSet(controller)) {
            controller.closeButtonPressed()
        }
    }
    function selectQuestLine(questLineID) {
        dialog.selectedQuestLineID = questLineID
        if (isSet(controller)) {
            controller.questLineDetailsRequest(questLineID)
        }
    }

    caption: qsTrId("quest_log_caption")
    width: 620
    // Return is the tables' own: the dialog does nothing with it.
    onReturnPressedFunction: function() {}
    onCancelPressedFunction: close
    initialFocusItem: questLineList

    Item {
        anchors.left: parent.left
        anchors.right: parent.right
        height: 360

        VelmoTableView {
            id: questLineList
            objectName: "questLineList"
            anchors { top: parent.top; left: parent.left; bottom: closeButton.top; bottomMargin: VelmoStyle.marginUnrelated }
            width: 220
            model: dialog.controller ? dialog.controller.questLines : []
            selection.onSelectionChanged: selection.forEach(function(row) { dialog.selectQuestLine(model[row].questLineID) })
            TableViewColumn { role: "displayText" }
        }

        VelmoTableView {
            id: partList
            objectName: "questLinePartList"
            anchors { top: parent.top; left: questLineList.right; right: parent.right; bottom: partDescription.top; leftMargin: VelmoStyle.marginUnrelated; bottomMargin: VelmoStyle.marginUnrelated }
            model: dialog.controller ? dialog.controller.selectedQuestLineParts : []
            onModelChanged: partDescription.text = ""
            selection.onSelectionChanged: {
                partDescription.text = ""
                selection.forEach(function(row) { partDescription.text = model[row].description })
            }
            TableViewColumn { role: "name" }
        }

        VelmoText {
            id: partDescription
            objectName: "questLinePartDescription"
            anchors { left: partList.left; right: parent.right; bottom: closeButton.top; bottomMargin: VelmoStyle.marginUnrelated }
            height: 100
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignTop
        }

        VelmoButton {
            id: closeButton
            objectName: "closeButton"
            anchors { right: parent.right; bottom: parent.bottom }
            text: qsTrId("close")
            onClicked: dialog.defaultCancelAction()
        }
    }
}
