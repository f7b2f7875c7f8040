import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The hotkeys page of the options dialog: the presets, the table of the shown chat mode with up
// to two keys per action, and the editor of the selected row. The options controller finds the
// page by its object name, writes the root properties and listens to the root signals; the page
// edits nothing but the row objects it is given.
ColumnLayout {
    id: hotkeyOptions

    property alias hotkeySetNamesModel: comboBoxHotkeyPresets.model
    property alias currentHotkeySetIndex: comboBoxHotkeyPresets.currentIndex
    property var hotkeyActionsModel: null
    property real oldListPosition: 0
    property QtObject currentHotkeyAction
    property alias autoSwitchHotkeyPreset: radioButtonAutoSwitchHotkeyPreset.checked
    property alias showDynamicHotkeysFirst: checkboxShowDynamicHotkeysFirst.checked
    property bool currentChatModeIsOn: false
    /// The row whose key cell was clicked becomes the selected one.
    property alias hotkeyTableViewCurrentRow: hotkeyTableView.currentRow
    /// The options dialog's controller, for OK from the table.
    property QtObject controller: null
    /// True while new rows are put in: the selection that follows is not the player's.
    property bool replacingRows: false

    signal hotkeyActionSelected(int index)
    signal startTargetSelection()
    signal clearObject()
    signal onAutoSwitchHotkeyPresetChanged(bool checked)
    signal onShowDynamicHotkeysFirstChanged(bool checked)
    signal onHotkeysChatModeChanged(bool ChatModeOn)
    signal onAddHotkeyPreset()
    signal onCloneCurrentHotkeyPreset()
    signal onRenameCurrentHotkeyPreset()
    signal onRemoveCurrentHotkeyPreset()
    signal onSelectHotkeyPreset(string newHotkeyPreset)
    signal onEnterNewHotkeyForAction(int rowIndex, int keyIndex)
    signal onResetCurrentHotkeyPreset()

    function isSet(value) {
        return value !== null && value !== undefined
    }
    function rowIndexOf(row) {
        if (isSet(row) && isSet(hotkeyActionsModel)) {
            for (var i = 0; i < hotkeyActionsModel.length; ++i) {
                if (hotkeyActionsModel[i] === row) {
                    return i
                }
            }
        }
        return -1
    }
    /// "prefix: rest" shows the prefix apart; a further separator and what follows it are dropped.
    function descriptionParts(value) {
        var text = isSet(value) ? String(value) : ""
        var pieces = text.split(": ")
        return pieces.length > 1 ? { prefix: pieces[0] + ": ", rest: pieces[1] } : { prefix: "", rest: text }
    }

    anchors.fill: parent
    spacing: VelmoStyle.marginUnrelated
    clip: true
    implicitHeight: childrenRect.height

    // A refresh writes new rows; the table stays where the player scrolled it. The rows come
    // after an empty list, which scrolls nothing: the place is the one of the last full table.
    // Replacing the rows is no choice of the player's: the table selects the row that the
    // controller kept as the one being edited (the new row doing the same), or none, and tells
    // nothing.
    onHotkeyActionsModelChanged: {
        if (hotkeyTableView.rowCount > 0) {
            oldListPosition = hotkeyTableView.flickableItem.contentY
        }
        replacingRows = true
        hotkeyTableView.model = hotkeyActionsModel
        hotkeyTableView.currentRow = rowIndexOf(currentHotkeyAction)
        replacingRows = false
        hotkeyTableView.flickableItem.contentY = oldListPosition
    }

    states: [
        State {
            name: "NO_HOTKEY_ACTION_SELECTED"
            when: !hotkeyOptions.isSet(hotkeyOptions.currentHotkeyAction)
            PropertyChanges { target: editHotkeyActionGroup; enabled: false }
        },
        State {
            name: "CUSTOM_HOTKEY_ACTION_SELECTED"
            when: hotkeyOptions.isSet(hotkeyOptions.currentHotkeyAction) && !hotkeyOptions.currentHotkeyAction.isStaticAction
            PropertyChanges { target: editHotkeyActionGroup; enabled: true }
        },
        State {
            name: "STATIC_HOTKEY_ACTION_SELECTED"
            when: hotkeyOptions.isSet(hotkeyOptions.currentHotkeyAction) && hotkeyOptions.currentHotkeyAction.isStaticAction
            PropertyChanges { target: editHotkeyActionGroup; enabled: false }
        }
    ]

    ExclusiveGroup {
        id: hotkeyType
    }

    ColumnLayout {
        Layout.fillWidth: true

        RowLayout {
            Layout.fillWidth: true
            spacing: VelmoStyle.marginRelated

            VelmoComboBox {
                id: comboBoxHotkeyPresets
                objectName: "comboBoxHotkeyPresets"
                property string lastText: ""
                Layout.fillWidth: true
                Layout.preferredHeight: addHotkeyPreset.height
                // Only another preset than the shown one is asked for.
                onActivated: {
                    var text = textAt(index)
                    if (text !== undefined && text !== null && text !== lastText) {
                        hotkeyOptions.onSelectHotkeyPreset(text)
                        lastText = text
                    }
                }
                onCurrentIndexChanged: {
                    var text = textAt(currentIndex)
                    if (text !== undefined && text !== null) {
                        lastText = text
                    }
                }
            }
            VelmoButton {
                id: addHotkeyPreset
                objectName: "addHotkeyPreset"
                Layout.preferredWidth: 30
                text: qsTrId("hotkeys_add")
                onClicked: hotkeyOptions.onAddHotkeyPreset()
                Tooltip { anchors.fill: parent; text: qsTrId("hotkeys_add_tooltip") }
            }
            VelmoButton {
                id: cloneHotkeyPreset
                objectName: "cloneHotkeyPreset"
                Layout.preferredWidth: 35
                text: qsTrId("hotkeys_copy")
                onClicked: hotkeyOptions.onCloneCurrentHotkeyPreset()
                Tooltip { anchors.fill: parent; text: qsTrId("hotkeys_copy_tooltip") }
            }
            VelmoButton {
                id: renameHotkeyPreset
                objectName: "renameHotkeyPreset"
                Layout.preferredWidth: 45
                text: qsTrId("hotkeys_rename")
                onClicked: hotkeyOptions.onRenameCurrentHotkeyPreset()
                Tooltip { anchors.fill: parent; text: qsTrId("hotkeys_rename_tooltip") }
            }
            VelmoButton {
                id: removeHotkeyPreset
                objectName: "removeHotkeyPreset"
                Layout.preferredWidth: 45
                text: qsTrId("hotkeys_remove")
                enabled: comboBoxHotkeyPresets.count > 1
                onClicked: hotkeyOptions.onRemoveCurrentHotkeyPreset()
                Tooltip { anchors.fill: parent; text: qsTrId("hotkeys_remove_tooltip") }
            }
        }
        // A check box, whatever its name says.
        VelmoMenuOptionCheckBox {
            id: radioButtonAutoSwitchHotkeyPreset
            objectName: "radioButtonAutoSwitchHotkeyPreset"
            Layout.fillWidth: true
            text: qsTrId("hotkeys_autoswitch")
            onCheckedChanged: hotkeyOptions.onAutoSwitchHotkeyPresetChanged(checked)
        }
    }

    ColumnLayout {
        Layout.fillWidth: true

        RowLayout {
            spacing: VelmoStyle.marginNarrow

            VelmoText {
                styleType: "Dialog"
                text: qsTrId("hotkeys_available_hotkeys")
            }
            VelmoButton {
                id: chatModeToggleButton
                objectName: "chatModeToggleButton"
                Layout.preferredWidth: 50
                text: hotkeyOptions.currentChatModeIsOn ? qsTrId("chat_mode_on") : qsTrId("chat_mode_off")
                // The controller reads the property when the signal arrives.
                onClicked: {
                    hotkeyOptions.currentChatModeIsOn = !hotkeyOptions.currentChatModeIsOn
                    hotkeyOptions.onHotkeysChatModeChanged(hotkeyOptions.currentChatModeIsOn)
                }
                Tooltip { anchors.fill: parent; text: qsTrId("hotkeys_chatmodetoggle_tooltip") }
            }
            Item {
                Layout.fillWidth: true
            }
            VelmoCheckBox {
                id: checkboxShowDynamicHotkeysFirst
                objectName: "checkboxShowDynamicHotkeysFirst"
                text: qsTrId("hotkeys_show_dynamic_hotkeys_first")
                onCheckedChanged: hotkeyOptions.onShowDynamicHotkeysFirstChanged(checked)
            }
            Item {
                Layout.fillWidth: true
            }
            VelmoButton {
                id: resetCurrentHotkeyPresetButton
                objectName: "resetCurrentHotkeyPresetButton"
                Layout.preferredWidth: 100
                text: qsTrId("hotkeys_resetcurrentpreset")
                onClicked: hotkeyOptions.onResetCurrentHotkeyPreset()
                Tooltip { anchors.fill: parent; text: qsTrId("hotkeys_resetcurrentpreset_tooltip") }
            }
        }

        VelmoTableView {
            id: hotkeyTableView
            objectName: "hotkeyTableView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 100
            headerVisible: true
            focus: true
            KeyNavigation.tab: hotkeyText

            function incrementCurrentRow() {
                if (rowCount > 0) {
                    currentRow = Math.min(rowCount - 1, currentRow + 1)
                }
            }
            function decrementCurrentRow() {
                if (currentRow > -1 && rowCount > 0) {
                    currentRow = Math.max(0, currentRow - 1)
                }
            }
            // The column header lies over the top of the list, and the list brings its current
            // row into sight without counting the header: a row chosen with the keys is moved out
            // from under it.
            function revealCurrentRow() {
                var list = __listView
                var row = list.currentItem
                if (row === null || list.headerItem === null) {
                    return
                }
                var headerHeight = list.headerItem.height
                if (row.y < list.contentY + headerHeight) {
                    list.contentY = row.y - headerHeight
                } else if (row.y + row.height > list.contentY + list.height) {
                    list.contentY = row.y + row.height - list.height
                }
            }

            Keys.onUpPressed: {
                decrementCurrentRow()
                revealCurrentRow()
                event.accepted = true
                focus = true
            }
            Keys.onDownPressed: {
                incrementCurrentRow()
                revealCurrentRow()
                event.accepted = true
                focus = true
            }
            Keys.onPressed: {
                var steps = 12
                if (event.key === Qt.Key_PageUp) {
                    while (steps-- > 0) {
                        decrementCurrentRow()
                    }
                } else if (event.key === Qt.Key_PageDown) {
                    while (steps-- > 0) {
                        incrementCurrentRow()
                    }
                } else {
                    event.accepted = false
                    return
                }
                revealCurrentRow()
                event.accepted = true
                focus = true
            }
            // Return is OK of the whole dialog, also while typing in the chat text.
            Keys.onReturnPressed: {
                if (hotkeyOptions.isSet(hotkeyOptions.controller)) {
                    hotkeyOptions.controller.onOkClicked()
                } else {
                    event.accepted = false
                }
            }

            onCurrentRowChanged: {
                selection.clear()
                if (currentRow > -1) {
                    selection.select(currentRow)
                }
            }
            // The column header takes no room while the page is hidden under the popup that
            // records a key, and the table moves its rows up by the header's height without moving
            // them back when the header returns: it would show again a row further down. So it
            // goes back to where it was when it was hidden. At its top the table rests above its
            // first row, by the header's height, and the header is gone before the table hears
            // that it is hidden: the place kept is the last one it had while it was shown. The view
            // itself keeps a place it is given within its rows, so rows that became fewer meanwhile
            // leave no space below the last one.
            property real contentYWhileShown: 0
            property var contentYWhenHidden: undefined
            Connections {
                target: hotkeyTableView.flickableItem
                function onContentYChanged() {
                    if (hotkeyTableView.visible) {
                        hotkeyTableView.contentYWhileShown = hotkeyTableView.flickableItem.contentY
                    }
                }
            }
            onVisibleChanged: {
                if (!visible) {
                    contentYWhenHidden = contentYWhileShown
                } else if (contentYWhenHidden !== undefined) {
                    flickableItem.contentY = contentYWhenHidden
                    contentYWhenHidden = undefined
                }
            }
            Connections {
                target: hotkeyTableView.selection
                function onSelectionChanged() {
                    if (hotkeyOptions.replacingRows) {
                        return
                    }
                    hotkeyTableView.selection.forEach(function(index) { hotkeyOptions.hotkeyActionSelected(index) })
                    if (hotkeyTableView.selection.count === 0) {
                        hotkeyOptions.hotkeyActionSelected(-1)
                    }
                }
            }
            // Typing goes straight into the chat text, which hands the table its navigation keys.
            onFocusChanged: {
                if (focus && hotkeyText.enabled) {
                    hotkeyText.forceActiveFocus()
                }
            }
            Component.onCompleted: {
                if (rowCount > 0) {
                    currentRow = 0
                    selection.clear()
                    selection.select(0)
                }
                forceActiveFocus()
            }

            TableViewColumn {
                id: actionColumn
                role: "descriptionText"
                title: qsTrId("hotkeys_table_columnheader_label")
                width: 305
                movable: false
                delegate: Item {
                    readonly property var parts: hotkeyOptions.descriptionParts(styleData.value)
                    readonly property bool hasRow: hotkeyOptions.isSet(modelData)

                    RowLayout {
                        id: descriptionLayout
                        anchors.fill: parent
                        spacing: VelmoStyle.marginNarrow

                        AppearanceInstanceSpriteViewer {
                            objectName: "rowObject"
                            visible: hasRow && modelData.isUseObject
                            Layout.preferredWidth: descriptionLayout.height
                            Layout.preferredHeight: descriptionLayout.height
                            appearanceInstanceSpriteInfo: hasRow ? modelData.appearanceInstanceSpriteInfo : null
                        }
                        VelmoText {
                            objectName: "descriptionPrefix"
                            styleType: "Dialog"
                            visible: parts.prefix !== ""
                            textFormat: Text.PlainText
                            color: VelmoStyle.white2
                            text: parts.prefix
                        }
                        VelmoText {
                            objectName: "descriptionText"
                            Layout.fillWidth: true
                            styleType: "Dialog"
                            elide: styleData.elideMode
                            // Chat texts are the player's own words.
                            textFormat: Text.PlainText
                            color: hasRow ? modelData.descriptionColor : VelmoStyle.textColors["Dialog"]
                            text: parts.rest
                        }
                        VelmoVerticalSeparator {
                            Layout.fillHeight: true
                        }
                    }
                }
            }
            TableViewColumn {
                id: firstKeyColumn
                role: "firstHotkeyText"
                title: qsTrId("hotkeys_table_columnheader_firstkey")
                width: 85
                movable: false
                delegate: keyCell
            }
            TableViewColumn {
                id: secondKeyColumn
                role: "secondHotkeyText"
                title: qsTrId("hotkeys_table_columnheader_secondkey")
                width: 85
                movable: false
                delegate: keyCell
            }
        }
    }

    // One key of a row; a click records a new key for it. Only the first key's cell draws the
    // separator to the next column.
    Component {
        id: keyCell
        Item {
            readonly property int keyIndex: styleData.column === 1 ? 0 : 1

            RowLayout {
                anchors.fill: parent
                spacing: VelmoStyle.marginNarrow

                VelmoText {
                    objectName: "keyText"
                    Layout.fillWidth: true
                    Layout.leftMargin: VelmoStyle.marginNarrow
                    styleType: "Dialog"
                    elide: styleData.elideMode
                    textFormat: Text.PlainText
                    color: hotkeyOptions.isSet(modelData) ? modelData.descriptionColor : VelmoStyle.textColors["Dialog"]
                    text: hotkeyOptions.isSet(styleData.value) ? styleData.value : ""

                    MouseArea {
                        objectName: "keyCellArea"
                        anchors.fill: parent
                        onClicked: hotkeyOptions.onEnterNewHotkeyForAction(styleData.row, keyIndex)
                    }
                }
                VelmoVerticalSeparator {
                    Layout.fillHeight: true
                    visible: keyIndex === 0
                }
            }
        }
    }

    // The editor of the selected row: a chat text, or an object and how it is used.
    ColumnLayout {
        id: editHotkeyActionGroup
        objectName: "editHotkeyActionGroup"
        Layout.fillWidth: true

        states: [
            State {
                name: "EMPTY_OR_CHAT_TEXT_ACTION_SELECTED"
                when: hotkeyOptions.isSet(hotkeyOptions.currentHotkeyAction)
                      && (hotkeyOptions.currentHotkeyAction.isEmpty || hotkeyOptions.currentHotkeyAction.isChatText)
                PropertyChanges { target: hotkeyType; current: hotkeyTypeText }
            },
            State {
                name: "OBJECT_ACTION_SELECTED"
                when: hotkeyOptions.isSet(hotkeyOptions.currentHotkeyAction) && hotkeyOptions.currentHotkeyAction.isUseObject
                PropertyChanges { target: hotkeyType; current: hotkeyTypeObject }
            }
        ]
        onStateChanged: {
            if (state === "EMPTY_OR_CHAT_TEXT_ACTION_SELECTED") {
                hotkeyText.forceActiveFocus()
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: columnLayoutHotkeyTypeText.height

            ColumnLayout {
                id: columnLayoutHotkeyTypeText
                objectName: "columnLayoutHotkeyTypeText"
                anchors.left: parent.left
                anchors.right: parent.right
                spacing: VelmoStyle.marginRelated
                enabled: !hotkeyOptions.isSet(hotkeyOptions.currentHotkeyAction) || !hotkeyOptions.currentHotkeyAction.isUseObject

                VelmoRadioButton {
                    id: hotkeyTypeText
                    objectName: "hotkeyTypeText"
                    text: qsTrId("hotkeys_edit_text") + ":"
                    checked: hotkeyOptions.isSet(hotkeyOptions.currentHotkeyAction)
                             && (hotkeyOptions.currentHotkeyAction.isChatText || hotkeyOptions.currentHotkeyAction.isEmpty)
                    exclusiveGroup: hotkeyType
                    onCheckedChanged: hotkeyText.forceActiveFocus()
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: VelmoStyle.paragraphIndentation + VelmoStyle.marginRelated
                    Layout.rightMargin: VelmoStyle.paragraphIndentation + VelmoStyle.marginRelated
                    spacing: VelmoStyle.marginRelated
                    enabled: hotkeyTypeText.checked

                    VelmoTextField {
                        id: hotkeyText
                        objectName: "hotkeyText"
                        property QtObject currentHotkeyAction: hotkeyOptions.currentHotkeyAction
                        Layout.fillWidth: true
                        Layout.preferredHeight: 22
                        maximumLength: VelmoStyle.chatInputMaxLength
                        KeyNavigation.tab: hotkeyText
                        Keys.forwardTo: [hotkeyTableView]

                        // Detach, load, attach: loading a row never writes the last row's text
                        // into it.
                        onCurrentHotkeyActionChanged: {
                            chatTextBinding.target = null
                            if (!hotkeyOptions.isSet(currentHotkeyAction)) {
                                return
                            }
                            text = currentHotkeyAction.chatText
                            chatTextBinding.target = currentHotkeyAction
                        }
                        Binding {
                            id: chatTextBinding
                            property: "chatText"
                            value: hotkeyText.text
                        }
                    }
                    VelmoMenuOptionCheckBox {
                        id: sendAutomaticallyOption
                        objectName: "sendAutomaticallyOption"
                        property QtObject currentHotkeyAction: hotkeyOptions.currentHotkeyAction
                        Layout.fillWidth: true
                        text: qsTrId("hotkeys_send_automatically")

                        onCurrentHotkeyActionChanged: {
                            sendAutomaticallyBinding.target = null
                            if (!hotkeyOptions.isSet(currentHotkeyAction)) {
                                return
                            }
                            checked = currentHotkeyAction.sendAutomatically
                            sendAutomaticallyBinding.target = currentHotkeyAction
                        }
                        Binding {
                            id: sendAutomaticallyBinding
                            property: "sendAutomatically"
                            value: sendAutomaticallyOption.checked
                        }
                    }
                }
            }
            // Says why the text cannot be edited while the row uses an object.
            Tooltip {
                objectName: "clearObjectFirstTooltip"
                anchors.fill: parent
                text: qsTrId("hotkeys_press_clear_to_edit").arg(qsTrId("hotkeys_edit_text")).arg(qsTrId("hotkeys_clear_object"))
                enabled: !columnLayoutHotkeyTypeText.enabled
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: VelmoStyle.marginRelated

            VelmoRadioButton {
                id: hotkeyTypeObject
                objectName: "hotkeyTypeObject"
                text: qsTrId("hotkeys_edit_object")
                checked: hotkeyOptions.isSet(hotkeyOptions.currentHotkeyAction) && hotkeyOptions.currentHotkeyAction.isUseObject
                exclusiveGroup: hotkeyType
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: VelmoStyle.paragraphIndentation + VelmoStyle.marginRelated
                Layout.rightMargin: VelmoStyle.paragraphIndentation + VelmoStyle.marginRelated
                spacing: VelmoStyle.marginRelated
                enabled: hotkeyTypeObject.checked

                VelmoFrame1PixelDown {
                    Layout.preferredHeight: Math.max(34, objectSelectionButtons.childrenRect.height,
                                                     useObjectOptions.childrenRect.height)
                    Layout.preferredWidth: Layout.preferredHeight
                    Layout.alignment: Qt.AlignTop

                    Item {
                        width: 32
                        height: 32
                        anchors.centerIn: parent

                        AppearanceInstanceSpriteViewer {
                            objectName: "objectPicture"
                            anchors.fill: parent
                            appearanceInstanceSpriteInfo: hotkeyOptions.isSet(hotkeyOptions.currentHotkeyAction)
                                                          ? hotkeyOptions.currentHotkeyAction.appearanceInstanceSpriteInfo : null
                        }
                    }
                }
                ColumnLayout {
                    id: objectSelectionButtons
                    Layout.alignment: Qt.AlignTop
                    spacing: VelmoStyle.marginRelated

                    VelmoButton {
                        id: selectObjectButton
                        objectName: "selectObjectButton"
                        Layout.preferredWidth: 80
                        text: qsTrId("hotkeys_select_object")
                        onClicked: hotkeyOptions.startTargetSelection()
                    }
                    VelmoButton {
                        id: clearObjectButton
                        objectName: "clearObjectButton"
                        Layout.preferredWidth: selectObjectButton.width
                        text: qsTrId("hotkeys_clear_object")
                        onClicked: hotkeyOptions.clearObject()
                    }
                }
                ColumnLayout {
                    id: useObjectOptions
                    objectName: "useObjectOptions"
                    Layout.alignment: Qt.AlignTop
                    spacing: VelmoStyle.marginRelated

                    states: [
                        State {
                            name: "STANDARD_USE"
                            when: !hotkeyOptions.isSet(hotkeyOptions.currentHotkeyAction)
                                  || hotkeyOptions.currentHotkeyAction.isUseWithObject === false
                            PropertyChanges { target: useObjectOptions; enabled: false }
                        },
                        State {
                            name: "USE_WITH"
                            when: hotkeyOptions.isSet(hotkeyOptions.currentHotkeyAction)
                                  && hotkeyOptions.currentHotkeyAction.isUseWithObject === true
                            PropertyChanges { target: useObjectOptions; enabled: true }
                        }
                    ]

                    // The radio button of the row's use type; none for a plain use.
                    ExclusiveGroup {
                        id: targetType
                        current: {
                            if (!hotkeyOptions.isSet(hotkeyOptions.currentHotkeyAction)) {
                                return null
                            }
                            switch (hotkeyOptions.currentHotkeyAction.useObjectType) {
                            case 1: return targetTypeSelf
                            case 2: return targetTypeTarget
                            case 3: return targetTypeCrosshair
                            case 4: return targetTypeEquip
                            default: return null
                            }
                        }
                        onCurrentChanged: {
                            var useType = current === targetTypeSelf ? 1
                                        : current === targetTypeTarget ? 2
                                        : current === targetTypeCrosshair ? 3
                                        : current === targetTypeEquip ? 4 : 0
                            if (useType !== 0 && hotkeyOptions.isSet(hotkeyOptions.currentHotkeyAction)) {
                                hotkeyOptions.currentHotkeyAction.useObjectType = useType
                            }
                        }
                    }
                    VelmoRadioButton {
                        id: targetTypeSelf
                        objectName: "targetTypeSelf"
                        text: qsTrId("hotkeys_use_on_yourself")
                        exclusiveGroup: targetType
                    }
                    VelmoRadioButton {
                        id: targetTypeTarget
                        objectName: "targetTypeTarget"
                        text: qsTrId("hotkeys_use_on_target")
                        exclusiveGroup: targetType
                    }
                    VelmoRadioButton {
                        id: targetTypeCrosshair
                        objectName: "targetTypeCrosshair"
                        text: qsTrId("hotkeys_with_crosshair")
                        checked: true
                        exclusiveGroup: targetType
                    }
                    VelmoRadioButton {
                        id: targetTypeEquip
                        objectName: "targetTypeEquip"
                        text: qsTrId("hotkeys_equip_object")
                        enabled: hotkeyTypeObject.checked
                        exclusiveGroup: targetType
                    }
                }
            }
        }
    }
}
