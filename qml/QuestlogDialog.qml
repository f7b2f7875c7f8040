import QtQuick 2.5
import QtQuick.Controls 1.4
import "qrc:/qmlcomponents"

// The quest log: the quest lines on the left, the parts of the chosen one on the right.
// Server texts are shown as plain text.
FocusScope {
    id: dialog

    property var controller: null
    property int selectedQuestLineID: 0

    function close() {
        if (controller) {
            controller.closeButtonPressed()
        }
    }
    function selectQuestLine(questLineID) {
        dialog.selectedQuestLineID = questLineID
        if (controller) {
            controller.questLineDetailsRequest(questLineID)
        }
    }

    anchors.fill: parent
    focus: true
    Keys.onEscapePressed: close()

    VelmoDialogFrameWithCaption {
        id: frame
        caption: qsTrId("quest_log_caption")
        anchors.centerIn: parent
        width: 620
        height: 420

        VelmoTableView {
            id: questLineList
            objectName: "questLineList"
            anchors { top: parent.top; left: parent.left; bottom: closeButton.top; margins: VelmoStyle.dialogMarginBorder; topMargin: frame.border.top + VelmoStyle.dialogContentToFrameMargin }
            width: 220
            focus: true
            model: dialog.controller ? dialog.controller.questLines : []
            selection.onSelectionChanged: selection.forEach(function(row) { dialog.selectQuestLine(model[row].questLineID) })
            TableViewColumn { role: "displayText" }
        }

        VelmoTableView {
            id: partList
            objectName: "questLinePartList"
            anchors { top: parent.top; left: questLineList.right; right: parent.right; bottom: partDescription.top; margins: VelmoStyle.dialogMarginBorder; topMargin: frame.border.top + VelmoStyle.dialogContentToFrameMargin }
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
            anchors { left: partList.left; right: parent.right; bottom: closeButton.top; margins: VelmoStyle.dialogMarginBorder; leftMargin: 0 }
            height: 100
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignTop
        }

        VelmoButton {
            id: closeButton
            objectName: "closeButton"
            anchors { right: parent.right; bottom: parent.bottom; margins: VelmoStyle.dialogMarginBorder }
            text: qsTrId("close")
            onClicked: dialog.close()
        }
    }
}
