import QtQuick 2.5
import QtQuick.Controls 1.4

// Invites the player to a survey. The invitation comes from the login service: plain text only.
FocusScope {
    id: dialog

    property var controller: null

    anchors.fill: parent
    focus: true
    Keys.onEscapePressed: if (controller) controller.onNoClicked()

    Rectangle {
        id: frame
        anchors.centerIn: parent
        width: 420
        height: content.implicitHeight + 40
        color: "#2a2a2a"
        border.color: "#7a7a7a"

        Column {
            id: content
            anchors.centerIn: parent
            width: frame.width - 40
            spacing: 12

            Text {
                width: parent.width
                text: qsTrId("survey_invitation_caption")
                textFormat: Text.PlainText
                color: "white"
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
            }
            Text {
                objectName: "invitationText"
                width: parent.width
                text: dialog.controller ? dialog.controller.invitationText : ""
                textFormat: Text.PlainText
                color: "#e0e0e0"
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "dateText"
                width: parent.width
                text: qsTrId("survey_invitation_until") + " " + (dialog.controller ? dialog.controller.dateString : "")
                textFormat: Text.PlainText
                color: "#e0e0e0"
                wrapMode: Text.Wrap
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8
                Button {
                    objectName: "yesButton"
                    text: qsTrId("yes")
                    isDefault: true
                    onClicked: if (dialog.controller) dialog.controller.onYesClicked()
                }
                Button {
                    objectName: "noButton"
                    text: qsTrId("no")
                    onClicked: if (dialog.controller) dialog.controller.onNoClicked()
                }
                Button {
                    objectName: "askLaterButton"
                    text: qsTrId("survey_invitation_ask_later")
                    visible: dialog.controller ? dialog.controller.showAskLater : false
                    onClicked: if (dialog.controller) dialog.controller.onAskLaterClicked()
                }
            }
        }
    }
}
