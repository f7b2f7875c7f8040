/*
 * Runs the VIP list: storage data passes through a row model and a sorting, filtering proxy into
 * the QML view, and clicks and dialog answers leave as game actions through publishGameAction.
 * Actions that open a dialog or change the display come back in through handleGameAction. The
 * display settings live in the proxy; they are loaded from the client options and written back by
 * saveWidgetOptions. Since the dialogs work on the current session's list, connectToGameSession
 * closes them on each call.
 */
#include "gamewindow/sidebar/TVipWidgetController.h"
#include <QQuickItem>
#include "config/TClientOptions.h"
#include "config/TVipWidgetOptions.h"
#include "creatures/TVipStorage.h"
#include "game/TVipWidgetGameActionProvider.h"
#include "game/IGameSession.h"
#include "gamewindow/base/DialogSlotGuard.h"
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/base/TContextMenuController.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/GameActionSelection.h"
#include "input/actions/TGameActionAddNewVip.h"
#include "input/actions/TGameActionAddNewVipGroup.h"
#include "input/actions/TGameActionOpenEditVipDialog.h"
#include "input/actions/TGameActionOpenEditVipGroupDialog.h"
#include "chat/TGameActionOpenMessageToChatChannel.h"
#include "creatures/TGameActionRequestVipDataUpdate.h"
#include "input/actions/TGameActionRequestVipGroupUpdate.h"
#include "input/TMouseInputToGameActionMapper.h"

namespace velmo::gamewindow {

using namespace input;

// Built on the first call and shared by later ones, so callers may keep the reference. The order
// here is the order of the menu, and the separator type appears several times on purpose.
const std::vector<int> &TVipWidgetController::contextMenuTypes()
{
    static const std::vector<int> types = {
        GameActionTypeOpenEditVipDialog,       GameActionTypeRemoveVip,
        GameActionTypeOpenMessageToChatChannel, GameActionTypeOpenAddVipDialog,
        GameActionTypeContextMenuSeparator,               GameActionTypeOpenEditVipGroupDialog,
        GameActionTypeRemoveVipGroup,          GameActionTypeOpenAddVipGroupDialog,
        GameActionTypeContextMenuSeparator,               GameActionTypeSortVipListByName,
        GameActionTypeSortVipListByType,       GameActionTypeSortVipListByState,
        GameActionTypeVipListDisplaySettingOn, GameActionTypeVipListDisplaySettingOff,
        GameActionTypeVipListShowGroupsOff,    GameActionTypeVipListShowGroupsOn,
        GameActionTypeContextMenuSeparator,               GameActionTypeReportCharacterFromChat,
        GameActionTypeContextMenuSeparator,               GameActionTypeCopyCreatureNameToClipboard,
    };
    return types;
}

TVipWidgetController::TVipWidgetController(std::shared_ptr<config::TClientOptions> pClientOptions,
                                           std::shared_ptr<TMouseInputToGameActionMapper> pMouseInputConverter,
                                           QQmlEngine *Engine, QQuickItem *GameWindowItem)
    : TSidebarWidgetControllerBase(QUrl(QStringLiteral("qrc:/qml/vipwidget.qml")), GameWindowItem, Engine),
      m_pClientOptions(std::move(pClientOptions)), m_pMouseInputConverter(std::move(pMouseInputConverter)),
      m_AddVipDialog(qtTrId("add_new_vip_caption"), qtTrId("add_new_vip_text"), MaxNameLength, Engine, GameWindowItem),
      m_AddGroupDialog(qtTrId("add_new_vip_group_caption"), qtTrId("add_new_vip_group_text"), MaxNameLength, Engine,
                       GameWindowItem),
      m_EditGroupDialog(qtTrId("edit_vip_group_caption"), qtTrId("edit_vip_group_text"), MaxNameLength, Engine,
                        GameWindowItem),
      m_EditVipDialog(Engine, GameWindowItem), m_MessageDialog(Engine, GameWindowItem)
{
    // With the dynamic filter on, the proxy sorts and filters again by itself when source rows
    // change. A QSortFilterProxyModel keeps the source order until sort is called, so column 0 is
    // chosen once here.
    m_VipProxy.setDynamicSortFilter(true);
    m_VipProxy.sort(0, Qt::AscendingOrder);
    // The stored options go in before the source model is attached, so rows are sorted and
    // filtered by the player's choice from the start. Without client options this call returns at
    // once and the proxy keeps its defaults.
    onVipWidgetOptionsChanged();
    m_VipProxy.setSourceModel(&m_VipModel);
    if (m_pClientOptions) {
        connect(m_pClientOptions.get(), &config::TClientOptions::vipWidgetOptionsChanged, this,
                &TVipWidgetController::onVipWidgetOptionsChanged);
    }
    if (QQuickItem *pItem = getWidgetQuickItem()) {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject *>(this));
        // The view gets the proxy and not the model, so it sees rows already sorted and filtered.
        // It holds a bare pointer to a member of this controller, which the destructor clears
        // again.
        pItem->setProperty("vipModel", QVariant::fromValue<QObject *>(&m_VipProxy));
    }
    // The dialogs only report what was entered; the connected slots turn it into game actions.
    connect(&m_AddVipDialog, &TGenericEnterTextDialogController::textEntered, this,
            &TVipWidgetController::onPlayerNameToAddToVipListReceived);
    connect(&m_AddGroupDialog, &TGenericEnterTextDialogController::textEntered, this,
            &TVipWidgetController::onGroupNameToAddToVipListReceived);
    connect(&m_EditGroupDialog, &TGenericEnterTextDialogController::textEntered, this,
            &TVipWidgetController::onGroupNameEditedReceived);
    connect(&m_EditVipDialog, &TEditVipDialogController::vipDataUpdated, this, &TVipWidgetController::onVipDataUpdated);
}

