import QtQuick 2.5
import QtTest 1.2
import "qrc:/qmlcomponents"

// The option rows of the option pages and the character list: their size and sunken field, and
// that only the player's click is reported.
TestCase {
    id: testCase
    name: "VelmoMenuOptions"
    width: 500
    height: 200
    when: windowShown
    // TestCase hides itself by default; the rows must be on screen to take the mouse.
    visible: true

    Component {
        id: checkBoxRow
        VelmoMenuOptionCheckBox {
            property bool setting: false
            property int clicks: 0
            text: "Show names"
            checked: setting
            onClicked: ++clicks
        }
    }
    Component { id: rotationRow; VelmoMenuOptionRotationModifier { width: 480 } }

    function screenshot(item, name) {
        if (screenshotFolder !== "") {
            waitForRendering(item)
            grabImage(item).save(screenshotFolder + "/" + name + ".png")
        }
    }

    function test_rowsAreTwentyTwoHighOnTheSunkenFrame_data() {
        return [ { tag: "check box", component: checkBoxRow, front: "checkBox" },
                 { tag: "rotation", component: rotationRow, front: "label" } ]
    }
    function test_rowsAreTwentyTwoHighOnTheSunkenFrame(row) {
        var optionRow = createTemporaryObject(row.component, testCase)
        compare(optionRow.height, 22)
        var frame = findChild(optionRow, "backgroundImage")
        compare(frame.borderWidth, 1)
        compare(frame.width, optionRow.width)
        compare(frame.height, optionRow.height)
        verify(frame.z < findChild(optionRow, row.front).z)
        screenshot(optionRow, "option-row-" + row.tag.replace(/ /g, "-"))
    }

    function test_checkBoxRowLeavesFivePixelsAroundItsBox() {
        var optionRow = createTemporaryObject(checkBoxRow, testCase)
        var box = findChild(optionRow, "checkBox")
        verify(box.width > 20, box.width)
        compare(optionRow.width, box.width + 10)
        compare(box.x, 5)
        optionRow.width = 300
        compare(box.width, 290)
    }

    function test_onlyTheClickIsReported() {
        var optionRow = createTemporaryObject(checkBoxRow, testCase)
        var box = findChild(optionRow, "checkBox")
        optionRow.setting = true
        verify(optionRow.checked)
        compare(optionRow.checkedState, Qt.Checked)
        compare(optionRow.clicks, 0, "a binding does not click")

        waitForRendering(optionRow)
        mouseClick(box, 8, box.height / 2)
        compare(optionRow.clicks, 1)
        verify(!optionRow.checked)
        mouseClick(box, 8, box.height / 2)
        compare(optionRow.clicks, 2)
        verify(optionRow.checked)
    }

    function test_rotationKeysAreIndependent_data() {
        return [ { tag: "none", states: [false, false, false] }, { tag: "ctrl", states: [true, false, false] },
                 { tag: "shift and alt", states: [false, true, true] }, { tag: "all", states: [true, true, true] } ]
    }
    function test_rotationKeysAreIndependent(row) {
        var optionRow = createTemporaryObject(rotationRow, testCase)
        waitForRendering(optionRow)
        var names = ["checkBoxCtrl", "checkBoxShift", "checkBoxAlt"]
        for (var i = 0; i < names.length; ++i) {
            if (row.states[i]) {
                var box = findChild(optionRow, names[i])
                mouseClick(box, 8, box.height / 2)
            }
        }
        compare([optionRow.checkedCtrl, optionRow.checkedShift, optionRow.checkedAlt], row.states)
    }

    function test_rotationRowReadsLeftToRightWithItsHelpAtTheRight() {
        var optionRow = createTemporaryObject(rotationRow, testCase)
        waitForRendering(optionRow)
        var label = findChild(optionRow, "label")
        compare(label.text, "Keys for rotating:")
        compare(label.x, VelmoStyle.marginRelated)
        var previous = label
        var names = ["checkBoxCtrl", "checkBoxShift", "checkBoxAlt"]
        var texts = ["Ctrl", "Shift", "Alt"]
        for (var i = 0; i < names.length; ++i) {
            var box = findChild(optionRow, names[i])
            compare(box.text, texts[i])
            compare(box.x, previous.x + previous.width + VelmoStyle.marginUnrelated)
            previous = box
        }
        var help = findChild(optionRow, "helpButton")
        compare(help.x + help.width, optionRow.width - VelmoStyle.marginRelated)
        verify(help.text.length > 20 && help.text.indexOf("_") < 0, help.text)
    }
}
