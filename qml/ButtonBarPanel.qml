import QtQuick 2.5
import QtQuick.Layouts 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "qrc:/qml"

// The button bar: the store button and a menu button, which folds out the buttons that open and
// close the sidebar widgets, open the quest log and the options, and leave the game. A checked
// button shows what the controller reports; a click only asks the controller.
VelmoSidebarPanel {
    id: buttonBarPanel

    function hasController() {
        return panelController !== null && panelController !== undefined
    }
    function controllerFlag(name) {
        return hasController() ? panelController[name] === true : false
    }

    ColumnLayout {
        id: buttonBarColumn
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            spacing: 0

            StoreButton {
                buttonController: buttonBarPanel.hasController() ? panelController.storeButtonController : null
            }
            Item {
                Layout.fillWidth: true
            }
            ControllerButton {
                id: dropDownButton
                controller: panelController
                objectName: "dropDownButton"
                sourceUp: "/images/button-menu-up.png"
                sourceDown: "/images/button-menu-down.png"
                tooltipText: qsTrId("buttonbar_control_buttons_show_tooltip")
                tooltipTextChecked: qsTrId("buttonbar_control_buttons_hide_tooltip")
                controllerProperty: "controllButtonsVisible"
                controllerSlot: "onDropdownButtonClicked"

                Lenshelp {
                    anchors.fill: parent
                    caption: qsTrId("buttonbar_lenshelp_caption")
                    content: qsTrId("buttonbar_lenshelp")
                }
            }
        }
        RowLayout {
            id: buttonBar
            objectName: "controlButtonBar"
            Layout.fillWidth: true
            spacing: VelmoStyle.marginNarrow
            visible: dropDownButton.pressed || buttonBarPanel.controllerFlag("controllButtonsVisible")

            Item {
                Layout.fillWidth: true
            }
            ColumnLayout {
                Layout.topMargin: VelmoStyle.marginRelated
                spacing: VelmoStyle.marginNarrow

                RowLayout {
                    spacing: VelmoStyle.marginNarrow
                    ControllerButton {
                        controller: panelController
                        objectName: "skillsButton"
                        sourceUp: "/images/button-skills-up.png"
                        sourceDown: "/images/button-skills-down.png"
                        tooltipText: qsTrId("buttonbar_skillswidget_open_tooltip")
                        tooltipTextChecked: qsTrId("buttonbar_skillswidget_close_tooltip")
                        controllerProperty: "skillWidgetVisible"
                        controllerSlot: "onSkillButtonClicked"
                    }
                    ControllerButton {
                        controller: panelController
                        objectName: "battleListButton"
                        sourceUp: "/images/button-battlelist-up.png"
                        sourceDown: "/images/button-battlelist-down.png"
                        tooltipText: qsTrId("buttonbar_battlewidget_open_tooltip")
                        tooltipTextChecked: qsTrId("buttonbar_battlewidget_close_tooltip")
                        controllerProperty: "battleListVisible"
                        controllerSlot: "onBattleListButtonClicked"
                    }
                    ControllerButton {
                        controller: panelController
                        objectName: "vipButton"
                        sourceUp: "/images/button-viplist-up.png"
                        sourceDown: "/images/button-viplist-down.png"
                        tooltipText: qsTrId("buttonbar_vipwidget_open_tooltip")
                        tooltipTextChecked: qsTrId("buttonbar_vipwidget_close_tooltip")
                        controllerProperty: "vipWidgetVisible"
                        controllerSlot: "onVipWidgetButtonClicked"
                    }
                }
                RowLayout {
                    spacing: VelmoStyle.marginNarrow
                    ControllerButton {
                        controller: panelController
                        objectName: "questLogButton"
                        sourceUp: "/images/button-questlog-up.png"
                        sourceDown: "/images/button-questlog-down.png"
                        checkable: false
                        tooltipText: qsTrId("buttonbar_questdialog_open_tooltip")
                        controllerSlot: "onQuestLogButtonClicked"
                    }
                    ControllerButton {
                        controller: panelController
                        objectName: "unjustifiedPointsButton"
                        sourceUp: "/images/button-unjustpoints-up.png"
                        sourceDown: "/images/button-unjustpoints-down.png"
                        tooltipText: qsTrId("buttonbar_unjustwidget_open_tooltip")
                        tooltipTextChecked: qsTrId("buttonbar_unjustwidget_close_tooltip")
                        controllerProperty: "unjustifiedWidgetVisible"
                        controllerSlot: "onUnjustifiedPointsButtonClicked"
                    }
                    ControllerButton {
                        controller: panelController
                        objectName: "preyButton"
                        sourceUp: "/images/button-preywidget-up.png"
                        sourceDown: "/images/button-preywidget-down.png"
                        tooltipText: qsTrId("buttonbar_preywidget_open_tooltip")
                        tooltipTextChecked: qsTrId("buttonbar_preywidget_close_tooltip")
                        controllerProperty: "preyWidgetVisible"
                        controllerSlot: "onPreyWidgetButtonClicked"
                    }
                }
            }
            Item {
                Layout.fillWidth: true
            }
            ColumnLayout {
                Layout.topMargin: VelmoStyle.marginRelated
                Layout.fillHeight: true
                spacing: VelmoStyle.marginNarrow

                RowLayout {
                    spacing: VelmoStyle.marginNarrow
                    Item {
                        Layout.preferredWidth: seperator.width
                        Layout.preferredHeight: optionsButton.height
                        Layout.rightMargin: VelmoStyle.marginNarrow
                        VelmoVerticalSeparator {
                            id: seperator
                            anchors.horizontalCenter: parent.horizontalCenter
                            height: parent.height
                        }
                    }
                    ControllerButton {
                        controller: panelController
                        id: optionsButton
                        objectName: "optionsButton"
                        sourceUp: "/images/button-options-up.png"
                        sourceDown: "/images/button-options-down.png"
                        checkable: false
                        tooltipText: qsTrId("buttonbar_options_open_tooltip")
                        controllerSlot: "onOptionsButtonClicked"
                    }
                    ControllerButton {
                        controller: panelController
                        objectName: "logoutButton"
                        sourceUp: "/images/button-logout-up.png"
                        sourceDown: "/images/button-logout-down.png"
                        checkable: false
                        tooltipText: qsTrId("buttonbar_leave_game_tooltip")
                        controllerSlot: "onLogoutButtonClicked"
                    }
                }
                Item {
                    Layout.fillHeight: true
                }
            }
        }
    }
    Lenshelp {
        x: buttonBarColumn.x + buttonBar.x
        y: buttonBarColumn.y + buttonBar.y
        width: buttonBar.visible ? buttonBar.width : 0
        height: buttonBar.visible ? buttonBar.height : 0
        caption: qsTrId("buttonbar_lenshelp_caption")
        content: qsTrId("buttonbar_lenshelp")
    }

    // A button of this panel: a checkable one follows its controller property, and a click only
    // calls the controller's slot (the checked state waits for the controller's answer).
    component ControllerButton: VelmoIconButton {
        property QtObject controller: null
        property string controllerProperty: ""
        property string controllerSlot

        checkable: true
        buttonShouldBeChecked: controller !== null && controllerProperty !== "" ? controller[controllerProperty] === true : false
        onClicked: {
            if (controller !== null) {
                controller[controllerSlot]()
            }
            if (checkable) {
                checked = buttonShouldBeChecked
            }
        }
    }
}
