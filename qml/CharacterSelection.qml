import QtQuick 2.5
import QtQuick.Controls 1.4
import "qrc:/qmlcomponents"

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

    VelmoDialogFrameWithCaption {
        id: frame
        caption: qsTrId("characterselection_caption")
        anchors.centerIn: parent
        width: 380
        height: columns.implicitHeight + border.top + VelmoStyle.dialogContentToFrameMargin + VelmoStyle.dialogMarginBorder

        Column {
            id: columns
            anchors.top: parent.top
            anchors.topMargin: frame.border.top + VelmoStyle.dialogContentToFrameMargin
            anchors.horizontalCenter: parent.horizontalCenter
            width: frame.width - 2 * VelmoStyle.dialogMarginBorder
            spacing: VelmoStyle.marginUnrelated
            Rectangle {
                width: parent.width
                height: 250
                color: VelmoStyle.tableViewBackgroundColor
                border.color: VelmoStyle.tableViewHeaderBackgroundColor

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
                        color: ListView.isCurrentItem ? VelmoStyle.tableViewSelectionColor : "transparent"
                        VelmoText {
                            anchors.left: parent.left
                            anchors.leftMargin: VelmoStyle.marginRelated
                            anchors.right: worldText.left
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.characterName
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                        }
                        VelmoText {
                            id: worldText
                            anchors.right: parent.right
                            anchors.rightMargin: VelmoStyle.marginRelated
                            anchors.verticalCenter: parent.verticalCenter
                            width: 125
                            text: modelData.world
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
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
            VelmoText {
                objectName: "accountStatus"
                width: parent.width
                textFormat: Text.StyledText
                wrapMode: Text.Wrap
                text: qsTrId("characterselection_accountstatus_caption") + "<br>" + characterSelection.accountStatusText
            }
            Row {
                width: parent.width
                spacing: VelmoStyle.marginRelated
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
