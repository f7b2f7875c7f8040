import QtQuick 2.5
import QtTest 1.2
import "qrc:/qmlcomponents"

// The frame-rate and latency indicator with a controller that is fed as the game client feeds
// its controller every frame.
TestCase {
    id: testCase
    name: "FpsLatencyIndicator"
    width: 400
    height: 200
    when: windowShown
    visible: true

    Component {
        id: indicatorComponent
        FpsLatencyIndicator { x: 20; y: 20 }
    }
    Component {
        id: controllerComponent
        QtObject {
            property bool visible: true
            property string currentLatencyState: "low"
            property int currentLatency: 0
            property string currentFrameRate: "0.00"
        }
    }

    function named(item, name) {
        return findChild(item, name)
    }

    function test_withoutAControllerNothingShows() {
        var indicator = createTemporaryObject(indicatorComponent, testCase)
        compare(indicator.visible, false)
        compare(named(indicator, "latencyIcon").source.toString(), "")
        compare(named(indicator, "latencyTooltip").latencyText, "-")
        compare(named(indicator, "fpsDisplay").text, "Latency: - (0 ms) FPS: 0")
    }

    function test_theLatencyPicksTheIconAndTheTexts_data() {
        return [
            // Outside a live connection the session reports 0.
            { tag: "no connection", state: "low", latency: 0, icon: "latency-low.png", text: "low (0 ms)" },
            { tag: "low", state: "low", latency: 199, icon: "latency-low.png", text: "low (199 ms)" },
            { tag: "medium", state: "medium", latency: 200, icon: "latency-medium.png", text: "medium (200 ms)" },
            { tag: "high", state: "high", latency: 500, icon: "latency-high.png", text: "high (500 ms)" },
            { tag: "unknown state", state: "lost", latency: 9, icon: "", text: "- (9 ms)" }
        ]
    }
    function test_theLatencyPicksTheIconAndTheTexts(data) {
        var controller = createTemporaryObject(controllerComponent, testCase)
        var indicator = createTemporaryObject(indicatorComponent, testCase)
        indicator.controller = controller
        controller.currentFrameRate = "59.94"
        controller.currentLatency = data.latency
        controller.currentLatencyState = data.state
        var source = named(indicator, "latencyIcon").source.toString()
        compare(source.substring(source.lastIndexOf("/") + 1), data.icon)
        compare(named(indicator, "latencyTooltip").text, "Latency: " + data.text)
        compare(named(indicator, "fpsDisplay").text, "Latency: " + data.text + " FPS: 59.94")
    }

    function test_theControllerShowsAndHidesIt() {
        var controller = createTemporaryObject(controllerComponent, testCase, { visible: false })
        var indicator = createTemporaryObject(indicatorComponent, testCase)
        indicator.controller = controller
        compare(indicator.visible, false)
        controller.visible = true
        compare(indicator.visible, true)
        controller.visible = false
        compare(indicator.visible, false)
        controller.visible = true
        indicator.controller = null
        compare(indicator.visible, false)
    }

    function test_theTooltipOverTheIconTellsTheLatency() {
        var controller = createTemporaryObject(controllerComponent, testCase, { currentLatency: 250,
                                                   currentLatencyState: "medium" })
        var indicator = createTemporaryObject(indicatorComponent, testCase)
        indicator.controller = controller
        var icon = named(indicator, "latencyIcon")
        tryVerify(function() { return icon.width > 0 && icon.height > 0 })
        waitForRendering(indicator)
        var tooltip = named(indicator, "latencyTooltip")
        mouseMove(icon, icon.width / 2, icon.height / 2)
        tryCompare(tooltip, "tooltipVisible", true, 3000)
        compare(tooltip.text, "Latency: medium (250 ms)")
        mouseMove(testCase, 300, 150)
        tryCompare(tooltip, "tooltipVisible", false, 3000)
    }
}
