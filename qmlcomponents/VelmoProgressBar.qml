import QtQuick 2.5
import "qrc:/qmlcomponents"

// A skinned bar: a tiled frame, a tiled background inside it and a fill image revealed from the
// left. The fill image always keeps its full length and is clipped, so its right end cap only
// shows on a full bar.
BorderImage {
    id: frameBI

    /// Filled fraction from 0 to 1, not a percentage.
    property alias fillPercentage: progressBarFill.fillPercentage
    property alias frameSource: frameBI.source
    property alias backgroundSource: backgroundI.source
    property alias fillSource: fillBI.source
    /// Nine-grid borders of the frame image; the background is inset by them too.
    property alias frameBorder: frameBI.border
    property alias fillBorder: fillBI.border
    /// Inset of the fill inside the frame; the right inset only shortens the full width.
    property alias fillOffset: fillOffsetContainer

    horizontalTileMode: BorderImage.Repeat
    verticalTileMode: BorderImage.Repeat

    // A child rather than a property value, so the insets exist before any binding reads them.
    VelmoDirectionContainer { id: fillOffsetContainer }

    Image {
        id: backgroundI
        anchors {
            fill: frameBI
            leftMargin: frameBI.border.left
            rightMargin: frameBI.border.right
            topMargin: frameBI.border.top
            bottomMargin: frameBI.border.bottom
        }
        fillMode: Image.Tile
    }

    Item {
        id: progressBarFill

        property var fillPercentage: 0
        property int maxFillWidth: frameBI.width - fillOffsetContainer.left - fillOffsetContainer.right

        clip: true
        anchors {
            left: frameBI.left
            top: frameBI.top
            bottom: frameBI.bottom
            leftMargin: fillOffsetContainer.left
            topMargin: fillOffsetContainer.top
            bottomMargin: fillOffsetContainer.bottom
        }
        width: fillPercentage * maxFillWidth

        BorderImage {
            id: fillBI
            anchors { left: progressBarFill.left; top: progressBarFill.top; bottom: progressBarFill.bottom }
            width: progressBarFill.maxFillWidth
            horizontalTileMode: BorderImage.Repeat
            verticalTileMode: BorderImage.Repeat
        }
    }
}
