import QtQuick 2.5
import QtTest 1.2
import "qrc:/qmlcomponents"

// The wheel over a slider or a drop-down never changes its value, which may be an amount to buy
// or to pay: inside a scrolling view it scrolls the view, as everywhere else in the view.
TestCase {
    id: testCase
    name: "WheelOverValueControls"
    width: 400
    height: 400
    when: windowShown
    visible: true

    Component {
        id: sliderComponent
        VelmoSlider { width: 200; minimumValue: 1; maximumValue: 100; stepSize: 1; value: 30 }
    }
    Component {
        id: menuSliderComponent
        VelmoMenuSlider { text: "Keyboard delay:"; unitSymbol: "ms"; minimumValue: 0; maximumValue: 1000; value: 250 }
    }
    Component {
        id: comboBoxComponent
        VelmoComboBox { width: 200; model: ["Knight", "Paladin", "Sorcerer", "Druid"]; currentIndex: 1 }
    }

    // The control between two stretches of content, scrolled halfway so that the wheel may move
    // the view either way; the control in sight.
    Component {
        id: flickableComponent
        Flickable {
            property alias column: content
            width: 300
            height: 120
            contentWidth: width
            contentHeight: content.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Column {
                id: content
                width: parent.width
                Item { width: 1; height: 100 }
            }
        }
    }
    Component {
        id: scrollViewComponent
        VelmoScrollView {
            property alias column: content
            width: 300
            height: 120
            Column {
                id: content
                width: 280
                Item { width: 1; height: 100 }
            }
        }
    }
    Component {
        id: spacer
        Item { width: 1; height: 200 }
    }

    function chosenValue(control) {
        return control.currentIndex !== undefined ? control.currentIndex : control.value
    }

    function test_theWheelOverAValueControlScrollsItsViewAndLeavesTheValue_data() {
        var rows = []
        for (var control of ["slider", "option slider", "drop-down"]) {
            for (var holder of ["a flickable view", "a scroll view", "no view"]) {
                rows.push({ tag: control + " in " + holder, control: control, holder: holder })
            }
        }
        return rows
    }

    function test_theWheelOverAValueControlScrollsItsViewAndLeavesTheValue(data) {
        var controls = { "slider": sliderComponent, "option slider": menuSliderComponent,
                         "drop-down": comboBoxComponent }
        var holders = { "a flickable view": flickableComponent, "a scroll view": scrollViewComponent, "no view": null }
        var view = holders[data.holder] ? createTemporaryObject(holders[data.holder], testCase) : null
        var control = createTemporaryObject(controls[data.control], testCase, { y: 100 })
        verify(control !== null, data.control)
        var flickable = null
        if (view) {
            // Shown in the view, while it is the test's to destroy: the view goes first, and the
            // control's own parts keep their parents until it goes.
            control.parent = view.column
            spacer.createObject(view.column)
            flickable = view.flickableItem ? view.flickableItem : view
            tryVerify(function() { return flickable.contentHeight > flickable.height + 100 })
            flickable.contentY = 60
        }
        waitForRendering(control)
        var before = chosenValue(control)
        // The pointer over the slider's groove, or over the drop-down's field.
        var aim = findChild(control, "innerSlider") || control
        var at = aim.mapToItem(testCase, aim.width / 2, aim.height / 2)
        verify(at.y > 0 && at.y < (view ? view.height : testCase.height), "the control in sight at " + at.y)
        // A notch away from the player: down the view.
        mouseWheel(testCase, at.x, at.y, 0, -120)
        compare(chosenValue(control), before, "the wheel changed the value")
        if (flickable) {
            tryVerify(function() { return !flickable.moving && flickable.contentY > 60 }, 5000,
                      "the view did not scroll down from 60: " + flickable.contentY)
        }
    }
}
