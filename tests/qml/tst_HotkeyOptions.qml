import QtQuick 2.5
import QtTest 1.2
import "qrc:/qmlcomponents"
import "PlayerInput.js" as PlayerInput

// The hotkeys page of the options dialog and its row editor as a player uses them, against rows
// that behave as the options controller's rows do and a controller that answers the page's
// signals as the options controller does.
TestCase {
    id: testCase
    name: "HotkeyOptions"
    width: 620
    height: 620
    when: windowShown
    visible: true

    // One row of the table: what the client's row object offers, with its rules (a chat text
    // takes the object away, use types outside 1 to 4 are 0, the description and colour follow
    // the setting).
    Component {
        id: rowComponent
        QtObject {
            property string chatText: ""
            property bool sendAutomatically: false
            property string actionName: ""
            property int objectType: 0
            property int useObjectType: 0
            property string firstHotkeyText: ""
            property string secondHotkeyText: ""
            property var appearanceInstanceSpriteInfo: undefined
            readonly property bool isEmpty: chatText === "" && actionName === "" && objectType === 0
            readonly property bool isChatText: chatText !== ""
            readonly property bool isUseObject: objectType !== 0
            readonly property bool isUseWithObject: useObjectType !== 0
            readonly property bool isStaticAction: actionName !== ""
            readonly property string descriptionText: isEmpty ? qsTrId("hotkey_empty")
                : isChatText ? chatText
                : isUseObject ? [qsTrId("hotkey_use_object"), qsTrId("hotkey_use_object_on_yourself"),
                                 qsTrId("hotkey_use_object_on_target"), qsTrId("hotkey_use_object_with_crosshair"),
                                 qsTrId("hotkey_equip_object")][useObjectType]
                : actionName
            readonly property color descriptionColor: isEmpty ? Qt.rgba(1, 0, 0, 1)
                : isChatText ? (sendAutomatically ? Qt.rgba(1, 1, 1, 1) : Qt.rgba(175 / 255, 175 / 255, 175 / 255, 1))
                : isUseObject ? [Qt.rgba(176 / 255, 176 / 255, 1, 1), Qt.rgba(176 / 255, 1, 176 / 255, 1),
                                 Qt.rgba(1, 176 / 255, 176 / 255, 1), Qt.rgba(200 / 255, 125 / 255, 125 / 255, 1),
                                 Qt.rgba(191 / 255, 191 / 255, 0, 1)][useObjectType]
                : Qt.rgba(192 / 255, 192 / 255, 192 / 255, 1)
            property var writes: []
            onChatTextChanged: {
                writes.push("chatText=" + chatText)
                if (chatText !== "") {
                    objectType = 0
                }
            }
            onSendAutomaticallyChanged: writes.push("sendAutomatically=" + sendAutomatically)
            onUseObjectTypeChanged: {
                if (useObjectType < 0 || useObjectType > 4) {
                    useObjectType = 0
                }
                writes.push("useObjectType=" + useObjectType)
            }
        }
    }
    function row(properties) {
        var created = createTemporaryObject(rowComponent, testCase, properties)
        created.writes = []
        return created
    }
    /// The rows of a chat-off table as the controller sorts them: named actions, own rows, the
    /// empty row.
    function standardRows() {
        return [row({ actionName: "Logout", firstHotkeyText: "Ctrl+L" }),
                row({ actionName: "GoNorth", firstHotkeyText: "Up", secondHotkeyText: "Num+8" }),
                row({ chatText: "hello there", firstHotkeyText: "F1" }),
                row({ chatText: "Heal: exura vita: strong", sendAutomatically: true, firstHotkeyText: "F2" }),
                row({ objectType: 3031, useObjectType: 2, firstHotkeyText: "F3" }),
                row({ objectType: 2874, useObjectType: 0, firstHotkeyText: "F4" }),
                row({})]
    }

    // The options controller's answers: a selected row becomes the row being edited, -1 leaves
    // it; every signal is recorded.
    Component {
        id: controllerComponent
        QtObject {
            property var page: null
            property var calls: []
            function onOkClicked() { calls.push("onOkClicked()") }
            function record(name, args) {
                var texts = []
                for (var i = 0; i < args.length; ++i) {
                    texts.push(String(args[i]))
                }
                calls.push(name + "(" + texts.join(",") + ")")
            }
        }
    }
    readonly property var signalNames: [
        "hotkeyActionSelected", "startTargetSelection", "clearObject", "onAutoSwitchHotkeyPresetChanged",
        "onShowDynamicHotkeysFirstChanged", "onHotkeysChatModeChanged", "onAddHotkeyPreset",
        "onCloneCurrentHotkeyPreset", "onRenameCurrentHotkeyPreset", "onRemoveCurrentHotkeyPreset",
        "onSelectHotkeyPreset", "onEnterNewHotkeyForAction", "onResetCurrentHotkeyPreset"]

    Component {
        id: hostComponent
        // The tab's place in the options dialog, on a dialog's dark ground.
        Rectangle {
            width: 500
            height: 480
            color: VelmoStyle.textFieldBackgroundColor
        }
    }

    /// The page made as the dialog makes it, then filled and connected as the controller does.
    function openPage(rows, names) {
        var component = Qt.createComponent("qrc:/qml/OptionsHotkeys.qml")
        compare(component.status, Component.Ready, component.errorString())
        var host = createTemporaryObject(hostComponent, testCase)
        var page = component.createObject(host, { objectName: "optionsHotkey" })
        verify(page !== null)
        var controller = createTemporaryObject(controllerComponent, testCase, { page: page })
        page.controller = controller
        page.autoSwitchHotkeyPreset = true
        page.showDynamicHotkeysFirst = false
        page.hotkeySetNamesModel = names || ["Druid", "GlobalShortcuts"]
        page.currentHotkeySetIndex = 1
        page.hotkeyActionsModel = []
        page.hotkeyActionsModel = rows
        signalNames.forEach(function(name) {
            page[name].connect(function() { controller.record(name, arguments) })
        })
        page.hotkeyActionSelected.connect(function(index) {
            if (index >= 0) {
                page.currentHotkeyAction = page.hotkeyActionsModel[index]
            }
        })
        waitForRendering(page)
        return page
    }
    /// Count rows of chat texts with keys.
    function chatRows(count) {
        var rows = []
        for (var i = 0; i < count; ++i) {
            rows.push(row({ chatText: "line " + i, firstHotkeyText: "F" + (i % 12 + 1) }))
        }
        return rows
    }
    /// The row at the top of the table, right under the column header, or at its bottom.
    function rowShownAt(view, place) {
        var flickable = view.flickableItem
        var edge = flickable.mapToItem(view, 20, place === "top" ? view.__listView.headerItem.height + 3
                                                                 : flickable.height - 3)
        return view.rowAt(edge.x, edge.y)
    }
    function part(item, name) {
        var found = findChild(item, name)
        verify(found !== null, name)
        return found
    }
    function table(page) {
        return part(page, "hotkeyTableView")
    }
    function cell(page, rowIndex, name) {
        var rowItem = PlayerInput.rowItem(testCase, table(page), rowIndex)
        return findChild(rowItem, name)
    }
    function cells(page, rowIndex, name) {
        var found = []
        var collect = function(item) {
            if (item.objectName === name) {
                found.push(item)
            }
            for (var i = 0; i < item.children.length; ++i) {
                collect(item.children[i])
            }
        }
        collect(PlayerInput.rowItem(testCase, table(page), rowIndex))
        return found
    }
    function selectRow(page, rowIndex) {
        PlayerInput.clickRow(testCase, table(page), rowIndex)
        tryCompare(page, "currentHotkeyAction", page.hotkeyActionsModel[rowIndex])
    }
    function typeText(text) {
        for (var i = 0; i < text.length; ++i) {
            keyClick(text[i])
        }
    }
    function screenshot(item, name) {
        if (screenshotFolder !== "") {
            waitForRendering(item)
            grabImage(item).save(screenshotFolder + "/" + name + ".png")
        }
    }

    function test_thePageOffersItsSignalsAndShowsWords() {
        var page = openPage(standardRows())
        var controller = page.controller
        // All thirteen signals are there under their names (openPage connected each).
        compare(signalNames.length, 13)
        compare(PlayerInput.idsShown(page), [])
        screenshot(page, "hotkeys-tab")

        var clicks = [["addHotkeyPreset", "onAddHotkeyPreset()"],
                      ["cloneHotkeyPreset", "onCloneCurrentHotkeyPreset()"],
                      ["renameHotkeyPreset", "onRenameCurrentHotkeyPreset()"],
                      ["removeHotkeyPreset", "onRemoveCurrentHotkeyPreset()"],
                      ["resetCurrentHotkeyPresetButton", "onResetCurrentHotkeyPreset()"]]
        clicks.forEach(function(click) {
            controller.calls = []
            PlayerInput.click(testCase, part(page, click[0]))
            compare(controller.calls, [click[1]], click[0])
        })

        // The toggle writes the property before it tells: the controller reads the property.
        controller.calls = []
        page.onHotkeysChatModeChanged.connect(function(on) { controller.calls.push("shown=" + page.currentChatModeIsOn) })
        PlayerInput.click(testCase, part(page, "chatModeToggleButton"))
        compare(controller.calls, ["onHotkeysChatModeChanged(true)", "shown=true"])
        compare(part(page, "chatModeToggleButton").text, qsTrId("chat_mode_on"))

        controller.calls = []
        PlayerInput.click(testCase, part(page, "checkboxShowDynamicHotkeysFirst"))
        PlayerInput.click(testCase, part(part(page, "radioButtonAutoSwitchHotkeyPreset"), "checkBox"))
        compare(controller.calls, ["onShowDynamicHotkeysFirstChanged(true)", "onAutoSwitchHotkeyPresetChanged(false)"])
        verify(page.showDynamicHotkeysFirst)
        verify(!page.autoSwitchHotkeyPreset)
    }

    function test_presetsComboAndRemoveButton() {
        var page = openPage(standardRows(), ["Druid"])
        var combo = part(page, "comboBoxHotkeyPresets")
        verify(!part(page, "removeHotkeyPreset").enabled)
        page.hotkeySetNamesModel = ["Druid", "GlobalShortcuts"]
        page.currentHotkeySetIndex = 1
        verify(part(page, "removeHotkeyPreset").enabled)

        // The player picks the preset that is already current, then another one.
        page.controller.calls = []
        combo.activated(1)
        compare(page.controller.calls, [])
        combo.activated(0)
        compare(page.controller.calls, ["onSelectHotkeyPreset(Druid)"])
        combo.activated(0)
        compare(page.controller.calls, ["onSelectHotkeyPreset(Druid)"])
    }

    function test_descriptionsShowTheirPrefixApart() {
        var rows = standardRows()
        var page = openPage(rows)
        // "Heal: exura vita: strong": the prefix with its separator in white, the second piece
        // in the row's colour, the rest dropped.
        var prefix = cell(page, 3, "descriptionPrefix")
        var text = cell(page, 3, "descriptionText")
        verify(prefix.visible)
        compare(prefix.text, "Heal: ")
        compare(String(prefix.color), String(VelmoStyle.white2))
        compare(text.text, "exura vita")
        compare(String(text.color), String(rows[3].descriptionColor))
        // Without a separator: the whole text in the row's colour.
        verify(!cell(page, 2, "descriptionPrefix").visible)
        compare(cell(page, 2, "descriptionText").text, "hello there")
        compare(String(cell(page, 2, "descriptionText").color), "#afafaf")
        compare(String(cell(page, 6, "descriptionText").color), "#ff0000")
        // Only the first key's cell draws a separator; its key cells show the keys.
        var keys = cells(page, 1, "keyText")
        compare(keys.map(function(key) { return key.text }), ["Up", "Num+8"])
        // Only a row with an object shows a picture.
        verify(cell(page, 4, "rowObject").visible)
        verify(!cell(page, 2, "rowObject").visible)
    }

    function test_keyCellsAskForANewKey() {
        var page = openPage(standardRows())
        page.controller.calls = []
        mouseClick(cells(page, 3, "keyText")[1])
        mouseClick(cells(page, 0, "keyText")[0])
        compare(page.controller.calls, ["onEnterNewHotkeyForAction(3,1)", "onEnterNewHotkeyForAction(0,0)"])
        // The controller then makes the row the current one.
        page.hotkeyTableViewCurrentRow = 3
        compare(PlayerInput.selectedRows(table(page)), [3])
        compare(page.currentHotkeyAction, page.hotkeyActionsModel[3])
    }

    function test_keysMoveTheSelectionAndReturnIsOk_data() {
        return [
            { tag: "no rows", rows: 0, start: -1, keys: [Qt.Key_Down, Qt.Key_Up, Qt.Key_PageDown, Qt.Key_PageUp], end: -1 },
            { tag: "down from nothing", rows: 7, start: -1, keys: [Qt.Key_Down], end: 0 },
            { tag: "up from nothing", rows: 7, start: -1, keys: [Qt.Key_Up], end: -1 },
            { tag: "page up from 5", rows: 7, start: 5, keys: [Qt.Key_PageUp], end: 0 },
            { tag: "page down from 0", rows: 7, start: 0, keys: [Qt.Key_PageDown], end: 6 },
            { tag: "down at the end", rows: 7, start: 6, keys: [Qt.Key_Down], end: 6 }
        ]
    }
    function test_keysMoveTheSelectionAndReturnIsOk(data) {
        var rows = standardRows().slice(0, data.rows)
        var page = openPage(rows)
        var hotkeyTable = table(page)
        hotkeyTable.currentRow = data.start
        hotkeyTable.forceActiveFocus()
        data.keys.forEach(function(key) { keyClick(key) })
        compare(hotkeyTable.currentRow, data.end)
        compare(PlayerInput.selectedRows(hotkeyTable), data.end >= 0 ? [data.end] : [])

        page.controller.calls = []
        hotkeyTable.forceActiveFocus()
        keyClick(Qt.Key_Return)
        compare(page.controller.calls, ["onOkClicked()"])
    }

    // The column header lies over the top of the list: a row the keys bring into view must come
    // out below it, not under it.
    function test_aRowChosenWithTheKeysShowsBelowTheHeader_data() {
        return [ { tag: "page up", key: Qt.Key_PageUp, beyondTop: 0 },
                 { tag: "up past the top row", key: Qt.Key_Up, beyondTop: 1 } ]
    }
    function test_aRowChosenWithTheKeysShowsBelowTheHeader(data) {
        var page = openPage(chatRows(60))
        var hotkeyTable = table(page)
        hotkeyTable.forceActiveFocus()
        for (var i = 0; i < 6; ++i) {
            keyClick(Qt.Key_PageDown)
        }
        compare(hotkeyTable.currentRow, 59)
        var presses = 1
        if (data.beyondTop > 0) {
            PlayerInput.rowItem(testCase, hotkeyTable, 59)
            presses = 59 - rowShownAt(hotkeyTable, "top") + data.beyondTop
        }
        for (var j = 0; j < presses; ++j) {
            keyClick(data.key)
        }
        var current = hotkeyTable.currentRow
        verify(current < 59)
        var header = hotkeyTable.__listView.headerItem
        var headerBottom = header.mapToItem(hotkeyTable, 0, header.height).y
        var flickable = hotkeyTable.flickableItem
        var listBottom = flickable.mapToItem(hotkeyTable, 0, flickable.height).y
        var rowItem = PlayerInput.rowItem(testCase, hotkeyTable, current)
        tryVerify(function() { return rowItem.mapToItem(hotkeyTable, 0, 0).y >= headerBottom }, 5000,
                  "row " + current + " at " + rowItem.mapToItem(hotkeyTable, 0, 0).y + ", under the header down to "
                  + headerBottom)
        verify(rowItem.mapToItem(hotkeyTable, 0, rowItem.height).y <= listBottom, "row " + current + " below the list")
        compare(rowShownAt(hotkeyTable, "top"), current)
        screenshot(page, "hotkeys-row-below-header-" + data.tag.replace(/ /g, "-"))
    }

    function test_selectionReachesTheControllerAndClearingKeepsTheEditor() {
        var page = openPage(standardRows())
        page.controller.calls = []
        selectRow(page, 2)
        // A click moves the current row and selects it: only row 2 is reported.
        var reported = page.controller.calls.filter(function(call) { return call !== "hotkeyActionSelected(-1)" })
        verify(reported.length > 0)
        reported.forEach(function(call) { compare(call, "hotkeyActionSelected(2)") })
        page.controller.calls = []
        table(page).selection.clear()
        compare(page.controller.calls, ["hotkeyActionSelected(-1)"])
        compare(page.currentHotkeyAction, page.hotkeyActionsModel[2])
        compare(part(page, "hotkeyText").text, "hello there")
    }

    function test_aRefreshSelectsTheRowTheControllerKept() {
        var page = openPage(standardRows())
        selectRow(page, 2)
        // The controller rebuilds the rows: an empty list, the row being edited pointed at the new
        // row doing the same (here moved to 4), then the rows.
        var rebuilt = standardRows()
        page.controller.calls = []
        page.hotkeyActionsModel = []
        page.currentHotkeyAction = rebuilt[4]
        page.hotkeyActionsModel = rebuilt
        waitForRendering(page)
        compare(PlayerInput.selectedRows(table(page)), [4])
        compare(page.controller.calls, [])
        compare(page.currentHotkeyAction, rebuilt[4])

        // An action that is gone leaves nothing selected, and the editor without a row.
        var others = standardRows()
        page.hotkeyActionsModel = []
        page.currentHotkeyAction = null
        page.hotkeyActionsModel = others
        waitForRendering(page)
        compare(PlayerInput.selectedRows(table(page)), [])
        compare(table(page).currentRow, -1)
        compare(page.controller.calls, [])
        verify(!part(page, "editHotkeyActionGroup").enabled)
    }

    // A refresh comes after a recorded key (the row whose key cell was clicked made current, as
    // the controller does, and kept as the one being edited) or after any other change.
    // At its top the table rests above its first row, by the height of the column header.
    function test_aRefreshKeepsTheScrollPosition_data() {
        return [ { tag: "no row selected", place: "", scrolled: true },
                 { tag: "a key recorded for the top row shown", place: "top", scrolled: true },
                 { tag: "a key recorded for the bottom row shown", place: "bottom", scrolled: true },
                 { tag: "no row selected, the table at its top", place: "", scrolled: false },
                 { tag: "a key recorded for the top row, the table at its top", place: "top", scrolled: false } ]
    }
    function test_aRefreshKeepsTheScrollPosition(data) {
        var rows = chatRows(60)
        var page = openPage(rows)
        var view = table(page)
        var flickable = view.flickableItem
        if (data.scrolled) {
            flickable.contentY = 300
        }
        waitForRendering(page)
        var position = flickable.contentY
        var topRow = rowShownAt(view, "top")
        var recorded = -1
        if (data.place !== "") {
            // The first row wholly below the column header, or the last one wholly shown.
            recorded = rowShownAt(view, data.place) + (data.place === "top" ? 1 : -1)
            verify(recorded > 0, "a row at the " + data.place)
            mouseClick(cells(page, recorded, "keyText")[0])
            compare(page.controller.calls[page.controller.calls.length - 1],
                    "onEnterNewHotkeyForAction(" + recorded + ",0)")
            // The popup that records the key hides the options, and the controller makes the row
            // current meanwhile; the options show again before the rows are rebuilt.
            page.parent.visible = false
            page.hotkeyTableViewCurrentRow = recorded
            compare(page.currentHotkeyAction, rows[recorded])
            waitForRendering(testCase)
            page.parent.visible = true
        }
        // The controller writes an empty list, the rebuilt row being edited, then the rebuilt rows.
        var rebuilt = rows.map(function(old) { return row({ chatText: old.chatText }) })
        page.hotkeyActionsModel = []
        page.currentHotkeyAction = recorded >= 0 ? rebuilt[recorded] : null
        page.hotkeyActionsModel = rebuilt
        waitForRendering(page)
        compare(flickable.contentY, position)
        compare(rowShownAt(view, "top"), topRow)
        compare(view.rowCount, 60)
        compare(PlayerInput.selectedRows(view), recorded >= 0 ? [recorded] : [])
    }

    // The rows may become fewer while the popup that records a key hides the page: the table
    // comes back within the rows there are, never below the last one.
    function test_rowsThatBecameFewerWhileHiddenFillTheTableFromTheirEnd_data() {
        return [ { tag: "more rows than fit", rows: 25, place: "bottom", shown: 24 },
                 { tag: "fewer rows than fit", rows: 3, place: "top", shown: 0 } ]
    }
    function test_rowsThatBecameFewerWhileHiddenFillTheTableFromTheirEnd(data) {
        var rows = chatRows(60)
        var page = openPage(rows)
        var view = table(page)
        var flickable = view.flickableItem
        flickable.contentY = flickable.originY + flickable.contentHeight - flickable.height
        waitForRendering(page)
        compare(rowShownAt(view, "bottom"), 59, "scrolled to the end")

        // The controller rebuilds the rows while the popup is up.
        page.parent.visible = false
        page.hotkeyActionsModel = []
        page.hotkeyActionsModel = rows.slice(0, data.rows)
        waitForRendering(testCase)
        page.parent.visible = true
        waitForRendering(page)
        compare(view.rowCount, data.rows)
        compare(rowShownAt(view, data.place), data.shown)
    }

    function test_chatTextRowsAreEditedInPlace() {
        var rows = standardRows()
        var page = openPage(rows)
        var field = part(page, "hotkeyText")
        selectRow(page, 2)
        verify(part(page, "hotkeyTypeText").checked)
        compare(field.text, "hello there")
        tryVerify(function() { return field.activeFocus }, 2000, "the field has the focus")
        compare(rows[2].writes, [])

        // Typing changes the row at once, and its description in the table.
        keyClick(Qt.Key_End)
        typeText("!")
        compare(rows[2].chatText, "hello there!")
        tryCompare(cell(page, 2, "descriptionText"), "text", "hello there!")
        // The table takes Down from the field; the next row loads without the last one's text.
        keyClick(Qt.Key_Down)
        tryCompare(page, "currentHotkeyAction", rows[3])
        compare(field.text, "Heal: exura vita: strong")
        verify(part(page, "sendAutomaticallyOption").checked)
        compare(rows[3].writes, [])
        compare(rows[2].chatText, "hello there!")
        // Tab keeps the focus in the field.
        keyClick(Qt.Key_Tab)
        verify(field.activeFocus)
        screenshot(page, "hotkeys-editor-text-row")

        // Automatic sending is the row's own flag.
        PlayerInput.click(testCase, part(part(page, "sendAutomaticallyOption"), "checkBox"))
        compare(rows[3].sendAutomatically, false)
        compare(rows[3].writes, ["sendAutomatically=false"])

        // The empty row takes a text too, and at most 255 characters of it.
        selectRow(page, 6)
        compare(field.text, "")
        var longText = ""
        for (var i = 0; i < 260; ++i) {
            longText += "abcdefghij"[i % 10]
        }
        field.forceActiveFocus()
        typeText(longText)
        compare(field.length, 255)
        compare(rows[6].chatText.length, 255)
    }

    function test_objectRowsShowTheirUseType() {
        var rows = standardRows()
        var page = openPage(rows)
        var textPart = part(page, "columnLayoutHotkeyTypeText")
        var tooltip = part(page, "clearObjectFirstTooltip")
        var options = part(page, "useObjectOptions")
        var radios = ["targetTypeSelf", "targetTypeTarget", "targetTypeCrosshair", "targetTypeEquip"]
        var checkedRadios = function() {
            return radios.filter(function(name) { return part(page, name).checked })
        }

        selectRow(page, 4)
        verify(!textPart.enabled)
        verify(tooltip.enabled)
        compare(tooltip.text, qsTrId("hotkeys_press_clear_to_edit").arg(qsTrId("hotkeys_edit_text")).arg(qsTrId("hotkeys_clear_object")))
        verify(part(page, "hotkeyTypeObject").checked)
        verify(options.enabled)
        compare(checkedRadios(), ["targetTypeTarget"])
        compare(part(page, "hotkeyText").text, "")
        screenshot(page, "hotkeys-editor-object-row")

        // Another use type is written into the row, which takes its colour.
        PlayerInput.click(testCase, part(page, "targetTypeSelf"))
        compare(rows[4].useObjectType, 1)
        tryCompare(cell(page, 4, "descriptionText"), "text", qsTrId("hotkey_use_object_on_yourself"))
        PlayerInput.click(testCase, part(page, "targetTypeTarget"))
        compare(rows[4].useObjectType, 2)
        compare(String(cell(page, 4, "descriptionText").color), "#ffb0b0")

        // A plain use checks none and leaves the four disabled; nothing is written.
        selectRow(page, 5)
        verify(!options.enabled)
        compare(checkedRadios(), [])
        compare(rows[5].writes, [])
        for (var useType = 1; useType <= 4; ++useType) {
            rows[5].useObjectType = useType
            compare(checkedRadios(), [radios[useType - 1]], "use type " + useType)
            verify(options.enabled)
        }

        // The object buttons ask the controller.
        page.controller.calls = []
        PlayerInput.click(testCase, part(page, "selectObjectButton"))
        PlayerInput.click(testCase, part(page, "clearObjectButton"))
        compare(page.controller.calls, ["startTargetSelection()", "clearObject()"])
    }

    function test_builtInRowsAndNoRowLeaveTheEditorDisabled() {
        var rows = standardRows()
        var page = openPage(rows)
        var editor = part(page, "editHotkeyActionGroup")
        // The page opens before its rows arrive: nothing is being edited.
        verify(!editor.enabled)
        compare(page.state, "NO_HOTKEY_ACTION_SELECTED")
        selectRow(page, 0)
        compare(page.state, "STATIC_HOTKEY_ACTION_SELECTED")
        verify(!editor.enabled)
        selectRow(page, 2)
        verify(editor.enabled)

        // The rows are rebuilt: the row being edited is gone, the field keeps its text and writes
        // nowhere.
        page.currentHotkeyAction = null
        verify(!editor.enabled)
        var field = part(page, "hotkeyText")
        compare(field.text, "hello there")
        field.text = "changed"
        rows.forEach(function(each, index) { compare(each.writes, [], "row " + index) })
    }
}
