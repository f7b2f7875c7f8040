import QtQuick 2.5
import QtQuick.Layouts 1.2
import "qrc:/qmlcomponents"

// One bar of the hit points and mana panel: a symbol, the bar filled by the share of the current
// value in the maximum, and the current value as a number.
RowLayout {
    property int currentValue: 0
    property int maxValue: 0
    property alias symbolImage: symbol.source
    property alias barBorderImage: outerBar.source
    property alias barFillImage: barFill.source

    spacing: VelmoStyle.marginRelated

    Image {
        id: symbol
        objectName: "energyBarSymbol"
    }
    Image {
        id: outerBar
        objectName: "energyBarFrame"

        Image {
            id: barFill
            objectName: "energyBarFill"
            // Nothing to fill without a maximum; beyond it the bar is simply full.
            property real fillPercent: maxValue <= 0 ? 0 : Math.max(0, Math.min(1, currentValue / maxValue))

            anchors.left: parent.left
            anchors.top: parent.top
            horizontalAlignment: Image.AlignLeft
            fillMode: Image.Pad
            clip: true
            width: outerBar.width * fillPercent
        }
    }
    VelmoText {
        objectName: "energyBarValue"
        Layout.fillWidth: true
        Layout.leftMargin: 6
        text: currentValue
    }
}
