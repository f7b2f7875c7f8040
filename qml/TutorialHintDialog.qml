import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import "qrc:/qmlcomponents"

// One of the tutorial's hint pages: a caption over a picture, closed with OK, Return or Escape.
VelmoDialog {
    id: tutorialHintDialog

    property var controller: null

    caption: isSet(controller) ? controller.caption : ""
    width: contentImage.width + 2 * VelmoStyle.dialogMarginBorder
    onReturnPressedFunction: function() {
        if (isSet(controller)) {
            controller.requestClose()
        }
    }
    onCancelPressedFunction: onReturnPressedFunction
    initialFocusItem: tutorialHintDialog
    KeyNavigation.tab: tutorialHintDialog

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: VelmoStyle.marginUnrelated
        Image {
            id: contentImage
            objectName: "contentImage"
            source: tutorialHintDialog.isSet(tutorialHintDialog.controller) ? tutorialHintDialog.controller.imagePath : ""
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
