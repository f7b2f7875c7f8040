/*
 * Builds the action lists for clicks in the VIP widget, nested by what was hit: a click on a VIP
 * gets the widget's actions, then the group's, then those for the VIP itself. Nothing is carried
 * out or cached here; each call makes new action objects from its arguments and the current state
 * of the VIP and premium storages. Either storage may be null, and the actions that depend on it
 * are then left out.
 */
#include "game/TVipWidgetGameActionProvider.h"
#include "creatures/TVipStorage.h"
#include "game/TPremiumTimeStorage.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionContextMenu.h"
#include "input/actions/TGameActionCopyCreatureNameToClipboard.h"
#include "input/actions/TGameActionOpenAddVipDialog.h"
#include "input/actions/TGameActionOpenAddVipGroupDialog.h"
#include "input/actions/TGameActionOpenEditVipDialog.h"
#include "input/actions/TGameActionOpenEditVipGroupDialog.h"
#include "chat/TGameActionOpenMessageToChatChannel.h"
#include "input/actions/TGameActionRemoveVip.h"
#include "input/actions/TGameActionRemoveVipGroup.h"
#include "input/actions/TGameActionReportCharacter.h"
#include "input/actions/TGameActionSortFilterVipList.h"

namespace velmo::game {

TVipWidgetGameActionProvider::TVipWidgetGameActionProvider(std::shared_ptr<creatures::TVipStorage> pVipStorage)
    : m_pVipStorage(std::move(pVipStorage))
{
}

TVipWidgetGameActionProvider::~TVipWidgetGameActionProvider() = default;

// Until a storage is set, or after null is passed, the account counts as not premium.
void TVipWidgetGameActionProvider::setPremiumTimeStorage(std::shared_ptr<TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
}

TVipWidgetGameActionProvider::TGameActions TVipWidgetGameActionProvider::actionsForWidget(bool displaySetting,
                                                                                          bool showGroups) const
{
    using input::TGameActionSortFilterVipList;
    // The order is fixed: context menu, add VIP, three sort actions, then two display actions,
    // seven in all.
    TGameActions actions;
    actions.push_back(std::make_shared<input::TGameActionContextMenu>());
    actions.push_back(std::make_shared<input::TGameActionOpenAddVipDialog>());
    for (const int code : {input::GameActionTypeSortVipListByName, input::GameActionTypeSortVipListByType,
                           input::GameActionTypeSortVipListByState}) {
        actions.push_back(std::make_shared<TGameActionSortFilterVipList>(code));
    }
    actions.push_back(std::make_shared<TGameActionSortFilterVipList>(
        displaySetting ? input::GameActionTypeVipListDisplaySettingOff : input::GameActionTypeVipListDisplaySettingOn));
    actions.push_back(std::make_shared<TGameActionSortFilterVipList>(
        showGroups ? input::GameActionTypeVipListShowGroupsOn : input::GameActionTypeVipListShowGroupsOff));
    return actions;
}

TVipWidgetGameActionProvider::TGameActions TVipWidgetGameActionProvider::actionsForVip(const QString &vipName,
                                                                                       const QString &groupName,
                                                                                       bool displaySetting,
                                                                                       bool showGroups) const
{
    // For an online VIP in an editable group of a premium account the list grows to 7 + 3 + 5 = 15
    // actions; for an offline VIP it is 14.
    TGameActions actions = actionsForWidget(displaySetting, showGroups);
    const TGameActions groupActions = actionsForGroup(groupName);
    actions.insert(actions.end(), groupActions.begin(), groupActions.end());
    // The group's actions are already in the list at this point, so a click that names a group but
    // no VIP still gets them.
    if (vipName.isEmpty()) {
        return actions;
    }
    actions.push_back(std::make_shared<input::TGameActionCopyCreatureNameToClipboard>(vipName));
    actions.push_back(std::make_shared<input::TGameActionRemoveVip>(vipName));
    actions.push_back(std::make_shared<input::TGameActionOpenEditVipDialog>(vipName));
    // The null check must stay first because it guards the lookup. Only the state Online adds the
    // message action.
    if (m_pVipStorage && m_pVipStorage->vipByName(vipName).state == creatures::EVipState::Online) {
        actions.push_back(std::make_shared<chat::TGameActionOpenMessageToChatChannel>(vipName));
    }
    actions.push_back(
        std::make_shared<input::TGameActionReportCharacter>(input::GameActionTypeReportCharacterFromChat, vipName));
    return actions;
}

TVipWidgetGameActionProvider::TGameActions TVipWidgetGameActionProvider::actionsForGroup(const QString &groupName) const
{
    TGameActions actions;
    if (m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium()) {
        actions.push_back(std::make_shared<input::TGameActionOpenAddVipGroupDialog>());
    }
    // Removing and editing do not depend on premium time, so they remain available for editable
    // groups without it. The empty name is tested first and never reaches the lookup.
    if (!groupName.isEmpty() && m_pVipStorage && m_pVipStorage->vipGroupByName(groupName).isEditable) {
        actions.push_back(std::make_shared<input::TGameActionRemoveVipGroup>(groupName));
        actions.push_back(std::make_shared<input::TGameActionOpenEditVipGroupDialog>(groupName));
    }
    return actions;
}

} // namespace velmo::game
