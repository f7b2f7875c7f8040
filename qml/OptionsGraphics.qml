import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.2
import com.dunmark.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The graphics options page: window mode and renderer, light, the game window's scaling, the
// frame rate limit and vertical synchronisation, and the measured frame rate. On the software
// renderer light and vSync are locked off.
ColumnLayout {
    id: graphicsOptions

    property QtObject optionsSet: null
    readonly property bool hasOptions: optionsSet !== null && optionsSet !== undefined
    readonly property bool limited: hasOptions && optionsSet.rendererLimitationsActive

    function writeNumber(name, value) {
        if (hasOptions && optionsSet[name] !== value) {
            optionsSet[name] = value
        }
    }

    spacing: VelmoStyle.marginUnrelated
    clip: true
    implicitHeight: childrenRect.height
    KeyNavigation.tab: graphicsOptions

    ColumnLayout {
        Layout.fillWidth: true
        spacing: VelmoStyle.marginRelated

        OptionCheckBox {
            id: borderlessWindow
            objectName: "borderlessWindow"
            Layout.fillWidth: true
            text: qsTrId("graphicoptions_fullscreen")
            optionsSet: graphicsOptions.optionsSet
            member: "borderlessWindow"
            onActiveFocusChanged: if (activeFocus) graphicsOptions.forceActiveFocus()
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: VelmoStyle.marginRelated
            enabled: borderlessWindow.enabled

            VelmoText {
                text: qsTrId("graphicoptions_engine")
                Tooltip {
                    id: graphicsEngineTooltip
                    anchors.fill: parent
                    text: qsTrId("graphicoptions_engine_tooltip")
                }
            }
            VelmoComboBox {
                id: comboBoxRenderer
                objectName: "comboBoxRenderer"
                Layout.preferredWidth: VelmoStyle.buttonWidthExtraWide
                Layout.preferredHeight: VelmoStyle.comboBoxHeight
                model: graphicsOptions.hasOptions ? graphicsOptions.optionsSet.rendererListModel : null
                currentIndex: graphicsOptions.hasOptions ? graphicsOptions.optionsSet.rendererIndex : 0
                onActivated: graphicsOptions.writeNumber("rendererIndex", index)
                Tooltip {
                    anchors.fill: parent
                    text: graphicsEngineTooltip.text
                    enabled: !comboBoxRenderer.pressed
                }
            }
            Item {
                Layout.fillWidth: true
            }
            VelmoGuiHelp {
                objectName: "disabledRenderersHelp"
                text: graphicsOptions.hasOptions ? graphicsOptions.optionsSet.tooltipTextDisabledRenderers : ""
                visible: text.length > 0
            }
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: VelmoStyle.marginRelated

        VelmoText {
            text: qsTrId("graphicoptions_light_header")
        }
        OptionCheckBox {
            id: lightEffects
            objectName: "lightEffects"
            Layout.fillWidth: true
            text: qsTrId("graphicoptions_show_light")
            optionsSet: graphicsOptions.optionsSet
            member: "lightEffects"
            enabled: !graphicsOptions.limited
        }
        VelmoMenuSlider {
            id: ambientLightSlider
            objectName: "ambientLightSlider"
            // The row anchors itself to its parent; in a layout the layout places it.
            anchors.left: undefined
            anchors.right: undefined
            Layout.fillWidth: true
            enabled: lightEffects.checked
            sliderPreferredWidth: 224
            text: qsTrId("graphicoptions_ambient_light")
            unitSymbol: "%"
            minimumValue: 0
            maximumValue: 100
            stepSize: 1
            value: graphicsOptions.hasOptions ? graphicsOptions.optionsSet.ambientLight : 0
            onValueChanged: graphicsOptions.writeNumber("ambientLight", value)
        }
        VelmoMenuSlider {
            id: levelSeparatorSlider
            objectName: "levelSeparatorSlider"
            // The row anchors itself to its parent; in a layout the layout places it.
            anchors.left: undefined
            anchors.right: undefined
            Layout.fillWidth: true
            enabled: lightEffects.checked
            sliderPreferredWidth: 224
            text: qsTrId("graphicoptions_level_separator")
            unitSymbol: "%"
            minimumValue: 0
            maximumValue: 100
            stepSize: 1
            value: graphicsOptions.hasOptions ? graphicsOptions.optionsSet.levelSeparator : 0
            onValueChanged: graphicsOptions.writeNumber("levelSeparator", value)
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: VelmoStyle.marginRelated

        VelmoText {
            text: qsTrId("graphicoptions_game_window_header")
        }
        OptionCheckBox {
            id: gameWindowFixedSizeCheck
            objectName: "gameWindowFixedSizeCheck"
            Layout.fillWidth: true
            text: qsTrId("graphicoptions_dont_stretch")
            optionsSet: graphicsOptions.optionsSet
            member: "mapWindowUnscaled"
        }
        OptionCheckBox {
            id: antialiasingCheck
            objectName: "antialiasingCheck"
            Layout.fillWidth: true
            text: qsTrId("graphicoptions_antialiasing")
            optionsSet: graphicsOptions.optionsSet
            member: "antialiasing"
            enabled: !gameWindowFixedSizeCheck.checked
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: VelmoStyle.marginRelated

        VelmoText {
            text: qsTrId("graphicoptions_framerate_header")
        }
        VelmoMenuSlider {
            id: frameRateLimit
            objectName: "frameRateLimit"
            // The row anchors itself to its parent; in a layout the layout places it.
            anchors.left: undefined
            anchors.right: undefined
            Layout.fillWidth: true
            enabled: !noFrameRateLimit.checked
            sliderPreferredWidth: 224
            text: qsTrId("graphicoptions_framerate_limit")
            minimumValue: 10
            maximumValue: 200
            stepSize: 1
            value: graphicsOptions.hasOptions ? graphicsOptions.optionsSet.frameRateLimit : 50
            onValueChanged: graphicsOptions.writeNumber("frameRateLimit", value)
        }
        OptionCheckBox {
            id: noFrameRateLimit
            objectName: "noFrameRateLimit"
            Layout.fillWidth: true
            text: qsTrId("graphicoptions_disable_fps_limit")
            optionsSet: graphicsOptions.optionsSet
            member: "isFrameRateLimitSet"
            inverted: true
        }
        OptionCheckBox {
            id: optionVSync
            objectName: "optionVSync"
            Layout.fillWidth: true
            text: qsTrId("graphicoptions_vsync")
            optionsSet: graphicsOptions.optionsSet
            member: "vsync"
            enabled: !graphicsOptions.limited

            VelmoGuiHelp {
                anchors.right: parent.right
                anchors.rightMargin: 5
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("graphicoptions_vsync_tooltip")
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: VelmoStyle.marginRelated

            VelmoText {
                objectName: "frameRateText"
                text: qsTrId("graphicoptions_fps_display")
                      .arg(graphicsOptions.hasOptions ? graphicsOptions.optionsSet.currentFrameRate : "-")
            }
            Item {
                Layout.fillWidth: true
            }
            VelmoGuiHelp {
                text: qsTrId("graphicoptions_fps_tooltip")
            }
        }
    }
    Item {
        Layout.fillHeight: true
    }
}
