import QtQuick 2.5
import QtQuick.Layouts 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "qrc:/qmlcomponents/HtmlText.js" as HtmlText

// One row of the battle list: the creature's look inside its frames, its name, its status
// icons and a slim health bar. The list's mouse area does all mouse handling.
Item {
    id: battleListEntry

    property int entryID: 0
    property alias creatureName: creatureNameText.text
    property alias creatureIcon: appearanceInstanceSpriteViewer.appearanceInstanceSpriteInfo
    property color creatureNameColor: "white"
    property real healthProgressbarPercent: 0
    property color healthProgressbarColor: "green"
    property var frameColorsOuterToInner: []
    property var statusIcons: []
    readonly property bool isElided: creatureNameText.truncated
    property int tutorialMarkerID: 0

    onTutorialMarkerIDChanged: tutorialMarkerLoader.sourceComponent = tutorialMarkerID !== 0 ? tutorialMarkerComponent : null

    Tooltip {
        anchors.fill: parent
        // A name is a player's choice: it reaches the markup bubble as the same plain characters.
        text: HtmlText.plainAsRich(battleListEntry.creatureName)
        enabled: creatureNameText.truncated
    }

    Component {
        id: tutorialMarkerComponent
        VelmoTutorialMarker {
            anchors.fill: parent
        }
    }

    // The look spans both lines; the name and the status icons share the first, the health bar
    // takes the second under both of them.
    RowLayout {
        anchors.fill: parent
        spacing: 2

        Item {
            id: iconWrapper
            objectName: "iconWrapper"
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            Layout.minimumWidth: 20

            AppearanceInstanceSpriteViewer {
                id: appearanceInstanceSpriteViewer
                objectName: "appearanceInstanceSpriteViewer"
                anchors { fill: parent; margins: 1 }
            }
            Repeater {
                model: battleListEntry.frameColorsOuterToInner
                delegate: Rectangle {
                    objectName: "creatureFrame"
                    anchors { fill: parent; margins: index }
                    color: "transparent"
                    border { width: 1; color: modelData }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                spacing: 2

                VelmoText {
                    id: creatureNameText
                    objectName: "creatureNameText"
                    Layout.fillWidth: true
                    styleType: "Dialog"
                    // Names come from the server and from other players: never markup.
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: battleListEntry.creatureNameColor
                }
                Row {
                    objectName: "statusIcons"
                    spacing: 2
                    Repeater {
                        model: battleListEntry.statusIcons
                        delegate: Image {
                            source: modelData
                        }
                    }
                }
            }

            SlimProgressbar {
                objectName: "healthBar"
                Layout.fillWidth: true
                Layout.preferredHeight: VelmoStyle.slimProgressBarHeight
                height: VelmoStyle.slimProgressBarHeight
                progressbarPercent: battleListEntry.healthProgressbarPercent
                progressbarColor: battleListEntry.healthProgressbarColor
                progressbarBackgroundColor: "transparent"
            }
        }
    }

    Loader {
        id: tutorialMarkerLoader
        objectName: "tutorialMarkerLoader"
        anchors.fill: parent
        z: 999
        onLoaded: item.markerID = Qt.binding(function() { return battleListEntry.tutorialMarkerID })
    }
}
