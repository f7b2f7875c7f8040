import QtQuick 2.5
import QtTest 1.2
import "qrc:/qmlcomponents"

// The session-dump list and the mass login widget with a stand-in controller: entry colours
// under the mouse and when chosen, the order of marking and telling, the combat switch and the
// captions, and what shows without a model or a controller.
TestCase {
    id: testCase
    name: "SessiondumpWidgets"
    width: 400
    height: 500
    when: windowShown
    visible: true

    Component {
        id: fakeController
        QtObject {
            property var gameWindowQuickItem: testCase
            property int parentSidebarId: 0
            property int numberOfSessions: 0
            property bool combatSimulationActive: false
            property var chosen: []
            property var combatWrites: []
            // What the list showed as current when it was told.
            property var currentWhenTold: []
            property var list: null
            function setNewSessiondumpIndex(index) {
                chosen.push(index)
                currentWhenTold.push(list ? list.currentIndex : -2)
            }
            onCombatSimulationActiveChanged: combatWrites.push(combatSimulationActive)
            function setCursorToResizeVertical(enabled) {}
        }
    }

    function createWidget(url, properties) {
        var component = Qt.createComponent(url)
        compare(component.status, Component.Ready, component.errorString())
        var view = createTemporaryObject(component, testCase, properties)
        view.width = 180
        // As tall as a sidebar makes it, so that every entry stands in the list.
        view.widgetHeight = 300
        return view
    }
    function entries(view) {
        var list = findChild(view, "sessiondumpList")
        var found = []
        for (var i = 0; i < list.contentItem.children.length; ++i) {
            var child = list.contentItem.children[i]
            if (child.objectName === "sessiondumpEntry") {
                found.push(child)
            }
        }
        found.sort(function(a, b) { return a.y - b.y })
        return found
    }
    function views() {
        return [ { tag: "session dumps", url: "qrc:/qml/sessiondumplist.qml" },
                 { tag: "mass login", url: "qrc:/qml/massloginwidget.qml" } ]
    }

    function test_entriesAreRedWhenChosenAndTranslucentUnderTheMouse_data() { return views() }
    function test_entriesAreRedWhenChosenAndTranslucentUnderTheMouse(row) {
        var controller = createTemporaryObject(fakeController, testCase)
        var view = createWidget(row.url, { sessiondumpListDataModel: ["a.dmp", "b.dmp", "c.dmp"] })
        view.widgetController = controller
        controller.list = findChild(view, "sessiondumpList")
        tryVerify(function() { return entries(view).length === 3 && entries(view)[2].width > 0 })
        var rows = entries(view)
        // The list starts on its first entry.
        compare(String(rows[1].color), "#00000000")
        mouseMove(rows[1], 5, 5)
        tryCompare(rows[1], "color", "#55aa0000")
        mouseClick(rows[1], 5, 5)
        tryCompare(rows[1], "color", "#ff0000")
        compare(String(rows[0].color), "#00000000")
        mouseMove(rows[2], 5, 5)
        tryCompare(rows[2], "color", "#55aa0000")
        compare(String(rows[1].color), "#ff0000")
        mouseMove(rows[1], 5, 5)
        compare(String(rows[1].color), "#ff0000")
        // Again on the same entry: the controller hears every click, after the list moved.
        mouseClick(rows[2], 5, 5)
        mouseClick(rows[2], 5, 5)
        compare(controller.chosen, [1, 2, 2])
        compare(controller.currentWhenTold, [1, 2, 2])
    }

    function test_withoutAControllerTheHighlightStillMoves_data() { return views() }
    function test_withoutAControllerTheHighlightStillMoves(row) {
        var view = createWidget(row.url, { sessiondumpListDataModel: ["a.dmp", "b.dmp"] })
        tryVerify(function() { return entries(view).length === 2 && entries(view)[1].width > 0 })
        mouseClick(entries(view)[1], 5, 5)
        compare(findChild(view, "sessiondumpList").currentIndex, 1)
        compare(String(entries(view)[1].color), "#ff0000")
    }

    function test_withoutAModelOnlyTheFrameShows_data() { return views() }
    function test_withoutAModelOnlyTheFrameShows(row) {
        var view = createWidget(row.url, {})
        compare(findChild(view, "sessiondumpList").count, 0)
        compare(entries(view).length, 0)
        compare(findChild(view, "combatSimulationActiveButton") !== null, row.url.indexOf("masslogin") >= 0)
    }

    function test_captionsAreUntranslatedAndCountTheSessions() {
        var list = createWidget("qrc:/qml/sessiondumplist.qml", {})
        compare(list.caption, "Sessiondumps")
        var massLogin = createWidget("qrc:/qml/massloginwidget.qml", {})
        compare(massLogin.caption, "Mass Login (0)")
        var controller = createTemporaryObject(fakeController, testCase, { numberOfSessions: 12 })
        massLogin.widgetController = controller
        compare(massLogin.caption, "Mass Login (12)")
    }

    function test_theCombatSwitchStartsOffAndWritesEachNewState() {
        var controller = createTemporaryObject(fakeController, testCase)
        var view = createWidget("qrc:/qml/massloginwidget.qml", { sessiondumpListDataModel: [] })
        var button = findChild(view, "combatSimulationActiveButton")
        verify(!button.checked)
        // Without a controller a click writes nothing and breaks nothing.
        mouseClick(button)
        verify(button.checked)
        mouseClick(button)
        view.widgetController = controller
        for (var i = 0; i < 3; ++i) {
            mouseClick(button)
        }
        compare(controller.combatWrites, [true, false, true])
    }
}
