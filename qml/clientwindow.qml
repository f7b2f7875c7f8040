import QtQuick 2.5
import QtQuick.Window 2.2

// The client's one window. Views of the game client are created inside "placeholder".
Window {
    id: root

    property int numberOfSidebars: 0

    width: 1280
    height: 960
    minimumWidth: 800
    minimumHeight: 600
    visible: true
    title: qsTr("Velmo")
    color: "#041020"

    Item {
        id: placeholder
        objectName: "placeholder"
        anchors.fill: parent

        property bool backgroundImageVisible: false
        property bool backgroundImageSmooth: false
    }
}
