import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.3
import "qrc:/qmlcomponents"

// The scroll bars of the classic skin for scroll views and text areas.
ScrollViewStyle {
    padding { left: 0; top: 0; right: 0; bottom: 0 }
    minimumHandleLength: 14
    handleOverlap: 0
    handle: VelmoScrollBarHandle {
        horizontal: styleData.horizontal
    }
    scrollBarBackground: Item {
        implicitWidth: 12
        implicitHeight: 12
        Image {
            anchors.fill: parent
            fillMode: Image.Tile
            source: styleData.horizontal ? "/images/skin/classic/scrollbar-texture-horizontal.png"
                                         : "/images/skin/classic/scrollbar-texture-vertical.png"
        }
    }
    decrementControl: Image {
        id: decrementControl
        source: styleData.pressed ? "/images/skin/classic/scrollbar-buttonup-down.png"
                                  : "/images/skin/classic/scrollbar-buttonup-up.png"
    }
    incrementControl: Image {
        id: incrementControl
        source: styleData.pressed ? "/images/skin/classic/scrollbar-buttondown-down.png"
                                  : "/images/skin/classic/scrollbar-buttondown-up.png"
    }
}
