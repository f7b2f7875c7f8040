import QtQuick 2.5
import QtTest 1.2
import "qrc:/qmlcomponents"
import "PlayerInput.js" as PlayerInput

// The quest log's two pages, driven by keys and clicks, against a controller that records what
// it is asked and answers later, as the server does.
TestCase {
    id: testCase
    name: "QuestlogDialog"
    width: 1000
    height: 760
    when: windowShown
    visible: true

    Component {
        id: recordingController
        QtObject {
            property var calls: []
            property var questLines: [
                { questLineID: 7, questLineName: "<i>Ancient</i> Tomb", displayText: "<i>Ancient</i> Tomb (completed)" },
                { questLineID: 3, questLineName: "Mill", displayText: "Mill" },
                { questLineID: 9, questLineName: "Mine", displayText: "Mine" }
            ]
            property var selectedQuestLineParts: []
            function questLineDetailsRequest(id) {
                calls.push("questLineDetailsRequest(" + id + ")")
                selectedQuestLineParts = []
            }
            function closeButtonPressed() { calls.push("closeButtonPressed()") }
            /// The server's answer to the last request.
            function answer() {
                selectedQuestLineParts = [ { name: "Entrance", description: "Find the <b>entrance</b>." },
                                           { name: "Shaft", description: "Go down the shaft." } ]
            }
        }
    }

    /// Made as the controller makes it: hidden, then the controller, then shown.
    function openQuestLog(withController) {
        var component = Qt.createComponent("qrc:/qml/QuestlogDialog.qml")
        compare(component.status, Component.Ready, component.errorString())
        var view = createTemporaryObject(component, testCase)
        if (withController !== false) {
            view.controller = createTemporaryObject(recordingController, testCase)
        }
        view.visible = true
        waitForRendering(view)
        return view
    }
    function part(view, name) {
        var item = findChild(view, name)
        verify(item !== null, name)
        return item
    }
    function rowItem(table, row) {
        return PlayerInput.rowItem(testCase, table, row)
    }
    function clickRow(table, row) {
        PlayerInput.clickRow(testCase, table, row)
    }
    function screenshot(item, name) {
        if (screenshotFolder !== "") {
            waitForRendering(item)
            grabImage(item).save(screenshotFolder + "/" + name + ".png")
        }
    }

    function test_showOpensTheChosenLinesMissions() {
        var view = openQuestLog()
        var lines = part(view, "questLinesTable")
        var show = part(view, "showButton")
        var close = part(view, "closeButton")
        compare(view.caption, "Quest Log")
        verify(lines.activeFocus)
        verify(!show.enabled)
        compare(close.text, "Close")
        compare(PlayerInput.idsShown(view), [])
        screenshot(view, "quest-log-lines")

        clickRow(lines, 0)
        verify(show.enabled)
        PlayerInput.click(testCase, show)
        compare(view.controller.calls, ["questLineDetailsRequest(7)"])
        compare(view.state, "QUESTLINE")
        compare(view.caption, "Quest Line")
        compare(close.text, "Back")
        verify(!show.visible)
        verify(!lines.visible)
        // The bare name at once, as plain text; the missions only with the answer.
        var name = part(view, "questLineName")
        compare(name.text, "<i>Ancient</i> Tomb")
        compare(name.textFormat, Text.PlainText)
        var missions = part(view, "questFlagsTable")
        verify(missions.activeFocus)
        compare(missions.rowCount, 0)

        view.controller.answer()
        compare(missions.rowCount, 2)
        var description = part(view, "questFlagDescription")
        compare(description.text, "")
        clickRow(missions, 1)
        compare(description.text, "Go down the shaft.")
        keyClick(Qt.Key_Up)
        compare(description.text, "Find the <b>entrance</b>.")
        compare(description.textFormat, TextEdit.PlainText)
        compare(PlayerInput.idsShown(view), [])
        screenshot(view, "quest-log-missions")

        // Return on the missions page is the dialog's, and does nothing.
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Enter)
        compare(view.state, "QUESTLINE")
        compare(view.controller.calls, ["questLineDetailsRequest(7)"])
    }

    function test_backAndCloseByButtonAndEscape() {
        var view = openQuestLog()
        var lines = part(view, "questLinesTable")
        var close = part(view, "closeButton")
        clickRow(lines, 1)
        PlayerInput.click(testCase, part(view, "showButton"))
        keyClick(Qt.Key_Escape)
        compare(view.state, "")
        compare(view.caption, "Quest Log")
        verify(lines.activeFocus)
        verify(lines.selection.contains(1), "the list keeps its selection")
        PlayerInput.click(testCase, part(view, "showButton"))
        compare(view.state, "QUESTLINE")
        PlayerInput.click(testCase, close)
        compare(view.state, "")
        compare(view.controller.calls, ["questLineDetailsRequest(3)", "questLineDetailsRequest(3)"])

        view.controller.calls = []
        keyClick(Qt.Key_Escape)
        compare(view.controller.calls, ["closeButtonPressed()"])
        PlayerInput.click(testCase, close)
        compare(view.controller.calls, ["closeButtonPressed()", "closeButtonPressed()"])
    }

    function test_activatingARowOpensItsMissionsAMillisecondLater() {
        var view = openQuestLog()
        var lines = part(view, "questLinesTable")
        clickRow(lines, 2)
        keyClick(Qt.Key_Return)
        tryCompare(view, "state", "QUESTLINE")
        compare(view.controller.calls, ["questLineDetailsRequest(9)"])
        compare(part(view, "questLineName").text, "Mine")

        keyClick(Qt.Key_Escape)
        mouseDoubleClickSequence(rowItem(lines, 1))
        tryCompare(view, "state", "QUESTLINE")
        compare(view.controller.calls, ["questLineDetailsRequest(9)", "questLineDetailsRequest(3)"])

        // Two activations before the timer fires make one request, made from the timer.
        keyClick(Qt.Key_Escape)
        view.controller.calls = []
        lines.activated(0)
        lines.activated(0)
        compare(view.controller.calls, [])
        tryCompare(view, "state", "QUESTLINE")
        compare(view.controller.calls, ["questLineDetailsRequest(7)"])
    }

    function test_aCompletedLineIsListedWithItsCompletedText() {
        var view = openQuestLog()
        var lines = part(view, "questLinesTable")
        // Cells are no children of their rows: every shown cell text of the table.
        var texts = []
        function collect(item) {
            if (item.objectName === "cellText" && item.visible) {
                texts.push(item.text)
            }
            for (var i = 0; i < item.children.length; ++i) {
                collect(item.children[i])
            }
        }
        collect(lines)
        compare(texts.sort(), ["<i>Ancient</i> Tomb (completed)", "Mill", "Mine"])
    }

    function test_hiddenAndShownAgainItKeepsPageAndSelection() {
        var view = openQuestLog()
        clickRow(part(view, "questLinesTable"), 0)
        PlayerInput.click(testCase, part(view, "showButton"))
        view.controller.answer()
        var missions = part(view, "questFlagsTable")
        clickRow(missions, 1)
        view.visible = false
        view.visible = true
        compare(view.state, "QUESTLINE")
        verify(missions.visible)
        verify(missions.selection.contains(1))
        compare(part(view, "questFlagDescription").text, "Go down the shaft.")
        // Tab leaves the keys with the dialog: Escape still goes back.
        keyClick(Qt.Key_Tab)
        keyClick(Qt.Key_Escape)
        compare(view.state, "")
    }

    function test_withoutControllerNothingOpensOrCloses() {
        var view = openQuestLog(false)
        compare(part(view, "questLinesTable").rowCount, 0)
        view.requestQuestLineDetails(0)
        compare(view.state, "")
        keyClick(Qt.Key_Escape)
        PlayerInput.click(testCase, part(view, "closeButton"))
        verify(view.visible)
    }
}
