import QtQuick 2.5
import QtQuick.Layouts 1.2
import "qrc:/qmlcomponents"

// The frame of every fixed panel in a sidebar's upper pane: its width, margins and height, its
// controller, and reordering by dragging up or down. While dragged, the content floats over the
// pane on a tiled background; passing the middle of the touching panel above or below swaps the
// two places.
MouseArea {
    id: sidebarPanel

    property var panelRoot: sidebarPanel
    default property alias content: sidebarPanelContent.data
    property alias panelController: sidebarPanelContent.controller
    property var parentWhileDragging: sidebarPanel
    property int identifier
    property bool mouseDragActive: drag.active && pressed

    implicitWidth: VelmoStyle.sidebarWidth - 2 * VelmoStyle.sideBarPanelPaneBorderWidth
    implicitHeight: sidebarPanelContent.childrenRect.height + VelmoStyle.sideBarPanelVerticalDistance
    Layout.fillWidth: true
    Layout.row: identifier

    drag.target: sidebarPanelContetWrapper
    drag.axis: Drag.YAxis
    drag.minimumY: drag.active ? 0 : -Number.MAX_VALUE
    drag.maximumY: parentWhileDragging ? parentWhileDragging.height - sidebarPanel.height : 0

    onParentChanged: {
        if (parent === null || parent === undefined) {
            parentWhileDragging = sidebarPanel
        } else if (parent.objectName === "sidebarUpperPane") {
            parentWhileDragging = parent.parent
        } else {
            parentWhileDragging = sidebarPanel
        }
    }

    function areNeighbours(panel1, panel2) {
        var upper = panel1.identifier <= panel2.identifier ? panel1 : panel2
        var lower = upper === panel1 ? panel2 : panel1
        return Math.abs(upper.y + upper.height - lower.y) <= 1
    }

    // Called on the panel the dragged one (dragSource) enters: its upper half when upwards.
    function swapPanelsPostionWith(dragSource, upwards) {
        var ownNumber = identifier
        var otherNumber = dragSource.identifier
        if (areNeighbours(sidebarPanel, dragSource) && ((upwards && ownNumber < otherNumber) || (!upwards && ownNumber > otherNumber))) {
            Layout.column = 1
            identifier = otherNumber
            dragSource.identifier = ownNumber
            Layout.column = 0
        }
    }

    Item {
        id: sidebarPanelContetWrapper
        objectName: "sidebarPanelBody"
        property real prevY: 0
        property real dragY: 0

        z: 1
        width: VelmoStyle.sidebarWidth - 2 * VelmoStyle.sideBarPanelPaneBorderWidth
        height: sidebarPanelContent.childrenRect.height + VelmoStyle.sideBarPanelVerticalDistance

        Drag.keys: ["application/x-sidebarpanel"]
        Drag.active: sidebarPanel.mouseDragActive
        Drag.source: sidebarPanel
        Drag.hotSpot.x: Math.ceil(sidebarPanel.width / 2)

        // The hot spot rides the leading edge, so a neighbour is passed by the edge, not the centre.
        onYChanged: {
            if (!Drag.active) {
                return
            }
            dragY = sidebarPanel.mapFromItem(sidebarPanel.parentWhileDragging, 0, y).y
            Drag.hotSpot.y = y < prevY ? 1 : height - 1
            prevY = y
        }

        state: Drag.active ? "DRAGGING" : ""
        states: State { name: "DRAGGING" }
        transitions: [
            Transition {
                to: "DRAGGING"
                PropertyAction { target: sidebarPanelContetWrapper; property: "parent"; value: sidebarPanel.parentWhileDragging }
            },
            Transition {
                from: "DRAGGING"
                SequentialAnimation {
                    PropertyAction { target: sidebarPanelContetWrapper; property: "parent"; value: sidebarPanel }
                    NumberAnimation {
                        target: sidebarPanelContetWrapper
                        property: "y"
                        from: sidebarPanelContetWrapper.dragY
                        to: 0
                        duration: 50
                        easing.type: Easing.OutQuad
                    }
                }
            }
        ]

        Item {
            id: sidebarPanelContent
            objectName: "sidebarPanelContent"
            property QtObject controller: null
            z: 1
            anchors.fill: parent
            anchors.leftMargin: VelmoStyle.sideBarPanelHorizontalBorderDistance
            anchors.rightMargin: VelmoStyle.sideBarPanelHorizontalBorderDistance
            anchors.topMargin: VelmoStyle.sideBarPanelVerticalDistance / 2
            anchors.bottomMargin: VelmoStyle.sideBarPanelVerticalDistance / 2
        }
        Image {
            objectName: "dragBackground"
            z: 0
            anchors.fill: parent
            source: "/images/background.png"
            fillMode: Image.Tile
            visible: sidebarPanelContetWrapper.Drag.active
        }
    }

    DropArea {
        id: topDropArea
        objectName: "topDropArea"
        z: 0
        anchors.left: sidebarPanel.left
        anchors.right: sidebarPanel.right
        anchors.top: sidebarPanel.top
        height: Math.floor(sidebarPanel.height / 2)
        keys: ["application/x-sidebarpanel"]
        enabled: !sidebarPanel.mouseDragActive
        onEntered: sidebarPanel.swapPanelsPostionWith(drag.source, true)
    }
    DropArea {
        id: bottomDropArea
        objectName: "bottomDropArea"
        z: 0
        anchors.left: sidebarPanel.left
        anchors.right: sidebarPanel.right
        anchors.bottom: sidebarPanel.bottom
        height: Math.ceil(sidebarPanel.height / 2)
        keys: ["application/x-sidebarpanel"]
        enabled: !sidebarPanel.mouseDragActive
        onEntered: sidebarPanel.swapPanelsPostionWith(drag.source, false)
    }
}
