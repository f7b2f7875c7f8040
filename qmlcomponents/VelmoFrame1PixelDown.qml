import QtQuick 2.5
import "qrc:/qmlcomponents"

// The sunken 1-pixel edge behind fields, tables and lists.
VelmoFrame4Pic {
    readonly property int borderWidth: 1

    topSource: "/images/grid/1pixel-down-frame-top.png"
    bottomSource: "/images/grid/1pixel-down-frame-bottom.png"
    leftSource: "/images/grid/1pixel-down-frame-left.png"
    rightSource: "/images/grid/1pixel-down-frame-right.png"
}
