import QtQuick 2.5
import "qrc:/qmlcomponents"

// A countdown with an abort button; the controller closes it when the time is up.
FocusScope {
    id: dialog

    property var controller: null

    anchors.fill: parent
    focus: true
    Component.onCompleted: forceActiveFocus()
    Keys.onEscapePressed: if (controller) controller.abortWait()

    VelmoDialogFrameWithCaption {
        id: frame
        caption: dialog.controller ? dialog.controller.dialogCaption : ""
        anchors.centerIn: parent
        width: 360
        height: content.implicitHeight + border.top + VelmoStyle.dialogContentToFrameMargin + VelmoStyle.dialogMarginBorder

        Column {
            id: content
            anchors.top: parent.top
            anchors.topMargin: frame.border.top + VelmoStyle.dialogContentToFrameMargin
            anchors.horizontalCenter: parent.horizontalCenter
            width: frame.width - 2 * VelmoStyle.dialogMarginBorder
            spacing: VelmoStyle.marginUnrelated
            VelmoText {
                width: parent.width
                text: dialog.controller ? dialog.controller.dialogText : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
            }
            VelmoProgressBarClassicRed {
                width: parent.width
                fillPercentage: dialog.controller ? dialog.controller.fillPercentage : 0
            }
            VelmoText {
                width: parent.width
                text: dialog.controller ? dialog.controller.waitTextWithRemainingDuration : ""
                textFormat: Text.PlainText
            }
            VelmoButton {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTrId("abort")
                onClicked: if (dialog.controller) dialog.controller.abortWait()
            }
        }
    }
}
