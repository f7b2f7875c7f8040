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

        ListView {
            id: questLineList
            objectName: "questLineList"
            anchors { top: parent.top; left: parent.left; bottom: closeButton.top; margins: VelmoStyle.dialogMarginBorder; topMargin: frame.border.top + VelmoStyle.dialogContentToFrameMargin }
            width: 220
            clip: true
            model: dialog.controller ? dialog.controller.questLines : []
            delegate: Rectangle {
                width: questLineList.width
                height: 24
                color: modelData.questLineID === dialog.selectedQuestLineID ? VelmoStyle.tableViewSelectionColor : "transparent"
                VelmoText {
                    anchors { fill: parent; leftMargin: VelmoStyle.marginRelated }
                    verticalAlignment: Text.AlignVCenter
                    text: modelData.displayText
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: dialog.selectQuestLine(modelData.questLineID)
                }
            }
        }

        ListView {
            id: partList
            objectName: "questLinePartList"
            anchors { top: parent.top; left: questLineList.right; right: parent.right; bottom: closeButton.top; margins: VelmoStyle.dialogMarginBorder; topMargin: frame.border.top + VelmoStyle.dialogContentToFrameMargin }
            clip: true
            spacing: VelmoStyle.marginRelated
            model: dialog.controller ? dialog.controller.selectedQuestLineParts : []
            delegate: Column {
                width: partList.width
                spacing: VelmoStyle.marginNarrow
                VelmoText {
                    width: parent.width
                    text: modelData.name
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                }
                VelmoText {
                    width: parent.width
                    text: modelData.description
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                }
            }
        }

        Button {
            id: closeButton
            objectName: "closeButton"
            anchors { right: parent.right; bottom: parent.bottom; margins: VelmoStyle.dialogMarginBorder }
            text: qsTrId("close")
            onClicked: dialog.close()
        }
    }
}
