import QtQuick 2.5
import QtQuick.Layouts 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The minimap panel: the explored map around the character with its crosshair and the map
// markers, a compass rose to scroll, zoom and floor buttons, and a button to centre on the
// character. Every decision is the panel controller's; this view only forwards the mouse.
VelmoSidebarPanel {
    VelmoFrame1PixelDown {
        objectName: "minimapFrame"
        anchors.left: parent.left
        width: VelmoStyle.minimapViewportSize
        height: VelmoStyle.minimapViewportSize

        Minimap {
            id: minimap
            objectName: "minimap"
            property int crosshairX: 0
            property int crosshairY: 0
            property bool crosshairVisible: false
            property bool crosshairIsDark: false

            anchors.fill: parent
            anchors.margins: 1
            clip: true

            // Positioned on changes, not by binding, so the image's own size centres it.
            onCrosshairXChanged: automap_crosshair.x = crosshairX - automap_crosshair.width / 2
            onCrosshairYChanged: automap_crosshair.y = crosshairY - automap_crosshair.height / 2
            onCrosshairVisibleChanged: automap_crosshair.visible = crosshairVisible

            Image {
                id: automap_crosshair
                objectName: "automap_crosshair"
                source: minimap.crosshairIsDark ? "/images/automap-crosshair-dark.png" : "/images/automap-crosshair-light.png"
                visible: false
                onWidthChanged: x = minimap.crosshairX - width / 2
                onHeightChanged: y = minimap.crosshairY - height / 2
            }

            MouseArea {
                id: minimapMouseArea
                objectName: "minimapMouseArea"
                property int lastMouseX: 0
                property int lastMouseY: 0
                property int lastPressedX: -1
                property int lastPressedY: -1
                property bool currentlyDragging: false

                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton

                onPressed: {
                    lastPressedX = mouse.x
                    lastPressedY = mouse.y
                    currentlyDragging = false
                }
                onPositionChanged: {
                    if (!panelController) {
                        return
                    }
                    panelController.onMinimapMouseMoved(mouse.x, mouse.y)
                    if ((mouse.buttons & Qt.LeftButton) && !currentlyDragging) {
                        var dx = mouse.x - lastPressedX
                        var dy = mouse.y - lastPressedY
                        if (Math.sqrt(dx * dx + dy * dy) >= drag.threshold) {
                            currentlyDragging = true
                            lastMouseX = lastPressedX
                            lastMouseY = lastPressedY
                        }
                    }
                    if (currentlyDragging) {
                        panelController.onMinimapDragged(lastMouseX - mouse.x, lastMouseY - mouse.y)
                    }
                    lastMouseX = mouse.x
                    lastMouseY = mouse.y
                }
                onReleased: {
                    if (!panelController || currentlyDragging) {
                        return
                    }
                    if (minimapMarkerOverlay.infoOfCurrentlyHoveredMinimapMarker) {
                        panelController.onMinimapMarkerClick(minimapMarkerOverlay.infoOfCurrentlyHoveredMinimapMarker,
                                                             mouse.button, mouse.modifiers)
                    } else {
                        panelController.onMinimapClick(mouse.x, mouse.y, mouse.button, mouse.modifiers)
                    }
                }
                onWheel: {
                    if (!panelController) {
                        return
                    }
                    if (wheel.angleDelta.y > 0) {
                        panelController.onZoomInButtonClicked()
                    } else if (wheel.angleDelta.y < 0) {
                        panelController.onZoomOutButtonClicked()
                    }
                }
            }

            Item {
                id: minimapMarkerOverlay
                objectName: "minimapMarkerOverlay"
                property var infoOfCurrentlyHoveredMinimapMarker: null
                property bool highlightsVisible: false

                anchors.fill: parent

                Timer {
                    interval: 500
                    repeat: true
                    running: true
                    onTriggered: minimapMarkerOverlay.highlightsVisible = !minimapMarkerOverlay.highlightsVisible
                }
            }
        }
    }

    ColumnLayout {
        id: minimapButtons
        objectName: "minimapButtons"
        anchors.right: parent.right
        height: 107
        spacing: 0

        Image {
            id: automap_button_rose
            objectName: "automap_button_rose"
            source: "/images/automap-rose.png"

            Tooltip {
                anchors.fill: parent
                text: qsTrId("minimap_scroll_tooltip")
            }
            MouseArea {
                objectName: "roseMouseArea"
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
                onClicked: {
                    if (!panelController) {
                        return
                    }
                    // A rose of one pixel or less has no sides: its click is its middle.
                    var w = automap_button_rose.width - 1
                    var h = automap_button_rose.height - 1
                    panelController.onRoseClicked(w > 0 ? mouse.x / w : 0.5, h > 0 ? mouse.y / h : 0.5)
                }
            }
        }
        RowLayout {
            spacing: 0
            VelmoIconButton {
                id: automap_button_zoomout
                objectName: "automap_button_zoomout"
                sourceUp: "/images/automap-button-zoomout-up.png"
                sourceDown: "/images/automap-button-zoomout-down.png"
                tooltipText: qsTrId("minimap_zoom_out_tooltip")
                onClicked: if (panelController) panelController.onZoomOutButtonClicked()
            }
            Item {
                Layout.fillWidth: true
            }
            VelmoIconButton {
                id: automap_button_moveup
                objectName: "automap_button_moveup"
                sourceUp: "/images/automap-button-moveup-up.png"
                sourceDown: "/images/automap-button-moveup-down.png"
                tooltipText: qsTrId("minimap_higher_floor_tooltip")
                onClicked: if (panelController) panelController.onMoveUpButtonClicked()
            }
        }
        RowLayout {
            spacing: 0
            VelmoIconButton {
                id: automap_button_zoomin
                objectName: "automap_button_zoomin"
                sourceUp: "/images/automap-button-zoomin-up.png"
                sourceDown: "/images/automap-button-zoomin-down.png"
                tooltipText: qsTrId("minimap_zoom_in_tooltip")
                onClicked: if (panelController) panelController.onZoomInButtonClicked()
            }
            Item {
                Layout.fillWidth: true
            }
            VelmoIconButton {
                id: automap_button_movedown
                objectName: "automap_button_movedown"
                sourceUp: "/images/automap-button-movedown-up.png"
                sourceDown: "/images/automap-button-movedown-down.png"
                tooltipText: qsTrId("minimap_lower_floor_tooltip")
                onClicked: if (panelController) panelController.onMoveDownButtonClicked()
            }
        }
        VelmoButton {
            objectName: "minimapCenterButton"
            Layout.fillWidth: true
            text: qsTrId("minimap_center_button")
            tooltipText: qsTrId("minimap_center_tooltip")
            onClicked: if (panelController) panelController.onCenterButtonClicked()
        }
    }

    Lenshelp {
        objectName: "minimapLenshelp"
        anchors.fill: parent
        triggerRect: {
            var topLeft = mapFromItem(panelRoot, 0, 0)
            return Qt.rect(topLeft.x, topLeft.y, panelRoot.width, panelRoot.height)
        }
        caption: qsTrId("minimap_lenshelp_caption")
        content: qsTrId("minimap_lenshelp")
    }
}
