import QtQuick 2.5
import QtTest 1.2
import "qrc:/qmlcomponents"

// The character list as the player sees it: type-ahead, the protected-route switch of the
// selected character's world, the account status, several characters at once, and a dialog that
// stays inert without its controller.
TestCase {
    id: testCase
    name: "CharacterSelection"
    width: 1000
    height: 760
    when: windowShown
    // TestCase hides itself by default; the dialog must be on screen to take the mouse.
    visible: true

    Component {
        id: characterController
        QtObject {
            property string accountPremiumStatus: "Premium Account (<font color=#f86060>3 days left</font>)"
            property var characterList: [ { characterName: "Anna", world: "Ebbmoor", level: 8, enableDosProtection: true },
                                          { characterName: "Bert", world: "Westfold", level: 20, enableDosProtection: false },
                                          { characterName: "Emil", world: "Ebbmoor", level: 1, enableDosProtection: true } ]
            property int lastSelectedIndex: 0
            property bool useDosProtection: false
            property bool showGetPremiumButton: true
            property var confirmed: []
            property var routeChanges: []
            property int cancelled: 0
            property int premiumClicks: 0
            function onCharacterSelectionConfirmed(rows) { confirmed.push(rows) }
            function onCancelClicked() { ++cancelled }
            function onUseDosProtectionChanged(value) { routeChanges.push(value); useDosProtection = value }
            function onGetPremiumClicked() { ++premiumClicks }
        }
    }

    function screenshot(item, name) {
        if (screenshotFolder !== "") {
            waitForRendering(item)
            grabImage(item).save(screenshotFolder + "/" + name + ".png")
        }
    }

    /// The dialog as its controller shows it; properties go to the controller.
    function create(controllerProperties, dialogProperties) {
        var component = Qt.createComponent("qrc:/qml/CharacterSelection.qml")
        compare(component.status, Component.Ready, component.errorString())
        var properties = dialogProperties || {}
        if (controllerProperties !== null) {
            properties.controller = createTemporaryObject(characterController, testCase, controllerProperties || {})
        }
        var view = createTemporaryObject(component, testCase, properties)
        view.visible = true
        waitForRendering(view)
        return view
    }
    function selectedRows(view) {
        var rows = []
        findChild(view, "characterList").selection.forEach(function(row) { rows.push(row) })
        return rows.sort()
    }
    function clickRow(view, row, modifiers) {
        var list = findChild(view, "characterList").__listView
        var rowHeight = list.contentHeight / list.count
        mouseClick(list, 40, (row + 0.5) * rowHeight, Qt.LeftButton, modifiers || Qt.NoModifier)
    }

    function test_typeAheadJumpsToTheFirstInitialAtOrAfterTheLetter_data() {
        return [ { tag: "exact initial", keys: [Qt.Key_B], row: 1 },
                 { tag: "no such initial: the next name", keys: [Qt.Key_D], row: 2 },
                 { tag: "after every initial: unchanged", keys: [Qt.Key_B, Qt.Key_F], row: 1 },
                 { tag: "lower case", keys: ["e"], row: 2 },
                 { tag: "digits and arrows are not letters", keys: [Qt.Key_E, Qt.Key_5, Qt.Key_Left], row: 2 },
                 { tag: "Ctrl with a letter is a hotkey", keys: [Qt.Key_B], modifiers: Qt.ControlModifier, row: 0 },
                 { tag: "Alt with a letter is a hotkey", keys: [Qt.Key_E], modifiers: Qt.AltModifier, row: 0 },
                 { tag: "Shift with a letter is typing", keys: [Qt.Key_E], modifiers: Qt.ShiftModifier, row: 2 } ]
    }
    function test_typeAheadJumpsToTheFirstInitialAtOrAfterTheLetter(row) {
        var view = create()
        compare(selectedRows(view), [0])
        for (var i = 0; i < row.keys.length; ++i) {
            keyClick(row.keys[i], row.modifiers || Qt.NoModifier)
        }
        compare(selectedRows(view), [row.row])
        compare(view.selectedCharacterRowIndex, row.row)
    }

    function test_typeAheadOverANamelessCharacter() {
        var view = create({ characterList: [ { characterName: "", world: "Ebbmoor", level: 3, enableDosProtection: false },
                                             { characterName: "Bert", world: "Ebbmoor", level: 5, enableDosProtection: false } ] })
        keyClick(Qt.Key_A)
        compare(selectedRows(view), [1])
    }

    function test_emptyListOffersNothingToConfirm() {
        var view = create({ characterList: [] })
        verify(!findChild(view, "okButton").enabled)
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_Return)
        var list = findChild(view, "characterList")
        mouseDoubleClickSequence(list, 40, 10)
        compare(view.controller.confirmed, [])
        compare(selectedRows(view), [])
    }

    function test_confirmingByReturnOkAndDoubleClick() {
        var view = create({ lastSelectedIndex: 2 })
        keyClick(Qt.Key_Return)
        mouseClick(findChild(view, "okButton"))
        clickRow(view, 1)
        var list = findChild(view, "characterList").__listView
        mouseDoubleClickSequence(list, 40, 1.5 * list.contentHeight / list.count)
        compare(view.controller.confirmed, [[2], [2], [1]])
        mouseClick(findChild(view, "cancelButton"))
        keyClick(Qt.Key_Escape)
        compare(view.controller.cancelled, 2)
        mouseClick(findChild(view, "getPremiumButton"))
        compare(view.controller.premiumClicks, 1)
    }

    function test_severalCharactersAreConfirmedInAscendingOrder_data() {
        return [ { tag: "multiselection", allow: true, confirmed: [0, 2] },
                 { tag: "single selection", allow: false, confirmed: [0] } ]
    }
    function test_severalCharactersAreConfirmedInAscendingOrder(row) {
        var view = create({ lastSelectedIndex: 2 }, { allowMultiselection: row.allow })
        clickRow(view, 0, Qt.ControlModifier)
        mouseClick(findChild(view, "okButton"))
        compare(view.controller.confirmed, [row.confirmed])
    }

    function test_protectedRouteSwitchFollowsTheSelectedWorld() {
        var view = create()
        var box = findChild(view, "useDosProtection")
        var help = findChild(view, "useDosProtectionHelp")
        verify(box.visible, "Anna's world has the route")
        keyClick(Qt.Key_Down)
        verify(!box.visible, "Bert's has not")
        keyClick(Qt.Key_Down)
        verify(box.visible)

        // Off: the critical colour and the red marker that explains what is missing.
        compare(box.styleType, "MessageCritical")
        compare(findChild(box, "checkBoxLabel").color, VelmoStyle.textColors["MessageCritical"])
        verify(help.source.toString().indexOf("show-gui-help-red.png") >= 0, help.source)
        compare(help.text, qsTrId("characterselection_use_ddos_protection_disabled_tooltip"))
        verify(help.text.indexOf("_") < 0, help.text)
        screenshot(view, "character-selection-route-off")

        var check = findChild(box, "checkBox")
        mouseClick(check, 8, check.height / 2)
        compare(view.controller.routeChanges, [true])
        verify(box.checked)
        compare(box.styleType, "Dialog")
        verify(help.source.toString().indexOf("show-gui-help-grey.png") >= 0, help.source)
        compare(help.text, qsTrId("characterselection_use_ddos_protection_tooltip"))
        screenshot(view, "character-selection-route-on")

        // What the box shows comes from the controller, also after a click.
        view.controller.useDosProtection = false
        verify(!box.checked)
    }

    function test_accountStatusIsTheControllersRichText() {
        var view = create()
        var status = findChild(view, "accountStatus")
        compare(status.textFormat, Text.RichText)
        compare(status.text, qsTrId("characterselection_accountstatus_caption") + "<br>" + view.controller.accountPremiumStatus)
        verify(status.text.indexOf("characterselection_") < 0, status.text)
    }

    function test_withoutControllerTheDialogIsInert() {
        var view = create(null)
        compare(view.accountStatusText, "No account status information available")
        verify(!findChild(view, "getPremiumButton").visible)
        verify(!findChild(view, "useDosProtection").visible)
        verify(!findChild(view, "okButton").enabled)
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Escape)
        mouseClick(findChild(view, "cancelButton"))
        verify(view.visible)
        screenshot(view, "character-selection-without-controller")
    }
}
