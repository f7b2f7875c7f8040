import QtQuick 2.5
import "qrc:/qmlcomponents"

// The raised, filled panel background. A panel pinned to the bottom of its area is drawn from
// the upside-down image and turned, so its light edge still faces the light.
VelmoTiledBorderImage {
    readonly property int borderWidth: 2
    property bool pinnedToBottom: false
    property bool dark: false

    border { left: borderWidth; top: borderWidth; right: borderWidth; bottom: borderWidth }
    horizontalTileMode: BorderImage.Repeat
    verticalTileMode: BorderImage.Repeat
    rotation: pinnedToBottom ? 180 : 0
    source: "/images/2pixel-up-frame-borderimage" + (dark ? "-dark" : "") + (pinnedToBottom ? "-upside-down" : "") + ".png"
}
