import QtQuick 2.5
import "qrc:/qmlcomponents"

// A raised panel with a caption bar; users place their content below captionHeight.
VelmoFrame2PixelUpFilled {
    id: frame

    readonly property int captionHeight: 17
    property alias caption: captionText.text
    property alias captionHorizontalAlignment: captionText.horizontalAlignment
    /// A caption that shows a server's or a player's words is plain text.
    property alias captionTextFormat: captionText.textFormat

    BorderImage {
        objectName: "headerImage"
        anchors { left: parent.left; top: parent.top; right: parent.right }
        source: "/images/2pixel-up-header-smoother.png"
        border { left: frame.borderWidth; top: frame.borderWidth; right: frame.borderWidth; bottom: 1 }
        horizontalTileMode: BorderImage.Repeat
        verticalTileMode: BorderImage.Repeat
    }
    VelmoText {
        id: captionText
        objectName: "captionText"
        height: frame.captionHeight
        anchors { left: parent.left; top: parent.top; right: parent.right }
        anchors.leftMargin: frame.borderWidth + VelmoStyle.marginNarrow
        anchors.rightMargin: frame.borderWidth + VelmoStyle.marginNarrow
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignHCenter
        styleType: "Caption"
    }
}
