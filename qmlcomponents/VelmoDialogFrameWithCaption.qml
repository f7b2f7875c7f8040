import QtQuick 2.5
import "qrc:/qmlcomponents"

// The frame of every dialog; its top border is the caption strip.
BorderImage {
    id: root

    property alias caption: captionText.text
    readonly property alias captionContentWidth: captionText.contentWidth

    source: "/images/skin/classic/dialog-frame-borderimage.png"
    border.left: 4
    border.top: 17
    border.right: 4
    border.bottom: 4
    horizontalTileMode: BorderImage.Repeat
    verticalTileMode: BorderImage.Repeat

    VelmoText {
        id: captionText
        objectName: "captionText"
        text: "Dialog"
        styleType: "Caption"
        // Captions may come from the server: never markup.
        textFormat: Text.PlainText
        height: root.border.top
        anchors.top: root.top
        anchors.left: root.left
        anchors.right: root.right
        anchors.leftMargin: VelmoStyle.marginUnrelated
        anchors.rightMargin: VelmoStyle.marginUnrelated
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignHCenter
    }
}
