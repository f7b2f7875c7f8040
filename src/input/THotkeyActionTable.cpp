/*
 * Holds a table from action names to ready-made action objects, filled completely in the
 * constructor. findGameAction hands out the stored object itself, so repeated lookups of a name
 * share one instance, and getActionNames lists the names, including those that have no action. The
 * small helpers above the constructor build the kinds of action that recur: simple ones known by a
 * type code, channel openers and widget toggles.
 */
#include "THotkeyActionTable.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionAttackNextTarget.h"
#include "input/actions/TGameActionAttackPreviousTarget.h"
#include "input/actions/TGameActionChangeCharacter.h"
#include "input/actions/TGameActionChatChannel.h"
#include "input/actions/TGameActionClearOldestMessageFromMapwindow.h"
#include "input/actions/TGameActionCloseCurrentChatChannel.h"
#include "input/actions/TGameActionDisplayNextChatChannelTab.h"
#include "input/actions/TGameActionDisplayPreviousChatChannelTab.h"
#include "input/actions/TGameActionGetChatChannelList.h"
#include "input/actions/TGameActionOpenOptionDialog.h"
#include "input/actions/TGameActionQuitGame.h"
#include "input/actions/TGameActionRequestCopySelectedTextToClipboard.h"
#include "input/actions/TGameActionRequestOutfitsFromServer.h"
#include "input/actions/TGameActionSelectAllText.h"
#include "input/actions/TGameActionSetCombatMode.h"
#include "input/actions/TGameActionSetPvPMode.h"
#include "input/actions/TGameActionSimple.h"
#include "input/actions/TGameActionSwitchChatMode.h"
#include "input/actions/TGameActionToggleCreatureHudsVisible.h"
#include "input/actions/TGameActionToggleMounted.h"
#include "input/actions/TGameActionToggleServerLogSubscriptionInCurrentChatChannel.h"
#include "input/actions/TGameActionToggleWidget.h"