TVipWidgetController::~TVipWidgetController()
{
    // The view reads the proxy: it must not outlive it.
    if (QQuickItem *pItem = getWidgetQuickItem()) {
        pItem->setProperty("vipModel", QVariant::fromValue<QObject *>(nullptr));
    }
}

void TVipWidgetController::connectToGameSession(std::shared_ptr<game::IGameSession> pSession)
{
    m_pGameSession = std::move(pSession);
    // Without a session the model gets a null storage in place of the old one, so it does not go
    // on showing the previous session's VIPs.
    m_VipModel.setVipStorage(m_pGameSession ? m_pGameSession->getVipStorage() : nullptr);
    // Every dialog asks about the VIP list of the session that opened it.
    m_AddVipDialog.closeDialog();
    m_AddGroupDialog.closeDialog();
    m_EditGroupDialog.closeDialog();
    m_EditVipDialog.closeDialog();
    m_MessageDialog.closeDialog();
}

void TVipWidgetController::saveWidgetOptions()
{
    if (!m_pClientOptions) {
        return;
    }
    // The proxy is the source for the sort order and both filters, because the menu actions change
    // them there and not in the client options.
    config::TVipWidgetOptions options;
    options.m_ContentHeight = getContentHeightToKeep();
    options.m_VipSortOrder = m_VipProxy.sortCriteria();
    options.m_HideOfflineVips = m_VipProxy.hideOffline();
    options.m_ShowGrouped = m_VipProxy.showGroups();
    // If this raises vipWidgetOptionsChanged, onVipWidgetOptionsChanged only puts back the values
    // just read from the proxy.
    m_pClientOptions->setVipWidgetOptions(options);
}

void TVipWidgetController::onVipDoubleClicked(QString VipName)
{
    // Bypasses the mouse mapper: a double click opens the message channel whatever the mouse
    // settings say.
    Q_EMIT publishGameAction(std::make_shared<chat::TGameActionOpenMessageToChatChannel>(VipName));
}

