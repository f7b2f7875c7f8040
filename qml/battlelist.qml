import QtQuick 2.5
import QtQuick.Layouts 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "qrc:/qml"
import "qrc:/qmlcomponents/HtmlText.js" as HtmlText

// The battle list widget: one row per creature around the player, a row of filter buttons and
// a sort menu. The controller writes the rows; the list reports hovering, clicks and target
// selection on a row by creature id.
VelmoSidebarWidget {
    id: battleListSidebarWidget

    property var battleListObjectsModel: []
    property real oldListPosition: 0
    property int battleListBottomMargin: 5
    property int currentlyHoveredCreatureID: 0

    signal currentlyHoveredCreatureChanged(int CreatureID)
    signal creatureClicked(int CreatureID, int MouseButton, int KeyboardModifiers)
    signal creatureTargetSelected(int CreatureID)

    initialContentHeight: 200
    minContentHeight: VelmoStyle.defaultInitialContentHeight + filterButtons.height
    caption: qsTrId("battlelist_caption")
    picSource: "/images/skin/classic/icon-battlelist.png"

    // A filter toggle: checked while its kind of creature is shown.
    component FilterButton: VelmoIconButton {
        property var controller: null
        property string categoryText: ""
        property string controllerState: ""
        property string controllerSlot: ""
        checkable: true
        buttonShouldBeChecked: controller ? controller[controllerState] : false
        tooltipText: checked ? qsTrId("battlelist_configure_menuentry_prefix_hide").arg(categoryText)
                             : qsTrId("battlelist_configure_menuentry_prefix_show").arg(categoryText)
        onClicked: if (controller) controller[controllerSlot]()
    }

    onCurrentlyHoveredCreatureIDChanged: currentlyHoveredCreatureChanged(currentlyHoveredCreatureID)
    onBattleListObjectsModelChanged: {
        oldListPosition = creaturesList.contentY
        creaturesList.model = battleListObjectsModel
        creaturesList.contentY = oldListPosition
    }

    customButtonContainerData: [
        VelmoIconButton {
            id: contextMenuButton
            objectName: "contextMenuButton"
            sourceUp: "/images/skin/classic/button-contextmenu-12x12-idle.png"
            sourceDown: "/images/skin/classic/button-contextmenu-12x12-pressed.png"
            tooltipText: qsTrId("battlelist_configure_tooltip")
            // The menu opens at the pointer, over the button.
            clickMovesWhatIsUnderThePointer: true
            onClicked: battleListSidebarWidget.callController("onShowConfigurationMenu")
        },
        VelmoIconButton {
            id: filtersButton
            objectName: "filtersButton"
            checkable: true
            sourceUp: "/images/skin/classic/button-expand-12x12-up.png"
            sourceDown: "/images/skin/classic/button-expand-12x12-down.png"
            tooltipText: qsTrId("battlelist_configure_tooltip")
            enabled: battleListSidebarWidget.maximized
            buttonShouldBeChecked: battleListSidebarWidget.widgetController ? battleListSidebarWidget.widgetController.filterButtonsVisible : false
            onClicked: battleListSidebarWidget.callController("onFilterButtonsVisibleClicked")
        }
    ]

    MouseArea {
        id: mouseAreaForConfigurationMenu
        objectName: "mouseAreaForConfigurationMenu"
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.RightButton
        onClicked: battleListSidebarWidget.callController("onShowConfigurationMenu")
    }

    Item {
        id: filterButtons
        objectName: "filterButtons"
        anchors { top: parent.top; left: parent.left; right: parent.right }
        visible: filtersButton.checked
        height: filtersButton.checked ? filterButtonPlayers.height + filterButtonsSeparator.height + 2 * VelmoStyle.marginNarrow : 0

        RowLayout {
            id: filterButtonsLayout
            anchors { top: parent.top; topMargin: VelmoStyle.marginNarrow; left: parent.left; right: parent.right }
            spacing: VelmoStyle.marginNarrow

            Item { Layout.fillWidth: true }
            FilterButton {
                id: filterButtonPlayers
                objectName: "filterButtonPlayers"
                sourceUp: "/images/skin/classic/battlelist-players-up.png"
                sourceDown: "/images/skin/classic/battlelist-players-down.png"
                categoryText: qsTrId("battlelist_configure_menuentry_players")
                controllerState: "showPlayers"
                controllerSlot: "onFilterButtonPlayersClicked"
                controller: battleListSidebarWidget.widgetController
            }
            FilterButton {
                id: filterButtonNPCs
                objectName: "filterButtonNPCs"
                sourceUp: "/images/skin/classic/battlelist-npc-up.png"
                sourceDown: "/images/skin/classic/battlelist-npc-down.png"
                categoryText: qsTrId("battlelist_configure_menuentry_npcs")
                controllerState: "showNPCs"
                controllerSlot: "onFilterButtonNPCsClicked"
                controller: battleListSidebarWidget.widgetController
            }
            FilterButton {
                id: filterButtonMonsters
                objectName: "filterButtonMonsters"
                sourceUp: "/images/skin/classic/battlelist-monster-up.png"
                sourceDown: "/images/skin/classic/battlelist-monster-down.png"
                categoryText: qsTrId("battlelist_configure_menuentry_monsters")
                controllerState: "showMonsters"
                controllerSlot: "onFilterButtonMonstersClicked"
                controller: battleListSidebarWidget.widgetController
            }
            FilterButton {
                id: filterButtonNonSkulledPlayers
                objectName: "filterButtonNonSkulledPlayers"
                sourceUp: "/images/skin/classic/battlelist-skull-up.png"
                sourceDown: "/images/skin/classic/battlelist-skull-down.png"
                categoryText: qsTrId("battlelist_configure_menuentry_non_skulled_players")
                controllerState: "showNonSkulledPlayers"
                controllerSlot: "onFilterButtonNonSkulledPlayersClicked"
                controller: battleListSidebarWidget.widgetController
            }
            FilterButton {
                id: filterButtonPartyMembers
                objectName: "filterButtonPartyMembers"
                sourceUp: "/images/skin/classic/battlelist-party-up.png"
                sourceDown: "/images/skin/classic/battlelist-party-down.png"
                categoryText: qsTrId("battlelist_configure_menuentry_party_members")
                controllerState: "showPartyMembers"
                controllerSlot: "onFilterButtonPartyMembersClicked"
                controller: battleListSidebarWidget.widgetController
            }
            Item { Layout.fillWidth: true }
        }

        VelmoHorizontalSeparator {
            id: filterButtonsSeparator
            objectName: "filterButtonsSeparator"
            anchors { left: parent.left; right: parent.right; top: filterButtonsLayout.bottom; topMargin: VelmoStyle.marginNarrow }
        }
    }

    VelmoScrollView {
        id: creaturesListScrollView
        objectName: "creaturesListScrollView"
        anchors { top: filterButtons.bottom; bottom: parent.bottom; left: parent.left; right: parent.right }

        ListView {
            id: creaturesList
            objectName: "creaturesList"
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            interactive: false
            rebound: Transition {}

            delegate: BattleListEntry {
                property int creatureID: modelData.creatureID
                anchors { left: parent.left; right: parent.right; rightMargin: 7 }
                height: 22
                entryID: modelData.creatureID
                creatureName: modelData.creatureName
                creatureIcon: modelData.creatureIcon
                frameColorsOuterToInner: modelData.frameColorsOuterToInner
                creatureNameColor: modelData.creatureNameColor
                healthProgressbarPercent: modelData.healthProgressbarPercent
                healthProgressbarColor: modelData.healthProgressbarColor
                statusIcons: modelData.statusIcons
                tutorialMarkerID: modelData.tutorialMarkerID
            }
            footer: Item {
                height: battleListSidebarWidget.battleListBottomMargin
            }

            // Both lie over the list itself, not over its scrolling content: the points they
            // report are the list's own.
            VelmoTargetSelection {
                objectName: "creaturesListTargetSelection"
                parent: creaturesList
                anchors.fill: parent
                onTargetSelected: {
                    var item = creaturesListMouseArea.getItemAtMousePosition(MouseX, MouseY)
                    if (item !== null && item !== undefined) {
                        battleListSidebarWidget.creatureTargetSelected(item.creatureID)
                    }
                }
            }

            MouseArea {
                id: creaturesListMouseArea
                objectName: "creaturesListMouseArea"
                parent: creaturesList
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.LeftButton | Qt.RightButton

                property bool dualMouseClickEmulationActive: false

                function getItemAtMousePosition(x, y) {
                    return creaturesList.itemAt(x + creaturesList.contentX, y + creaturesList.contentY)
                }

                onPressed: dualMouseClickEmulationActive = mouse.buttons === (Qt.LeftButton | Qt.RightButton)
                onClicked: {
                    if (mouse.buttons !== 0) {
                        return
                    }
                    var item = getItemAtMousePosition(mouse.x, mouse.y)
                    var found = item !== null && item !== undefined
                    if (found && !dualMouseClickEmulationActive) {
                        battleListSidebarWidget.creatureClicked(item.creatureID, mouse.button, mouse.modifiers)
                    } else if (found) {
                        battleListSidebarWidget.creatureClicked(item.creatureID, Qt.MiddleButton, Qt.NoModifier)
                    }
                    if (mouse.button === Qt.RightButton && !found) {
                        battleListSidebarWidget.callController("onShowConfigurationMenu")
                    }
                }
                onEntered: {
                    hoverElementTimer.start()
                    tooltipTimer.start()
                }
                onExited: {
                    hoverElementTimer.stop()
                    tooltipTimer.stop()
                    tooltip.hideTooltip()
                    battleListSidebarWidget.currentlyHoveredCreatureID = 0
                }
                onPositionChanged: {
                    tooltip.hideTooltip()
                    tooltipTimer.restart()
                }

                Timer {
                    id: hoverElementTimer
                    interval: 50
                    repeat: true
                    running: false
                    onTriggered: {
                        var item = creaturesListMouseArea.getItemAtMousePosition(creaturesListMouseArea.mouseX, creaturesListMouseArea.mouseY)
                        if (creaturesListMouseArea.containsMouse && item !== null && item !== undefined) {
                            if (battleListSidebarWidget.currentlyHoveredCreatureID !== item.creatureID) {
                                battleListSidebarWidget.currentlyHoveredCreatureID = item.creatureID
                            }
                        } else if (battleListSidebarWidget.currentlyHoveredCreatureID !== 0) {
                            battleListSidebarWidget.currentlyHoveredCreatureID = 0
                        }
                    }
                }
                Timer {
                    id: tooltipTimer
                    interval: VelmoStyle.tooltipDelay
                    repeat: true
                    running: false
                    onTriggered: {
                        var item = creaturesListMouseArea.getItemAtMousePosition(creaturesListMouseArea.mouseX, creaturesListMouseArea.mouseY)
                        if (creaturesListMouseArea.containsMouse && item !== null && item !== undefined && item.isElided) {
                            // The bubble reads markup; the name is shown as the characters it is.
                            tooltip.text = HtmlText.plainAsRich(item.creatureName)
                            tooltip.showTooltip()
                        }
                    }
                }
            }
        }
    }

    Tooltip {
        id: tooltip
        objectName: "battleListTooltip"
    }

    Lenshelp {
        anchors.fill: parent
        caption: qsTrId("battlelist_caption")
        content: qsTrId("battlelist_lenshelp")
        triggerRect: {
            var topLeft = mapFromItem(battleListSidebarWidget.widgetRoot, 0, 0)
            return Qt.rect(topLeft.x, topLeft.y, battleListSidebarWidget.widgetRoot.width, battleListSidebarWidget.widgetRoot.height)
        }
    }
}
