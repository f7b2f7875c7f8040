import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2

// One of the tutorial's hint pages: a caption over a picture, closed with OK, Return or Escape.
FocusScope {
    id: tutorialHintDialog

    property var controller: null
    readonly property string caption: controller ? controller.caption : ""
    readonly property string imagePath: controller ? controller.imagePath : ""
    property var onReturnPressedFunction: function() { if (controller) controller.requestClose() }
    property var onCancelPressedFunction: onReturnPressedFunction

    anchors.fill: parent
    focus: true
    Component.onCompleted: forceActiveFocus()
    Keys.onReturnPressed: onReturnPressedFunction()
    Keys.onEnterPressed: onReturnPressedFunction()
    Keys.onEscapePressed: onCancelPressedFunction()

    Rectangle {
        id: frame
        anchors.centerIn: parent
        width: content.width + 2 * 12
        height: content.height + 2 * 12
        color: "#2a2a2a"
        border.color: "#7a7a7a"

        ColumnLayout {
            id: content
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: 12
            spacing: 10

            Text {
                objectName: "captionText"
                text: tutorialHintDialog.caption
                textFormat: Text.PlainText
                color: "white"
                font.bold: true
            }
            Item {
                implicitWidth: contentImage.status === Image.Ready ? contentImage.implicitWidth : placeholderPicture.width
                implicitHeight: contentImage.status === Image.Ready ? contentImage.implicitHeight : placeholderPicture.height

                Image {
                    id: contentImage
                    objectName: "contentImage"
                    source: tutorialHintDialog.imagePath
                }
                // Drawn in place of a picture that no resource pack provides.
                Rectangle {
                    id: placeholderPicture
                    visible: contentImage.status !== Image.Ready
                    width: 480
                    height: 300
                    gradient: Gradient {
                        GradientStop { position: 0.0; color: "#3c5a78" }
                        GradientStop { position: 1.0; color: "#1c2a38" }
                    }
                    border.color: "#a0b4c8"
                    Text {
                        anchors.centerIn: parent
                        text: tutorialHintDialog.caption
                        textFormat: Text.PlainText
                        color: "#e0e8f0"
                        font.pixelSize: 20
                    }
                }
            }
            Rectangle {
                Layout.fillWidth: true
                height: 1
                color: "#7a7a7a"
            }
            Button {
                objectName: "okButton"
                Layout.alignment: Qt.AlignRight
                text: qsTrId("ok")
                onClicked: tutorialHintDialog.onReturnPressedFunction()
            }
        }
    }
}
