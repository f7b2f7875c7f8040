import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import "qrc:/qmlcomponents"

// The account's characters after the login. Names and worlds come from the login service and
// are shown as plain text; the status text is the client's own and may carry a colour.
VelmoDialog {
    id: characterSelection

    property var controller: null
    property string accountStatusText: isSet(controller) ? controller.accountPremiumStatus
                                                         : "No account status information available"
    property alias charactersModel: characterList.model
    property alias selectedCharacterRowIndex: characterList.currentRow
    property bool allowMultiselection: false

    function confirmCharacterSelection() {
        var rows = []
        if (isSet(controller) && okButton.enabled) {
            characterList.selection.forEach(function(row) { rows.push(row) })
            // The selection keeps its rows in the order they were picked.
            rows.sort(function(left, right) { return left - right })
            controller.onCharacterSelectionConfirmed(rows)
        }
    }
    // Jumps to the first character whose initial is at or after the typed letter. A letter after
    // every initial changes nothing; the key is taken either way. A letter held with Ctrl or Alt
    // is a hotkey, not typing: the game's Ctrl+G pressed once more as the list opens keeps the
    // character played last.
    function selectByLetter(event) {
        if (event.key < Qt.Key_A || event.key > Qt.Key_Z
                || (event.modifiers & (Qt.ControlModifier | Qt.AltModifier)) !== 0) {
            return
        }
        event.accepted = true
        var letter = String.fromCharCode(event.key)
        for (var row = 0; row < characterList.rowCount; ++row) {
            var name = String(charactersModel[row].characterName || "")
            // An empty name has the empty initial, which comes before every letter.
            if (name.charAt(0).toUpperCase() >= letter) {
                characterList.selection.clear()
                characterList.selectRow(row)
                return
            }
        }
    }
    // The protected-route switch is offered for characters whose world has the route.
    function updateDosProtectionVisibility() {
        characterList.selection.forEach(function(row) {
            if (charactersModel && row < characterList.rowCount) {
                useDosProtection.visible = charactersModel[row].enableDosProtection === true
            }
        })
    }

    caption: qsTrId("characterselection_caption")
    width: 380
    onReturnPressedFunction: confirmCharacterSelection
    onCancelPressedFunction: isSet(controller) ? controller.onCancelClicked : null
    initialFocusItem: characterList

    // The list offers its keys here first, so letters typed in it select by name.
    Keys.onPressed: selectByLetter(event)

    ColumnLayout {
        id: columns
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: VelmoStyle.marginUnrelated

        VelmoTableView {
            id: characterList
            objectName: "characterList"
            Layout.fillWidth: true
            Layout.preferredHeight: 250
            headerVisible: false
            focus: true
            currentRow: -1
            selectionMode: characterSelection.allowMultiselection ? SelectionMode.ExtendedSelection
                                                                   : SelectionMode.SingleSelection
            KeyNavigation.tab: characterList
            KeyNavigation.backtab: characterList
            Keys.forwardTo: [characterSelection]
            model: characterSelection.isSet(characterSelection.controller)
                   ? characterSelection.controller.characterList : null

            function selectRow(row) {
                currentRow = row
                selection.clear()
                if (row >= 0 && row < rowCount) {
                    selection.select(row)
                }
            }
            function startAtLastPlayed() {
                if (rowCount > 0 && charactersModel && characterSelection.isSet(characterSelection.controller)) {
                    selectRow(characterSelection.controller.lastSelectedIndex)
                }
            }

            Component.onCompleted: forceActiveFocus()
            onVisibleChanged: startAtLastPlayed()
            // A new list arriving while the dialog is open also starts at the character played
            // last; the list view puts itself on the first row when it takes a model.
            __listView.onModelChanged: startAtLastPlayed()
            // With one row at a time the current row is the selected one, also when it is set
            // from outside through selectedCharacterRowIndex.
            onCurrentRowChanged: {
                if (selectionMode === SelectionMode.SingleSelection && !selection.contains(currentRow)) {
                    selectRow(currentRow)
                }
            }
            onDoubleClicked: if (rowCount > 0) characterSelection.confirmCharacterSelection()

            Connections {
                target: characterList.selection
                function onSelectionChanged() {
                    characterSelection.updateDosProtectionVisibility()
                }
            }

            TableViewColumn {
                id: levelColumn
                role: "level"
                width: 30
                horizontalAlignment: Text.AlignRight
                visible: false
            }
            TableViewColumn {
                id: charNameColumn
                role: "characterName"
                width: characterList.viewport.width - worldColumn.width - (levelColumn.visible ? levelColumn.width : 0)
            }
            TableViewColumn {
                id: worldColumn
                role: "world"
                width: 125
            }
        }

        VelmoMenuOptionCheckBox {
            id: useDosProtection
            objectName: "useDosProtection"
            Layout.fillWidth: true
            visible: false
            text: qsTrId("characterselection_use_ddos_protection")
            checked: characterSelection.isSet(characterSelection.controller)
                     ? characterSelection.controller.useDosProtection : false
            styleType: checked ? "Dialog" : "MessageCritical"
            onClicked: {
                if (characterSelection.isSet(characterSelection.controller)) {
                    characterSelection.controller.onUseDosProtectionChanged(checked)
                }
                // The box shows what the controller keeps, not what the click left in it.
                checked = Qt.binding(function() {
                    return characterSelection.isSet(characterSelection.controller)
                            ? characterSelection.controller.useDosProtection : false
                })
            }

            VelmoGuiHelp {
                objectName: "useDosProtectionHelp"
                anchors.right: parent.right
                anchors.rightMargin: VelmoStyle.marginRelated
                anchors.verticalCenter: parent.verticalCenter
                text: useDosProtection.checked ? qsTrId("characterselection_use_ddos_protection_tooltip")
                                               : qsTrId("characterselection_use_ddos_protection_disabled_tooltip")
                color: useDosProtection.checked ? "grey" : "red"
            }
        }

        VelmoText {
            objectName: "accountStatus"
            Layout.fillWidth: true
            styleType: "Dialog"
            textFormat: Text.RichText
            wrapMode: Text.Wrap
            text: qsTrId("characterselection_accountstatus_caption") + "<br>" + characterSelection.accountStatusText
        }

        VelmoHorizontalSeparator {
            Layout.fillWidth: true
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: VelmoStyle.marginUnrelated

            VelmoButton {
                id: getPremiumButtonGreen
                objectName: "getPremiumButton"
                text: qsTrId("get_premium")
                color: "green"
                Layout.preferredWidth: VelmoStyle.buttonWidthWide
                visible: characterSelection.isSet(characterSelection.controller)
                         ? characterSelection.controller.showGetPremiumButton : false
                onClicked: if (characterSelection.isSet(characterSelection.controller))
                               characterSelection.controller.onGetPremiumClicked()
            }
            Item {
                Layout.fillWidth: true
            }
            VelmoButton {
                id: okButton
                objectName: "okButton"
                text: qsTrId("ok")
                isDefault: true
                enabled: characterList.rowCount > 0 && characterList.selection.count > 0
                onClicked: characterSelection.confirmCharacterSelection()
            }
            VelmoButton {
                id: cancelButton
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: if (characterSelection.isSet(characterSelection.controller))
                               characterSelection.controller.onCancelClicked()
            }
        }
    }
}
