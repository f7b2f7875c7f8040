import QtQuick 2.5
import QtQuick.Controls 1.4
import "qrc:/qmlcomponents"

// Invites the player to a survey. The invitation comes from the login service: plain text only.
FocusScope {
    id: dialog

    property var controller: null

    anchors.fill: parent
    focus: true
    Keys.onEscapePressed: if (controller) controller.onNoClicked()

    VelmoDialogFrameWithCaption {
        id: frame
        caption: qsTrId("survey_invitation_caption")
        anchors.centerIn: parent
        width: 420
        height: content.implicitHeight + border.top + VelmoStyle.dialogContentToFrameMargin + VelmoStyle.dialogMarginBorder

        Column {
            id: content
            anchors.top: parent.top
            anchors.topMargin: frame.border.top + VelmoStyle.dialogContentToFrameMargin
            anchors.horizontalCenter: parent.horizontalCenter
            width: frame.width - 2 * VelmoStyle.dialogMarginBorder
            spacing: VelmoStyle.marginUnrelated
            VelmoText {
                objectName: "invitationText"
                width: parent.width
                text: dialog.controller ? dialog.controller.invitationText : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
            }
            VelmoText {
                objectName: "dateText"
                width: parent.width
                text: qsTrId("survey_invitation_until") + " " + (dialog.controller ? dialog.controller.dateString : "")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: VelmoStyle.marginRelated
                VelmoButton {
                    objectName: "yesButton"
                    text: qsTrId("yes")
                    isDefault: true
                    onClicked: if (dialog.controller) dialog.controller.onYesClicked()
                }
                VelmoButton {
                    objectName: "noButton"
                    text: qsTrId("no")
                    onClicked: if (dialog.controller) dialog.controller.onNoClicked()
                }
                VelmoButton {
                    objectName: "askLaterButton"
                    text: qsTrId("survey_invitation_ask_later")
                    width: VelmoStyle.buttonWidthWide
                    visible: dialog.controller ? dialog.controller.showAskLater : false
                    onClicked: if (dialog.controller) dialog.controller.onAskLaterClicked()
                }
            }
        }
    }
}
