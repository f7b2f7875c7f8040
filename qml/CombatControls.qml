import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The tactics buttons: stance, chase, secure mode and, in expert mode, the PvP mode. The
// controller decides which buttons show checked; a click only asks it. The expert mode is the
// one setting held here, and leaving it asks for the dove mode.
Item {
    id: combatControlsRoot

    property var panelController: null
    property bool expertModeEnabled: false
    property bool exportModeButtonEnable: panelController ? panelController.exportModeButtonEnable : false

    implicitWidth: 43
    implicitHeight: playerControls.height

    function controllerValue(name) {
        return panelController ? panelController[name] : false
    }

    function callController(name, argument) {
        if (!panelController) {
            return
        }
        if (argument === undefined) {
            panelController[name]()
        } else {
            panelController[name](argument)
        }
    }

    GridLayout {
        id: playerControls
        objectName: "playerControls"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.right: parent.right
        columns: 1
        rowSpacing: 6
        columnSpacing: 0

        GridLayout {
            id: combatControls
            objectName: "combatControls"
            rows: 3
            columnSpacing: 3
            rowSpacing: 3
            flow: GridLayout.TopToBottom

            ExclusiveGroup { id: combatModeGroup }
            ExclusiveGroup { id: chaseModeGroup }

            VelmoIconButton {
                id: combatButtonOffensive
                objectName: "combatButtonOffensive"
                sourceUp: "/images/button-combat-offensive-up.png"
                sourceDown: "/images/button-combat-offensive-down.png"
                tooltipText: qsTrId("combatpanel_offensive_stance")
                checkable: true
                exclusiveGroup: combatModeGroup
                buttonShouldBeChecked: combatControlsRoot.controllerValue("combatOffensive")
                onClicked: combatControlsRoot.callController("onCombatModeOffensiveRequested")
            }
            VelmoIconButton {
                id: combatButtonBalanced
                objectName: "combatButtonBalanced"
                sourceUp: "/images/button-combat-balanced-up.png"
                sourceDown: "/images/button-combat-balanced-down.png"
                tooltipText: qsTrId("combatpanel_balanced_stance")
                checkable: true
                exclusiveGroup: combatModeGroup
                buttonShouldBeChecked: combatControlsRoot.controllerValue("combatBalanced")
                onClicked: combatControlsRoot.callController("onCombatModeBalancedRequested")
            }
            VelmoIconButton {
                id: combatButtonDefensive
                objectName: "combatButtonDefensive"
                sourceUp: "/images/button-combat-defensive-up.png"
                sourceDown: "/images/button-combat-defensive-down.png"
                tooltipText: qsTrId("combatpanel_defensive_stance")
                checkable: true
                exclusiveGroup: combatModeGroup
                buttonShouldBeChecked: combatControlsRoot.controllerValue("combatDefensive")
                onClicked: combatControlsRoot.callController("onCombatModeDefensiveRequested")
            }
            VelmoIconButton {
                id: buttonStand
                objectName: "buttonStand"
                sourceUp: "/images/button-stand-up.png"
                sourceDown: "/images/button-stand-down.png"
                tooltipText: qsTrId("combatpanel_stand_still")
                checkable: true
                exclusiveGroup: chaseModeGroup
                buttonShouldBeChecked: combatControlsRoot.panelController ? !combatControlsRoot.panelController.chaseEnabled : false
                onClicked: combatControlsRoot.callController("onChaseModeChangeRequested", false)
            }
            VelmoIconButton {
                id: buttonFollow
                objectName: "buttonFollow"
                sourceUp: "/images/button-follow-up.png"
                sourceDown: "/images/button-follow-down.png"
                tooltipText: qsTrId("combatpanel_chase_opponent")
                checkable: true
                exclusiveGroup: chaseModeGroup
                buttonShouldBeChecked: combatControlsRoot.controllerValue("chaseEnabled")
                onClicked: combatControlsRoot.callController("onChaseModeChangeRequested", true)
            }
            VelmoIconButton {
                id: buttonExpert
                objectName: "buttonExpert"
                sourceUp: enabled ? "/images/button-expert-up.png" : "/images/button-expert-disabled.png"
                sourceDown: enabled ? "/images/button-expert-down.png" : "/images/button-expert-disabled.png"
                tooltipText: qsTrId("combatpanel_expert_mode")
                checkable: true
                enabled: combatControlsRoot.exportModeButtonEnable
                buttonShouldBeChecked: combatControlsRoot.expertModeEnabled
                onEnabledChanged: combatControlsRoot.expertModeEnabled = false
                onClicked: combatControlsRoot.expertModeEnabled = checked
                onCheckedChanged: {
                    if (!checked && combatControlsRoot.panelController) {
                        combatControlsRoot.panelController.onPvPModeDoveRequested()
                    }
                }
            }
            VelmoIconButton {
                id: smallButtonSecureMode
                objectName: "smallButtonSecureMode"
                sourceUp: "/images/button-combat-pvp-small-up.png"
                sourceDown: "/images/button-combat-pvp-small-down.png"
                tooltipText: qsTrId("combatpanel_secure_mode_on")
                tooltipTextChecked: qsTrId("combatpanel_secure_mode_off")
                checkable: true
                visible: false
                buttonShouldBeChecked: combatControlsRoot.panelController ? !combatControlsRoot.panelController.secureModeEnabled : false
                onClicked: combatControlsRoot.callController("onSecureModeEnabledRequested", !checked)
            }
        }

        VelmoIconButton {
            id: buttonSecureMode
            objectName: "buttonSecureMode"
            Layout.bottomMargin: 1
            sourceUp: "/images/button-combat-pvp-up.png"
            sourceDown: "/images/button-combat-pvp-down.png"
            tooltipText: qsTrId("combatpanel_secure_mode_on")
            tooltipTextChecked: qsTrId("combatpanel_secure_mode_off")
            checkable: true
            buttonShouldBeChecked: combatControlsRoot.panelController ? !combatControlsRoot.panelController.secureModeEnabled : false
            onClicked: combatControlsRoot.callController("onSecureModeEnabledRequested", !checked)

            Lenshelp {
                anchors.fill: parent
                caption: qsTrId("combatpanel_secure_mode_lenshelp_caption")
                content: qsTrId("combatpanel_secure_mode_lenshelp")
            }
        }

        Item {
            id: fillItem
            objectName: "fillItem"
            Layout.fillWidth: false
            visible: false
        }

        GridLayout {
            id: pvpControls
            objectName: "pvpControls"
            rows: 2
            columns: 2
            columnSpacing: 3
            rowSpacing: 3
            flow: GridLayout.TopToBottom
            visible: buttonExpert.checked

            ExclusiveGroup { id: pvpModeGroup }

            VelmoIconButton {
                id: buttonDoveMode
                objectName: "buttonDoveMode"
                sourceUp: "/images/button-combat-dovemode-up.png"
                sourceDown: "/images/button-combat-dovemode-down.png"
                tooltipText: qsTrId("combatpanel_dove_mode")
                checkable: true
                exclusiveGroup: pvpModeGroup
                buttonShouldBeChecked: combatControlsRoot.controllerValue("pvpModeDove")
                onClicked: combatControlsRoot.callController("onPvPModeDoveRequested")
            }
            VelmoIconButton {
                id: buttonYellowHand
                objectName: "buttonYellowHand"
                sourceUp: "/images/button-combat-yellowhandmode-up.png"
                sourceDown: "/images/button-combat-yellowhandmode-down.png"
                tooltipText: qsTrId("combatpanel_yellowhand_mode")
                checkable: true
                exclusiveGroup: pvpModeGroup
                buttonShouldBeChecked: combatControlsRoot.controllerValue("pvpModeYellowHand")
                onClicked: combatControlsRoot.callController("onPvPModeYellowHandRequested")
            }
            VelmoIconButton {
                id: buttonWhiteHand
                objectName: "buttonWhiteHand"
                sourceUp: "/images/button-combat-whitehandmode-up.png"
                sourceDown: "/images/button-combat-whitehandmode-down.png"
                tooltipText: qsTrId("combatpanel_whitehand_mode")
                checkable: true
                exclusiveGroup: pvpModeGroup
                buttonShouldBeChecked: combatControlsRoot.controllerValue("pvpModeWhiteHand")
                onClicked: combatControlsRoot.callController("onPvPModeWhiteHandRequested")
            }
            VelmoIconButton {
                id: buttonRedFist
                objectName: "buttonRedFist"
                sourceUp: "/images/button-combat-redfistmode-up.png"
                sourceDown: "/images/button-combat-redfistmode-down.png"
                tooltipText: qsTrId("combatpanel_redfist_mode")
                checkable: true
                exclusiveGroup: pvpModeGroup
                buttonShouldBeChecked: combatControlsRoot.controllerValue("pvpModeRedFist")
                onClicked: combatControlsRoot.callController("onPvPModeRedFistRequested")
            }
        }
    }

    Lenshelp {
        x: combatControls.x
        y: combatControls.y
        width: combatControls.visible ? combatControls.width : 0
        height: combatControls.visible ? combatControls.height : 0
        caption: qsTrId("combatpanel_tactics_lenshelp_caption")
        content: qsTrId("combatpanel_tactics_lenshelp")
    }
    Lenshelp {
        x: buttonExpert.x
        y: buttonExpert.y
        width: buttonExpert.visible ? buttonExpert.width : 0
        height: buttonExpert.visible ? buttonExpert.height : 0
        caption: qsTrId("combatpanel_expert_mode_lenshelp_caption")
        content: qsTrId("combatpanel_expert_mode_lenshelp")
    }
    Lenshelp {
        x: smallButtonSecureMode.x
        y: smallButtonSecureMode.y
        width: smallButtonSecureMode.visible ? smallButtonSecureMode.width : 0
        height: smallButtonSecureMode.visible ? smallButtonSecureMode.height : 0
        caption: qsTrId("combatpanel_secure_mode_lenshelp_caption")
        content: qsTrId("combatpanel_secure_mode_lenshelp")
    }
    Lenshelp {
        x: pvpControls.x
        y: pvpControls.y
        width: pvpControls.visible ? pvpControls.width : 0
        height: pvpControls.visible ? pvpControls.height : 0
        caption: qsTrId("combatpanel_pvp_controls_lenshelp_caption")
        content: qsTrId("combatpanel_pvp_controls_lenshelp")
    }

    states: State {
        name: "MINIMIZED"
        PropertyChanges { target: combatControlsRoot; implicitWidth: 112 }
        PropertyChanges { target: playerControls; columns: -1; rows: 1 }
        PropertyChanges { target: combatControls; columns: 3; rows: -1; columnSpacing: 0; flow: GridLayout.LeftToRight }
        PropertyChanges { target: buttonExpert; visible: false }
        PropertyChanges { target: smallButtonSecureMode; visible: true }
        PropertyChanges { target: fillItem; visible: true; Layout.fillWidth: true }
        PropertyChanges { target: buttonSecureMode; visible: false }
    }
}
