import QtQuick 2.5
import QtQuick.Layouts 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The bar of the player's state icons, left to right in the list's order; as many as fit at
// about ten pixels each, the rest of the list left out.
BorderImage {
    id: statesBar

    property var playerStatesList: []
    property int maximumIcons: width / 10

    source: "/images/inventory-states-bar.png"
    border { left: 1; top: 1; right: 1; bottom: 1 }
    horizontalTileMode: BorderImage.Repeat

    RowLayout {
        x: 1
        y: 2
        spacing: 1

        Repeater {
            id: stateIconRepeater
            objectName: "stateIconRepeater"
            model: Math.min(statesBar.maximumIcons, statesBar.playerStatesList ? statesBar.playerStatesList.length : 0)

            Image {
                source: statesBar.playerStatesList[index].imageSource
                Tooltip {
                    anchors.fill: parent
                    text: statesBar.playerStatesList[index].tooltip
                }
            }
        }
    }
}
