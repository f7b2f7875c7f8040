import QtQuick 2.5
import QtQuick.Controls 1.4

// The server's answer to an inspection: per object its slot picture, name and details, with a
// button that copies the whole description as plain text.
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
        width: Math.min(520, dialog.width - 40)
        height: Math.min(content.implicitHeight + 40, dialog.height - 40)
        color: "#2a2a2a"
        border.color: "#7a7a7a"

        Column {
            id: content
            anchors.centerIn: parent
            width: frame.width - 40
            spacing: 12

            Text {
                width: parent.width
                text: qsTrId("inspect_caption")
                textFormat: Text.PlainText
                color: "white"
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
            }
            ListView {
                id: objects
                objectName: "inspectObjectList"
                width: parent.width
                height: Math.min(contentHeight, 400)
                clip: true
                spacing: 10
                model: dialog.controller ? dialog.controller.inspectObjectList : []
                delegate: Row {
                    width: objects.width
                    spacing: 10
                    Rectangle {
                        width: 40
                        height: 40
                        color: "#1a1a1a"
                        border.color: "#5a5a5a"
                        Image {
                            anchors.fill: parent
                            source: modelData.backgroundImageUrl
                            visible: source != ""
                            smooth: dialog.controller ? dialog.controller.clientSettingSmoothFiltering : false
                        }
                        Text {
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            text: modelData.textOnSprite
                            textFormat: Text.PlainText
                            color: "white"
                        }
                    }
                    Column {
                        width: parent.width - 50
                        spacing: 4
                        Text {
                            width: parent.width
                            text: modelData.objectName
                            textFormat: Text.PlainText
                            color: "white"
                            font.bold: true
                            elide: Text.ElideRight
                        }
                        // Rich text built by the controller from escaped server texts.
                        Text {
                            width: parent.width
                            text: modelData.objectInformation
                            textFormat: Text.RichText
                            color: "#e0e0e0"
                            wrapMode: Text.Wrap
                        }
                        Row {
                            spacing: 4
                            Repeater {
                                model: modelData.imbumentIcons
                                Image { width: 20; height: 20; source: modelData }
                            }
                        }
                    }
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8
                Button {
                    objectName: "copyButton"
                    text: qsTrId("inspect_copy_to_clipboard")
                    onClicked: if (dialog.controller) dialog.controller.copyToClipboarClicked()
                }
                Button {
                    objectName: "okButton"
                    text: qsTrId("ok")
                    isDefault: true
                    onClicked: if (dialog.controller) dialog.controller.okButtonClicked()
                }
            }
        }
    }
}
