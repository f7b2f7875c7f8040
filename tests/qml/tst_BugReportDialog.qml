import QtQuick 2.5
import QtTest 1.2
import "qrc:/qmlcomponents"
import "PlayerInput.js" as PlayerInput

// The bug report: the kind table with its preselection, the comment and its limit, and what
// Send, Return, Escape and Tab do, against a controller that records what it is asked.
TestCase {
    id: testCase
    name: "BugReportDialog"
    width: 1000
    height: 760
    when: windowShown
    visible: true

    Component {
        id: recordingController
        QtObject {
            property var calls: []
            property var classifications: ["Map", "Typo", "Technical", "Other"]
            property int preselectedClassificationIndex: 3
            function requestSendBugReport(index, comment) { calls.push("requestSendBugReport(" + index + "|" + comment + ")") }
            function requestClose() { calls.push("requestClose()") }
        }
    }

    /// Made as the controller makes it: hidden, then the controller, then shown.
    function openReport(properties) {
        var component = Qt.createComponent("qrc:/qml/BugReportDialog.qml")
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
    function typeText(text) {
        for (var i = 0; i < text.length; ++i) {
            keyClick(text[i])
        }
    }

    function test_onlyAValidKindIsPreselectedAndScrolledIntoView_data() {
        return [
            { tag: "map", index: 0, selected: [0] },
            { tag: "other, below the visible rows", index: 3, selected: [3] },
            { tag: "none", index: -1, selected: [] },
            { tag: "beyond the list", index: 4, selected: [] }
        ]
    }
    function test_onlyAValidKindIsPreselectedAndScrolledIntoView(row) {
        var view = openReport({ preselectedClassificationIndex: row.index })
        var table = part(view, "classificationTable")
        compare(table.rowCount, 4)
        compare(PlayerInput.idsShown(view), [])
        compare(PlayerInput.selectedRows(table), row.selected)
        if (row.selected.length > 0) {
            var list = table.__listView
            var rowItem = PlayerInput.rowItem(testCase, table, row.index)
            verify(rowItem.y >= list.contentY && rowItem.y + rowItem.height <= list.contentY + list.height,
                   "row at " + rowItem.y + " in " + list.contentY + "+" + list.height)
        }
        if (row.index === 3 && screenshotFolder !== "") {
            waitForRendering(view)
            grabImage(view).save(screenshotFolder + "/bug-report.png")
        }
    }

    function test_sendGoesOnlyWithACommentAndAKind() {
        var view = openReport({ preselectedClassificationIndex: 1 })
        var comment = part(view, "commentTextArea")
        var send = part(view, "sendButton")
        verify(comment.activeFocus)
        verify(!send.enabled)
        PlayerInput.click(testCase, send)
        compare(view.controller.calls, [])

        // Blanks alone are a comment, and go as typed.
        typeText("  ")
        verify(send.enabled)
        PlayerInput.click(testCase, send)
        compare(view.controller.calls, ["requestSendBugReport(1|  )"])

        // The player's own choice of kind counts.
        var table = part(view, "classificationTable")
        PlayerInput.clickRow(testCase, table, 0)
        PlayerInput.click(testCase, send)
        compare(view.controller.calls, ["requestSendBugReport(1|  )", "requestSendBugReport(0|  )"])

        // With no kind nothing goes, and the dialog stays.
        table.selection.clear()
        PlayerInput.click(testCase, send)
        compare(view.controller.calls.length, 2)
        verify(view.visible)
    }

    function test_returnSendsOnlyWhenSendIsEnabledAndEscapeCancels() {
        var view = openReport({ preselectedClassificationIndex: 2 })
        var table = part(view, "classificationTable")
        keyClick(Qt.Key_Tab)
        verify(table.activeFocus)
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Enter)
        compare(view.controller.calls, [])
        keyClick(Qt.Key_Tab)
        var comment = part(view, "commentTextArea")
        verify(comment.activeFocus)
        typeText("lag")
        keyClick(Qt.Key_Tab)
        verify(table.activeFocus)
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Return)
        compare(view.controller.calls, ["requestSendBugReport(1|lag)"])
        keyClick(Qt.Key_Enter)
        compare(view.controller.calls, ["requestSendBugReport(1|lag)", "requestSendBugReport(1|lag)"])

        view.controller.calls = []
        keyClick(Qt.Key_Escape)
        PlayerInput.click(testCase, part(view, "cancelButton"))
        compare(view.controller.calls, ["requestClose()", "requestClose()"])
    }

    function test_theCommentStopsAt1024Characters() {
        var view = openReport({})
        var comment = part(view, "commentTextArea")
        comment.text = new Array(1024).join("a")
        comment.cursorPosition = comment.length
        typeText("bc")
        compare(comment.length, 1024)
        compare(comment.text.charAt(1023), "b")
    }

    function test_withoutControllerNothingIsListedOrSent() {
        var view = openReport(null)
        compare(part(view, "classificationTable").rowCount, 0)
        typeText("x")
        keyClick(Qt.Key_Tab)
        keyClick(Qt.Key_Return)
        PlayerInput.click(testCase, part(view, "sendButton"))
        keyClick(Qt.Key_Escape)
        PlayerInput.click(testCase, part(view, "cancelButton"))
        verify(view.visible)
    }
}
