import QtQuick 2.5
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The session dumps to pick from, one line each; the chosen one is red, the one under the mouse
// a translucent red. A click marks its entry current, then tells the controller.
VelmoScrollView {
    id: sessiondumpScrollView

    property var model: undefined
    property var widgetController: null

    ListView {
        id: sessiondumpList
        objectName: "sessiondumpList"
        anchors.fill: parent
        anchors.leftMargin: 7
        anchors.topMargin: 5
        anchors.rightMargin: 7
        anchors.bottomMargin: 7
        interactive: false
        clip: true
        model: sessiondumpScrollView.model ? sessiondumpScrollView.model : []

        delegate: Rectangle {
            id: sessiondumpEntryDelegate
            objectName: "sessiondumpEntry"
            width: parent ? parent.width : 0
            height: 15
            color: "transparent"

            Text {
                text: modelData
                color: "white"
                font: VelmoStyle.defaultTextFont
            }

            // The first state whose condition holds wins: the current entry stays red under the mouse.
            states: [
                State {
                    name: "Current"
                    when: sessiondumpEntryDelegate.ListView.isCurrentItem
                    PropertyChanges { target: sessiondumpEntryDelegate; color: "#ff0000" }
                },
                State {
                    name: "Hover"
                    when: mouseArea.containsMouse
                    PropertyChanges { target: sessiondumpEntryDelegate; color: "#55aa0000" }
                }
            ]

            MouseArea {
                id: mouseArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: {
                    sessiondumpList.currentIndex = index
                    if (sessiondumpScrollView.widgetController) {
                        sessiondumpScrollView.widgetController.setNewSessiondumpIndex(index)
                    }
                }
            }
        }
    }
}
