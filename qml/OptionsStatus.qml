import QtQuick 2.5
import QtQuick.Layouts 1.2
import "qrc:/qmlcomponents"

// The status options page: what the player's own HUD and the other creatures' HUDs show, and
// the PvP frames, on the options dialog's working copy of the status options. Switching a HUD
// off disables its group as a whole and keeps the group's values.
ColumnLayout {
    id: statusOptions

    property QtObject optionsSet: null
    readonly property bool hasOptions: optionsSet !== null && optionsSet !== undefined

    function shown(member) {
        return hasOptions ? optionsSet[member] : false
    }
    // The click replaced the switch's binding; once written, the member is the truth again.
    function write(member, value, control) {
        if (hasOptions) {
            optionsSet[member] = value
        }
        control.checked = Qt.binding(function() { return statusOptions.shown(member) })
    }

    spacing: VelmoStyle.marginUnrelated
    clip: true
    implicitHeight: childrenRect.height
    KeyNavigation.tab: statusOptions

    ColumnLayout {
        Layout.fillWidth: true
        spacing: VelmoStyle.marginRelated

        VelmoCheckBox {
            id: playerHudEnabled
            objectName: "playerHudEnabled"
            Layout.fillWidth: true
            text: qsTrId("statusoptions_player_hud_enabled")
            checked: statusOptions.shown("playerHudEnabled")
            onClicked: statusOptions.write("playerHudEnabled", checked, playerHudEnabled)
            onActiveFocusChanged: if (activeFocus) statusOptions.forceActiveFocus()
        }
        ColumnLayout {
            id: playerStatusOptions
            objectName: "playerStatusOptions"
            Layout.fillWidth: true
            Layout.leftMargin: VelmoStyle.paragraphIndentation
            spacing: VelmoStyle.marginRelated
            enabled: playerHudEnabled.checked

            RowLayout {
                spacing: VelmoStyle.marginRelated

                VelmoText {
                    text: qsTrId("graphicoptions_style")
                }
                VelmoComboBox {
                    id: playerHudStyle
                    objectName: "playerHudStyle"
                    Layout.preferredWidth: VelmoStyle.buttonWidthWide
                    model: [qsTrId("statusoptions_hut_style_bars"), qsTrId("statusoptions_hut_style_arcs")]
                    currentIndex: statusOptions.hasOptions ? statusOptions.optionsSet.playerHudStyle : 0
                    // Only the player's choice is written: a model arriving may move the index first.
                    onActivated: {
                        if (statusOptions.hasOptions) {
                            statusOptions.optionsSet.playerHudStyle = index
                        }
                    }
                }
            }
            OptionCheckBox {
                id: playerShowName
                objectName: "playerShowName"
                Layout.fillWidth: true
                text: qsTrId("statusoptions_show_name")
                optionsSet: statusOptions.optionsSet
                member: "playerShowName"
            }
            OptionCheckBox {
                id: playerShowHealth
                objectName: "playerShowHealth"
                Layout.fillWidth: true
                text: qsTrId("statusoptions_show_health")
                optionsSet: statusOptions.optionsSet
                member: "playerShowHealth"
            }
            OptionCheckBox {
                id: playerShowMana
                objectName: "playerShowMana"
                Layout.fillWidth: true
                text: qsTrId("statusoptions_show_mana")
                optionsSet: statusOptions.optionsSet
                member: "playerShowMana"
            }
            OptionCheckBox {
                id: playerShowMarks
                objectName: "playerShowMarks"
                Layout.fillWidth: true
                text: qsTrId("statusoptions_show_marks")
                optionsSet: statusOptions.optionsSet
                member: "playerShowMarks"
            }
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: VelmoStyle.marginRelated

        VelmoCheckBox {
            id: creatureHudEnabled
            objectName: "creatureHudEnabled"
            Layout.fillWidth: true
            text: qsTrId("statusoptions_creatures_hud_enabled")
            checked: statusOptions.shown("creatureHudEnabled")
            onClicked: statusOptions.write("creatureHudEnabled", checked, creatureHudEnabled)
        }
        ColumnLayout {
            id: creaturesStatusOptions
            objectName: "creaturesStatusOptions"
            Layout.fillWidth: true
            Layout.leftMargin: VelmoStyle.paragraphIndentation
            spacing: VelmoStyle.marginRelated
            enabled: creatureHudEnabled.checked

            OptionCheckBox {
                id: creatureShowName
                objectName: "creatureShowName"
                Layout.fillWidth: true
                text: qsTrId("statusoptions_show_name")
                optionsSet: statusOptions.optionsSet
                member: "creatureShowName"
            }
            OptionCheckBox {
                id: creatureShowHealth
                objectName: "creatureShowHealth"
                Layout.fillWidth: true
                text: qsTrId("statusoptions_show_health")
                optionsSet: statusOptions.optionsSet
                member: "creatureShowHealth"
            }
            OptionCheckBox {
                id: creatureShowMarks
                objectName: "creatureShowMarks"
                Layout.fillWidth: true
                text: qsTrId("statusoptions_show_marks")
                optionsSet: statusOptions.optionsSet
                member: "creatureShowMarks"
            }
            OptionCheckBox {
                id: npcShowIcon
                objectName: "npcShowIcon"
                Layout.fillWidth: true
                text: qsTrId("statusoptions_npc_show_icon")
                optionsSet: statusOptions.optionsSet
                member: "npcShowIcon"
            }
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: VelmoStyle.marginRelated

        VelmoText {
            text: qsTrId("statusoptions_options_for_all_header")
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: VelmoStyle.paragraphIndentation
            spacing: VelmoStyle.marginRelated

            OptionCheckBox {
                id: showFramesPvp
                objectName: "showFramesPvp"
                Layout.fillWidth: true
                text: qsTrId("statusoptions_show_frames_pvp")
                optionsSet: statusOptions.optionsSet
                member: "showFramesPvp"
            }
        }
    }
    Item {
        Layout.fillHeight: true
    }
}
