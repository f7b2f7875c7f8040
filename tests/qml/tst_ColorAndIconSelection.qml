import QtQuick 2.5
import QtTest 1.2
import "qrc:/qmlcomponents"
import "PlayerInput.js" as PlayerInput

// The colour swatches, their grid and the icon selection button, clicked as a player clicks them.
TestCase {
    id: testCase
    name: "ColorAndIconSelection"
    width: 400
    height: 200
    when: windowShown
    visible: true

    Component { id: gridComponent; VelmoColorSelectionGrid {} }
    Component { id: colorButtonComponent; VelmoColorButton { buttonColor: "red" } }
    Component { id: iconButtonComponent; VelmoIconSelectionButton { iconPath: "/images/icon-goldcoin.png" } }

    function paletteOf(count) {
        var colors = []
        for (var i = 0; i < count; ++i) {
            colors.push(Qt.hsva((i % 19) / 19, 1, 1, 1))
        }
        return colors
    }

    function swatch(grid, index) {
        return findChild(grid, "colorButton" + index)
    }

    function checkedSwatches(grid) {
        var checked = []
        for (var i = 0; i < grid.colors.length; ++i) {
            if (swatch(grid, i).checked) {
                checked.push(i)
            }
        }
        return checked
    }

    function test_thePaletteFillsSevenRowsOfNineteen() {
        var grid = createTemporaryObject(gridComponent, testCase, { colors: paletteOf(133) })
        tryVerify(function() { return PlayerInput.isLaidOut(testCase, grid) })
        var first = swatch(grid, 0)
        compare(swatch(grid, 18).y, first.y, "the first row holds 19")
        verify(swatch(grid, 19).y > first.y, "swatch 19 starts the second row")
        compare(swatch(grid, 19).x, first.x)
        compare(swatch(grid, 132).x, swatch(grid, 18).x, "the last row is full")
        var rowHeight = swatch(grid, 19).y - first.y
        compare(swatch(grid, 132).y, first.y + 6 * rowHeight, "seven rows")
        compare(grid.implicitWidth, 19 * 12 + 18, "twelve-pixel swatches one pixel apart")
        compare(grid.implicitHeight, 7 * 12 + 6)
        verify(Qt.colorEqual(findChild(swatch(grid, 7), "colorRectangle").color, grid.colors[7]))
    }

    function test_theChosenIndexChecksExactlyItsSwatch_data() {
        return [
            { tag: "set from outside", index: 5, checked: [5] },
            { tag: "none", index: -1, checked: [] },
            { tag: "past the end", index: 133, checked: [] },
            { tag: "the last", index: 132, checked: [132] }
        ]
    }
    function test_theChosenIndexChecksExactlyItsSwatch(row) {
        var grid = createTemporaryObject(gridComponent, testCase, { colors: paletteOf(133) })
        compare(checkedSwatches(grid), [0], "the default choice")
        // A click first, so the swatches' own bindings are gone and only the grid keeps them right.
        PlayerInput.click(testCase, swatch(grid, 40))
        compare(grid.selectedColor, 40)
        compare(checkedSwatches(grid), [40])
        grid.selectedColor = row.index
        compare(checkedSwatches(grid), row.checked)
    }

    function test_clickingTheChosenSwatchChangesNothing() {
        var grid = createTemporaryObject(gridComponent, testCase, { colors: paletteOf(133), selectedColor: 9 })
        var changes = createTemporaryObject(signalSpyComponent, testCase, { target: grid, signalName: "selectedColorChanged" })
        PlayerInput.click(testCase, swatch(grid, 9))
        compare(changes.count, 0)
        compare(grid.selectedColor, 9)
        compare(checkedSwatches(grid), [9], "the chosen swatch stays pressed in")
        PlayerInput.click(testCase, swatch(grid, 10))
        compare(changes.count, 1)
        compare(checkedSwatches(grid), [10])
    }

    Component { id: signalSpyComponent; SignalSpy {} }

    function test_aHeldButtonShowsItsDownPictureUntilReleased_data() {
        return [
            { tag: "colour", component: colorButtonComponent, image: "backgroundImage",
              up: "qrc:/images/button-colored-up.png", down: "qrc:/images/button-colored-down.png" },
            { tag: "icon", component: iconButtonComponent, image: "buttonFrameImage",
              up: "qrc:/images/skin/classic/button-textured-up.png",
              down: "qrc:/images/skin/classic/button-textured-down.png" }
        ]
    }
    function test_aHeldButtonShowsItsDownPictureUntilReleased(row) {
        var button = createTemporaryObject(row.component, testCase)
        var background = findChild(button, row.image)
        compare(background.source.toString(), row.up)
        mousePress(button)
        compare(background.source.toString(), row.down)
        // Let go beside the button: no click, so it does not become checked.
        mouseMove(button, button.width + 20, button.height / 2)
        mouseRelease(button, button.width + 20, button.height / 2)
        verify(!button.checked)
        compare(background.source.toString(), row.up, "released and not checked")
        mouseClick(button)
        verify(button.checked)
        compare(background.source.toString(), row.down, "checked stays down")
    }

    function test_theIconSitsInTheMiddleOfItsButton() {
        var button = createTemporaryObject(iconButtonComponent, testCase)
        var icon = findChild(button, "iconImage")
        tryCompare(icon, "status", Image.Ready)
        compare(icon.source.toString(), "qrc:/images/icon-goldcoin.png")
        var frame = findChild(button, "buttonFrameImage")
        compare(icon.x + icon.width / 2, frame.width / 2)
        compare(icon.y + icon.height / 2, frame.height / 2)
    }
}
