import QtQuick 2.5
import QtQuick.Controls 1.4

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

    Rectangle {
        id: frame
        anchors.centerIn: parent
        width: 620
        height: 420
        color: "#2a2a2a"
        border.color: "#7a7a7a"

        Text {
            id: caption
            objectName: "captionText"
            anchors { top: parent.top; left: parent.left; right: parent.right; margins: 12 }
            text: qsTrId("quest_log_caption")
            textFormat: Text.PlainText
            color: "white"
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
        }

        ListView {
            id: questLineList
            objectName: "questLineList"
            anchors { top: caption.bottom; left: parent.left; bottom: closeButton.top; margins: 12 }
            width: 220
            clip: true
            model: dialog.controller ? dialog.controller.questLines : []
            delegate: Rectangle {
                width: questLineList.width
                height: 24
                color: modelData.questLineID === dialog.selectedQuestLineID ? "#505050" : "transparent"
                Text {
                    anchors { fill: parent; leftMargin: 4 }
                    verticalAlignment: Text.AlignVCenter
                    text: modelData.displayText
                    textFormat: Text.PlainText
                    color: "#e0e0e0"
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
            anchors { top: caption.bottom; left: questLineList.right; right: parent.right; bottom: closeButton.top; margins: 12 }
            clip: true
            spacing: 8
            model: dialog.controller ? dialog.controller.selectedQuestLineParts : []
            delegate: Column {
                width: partList.width
                spacing: 2
                Text {
                    width: parent.width
                    text: modelData.name
                    textFormat: Text.PlainText
                    color: "white"
                    font.bold: true
                    wrapMode: Text.Wrap
                }
                Text {
                    width: parent.width
                    text: modelData.description
                    textFormat: Text.PlainText
                    color: "#e0e0e0"
                    wrapMode: Text.Wrap
                }
            }
        }

        Button {
            id: closeButton
            objectName: "closeButton"
            anchors { right: parent.right; bottom: parent.bottom; margins: 12 }
            text: qsTrId("close")
            onClicked: dialog.close()
        }
    }
}
