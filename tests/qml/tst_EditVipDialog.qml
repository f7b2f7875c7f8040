import QtQuick 2.5
import QtTest 1.2
import QtQuick.Window 2.2
import "qrc:/qmlcomponents"
import "PlayerInput.js" as PlayerInput

// The edit-VIP dialog's keys, icons, description and group boxes, with a controller that
// records the calls.
TestCase {
    id: testCase
    name: "EditVipDialog"
    width: 800
    height: 700
    when: windowShown
    visible: true

    Component {
        id: controllerComponent
        QtObject {
            property var calls: []
            function onOkClicked(icon, description, notify) { calls.push(["ok", icon, description, notify]) }
            function onCancelClicked() { calls.push(["cancel"]) }
        }
    }
    Component {
        id: groupComponent
        QtObject {
            property string groupName: ""
            property bool selected: false
        }
    }

    function shownDialog(groupNames) {
        var component = Qt.createComponent("qrc:/qml/EditVipDialog.qml")
        compare(component.status, Component.Ready, component.errorString())
        var dialog = createTemporaryObject(component, testCase)
        dialog.controller = createTemporaryObject(controllerComponent, testCase)
        dialog.vipName = "Mira"
        dialog.vipIconID = 2
        dialog.vipDescription = "healer"
        dialog.vipNotify = true
        var groups = []
        for (var i = 0; i < (groupNames || []).length; ++i) {
            groups.push(createTemporaryObject(groupComponent, testCase, { groupName: groupNames[i] }))
        }
        dialog.vipGroupInfos = groups
        dialog.visible = true
        tryVerify(function() { return PlayerInput.isLaidOut(testCase, dialog) })
        return dialog
    }
    function part(dialog, name) {
        var found = findChild(dialog, name)
        verify(found !== null, name)
        return found
    }

    function test_everyWayOutCallsTheControllerOnce_data() {
        return [
            { tag: "ok button", button: "okButton", call: ["ok", 2, "healer", true] },
            { tag: "Return outside the description", key: Qt.Key_Return, away: true, call: ["ok", 2, "healer", true] },
            { tag: "Escape", key: Qt.Key_Escape, call: ["cancel"] },
            { tag: "cancel button", button: "cancelButton", call: ["cancel"] }
        ]
    }
    function test_everyWayOutCallsTheControllerOnce(row) {
        var dialog = shownDialog([])
        if (row.button) {
            PlayerInput.click(testCase, part(dialog, row.button))
        } else {
            if (row.away) {
                dialog.forceActiveFocus()
            }
            tryVerify(function() { return dialog.Window.activeFocusItem !== null })
            keyClick(row.key)
        }
        compare(dialog.controller.calls, [row.call])
    }

    function test_returnInTheDescriptionBreaksTheLine() {
        var dialog = shownDialog([])
        var area = part(dialog, "descriptionTextArea")
        tryVerify(function() { return dialog.Window.activeFocusItem !== null })
        compare(area.cursorPosition, 6, "the cursor stands after the description")
        keyClick(Qt.Key_Return)
        compare(dialog.controller.calls, [])
        compare(area.text, "healer\n")
    }

    function test_theIconsAreExclusive() {
        var dialog = shownDialog([])
        PlayerInput.click(testCase, part(dialog, "vipIconButton7"))
        verify(part(dialog, "vipIconButton7").checked)
        verify(!part(dialog, "vipIconButton2").checked)
        PlayerInput.click(testCase, part(dialog, "okButton"))
        compare(dialog.controller.calls, [["ok", 7, "healer", true]])
    }

    function test_theDescriptionStopsAt128Characters() {
        var dialog = shownDialog([])
        var area = part(dialog, "descriptionTextArea")
        compare(area.maximumLength, 128)
        var longText = ""
        for (var i = 0; i < 140; ++i) {
            longText += "x"
        }
        dialog.vipDescription = longText
        compare(area.text.length, 128)
    }

    function test_theGroupListIsAsHighAsItsGroups_data() {
        return [ { tag: "none", groups: [], height: 0 }, { tag: "three", groups: ["a", "B", "c"], height: 45 } ]
    }
    function test_theGroupListIsAsHighAsItsGroups(row) {
        var dialog = shownDialog(row.groups)
        compare(part(dialog, "vipGroupsList").height, row.height)
    }

    function test_tickingAGroupWritesItAtOnce() {
        var dialog = shownDialog(["Friends", "Guild"])
        var list = part(dialog, "vipGroupsList")
        tryVerify(function() { return list.itemAtIndex(1) !== null })
        PlayerInput.click(testCase, list.itemAtIndex(1))
        verify(dialog.vipGroupInfos[1].selected)
        verify(!dialog.vipGroupInfos[0].selected)
        compare(dialog.controller.calls, [])
    }

    function test_theNameAndTheGroupNamesArePlainText() {
        var dialog = shownDialog(["<b>Guild</b>"])
        compare(part(dialog, "vipNameText").textFormat, Text.PlainText)
        var list = part(dialog, "vipGroupsList")
        tryVerify(function() { return list.itemAtIndex(0) !== null })
        var label = findChild(list.itemAtIndex(0), "checkBoxLabel")
        verify(label !== null)
        compare(label.textFormat, Text.PlainText)
        compare(label.text, "<b>Guild</b>")
    }
}
