import QtQuick 2.5
import "qrc:/qmlcomponents"

// A skull icon sunk into a dent; no skull leaves the dent empty.
Image {
    id: skullBackground

    property alias skullImageSource: skull.source

    source: "/images/skin/classic/unjustified-points-skull-dent.png"

    Image {
        id: skull
        objectName: "skull"
        anchors.centerIn: parent
        source: ""
    }
}
