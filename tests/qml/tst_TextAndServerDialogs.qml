import QtQuick 2.5
import QtTest 1.2
import "qrc:/qmlcomponents"

// The edit-text dialog and the server's dialog as a player uses them: typed keys, clicks on the
// buttons and rows, and what each asks of its controller.
TestCase {
    id: testCase
    name: "TextAndServerDialogs"
    width: 1000
    height: 760
    when: windowShown
    visible: true

    /// Reads like both controllers and records every call.
    Component {
        id: recordingController
        QtObject {
            property var calls: []
            function record(name, args) {
                var texts = []
                for (var i = 0; i < args.length; ++i) {
                    texts.push(JSON.stringify(args[i]))
                }
                calls.push(name + "(" + texts.join(",") + ")")
            }
            property var modelData: null
            property string dialogTitle: "Ferry"
            property string dialogText: "Where to?"
            property var selectionList: ["North", "South", "East"]
            property var answerButtons: ["Stay", "Go", "Later"]
            property int defaultEnterButtonIndex: 1
            property int defaultEscapeButtonIndex: 2
            function submitNewText() { record("submitNewText", arguments) }
            function abortEditing() { record("abortEditing", arguments) }
            function answerButtonClicked() { record("answerButtonClicked", arguments) }
        }
    }

    function textModel(editable, description, text) {
        return { dialogCaption: "Letter", editDescription: description, editText: text, textIsEditable: editable,
                 maximumEditTextLength: 100, hasDisplaySprite: false, displaySprite: null }
    }

    /// Made as a controller makes it: hidden, then the controller, then shown.
    function show(url, controllerProperties) {
        var component = Qt.createComponent(url)
        compare(component.status, Component.Ready, component.errorString())
        var view = createTemporaryObject(component, testCase)
        var controller = null
        if (controllerProperties !== null) {
            controller = createTemporaryObject(recordingController, testCase, controllerProperties)
            view.controller = controller
        }
        view.visible = true
        waitForRendering(view)
        return { view: view, controller: controller }
    }
    /// Keys as the platform delivers them; the test library cannot type the cancel key.
    function press(key) {
        if (key === Qt.Key_Cancel) {
            keyEventSender.click(testCase, key)
        } else {
            keyClick(key)
        }
    }
    function callsOf(shown) {
        return shown.controller ? shown.controller.calls : []
    }
    function screenshot(item, name) {
        if (screenshotFolder !== "") {
            waitForRendering(item)
            grabImage(item).save(screenshotFolder + "/" + name + ".png")
        }
    }
    function child(view, name) {
        var found = findChild(view, name)
        verify(found !== null, name)
        return found
    }

    function test_editableTextIsWrittenAndConfirmedWhole() {
        var shown = show("qrc:/qml/EditTextDialog.qml", { modelData: textModel(true, "Enter new text:", "Dear") })
        var area = child(shown.view, "editTextArea")
        tryVerify(function() { return area.cursorPosition === 4 }, 1000, "the cursor waits at the end")
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Enter)
        keyClick(Qt.Key_Y)
        compare(area.text, "Dear\n\ny")
        compare(callsOf(shown), [], "Return and Enter in the text write line breaks")
        verify(area.activeFocus)
        keyClick(Qt.Key_Tab)
        verify(area.activeFocus, "Tab keeps the focus in the text")
        shown.controller.calls = []
        compare(child(shown.view, "confirmButton").text, qsTrId("ok"))
        compare(child(shown.view, "cancelButton").text, qsTrId("cancel"))
        mouseClick(child(shown.view, "confirmButton"))
        compare(callsOf(shown), ["submitNewText(\"Dear\\n\\ny\")"])
        screenshot(shown.view, "edit-text-editable")
    }

    function test_cancelEscapeAndTheCancelKeyAbortOnce_data() {
        return [
            { tag: "editable, cancel button", editable: true, click: true },
            { tag: "editable, Escape", editable: true, key: Qt.Key_Escape },
            { tag: "editable, cancel key", editable: true, key: Qt.Key_Cancel },
            { tag: "read-only, its one button", editable: false, click: true },
            { tag: "read-only, Escape", editable: false, key: Qt.Key_Escape },
            { tag: "read-only, cancel key", editable: false, key: Qt.Key_Cancel }
        ]
    }
    function test_cancelEscapeAndTheCancelKeyAbortOnce(row) {
        var shown = show("qrc:/qml/EditTextDialog.qml", { modelData: textModel(row.editable, "", "Signed") })
        if (row.click) {
            mouseClick(child(shown.view, "cancelButton"))
        } else {
            press(row.key)
        }
        compare(callsOf(shown), ["abortEditing()"])
    }

    function test_readOnlyTextHasOneOkButtonAndIgnoresReturn() {
        var shown = show("qrc:/qml/EditTextDialog.qml", { modelData: textModel(false, "Last written by Olaf", "Signed") })
        var area = child(shown.view, "editTextArea")
        verify(area.readOnly)
        verify(!child(shown.view, "confirmButton").visible)
        compare(child(shown.view, "cancelButton").text, qsTrId("ok"))
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Enter)
        compare(area.text, "Signed")
        verify(!area.cursorMovedToEnd, "only an editable text has its cursor put at the end")
        compare(callsOf(shown), [])
        screenshot(shown.view, "edit-text-read-only")
    }

    function test_pictureRowFollowsTheDescription() {
        var withDescription = show("qrc:/qml/EditTextDialog.qml", { modelData: textModel(true, "One name per line.", "") })
        verify(child(withDescription.view, "descriptionRow").visible)
        var logo = child(withDescription.view, "editListLogo")
        verify(logo.visible, "no object picture: the list logo stands in")
        compare(logo.status, Image.Ready, "the logo is in the graphics pack")
        verify(logo.width > 0)
        verify(!child(withDescription.view, "appearanceInstanceViewer").visible)

        var withoutDescription = show("qrc:/qml/EditTextDialog.qml", { modelData: textModel(true, "", "") })
        verify(!child(withoutDescription.view, "descriptionRow").visible)
        // Nested layouts may settle a frame after the first one is drawn, later on a busy machine.
        tryVerify(function() {
            return child(withoutDescription.view, "editTextArea").height
                   > child(withDescription.view, "editTextArea").height
        }, 5000, "the text takes the room of a hidden row")
        compare(withDescription.view.height, withoutDescription.view.height, "the content is 265 pixels high either way")
    }

    function test_cursorGoesToTheEndOnlyOnce() {
        var shown = show("qrc:/qml/EditTextDialog.qml", { modelData: textModel(true, "", "first\nsecond") })
        var area = child(shown.view, "editTextArea")
        tryVerify(function() { return area.cursorPosition === 12 }, 1000)
        keyClick(Qt.Key_Home)
        compare(area.cursorPosition, 6)
        child(shown.view, "cancelButton").forceActiveFocus()
        verify(!area.activeFocus)
        area.forceActiveFocus()
        wait(0)
        waitForRendering(shown.view)
        compare(area.cursorPosition, 6, "the player's place stays")
        verify(area.cursorMovedToEnd)
    }

    function test_longTextIsCutToTheLimit() {
        var model = textModel(true, "", "abcdefghij")
        model.maximumEditTextLength = 4
        var shown = show("qrc:/qml/EditTextDialog.qml", { modelData: model })
        var area = child(shown.view, "editTextArea")
        compare(area.text, "abcd")
        keyClick(Qt.Key_Z)
        compare(area.text, "abcd", "typing stops at the limit")
    }

    function test_editTextWithoutControllerIsAnEmptyEditableDialogThatCallsNothing() {
        var shown = show("qrc:/qml/EditTextDialog.qml", null)
        compare(shown.view.caption, qsTrId("edit_text_caption"))
        verify(qsTrId("edit_text_caption") !== "edit_text_caption", "the caption has an English text")
        verify(!child(shown.view, "descriptionRow").visible)
        var area = child(shown.view, "editTextArea")
        compare(area.text, "")
        verify(!area.readOnly)
        compare(area.maximumLength, -1)
        compare(child(shown.view, "confirmButton").text, qsTrId("ok"))
        verify(child(shown.view, "confirmButton").visible)
        compare(child(shown.view, "cancelButton").text, qsTrId("cancel"))
        mouseClick(child(shown.view, "confirmButton"))
        mouseClick(child(shown.view, "cancelButton"))
        keyClick(Qt.Key_Escape)
        shown.view.onReturnPressedFunction()
        verify(shown.view.visible, "nothing closes a dialog but its controller")
    }

    // The server dialog.

    function test_serverDialogAnswersWithTheSelectedChoice_data() {
        return [
            { tag: "Return: the preselected first choice", keys: [Qt.Key_Return], calls: ["answerButtonClicked(1,0)"] },
            { tag: "Enter", keys: [Qt.Key_Enter], calls: ["answerButtonClicked(1,0)"] },
            { tag: "Down, Return", keys: [Qt.Key_Down, Qt.Key_Return], calls: ["answerButtonClicked(1,1)"] },
            { tag: "Escape", keys: [Qt.Key_Down, Qt.Key_Down, Qt.Key_Escape], calls: ["answerButtonClicked(2,2)"] },
            { tag: "cancel key", keys: [Qt.Key_Cancel], calls: ["answerButtonClicked(2,0)"] },
            { tag: "Tab leaves the keys to the dialog", keys: [Qt.Key_Tab, Qt.Key_Escape],
              calls: ["answerButtonClicked(2,0)"] },
            { tag: "double click on the third choice", doubleClickRow: 2, calls: ["answerButtonClicked(1,2)"] },
            { tag: "first button", clickButton: 0, calls: ["answerButtonClicked(0,0)"] },
            { tag: "third button", clickButton: 2, calls: ["answerButtonClicked(2,0)"] }
        ]
    }
    function test_serverDialogAnswersWithTheSelectedChoice(row) {
        var shown = show("qrc:/qml/ServerModalDialog.qml", {})
        var table = child(shown.view, "selectionTable")
        verify(table.visible)
        compare(table.currentRow, 0)
        compare(table.selection.count, 1)
        var keys = row.keys || []
        for (var i = 0; i < keys.length; ++i) {
            press(keys[i])
        }
        if (row.doubleClickRow !== undefined) {
            mouseDoubleClickSequence(table, 30, 1 + table.lineHeight * row.doubleClickRow + table.lineHeight / 2)
        }
        if (row.clickButton !== undefined) {
            mouseClick(buttonsOf(shown.view)[row.clickButton])
        }
        compare(callsOf(shown), row.calls)
        verify(shown.view.visible, "the view waits for its controller to close it")
    }

    // The keys hand the server's values on as they came, even one that is no button's position
    // (the controller answers the no-button id for it): a keyboard player always has a way out.
    function test_aDefaultThatIsNoButtonStillAnswers() {
        var shown = show("qrc:/qml/ServerModalDialog.qml", { defaultEnterButtonIndex: 200, defaultEscapeButtonIndex: 255 })
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Escape)
        mouseDoubleClickSequence(child(shown.view, "selectionTable"), 30, 9)
        compare(callsOf(shown), ["answerButtonClicked(200,0)", "answerButtonClicked(255,0)", "answerButtonClicked(200,0)"])
    }

    function buttonsOf(view) {
        var row = child(view, "answerButtonRow")
        var buttons = []
        for (var i = 0; i < row.children.length; ++i) {
            if (row.children[i].text !== undefined) {
                buttons.push(row.children[i])
            }
        }
        return buttons
    }

    function test_serverTextsAreShownAsSent() {
        var shown = show("qrc:/qml/ServerModalDialog.qml",
                         { dialogTitle: "<i>Ferry</i>", dialogText: "Pay <b>5</b> gold?", selectionList: ["ok", "<u>x</u>"],
                           answerButtons: ["cancel", "<b>Go</b>"] })
        compare(shown.view.caption, "<i>Ferry</i>")
        compare(child(shown.view, "dialogText").text, "Pay <b>5</b> gold?")
        compare(child(shown.view, "dialogText").textFormat, Text.PlainText)
        var buttons = buttonsOf(shown.view)
        compare(buttons.length, 2)
        compare(buttons[0].text, "cancel", "a server's word is not a text id")
        compare(buttons[1].text, "<b>Go</b>")
        compare(findChild(buttons[1], "buttonLabel").textFormat, Text.PlainText)
        var cells = []
        collectCells(child(shown.view, "selectionTable"), cells)
        verify(cells.indexOf("ok") >= 0 && cells.indexOf("<u>x</u>") >= 0, JSON.stringify(cells))
        screenshot(shown.view, "server-dialog-markup")
    }
    function collectCells(item, cells) {
        if (item.objectName === "cellText") {
            compare(item.textFormat, Text.PlainText)
            cells.push(item.text)
        }
        for (var i = 0; i < item.children.length; ++i) {
            collectCells(item.children[i], cells)
        }
    }

    function test_choiceTableHeightFollowsTheNumberOfChoices_data() {
        return [
            { tag: "none", count: 0, visible: false },
            { tag: "one", count: 1, visible: true, height: 50 },
            { tag: "three", count: 3, visible: true, height: 50 },
            { tag: "seven", count: 7, visible: true, height: 114 },
            { tag: "ten", count: 10, visible: true, height: 162 },
            { tag: "twelve", count: 12, visible: true, height: 162 }
        ]
    }
    function test_choiceTableHeightFollowsTheNumberOfChoices(row) {
        var choices = []
        for (var i = 0; i < row.count; ++i) {
            choices.push("Choice " + (i + 1))
        }
        var shown = show("qrc:/qml/ServerModalDialog.qml", { selectionList: choices })
        var table = child(shown.view, "selectionTable")
        compare(table.visible, row.visible)
        if (row.visible) {
            compare(table.height, row.height)
            compare(table.currentRow, 0, "the first choice is preselected")
        }
        screenshot(shown.view, "server-dialog-" + row.count + "-choices")
        keyClick(Qt.Key_Return)
        compare(callsOf(shown), ["answerButtonClicked(1," + (row.count > 0 ? 0 : -1) + ")"])
    }

    function test_serverDialogWithoutControllerShowsUnknownAndSendsNothing() {
        var shown = show("qrc:/qml/ServerModalDialog.qml", null)
        compare(shown.view.caption, qsTrId("dummy_unknown"))
        verify(qsTrId("dummy_unknown") !== "dummy_unknown")
        compare(child(shown.view, "dialogText").text, qsTrId("dummy_unknown"))
        verify(!child(shown.view, "selectionTable").visible)
        compare(buttonsOf(shown.view).length, 0)
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Escape)
        shown.view.answerDialog(0)
        verify(shown.view.visible)
    }
}
