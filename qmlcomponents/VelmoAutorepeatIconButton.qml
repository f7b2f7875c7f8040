import QtQuick 2.5
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// An image that calls triggerFunction once per click and, while held, again every 60 ms after
// the first 350 ms. Repeated calls get null, so held modifier keys count only for the click.
Image {
    id: root

    property string tooltipText: ""
    property string sourceUp: ""
    property string sourceDown: ""
    property var triggerFunction: function(mouse) {}

    source: mouseArea.pressed ? sourceDown : sourceUp

    MouseArea {
        id: mouseArea
        objectName: "autorepeatMouseArea"
        property bool autoincrement: false

        anchors.fill: parent
        onClicked: root.triggerFunction(mouse)
        onReleased: autoincrement = false
        onCanceled: autoincrement = false

        Timer {
            interval: 350
            running: mouseArea.pressed
            onTriggered: mouseArea.autoincrement = true
        }
        Timer {
            interval: 60
            repeat: true
            running: mouseArea.autoincrement
            onTriggered: root.triggerFunction(null)
        }
    }

    Tooltip {
        anchors.fill: parent
        text: root.tooltipText
        enabled: root.tooltipText !== "" && !mouseArea.pressed
    }
}
