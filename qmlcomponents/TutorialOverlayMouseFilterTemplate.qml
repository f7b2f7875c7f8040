import QtQuick 2.5

// Swallows every mouse event over one area outside the tutorial's markers: presses, clicks,
// hovering and the wheel. The empty handlers make the area take each kind of event.
MouseArea {
    id: filterMouseArea

    property bool showDebugOverlay: false

    z: 999
    hoverEnabled: true
    preventStealing: true
    acceptedButtons: Qt.AllButtons

    onCanceled: {}
    onClicked: {}
    onDoubleClicked: {}
    onEntered: {}
    onExited: {}
    onPositionChanged: {}
    onPressAndHold: {}
    onPressed: {}
    onReleased: {}
    onWheel: {}

    Component {
        id: tutorialDebugOverlay
        Rectangle {
            opacity: 0.3
            border.width: 1
            border.color: "white"
            color: Qt.rgba(0.5 + 0.5 * Math.random(), 0.5 + 0.5 * Math.random(), 0.5 + 0.5 * Math.random(), 1)
        }
    }

    Loader {
        id: debugOverlayLoader
        anchors.fill: parent
        sourceComponent: filterMouseArea.showDebugOverlay ? tutorialDebugOverlay : null
    }
}
