import QtQuick 2.5

// A flat bar: a black 1-pixel frame around a coloured fill. The fill is a right margin, so it
// always starts at the inner left edge and its width is rounded half up to whole pixels.
Rectangle {
    id: progressbarBackground

    /// Filled fraction from 0 to 1; callers keep it in that range.
    property real progressbarPercent: 1
    property alias progressbarColor: progressbar.color
    property alias progressbarBackgroundColor: progressbarBackground.color

    width: 100
    height: 4
    color: "black"
    border { width: 1; color: "black" }
    visible: true

    Item {
        id: progressbarWrapper
        anchors { fill: parent; margins: 1 }

        Rectangle {
            id: progressbar
            anchors {
                fill: parent
                rightMargin: progressbarWrapper.width - Math.floor(progressbarPercent * progressbarWrapper.width + 0.5)
            }
        }
    }
}
