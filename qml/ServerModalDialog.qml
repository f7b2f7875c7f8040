import QtQuick 2.5
import QtQuick.Controls 1.4

// A dialog that the server defined: a title, a text, an optional list of choices and a row of
// buttons. Return and Escape click the server's default buttons when it named them.
FocusScope {
    id: dialog

    property var controller: null
    property int selectedIndex: (controller && controller.selectionList.length > 0) ? 0 : -1

    function answer(buttonIndex) {
        if (controller && buttonIndex >= 0) {
            controller.answerButtonClicked(buttonIndex, selectedIndex)
        }
    }

    anchors.fill: parent
    focus: true
    Keys.onReturnPressed: answer(controller ? controller.defaultEnterButtonIndex : -1)
    Keys.onEnterPressed: answer(controller ? controller.defaultEnterButtonIndex : -1)
    Keys.onEscapePressed: answer(controller ? controller.defaultEscapeButtonIndex : -1)

    Rectangle {
        id: frame
        anchors.centerIn: parent
        width: 400
        height: content.implicitHeight + 40
        color: "#2a2a2a"
        border.color: "#7a7a7a"

        Column {
            id: content
            anchors.centerIn: parent
            width: frame.width - 40
            spacing: 12

            Text {
                objectName: "titleText"
                width: parent.width
                text: dialog.controller ? dialog.controller.dialogTitle : ""
                textFormat: Text.PlainText
                color: "white"
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
            }
            Text {
                objectName: "messageText"
                width: parent.width
                text: dialog.controller ? dialog.controller.dialogText : ""
                textFormat: Text.PlainText
                color: "#e0e0e0"
                wrapMode: Text.Wrap
            }
            ListView {
                id: choices
                objectName: "choiceList"
                width: parent.width
                height: Math.min(count * 22, 160)
                visible: count > 0
                clip: true
                model: dialog.controller ? dialog.controller.selectionList : []
                currentIndex: dialog.selectedIndex
                delegate: Rectangle {
                    width: choices.width
                    height: 22
                    color: index === dialog.selectedIndex ? "#4a5a7a" : "transparent"
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        x: 4
                        text: modelData
                        textFormat: Text.PlainText
                        color: "white"
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: dialog.selectedIndex = index
                        onDoubleClicked: dialog.answer(dialog.controller ? dialog.controller.defaultEnterButtonIndex : -1)
                    }
                }
            }
            Row {
                objectName: "buttonRow"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8
                Repeater {
                    model: dialog.controller ? dialog.controller.answerButtons : []
                    Button {
                        text: modelData
                        isDefault: dialog.controller && index === dialog.controller.defaultEnterButtonIndex
                        onClicked: dialog.answer(index)
                    }
                }
            }
        }
    }
}
