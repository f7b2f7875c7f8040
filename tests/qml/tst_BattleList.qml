import QtQuick 2.5
import QtTest 1.2
import "qrc:/qmlcomponents"

// The battle list view with a stand-in controller and rows: what the player sees of the rows,
// and what hovering, clicking and the filter row report to the controller.
TestCase {
    id: testCase
    name: "BattleList"
    width: 400
    height: 600
    when: windowShown
    visible: true

    Component {
        id: fakeController
        QtObject {
            property var gameWindowQuickItem: testCase
            property int parentSidebarId: 0
            property bool filterButtonsVisible: false
            property bool showPlayers: true
            property bool showNPCs: false
            property bool showMonsters: true
            property bool showNonSkulledPlayers: true
            property bool showPartyMembers: true
            property var calls: []
            function record(call) { calls = calls.concat([call]) }
            function onShowConfigurationMenu() { record("menu") }
            function onFilterButtonsVisibleClicked() { record("filters") }
            function onFilterButtonPlayersClicked() { record("players") }
            function onFilterButtonNPCsClicked() { record("npcs") }
            function onFilterButtonMonstersClicked() { record("monsters") }
            function onFilterButtonNonSkulledPlayersClicked() { record("nonSkulled") }
            function onFilterButtonPartyMembersClicked() { record("party") }
            function setCursorToResizeVertical(enabled) {}
        }
    }
    Component {
        id: fakeEntry
        QtObject {
            property int creatureID: 0
            property string creatureName: "Creature"
            property var creatureIcon: undefined
            property color creatureNameColor: "#c0c0c0"
            property real healthProgressbarPercent: 1
            property color healthProgressbarColor: "#00c000"
            property var frameColorsOuterToInner: []
            property var statusIcons: ["", "", "", "", ""]
            property int tutorialMarkerID: 0
        }
    }
    Component {
        id: entryComponent
        BattleListEntry { width: 160; height: 22 }
    }
    SignalSpy { id: hoverSpy; signalName: "currentlyHoveredCreatureChanged" }
    SignalSpy { id: clickSpy; signalName: "creatureClicked" }

    function createList(controller, count) {
        var component = Qt.createComponent("qrc:/qml/battlelist.qml")
        compare(component.status, Component.Ready, component.errorString())
        var view = createTemporaryObject(component, testCase, { width: 180 })
        view.widgetController = controller
        view.widgetHeight = 300
        var entries = []
        for (var i = 0; i < count; ++i) {
            entries.push(createTemporaryObject(fakeEntry, testCase, { creatureID: 100 + i, creatureName: "Creature " + i }))
        }
        view.battleListObjectsModel = entries
        var list = findChild(view, "creaturesList")
        tryCompare(list, "count", count)
        hoverSpy.target = view
        hoverSpy.clear()
        clickSpy.target = view
        clickSpy.clear()
        return view
    }
    /// The arguments of a spied signal as a plain list.
    function argumentsOf(spy, index) { return Array.prototype.slice.call(spy.signalArguments[index]) }
    function mouseArea(view) { return findChild(view, "creaturesListMouseArea") }
    /// The middle of row Index in the list's mouse area.
    function rowPoint(view, index) { return { x: 60, y: index * 22 + 11 } }

    function test_theFilterRowRaisesTheMinimumHeight() {
        var view = createList(null, 0)
        compare(view.minContentHeight, 38)
        compare(findChild(view, "filterButtons").visible, false)
        var controller = createTemporaryObject(fakeController, testCase)
        controller.filterButtonsVisible = true
        view.widgetController = controller
        var players = findChild(view, "filterButtonPlayers")
        tryCompare(findChild(view, "filterButtons"), "visible", true)
        verify(players.height > 0)
        compare(view.minContentHeight, 38 + players.height + findChild(view, "filterButtonsSeparator").height + 4)
    }

    function test_filterButtonsShowTheControllersStateAndSayWhatAClickDoes() {
        var controller = createTemporaryObject(fakeController, testCase, { filterButtonsVisible: true })
        var view = createList(controller, 0)
        var players = findChild(view, "filterButtonPlayers")
        var npcs = findChild(view, "filterButtonNPCs")
        tryCompare(players, "checked", true)
        compare(npcs.checked, false)
        compare(players.tooltipText, "Hide Players")
        compare(npcs.tooltipText, "Show NPCs")
        mouseClick(npcs)
        compare(controller.calls, ["npcs"])
        controller.showNPCs = true
        compare(npcs.tooltipText, "Hide NPCs")
    }

    function test_clicksReportTheRowsCreatureWithButtonAndModifiers() {
        var controller = createTemporaryObject(fakeController, testCase)
        var view = createList(controller, 3)
        var area = mouseArea(view)
        var row = rowPoint(view, 1)
        mouseClick(area, row.x, row.y, Qt.LeftButton, Qt.ShiftModifier)
        mouseClick(area, row.x, row.y, Qt.RightButton)
        compare(clickSpy.count, 2)
        compare(argumentsOf(clickSpy, 0), [101, Qt.LeftButton, Qt.ShiftModifier])
        compare(argumentsOf(clickSpy, 1), [101, Qt.RightButton, Qt.NoModifier])
        compare(controller.calls, [], "a right click on a row opens no sort menu")

        mouseClick(area, 60, 200, Qt.LeftButton)
        compare(clickSpy.count, 2, "below the rows there is no creature")
        compare(controller.calls, [])
        mouseClick(area, 60, 200, Qt.RightButton)
        compare(controller.calls, ["menu"])
        compare(clickSpy.count, 2)
    }

    function test_hoverIsReportedOncePerChangeAndZeroOnLeaving() {
        var view = createList(createTemporaryObject(fakeController, testCase), 3)
        var area = mouseArea(view)
        mouseMove(area, 60, 11)
        tryCompare(view, "currentlyHoveredCreatureID", 100, 1000)
        mouseMove(area, 62, 12)
        mouseMove(area, 60, 33)
        tryCompare(view, "currentlyHoveredCreatureID", 101, 1000)
        wait(120)
        compare(hoverSpy.count, 2, "one report per row")
        compare(argumentsOf(hoverSpy, 1), [101])
        mouseMove(area, 60, 200)
        tryCompare(view, "currentlyHoveredCreatureID", 0, 1000)
        mouseMove(testCase, 390, 590)
        wait(120)
        compare(hoverSpy.count, 3)
        compare(argumentsOf(hoverSpy, 2), [0])
    }

    function test_aCutNameShowsWholeAfterThePointerRests() {
        var view = createList(null, 2)
        view.battleListObjectsModel[1].creatureName = "A very long creature name that cannot fit"
        var area = mouseArea(view)
        var tooltip = findChild(view, "battleListTooltip")
        mouseMove(area, 60, 11)
        wait(700)
        compare(tooltip.tooltipVisible, false, "a name that fits needs no tooltip")
        mouseMove(area, 60, 33)
        tryCompare(tooltip, "tooltipVisible", true, 1500)
        compare(tooltip.text, "<html>A very long creature name that cannot fit</html>")
        mouseMove(area, 61, 34)
        compare(tooltip.tooltipVisible, false, "moving hides it at once")
        mouseMove(testCase, 390, 590)
    }

    function test_replacingTheModelKeepsTheScrollPosition() {
        var view = createList(null, 40)
        var list = findChild(view, "creaturesList")
        list.contentY = 150
        var entries = view.battleListObjectsModel.slice(0, 39)
        view.battleListObjectsModel = entries
        compare(list.contentY, 150)
        compare(list.count, 39)
    }

    function test_framesAreDrawnInsetByTheirPlaceOutermostFirst() {
        var entry = createTemporaryObject(entryComponent, testCase, { frameColorsOuterToInner: ["#ff0000", "#00ff00"] })
        var wrapper = findChild(entry, "iconWrapper")
        tryCompare(wrapper, "width", 20)
        var frames = []
        for (var i = 0; i < wrapper.children.length; ++i) {
            if (wrapper.children[i].objectName === "creatureFrame") {
                frames.push(wrapper.children[i])
            }
        }
        compare(frames.length, 2)
        compare(frames[0].x, 0)
        compare(frames[0].width, 20)
        compare(frames[0].border.color, "#ff0000")
        compare(frames[1].x, 1)
        compare(frames[1].width, 18)
        compare(frames[1].border.color, "#00ff00")
        entry.frameColorsOuterToInner = []
        for (i = 0; i < wrapper.children.length; ++i) {
            verify(wrapper.children[i].objectName !== "creatureFrame", "no colours, no frame")
        }
    }

    function test_withoutStatusIconsTheNameTakesTheFreeWidth() {
        var entry = createTemporaryObject(entryComponent, testCase, { statusIcons: ["", "", "", "", ""] })
        var name = findChild(entry, "creatureNameText")
        tryCompare(name, "width", 160 - 20 - 2)
        entry.statusIcons = ["image://creaturestateflags-playerkiller/3", "", "", "", ""]
        tryVerify(function() { return name.width < 160 - 20 - 2 })
    }

    function test_theHealthBarFillsItsShareOfTheInnerWidth() {
        var entry = createTemporaryObject(entryComponent, testCase, { healthProgressbarPercent: 0.5 })
        var bar = findChild(entry, "healthBar")
        tryVerify(function() { return bar.width > 100 })
        var inner = bar.width - 2
        var fill = bar.children[0].children[0]
        tryCompare(fill, "width", Math.floor(0.5 * inner + 0.5))
        entry.healthProgressbarPercent = 0
        compare(fill.width, 0)
        compare(bar.border.color, "#000000")
    }

    function test_aNameIsShownAsTheCharactersItIs() {
        var entry = createTemporaryObject(entryComponent, testCase, { creatureName: "<b>Ann</b> <img src=\"x.png\">" })
        var name = findChild(entry, "creatureNameText")
        compare(name.textFormat, Text.PlainText)
        compare(name.text, "<b>Ann</b> <img src=\"x.png\">")
        verify(name.implicitWidth > name.font.pixelSize * 10, "the tags are shown, not obeyed")
    }

    function test_aTutorialMarkerCoversItsRowWhileItHasAnId() {
        var entry = createTemporaryObject(entryComponent, testCase)
        var loader = findChild(entry, "tutorialMarkerLoader")
        compare(loader.item, null)
        entry.tutorialMarkerID = 3
        verify(loader.item !== null)
        compare(loader.item.markerID, 3)
        entry.tutorialMarkerID = 0
        compare(loader.item, null)
    }
}
