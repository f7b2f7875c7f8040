import QtQuick 2.5
import "qrc:/qmlcomponents"

// A sunken area in the table background colour.
Rectangle {
    color: VelmoStyle.tableViewBackgroundColor

    VelmoFrame1PixelDown {
        anchors.fill: parent
    }
}
