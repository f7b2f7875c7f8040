import QtQuick 2.5
import QtQuick.Layouts 1.2
import QtTest 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// Push buttons, icon buttons, radio buttons and the slider, pressed with the mouse.
TestCase {
    id: testCase
    name: "VelmoButtons"
    width: 400
    height: 200
    when: windowShown
    // TestCase hides itself by default; the controls must be on screen to take the mouse.
    visible: true

    Component { id: buttonComponent; VelmoButton { text: "Ok" } }
    Component { id: iconButtonComponent; VelmoIconButton { width: 20; height: 20 } }
    Component { id: radioComponent; VelmoRadioButton { text: "Choice" } }
    Component {
        id: rowComponent
        RowLayout {
            property alias first: first
            property alias second: second
            spacing: 0
            VelmoButton { id: first; text: "A" }
            VelmoButton { id: second; text: "B" }
        }
    }
    Component {
        id: sliderComponent
        VelmoSlider { width: 200; minimumValue: 0; maximumValue: 5000; stepSize: 1; value: 100 }
    }

    function tooltipOf(item) {
        for (var i = 0; i < item.children.length; ++i) {
            if (item.children[i].hasOwnProperty("delayInMs")) {
                return item.children[i]
            }
        }
        return null
    }

    function test_buttonBackgroundFollowsPressAndCheck() {
        var button = createTemporaryObject(buttonComponent, testCase)
        compare(button.width, 43)
        compare(button.height, 20)
        var background = findChild(button, "buttonBackground")
        var label = findChild(button, "buttonLabel")
        compare(background.source.toString(), "qrc:/images/skin/classic/button-grey-up.png")
        verify(Qt.colorEqual(label.color, "#C0C0C0"))
        compare(label.font.pixelSize, 8)
        mousePress(button)
        compare(background.source.toString(), "qrc:/images/skin/classic/button-grey-down.png")
        mouseRelease(button)
        compare(background.source.toString(), "qrc:/images/skin/classic/button-grey-up.png")

        button.color = "green"
        compare(button.sourceUp, "/images/skin/classic/button-green-up.png")
        compare(button.sourceDown, "/images/skin/classic/button-green-down.png")

        button.checkable = true
        button.imageSource = "/images/skin/classic/icon-trade.png"
        var icon = findChild(button, "buttonIcon")
        compare(icon.anchors.horizontalCenterOffset, 0)
        mouseClick(button)
        verify(button.checked)
        compare(background.source.toString(), "qrc:/images/skin/classic/button-green-down.png")
        compare(icon.anchors.horizontalCenterOffset, 1)
        compare(icon.anchors.verticalCenterOffset, 1)

        button.enabled = false
        verify(Qt.colorEqual(label.color, "#707070"))
    }

    function test_buttonIconWhileDisabled_data() {
        return [
            { tag: "both sources", disabledSource: "/images/skin/classic/icon-vip-widget.png",
              shown: "/images/skin/classic/icon-vip-widget.png" },
            { tag: "only the enabled source", disabledSource: "", shown: "" }
        ]
    }
    function test_buttonIconWhileDisabled(row) {
        var button = createTemporaryObject(buttonComponent, testCase, {
            imageSource: "/images/skin/classic/icon-trade.png", imageSourceDisabled: row.disabledSource })
        var icon = findChild(button, "buttonIcon")
        verify(icon.visible)
        button.enabled = false
        compare(icon.source.toString(), row.shown === "" ? "" : "qrc:" + row.shown)
        compare(icon.visible, row.shown !== "")
    }

    function test_hiddenButtonKeepsItsCellAndIgnoresClicks() {
        var row = createTemporaryObject(rowComponent, testCase)
        var clicks = 0
        row.first.clicked.connect(function() { ++clicks })
        row.first.hide = true
        compare(row.first.opacity, 0)
        verify(!row.first.enabled)
        mouseClick(row.first)
        compare(clicks, 0)
        compare(row.second.x, 43)
    }

    function test_tooltipTexts_data() {
        return [
            { tag: "plain only, checked", plain: "Open", checked: "", isChecked: true, enabled: true, text: "Open" },
            { tag: "both, checked", plain: "Open", checked: "Close", isChecked: true, enabled: true, text: "Close" },
            { tag: "both, unchecked", plain: "Open", checked: "Close", isChecked: false, enabled: true, text: "Open" },
            { tag: "checked only, unchecked", plain: "", checked: "Close", isChecked: false, enabled: true, text: "" },
            { tag: "none", plain: "", checked: "", isChecked: true, enabled: false, text: "" }
        ]
    }
    function test_tooltipTexts(row) {
        var components = [buttonComponent, iconButtonComponent]
        for (var i = 0; i < components.length; ++i) {
            var button = createTemporaryObject(components[i], testCase, {
                tooltipText: row.plain, tooltipTextChecked: row.checked, checkable: true, checked: row.isChecked })
            var tooltip = tooltipOf(button)
            compare(tooltip.enabled, row.enabled)
            compare(tooltip.text, row.text)
        }
    }

    function test_iconButtonImages() {
        var button = createTemporaryObject(iconButtonComponent, testCase, {
            sourceUp: "/images/skin/classic/min-button-small-up.png",
            sourceDown: "/images/skin/classic/min-button-small-down.png", checkable: true })
        var background = findChild(button, "backgroundImage")
        compare(background.fillMode, Image.Pad)
        compare(background.source.toString(), "qrc:/images/skin/classic/min-button-small-up.png")
        mousePress(button)
        compare(background.source.toString(), "qrc:/images/skin/classic/min-button-small-down.png")
        mouseRelease(button)
        verify(button.checked)
        // sourceChecked follows sourceDown unless set.
        compare(background.source.toString(), "qrc:/images/skin/classic/min-button-small-down.png")
        button.sourceChecked = "/images/skin/classic/max-button-small-highlight-up.png"
        compare(background.source.toString(), "qrc:/images/skin/classic/max-button-small-highlight-up.png")

        button.hide = true
        var clicks = 0
        button.clicked.connect(function() { ++clicks })
        mouseClick(button)
        compare(clicks, 0)
        compare(button.opacity, 0)
    }

    function test_buttonShouldBeCheckedOnlyWhileCheckable() {
        var button = createTemporaryObject(iconButtonComponent, testCase)
        button.buttonShouldBeChecked = true
        verify(!button.checked)
        button.checkable = true
        button.buttonShouldBeChecked = false
        button.buttonShouldBeChecked = true
        verify(button.checked)
        // A click toggles at once; the controller's next state sets it right again.
        mouseClick(button)
        verify(!button.checked)
        button.buttonShouldBeChecked = false
        button.buttonShouldBeChecked = true
        verify(button.checked)
    }

    function test_radioIndicator_data() {
        return [
            { tag: "unchecked enabled", checked: false, enabled: true, image: "radiobutton-unchecked" },
            { tag: "unchecked disabled", checked: false, enabled: false, image: "radiobutton-unchecked" },
            { tag: "checked enabled", checked: true, enabled: true, image: "radiobutton-checked" },
            { tag: "checked disabled", checked: true, enabled: false, image: "radiobutton-checked-disabled" }
        ]
    }
    function test_radioIndicator(row) {
        var radio = createTemporaryObject(radioComponent, testCase, { checked: row.checked, enabled: row.enabled })
        compare(findChild(radio, "radioIndicator").source.toString(),
                "qrc:/images/skin/classic/" + row.image + ".png")
    }

    function test_sliderStepsByModifiers_data() {
        return [
            { tag: "plain plus", button: "plusButton", modifiers: Qt.NoModifier, value: 101 },
            { tag: "plain minus", button: "minusButton", modifiers: Qt.NoModifier, value: 99 },
            { tag: "shift", button: "plusButton", modifiers: Qt.ShiftModifier, value: 110 },
            { tag: "ctrl", button: "plusButton", modifiers: Qt.ControlModifier, value: 200 },
            { tag: "shift and ctrl", button: "plusButton", modifiers: Qt.ShiftModifier | Qt.ControlModifier, value: 1100 },
            { tag: "ctrl below the minimum", button: "minusButton", modifiers: Qt.ControlModifier, value: 0 }
        ]
    }
    function test_sliderStepsByModifiers(row) {
        var slider = createTemporaryObject(sliderComponent, testCase)
        var button = findChild(slider, row.button)
        tryVerify(function() { return button.width > 0 })
        mouseClick(button, button.width / 2, button.height / 2, Qt.LeftButton, row.modifiers)
        compare(slider.value, row.value)
    }

    function test_sliderClampsThousandSteps() {
        var slider = createTemporaryObject(sliderComponent, testCase, { value: 4500 })
        var plus = findChild(slider, "plusButton")
        tryVerify(function() { return plus.width > 0 })
        mouseClick(plus, 1, 1, Qt.LeftButton, Qt.ShiftModifier | Qt.ControlModifier)
        compare(slider.value, 5000)
    }

    function test_sliderButtonRepeatsOnlyWhenHeld() {
        var slider = createTemporaryObject(sliderComponent, testCase)
        var plus = findChild(slider, "plusButton")
        tryVerify(function() { return plus.width > 0 })
        compare(plus.source.toString(), "qrc:/images/skin/classic/slider-buttonright-up.png")
        mousePress(plus, 1, 1, Qt.LeftButton, Qt.ShiftModifier)
        compare(plus.source.toString(), "qrc:/images/skin/classic/slider-buttonright-down.png")
        verify(!tooltipOf(plus).enabled)
        mouseRelease(plus, 1, 1, Qt.LeftButton, Qt.ShiftModifier)
        compare(slider.value, 110)
        // Well past the repeat delay and several repeats: a click leaves nothing running.
        wait(1000)
        compare(slider.value, 110)

        // Held: the click's ten steps on release, one plain step every 60 ms from 350 ms on,
        // whatever keys are held. Three repeats take the delay and two periods by any clock; the
        // timers' animation clock may run a twentieth ahead of the wall clock, and a frame more.
        var pressedAt = Date.now()
        mousePress(plus, 1, 1, Qt.LeftButton, Qt.ShiftModifier)
        tryVerify(function() { return slider.value >= 113 }, 3000)
        var heldMs = Date.now() - pressedAt
        verify(heldMs >= (350 + 2 * 60) * 0.95 - 17, "three repeats after " + heldMs + " ms")
        // Repeats that took the Shift factor would have jumped by ten at once.
        verify(slider.value - 110 < 10, "held " + (slider.value - 110))
        mouseRelease(plus, 1, 1, Qt.LeftButton, Qt.ShiftModifier)
        var afterRelease = slider.value
        wait(200)
        compare(slider.value, afterRelease)
    }
}
