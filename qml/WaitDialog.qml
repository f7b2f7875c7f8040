import QtQuick 2.5
import QtQuick.Layouts 1.2
import "qrc:/qmlcomponents"

// A countdown with an abort button; the controller closes it when the time is up.
VelmoDialog {
    id: waitDialog

    property var controller: null

    width: 245
    caption: isSet(controller) ? controller.dialogCaption : qsTrId("dummy_unknown")
    onCancelPressedFunction: function() {
        if (isSet(controller)) {
            controller.abortWait()
        }
    }
    initialFocusItem: abortButton

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: VelmoStyle.marginUnrelated

        VelmoText {
            objectName: "waitText"
            Layout.fillWidth: true
            styleType: "Dialog"
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: waitDialog.isSet(waitDialog.controller) ? waitDialog.controller.dialogText : qsTrId("dummy_unknown")
        }
        VelmoProgressBarClassicRed {
            objectName: "waitProgressBar"
            Layout.fillWidth: true
            fillPercentage: waitDialog.isSet(waitDialog.controller) ? waitDialog.controller.fillPercentage : 0
        }
        VelmoText {
            objectName: "remainingText"
            Layout.fillWidth: true
            styleType: "Dialog"
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: waitDialog.isSet(waitDialog.controller) ? waitDialog.controller.waitTextWithRemainingDuration
                                               : qsTrId("please_wait")
        }
        VelmoHorizontalSeparator {
            Layout.fillWidth: true
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: VelmoStyle.marginUnrelated
            VelmoButton {
                id: abortButton
                objectName: "abortButton"
                text: qsTrId("abort")
                onClicked: waitDialog.onCancelPressedFunction()
            }
        }
    }
}
