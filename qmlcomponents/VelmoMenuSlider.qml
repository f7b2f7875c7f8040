import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import "qrc:/qmlcomponents"

// One row of an option page: the option's name with its current value and unit on the left,
// a slider on the right, in a sunken frame. Users write the value back with a Binding.
Item {
    id: menuSlider

    property string text: "Option:"
    property string unitSymbol: ""
    property alias minimumValue: slider.minimumValue
    property alias maximumValue: slider.maximumValue
    property alias stepSize: slider.stepSize
    property alias value: slider.value
    property int sliderPreferredWidth: 175

    // For users of the row; the row itself does not emit it.
    signal clicked()

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    implicitHeight: 22
    implicitWidth: sliderText.width + 5 + 10 + sliderPreferredWidth

    RowLayout {
        spacing: 0
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: 5

        VelmoText {
            id: sliderText
            objectName: "sliderText"
            styleType: "Dialog"
            text: menuSlider.text + " " + slider.value + " " + menuSlider.unitSymbol
        }
        Column {
            Layout.fillWidth: true

            VelmoSlider {
                id: slider
                objectName: "slider"
                width: menuSlider.sliderPreferredWidth
                anchors.right: parent.right
                anchors.rightMargin: 5
            }
        }
    }

    VelmoFrame1PixelDown {
        id: backgroundImage
        anchors.fill: parent
        z: -1
    }
}
