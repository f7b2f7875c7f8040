import QtQuick 2.5
import QtQuick.Layouts 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// Frames the world map at its 15:11 aspect ratio, either at its own size (centred, cropped) or
// stretched to fill the pane, optionally multiplied with the light map, with the creature HUDs,
// speech bubbles, numbers and tutorial markers above it. The controller finds the named items,
// drives them every frame and turns the map's four signals into game actions. The map and its
// light are drawn straight into the window in one pass, stretched by the map item's own
// transform: no offscreen copy of the map is made.
VelmoTiledBorderImage {
    id: mapWindowPane

    readonly property real aspectRatio: VelmoStyle.mapWindowWidthInFields / VelmoStyle.mapWindowHeightInFields
    readonly property int mapWindowMargin: VelmoStyle.mapWindowMargins + downFrame.borderWidth
    property int desiredMapWindowHeight: VelmoStyle.mapWindowUnscaledHeight
    /// The lower pane's height the player chose, as stored with the desired map height; 0 when
    /// the options keep only the map height (a file from before).
    property int storedLowerPaneHeight: 0
    /// The client window's height the desired map height was stored with; 0 when not known.
    property int storedClientWindowHeight: 0
    /// The controller brings a stored split whose map height the pane holds already (it may
    /// show another split meanwhile): the view that lays out the split takes it as news.
    signal desiredMapWindowHeightRepeated()
    /// The inner map height reported for storage; negative while there is none to report.
    property int heightToStore: height - 2 * mapWindowMargin
    /// The lower pane's height reported for storage with it; negative without a lower pane.
    property int lowerPaneHeightToStore: -1
    property QtObject mapWindowController: null
    property bool validController: false
    property bool useLightMap: validController && mapWindowController.useLightMap
    property bool mapWindowScaleable: validController && mapWindowController.mapWindowScaleable
    property bool antialiasingActive: validController && mapWindowController.antialiasingActive
    property int unusedWidth: width - downFrame.width - 2 * mapWindowMargin

    readonly property int unscaledMaximumHeight: VelmoStyle.mapWindowUnscaledHeight + 2 * mapWindowMargin

    source: "/images/background.png"
    horizontalTileMode: BorderImage.Repeat
    verticalTileMode: BorderImage.Repeat

    height: desiredMapWindowHeight + 2 * mapWindowMargin
    Layout.minimumHeight: VelmoStyle.mapWindowMinHeight + 2 * mapWindowMargin
    Layout.minimumWidth: VelmoStyle.mapWindowMinWidth + 2 * mapWindowMargin
    // Unscaled, the map area never grows beyond the map itself.
    Layout.maximumHeight: mapWindowScaleable ? Math.round(width / aspectRatio) : unscaledMaximumHeight

    onMapWindowControllerChanged: validController = mapWindowController !== null && mapWindowController !== undefined
    // All changes of one event-loop pass are reported once, with the final height.
    onHeightToStoreChanged: triggerMapWindowHeightChangedWriteback.restart()
    onLowerPaneHeightToStoreChanged: triggerMapWindowHeightChangedWriteback.restart()

    states: [
        State {
            name: "UNSCALED_UNLIT"
            when: !mapWindowPane.mapWindowScaleable && !mapWindowPane.useLightMap
        },
        State {
            name: "UNSCALED_ILLUMINATED"
            when: !mapWindowPane.mapWindowScaleable && mapWindowPane.useLightMap
            PropertyChanges { target: lightmap; visible: true }
        },
        State {
            name: "SCALED_UNLIT"
            when: mapWindowPane.mapWindowScaleable && !mapWindowPane.useLightMap
            PropertyChanges { target: worldmapContainer; width: mapwindow.width; height: mapwindow.height }
            PropertyChanges {
                target: worldmapStretch
                xScale: mapwindow.width / worldmap.width
                yScale: mapwindow.height / worldmap.height
            }
        },
        State {
            name: "SCALED_ILLUMINATED"
            when: mapWindowPane.mapWindowScaleable && mapWindowPane.useLightMap
            extend: "SCALED_UNLIT"
            PropertyChanges { target: lightmap; visible: true }
        }
    ]

    VelmoFrame1PixelDown {
        id: downFrame
        objectName: "mapWindowFrame"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: VelmoStyle.mapWindowMargins
        anchors.bottomMargin: VelmoStyle.mapWindowMargins
        width: Math.round((mapWindowPane.height - 2 * mapWindowPane.mapWindowMargin) * mapWindowPane.aspectRatio)
               + 2 * borderWidth

        Rectangle {
            id: mapwindow
            objectName: "mapWindow"
            anchors.fill: parent
            anchors.margins: downFrame.borderWidth
            clip: true
            color: "black"

            signal mapWindowClicked(int MouseX, int MouseY, int MouseButton, int KeyboardModifiers)
            signal mapWindowStartDrag(int MouseX, int MouseY)
            signal mapWindowDragDropped(int MouseX, int MouseY)
            signal mapWindowTargetSelected(int MouseX, int MouseY)

            MouseArea {
                id: mouseAreaDrag
                objectName: "mapWindowMouseArea"
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                hoverEnabled: true
                drag.threshold: VelmoStyle.dragThreshold

                property int lastPressedX: -1
                property int lastPressedY: -1
                property bool alreadyStartedDragging: false
                property bool dualMouseClickEmulationActive: false

                onEntered: {
                    if (mapWindowPane.validController) {
                        mapWindowPane.mapWindowController.onMapWindowEntered()
                    }
                }
                onExited: {
                    if (mapWindowPane.validController) {
                        mapWindowPane.mapWindowController.onMapWindowExited()
                    }
                }
                onPressed: {
                    lastPressedX = mouse.x
                    lastPressedY = mouse.y
                    alreadyStartedDragging = false
                    dualMouseClickEmulationActive = mouse.buttons === (Qt.LeftButton | Qt.RightButton)
                }
                onPositionChanged: {
                    if (!mapWindowPane.validController || mouse.buttons !== Qt.LeftButton || alreadyStartedDragging) {
                        return
                    }
                    var dx = mouse.x - lastPressedX
                    var dy = mouse.y - lastPressedY
                    if (Math.sqrt(dx * dx + dy * dy) >= VelmoStyle.dragThreshold) {
                        alreadyStartedDragging = true
                        mapwindow.mapWindowStartDrag(lastPressedX, lastPressedY)
                    }
                }
                onClicked: {
                    if (alreadyStartedDragging || mouse.buttons !== Qt.NoButton) {
                        return
                    }
                    // Left and right held together stand for the middle button.
                    if (dualMouseClickEmulationActive) {
                        mapwindow.mapWindowClicked(mouse.x, mouse.y, Qt.MiddleButton, Qt.NoModifier)
                    } else {
                        mapwindow.mapWindowClicked(mouse.x, mouse.y, mouse.button, mouse.modifiers)
                    }
                }
            }

            VelmoObjectDropArea {
                id: worldmapDropArea
                objectName: "worldmapDropArea"
                anchors.fill: parent
                onDropped: {
                    if (mapWindowPane.validController) {
                        drop.accepted = true
                        mapwindow.mapWindowDragDropped(drop.x, drop.y)
                    }
                }
            }

            VelmoTargetSelection {
                objectName: "worldmapTargetSelection"
                anchors.fill: parent
                onTargetSelected: mapwindow.mapWindowTargetSelected(MouseX, MouseY)
            }

            // The map draws the fields around the view as well; only the view is shown. At its own
            // size the map is centred and cropped, stretched it fills the window.
            Item {
                id: worldmapContainer
                objectName: "worldmapContainer"
                anchors.centerIn: parent
                width: worldmap.width
                height: worldmap.height
                clip: true

                WorldMap {
                    id: worldmap
                    objectName: "worldmap"
                    width: VelmoStyle.mapWindowUnscaledWidth
                    height: VelmoStyle.mapWindowUnscaledHeight
                    smooth: mapWindowPane.antialiasingActive
                    transform: Scale { id: worldmapStretch }

                    // Drawn after the map's sprites and multiplied over them; one pixel per field.
                    LightMap {
                        id: lightmap
                        objectName: "lightmap"
                        scale: 32
                        visible: false
                    }
                }
            }

            CreatureHUDOverlay {
                id: worldmapCreatureHUDOverlay
                objectName: "worldmapCreatureHUDOverlay"
                anchors.fill: parent
                z: worldmap.z + 1
            }

            SpeechBubbleOvelay {
                id: speechBubbleOvelay
                objectName: "speechBubbleOvelay"
                anchors.fill: parent
                z: worldmapCreatureHUDOverlay.z + 1
            }

            NumericalEffectOverlay {
                id: numericalEffectOverlay
                objectName: "numericalEffectOverlay"
                anchors.fill: parent
                z: speechBubbleOvelay.z + 1
                visible: mapWindowPane.validController ? mapWindowPane.mapWindowController.showNumericalEffects : true
            }

            Item {
                id: tutorialMarkerOverlay
                objectName: "tutorialMarkerOverlay"
                anchors.fill: parent
                z: numericalEffectOverlay.z + 1
            }
        }
    }

    Timer {
        id: triggerMapWindowHeightChangedWriteback
        interval: 0
        running: false
        repeat: false
        onTriggered: {
            if (mapWindowPane.validController) {
                mapWindowPane.mapWindowController.mapWindowHeightChanged(mapWindowPane.heightToStore,
                                                                         mapWindowPane.lowerPaneHeightToStore)
            }
        }
    }
}
