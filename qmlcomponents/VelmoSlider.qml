import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.2
import QtQuick.Layouts 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// A horizontal slider between a minus and a plus button. A click on a button moves one step,
// ten with Shift, a hundred with Ctrl, a thousand with both; holding it moves one step at a time.
// The wheel never moves it: it scrolls the view that holds the slider, if any, so that an amount
// to buy or pay is never changed by a wheel turned to scroll past it.
Column {
    id: root

    property alias minimumValue: slider.minimumValue
    property alias maximumValue: slider.maximumValue
    property alias stepSize: slider.stepSize
    property alias value: slider.value

    function leftRightPressed(mouse, plus) {
        var factor = 1
        if (mouse !== null && mouse !== undefined) {
            factor = (mouse.modifiers & Qt.ShiftModifier) ? 10 : 1
            if (mouse.modifiers & Qt.ControlModifier) {
                factor *= 100
            }
        }
        // The slider keeps the value in its range and on its steps.
        slider.value = plus ? slider.value + slider.stepSize * factor : slider.value - slider.stepSize * factor
    }

    WheelPassThrough { target: root }

    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0

        VelmoAutorepeatIconButton {
            objectName: "minusButton"
            tooltipText: qsTrId("slider_button_tooltip")
            sourceUp: "/images/skin/classic/slider-buttonleft-up.png"
            sourceDown: "/images/skin/classic/slider-buttonleft-down.png"
            triggerFunction: function(mouse) { root.leftRightPressed(mouse, false) }
        }
        Slider {
            id: slider
            objectName: "innerSlider"
            Layout.fillWidth: true
            updateValueWhileDragging: true
            // The drawn handle always stands at the value, also while the buttons move it.
            __handlePos: value
            style: SliderStyle {
                handle: VelmoScrollBarHandle {
                    horizontal: true
                    implicitWidth: 12
                    implicitHeight: childrenRect.height
                }
                groove: Image {
                    fillMode: Image.Tile
                    source: "/images/skin/classic/slider-texture.png"
                }
            }
        }
        VelmoAutorepeatIconButton {
            objectName: "plusButton"
            tooltipText: qsTrId("slider_button_tooltip")
            sourceUp: "/images/skin/classic/slider-buttonright-up.png"
            sourceDown: "/images/skin/classic/slider-buttonright-down.png"
            triggerFunction: function(mouse) { root.leftRightPressed(mouse, true) }
        }
    }
}
