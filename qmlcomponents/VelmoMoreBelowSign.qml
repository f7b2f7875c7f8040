import QtQuick 2.5
import "qrc:/qmlcomponents"

// The sign that part of a view's content lies below what is shown: a strip across the view's
// bottom edge with the scroll bar's down arrow, there only while something is below. Like the
// scroll bar's down button it moves the view: the wheel over it scrolls, a click shows what lies
// below. It keeps both from the controls it covers, which the player cannot see.
Item {
    id: moreBelowSign
    objectName: "moreBelowSign"

    /// The view whose content the sign watches; the user anchors the sign over its bottom edge.
    property Flickable view: null
    readonly property bool moreBelow: view !== null && view.contentY + view.height < view.contentHeight - 0.5
    /// How far one notch of the wheel moves the view.
    property int wheelStep: VelmoStyle.buttonHeightDefault

    // Thin, so that a trade at its smallest spends little of the column on it.
    implicitHeight: 8
    visible: moreBelow

    function scrollBy(distance) {
        var end = Math.max(view.contentHeight - view.height, 0)
        view.contentY = Math.min(Math.max(view.contentY + distance, 0), end)
    }

    Rectangle {
        anchors.fill: parent
        color: VelmoStyle.tableViewHeaderBackgroundColor
    }
    VelmoHorizontalSeparator {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
    }
    // The middle of the scroll bar's down arrow, where its point is, unscaled.
    Image {
        anchors.centerIn: parent
        height: parent.height
        fillMode: Image.Pad
        clip: true
        source: "/images/skin/classic/scrollbar-buttondown-up.png"
    }
    MouseArea {
        anchors.fill: parent
        onWheel: moreBelowSign.scrollBy(-wheel.angleDelta.y / 120 * moreBelowSign.wheelStep)
        // What was covered comes into sight, under the sign a part of what was below.
        onClicked: moreBelowSign.scrollBy(moreBelowSign.view.height - moreBelowSign.height)
    }
}
