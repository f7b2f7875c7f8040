#include "BuiltInHotkeySetsJson.h"

namespace velmo::config {

// The keymap a new user starts with. Kept as JSON in the options file's own hotkey layout so the
// same reader handles it and the user's files.
const QString BuiltInHotkeySetsJson = QString::fromUtf8(R"json({
    "hotkeySets": {
        "GlobalShortcuts": {
            "chatOff": [
                {"keysequence": "Ctrl+B", "actionsetting": {"action": "ToggleBattlelist"}},
                {"keysequence": "Ctrl+C", "actionsetting": {"action": "Copy"}},
                {"keysequence": "Alt+D", "actionsetting": {"action": "ShowDefaultChannel"}},
                {"keysequence": "Ctrl+E", "actionsetting": {"action": "CloseCurrentChannel"}},
                {"keysequence": "Ctrl+F", "actionsetting": {"action": "ToggleFullscreen"}},
                {"keysequence": "Ctrl+G", "actionsetting": {"action": "ChangeCharacter"}},
                {"keysequence": "Ctrl+H", "actionsetting": {"action": "ShowLenshelp"}},
                {"keysequence": "Ctrl+I", "actionsetting": {"action": "ShowIgnorelist"}},
                {"keysequence": "Ctrl+J", "actionsetting": {"action": "NextHotkeyPreset"}},
                {"keysequence": "Ctrl+K", "actionsetting": {"action": "ShowOptionsHotkeys"}},
                {"keysequence": "Ctrl+L", "actionsetting": {"action": "Logout"}},
                {"keysequence": "Ctrl+M", "actionsetting": {"action": "ToggleShowServermessagesInCurrentChannel"}},
                {"keysequence": "Ctrl+N", "actionsetting": {"action": "ToggleCreatureHudsVisible"}},
                {"keysequence": "Ctrl+O", "actionsetting": {"action": "OpenChannelList"}},
                {"keysequence": "Ctrl+P", "actionsetting": {"action": "ToggleVipWidget"}},
                {"keysequence": "Ctrl+Q", "actionsetting": {"action": "Logout"}},
                {"keysequence": "Ctrl+R", "actionsetting": {"action": "ToggleMounted"}},
                {"keysequence": "Alt+S", "actionsetting": {"action": "ToggleSkillsWidget"}},
                {"keysequence": "Ctrl+T", "actionsetting": {"action": "OpenHelpChannel"}},
                {"keysequence": "Ctrl+U", "actionsetting": {"action": "ShowQuestlog"}},
                {"keysequence": "Alt+W", "actionsetting": {"action": "ClearOldestMessage"}},
                {"keysequence": "Ctrl+Y", "actionsetting": {"action": "ShowPrey"}},
                {"keysequence": "Ctrl+Z", "actionsetting": {"action": "Bugreport"}},
                {"keysequence": "Esc", "actionsetting": {"action": "StopPlayer"}},
                {"keysequence": "Tab", "actionsetting": {"action": "NextChannel"}},
                {"keysequence": "Space", "actionsetting": {"action": "AttackNextTarget"}},
                {"keysequence": "Ctrl+Space", "actionsetting": {"action": "AttackPreviousTarget"}},
                {"keysequence": "Shift+Backtab", "actionsetting": {"action": "PreviousChannel"}},
                {"keysequence": "Alt+PgUp", "actionsetting": {"action": "MinimapFloorUp"}},
                {"keysequence": "Alt+PgDown", "actionsetting": {"action": "MinimapFloorDown"}},
                {"keysequence": "Alt+Home", "actionsetting": {"action": "MinimapZoomOut"}},
                {"keysequence": "Alt+End", "actionsetting": {"action": "MinimapZoomIn"}},
                {"keysequence": "Alt+Left", "actionsetting": {"action": "MinimapScrollWest"}},
                {"keysequence": "Alt+Right", "actionsetting": {"action": "MinimapScrollEast"}},
                {"keysequence": "Alt+Up", "actionsetting": {"action": "MinimapScrollNorth"}},
                {"keysequence": "Alt+Down", "actionsetting": {"action": "MinimapScrollSouth"}},
                {"keysequence": "Alt+F8", "actionsetting": {"action": "ToggleFPSLagIndicator"}},
                {"keysequence": "Alt+Return", "actionsetting": {"action": "ToggleFullscreen"}},
                {"keysequence": "Return", "actionsetting": {"action": "ChatModeTemporaryOn"}},
                {"keysequence": "Num+Enter", "actionsetting": {"action": "ChatModeTemporaryOn"}},
                {"keysequence": "W", "actionsetting": {"action": "GoNorth"}},
                {"keysequence": "A", "actionsetting": {"action": "GoWest"}},
                {"keysequence": "S", "actionsetting": {"action": "GoSouth"}},
                {"keysequence": "D", "actionsetting": {"action": "GoEast"}},
                {"keysequence": "Q", "actionsetting": {"action": "GoNorthWest"}},
                {"keysequence": "Z", "actionsetting": {"action": "GoSouthWest"}},
                {"keysequence": "E", "actionsetting": {"action": "GoNorthEast"}},
                {"keysequence": "C", "actionsetting": {"action": "GoSouthEast"}}
            ],
            "chatOn": [
                {"keysequence": "Ctrl+A", "actionsetting": {"action": "SelectAll"}},
                {"keysequence": "Ctrl+B", "actionsetting": {"action": "ToggleBattlelist"}},
                {"keysequence": "Ctrl+C", "actionsetting": {"action": "Copy"}},
                {"keysequence": "Alt+D", "actionsetting": {"action": "ShowDefaultChannel"}},
                {"keysequence": "Ctrl+E", "actionsetting": {"action": "CloseCurrentChannel"}},
                {"keysequence": "Ctrl+F", "actionsetting": {"action": "ToggleFullscreen"}},
                {"keysequence": "Ctrl+G", "actionsetting": {"action": "ChangeCharacter"}},
                {"keysequence": "Ctrl+H", "actionsetting": {"action": "ShowLenshelp"}},
                {"keysequence": "Ctrl+I", "actionsetting": {"action": "ShowIgnorelist"}},
                {"keysequence": "Ctrl+J", "actionsetting": {"action": "NextHotkeyPreset"}},
                {"keysequence": "Ctrl+K", "actionsetting": {"action": "ShowOptionsHotkeys"}},
                {"keysequence": "Ctrl+L", "actionsetting": {"action": "Logout"}},
                {"keysequence": "Ctrl+M", "actionsetting": {"action": "ToggleShowServermessagesInCurrentChannel"}},
                {"keysequence": "Ctrl+N", "actionsetting": {"action": "ToggleCreatureHudsVisible"}},
                {"keysequence": "Ctrl+O", "actionsetting": {"action": "OpenChannelList"}},
                {"keysequence": "Ctrl+P", "actionsetting": {"action": "ToggleVipWidget"}},
                {"keysequence": "Ctrl+Q", "actionsetting": {"action": "Logout"}},
                {"keysequence": "Ctrl+R", "actionsetting": {"action": "ToggleMounted"}},
                {"keysequence": "Alt+S", "actionsetting": {"action": "ToggleSkillsWidget"}},
                {"keysequence": "Ctrl+T", "actionsetting": {"action": "OpenHelpChannel"}},
                {"keysequence": "Ctrl+U", "actionsetting": {"action": "ShowQuestlog"}},
                {"keysequence": "Alt+W", "actionsetting": {"action": "ClearOldestMessage"}},
                {"keysequence": "Ctrl+Y", "actionsetting": {"action": "ShowPrey"}},
                {"keysequence": "Ctrl+Z", "actionsetting": {"action": "Bugreport"}},
                {"keysequence": "Esc", "actionsetting": {"action": "StopPlayer"}},
                {"keysequence": "Tab", "actionsetting": {"action": "NextChannel"}},
                {"keysequence": "Shift+Backtab", "actionsetting": {"action": "PreviousChannel"}},
                {"keysequence": "Alt+PgUp", "actionsetting": {"action": "MinimapFloorUp"}},
                {"keysequence": "Alt+PgDown", "actionsetting": {"action": "MinimapFloorDown"}},
                {"keysequence": "Alt+Home", "actionsetting": {"action": "MinimapZoomOut"}},
                {"keysequence": "Alt+End", "actionsetting": {"action": "MinimapZoomIn"}},
                {"keysequence": "Alt+Left", "actionsetting": {"action": "MinimapScrollWest"}},
                {"keysequence": "Alt+Right", "actionsetting": {"action": "MinimapScrollEast"}},
                {"keysequence": "Alt+Up", "actionsetting": {"action": "MinimapScrollNorth"}},
                {"keysequence": "Alt+Down", "actionsetting": {"action": "MinimapScrollSouth"}},
                {"keysequence": "Alt+F8", "actionsetting": {"action": "ToggleFPSLagIndicator"}},
                {"keysequence": "Alt+Return", "actionsetting": {"action": "ToggleFullscreen"}},
                {"keysequence": "Return", "actionsetting": {"action": "PressEnterInChat"}},
                {"keysequence": "Num+Enter", "actionsetting": {"action": "PressEnterInChat"}}
            ]
        },
        "Knight": {
            "chatOff": [
                {"keysequence": "F1", "actionsetting": {"useObject": 7876, "useType": "UseOnYourself"}},
                {"keysequence": "F2", "actionsetting": {"useObject": 268, "useType": "UseOnYourself"}},
                {"keysequence": "F3", "actionsetting": {"chatText": "blade rush", "sendAutomatically": true}}
            ],
            "chatOn": [
                {"keysequence": "F1", "actionsetting": {"useObject": 7876, "useType": "UseOnYourself"}},
                {"keysequence": "F2", "actionsetting": {"useObject": 268, "useType": "UseOnYourself"}},
                {"keysequence": "F3", "actionsetting": {"chatText": "blade rush", "sendAutomatically": true}}
            ]
        },
        "Paladin": {
            "chatOff": [
                {"keysequence": "F1", "actionsetting": {"useObject": 7876, "useType": "UseOnYourself"}},
                {"keysequence": "F2", "actionsetting": {"useObject": 268, "useType": "UseOnYourself"}},
                {"keysequence": "F3", "actionsetting": {"chatText": "swift arrow", "sendAutomatically": true}},
                {"keysequence": "F4", "actionsetting": {"chatText": "holy mend", "sendAutomatically": true}}
            ],
            "chatOn": [
                {"keysequence": "F1", "actionsetting": {"useObject": 7876, "useType": "UseOnYourself"}},
                {"keysequence": "F2", "actionsetting": {"useObject": 268, "useType": "UseOnYourself"}},
                {"keysequence": "F3", "actionsetting": {"chatText": "swift arrow", "sendAutomatically": true}},
                {"keysequence": "F4", "actionsetting": {"chatText": "holy mend", "sendAutomatically": true}}
            ]
        },
        "Druid": {
            "chatOff": [
                {"keysequence": "F1", "actionsetting": {"useObject": 7876, "useType": "UseOnYourself"}},
                {"keysequence": "F2", "actionsetting": {"useObject": 268, "useType": "UseOnYourself"}},
                {"keysequence": "F3", "actionsetting": {"chatText": "mend wounds", "sendAutomatically": true}},
                {"keysequence": "F4", "actionsetting": {"chatText": "frost spike", "sendAutomatically": true}},
                {"keysequence": "F5", "actionsetting": {"chatText": "nature ward", "sendAutomatically": true}}
            ],
            "chatOn": [
                {"keysequence": "F1", "actionsetting": {"useObject": 7876, "useType": "UseOnYourself"}},
                {"keysequence": "F2", "actionsetting": {"useObject": 268, "useType": "UseOnYourself"}},
                {"keysequence": "F3", "actionsetting": {"chatText": "mend wounds", "sendAutomatically": true}},
                {"keysequence": "F4", "actionsetting": {"chatText": "frost spike", "sendAutomatically": true}},
                {"keysequence": "F5", "actionsetting": {"chatText": "nature ward", "sendAutomatically": true}}
            ]
        },
        "Sorcerer": {
            "chatOff": [
                {"keysequence": "F1", "actionsetting": {"useObject": 7876, "useType": "UseOnYourself"}},
                {"keysequence": "F2", "actionsetting": {"useObject": 268, "useType": "UseOnYourself"}},
                {"keysequence": "F3", "actionsetting": {"chatText": "fire bolt", "sendAutomatically": true}},
                {"keysequence": "F4", "actionsetting": {"chatText": "arc flash", "sendAutomatically": true}},
                {"keysequence": "F5", "actionsetting": {"chatText": "mana veil", "sendAutomatically": true}}
            ],
            "chatOn": [
                {"keysequence": "F1", "actionsetting": {"useObject": 7876, "useType": "UseOnYourself"}},
                {"keysequence": "F2", "actionsetting": {"useObject": 268, "useType": "UseOnYourself"}},
                {"keysequence": "F3", "actionsetting": {"chatText": "fire bolt", "sendAutomatically": true}},
                {"keysequence": "F4", "actionsetting": {"chatText": "arc flash", "sendAutomatically": true}},
                {"keysequence": "F5", "actionsetting": {"chatText": "mana veil", "sendAutomatically": true}}
            ]
        }
    }
})json");

} // namespace velmo::config
