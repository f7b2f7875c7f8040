import QtQuick 2.5
import QtQuick.Layouts 1.2
import "qrc:/qmlcomponents"

// Invites the player to a survey. The invitation text comes from the login service: plain text.
VelmoDialog {
    id: surveyInvitationDialog
    objectName: "surveyInvitationDialog"

    property QtObject controller: null

    function yesClicked() {
        if (isSet(controller)) {
            controller.onYesClicked()
        }
    }
    function askLaterClicked() {
        if (isSet(controller)) {
            controller.onAskLaterClicked()
        }
    }
    function noClicked() {
        if (isSet(controller)) {
            controller.onNoClicked()
        }
    }

    caption: qsTrId("survey_invitation_caption")
    width: 410
    onReturnPressedFunction: yesClicked
    // Escape declines, as the no button does: the player closed the invitation, and ask later
    // is not always on offer.
    onCancelPressedFunction: noClicked
    initialFocusItem: surveyInvitationDialog
    KeyNavigation.tab: surveyInvitationDialog

    ColumnLayout {
        id: columns
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: VelmoStyle.marginUnrelated

        ColumnLayout {
            Layout.fillWidth: true
            spacing: VelmoStyle.marginRelated
            VelmoText {
                objectName: "invitationText"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: surveyInvitationDialog.isSet(surveyInvitationDialog.controller)
                      ? surveyInvitationDialog.controller.invitationText : "Dummy Invitation"
            }
            VelmoText {
                objectName: "dateText"
                property string dateString: surveyInvitationDialog.isSet(surveyInvitationDialog.controller)
                                            ? surveyInvitationDialog.controller.dateString : "some point in the future"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: qsTrId("access_survey_from_website_until").arg(dateString)
            }
            VelmoText {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: qsTrId("take_survey_now")
            }
        }
        VelmoHorizontalSeparator {
            Layout.fillWidth: true
        }
        RowLayout {
            objectName: "buttonRow"
            Layout.fillWidth: true
            spacing: VelmoStyle.marginUnrelated
            Item {
                Layout.fillWidth: true
            }
            VelmoButton {
                objectName: "yesButton"
                text: qsTrId("yes")
                isDefault: true
                color: "green"
                Layout.preferredWidth: 50
                onClicked: surveyInvitationDialog.yesClicked()
            }
            VelmoButton {
                objectName: "noButton"
                text: qsTrId("no")
                Layout.preferredWidth: 50
                onClicked: surveyInvitationDialog.noClicked()
            }
            VelmoButton {
                objectName: "askLaterButton"
                text: qsTrId("ask_later")
                Layout.preferredWidth: 50
                visible: surveyInvitationDialog.isSet(surveyInvitationDialog.controller)
                         ? surveyInvitationDialog.controller.showAskLater : false
                onClicked: surveyInvitationDialog.askLaterClicked()
            }
        }
    }
}
