import QtQuick 2.5
import QtTest 1.2
import "qrc:/qmlcomponents"
import "PlayerInput.js" as PlayerInput

// The three-step rule-violation report, driven by keys and clicks as a player drives it, against
// a controller that records what the view asks of it.
TestCase {
    id: testCase
    name: "ReportViolationDialog"
    width: 1000
    height: 760
    when: windowShown
    visible: true

    Component {
        id: recordingController
        QtObject {
            property var calls: []
            property string dialogType: "name"
            property string reportedCharacterName: "Aldo"
            property string reportedStatement: ""
            property var ruleViolationReasons: ["Offensive Name", "Misleading Name", "Unsuitable Name"]
            property var descriptions: ["A name that offends.", "A name that misleads.", "A name unfit for the game."]
            property string selectedReportReasonName: ""
            property string selectedReportReasonDescription: ""
            function selectReportReason(index) {
                calls.push("selectReportReason(" + index + ")")
                if (index >= 0 && index < ruleViolationReasons.length) {
                    selectedReportReasonName = ruleViolationReasons[index]
                    selectedReportReasonDescription = descriptions[index]
                }
            }
            function submitReport(comment, translation) { calls.push("submitReport(" + comment + "|" + translation + ")") }
            function cancelReport() { calls.push("cancelReport()") }
        }
    }

    /// Made as the controller makes it: hidden, then the controller, then shown.
    function openReport(properties) {
        var component = Qt.createComponent("qrc:/qml/ReportViolationDialog.qml")
        compare(component.status, Component.Ready, component.errorString())
        var view = createTemporaryObject(component, testCase)
        if (properties !== null) {
            view.controller = createTemporaryObject(recordingController, testCase, properties || {})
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
    function clickRow(table, row) {
        PlayerInput.clickRow(testCase, table, row)
    }
    function typeText(text) {
        for (var i = 0; i < text.length; ++i) {
            keyClick(text[i])
        }
    }
    /// What the summary and step 2 show, by object name.
    function shown(view, names) {
        return names.filter(function(name) { return part(view, name).visible })
    }
    function screenshot(item, name) {
        if (screenshotFolder !== "") {
            waitForRendering(item)
            grabImage(item).save(screenshotFolder + "/" + name + ".png")
        }
    }

    function test_aReportGoesThroughItsThreeSteps_data() {
        return [
            { tag: "bot", kind: "Bot", statement: "", translation: "",
              header2: "Step 2 of 3: Add details about Aldo.",
              step2: ["commentTextArea"], summary: ["summaryName", "reportReasonSummaryText", "summaryComment"] },
            { tag: "name", kind: "Name", statement: "", translation: "Bobo",
              header2: "Step 2 of 3: Add details about Aldo.",
              step2: ["translationTextArea", "commentTextArea"],
              summary: ["summaryName", "reportReasonSummaryText", "summaryTranslation", "summaryComment"] },
            { tag: "statement", kind: "Statement", statement: "buy <b>gold</b> here", translation: "sell gold",
              header2: "Step 2 of 3: Add details about the statement.",
              step2: ["statementTextArea", "translationTextArea", "commentTextArea"],
              summary: ["summaryName", "reportReasonSummaryText", "summaryStatement", "summaryTranslation", "summaryComment"] }
        ]
    }
    function test_aReportGoesThroughItsThreeSteps(row) {
        var view = openReport({ dialogType: row.tag, reportedStatement: row.statement })
        var controller = view.controller
        var table = part(view, "ruleViolationTypeTable")
        var next = part(view, "nextButton")
        var header = part(view, "headerText")
        var hint = part(view, "selectReasonHint")
        var step2Names = ["statementTextArea", "translationTextArea", "commentTextArea"]
        var summaryNames = ["summaryName", "reportReasonSummaryText", "summaryStatement", "summaryTranslation", "summaryComment"]

        // Step 1: nothing moves on before a rule is chosen.
        compare(view.caption, "Rule Violation Report: " + row.kind)
        compare(header.text, "Step 1 of 3: Select the rule that was violated.")
        verify(table.activeFocus)
        verify(!next.enabled)
        verify(!part(view, "previousButton").visible)
        compare(hint.opacity, 1)
        verify(Qt.colorEqual(hint.color, VelmoStyle.textColors["Error"]))
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Enter)
        keyClick(Qt.Key_Tab)
        verify(table.activeFocus, "Tab stays in the rule table")
        compare(view.dialogStep, 1)
        compare(controller.calls, [])
        compare(PlayerInput.idsShown(view), [])
        screenshot(view, "report-" + row.tag + "-step1")

        clickRow(table, 0)
        compare(controller.calls, ["selectReportReason(0)"])
        compare(part(view, "ruleViolationTypeDescription").text, "A name that offends.")
        verify(next.enabled)
        compare(hint.opacity, 0)
        keyClick(Qt.Key_Down)
        compare(controller.calls, ["selectReportReason(0)", "selectReportReason(1)"])
        compare(part(view, "ruleViolationTypeDescription").text, "A name that misleads.")
        compare(part(view, "reportReasonSummaryText").text, "Misleading Name")

        // Return in the table activates the row, which moves on.
        keyClick(Qt.Key_Return)
        compare(view.dialogStep, 2)
        compare(header.text, row.header2)
        compare(shown(view, step2Names), row.step2)
        var comment = part(view, "commentTextArea")
        verify(comment.activeFocus)
        verify(!next.enabled)
        var counter = part(view, "commentCounter")
        compare(counter.text, "Please enter a comment.")
        verify(Qt.colorEqual(counter.color, VelmoStyle.textColors["Error"]))
        keyClick(Qt.Key_Space)
        compare(comment.text, "", "a first blank disappears")
        typeText("spam")
        keyClick(Qt.Key_Home)
        typeText("  ")
        compare(comment.text, "  spam")
        verify(next.enabled)
        compare(counter.text, "294 characters left")
        verify(Qt.colorEqual(counter.color, VelmoStyle.textColors["Dialog"]))

        // Tab moves between the comment and the translation, where there is one.
        keyClick(Qt.Key_Tab)
        if (row.translation !== "") {
            var translation = part(view, "translationTextArea")
            verify(translation.activeFocus)
            typeText(row.translation)
            compare(part(view, "translationCounter").text, (300 - row.translation.length) + " characters left")
            keyClick(Qt.Key_Tab)
        }
        verify(comment.activeFocus)
        if (row.statement !== "") {
            compare(part(view, "statementTextArea").text, row.statement)
            compare(part(view, "statementTextArea").textFormat, TextEdit.PlainText)
        }
        compare(PlayerInput.idsShown(view), [])
        screenshot(view, "report-" + row.tag + "-step2")

        PlayerInput.click(testCase, next)
        compare(view.dialogStep, 3)
        compare(header.text, "Step 3 of 3: Check your report (" + row.kind + ") and send it.")
        compare(shown(view, summaryNames), row.summary)
        verify(part(view, "sendButton").activeFocus)
        keyClick(Qt.Key_Tab)
        verify(part(view, "sendButton").activeFocus, "Tab stays on Send")
        verify(!next.visible)
        compare(part(view, "summaryName").text, "Aldo")
        compare(part(view, "reportReasonSummaryText").text, "Misleading Name")
        compare(part(view, "summaryComment").text, "  spam", "the summary shows the comment as typed")
        compare(part(view, "summaryStatement").text, row.statement)
        compare(part(view, "summaryTranslation").text, row.translation)
        compare(PlayerInput.idsShown(view), [])
        screenshot(view, "report-" + row.tag + "-step3")

        // Going back keeps the rule and everything typed.
        PlayerInput.click(testCase, part(view, "previousButton"))
        compare(view.dialogStep, 2)
        compare(comment.text, "  spam")
        verify(comment.activeFocus)
        PlayerInput.click(testCase, part(view, "previousButton"))
        compare(view.dialogStep, 1)
        verify(table.activeFocus)
        verify(table.selection.contains(1))
        verify(next.enabled)
        keyClick(Qt.Key_Return)
        compare(view.dialogStep, 2)
        PlayerInput.click(testCase, next)
        compare(view.dialogStep, 3)

        controller.calls = []
        keyClick(Qt.Key_Return)
        compare(controller.calls, ["submitReport(spam|" + row.translation + ")"])
    }

    function test_selectingAnotherRuleUpdatesDescriptionAndSummary() {
        var view = openReport({ dialogType: "bot" })
        var table = part(view, "ruleViolationTypeTable")
        clickRow(table, 2)
        compare(part(view, "ruleViolationTypeDescription").text, "A name unfit for the game.")
        compare(part(view, "reportReasonSummaryText").text, "Unsuitable Name")
        clickRow(table, 0)
        compare(part(view, "ruleViolationTypeDescription").text, "A name that offends.")
        compare(part(view, "reportReasonSummaryText").text, "Offensive Name")
        // A double click activates the row: the next step.
        mouseDoubleClickSequence(PlayerInput.rowItem(testCase, table, 0))
        compare(view.dialogStep, 2)
    }

    function test_escapeAndCancelCancelOnEveryStep_data() {
        return [ { tag: "step 1", step: 1 }, { tag: "step 2", step: 2 }, { tag: "step 3", step: 3 } ]
    }
    function test_escapeAndCancelCancelOnEveryStep(row) {
        var view = openReport({})
        clickRow(part(view, "ruleViolationTypeTable"), 0)
        if (row.step > 1) {
            PlayerInput.click(testCase, part(view, "nextButton"))
            typeText("x")
        }
        if (row.step > 2) {
            PlayerInput.click(testCase, part(view, "nextButton"))
        }
        compare(view.dialogStep, row.step)
        view.controller.calls = []
        keyClick(Qt.Key_Escape)
        PlayerInput.click(testCase, part(view, "cancelButton"))
        compare(view.controller.calls, ["cancelReport()", "cancelReport()"])
    }

    function test_bothTextsStopAtThreeHundredCharacters() {
        var view = openReport({ dialogType: "statement", reportedStatement: "hi" })
        clickRow(part(view, "ruleViolationTypeTable"), 0)
        PlayerInput.click(testCase, part(view, "nextButton"))
        var longText = new Array(300).join("a")
        var areas = [ { name: "commentTextArea", counter: "commentCounter" },
                      { name: "translationTextArea", counter: "translationCounter" } ]
        for (var i = 0; i < areas.length; ++i) {
            var area = part(view, areas[i].name)
            area.forceActiveFocus()
            area.text = longText
            area.cursorPosition = area.length
            compare(part(view, areas[i].counter).text, "1 characters left")
            typeText("bcd")
            compare(area.length, 300, areas[i].name)
            compare(area.text, longText + "b")
            compare(part(view, areas[i].counter).text, "0 characters left")
        }
    }

    function test_namesAndStatementsStayPlainText() {
        var view = openReport({ dialogType: "statement", reportedCharacterName: "<b>Aldo</b>",
                                reportedStatement: "<i>buy</i> &amp; sell" })
        clickRow(part(view, "ruleViolationTypeTable"), 0)
        PlayerInput.click(testCase, part(view, "nextButton"))
        typeText("x")
        PlayerInput.click(testCase, part(view, "nextButton"))
        compare(part(view, "summaryName").text, "<b>Aldo</b>")
        compare(part(view, "summaryStatement").text, "<i>buy</i> &amp; sell")
        compare(part(view, "summaryStatement").textFormat, TextEdit.PlainText)

        var name = openReport({ dialogType: "name", reportedCharacterName: "<b>Aldo</b>" })
        clickRow(part(name, "ruleViolationTypeTable"), 0)
        PlayerInput.click(testCase, part(name, "nextButton"))
        compare(part(name, "headerText").text, "Step 2 of 3: Add details about <b>Aldo</b>.")
        compare(part(name, "headerText").textFormat, Text.PlainText)
    }

    function test_withoutControllerItShowsAnEmptyBotReportThatDoesNothing() {
        var view = openReport(null)
        compare(view.caption, "Rule Violation Report: Bot")
        compare(part(view, "ruleViolationTypeTable").rowCount, 0)
        verify(!part(view, "nextButton").enabled)
        view.state = "STEP2"
        compare(part(view, "headerText").text, "Step 2 of 3: Add details about Unknown.")
        compare(shown(view, ["statementTextArea", "translationTextArea", "commentTextArea"]), ["commentTextArea"])
        view.state = "STEP3"
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Escape)
        PlayerInput.click(testCase, part(view, "sendButton"))
        PlayerInput.click(testCase, part(view, "cancelButton"))
        verify(view.visible)
    }
}