void TVipWidgetController::onVipOrGroupClicked(QString VipName, QString GroupName, int MouseButtonRaw,
                                               int KeyboardModifiersRaw)
{
    // Without a session or its provider there are no actions to choose from, so the click is
    // dropped.
    const auto pProvider = m_pGameSession ? m_pGameSession->getVipWidgetGameActionProvider() : nullptr;
    if (!pProvider) {
        return;
    }
    // The lambda captures the parameters and the provider by reference, so it has to run before
    // this method returns.
    runDialogSlot("A click in the VIP list", [&] {
        // The provider receives the current display settings along with the names. The last
        // argument is negated: it is true when groups are not shown.
        const auto actions =
            pProvider->actionsForVip(VipName, GroupName, m_VipProxy.hideOffline(), !m_VipProxy.showGroups());
        if (!m_pMouseInputConverter) {
            return;
        }
        // The mapper's answer decides the path: null ends the click, the context menu type opens
        // the menu below, and any other action is published as it is.
        const auto pAction = m_pMouseInputConverter->convertMouseInputToGameAction(
            MouseInputLocationVipList, MouseButtonRaw, KeyboardModifiersRaw, actions);
        if (!pAction) {
            return;
        }
        if (pAction->getType() != GameActionTypeContextMenu) {
            Q_EMIT publishGameAction(pAction);
            return;
        }
        const auto entries = selectContextMenuGameActions(contextMenuTypes(), actions);
        // No menu appears when none of the offered actions belongs in it or when the shared menu
        // does not exist.
        if (!entries.empty() && instances::ContextMenu) {
            instances::ContextMenu->showContextMenuForGameActions(entries, MouseInputLocationVipList,
                                                                  m_pMouseInputConverter);
        }
    });
}

void TVipWidgetController::onWidgetClicked(int MouseButtonRaw, int KeyboardModifiersRaw)
{
    // A click beside the rows takes the same path as one on a row, with both names empty to say
    // that neither a VIP nor a group was hit.
    onVipOrGroupClicked(QString(), QString(), MouseButtonRaw, KeyboardModifiersRaw);
}

void TVipWidgetController::onPlayerNameToAddToVipListReceived(QString PlayerName)
{
    // The model is not touched here. The name leaves as an action, and the list changes only when
    // the storage does.
    Q_EMIT publishGameAction(std::make_shared<TGameActionAddNewVip>(PlayerName));
}

void TVipWidgetController::onVipDataUpdated(creatures::TVipData VipData)
{
    Q_EMIT publishGameAction(std::make_shared<creatures::TGameActionRequestVipDataUpdate>(VipData));
}

void TVipWidgetController::onGroupNameToAddToVipListReceived(QString GroupName)
{
    Q_EMIT publishGameAction(std::make_shared<TGameActionAddNewVipGroup>(GroupName));
}

void TVipWidgetController::onGroupNameEditedReceived(QString GroupName)
{
    // The dialog hands over just the new name; the id and the editable flag come from the group
    // that editGroup remembered when it opened the dialog.
    Q_EMIT publishGameAction(std::make_shared<TGameActionRequestVipGroupUpdate>(m_EditedGroup.groupId, GroupName,
                                                                                m_EditedGroup.isEditable));
    // Forgotten after use, so that a finished edit leaves no group id behind for a later one.
    m_EditedGroup = creatures::TVipGroupData();
}

// Serves both the constructor and each later change of the client options, so it must work while
// the proxy has no source model yet.
void TVipWidgetController::onVipWidgetOptionsChanged()
{
    if (!m_pClientOptions) {
        return;
    }
    const config::TVipWidgetOptions &options = m_pClientOptions->getVipWidgetOptions();
    m_VipProxy.setSortCriteria(options.m_VipSortOrder);
    setHideOffline(options.m_HideOfflineVips);
    m_VipProxy.setShowGroups(options.m_ShowGrouped);
    setStoredContentHeight(options.m_ContentHeight);
}

