import QtQuick 2.5
import "qrc:/qmlcomponents"

// A frame with 3-pixel borders whose inside is filled from the same image.
VelmoTiledBorderImage {
    readonly property int borderWidth: 3

    border { left: borderWidth; top: borderWidth; right: borderWidth; bottom: borderWidth }
    horizontalTileMode: BorderImage.Repeat
    verticalTileMode: BorderImage.Repeat
    source: "/images/3pixel-frame-borderimage.png"
}
