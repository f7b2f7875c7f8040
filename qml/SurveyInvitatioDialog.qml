import QtQuick 2.5
import QtQuick.Controls 1.4
import "qrc:/qmlcomponents"

// Invites the player to a survey. The invitation comes from the login service: plain text only.
VelmoDialog {
    id: surveyInvitationDialog

    property var controller: null

    function yesClicked() {
        if (isSet(controller)) {
            controller.onYesClicked()
        }
    }
    function noClicked() {
        if (isSet(controller)) {
            controller.onNoClicked()
        }
    }
    function askLaterClicked() {
        if (isSet(controller)) {
            controller.onAskLaterClicked()
        }
    }

    caption: qsTrId("survey_invitation_caption")
    width: 410
    onReturnPressedFunction: yesClicked
    // Escape declines, as the no button does.
    onCancelPressedFunction: noClicked
    initialFocusItem: surveyInvitationDialog
    KeyNavigation.tab: surveyInvitationDialog

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: VelmoStyle.marginUnrelated
        VelmoText {
            objectName: "invitationText"
            width: parent.width
            text: surveyInvitationDialog.isSet(surveyInvitationDialog.controller) ? surveyInvitationDialog.controller.invitationText : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        VelmoText {
            objectName: "dateText"
            width: parent.width
            text: qsTrId("survey_invitation_until") + " "
                  + (surveyInvitationDialog.isSet(surveyInvitationDialog.controller) ? surveyInvitationDialog.controller.dateString : "")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
        Row {
            anchors.right: parent.right
            spacing: VelmoStyle.marginRelated
            VelmoButton {
                objectName: "yesButton"
                text: qsTrId("yes")
                isDefault: true
                onClicked: surveyInvitationDialog.yesClicked()
            }
            VelmoButton {
                objectName: "noButton"
                text: qsTrId("no")
                onClicked: surveyInvitationDialog.noClicked()
            }
            VelmoButton {
                objectName: "askLaterButton"
                text: qsTrId("survey_invitation_ask_later")
                width: VelmoStyle.buttonWidthWide
                visible: surveyInvitationDialog.isSet(surveyInvitationDialog.controller) ? surveyInvitationDialog.controller.showAskLater : false
                onClicked: surveyInvitationDialog.askLaterClicked()
            }
        }
    }
}
