import QtQuick 2.5
import QtTest 1.2
import "qrc:/qmlcomponents"
import "PlayerInput.js" as PlayerInput

// The dialog that shows the key being recorded for a hotkey, against a controller that publishes
// what the recording controller publishes and records the buttons' calls.
TestCase {
    id: testCase
    name: "RecordKeyboardShortcutDialog"
    width: 800
    height: 600
    when: windowShown
    visible: true

    Component {
        id: controllerComponent
        QtObject {
            property string keySequence: "F5"
            property bool keySequenceOccupied: false
            property bool keySequenceHardcoded: false
            property string actionDescription: "hello there"
            property bool chatModeOn: false
            property bool onlySingleKey: false
            property var calls: []
            function onOkButtonClicked() { calls.push("onOkButtonClicked()") }
            function onClearButtonClicked() { calls.push("onClearButtonClicked()") }
            function onCancelButtonClicked() { calls.push("onCancelButtonClicked()") }
        }
    }

    /// Made as the controller makes it: hidden, the controller set, then shown.
    function openDialog(properties) {
        var component = Qt.createComponent("qrc:/qml/RecordKeyboardShortcutDialog.qml")
        compare(component.status, Component.Ready, component.errorString())
        var view = createTemporaryObject(component, testCase)
        verify(!view.visible)
        if (properties !== null) {
            view.controller = createTemporaryObject(controllerComponent, testCase, properties || {})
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
    function screenshot(item, name) {
        if (screenshotFolder !== "") {
            waitForRendering(item)
            grabImage(item).save(screenshotFolder + "/" + name + ".png")
        }
    }

    function test_aFreeKeyShowsNoWarningButKeepsItsLine() {
        var view = openDialog({})
        compare(view.caption, qsTrId("edit_hotkey_caption").arg("hello there"))
        compare(part(view, "chatModeText").text, qsTrId("edit_hotkey_chatmode").arg("Chat Off"))
        compare(part(view, "keySequenceText").text, "F5")
        compare(part(view, "instructionText").text, qsTrId("edit_hotkey_text").arg("hello there"))
        var warning = part(view, "warningText")
        compare(warning.opacity, 0)
        verify(part(view, "okButton").enabled)
        compare(PlayerInput.idsShown(view), [])
        screenshot(view, "record-shortcut-free")
        var freeHeight = view.height
        verify(warning.height > 0)

        // The controller records a key that another hotkey has: a warning, OK still offered, and
        // the dialog keeps its height.
        view.controller.keySequence = "F2"
        view.controller.keySequenceOccupied = true
        compare(part(view, "keySequenceText").text, "F2")
        compare(warning.text, qsTrId("hotkey_already_in_use"))
        compare(warning.opacity, 1)
        compare(String(warning.color), String(VelmoStyle.red1))
        verify(part(view, "okButton").enabled)
        waitForRendering(view)
        compare(view.height, freeHeight)
        screenshot(view, "record-shortcut-in-use")

        // A key the client keeps for itself: its own warning, and no OK.
        view.controller.keySequence = "Up"
        view.controller.keySequenceHardcoded = true
        compare(warning.text, qsTrId("hotkey_already_in_use_hardcoded"))
        verify(!part(view, "okButton").enabled)
        verify(part(view, "clearButton").enabled)
        verify(part(view, "cancelButton").enabled)

        // Modifier keys alone empty the frame.
        view.controller.keySequence = ""
        view.controller.keySequenceOccupied = false
        view.controller.keySequenceHardcoded = false
        compare(part(view, "keySequenceText").text, "")
        compare(warning.opacity, 0)
    }

    function test_singleKeyActionsSaySo() {
        var view = openDialog({ onlySingleKey: true, chatModeOn: true, actionDescription: "GoNorth" })
        compare(part(view, "instructionText").text,
                qsTrId("edit_hotkey_text").arg("GoNorth") + "\n\n" + qsTrId("only_single_keys_allowed"))
        // The table's name stays untranslated inside the translated line.
        compare(part(view, "chatModeText").text, qsTrId("edit_hotkey_chatmode").arg("Chat On"))
    }

    function test_aLongUnbrokenChatTextStaysInsideTheDialog() {
        // A chat hotkey's text as a player may write it: no space to break at.
        var view = openDialog({ actionDescription: "Say: " + new Array(61).join("hello") })
        var instruction = part(view, "instructionText")
        verify(instruction.lineCount > 1, "broken into lines")
        verify(instruction.contentWidth <= instruction.width,
               instruction.contentWidth + " wide in a line of " + instruction.width)
        var right = instruction.mapToItem(view, instruction.width, 0).x
        verify(right <= view.width, "the line ends at " + right + " in a dialog " + view.width + " wide")
    }

    function test_withoutAControllerNothingIsOffered() {
        var view = openDialog(null)
        compare(part(view, "chatModeText").text, qsTrId("edit_hotkey_chatmode").arg("<error>"))
        compare(part(view, "keySequenceText").text, "<Empty>")
        compare(part(view, "warningText").text, qsTrId("hotkey_already_in_use_hardcoded"))
        compare(part(view, "warningText").opacity, 1)
        verify(!part(view, "okButton").enabled)
        PlayerInput.click(testCase, part(view, "clearButton"))
        PlayerInput.click(testCase, part(view, "cancelButton"))
    }

    function test_buttonsAskTheControllerAndKeysDoNothing() {
        var view = openDialog({})
        var controller = view.controller
        verify(view.activeFocus)
        // Keys are the recorder's: the view leaves Return and Escape alone, and Tab stays on it.
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Escape)
        keyClick(Qt.Key_Tab)
        compare(controller.calls, [])
        verify(view.activeFocus)
        PlayerInput.click(testCase, part(view, "okButton"))
        PlayerInput.click(testCase, part(view, "clearButton"))
        PlayerInput.click(testCase, part(view, "cancelButton"))
        compare(controller.calls, ["onOkButtonClicked()", "onClearButtonClicked()", "onCancelButtonClicked()"])
    }
}
