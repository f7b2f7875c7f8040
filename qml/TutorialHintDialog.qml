import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import "qrc:/qmlcomponents"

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

    VelmoDialogFrameWithCaption {
        id: frame
        caption: tutorialHintDialog.caption
        anchors.centerIn: parent
        width: content.width + 2 * VelmoStyle.dialogMarginBorder
        height: content.height + border.top + VelmoStyle.dialogContentToFrameMargin + VelmoStyle.dialogMarginBorder

        ColumnLayout {
            id: content
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.leftMargin: VelmoStyle.dialogMarginBorder
            anchors.topMargin: frame.border.top + VelmoStyle.dialogContentToFrameMargin
            spacing: VelmoStyle.marginUnrelated
            Image {
                id: contentImage
                objectName: "contentImage"
                source: tutorialHintDialog.imagePath
            }
            VelmoHorizontalSeparator {
                Layout.fillWidth: true
            }
            VelmoButton {
                objectName: "okButton"
                Layout.alignment: Qt.AlignRight
                text: qsTrId("ok")
                onClicked: tutorialHintDialog.onReturnPressedFunction()
            }
        }
    }
}
