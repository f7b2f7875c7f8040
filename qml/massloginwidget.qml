import QtQuick 2.5
import QtQuick.Layouts 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "qrc:/qml"

// The session dumps under a caption that counts the running sessions, with a switch for the
// combat simulation.
VelmoSidebarWidget {
    id: gameObjectContainerInner

    property var sessiondumpListDataModel: undefined
    property var widgetController: null

    caption: "Mass Login (%1)".arg(widgetController ? widgetController.numberOfSessions : 0)
    picSource: "/images/skin/classic/pic-premium.png"
    initialContentHeight: 400

    GridLayout {
        id: combatControls
        objectName: "combatControls"
        anchors.left: parent.left
        anchors.top: parent.top
        rows: 3
        columnSpacing: 3
        rowSpacing: 3
        flow: GridLayout.TopToBottom

        VelmoIconButton {
            id: combatSimulationActiveButton
            objectName: "combatSimulationActiveButton"
            sourceUp: "/images/button-combat-offensive-up.png"
            sourceDown: "/images/button-combat-offensive-down.png"
            checkable: true
            buttonShouldBeChecked: false
            onClicked: {
                if (gameObjectContainerInner.widgetController) {
                    gameObjectContainerInner.widgetController.combatSimulationActive = checked
                }
            }
        }
    }

    SessiondumpListBlock {
        objectName: "sessiondumpScrollView"
        anchors.fill: parent
        model: gameObjectContainerInner.sessiondumpListDataModel
        widgetController: gameObjectContainerInner.widgetController
    }
}
