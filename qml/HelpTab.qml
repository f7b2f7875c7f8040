import QtQuick 2.5
import QtQuick.Layouts 1.2
import "qrc:/qmlcomponents"

// The help page of the options dialog: lens help and the help channel (only in a game), how to
// report a rule violation, the manual, the questions often asked and the about box. The buttons
// call the enclosing options dialog's controller.
ColumnLayout {
    id: helpTab

    property QtObject optionsSet: null
    readonly property bool lenshelpAvailable: optionsSet !== null && optionsSet !== undefined
                                              ? optionsSet.lenshelpAvailable : false
    readonly property bool helpChannelAvailable: optionsSet !== null && optionsSet !== undefined
                                                 ? optionsSet.helpChannelAvailable : false

    function call(name) {
        if (typeof controller !== "undefined" && controller !== null) {
            controller[name]()
        }
    }

    clip: true
    spacing: VelmoStyle.marginUnrelated
    KeyNavigation.tab: helpTab

    Repeater {
        model: [
            { name: "lenshelp", shown: helpTab.lenshelpAvailable, button: qsTrId("help_client_help"),
              slot: "activateLensehelp", description: qsTrId("help_client_help_description") },
            { name: "helpChannel", shown: helpTab.helpChannelAvailable, button: qsTrId("help_tutor_help"),
              slot: "openHelpChannel", description: qsTrId("help_tutor_help_description") },
            { name: "ruleViolation", shown: true, button: qsTrId("help_rule_violation"),
              slot: "showRuleViolationsText", description: qsTrId("help_rule_violation_description") },
            { name: "manual", shown: true, button: qsTrId("help_manual"),
              slot: "openManuelUrl", description: qsTrId("help_manual_description") },
            { name: "faq", shown: true, button: qsTrId("help_faq"),
              slot: "openFaqUrl", description: qsTrId("help_faq_description") },
            { name: "about", shown: true, button: qsTrId("help_info"),
              slot: "showAboutDialog", description: qsTrId("help_info_description") }
        ]
        delegate: RowLayout {
            objectName: modelData.name + "Row"
            Layout.fillWidth: true
            spacing: VelmoStyle.marginUnrelated
            visible: modelData.shown

            VelmoButton {
                objectName: modelData.name + "Button"
                Layout.preferredWidth: VelmoStyle.buttonWidthWide
                text: modelData.button
                onClicked: helpTab.call(modelData.slot)
            }
            VelmoText {
                Layout.fillWidth: true
                text: modelData.description
                // Only the last description is long enough to need more than one line.
                wrapMode: index === 5 ? Text.WordWrap : Text.NoWrap
            }
        }
    }
    Item {
        Layout.fillHeight: true
    }
}
