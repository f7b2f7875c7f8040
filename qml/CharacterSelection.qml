import QtQuick 2.5
import QtQuick.Controls 1.4

// The account's characters after the login. Names and worlds come from the login service and
// are shown as plain text; the status text is the client's own and may carry a colour.
FocusScope {
    id: characterSelection

    property var controller: null
    property string accountStatusText: controller ? controller.accountPremiumStatus
                                                  : "No account status information available"
    property alias charactersModel: characterList.model
    property alias selectedCharacterRowIndex: characterList.currentIndex
    property bool allowMultiselection: false

    function selectedCharacter() {
        return charactersModel && characterList.currentIndex >= 0
                && characterList.currentIndex < characterList.count
                ? charactersModel[characterList.currentIndex] : null
    }
    function confirmCharacterSelection() {
        var rows = []
        if (controller && okButton.enabled) {
            rows.push(characterList.currentIndex)
            controller.onCharacterSelectionConfirmed(rows)
        }
    }
    function cancel() {
        if (controller) {
            controller.onCancelClicked()
        }
    }
    // Jumps to the first character whose name starts at or after the typed letter.
    function selectByLetter(letter) {
        for (var row = 0; row < characterList.count; ++row) {
            var name = charactersModel[row].characterName
            if (name.length > 0 && name.charAt(0).toUpperCase() >= letter) {
                characterList.currentIndex = row
                return
            }
        }
    }

    anchors.fill: parent
    focus: true

    Keys.onReturnPressed: confirmCharacterSelection()
    Keys.onEnterPressed: confirmCharacterSelection()
    Keys.onEscapePressed: cancel()
    Keys.onPressed: {
        if (event.key >= Qt.Key_A && event.key <= Qt.Key_Z) {
            selectByLetter(event.text.toUpperCase())
            event.accepted = true
        }
    }

    Rectangle {
        id: frame
        anchors.centerIn: parent
        width: 380
        height: columns.implicitHeight + 40
        color: "#2a2a2a"
        border.color: "#7a7a7a"

        Column {
            id: columns
            anchors.centerIn: parent
            width: frame.width - 40
            spacing: 10

            Text {
                width: parent.width
                text: qsTrId("characterselection_caption")
                textFormat: Text.PlainText
                color: "white"
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
            }
            Rectangle {
                width: parent.width
                height: 250
                color: "#1a1a1a"
                border.color: "#505050"

                ListView {
                    id: characterList
                    objectName: "characterList"
                    anchors.fill: parent
                    anchors.margins: 1
                    clip: true
                    focus: true
                    currentIndex: -1
                    model: characterSelection.controller ? characterSelection.controller.characterList : null
                    // A new list starts at the character played last.
                    onModelChanged: currentIndex = characterSelection.controller
                                    ? characterSelection.controller.lastSelectedIndex : -1
                    delegate: Rectangle {
                        width: characterList.width
                        height: 22
                        color: ListView.isCurrentItem ? "#405070" : "transparent"
                        Text {
                            anchors.left: parent.left
                            anchors.leftMargin: 6
                            anchors.right: worldText.left
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.characterName
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: "white"
                        }
                        Text {
                            id: worldText
                            anchors.right: parent.right
                            anchors.rightMargin: 6
                            anchors.verticalCenter: parent.verticalCenter
                            width: 125
                            text: modelData.world
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: "#c0c0c0"
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: characterList.currentIndex = index
                            onDoubleClicked: {
                                characterList.currentIndex = index
                                characterSelection.confirmCharacterSelection()
                            }
                        }
                    }
                }
            }
            CheckBox {
                id: useDosProtection
                objectName: "useDosProtection"
                width: parent.width
                text: qsTrId("characterselection_use_ddos_protection")
                visible: {
                    var character = characterSelection.selectedCharacter()
                    return character !== null && character.enableDosProtection
                }
                checked: characterSelection.controller ? characterSelection.controller.useDosProtection : false
                onClicked: if (characterSelection.controller)
                               characterSelection.controller.onUseDosProtectionChanged(checked)
            }
            Text {
                objectName: "accountStatus"
                width: parent.width
                textFormat: Text.StyledText
                color: "#e0e0e0"
                wrapMode: Text.Wrap
                text: qsTrId("characterselection_accountstatus_caption") + "<br>" + characterSelection.accountStatusText
            }
            Row {
                width: parent.width
                spacing: 8
                Button {
                    objectName: "getPremiumButton"
                    text: qsTrId("get_premium")
                    visible: characterSelection.controller ? characterSelection.controller.showGetPremiumButton : false
                    onClicked: if (characterSelection.controller) characterSelection.controller.onGetPremiumClicked()
                }
                Button {
                    id: okButton
                    objectName: "okButton"
                    text: qsTrId("ok")
                    isDefault: true
                    enabled: characterList.count > 0 && characterList.currentIndex >= 0
                    onClicked: characterSelection.confirmCharacterSelection()
                }
                Button {
                    objectName: "cancelButton"
                    text: qsTrId("cancel")
                    onClicked: characterSelection.cancel()
                }
            }
        }
    }
}
