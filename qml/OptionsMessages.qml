import QtQuick 2.5
import QtQuick.Layouts 1.2
import "qrc:/qmlcomponents"

// The message options page: which messages the chat console shows and which the game window
// shows, on the options dialog's working copy of the message options.
ColumnLayout {
    id: messagesOptions

    property QtObject optionsSet: null

    spacing: VelmoStyle.marginUnrelated
    clip: true
    implicitHeight: childrenRect.height
    KeyNavigation.tab: messagesOptions

    ColumnLayout {
        Layout.fillWidth: true
        spacing: VelmoStyle.marginRelated

        VelmoText {
            text: qsTrId("messagesoptions_console_header")
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: VelmoStyle.paragraphIndentation
            spacing: VelmoStyle.marginRelated

            OptionCheckBox {
                id: showInfoMessagesInConsole
                objectName: "showInfoMessagesInConsole"
                Layout.fillWidth: true
                text: qsTrId("messagesoptions_show_info_messages_in_console")
                optionsSet: messagesOptions.optionsSet
                member: "showInfoMessagesInConsole"
                onActiveFocusChanged: if (activeFocus) messagesOptions.forceActiveFocus()
            }
            OptionCheckBox {
                id: showEventMessagesInConsole
                objectName: "showEventMessagesInConsole"
                Layout.fillWidth: true
                text: qsTrId("messagesoptions_show_event_messages_in_console")
                optionsSet: messagesOptions.optionsSet
                member: "showEventMessagesInConsole"
            }
            OptionCheckBox {
                id: showStatusMessagesInConsole
                objectName: "showStatusMessagesInConsole"
                Layout.fillWidth: true
                text: qsTrId("messagesoptions_show_status_messages_in_console")
                optionsSet: messagesOptions.optionsSet
                member: "showStatusMessagesInConsole"
            }
            OptionCheckBox {
                id: showStatusMessagesOfOthersInConsole
                objectName: "showStatusMessagesOfOthersInConsole"
                Layout.fillWidth: true
                text: qsTrId("messagesoptions_show_other_status_messages_in_console")
                optionsSet: messagesOptions.optionsSet
                member: "showStatusMessagesOfOthersInConsole"
            }
            OptionCheckBox {
                id: showTimestampsInConsole
                objectName: "showTimestampsInConsole"
                Layout.fillWidth: true
                text: qsTrId("messagesoptions_show_timestamps_in_console")
                optionsSet: messagesOptions.optionsSet
                member: "showTimestampsInConsole"
            }
            OptionCheckBox {
                id: showLevelsInConsole
                objectName: "showLevelsInConsole"
                Layout.fillWidth: true
                text: qsTrId("messagesoptions_show_levels_in_console")
                optionsSet: messagesOptions.optionsSet
                member: "showLevelsInConsole"
            }
            OptionCheckBox {
                id: showLinkCopyWarning
                objectName: "showLinkCopyWarning"
                Layout.fillWidth: true
                text: qsTrId("messagesoptions_show_link_copy_warning")
                optionsSet: messagesOptions.optionsSet
                member: "showLinkCopyWarning"
            }
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: VelmoStyle.marginRelated

        VelmoText {
            text: qsTrId("messagesoptions_gamewindow_header")
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: VelmoStyle.paragraphIndentation
            spacing: VelmoStyle.marginRelated

            OptionCheckBox {
                id: showTextualEffects
                objectName: "showTextualEffects"
                Layout.fillWidth: true
                text: qsTrId("messagesoptions_show_text_effects")
                optionsSet: messagesOptions.optionsSet
                member: "showTextualEffects"
            }
            OptionCheckBox {
                id: showMessagesInGameWindow
                objectName: "showMessagesInGameWindow"
                Layout.fillWidth: true
                text: qsTrId("messagesoptions_show_messages_game_window")
                optionsSet: messagesOptions.optionsSet
                member: "showMessagesInGameWindow"
            }
            OptionCheckBox {
                id: showPrivateMessagesInGameWindow
                objectName: "showPrivateMessagesInGameWindow"
                Layout.fillWidth: true
                text: qsTrId("messagesoptions_show_private_messages_in_game_window")
                optionsSet: messagesOptions.optionsSet
                member: "showPrivateMessagesInGameWindow"
                enabled: showMessagesInGameWindow.checked
            }
            OptionCheckBox {
                id: showOwnSpellsInGameWindow
                objectName: "showOwnSpellsInGameWindow"
                Layout.fillWidth: true
                text: qsTrId("messagesoptions_show_own_spells_in_game_window")
                optionsSet: messagesOptions.optionsSet
                member: "showOwnSpellsInGameWindow"
                enabled: showMessagesInGameWindow.checked
            }
            OptionCheckBox {
                id: showOthersSpellsInGameWindow
                objectName: "showOthersSpellsInGameWindow"
                Layout.fillWidth: true
                text: qsTrId("messagesoptions_show_others_spells_in_game_window")
                optionsSet: messagesOptions.optionsSet
                member: "showOthersSpellsInGameWindow"
                enabled: showMessagesInGameWindow.checked
            }
        }
    }
    Item {
        Layout.fillHeight: true
    }
}
