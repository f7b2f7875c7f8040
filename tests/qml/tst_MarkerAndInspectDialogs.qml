import QtQuick 2.5
import QtTest 1.2
import "qrc:/qmlcomponents"

// The minimap marker dialog and the inspect object dialog as a player meets them: every key and
// button reaches the controller once, the marker symbols stand in rows of ten with one chosen,
// and the inspected objects stand one under another in a list that scrolls past 460 pixels.
TestCase {
    id: testCase
    name: "MarkerAndInspectDialogs"
    width: 1000
    height: 760
    when: windowShown
    visible: true

    readonly property string markerUrl: "qrc:/qml/EditMinimapMarkerDialog.qml"
    readonly property string inspectUrl: "qrc:/qml/InspectObjectDialog.qml"

    Component {
        id: recordingController
        QtObject {
            property var calls: []
            function record(name, args) {
                var texts = []
                for (var i = 0; i < args.length; ++i) {
                    texts.push(String(args[i]))
                }
                calls.push(name + "(" + texts.join(",") + ")")
            }

            property var inspectObjectList: []
            property bool clientSettingSmoothFiltering: false

            function onOkClicked() { record("onOkClicked", arguments) }
            function onCancelClicked() { record("onCancelClicked", arguments) }
            function okButtonClicked() { record("okButtonClicked", arguments) }
            function copyToClipboarClicked() { record("copyToClipboarClicked", arguments) }
        }
    }

    /// One inspected object as the controller hands it over.
    Component {
        id: inspectEntry
        QtObject {
            property string objectInformation: ""
            property var displaySprite: null
            property var imbumentIcons: []
            property string clipboardReadyText: ""
        }
    }

    function findAll(item, name, found) {
        found = found || []
        if (item.objectName === name) {
            found.push(item)
        }
        for (var i = 0; i < item.children.length; ++i) {
            findAll(item.children[i], name, found)
        }
        return found
    }
    function screenshot(item, name) {
        if (screenshotFolder !== "") {
            waitForRendering(item)
            grabImage(item).save(screenshotFolder + "/" + name + ".png")
        }
    }
    function typeText(text) {
        for (var i = 0; i < text.length; ++i) {
            keyClick(text[i])
        }
    }

    /// The view as its controller shows it: created hidden, then the controller and the
    /// properties it sets, then shown.
    function open(url, properties, controllerValues) {
        var component = Qt.createComponent(url)
        compare(component.status, Component.Ready, component.errorString())
        var view = createTemporaryObject(component, testCase)
        verify(!view.visible, "a dialog is created hidden")
        view.controller = createTemporaryObject(recordingController, testCase, controllerValues || {})
        for (var name in properties || {}) {
            view[name] = properties[name]
        }
        view.visible = true
        waitForRendering(view)
        return view
    }
    /// Presses the key or clicks the button named by Input.
    function press(view, input) {
        var keys = { "Return": Qt.Key_Return, "Enter": Qt.Key_Enter, "Escape": Qt.Key_Escape }
        if (keys[input] !== undefined) {
            keyClick(keys[input])
        } else if (input === "Cancel") {
            keyEventSender.click(view, Qt.Key_Cancel)
        } else {
            var button = findChild(view, input)
            verify(button !== null && button.visible, input)
            mouseClick(button)
        }
    }

    function checkedSymbols(view) {
        var checked = []
        for (var i = 0; i < 20; ++i) {
            if (findChild(view, "symbolButton" + i).checked) {
                checked.push(i)
            }
        }
        return checked
    }

    function test_markerInputsCallTheControllerOnce_data() {
        var cases = []
        var inputs = {
            "Return": "onOkClicked(Cave,7)", "Enter": "onOkClicked(Cave,7)", "okButton": "onOkClicked(Cave,7)",
            "Escape": "onCancelClicked()", "Cancel": "onCancelClicked()", "cancelButton": "onCancelClicked()" }
        for (var input in inputs) {
            cases.push({ tag: input, input: input, text: "Cave", symbol: 7, call: inputs[input] })
        }
        cases.push({ tag: "Return with an empty text", input: "Return", text: "", symbol: 0, call: "onOkClicked(,0)" })
        cases.push({ tag: "ok with an empty text", input: "okButton", text: "", symbol: 19, call: "onOkClicked(,19)" })
        return cases
    }
    function test_markerInputsCallTheControllerOnce(row) {
        var view = open(markerUrl, { text: row.text, symbolID: row.symbol })
        verify(findChild(view, "enteredTextField").activeFocus, "the dialog opens in the text field")
        press(view, row.input)
        compare(view.controller.calls, [row.call])
    }

    function test_markerTextStopsAtOneHundredCharacters() {
        var view = open(markerUrl, { text: "", symbolID: 0 })
        var field = findChild(view, "enteredTextField")
        compare(field.maximumLength, 100)
        var typed = ""
        for (var i = 0; i < 104; ++i) {
            typed += String.fromCharCode(97 + i % 26)
        }
        typeText(typed)
        compare(field.text, typed.substring(0, 100))
        keyClick(Qt.Key_Tab)
        verify(field.activeFocus, "Tab stays in the field")
        keyClick(Qt.Key_Return)
        compare(view.controller.calls, ["onOkClicked(" + typed.substring(0, 100) + ",0)"])
    }

    function test_markerSymbolTenStartsTheSecondRowAndClickingItChoosesIt() {
        var view = open(markerUrl, { text: "", symbolID: 3 })
        compare(checkedSymbols(view), [3])
        var first = findChild(view, "symbolButton0")
        var ninth = findChild(view, "symbolButton9")
        var tenth = findChild(view, "symbolButton10")
        compare(ninth.y, first.y, "0 to 9 in the first row")
        compare(tenth.x, first.x)
        verify(tenth.y >= first.y + first.height, "10 begins the second row")
        compare(findChild(view, "symbolButton19").y, tenth.y)
        compare(findChild(view, "symbolButton1").iconPath, "image://minimap-markers/1")

        mouseClick(tenth)
        compare(view.symbolID, 10)
        compare(checkedSymbols(view), [10])
        // A second click on the chosen symbol keeps it chosen.
        mouseClick(tenth)
        compare(checkedSymbols(view), [10])
        mouseClick(findChild(view, "symbolButton4"))
        compare(checkedSymbols(view), [4])
        mouseClick(tenth)
        mouseClick(findChild(view, "okButton"))
        compare(view.controller.calls, ["onOkClicked(,10)"])
    }

    function test_markerOpensWithTheEditedMarkersTextAndSymbol() {
        var view = open(markerUrl, { text: "Depot <b>north</b>", symbolID: 15 })
        var field = findChild(view, "enteredTextField")
        compare(field.text, "Depot <b>north</b>")
        compare(checkedSymbols(view), [15])
        verify(field.activeFocus)
        screenshot(view, "edit-minimap-marker")
        // A symbol the view has no button for checks none.
        view.symbolID = 20
        compare(checkedSymbols(view), [])
    }

    function test_markerWithoutControllerDoesNothing() {
        var component = Qt.createComponent(markerUrl)
        var view = createTemporaryObject(component, testCase)
        view.visible = true
        compare(findChild(view, "enteredTextField").text, "")
        compare(checkedSymbols(view), [0])
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Escape)
        mouseClick(findChild(view, "okButton"))
        mouseClick(findChild(view, "cancelButton"))
        verify(view.visible)
    }

    /// Count objects named "Object 1" ..., the first with two imbuements.
    function inspectedObjects(count) {
        var list = []
        for (var i = 1; i <= count; ++i) {
            var entry = createTemporaryObject(inspectEntry, testCase, {
                objectInformation: "<table width=\"100%\"><tr><td>Weight:</td><td>" + i + " oz</td></tr></table>",
                clipboardReadyText: "Inspecting: Object " + i + "\nWeight: " + i + " oz\n" })
            entry.objectName = "Object " + i
            list.push(entry)
        }
        list[0].imbumentIcons = ["image://imbuement-icons/1", "image://imbuement-icons/2"]
        return list
    }

    function test_inspectInputsCallOkOnce_data() {
        return ["Return", "Enter", "Escape", "Cancel", "closeButton"].map(function(input) {
            return { tag: input, input: input }
        })
    }
    function test_inspectInputsCallOkOnce(row) {
        var view = open(inspectUrl, {}, { inspectObjectList: inspectedObjects(2) })
        press(view, row.input)
        compare(view.controller.calls, ["okButtonClicked()"])
    }

    function test_inspectShowsEveryObjectInListOrder() {
        var list = inspectedObjects(3)
        list[1].objectName = "Sword <b>of</b> Dawn"
        var view = open(inspectUrl, {}, { inspectObjectList: list })
        compare(view.caption, qsTrId("inspect_object_caption"))
        compare(view.width, 482)
        var blocks = findAll(view, "inspectObjectView")
        compare(blocks.length, 3)
        blocks.sort(function(a, b) { return a.y - b.y })
        for (var i = 0; i < 3; ++i) {
            verify(blocks[i].inspectModel === list[i], "block " + i)
            if (i > 0) {
                compare(blocks[i].y, blocks[i - 1].y + blocks[i - 1].height + 10)
            }
            var headline = findChild(blocks[i], "inspectingText")
            compare(headline.text, qsTrId("inspect_inspecting").arg(list[i].objectName))
            compare(headline.textFormat, Text.PlainText, "names stay plain text")
            var details = findChild(blocks[i], "objectInformation")
            compare(details.textFormat, TextEdit.RichText)
            compare(details.height, 150)
            verify(details.readOnly)
            var sprite = findChild(blocks[i], "inspectObjectSprite")
            compare(sprite.fixedScaleFactor, 2)
            compare(sprite.width, 66)
            compare(sprite.height, 66)
        }
        compare(findAll(blocks[0], "imbuementFrame").length, 2)
        compare(findAll(blocks[1], "imbuementFrame").length, 0, "no imbuements, no frames")
        compare(findAll(blocks[2], "imbuementFrame").length, 0)
        compare(findAll(blocks[0], "imbuementFrame")[0].width, 66)

        mouseClick(findChild(view, "copyButton"))
        compare(view.controller.calls, ["copyToClipboarClicked()"], "the controller joins the objects' texts")
    }

    function test_inspectListGrowsTo460PixelsThenScrolls_data() {
        return [ { tag: "one object", count: 1, scrolls: false },
                 { tag: "two objects", count: 2, scrolls: false },
                 { tag: "three objects", count: 3, scrolls: true } ]
    }
    function test_inspectListGrowsTo460PixelsThenScrolls(row) {
        var view = open(inspectUrl, {}, { inspectObjectList: inspectedObjects(row.count) })
        var scrollView = findChild(view, "inspectObjectScrollView")
        var column = findChild(view, "inspectObjectViews")
        // One block: the 66-pixel picture row, 5 pixels, the 150-pixel details.
        var columnHeight = row.count * 221 + (row.count - 1) * 10
        tryCompare(column, "height", columnHeight)
        tryCompare(scrollView, "height", Math.min(460, columnHeight))
        compare(column.width, scrollView.width - (row.scrolls ? 17 : 0))
        compare(scrollView.flickableItem.contentHeight, columnHeight)
        screenshot(view, "inspect-object-" + row.count)
        if (row.scrolls) {
            mouseWheel(scrollView, scrollView.width / 2, 30, 0, -120)
            tryVerify(function() { return scrollView.flickableItem.contentY > 0 })
        }
    }

    function test_inspectTabInTheDetailsMovesTheFocusToTheDialog() {
        var view = open(inspectUrl, {}, { inspectObjectList: inspectedObjects(1) })
        var details = findChild(view, "objectInformation")
        mouseClick(details)
        verify(details.activeFocus)
        keyClick(Qt.Key_Tab)
        verify(!details.activeFocus)
        verify(view.activeFocus, "the dialog root has the focus")
        keyClick(Qt.Key_Return)
        compare(view.controller.calls, ["okButtonClicked()"])
    }

    function test_inspectWithoutControllerDoesNothing() {
        var component = Qt.createComponent(inspectUrl)
        var view = createTemporaryObject(component, testCase)
        view.visible = true
        compare(findAll(view, "inspectObjectView").length, 0)
        verify(!view.smoothFiltering)
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Escape)
        mouseClick(findChild(view, "copyButton"))
        mouseClick(findChild(view, "closeButton"))
        verify(view.visible)
    }
}