void TVipWidgetController::handleGameAction(std::shared_ptr<IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    runDialogSlot("A VIP list action", [&] {
        // Types without a case are ignored, so the handler can be given actions that are meant for
        // others.
        switch (pGameAction->getType()) {
        case GameActionTypeOpenAddVipDialog:
            m_AddVipDialog.showDialog(QString());
            break;
        case GameActionTypeOpenEditVipDialog:
            // The type alone does not carry the name. The cast fetches it, and an action of
            // another class is ignored instead of being misread.
            if (const auto pVip = std::dynamic_pointer_cast<TGameActionVip>(pGameAction)) {
                editVip(pVip->getCharacterName());
            }
            break;
        case GameActionTypeOpenAddVipGroupDialog:
            openAddGroupDialog();
            break;
        case GameActionTypeOpenEditVipGroupDialog:
            if (const auto pGroup = std::dynamic_pointer_cast<TGameActionVipGroup>(pGameAction)) {
                editGroup(pGroup->getGroupName());
            }
            break;
        // From here on the cases change only the proxy; a choice reaches the client options when
        // saveWidgetOptions runs.
        case GameActionTypeSortVipListByName:
            m_VipProxy.prioritizeSortCriterion(TVipWidgetDataModelSortFilterProxy::SortByName);
            break;
        case GameActionTypeSortVipListByType:
            m_VipProxy.prioritizeSortCriterion(TVipWidgetDataModelSortFilterProxy::SortByType);
            break;
        case GameActionTypeSortVipListByState:
            m_VipProxy.prioritizeSortCriterion(TVipWidgetDataModelSortFilterProxy::SortByState);
            break;
        case GameActionTypeVipListDisplaySettingOn:
            setHideOffline(true);
            break;
        case GameActionTypeVipListDisplaySettingOff:
            setHideOffline(false);
            break;
        case GameActionTypeVipListShowGroupsOn:
            m_VipProxy.setShowGroups(true);
            break;
        case GameActionTypeVipListShowGroupsOff:
            m_VipProxy.setShowGroups(false);
            break;
        default:
            break;
        }
    });
}

void TVipWidgetController::editVip(const QString &VipName)
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getVipStorage() : nullptr;
    if (!pStorage) {
        return;
    }
    // The action carries only a name, so the VIP is looked up now. If it has left the list since
    // the menu opened, the result is null and no dialog appears.
    const creatures::TVipData vip = pStorage->vipByName(VipName);
    if (!vip.isNull()) {
        m_EditVipDialog.showDialog(vip, pStorage->vipGroupMap());
    }
}

void TVipWidgetController::openAddGroupDialog()
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getVipStorage() : nullptr;
    const int count = pStorage ? pStorage->vipGroupCountValue() : 0;
    // The count is taken as the number of groups that can still be added. With 3 the dialog opens
    // and its caption is given the 3; with 0, which also stands for a missing session or storage,
    // the message below appears instead.
    if (count != 0) {
        // Starts from the translated text each time, because a caption already filled in has no
        // place marker left for arg.
        m_AddGroupDialog.setCaption(qtTrId("add_new_vip_group_caption").arg(count));
        m_AddGroupDialog.showDialog(QString());
        return;
    }
    // Nothing here listens for the OK button, so the message has to close itself when it is
    // clicked.
    m_MessageDialog.m_CloseOnButtonClicked = true;
    m_MessageDialog.showMessage(qtTrId("no_more_userdefined_groups_caption"), qtTrId("no_more_userdefined_groups_text"),
                                TMessageDialogController::okButtons());
}

void TVipWidgetController::editGroup(const QString &GroupName)
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getVipStorage() : nullptr;
    if (!pStorage) {
        return;
    }
    // Remembered before the dialog opens, since onGroupNameEditedReceived needs the id of the
    // group and the dialog returns only a name. A group that is missing from the storage opens no
    // dialog.
    m_EditedGroup = pStorage->vipGroupByName(GroupName);
    if (!creatures::TVipStorage::isMissingVipGroup(m_EditedGroup)) {
        m_EditGroupDialog.showDialog(GroupName);
    }
}

void TVipWidgetController::setHideOffline(bool Hide)
{
    // invalidate makes the proxy filter and sort all rows again, so a request for the setting
    // already in force, such as true while offline VIPs are hidden, ends here.
    if (Hide != m_VipProxy.hideOffline()) {
        m_VipProxy.setHideOffline(Hide);
        m_VipProxy.invalidate();
    }
}

} // namespace velmo::gamewindow
