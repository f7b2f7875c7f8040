import QtQuick 2.15

// A border image whose edges and middle repeat, drawn in nine quads. The scene graph builds a
// BorderImage's repeated parts from one quad per tile, because its picture shares a texture
// atlas that cannot wrap; a panel of 28-pixel tiles then costs thousands of triangles every
// frame. Here each piece is its own picture cut from the source, so it wraps in the texture
// and is one quad. Tiles start at the top-left corner of each piece, as BorderImage's do.
// Tile modes Repeat and Stretch are drawn; Round is refused with a warning and the mode stays
// what it was. The pieces of a zero border are left out. Like a BorderImage, it is as large as
// its picture until it is given a size.
Item {
    id: root

    property alias source: picture.source
    property alias border: picture.border
    property int horizontalTileMode: BorderImage.Stretch
    property int verticalTileMode: BorderImage.Stretch
    property alias smooth: picture.smooth
    readonly property alias status: picture.status
    readonly property alias sourceSize: picture.sourceSize

    /// The mode Wanted when it can be drawn; else a warning, and the mode drawn so far.
    function _drawnTileMode(wanted, drawn, direction) {
        if (wanted === BorderImage.Repeat || wanted === BorderImage.Stretch) {
            return wanted
        }
        var names = ["Stretch", "Repeat", "Round"]
        console.warn("VelmoTiledBorderImage draws no " + names[wanted] + " tiles; the " + direction
                     + " tile mode stays " + names[drawn])
        return drawn
    }

    implicitWidth: picture.implicitWidth
    implicitHeight: picture.implicitHeight
    // Only a refused mode is written back, so the item reads what it draws and a binding that
    // asks for a drawn mode stays in place.
    onHorizontalTileModeChanged: {
        picture.horizontalTileMode = _drawnTileMode(horizontalTileMode, picture.horizontalTileMode, "horizontal")
        if (horizontalTileMode !== picture.horizontalTileMode) {
            horizontalTileMode = picture.horizontalTileMode
        }
    }
    onVerticalTileModeChanged: {
        picture.verticalTileMode = _drawnTileMode(verticalTileMode, picture.verticalTileMode, "vertical")
        if (verticalTileMode !== picture.verticalTileMode) {
            verticalTileMode = picture.verticalTileMode
        }
    }

    // Loads the picture once and holds the values; it never draws.
    BorderImage {
        id: picture
        visible: false
    }

    readonly property int _left: picture.border.left
    readonly property int _top: picture.border.top
    readonly property int _right: picture.border.right
    readonly property int _bottom: picture.border.bottom
    readonly property int _innerSourceWidth: picture.sourceSize.width - _left - _right
    readonly property int _innerSourceHeight: picture.sourceSize.height - _top - _bottom
    readonly property bool _repeatX: picture.horizontalTileMode === BorderImage.Repeat
    readonly property bool _repeatY: picture.verticalTileMode === BorderImage.Repeat

    component Piece: Image {
        property rect clipRect
        property bool repeatX: false
        property bool repeatY: false
        visible: clipRect.width > 0 && clipRect.height > 0 && width > 0 && height > 0
        source: visible && picture.status === BorderImage.Ready ? picture.source : ""
        sourceClipRect: clipRect
        smooth: picture.smooth
        horizontalAlignment: Image.AlignLeft
        verticalAlignment: Image.AlignTop
        fillMode: repeatX && repeatY ? Image.Tile
                  : repeatX ? Image.TileHorizontally
                  : repeatY ? Image.TileVertically : Image.Stretch
    }

    Piece {
        x: 0; y: 0; width: root._left; height: root._top
        clipRect: Qt.rect(0, 0, root._left, root._top)
    }
    Piece {
        x: root._left; y: 0; width: root.width - root._left - root._right; height: root._top
        clipRect: Qt.rect(root._left, 0, root._innerSourceWidth, root._top)
        repeatX: root._repeatX
    }
    Piece {
        x: root.width - root._right; y: 0; width: root._right; height: root._top
        clipRect: Qt.rect(picture.sourceSize.width - root._right, 0, root._right, root._top)
    }
    Piece {
        x: 0; y: root._top; width: root._left; height: root.height - root._top - root._bottom
        clipRect: Qt.rect(0, root._top, root._left, root._innerSourceHeight)
        repeatY: root._repeatY
    }
    Piece {
        x: root._left; y: root._top
        width: root.width - root._left - root._right; height: root.height - root._top - root._bottom
        clipRect: Qt.rect(root._left, root._top, root._innerSourceWidth, root._innerSourceHeight)
        repeatX: root._repeatX
        repeatY: root._repeatY
    }
    Piece {
        x: root.width - root._right; y: root._top; width: root._right; height: root.height - root._top - root._bottom
        clipRect: Qt.rect(picture.sourceSize.width - root._right, root._top, root._right, root._innerSourceHeight)
        repeatY: root._repeatY
    }
    Piece {
        x: 0; y: root.height - root._bottom; width: root._left; height: root._bottom
        clipRect: Qt.rect(0, picture.sourceSize.height - root._bottom, root._left, root._bottom)
    }
    Piece {
        x: root._left; y: root.height - root._bottom; width: root.width - root._left - root._right; height: root._bottom
        clipRect: Qt.rect(root._left, picture.sourceSize.height - root._bottom, root._innerSourceWidth, root._bottom)
        repeatX: root._repeatX
    }
    Piece {
        x: root.width - root._right; y: root.height - root._bottom; width: root._right; height: root._bottom
        clipRect: Qt.rect(picture.sourceSize.width - root._right, picture.sourceSize.height - root._bottom,
                          root._right, root._bottom)
    }
}
