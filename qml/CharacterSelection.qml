import QtQuick 2.5
import QtQuick.Controls 1.4
import "qrc:/qmlcomponents"

// The account's characters after the login. Names and worlds come from the login service and
// are shown as plain text; the status text is the client's own and may carry a colour.
VelmoDialog {
    id: characterSelection

    property var controller: null
    property string accountStatusText: controller ? controller.accountPremiumStatus
                                                  : "No account status information available"
    property alias charactersModel: characterList.model
    property alias selectedCharacterRowIndex: characterList.currentRow
    property bool allowMultiselection: false

    function selectedCharacter() {
        return charactersModel && characterList.currentRow >= 0
                && characterList.currentRow < characterList.rowCount
                ? charactersModel[characterList.currentRow] : null
    }
    function confirmCharacterSelection() {
        var rows = []
        if (controller && okButton.enabled) {
            rows.push(characterList.currentRow)
            controller.onCharacterSelectionConfirmed(rows)
        }
    }
    // Jumps to the first character whose name starts at or after the typed letter.
    function selectByLetter(key, modifiers) {
        if (key < Qt.Key_A || key > Qt.Key_Z) {
            return
        }
        var letter = String.fromCharCode(key)
        for (var row = 0; row < characterList.rowCount; ++row) {
            var name = charactersModel[row].characterName
            if (name.length > 0 && name.charAt(0).toUpperCase() >= letter) {
                characterList.selectRow(row)
                return
            }
        }
    }

    caption: qsTrId("characterselection_caption")
    width: 380
    onReturnPressedFunction: confirmCharacterSelection
    onCancelPressedFunction: isSet(controller) ? controller.onCancelClicked : null
    // Letters typed in the list reach the dialog: the list does not take them.
    onKeyPressedFunction: selectByLetter
    initialFocusItem: characterList

    Column {
        id: columns
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: VelmoStyle.marginUnrelated
        VelmoTableView {
            id: characterList
            objectName: "characterList"
            width: parent.width
            height: 250
            focus: true
            currentRow: -1
            model: characterSelection.controller ? characterSelection.controller.characterList : null
            // A new list starts at the character played last. The list view puts itself on
            // the first row when it takes a model, so this follows it.
            __listView.onModelChanged: startAtLastPlayed()
            onCurrentRowChanged: if (!selection.contains(currentRow)) selectRow(currentRow)
            // Return and a double click both activate the row.
            onActivated: characterSelection.confirmCharacterSelection()

            function startAtLastPlayed() {
                selectRow(characterSelection.controller ? characterSelection.controller.lastSelectedIndex : -1)
            }
            function selectRow(row) {
                selection.clear()
                currentRow = row
                if (row >= 0 && row < rowCount) {
                    selection.select(row)
                }
            }

            TableViewColumn {
                role: "characterName"
                width: characterList.viewport.width - 125
            }
            TableViewColumn {
                role: "world"
                width: 125
            }
        }
        VelmoCheckBox {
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
            VelmoButton {
                objectName: "getPremiumButton"
                text: qsTrId("get_premium")
                color: "green"
                width: VelmoStyle.buttonWidthWide
                visible: characterSelection.controller ? characterSelection.controller.showGetPremiumButton : false
                onClicked: if (characterSelection.controller) characterSelection.controller.onGetPremiumClicked()
            }
            VelmoButton {
                id: okButton
                objectName: "okButton"
                text: qsTrId("ok")
                isDefault: true
                enabled: characterList.rowCount > 0 && characterList.currentRow >= 0
                onClicked: characterSelection.confirmCharacterSelection()
            }
            VelmoButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: characterSelection.defaultCancelAction()
            }
        }
    }
}
