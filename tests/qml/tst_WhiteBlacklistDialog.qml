import QtQuick 2.5
import QtTest 1.2
import "qrc:/qmlcomponents"
import "PlayerInput.js" as PlayerInput

// The white and black list dialog and its name tables as a player uses them, against a
// controller that keeps its rows as the client's does and records every call.
TestCase {
    id: testCase
    name: "WhiteBlacklistDialog"
    width: 1000
    height: 760
    when: windowShown
    visible: true

    Component {
        id: entryComponent
        QtObject {
            property string name: ""
            property bool permanently: false
            property bool editmodeEnabled: false
        }
    }
    function entry(name, permanently, editing) {
        return createTemporaryObject(entryComponent, testCase,
                                     { name: name, permanently: permanently, editmodeEnabled: !!editing })
    }

    Component {
        id: recordingController
        QtObject {
            property var view: null
            property var calls: []
            signal displayDataChanged()
            property bool blacklistActive: true
            property bool whitelistActive: true
            property bool ignoreYelling: false
            property bool ignorePrivateMessages: false
            property bool allowVips: false
            property var blacklist: []
            property var whitelist: []

            function add(list, source) {
                list.forEach(function(row) { row.editmodeEnabled = false })
                list.push(testCase.entry("new entry", false, true))
                view[source] = list.slice()
            }
            function remove(list, source, index) {
                if (index >= 0 && index < list.length) {
                    list.splice(index, 1)
                    view[source] = list.slice()
                }
            }
            function addNewBlacklistEntry() { calls.push("addNewBlacklistEntry()"); add(blacklist, "blacklistSource") }
            function addNewWhitelistEntry() { calls.push("addNewWhitelistEntry()"); add(whitelist, "whitelistSource") }
            function removeEntryAtIndexFromBlacklist(index) {
                calls.push("removeEntryAtIndexFromBlacklist(" + index + ")")
                remove(blacklist, "blacklistSource", index)
            }
            function removeEntryAtIndexFromWhitelist(index) {
                calls.push("removeEntryAtIndexFromWhitelist(" + index + ")")
                remove(whitelist, "whitelistSource", index)
            }
            // What OK would store: the names as the rows hold them at that moment.
            function onOkClicked() {
                calls.push("onOkClicked(" + blacklist.map(function(row) { return row.name }).join(",") + "|"
                           + whitelist.map(function(row) { return row.name }).join(",") + ")")
            }
            function onCancelClicked() { calls.push("onCancelClicked()") }
        }
    }

    /// Opened as the client opens it: the switches loaded, the view made, the controller set,
    /// the rows written, then shown.
    function openDialog(switches) {
        var component = Qt.createComponent("qrc:/qml/WhiteBlacklistDialog.qml")
        compare(component.status, Component.Ready, component.errorString())
        var view = createTemporaryObject(component, testCase)
        if (switches !== null) {
            var controller = createTemporaryObject(recordingController, testCase, switches || {})
            controller.view = view
            controller.blacklist = [entry("Mira", true), entry("Otto", false)]
            controller.whitelist = [entry("Vera", false)]
            view.controller = controller
            view.blacklistSource = controller.blacklist.slice()
            view.whitelistSource = controller.whitelist.slice()
        }
        view.visible = true
        waitForRendering(view)
        return view
    }
    function part(item, name) {
        var found = findChild(item, name)
        verify(found !== null, name)
        return found
    }
    function click(item) {
        PlayerInput.click(testCase, item)
    }
    function clickRow(table, row) {
        PlayerInput.clickRow(testCase, table, row)
    }
    function cell(table, row, name) {
        var rowItem = PlayerInput.rowItem(testCase, table, row)
        return findChild(rowItem, name)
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

    function test_theSwitchesShowAndWriteTheControllersWorkingCopy() {
        var view = openDialog({ ignoreYelling: true, whitelistActive: false })
        var controller = view.controller
        compare(part(view, "blacklistActive").checked, true)
        compare(part(view, "whitelistActive").checked, false)
        compare(part(view, "ignoreYelling").checked, true)
        compare(part(view, "ignorePrivateMessages").checked, false)
        compare(part(view, "allowVips").checked, false)
        compare(PlayerInput.idsShown(view), [])
        screenshot(view, "white-black-list")

        var names = ["blacklistActive", "whitelistActive", "ignoreYelling", "ignorePrivateMessages", "allowVips"]
        var before = names.map(function(name) { return controller[name] })
        names.forEach(function(name) { click(part(view, name)) })
        names.forEach(function(name, i) { compare(controller[name], !before[i], name) })
        compare(controller.calls, [])

        // Asked to open again, the controller starts over from the filter.
        names.forEach(function(name, i) { controller[name] = before[i] })
        controller.displayDataChanged()
        names.forEach(function(name, i) { compare(part(view, name).checked, before[i], name) })
    }

    function test_withoutAControllerNothingReactsAndTheSwitchesReadFalse() {
        var view = openDialog(null)
        ;["blacklistActive", "whitelistActive", "ignoreYelling", "ignorePrivateMessages", "allowVips"].forEach(
                    function(name) { compare(part(view, name).checked, false, name) })
        ;["addBlacklistEntryButton", "deleteBlacklistEntryButton", "addWhitelistEntryButton",
          "deleteWhitelistEntryButton", "okButton", "cancelButton"].forEach(function(name) { click(part(view, name)) })
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Escape)
        compare(view.controller, null)
        compare(part(view, "blacklistTableView").rowCount, 0)
        verify(view.visible)
    }

    function test_theSelectedEntryDrivesThePermanentBox() {
        var view = openDialog({})
        var table = part(view, "blacklistTableView")
        var box = part(view, "ignorePermanently")
        var mira = view.controller.blacklist[0]
        var otto = view.controller.blacklist[1]
        verify(!box.enabled, "nothing selected")
        verify(!part(view, "allowPermanently").enabled)

        clickRow(table, 0)
        verify(box.enabled)
        verify(box.checked)
        verify(Qt.colorEqual(cell(table, 0, "textRepresenation").color, VelmoStyle.textColors["IgnorePermanently"]),
               "a permanent row keeps its colour while selected")
        clickRow(table, 1)
        verify(!box.checked)
        verify(Qt.colorEqual(cell(table, 1, "textRepresenation").color, VelmoStyle.textFieldSelectionTextColor))
        verify(Qt.colorEqual(cell(table, 0, "textRepresenation").color, VelmoStyle.textColors["IgnorePermanently"]))

        click(box)
        verify(otto.permanently, "the box sets the selected entry's flag")
        verify(mira.permanently)
        verify(!part(view, "allowPermanently").enabled, "the other list is not selected")
        table.selection.clear()
        verify(!box.checked)
        verify(!box.enabled)
        verify(otto.permanently, "clearing the selection leaves the entries alone")
    }

    function test_addOpensTheNewLastRowForTypingAndReturnStoresItBeforeOk() {
        var view = openDialog({})
        var controller = view.controller
        var table = part(view, "blacklistTableView")
        clickRow(table, 0)
        click(part(view, "addBlacklistEntryButton"))

        compare(controller.calls, ["addNewBlacklistEntry()"])
        compare(table.rowCount, 3)
        compare(PlayerInput.selectedRows(table), [2])
        var input = cell(table, 2, "textInputRepresentation")
        tryVerify(function() { return input.activeFocus }, 5000, "the new row takes the typing")
        verify(!part(view, "ignorePermanently").checked)
        compare(part(view, "whitelistTableView").rowCount, 1)

        typeText("Zora")
        compare(controller.blacklist[2].name, "new entry", "the name is written when the edit ends")
        keyClick(Qt.Key_Return)
        compare(controller.calls, ["addNewBlacklistEntry()", "onOkClicked(Mira,Otto,Zora|Vera)"])
        verify(!controller.blacklist[2].editmodeEnabled)
    }

    function test_deleteRemovesTheSelectedRowOnlyAndLeavesNoSelection() {
        var view = openDialog({})
        var controller = view.controller
        var table = part(view, "whitelistTableView")
        click(part(view, "deleteWhitelistEntryButton"))
        compare(controller.calls, [], "nothing selected, nothing removed")

        clickRow(table, 0)
        verify(part(view, "allowPermanently").enabled)
        click(part(view, "deleteWhitelistEntryButton"))
        compare(controller.calls, ["removeEntryAtIndexFromWhitelist(0)"])
        compare(table.rowCount, 0)
        compare(table.selection.count, 0)
        verify(!part(view, "allowPermanently").enabled)
        compare(part(view, "blacklistTableView").rowCount, 2)
    }

    function test_escapeCancelsAndTabMovesBetweenTheTables() {
        var view = openDialog({})
        var black = part(view, "blacklistTableView")
        var white = part(view, "whitelistTableView")
        tryVerify(function() { return black.activeFocus }, 5000, "the black list takes the focus first")
        keyClick(Qt.Key_Tab)
        verify(white.activeFocus)
        keyClick(Qt.Key_Tab)
        verify(black.activeFocus)
        keyClick(Qt.Key_Escape)
        compare(view.controller.calls, ["onCancelClicked()"])
    }

    // The table alone, as any dialog may place it.
    Component {
        id: bareTable
        VelmoWhiteBlacklistTableView {
            width: 200
            height: 120
        }
    }
    Component {
        id: checkBoxStandIn
        QtObject { property bool checked: true }
    }

    function test_aTableWithoutCheckBoxSelectsWithoutTouchingAnythingElse() {
        var table = createTemporaryObject(bareTable, testCase, { model: [entry("Mira", true), entry("Otto", false)] })
        clickRow(table, 0)
        compare(PlayerInput.selectedRows(table), [0])
        compare(table.permanentlyCheckbox, null)
        var box = createTemporaryObject(checkBoxStandIn, testCase)
        table.permanentlyCheckbox = box
        clickRow(table, 1)
        verify(!box.checked)
    }

    function test_editingANameInPlace_data() {
        return [
            { tag: "Return", key: Qt.Key_Return, selected: 0 },
            { tag: "Enter", key: Qt.Key_Enter, selected: 0 },
            { tag: "Down goes on to the next row", key: Qt.Key_Down, selected: 1 }
        ]
    }
    function test_editingANameInPlace(row) {
        var mira = entry("Mira", false)
        var table = createTemporaryObject(bareTable, testCase, { model: [mira, entry("Otto", false)] })
        clickRow(table, 0)
        var text = cell(table, 0, "textRepresenation")
        mouseDoubleClickSequence(text)
        verify(mira.editmodeEnabled)
        verify(!cell(table, 0, "mouseArea").enabled, "clicks reach the input while editing")
        var input = cell(table, 0, "textInputRepresentation")
        tryVerify(function() { return input.activeFocus })
        compare(input.selectedText, "Mira", "the whole name is selected to be typed over")

        typeText("Abcdefghijklmnopqrstuvwxyz0123456789")
        compare(input.text.length, 30, "names stop at 30 characters")
        compare(mira.name, "Mira")
        keyClick(row.key)
        compare(mira.name, "Abcdefghijklmnopqrstuvwxyz0123")
        verify(!mira.editmodeEnabled)
        verify(cell(table, 0, "mouseArea").enabled)
        compare(PlayerInput.selectedRows(table), [row.selected])
    }

    function test_losingTheFocusWritesTheNameAndEndsTheEditOnlyWithAutoFocusHandling_data() {
        return [ { tag: "auto", auto: true }, { tag: "held off", auto: false } ]
    }
    function test_losingTheFocusWritesTheNameAndEndsTheEditOnlyWithAutoFocusHandling(row) {
        var mira = entry("Mira", false, true)
        var table = createTemporaryObject(bareTable, testCase, { model: [mira] })
        var input = cell(table, 0, "textInputRepresentation")
        tryVerify(function() { return input.activeFocus }, 5000, "a row made in edit mode takes the typing")
        typeText("Ilse")
        table.enableAutoFocusHandling = row.auto
        testCase.forceActiveFocus()
        compare(mira.name, "Ilse")
        tryCompare(mira, "editmodeEnabled", !row.auto)
        wait(0)
        compare(mira.editmodeEnabled, !row.auto)
    }
}
