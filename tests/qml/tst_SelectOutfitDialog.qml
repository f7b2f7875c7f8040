import QtQuick 2.5
import QtTest 1.2
import "qrc:/qmlcomponents"
import "PlayerInput.js" as PlayerInput

// The outfit dialog's keys, colour tabs, colour grid and addon boxes, with a controller and
// dialog data that record what the view asks and writes.
TestCase {
    id: testCase
    name: "SelectOutfitDialog"
    width: 1000
    height: 760
    when: windowShown
    visible: true

    Component {
        id: controllerComponent
        QtObject {
            property var calls: []
            function onOkClicked() { calls.push("ok") }
            function onCancelClicked() { calls.push("cancel") }
            function onClickedPreviousOutfit() { calls.push("previousOutfit") }
            function onClickedNextOutfit() { calls.push("nextOutfit") }
            function onClickedPreviousMountOutfit() { calls.push("previousMount") }
            function onClickedNextMountOutfit() { calls.push("nextMount") }
            function onClickedOpenStoreOutfits() { calls.push("storeOutfits") }
            function onClickedOpenStoreMounts() { calls.push("storeMounts") }
        }
    }
    Component {
        id: dialogDataComponent
        QtObject {
            property var writes: []
            property string outfitName: "Hunter"
            property string mountOutfitName: "Pony"
            property bool addon1Checked: false
            property bool addon2Checked: false
            property bool addon3Checked: false
            property bool addon1Enabled: true
            property bool addon2Enabled: false
            property bool addon3Enabled: false
            property int headColorIndex: 1
            property int torsoColorIndex: 2
            property int legsColorIndex: 3
            property int detailColorIndex: 4
            property var outfitSpriteInfoWrapper: null
            property var mountOutfitSpriteInfoWrapper: null
            onHeadColorIndexChanged: writes.push("head=" + headColorIndex)
            onTorsoColorIndexChanged: writes.push("torso=" + torsoColorIndex)
            onLegsColorIndexChanged: writes.push("legs=" + legsColorIndex)
            onDetailColorIndexChanged: writes.push("detail=" + detailColorIndex)
        }
    }

    function palette() {
        var colors = []
        for (var i = 0; i < 133; ++i) {
            colors.push(Qt.hsva((i % 19) / 19, 1, 1 - Math.floor(i / 19) / 8, 1))
        }
        return colors
    }
    /// The dialog as its controller shows it: created hidden, given its properties, then shown.
    function shownDialog() {
        var component = Qt.createComponent("qrc:/qml/SelectOutfitDialog.qml")
        compare(component.status, Component.Ready, component.errorString())
        var dialog = createTemporaryObject(component, testCase)
        dialog.controller = createTemporaryObject(controllerComponent, testCase)
        dialog.hsvColors = palette()
        dialog.dialogData = createTemporaryObject(dialogDataComponent, testCase)
        dialog.visible = true
        tryVerify(function() { return PlayerInput.isLaidOut(testCase, dialog) })
        return dialog
    }
    function part(dialog, name) {
        var found = findChild(dialog, name)
        verify(found !== null, name)
        return found
    }
    function pressKey(dialog, key) {
        tryVerify(function() { return dialog.activeFocus || dialog.Window.activeFocusItem !== null })
        if (key === Qt.Key_Cancel) {
            keyEventSender.click(dialog, key)
        } else {
            keyClick(key)
        }
    }

    function test_everyWayOutCallsTheControllerOnce_data() {
        return [
            { tag: "Return", key: Qt.Key_Return, call: "ok" },
            { tag: "Tab keeps the dialog's keys", keys: [Qt.Key_Tab, Qt.Key_Tab, Qt.Key_Return], call: "ok" },
            { tag: "Enter", key: Qt.Key_Enter, call: "ok" },
            { tag: "ok button", button: "okButton", call: "ok" },
            { tag: "Escape", key: Qt.Key_Escape, call: "cancel" },
            { tag: "cancel key", key: Qt.Key_Cancel, call: "cancel" },
            { tag: "cancel button", button: "cancelButton", call: "cancel" }
        ]
    }
    function test_everyWayOutCallsTheControllerOnce(row) {
        var dialog = shownDialog()
        if (row.button) {
            PlayerInput.click(testCase, part(dialog, row.button))
        } else if (row.keys) {
            for (var i = 0; i < row.keys.length; ++i) {
                pressKey(dialog, row.keys[i])
            }
        } else {
            pressKey(dialog, row.key)
        }
        compare(dialog.controller.calls, [row.call])
    }

    function test_theArrowsAndStoreButtonsAskTheController() {
        var dialog = shownDialog()
        var buttons = ["buttonOutfitPrevious", "buttonOutfitNext", "buttonMountOutfitPrevious", "buttonMountOutfitNext",
                       "buttonStoreOutfits", "buttonStoreMounts"]
        for (var i = 0; i < buttons.length; ++i) {
            PlayerInput.click(testCase, part(dialog, buttons[i]))
        }
        compare(dialog.controller.calls,
                ["previousOutfit", "nextOutfit", "previousMount", "nextMount", "storeOutfits", "storeMounts"])
    }

    function test_aColourGoesToThePartOfTheTabShown() {
        var dialog = shownDialog()
        var tabs = part(dialog, "colorPickerTabView")
        var grid = part(dialog, "colorSelectionGrid")
        var data = dialog.dialogData
        compare(grid.selectedColor, 1, "the head's colour first")
        tabs.currentIndex = 1
        compare(grid.selectedColor, 2)
        wait(0)
        data.writes = []
        PlayerInput.click(testCase, findChild(grid, "colorButton40"))
        tryCompare(data, "torsoColorIndex", 40)
        compare([data.headColorIndex, data.legsColorIndex, data.detailColorIndex], [1, 3, 4])
        compare(data.writes, ["torso=40"])

        tabs.currentIndex = 3
        compare(grid.selectedColor, 4, "the detail tab shows the detail's colour")
        wait(0)
        compare([data.headColorIndex, data.torsoColorIndex, data.legsColorIndex, data.detailColorIndex], [1, 40, 3, 4])
        verify(dialog.activeFocus || !tabs.focus, "the tabs never keep the focus")
    }

    function test_aClickedTabLeavesTheKeysWithTheDialog() {
        var dialog = shownDialog()
        var tabs = part(dialog, "colorPickerTabView")
        // The fourth tab's header, each 60 pixels wide.
        mouseClick(tabs, 3 * 60 + 30, 6)
        compare(tabs.currentIndex, 3)
        verify(!tabs.activeFocus)
        pressKey(dialog, Qt.Key_Return)
        compare(dialog.controller.calls, ["ok"])
    }

    function test_severalGridChangesMakeOneWriteOfTheLast() {
        var dialog = shownDialog()
        var grid = part(dialog, "colorSelectionGrid")
        var data = dialog.dialogData
        wait(0)
        data.writes = []
        grid.selectedColor = 5
        grid.selectedColor = 6
        grid.selectedColor = 7
        compare(data.headColorIndex, 1, "nothing is written before the event loop turns")
        tryCompare(data, "headColorIndex", 7)
        wait(0)
        compare(data.writes, ["head=7"])
    }

    function test_anAddonBoxWritesItsAddonAndThenFollowsTheData() {
        var dialog = shownDialog()
        var data = dialog.dialogData
        var first = part(dialog, "checkboxAddon1")
        PlayerInput.click(testCase, first)
        verify(data.addon1Checked)
        verify(first.checked)
        data.addon1Checked = false
        verify(!first.checked, "another outfit browsed: the box follows")
        data.addon1Checked = true
        verify(first.checked)

        var second = part(dialog, "checkboxAddon2")
        verify(!second.enabled)
        PlayerInput.click(testCase, second)
        verify(!data.addon2Checked, "an addon the outfit does not offer cannot be clicked")
        verify(!second.checked)
    }

    function test_theAddonsAndColoursAreCentredUnderThePreviews() {
        var dialog = shownDialog()
        var content = part(dialog, "outfitDialogContent")
        compare(content.width, 298)
        var addons = part(dialog, "addonRow")
        var tabs = part(dialog, "colorPickerTabView")
        compare(addons.width, 254)
        compare(tabs.width, 254)
        compare(addons.mapToItem(content, 0, 0).x, 22)
        compare(tabs.mapToItem(content, 0, 0).x, 22)
        var third = part(dialog, "checkboxAddon3")
        compare(third.mapToItem(addons, 0, 0).x + third.width, 254, "the third box at the right edge")
        compare(part(dialog, "outfitSelection").mapToItem(content, 0, 0).x, 0)
        var mounts = part(dialog, "mountOutfitSelection")
        compare(mounts.mapToItem(content, 0, 0).x + mounts.width, 298)
        var grid = part(dialog, "colorSelectionGrid")
        tryCompare(grid, "width", 246, 5000, "nineteen swatches of twelve pixels fill the page")
    }

    function test_namesAreShownAsPlainText() {
        var dialog = shownDialog()
        dialog.dialogData.outfitName = "<b>Knight</b>"
        var name = part(dialog, "outfitName")
        compare(name.textFormat, Text.PlainText)
        compare(name.text, "<b>Knight</b>")
        compare(part(dialog, "mountOutfitName").textFormat, Text.PlainText)
    }

    function test_withoutDataNothingIsWrittenAndNothingCanBeChosen() {
        var component = Qt.createComponent("qrc:/qml/SelectOutfitDialog.qml")
        var dialog = createTemporaryObject(component, testCase)
        dialog.visible = true
        tryVerify(function() { return PlayerInput.isLaidOut(testCase, dialog) })
        verify(!part(dialog, "checkboxAddon1").enabled)
        compare(part(dialog, "colorSelectionGrid").selectedColor, 0)
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Escape)
        PlayerInput.click(testCase, part(dialog, "okButton"))
        // Nothing to call and nothing to write: no error either.
        verify(dialog.visible)
    }
}
