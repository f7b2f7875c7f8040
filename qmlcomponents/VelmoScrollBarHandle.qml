import QtQuick 2.5

// The draggable handle of scroll bars and sliders: 12 pixels thick, its 6-pixel ends unscaled.
Item {
    id: root

    property bool horizontal: false

    Component {
        id: verticalHandle
        BorderImage {
            source: "/images/skin/classic/scrollbar-handle-vertical.png"
            border.top: 6
            border.bottom: 6
        }
    }
    Component {
        id: horizontalHandle
        BorderImage {
            source: "/images/skin/classic/scrollbar-handle-horizontal.png"
            border.left: 6
            border.right: 6
        }
    }
    Loader {
        objectName: "handleLoader"
        width: root.horizontal ? root.width : 12
        height: root.horizontal ? 12 : root.height
        sourceComponent: root.horizontal ? horizontalHandle : verticalHandle
    }
}
