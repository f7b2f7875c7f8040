import QtQuick 2.5
import QtTest 1.2
import "qrc:/qmlcomponents"

// The option row with a slider: its label shows the value with its unit.
TestCase {
    id: testCase
    name: "VelmoMenuSlider"
    width: 600
    height: 700
    when: windowShown
    visible: true

    Component {
        id: menuSliderComponent
        Item {
            property alias row: menuSlider
            width: 480
            height: 30
            VelmoMenuSlider {
                id: menuSlider
                sliderPreferredWidth: 224
            }
        }
    }

    function screenshot(item, name) {
        if (screenshotFolder !== "") {
            waitForRendering(item)
            grabImage(item).save(screenshotFolder + "/" + name + ".png")
        }
    }
    function test_theLabelShowsValueAndUnit_data() {
        return [ { tag: "ms", unit: "ms", step: 1, value: 250, text: "Keyboard delay: 250 ms" },
                 { tag: "no unit", unit: "", step: 1, value: 30, text: "Frame rate limit: 30 " },
                 { tag: "percent", unit: "%", step: 1, value: 40.4, text: "Ambient light: 40 %" } ]
    }
    function test_theLabelShowsValueAndUnit(data) {
        var holder = createTemporaryObject(menuSliderComponent, testCase)
        var row = holder.row
        row.text = data.text.split(":")[0] + ":"
        row.unitSymbol = data.unit
        row.minimumValue = 0
        row.maximumValue = 1000
        row.stepSize = data.step
        row.value = data.value
        compare(findChild(row, "sliderText").text, data.text)
        compare(row.height, 22)
        compare(row.width, holder.width)
        waitForRendering(row)
        var slider = findChild(row, "slider")
        compare(slider.width, 224)
        compare(slider.mapToItem(row, slider.width, 0).x, row.width - 5 - 5, "at the right end of the row")
        screenshot(holder, "menu-slider-" + data.tag.replace(/ /g, "-"))
    }
}
