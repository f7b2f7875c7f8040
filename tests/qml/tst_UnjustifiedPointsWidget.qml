import QtQuick 2.5
import QtTest 1.2
import "qrc:/qmlcomponents"

// The unjustified points widget and its two components, with a stand-in controller: the bars'
// colours and fills, the texts for one and for more, and what shows without a controller.
TestCase {
    id: testCase
    name: "UnjustifiedPointsWidget"
    width: 400
    height: 300
    when: windowShown
    visible: true

    Component {
        id: fakeController
        QtObject {
            property var gameWindowQuickItem: testCase
            property int parentSidebarId: 0
            property real progressDay: 0.37
            property int fullKillsToNextSkullDay: 1
            property real progressWeek: 0.5
            property int fullKillsToNextSkullWeek: 2
            property real progressMonth: 0.9
            property int fullKillsToNextSkullMonth: 0
            property int skullDuration: 0
            property int openPvpSituationCount: 2
            property string currentSkullSource: ""
            property string nextSkullSource: "image://creaturestateflags-playerkiller/3"
            function setCursorToResizeVertical(enabled) {}
        }
    }
    Component {
        id: barComponent
        VelmoUnjustifiedPointsProgressBar {}
    }

    function createWidget(controller) {
        var component = Qt.createComponent("qrc:/qml/unjustifiedpointswidget.qml")
        compare(component.status, Component.Ready, component.errorString())
        var view = createTemporaryObject(component, testCase, { width: 180 })
        view.widgetController = controller
        return view
    }
    function texture(bar) { return findChild(bar, "progressBarTexture") }

    function test_theBarsColourTellsTheKillsLeft_data() {
        return [
            { tag: "three", kills: 3, colour: "green" },
            { tag: "many", kills: 9, colour: "green" },
            { tag: "two", kills: 2, colour: "yellow" },
            { tag: "one", kills: 1, colour: "red" },
            { tag: "none", kills: 0, colour: "red" }
        ]
    }
    function test_theBarsColourTellsTheKillsLeft(row) {
        var bar = createTemporaryObject(barComponent, testCase, { killsToNextSkull: row.kills })
        compare(texture(bar).barColor, row.colour)
        compare(String(texture(bar).source), "qrc:/images/skin/classic/unjustified-points-bar-texture-" + row.colour + ".png")
        tryCompare(texture(bar), "status", Image.Ready)
    }

    function test_theFillIsAShareOfTheWholeFrameRoundedDown() {
        var bar = createTemporaryObject(barComponent, testCase, { width: 50, fillPercentage: 0.33 })
        var fill = findChild(bar, "progressBarFill")
        compare(fill.width, 16)
        compare(fill.x, 1)
        bar.fillPercentage = 0
        compare(fill.width, 0)
    }

    function test_periodTooltipsAreSingularOnlyForOneKill() {
        var controller = createTemporaryObject(fakeController, testCase)
        var view = createWidget(controller)
        compare(findChild(view, "dayTooltip").text, "1 more unjustified kill in the last 24 hours gives you the next skull")
        compare(findChild(view, "weekTooltip").text, "2 more unjustified kills in the last 7 days give you the next skull")
        compare(findChild(view, "monthTooltip").text, "0 more unjustified kills in the last 30 days give you the next skull")
        compare(texture(findChild(findChild(view, "dayTooltip"), "progressBar")).barColor, "red")
        compare(texture(findChild(findChild(view, "weekTooltip"), "progressBar")).barColor, "yellow")
    }

    function test_theSkullDurationKeepsItsPlaceWhenThereIsNone_data() {
        return [
            { tag: "none", days: 0, opacity: 0, text: "0 day left", tooltip: false },
            { tag: "one", days: 1, opacity: 1, text: "1 day left", tooltip: true },
            { tag: "two", days: 2, opacity: 1, text: "2 days left", tooltip: true }
        ]
    }
    function test_theSkullDurationKeepsItsPlaceWhenThereIsNone(row) {
        var controller = createTemporaryObject(fakeController, testCase, { skullDuration: row.days })
        var view = createWidget(controller)
        var duration = findChild(view, "skullDurationText")
        compare(duration.opacity, row.opacity)
        compare(duration.text, row.text)
        compare(findChild(view, "skullDurationTooltip").enabled, row.tooltip)
        verify(duration.height > 0, "it keeps its height")
    }

    function test_theCurrentSkullAndItsTooltip() {
        var controller = createTemporaryObject(fakeController, testCase)
        var view = createWidget(controller)
        var current = findChild(view, "currentSkull")
        compare(String(findChild(current, "skull").source), "")
        compare(findChild(view, "currentSkullTooltip").text, "You bear no skull")
        controller.currentSkullSource = "image://creaturestateflags-playerkiller/3"
        compare(String(findChild(current, "skull").source), "image://creaturestateflags-playerkiller/3")
        compare(findChild(view, "currentSkullTooltip").text, "The skull you bear")
        compare(findChild(view, "openPvpSituationsText").text, "Open PvP: 2")
        if (screenshotFolder !== "") {
            controller.skullDuration = 3
            view.widgetHeight = view.minHeight
            waitForRendering(view)
            grabImage(view).save(screenshotFolder + "/unjustified-points-with-skull.png")
        }
    }

    function test_withoutAControllerItShowsEmptyBarsAndTheRedSkull() {
        var view = createWidget(null)
        compare(findChild(view, "openPvpSituationsText").text, "Open PvP: 0")
        compare(String(findChild(findChild(view, "currentSkull"), "skull").source), "")
        compare(findChild(view, "skullDurationText").opacity, 0)
        var periods = ["dayTooltip", "weekTooltip", "monthTooltip"]
        for (var i = 0; i < periods.length; ++i) {
            var period = findChild(view, periods[i])
            var bar = findChild(period, "progressBar")
            compare(findChild(bar, "progressBarFill").width, 0, periods[i])
            compare(texture(bar).barColor, "green", periods[i])
            compare(String(findChild(findChild(period, "nextSkull"), "skull").source), "image://creaturestateflags-playerkiller/3")
        }
        compare(view.minContentHeight, 55)
        compare(view.maxContentHeight, 55)
    }
}
