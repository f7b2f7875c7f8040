import QtQuick 2.5

// A frame of four tiled edge images; the top edge covers the corners, the sides run below it.
Item {
    property alias topSource: topImg.source
    property alias bottomSource: bottomImg.source
    property alias leftSource: leftImg.source
    property alias rightSource: rightImg.source

    Image {
        id: topImg
        anchors { top: parent.top; left: parent.left; right: parent.right }
        fillMode: Image.Tile
    }
    Image {
        id: leftImg
        anchors { left: parent.left; top: topImg.bottom; bottom: parent.bottom }
        fillMode: Image.Tile
    }
    Image {
        id: rightImg
        anchors { right: parent.right; top: topImg.bottom; bottom: parent.bottom }
        fillMode: Image.Tile
    }
    Image {
        id: bottomImg
        anchors { bottom: parent.bottom; left: leftImg.right; right: rightImg.left }
        fillMode: Image.Tile
    }
}
