import QtQuick 2.5

// A frame of four corner and four tiled edge images; the inside stays transparent.
Item {
    property alias topLeftSource: topLeft.source
    property alias bottomLeftSource: bottomLeft.source
    property alias bottomRightSource: bottomRight.source
    property alias topRightSource: topRight.source
    property alias topSource: topImg.source
    property alias bottomSource: bottomImg.source
    property alias leftSource: leftImg.source
    property alias rightSource: rightImg.source

    Image { id: topLeft; anchors { left: parent.left; top: parent.top } }
    Image { id: topRight; anchors { right: parent.right; top: parent.top } }
    Image { id: bottomLeft; anchors { left: parent.left; bottom: parent.bottom } }
    Image { id: bottomRight; anchors { right: parent.right; bottom: parent.bottom } }
    Image {
        id: topImg
        anchors { top: parent.top; left: topLeft.right; right: topRight.left }
        fillMode: Image.Tile
    }
    Image {
        id: bottomImg
        anchors { bottom: parent.bottom; left: bottomLeft.right; right: bottomRight.left }
        fillMode: Image.Tile
    }
    Image {
        id: leftImg
        anchors { left: parent.left; top: topLeft.bottom; bottom: bottomLeft.top }
        fillMode: Image.Tile
    }
    Image {
        id: rightImg
        anchors { right: parent.right; top: topRight.bottom; bottom: bottomRight.top }
        fillMode: Image.Tile
    }
}
