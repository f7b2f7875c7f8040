import QtQuick 2.5
import QtQuick.Controls 1.4
import QtTest 1.2
import "qrc:/qmlcomponents"

// The dialog base under its mouse shield: size, place, dragging, focus and keys.
TestCase {
    id: testCase
    name: "VelmoDialog"
    width: 1000
    height: 700
    when: windowShown
    // TestCase hides itself by default; dialogs must be on screen to take keys and the mouse.
    visible: true

    /// Stands for the game behind a dialog: counts what reaches it.
    Component {
        id: gameComponent
        FocusScope {
            property int clicks: 0
            property int wheels: 0
            property int escapes: 0
            property int returns: 0
            anchors.fill: parent
            focus: true
            Keys.onEscapePressed: ++escapes
            Keys.onReturnPressed: ++returns
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.AllButtons
                onClicked: ++parent.clicks
                onWheel: ++parent.wheels
            }
        }
    }
    Component {
        id: areaComponent
        Item { width: 1000; height: 700 }
    }
    Component {
        id: dialogComponent
        VelmoDialog {
            property alias contentHeight: block.height
            property alias field: field
            property alias button: button
            property int returns: 0
            property int cancels: 0
            property var keys: []
            width: 301
            Rectangle {
                id: block
                width: 100
                height: 100
                color: "transparent"
                TextField { id: field; width: 100 }
                Button { id: button; y: 40; text: "Button" }
            }
        }
    }

    property var openedDialogs: []

    // The controller deletes a dialog before its shield; so do the tests.
    function cleanup() {
        while (openedDialogs.length > 0) {
            openedDialogs.pop().destroy()
        }
    }

    /// A dialog as its controller makes one: in a shield over a stand-in game, then shown.
    function openDialog(properties, area) {
        var parentArea = area || createTemporaryObject(areaComponent, testCase)
        var game = createTemporaryObject(gameComponent, parentArea)
        var shieldComponent = Qt.createComponent("qrc:/qmlcomponents/VelmoMouseShield.qml")
        var shield = createTemporaryObject(shieldComponent, parentArea)
        var dialog = createTemporaryObject(dialogComponent, findChild(shield, "placeholder"), properties || {})
        openedDialogs.push(dialog)
        dialog.visible = true
        return { game: game, shield: shield, dialog: dialog, focusScope: findChild(dialog, "dialogFocusScope") }
    }

    function test_heightFollowsTheContent() {
        var dialog = openDialog().dialog
        compare(dialog.height, 145)
        compare(findChild(dialog, "dialogContainer").width, 301 - 32)
        dialog.contentHeight = 40
        compare(dialog.height, 85)
    }

    function test_aShownDialogIsCentredInsideItsParent_data() {
        return [
            { tag: "room enough", width: 1000, height: 700, x: 349, y: 277 },
            { tag: "too small", width: 200, height: 100, x: 0, y: 0 }
        ]
    }
    function test_aShownDialogIsCentredInsideItsParent(row) {
        var area = createTemporaryObject(areaComponent, testCase, { width: row.width, height: row.height })
        var dialog = openDialog({}, area).dialog
        compare(dialog.width, 301)
        compare([dialog.x, dialog.y], [row.x, row.y])
    }

    /// Shown, and the frames in which its content settles drawn: the dialog has opened.
    function openedDialog() {
        var opened = openDialog()
        tryCompare(opened.focusScope, "openingFrames", 0)
        return opened
    }

    // A size settling in the same turn as the showing, as a layout in the content settles, still
    // opens the dialog centred on its final size.
    function test_aSizeThatSettlesAsTheDialogOpensIsCentred() {
        var dialog = openDialog().dialog
        dialog.contentHeight = 140
        dialog.width = 321
        compare([dialog.x, dialog.y], [339, 257])
        tryCompare(findChild(dialog, "dialogFocusScope"), "openingFrames", 0)
        compare([dialog.x, dialog.y], [339, 257])
    }

    // Once open, a dialog whose content changes (a tab switch) keeps its place; it is only
    // pushed back inside the parent, never above the parent's top or left edge.
    function test_anOpenedDialogKeepsItsPlaceWhenItsSizeChanges() {
        var dialog = openedDialog().dialog
        compare([dialog.x, dialog.y], [349, 277])
        dialog.contentHeight = 40
        dialog.width = 401
        compare([dialog.x, dialog.y], [349, 277])
        dialog.contentHeight = 500
        compare([dialog.x, dialog.y], [349, 700 - 545])
        dialog.width = 700
        compare([dialog.x, dialog.y], [300, 700 - 545])
        dialog.contentHeight = 800
        dialog.width = 1200
        compare([dialog.x, dialog.y, dialog.height], [0, 0, 845])
    }

    function test_aDraggedDialogKeepsItsPlaceAndGrowingMovesItUpButNeverAboveTheTop() {
        var opened = openedDialog()
        var dialog = opened.dialog
        // Pressed on the caption strip and moved as the shield sees it, which stays where it is.
        mouseDrag(opened.shield, 349 + 20, 277 + 8, -200, 100)
        var dragged = [dialog.x, dialog.y]
        verify(dragged[0] < 349 && dragged[1] > 277, dragged)
        dialog.contentHeight = 150
        dialog.width = 320
        compare([dialog.x, dialog.y], dragged)
        dialog.contentHeight = 500
        compare([dialog.x, dialog.y], [dragged[0], 700 - 545])
        dialog.contentHeight = 800
        compare(dialog.y, 0)
        // Shown again, it is centred on its size as it opens.
        dialog.visible = false
        dialog.visible = true
        dialog.contentHeight = 100
        compare([dialog.x, dialog.y], [340, 277])
    }

    function test_draggingTheCaptionStopsAtTheEdgeAndAResizeCentresAgain() {
        var opened = openedDialog()
        var dialog = opened.dialog
        var strip = findChild(dialog, "dialogDragStrip")
        mouseDrag(strip, 20, 8, 900, -500)
        compare([dialog.x, dialog.y], [1000 - 301, 0])
        compare(opened.game.clicks, 0)
        opened.game.parent.width = 800
        compare([dialog.x, dialog.y], [249, 277])
    }

    function test_keysGoToTheHooksAndEscapeWithoutHookStaysInTheDialog() {
        var opened = openDialog()
        var dialog = opened.dialog
        verify(opened.focusScope.activeFocus)
        keyClick(Qt.Key_Escape)
        keyClick(Qt.Key_Return)
        compare([opened.game.escapes, opened.game.returns], [0, 0])
        verify(dialog.visible)

        dialog.onReturnPressedFunction = function() { ++dialog.returns }
        dialog.onCancelPressedFunction = function() { ++dialog.cancels }
        dialog.onKeyPressedFunction = function(key, modifiers) { dialog.keys.push([key, modifiers]) }
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Enter)
        keyClick(Qt.Key_Escape)
        keyEventSender.click(testCase, Qt.Key_Cancel)
        keyClick(Qt.Key_E, Qt.ShiftModifier)
        compare([dialog.returns, dialog.cancels], [2, 2])
        // Holding Shift is a key press of its own.
        compare(dialog.keys, [[Qt.Key_Shift, Qt.ShiftModifier], [Qt.Key_E, Qt.ShiftModifier]])
    }

    function test_theInitialFocusItemGetsTheCursorAndReturnLeftByItReachesTheHook() {
        var dialog = openDialog().dialog
        dialog.visible = false
        dialog.initialFocusItem = dialog.field
        dialog.onReturnPressedFunction = function() { ++dialog.returns }
        dialog.visible = true
        tryVerify(function() { return dialog.field.activeFocus })
        keyClick(Qt.Key_A)
        compare(dialog.field.text, "a")
        keyClick(Qt.Key_Return)
        compare(dialog.returns, 1)
    }

    function test_theShieldTakesEveryClickAndReportsOnlyThoseOutsideTheDialog_data() {
        return [ { tag: "undimmed", dimmed: false }, { tag: "dimmed", dimmed: true } ]
    }
    function test_theShieldTakesEveryClickAndReportsOnlyThoseOutsideTheDialog(row) {
        var opened = openDialog()
        opened.shield.mouseShieldVisible = row.dimmed
        var outside = 0
        var buttonClicks = 0
        opened.shield.anyButtonClicked.connect(function() { ++outside })
        opened.dialog.button.clicked.connect(function() { ++buttonClicks })
        mouseClick(opened.shield, 10, 10)
        mouseClick(opened.shield, 990, 690, Qt.RightButton)
        mouseWheel(opened.shield, 10, 10, 0, -120)
        compare(outside, 2)
        compare([opened.game.clicks, opened.game.wheels], [0, 0])
        mouseClick(opened.dialog.button)
        compare([outside, buttonClicks], [2, 1])
    }
}
