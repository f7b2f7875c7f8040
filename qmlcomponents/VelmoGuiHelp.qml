import QtQuick 2.5
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// A small help icon that explains its neighbour in a tooltip.
Image {
    property alias text: mouseOverHelp.text
    property string color: "grey"

    source: "/images/skin/classic/show-gui-help-" + color + ".png"

    Tooltip {
        id: mouseOverHelp
        anchors.fill: parent
        delayInMs: VelmoStyle.guiHelpDelay
        maxWidth: VelmoStyle.guiHelpTooltipWidth
    }
}
