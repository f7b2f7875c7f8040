import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import "qrc:/qmlcomponents"

// The general options page: mouse control scheme, keyboard delay, the rotation keys and the
// behaviour switches, all on the options dialog's working copy of the general options.
ColumnLayout {
    id: generalOptions

    property QtObject optionsSet: null
    readonly property bool hasOptions: optionsSet !== null && optionsSet !== undefined

    spacing: VelmoStyle.marginUnrelated - 2
    clip: true
    implicitHeight: childrenRect.height
    KeyNavigation.tab: generalOptions

    RowLayout {
        Layout.fillWidth: true
        spacing: VelmoStyle.marginRelated

        VelmoText {
            text: qsTrId("generaloptions_mouse_presets_caption")
        }
        VelmoComboBox {
            id: controlScheme
            objectName: "controlScheme"
            Layout.preferredWidth: VelmoStyle.buttonWidthExtraWide
            model: generalOptions.hasOptions ? generalOptions.optionsSet.controlSchemeListModel : null
            currentIndex: generalOptions.hasOptions ? generalOptions.optionsSet.controlSchemeIndex : 0
            // Only the player's choice is written: a model arriving may move the index first.
            onActivated: {
                if (generalOptions.hasOptions) {
                    generalOptions.optionsSet.controlSchemeIndex = index
                }
            }
            onActiveFocusChanged: if (activeFocus) generalOptions.forceActiveFocus()
        }
    }
    VelmoMenuSlider {
        id: keyboardDelaySlider
        objectName: "keyboardDelaySlider"
        // The row anchors itself to its parent; in a layout the layout places it.
        anchors.left: undefined
        anchors.right: undefined
        Layout.fillWidth: true
        sliderPreferredWidth: 224
        text: qsTrId("generaloptions_keyboarddelay")
        unitSymbol: "ms"
        minimumValue: 0
        maximumValue: 1000
        stepSize: 1
        value: generalOptions.hasOptions ? generalOptions.optionsSet.keyboardDelayMillis : 0
        onValueChanged: {
            if (generalOptions.hasOptions && generalOptions.optionsSet.keyboardDelayMillis !== value) {
                generalOptions.optionsSet.keyboardDelayMillis = value
            }
        }
    }
    VelmoMenuOptionRotationModifier {
        id: rotationKeysMultiCheckBox
        objectName: "rotationKeysMultiCheckBox"
        Layout.fillWidth: true
        text: qsTrId("generaloptions_keys_for_rotation_caption")
        checkedCtrl: generalOptions.hasOptions ? generalOptions.optionsSet.rotateWithCtrl : false
        checkedShift: generalOptions.hasOptions ? generalOptions.optionsSet.rotateWithShift : false
        checkedAlt: generalOptions.hasOptions ? generalOptions.optionsSet.rotateWithAlt : false
        onCheckedCtrlChanged: if (generalOptions.hasOptions) generalOptions.optionsSet.rotateWithCtrl = checkedCtrl
        onCheckedShiftChanged: if (generalOptions.hasOptions) generalOptions.optionsSet.rotateWithShift = checkedShift
        onCheckedAltChanged: if (generalOptions.hasOptions) generalOptions.optionsSet.rotateWithAlt = checkedAlt
    }
    OptionCheckBox {
        id: dragAndDropDefaultActionIsAskForAmount
        objectName: "dragAndDropDefaultActionIsAskForAmount"
        Layout.fillWidth: true
        text: qsTrId("generaloptions_drag_and_drop_default_action_is_ask_for_amount")
        optionsSet: generalOptions.optionsSet
        member: "dragAndDropDefaultActionIsDragAll"
        inverted: true
    }
    OptionCheckBox {
        id: highlightMouseTarget
        objectName: "highlightMouseTarget"
        Layout.fillWidth: true
        text: qsTrId("generaloptions_highlight_object_mouse_target")
        optionsSet: generalOptions.optionsSet
        member: "highlightMouseTarget"
        onActiveFocusChanged: if (activeFocus) generalOptions.forceActiveFocus()
    }
    OptionCheckBox {
        id: systemCursor
        objectName: "systemCursor"
        Layout.fillWidth: true
        text: qsTrId("generaloptions_systemCursor")
        optionsSet: generalOptions.optionsSet
        member: "systemCursor"
    }
    OptionCheckBox {
        id: animatedMouseCursor
        objectName: "animatedMouseCursor"
        Layout.fillWidth: true
        text: qsTrId("generaloptions_animated_mouse_cursor")
        optionsSet: generalOptions.optionsSet
        member: "animatedMouseCursor"
        enabled: !systemCursor.checked
    }
    OptionCheckBox {
        id: autoChaseOff
        objectName: "autoChaseOff"
        Layout.fillWidth: true
        text: qsTrId("generaloptions_auto_chase_off")
        optionsSet: generalOptions.optionsSet
        member: "autoChase"
        inverted: true
    }
    OptionCheckBox {
        id: showCooldownBar
        objectName: "showCooldownBar"
        Layout.fillWidth: true
        text: qsTrId("generaloptions_show_cooldown_bar")
        optionsSet: generalOptions.optionsSet
        member: "showCooldownBar"
    }
    OptionCheckBox {
        id: askBeforeBuyingStoreProduct
        objectName: "askBeforeBuyingStoreProduct"
        Layout.fillWidth: true
        text: qsTrId("generaloptions_ask_before_buying")
        optionsSet: generalOptions.optionsSet
        member: "askBeforeBuyingStoreProducts"
    }
    OptionCheckBox {
        id: stayLoggedInByDefault
        objectName: "stayLoggedInByDefault"
        Layout.fillWidth: true
        text: qsTrId("generaloptions_stay_logged_in")
        optionsSet: generalOptions.optionsSet
        member: "stayLoggedInByDefault"

        VelmoGuiHelp {
            anchors.right: parent.right
            anchors.rightMargin: 5
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("generaloptions_stay_logged_in_tooltip")
        }
    }
    OptionCheckBox {
        id: showPremiumPanel
        objectName: "showPremiumPanel"
        Layout.fillWidth: true
        text: qsTrId("generaloptions_premium_panel")
        optionsSet: generalOptions.optionsSet
        member: "isPremiumPanelVisible"
        writeMember: "desiredIsPremiumPanelVisible"
        enabled: generalOptions.hasOptions ? generalOptions.optionsSet.canChangeShowPremiumPanel : false
    }
    OptionCheckBox {
        id: allowAllToInspectPlayer
        objectName: "allowAllToInspectPlayer"
        Layout.fillWidth: true
        text: qsTrId("generaloptions_allow_all_to_inspect_player")
        optionsSet: generalOptions.optionsSet
        member: "allowAllToInspectPlayer"

        VelmoGuiHelp {
            anchors.right: parent.right
            anchors.rightMargin: 5
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("generaloptions_allow_all_to_inspect_player_tooltip")
        }
    }
    Item {
        Layout.fillHeight: true
    }
}
