import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.3
import "qrc:/qmlcomponents"

// The client's scroll view: never sideways, and the vertical bar always shows.
ScrollView {
    horizontalScrollBarPolicy: Qt.ScrollBarAlwaysOff
    verticalScrollBarPolicy: Qt.ScrollBarAlwaysOn
    style: VelmoScrollViewStyle {}

    // Content wider than the view is cut, never scrolled to: the wheel and drags would move it.
    readonly property Connections __sidewaysGuard: Connections {
        target: flickableItem
        function onContentXChanged() {
            if (flickableItem.contentX !== flickableItem.originX) {
                flickableItem.contentX = flickableItem.originX
            }
        }
    }
}
