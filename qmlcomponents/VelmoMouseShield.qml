import QtQuick 2.5

// Covers its parent and swallows every mouse event, so nothing behind an open dialog reacts.
MouseArea {
    id: shield

    property alias mouseShieldVisible: veil.visible

    signal anyButtonClicked()

    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true
    preventStealing: true
    onClicked: shield.anyButtonClicked()
    onWheel: wheel.accepted = true

    Rectangle {
        id: veil
        anchors.fill: parent
        color: "black"
        opacity: 0.5
        visible: false
    }

    Item {
        objectName: "placeholder"
        anchors.fill: parent
    }
}
