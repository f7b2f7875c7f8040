import QtQuick 2.5
import QtQuick.Controls 1.4
import "qrc:/qmlcomponents"

// Asks whether the report of an earlier crash may be sent, and shows what it carries.
FocusScope {
    id: dialog

    property var controller: null

    anchors.fill: parent
    focus: true
    Keys.onEscapePressed: if (controller) controller.closeButtonClicked()

    VelmoDialogFrameWithCaption {
        id: frame
        caption: qsTrId("crashreport_caption")
        anchors.centerIn: parent
        width: Math.min(560, dialog.width - 2 * VelmoStyle.dialogMarginBorder)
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
                text: qsTrId("crashreport_text")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
            }
            TextArea {
                objectName: "submittedInformation"
                width: parent.width
                height: 160
                readOnly: true
                textFormat: TextEdit.PlainText
                text: dialog.controller ? dialog.controller.submittedInformation : ""
            }
            TextField {
                id: commentField
                objectName: "commentField"
                width: parent.width
                placeholderText: qsTrId("crashreport_comment")
                focus: true
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: VelmoStyle.marginRelated
                VelmoButton {
                    objectName: "sendButton"
                    text: qsTrId("send")
                    isDefault: true
                    onClicked: if (dialog.controller) dialog.controller.sendButtonClicked(commentField.text)
                }
                VelmoButton {
                    objectName: "cancelButton"
                    text: qsTrId("cancel")
                    onClicked: if (dialog.controller) dialog.controller.closeButtonClicked()
                }
            }
        }
    }
}
