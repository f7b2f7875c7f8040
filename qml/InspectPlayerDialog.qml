import QtQuick 2.5
import QtQuick.Controls 1.4

// Another player's equipment: one box per equipment slot and one with the outfit. Clicking a
// box copies its description as plain text.
FocusScope {
    id: dialog

    property var controller: null

    anchors.fill: parent
    focus: true
    Keys.onReturnPressed: if (controller) controller.okButtonClicked()
    Keys.onEnterPressed: if (controller) controller.okButtonClicked()
    Keys.onEscapePressed: if (controller) controller.okButtonClicked()

    Rectangle {
        id: frame
        anchors.centerIn: parent
        width: Math.min(460, dialog.width - 40)
        height: content.implicitHeight + 40
        color: "#2a2a2a"
        border.color: "#7a7a7a"

        Column {
            id: content
            anchors.centerIn: parent
            width: frame.width - 40
            spacing: 12

            Text {
                width: parent.width
                text: qsTrId("inspect_player_caption")
                textFormat: Text.PlainText
                color: "white"
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
            }
            Grid {
                objectName: "slotGrid"
                anchors.horizontalCenter: parent.horizontalCenter
                columns: 4
                spacing: 6
                Repeater {
                    objectName: "slotRepeater"
                    model: dialog.controller ? dialog.controller.inspectObjectList : []
                    delegate: Rectangle {
                        width: 90
                        height: 70
                        color: "#1a1a1a"
                        border.color: slotMouse.containsMouse ? "#b0b0b0" : "#5a5a5a"
                        Image {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 4
                            width: 32
                            height: 32
                            source: modelData.backgroundImageUrl
                            visible: source != ""
                            smooth: dialog.controller ? dialog.controller.clientSettingSmoothFiltering : false
                        }
                        Text {
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 4
                            width: parent.width - 8
                            x: 4
                            text: modelData.textOnSprite.length > 0
                                  ? modelData.textOnSprite + " " + modelData.objectName : modelData.objectName
                            textFormat: Text.PlainText
                            color: "white"
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignHCenter
                        }
                        MouseArea {
                            id: slotMouse
                            anchors.fill: parent
                            hoverEnabled: true
                            enabled: modelData.objectName.length > 0
                            onClicked: if (dialog.controller) dialog.controller.copyToClipboarClicked(modelData.clipboardReadyText)
                        }
                    }
                }
            }
            Button {
                objectName: "okButton"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTrId("ok")
                isDefault: true
                onClicked: if (dialog.controller) dialog.controller.okButtonClicked()
            }
        }
    }
}
