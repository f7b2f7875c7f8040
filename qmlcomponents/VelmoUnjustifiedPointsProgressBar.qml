import QtQuick 2.5
import "qrc:/qmlcomponents"

// The unjustified points of one period towards the next skull, coloured by the kills that
// remain before it: green with three or more, yellow with two, red with one or none.
BorderImage {
    id: progressBarFrame

    property alias fillPercentage: progressBarFill.fillPercentage
    property int killsToNextSkull: 0

    source: "/images/skin/classic/unjustified-points-bar-background.png"
    border { left: 1; top: 1; right: 1; bottom: 1 }
    horizontalTileMode: BorderImage.Repeat
    smooth: false

    Item {
        id: progressBarFill
        objectName: "progressBarFill"

        property var fillPercentage: 0

        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 1 }
        clip: true
        // The share of the whole frame, its border included.
        width: Math.floor(fillPercentage * progressBarFrame.width)

        Image {
            objectName: "progressBarTexture"
            property string barColor: progressBarFrame.killsToNextSkull > 2 ? "green" : progressBarFrame.killsToNextSkull > 1 ? "yellow" : "red"
            anchors.fill: parent
            fillMode: Image.Tile
            source: "/images/skin/classic/unjustified-points-bar-texture-" + barColor + ".png"
        }
    }
}
