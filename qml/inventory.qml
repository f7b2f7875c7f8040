import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "qrc:/qml"

// The player's equipment and status: ten equipment slots, soul points, capacity, blessing,
// store inbox, the tactics buttons, the state icons and the stop button. A small form shows
// only the numbers and the buttons in rows; the controller keeps which form the player chose.
VelmoSidebarPanel {
    id: inventorySidebarWidget

    property int soulpointsValue: 0
    property int capacityValue: 0
    property alias playerStates: statesBar.playerStatesList
    property bool adventurersBlessing: false
    property var inventoryContainerSlotsModel: undefined
    property var leftSideContainerSlots: []
    property var middleContainerSlots: []
    property var rightSideContainerSlots: []

    signal slotClicked(int SlotID, int MouseButton, int KeyboardModifier)
    signal slotEntered(int SlotID)
    signal slotExited(int SlotID)
    signal slotStartDrag(int SlotID)
    signal slotDragDropped(int SlotID)
    signal slotTargetSelected(int SlotID)
    signal stopClicked()

    function pick(indices) {
        var picked = []
        for (var i = 0; i < indices.length; ++i) {
            picked.push(inventoryContainerSlotsModel[indices[i]])
        }
        return picked
    }

    function wholePanelRect(lenshelp) {
        return lenshelp.mapFromItem(inventorySidebarWidget.panelRoot, 0, 0, inventorySidebarWidget.panelRoot.width,
                                    inventorySidebarWidget.panelRoot.height)
    }

    onInventoryContainerSlotsModelChanged: {
        if (!inventoryContainerSlotsModel || inventoryContainerSlotsModel.length < 11) {
            leftSideContainerSlots = []
            middleContainerSlots = []
            rightSideContainerSlots = []
            return
        }
        leftSideContainerSlots = pick([2, 6, 9])
        middleContainerSlots = pick([1, 4, 7, 8])
        rightSideContainerSlots = pick([3, 5, 10])
    }

    onPanelControllerChanged: {
        if (panelController) {
            soulpointsValue = Qt.binding(function() { return panelController.soulpoints })
            capacityValue = Qt.binding(function() { return panelController.capacity })
            playerStates = Qt.binding(function() { return panelController.playerStates })
            adventurersBlessing = Qt.binding(function() { return panelController.adventurersBlessing })
            state = panelController.inventoryMinimized ? "MINIMIZED" : ""
            combatControls.panelController = panelController
        } else {
            soulpointsValue = 0
            capacityValue = 0
            playerStates = []
            adventurersBlessing = false
            combatControls.panelController = null
        }
    }

    Component {
        id: containerSlotTemplate
        ContainerSlot {
            slotID: modelData.slotID
            slotText: modelData.text
            slotAppearanceInstanceSpriteInfo: modelData.appearanceInstanceSpriteInfo
            acceptsDrop: modelData.acceptsDrop
            slotBackgroundImageSource: modelData.backgroundImage
            tutorialMarkerID: modelData.tutorialMarkerID
            showGoldenBorder: inventorySidebarWidget.adventurersBlessing
            Component.onCompleted: {
                clicked.connect(inventorySidebarWidget.slotClicked)
                entered.connect(inventorySidebarWidget.slotEntered)
                exited.connect(inventorySidebarWidget.slotExited)
                startDrag.connect(inventorySidebarWidget.slotStartDrag)
                dragDropped.connect(inventorySidebarWidget.slotDragDropped)
                targetSelected.connect(inventorySidebarWidget.slotTargetSelected)
            }
        }
    }

    RowLayout {
        id: wrapper
        objectName: "inventoryWrapper"
        anchors.left: parent.left
        anchors.top: parent.top
        spacing: 0

        Component {
            id: soulOrCapacityComponent
            Item {
                property string slotCaption: "caption"
                property string slotText: "text"
                property alias borderImageVisible: borderImage.visible
                property alias tooltipText: valueTooltip.text
                width: 34
                height: 20

                BorderImage {
                    id: borderImage
                    anchors.fill: parent
                    source: "/images/containerslot.png"
                    border { left: 1; top: 1; right: 1; bottom: 1 }
                    horizontalTileMode: BorderImage.Repeat
                    verticalTileMode: BorderImage.Repeat
                }
                VelmoText {
                    id: textCaption
                    text: parent.slotCaption
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: parent.top
                    anchors.topMargin: -1
                    styleType: "InventoryOverlay"
                    font.weight: Font.ExtraBold
                    font.pixelSize: 8
                }
                VelmoText {
                    objectName: "valueText"
                    text: parent.slotText
                    transform: Scale { xScale: 0.8; origin.x: 17 }
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: textCaption.bottom
                    anchors.topMargin: -2
                    styleType: "InventoryOverlay"
                    renderType: Text.QtRendering
                }
                Tooltip {
                    id: valueTooltip
                    anchors.fill: parent
                }
            }
        }

        Item {
            id: inventoryMaximized
            objectName: "inventoryMaximized"
            implicitWidth: 106
            implicitHeight: 142

            Row {
                anchors.left: parent.left
                anchors.top: parent.top
                spacing: 2

                Column {
                    spacing: 2
                    Item { width: 1; height: 12 }
                    Repeater {
                        objectName: "leftSlotRepeater"
                        model: inventorySidebarWidget.leftSideContainerSlots
                        delegate: containerSlotTemplate
                    }
                    Loader {
                        objectName: "soulpointsBox"
                        sourceComponent: soulOrCapacityComponent
                        onLoaded: {
                            item.slotCaption = qsTrId("inventory_soulpoints")
                            item.slotText = Qt.binding(function() { return inventorySidebarWidget.soulpointsValue })
                            item.tooltipText = qsTrId("inventory_soulpoints_tooltip")
                        }
                        Lenshelp {
                            anchors.fill: parent
                            z: 100
                            caption: qsTrId("inventory_soulpoints_lenshelp_caption")
                            content: qsTrId("inventory_soulpoints_lenshelp")
                        }
                    }
                }
                Column {
                    spacing: 2
                    Repeater {
                        objectName: "middleSlotRepeater"
                        model: inventorySidebarWidget.middleContainerSlots
                        delegate: containerSlotTemplate
                    }
                }
                Column {
                    spacing: 2
                    Item { width: 1; height: 12 }
                    Repeater {
                        objectName: "rightSlotRepeater"
                        model: inventorySidebarWidget.rightSideContainerSlots
                        delegate: containerSlotTemplate
                    }
                    Loader {
                        objectName: "capacityBox"
                        sourceComponent: soulOrCapacityComponent
                        onLoaded: {
                            item.slotCaption = qsTrId("inventory_capacity")
                            item.slotText = Qt.binding(function() { return inventorySidebarWidget.capacityValue })
                            item.tooltipText = qsTrId("inventory_capacity_tooltip")
                        }
                        Lenshelp {
                            anchors.fill: parent
                            z: 100
                            caption: qsTrId("inventory_capacity_lenshelp_caption")
                            content: qsTrId("inventory_capacity_lenshelp")
                        }
                    }
                }
            }

            VelmoIconButton {
                id: minButton
                objectName: "inventoryMinButton"
                anchors.left: parent.left
                anchors.top: parent.top
                sourceUp: "/images/skin/classic/min-button-small-up.png"
                sourceDown: "/images/skin/classic/min-button-small-down.png"
                tooltipText: qsTrId("inventory_minimize_inventory_tooltip")
                clickMovesWhatIsUnderThePointer: true
                onClicked: inventorySidebarWidget.state = "MINIMIZED"
            }
            Image {
                id: iconAdventurersBlessingMaximized
                objectName: "iconAdventurersBlessingMaximized"
                anchors.left: minButton.right
                anchors.leftMargin: 2
                anchors.top: parent.top
                source: "/images/icon-adventurers-blessing.png"
                visible: inventorySidebarWidget.adventurersBlessing
                Tooltip {
                    anchors.fill: parent
                    text: qsTrId("inventory_adventurers_blessing_tooltip")
                }
                Lenshelp {
                    anchors.fill: parent
                    z: 100
                    caption: qsTrId("inventory_adventurers_blessing_lenshelp_caption")
                    content: qsTrId("inventory_adventurers_blessing_lenshelp")
                }
            }
            VelmoIconButton {
                objectName: "storeInboxButton"
                anchors.right: parent.right
                anchors.top: parent.top
                sourceUp: "/images/button-store-inbox-up.png"
                sourceDown: "/images/button-store-inbox-down.png"
                tooltipText: qsTrId("inventory_store_inbox_button_tooltip")
                onClicked: {
                    if (inventorySidebarWidget.panelController) {
                        inventorySidebarWidget.panelController.onStoreInboxButtonClicked()
                    }
                }
                Lenshelp {
                    anchors.fill: parent
                    z: 100
                    caption: qsTrId("inventory_store_inbox_lenshelp_caption")
                    content: qsTrId("inventory_store_inbox_lenshelp")
                }
            }
            Lenshelp {
                id: maximizedLenshelp
                anchors.fill: parent
                z: -1
                caption: qsTrId("inventory_lenshelp_caption")
                content: qsTrId("inventory_lenshelp")
                triggerRect: inventorySidebarWidget.wholePanelRect(maximizedLenshelp)
            }
        }

        Item {
            id: inventoryMinimized
            objectName: "inventoryMinimized"
            implicitWidth: 46
            implicitHeight: 42
            visible: false

            VelmoIconButton {
                id: maxButton
                objectName: "inventoryMaxButton"
                anchors.left: parent.left
                anchors.top: parent.top
                sourceUp: "/images/skin/classic/max-button-small-up.png"
                sourceDown: "/images/skin/classic/max-button-small-down.png"
                tooltipText: qsTrId("inventory_maximize_inventory_tooltip")
                clickMovesWhatIsUnderThePointer: true
                onClicked: inventorySidebarWidget.state = ""
            }
            VelmoIconButton {
                id: enableExpertMode
                objectName: "enableExpertMode"
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                tooltipText: qsTrId("inventory_expert_button_tooltip")
                sourceUp: enabled ? "/images/button-expert-small-up.png" : "/images/button-expert-small-disabled.png"
                sourceDown: enabled ? "/images/button-expert-small-down.png" : "/images/button-expert-small-disabled.png"
                checkable: true
                enabled: combatControls.exportModeButtonEnable
                buttonShouldBeChecked: combatControls.expertModeEnabled
                onEnabledChanged: combatControls.expertModeEnabled = false
                onClicked: combatControls.expertModeEnabled = checked
                Lenshelp {
                    id: expertLenshelp
                    anchors.fill: parent
                    z: 100
                    caption: qsTrId("inventory_expert_button_lenshelp_caption")
                    content: qsTrId("inventory_expert_button_lenshelp")
                    triggerRect: inventorySidebarWidget.wholePanelRect(expertLenshelp)
                }
            }
            BorderImage {
                id: minimizedFrame
                anchors.fill: parent
                anchors.leftMargin: 14
                source: "/images/containerslot.png"
                border { left: 1; top: 1; right: 1; bottom: 1 }
                horizontalTileMode: BorderImage.Repeat
                verticalTileMode: BorderImage.Repeat

                Rectangle {
                    objectName: "minimizedHighlightBorder"
                    anchors.fill: parent
                    color: "transparent"
                    border.color: "white"
                    border.width: 1
                    z: 999
                    visible: minimizedInventoryDropArea.containsDrag
                }
                VelmoObjectDropArea {
                    id: minimizedInventoryDropArea
                    objectName: "minimizedInventoryDropArea"
                    anchors.fill: parent
                    onDropped: inventorySidebarWidget.slotDragDropped(0)
                }
                Column {
                    spacing: 2
                    Loader {
                        objectName: "minimizedCapacityBox"
                        sourceComponent: soulOrCapacityComponent
                        onLoaded: {
                            item.slotCaption = qsTrId("inventory_capacity")
                            item.borderImageVisible = false
                            item.slotText = Qt.binding(function() { return inventorySidebarWidget.capacityValue })
                        }
                        Lenshelp {
                            anchors.fill: parent
                            z: 100
                            caption: qsTrId("inventory_capacity_lenshelp_caption")
                            content: qsTrId("inventory_capacity_lenshelp") + qsTrId("inventory_minimized_lenshelp")
                        }
                    }
                    Loader {
                        objectName: "minimizedSoulpointsBox"
                        sourceComponent: soulOrCapacityComponent
                        onLoaded: {
                            item.slotCaption = qsTrId("inventory_soulpoints")
                            item.borderImageVisible = false
                            item.slotText = Qt.binding(function() { return inventorySidebarWidget.soulpointsValue })
                        }
                        Lenshelp {
                            anchors.fill: parent
                            z: 100
                            caption: qsTrId("inventory_soulpoints_lenshelp_caption")
                            content: qsTrId("inventory_soulpoints_lenshelp") + qsTrId("inventory_minimized_lenshelp")
                        }
                    }
                }
            }
            Lenshelp {
                id: minimizedLenshelp
                anchors.fill: parent
                z: -1
                caption: qsTrId("inventory_minimized_lenshelp_caption")
                content: qsTrId("inventory_minimized_lenshelp")
                triggerRect: inventorySidebarWidget.wholePanelRect(minimizedLenshelp)
            }
        }
    }

    CombatControls {
        id: combatControls
        objectName: "combatControls"
        anchors.right: parent.right
        anchors.top: parent.top
    }

    RowLayout {
        id: statusBar
        objectName: "statusBar"
        anchors.left: parent.left
        anchors.top: wrapper.bottom
        anchors.topMargin: 2
        width: 106
        spacing: 2

        Image {
            id: iconAdventurersBlessingMinimized
            objectName: "iconAdventurersBlessingMinimized"
            Layout.alignment: Qt.AlignTop
            source: "/images/icon-adventurers-blessing.png"
            visible: inventoryMinimized.visible && inventorySidebarWidget.adventurersBlessing
            Tooltip {
                anchors.fill: parent
                text: qsTrId("inventory_adventurers_blessing_tooltip")
            }
            Lenshelp {
                anchors.fill: parent
                caption: qsTrId("inventory_adventurers_blessing_lenshelp_caption")
                content: qsTrId("inventory_adventurers_blessing_lenshelp")
            }
        }
        StatesBar {
            id: statesBar
            objectName: "statesBar"
            Layout.fillWidth: true
            Lenshelp {
                anchors.fill: parent
                caption: qsTrId("inventory_states_lenshelp_caption")
                content: qsTrId("inventory_states_lenshelp")
            }
        }
    }

    VelmoButton {
        objectName: "stopButton"
        text: qsTrId("inventory_stop_button")
        tooltipText: qsTrId("inventory_stop_tooltip")
        height: statusBar.height
        anchors.right: parent.right
        anchors.top: statusBar.top
        onClicked: inventorySidebarWidget.stopClicked()
        Lenshelp {
            anchors.fill: parent
            caption: qsTrId("inventory_stop_lenshelp_caption")
            content: qsTrId("inventory_stop_lenshelp")
        }
    }

    // Entering either form tells the controller, which keeps the player's choice.
    onStateChanged: {
        if (panelController) {
            panelController.inventoryMinimized = state === "MINIMIZED"
        }
    }

    states: State {
        name: "MINIMIZED"
        PropertyChanges { target: inventoryMaximized; visible: false }
        PropertyChanges { target: inventoryMinimized; visible: true }
        PropertyChanges { target: statusBar; width: 108 }
        PropertyChanges { target: combatControls; state: "MINIMIZED" }
    }
}
