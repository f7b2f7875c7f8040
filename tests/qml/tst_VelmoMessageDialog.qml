import QtQuick 2.5
import QtTest 1.2
import "qrc:/qmlcomponents"

// The message box as its controller fills it: width by the message, buttons and keys.
TestCase {
    id: testCase
    name: "VelmoMessageDialog"
    width: 1000
    height: 700
    when: windowShown
    visible: true

    Component {
        id: recordingController
        QtObject {
            property var calls: []
            function onDialogButtonClicked(identifier) { calls.push("button " + identifier) }
            function onDialogReturnKeyPressed() { calls.push("return") }
            function onDialogEscapeKeyPressed() { calls.push("escape") }
            function onDialogKeyPressed(key, modifiers) { calls.push("key " + key + " " + modifiers) }
        }
    }
    Component {
        id: measuringText
        Text {
            property bool bold: VelmoStyle.defaultTextFont.bold
            font.family: VelmoStyle.defaultTextFont.family
            font.pixelSize: VelmoStyle.defaultTextFont.pixelSize
            font.bold: bold
            renderType: VelmoStyle.textRenderingType
            textFormat: Text.PlainText
            wrapMode: Text.NoWrap
        }
    }

    /// The controller's writes after creating the view, in its order, then showing it.
    function showMessage(message, buttons, properties) {
        var component = Qt.createComponent("qrc:/qmlcomponents/VelmoMessageDialog.qml")
        var dialog = createTemporaryObject(component, testCase)
        var controller = createTemporaryObject(recordingController, testCase)
        dialog.controller = controller
        var settings = properties || {}
        dialog.textCentered = settings.textCentered || false
        dialog.useStyledText = settings.useStyledText || false
        dialog.caption = "Caption"
        dialog.message = message
        dialog.buttons = []
        dialog.buttons = buttons
        dialog.visible = true
        tryVerify(function() { return dialog.activeFocus })
        return dialog
    }
    function buttonsOf(dialog) {
        var row = findChild(dialog, "messageButtonRow")
        var found = []
        for (var i = 0; i < row.children.length; ++i) {
            if (row.children[i].objectName === "messageDialogButton") {
                found.push(row.children[i])
            }
        }
        return found
    }
    function oneLineWidth(text, properties) {
        return createTemporaryObject(measuringText, testCase, properties || { text: text }).contentWidth
    }

    function test_theWidthFollowsTheMessageOnOneLine() {
        var dialog = showMessage("Ok", [ { label: "Ok", identifier: 0 } ])
        compare(dialog.width, 300)
        compare(dialog.x, Math.floor(500 - 150))

        var medium = "The world is full"
        while (oneLineWidth(medium + " again") + 32 < 560) {
            medium += " again"
        }
        dialog.message = medium
        compare(dialog.width, Math.ceil(oneLineWidth(medium) + 32))
        verify(dialog.width > 300 && dialog.width < 600, dialog.width)
        compare(dialog.x, Math.floor(500 - dialog.width / 2))

        var longMessage = medium + medium + medium
        dialog.message = longMessage
        compare(dialog.width, 600)
        verify(findChild(dialog, "messageText").lineCount > 1)
    }

    function test_aSeparatorSitsAboveTheButtonsWhichKeepTheirOrder() {
        var dialog = showMessage("Leave the game?", [ { label: "Yes", identifier: 2 }, { label: "No", identifier: 3 } ])
        waitForRendering(dialog)
        var buttons = buttonsOf(dialog)
        compare(buttons.length, 2)
        compare([buttons[0].text, buttons[1].text], ["Yes", "No"])
        verify(buttons[0].x < buttons[1].x)
        var separator = findChild(dialog, "messageSeparator")
        var separatorBottom = separator.mapToItem(dialog, 0, separator.height).y
        verify(separatorBottom <= buttons[0].mapToItem(dialog, 0, 0).y)
        // The buttons sit at the right edge of the content.
        compare(Math.round(buttons[1].mapToItem(dialog, buttons[1].width, 0).x), dialog.width - 16)

        mouseClick(buttons[1])
        mouseClick(buttons[0])
        compare(dialog.controller.calls, ["button 3", "button 2"])
    }

    function test_keysReachTheController() {
        var dialog = showMessage("No buttons at all", [])
        compare(buttonsOf(dialog).length, 0)
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Enter)
        keyClick(Qt.Key_Escape)
        keyEventSender.click(testCase, Qt.Key_Cancel)
        keyClick(Qt.Key_E)
        keyClick(Qt.Key_Tab)
        verify(dialog.activeFocus)
        compare(dialog.controller.calls.slice(0, 5), ["return", "return", "escape", "escape", "key " + Qt.Key_E + " 0"])
    }

    function test_withoutControllerNothingIsCalled() {
        var dialog = showMessage("Gone", [ { label: "Ok", identifier: 0 } ])
        var controller = dialog.controller
        dialog.controller = null
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Escape)
        keyClick(Qt.Key_E)
        mouseClick(buttonsOf(dialog)[0])
        compare(controller.calls, [])
    }

    // Dialog texts are bold already: the styled message shows the word alone, the plain one
    // shows the tags around it.
    function test_styledTextRendersTagsOnlyWhenAsked_data() {
        return [
            { tag: "styled", styled: true, same: { text: "Bold", bold: true } },
            { tag: "plain", styled: false, same: { text: "<b>Bold</b>" } }
        ]
    }
    function test_styledTextRendersTagsOnlyWhenAsked(row) {
        var dialog = showMessage("<b>Bold</b>", [], { useStyledText: row.styled })
        var text = findChild(dialog, "messageText")
        compare(text.textFormat, row.styled ? Text.StyledText : Text.PlainText)
        compare(text.contentWidth, oneLineWidth("", row.same))
    }
}