namespace velmo::input {
namespace {

// Passed by every widget toggle in the table, since an action name carries no sidebar.
constexpr config::TSidebarID AnySidebar = -1;

// For actions that need nothing beyond their type code. Those with an argument or a class of their
// own are built directly in the constructor.
std::shared_ptr<IGameAction> simple(int type)
{
    return std::make_shared<TGameActionSimple>(type);
}

// The pointer is taken by value and then moved on, so the action shares ownership of the channel
// identifier and the constructor's argument keeps its own reference.
std::shared_ptr<IGameAction> openChannel(std::shared_ptr<chat::TChatChannelIdentifierBase> channel)
{
    return std::make_shared<TGameActionChatChannel>(GameActionTypeOpenChatChannel, std::move(channel));
}

std::shared_ptr<IGameAction> toggleWidget(config::EWidgetType widgetType)
{
    return std::make_shared<TGameActionToggleWidget>(widgetType, AnySidebar);
}

} // namespace

// The channels are needed only during construction, because each channel action keeps its own
// reference to its identifier. A channel replaced later in the caller's structure does not reach
// the table.
THotkeyActionTable::THotkeyActionTable(const TChannelIdentifiers &channels)
{
    // Accepts a null action, which the walking keys at the end depend on. Names are read as
    // Latin-1, so a name added here must stay within that character set.
    auto add = [this](const char *name, std::shared_ptr<IGameAction> action) {
        m_Entries.emplace(QString::fromLatin1(name), std::move(action));
    };
    add("ToggleBattlelist", toggleWidget(config::WidgetTypeBattleList));
    add("ToggleMounted", std::make_shared<TGameActionToggleMounted>());
    add("RequestOutfitsFromServer", std::make_shared<TGameActionRequestOutfitsFromServer>());
    add("Logout", std::make_shared<TGameActionQuitGame>(true));
    // The number alone tells the option pages apart. The entries use 0, 2, 3, 4 and 5, so it
    // cannot be derived from the order of these lines.
    add("ShowOptionsGeneral", std::make_shared<TGameActionOpenOptionDialog>(0));
    add("ShowOptionsGraphics", std::make_shared<TGameActionOpenOptionDialog>(2));
    add("ShowOptionsMessages", std::make_shared<TGameActionOpenOptionDialog>(3));
    add("ShowOptionsHotkeys", std::make_shared<TGameActionOpenOptionDialog>(4));
    add("ShowOptionsHelp", std::make_shared<TGameActionOpenOptionDialog>(5));
    add("SelectAll", std::make_shared<TGameActionSelectAllText>());
    add("ClearOldestMessage", std::make_shared<TGameActionClearOldestMessageFromMapwindow>());
    // The four channel entries besides this one differ only in the identifier they take from the
    // constructor's argument.
    add("OpenHelpChannel", openChannel(channels.m_pHelpChannel));
    add("StopPlayer", simple(GameActionTypeStopPlayer));
    add("ToggleCreatureHudsVisible", std::make_shared<TGameActionToggleCreatureHudsVisible>());
    add("ShowDefaultChannel", openChannel(channels.m_pLocalChat));
    add("OpenServerChannel", openChannel(channels.m_pServerLog));
    add("OpenNPCChannel", openChannel(channels.m_pNpcChannel));
    add("OpenLootChannel", openChannel(channels.m_pLootChannel));
    add("OpenChannelList", std::make_shared<TGameActionGetChatChannelList>());
    add("CloseCurrentChannel", std::make_shared<TGameActionCloseCurrentChatChannel>());
    add("ToggleShowServermessagesInCurrentChannel",
        std::make_shared<TGameActionToggleServerLogSubscriptionInCurrentChatChannel>());
    add("NextChannel", std::make_shared<TGameActionDisplayNextChatChannelTab>());
    add("PreviousChannel", std::make_shared<TGameActionDisplayPreviousChatChannelTab>());
    add("AttackNextTarget", std::make_shared<TGameActionAttackNextTarget>());
    add("AttackPreviousTarget", std::make_shared<TGameActionAttackPreviousTarget>());
    add("ToggleVipWidget", toggleWidget(config::WidgetTypeVip));
    add("ToggleSkillsWidget", toggleWidget(config::WidgetTypeSkills));
    add("TogglePreyWidget", toggleWidget(config::WidgetTypePrey));
    add("MinimapFloorUp", simple(GameActionTypeMinimapFloorUp));
    add("MinimapFloorDown", simple(GameActionTypeMinimapFloorDown));
    add("MinimapZoomOut", simple(GameActionTypeMinimapZoomOut));
    add("MinimapZoomIn", simple(GameActionTypeMinimapZoomIn));
    add("MinimapScrollWest", simple(GameActionTypeMinimapScrollWest));
    add("MinimapScrollEast", simple(GameActionTypeMinimapScrollEast));
    add("MinimapScrollNorth", simple(GameActionTypeMinimapScrollNorth));
    add("MinimapScrollSouth", simple(GameActionTypeMinimapScrollSouth));
    add("MinimapCenter", simple(GameActionTypeMinimapCenter));
    add("Copy", std::make_shared<TGameActionRequestCopySelectedTextToClipboard>());
    add("ChangeCharacter", std::make_shared<TGameActionChangeCharacter>());
    add("ShowIgnorelist", simple(GameActionTypeShowIgnorelist));
    add("NextHotkeyPreset", simple(GameActionTypeNextHotkeyPreset));
    add("PreviousHotkeyPreset", simple(GameActionTypePreviousHotkeyPreset));
    add("ToggleFPSLagIndicator", simple(GameActionTypeToggleFPSLagIndicator));
    add("Bugreport", simple(GameActionTypeBugreport));
    add("ToggleFullscreen", simple(GameActionTypeToggleFullscreen));
    // Carries the type code for entering the lenshelp mode, not a lenshelp id. The lenshelp action
    // of the object provider is a different class that takes an id and a coordinate.
    add("ShowLenshelp", simple(GameActionTypeEnterLenshelpMode));
    // The same type code that the creature menu offers for the own character. It is separate from
    // TogglePreyWidget, which toggles a sidebar widget.
    add("ShowPrey", simple(GameActionTypeShowPrey));
    add("ShowQuestlog", simple(GameActionTypeShowQuestlog));
    // Modes are passed as bare numbers: 1 offensive, 2 balanced, 3 defensive. The lines are not in
    // numeric order, so take care when copying one.
    add("SetCombatModeBalanced", std::make_shared<TGameActionSetCombatMode>(2));
    add("SetCombatModeDefensive", std::make_shared<TGameActionSetCombatMode>(3));
    add("SetCombatModeOffensive", std::make_shared<TGameActionSetCombatMode>(1));
    // Here the numbers start at 0: dove 0, white hand 1, yellow hand 2, red fist 3.
    add("SetPvPModeDove", std::make_shared<TGameActionSetPvPMode>(0));
    add("SetPvPModeRedFist", std::make_shared<TGameActionSetPvPMode>(3));
    add("SetPvPModeWhiteHand", std::make_shared<TGameActionSetPvPMode>(1));
    add("SetPvPModeYellowHand", std::make_shared<TGameActionSetPvPMode>(2));
    // 0 switches chat mode off, 1 on, and 2 on temporarily.
    add("ChatModeTemporaryOn", std::make_shared<TGameActionSwitchChatMode>(2));
    add("ChatModeOff", std::make_shared<TGameActionSwitchChatMode>(0));
    add("ChatModeOn", std::make_shared<TGameActionSwitchChatMode>(1));
    add("PressEnterInChat", simple(GameActionTypePressEnterInChat));
    // Walking keys are listed for the hotkey editor but handled by the movement input.
    for (const char *name :
         {"GoNorth", "GoWest", "GoSouth", "GoEast", "GoNorthWest", "GoSouthWest", "GoNorthEast", "GoSouthEast"}) {
        // The null entry is what makes the name appear in getActionNames(). Dropping it would
        // remove the key from that list, while findGameAction() would return null as before.
        add(name, nullptr);
    }
}

// Null has two meanings: the name is not in the table, or it is a walking key such as "GoNorth".
// Callers must check before using the result, and can tell the two apart only through
// getActionNames(). The returned action is shared with the table, so a change to it would show in
// later lookups.
std::shared_ptr<IGameAction> THotkeyActionTable::findGameAction(const QString &actionName) const
{
    const auto found = m_Entries.find(actionName);
    return found == m_Entries.end() ? nullptr : found->second;
}

// Builds a new list on each call, in the iteration order of the table. Walking keys are included,
// so a listed name does not guarantee an action.
QStringList THotkeyActionTable::getActionNames() const
{
    QStringList names;
    for (const auto &entry : m_Entries) {
        names.append(entry.first);
    }
    return names;
}

} // namespace velmo::input
