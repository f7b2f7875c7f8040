#pragma once
#include <memory>
#include "creatures/TVipData.h"
#include "gamewindow/sidebar/TEditVipDialogController.h"
#include "gamewindow/base/TGenericEnterTextDialogController.h"
#include "gamewindow/base/TMessageDialogController.h"
#include "gamewindow/base/TSidebarWidgetControllerBase.h"
#include "gamewindow/sidebar/TVipWidgetDataModel.h"
#include "gamewindow/sidebar/TVipWidgetDataModelSortFilterProxy.h"
#include "input/actions/IGameAction.h"
namespace velmo::config {
class TClientOptions;
}
namespace velmo::game {
class IGameSession;
}
namespace velmo::input {
class TMouseInputToGameActionMapper;
}
namespace velmo::gamewindow {

/// The sidebar widget of the VIP list: its rows grouped, sorted and filtered as the player
/// chose, its clicks turned into context menus or game actions, and the dialogs that add VIPs
/// and groups, rename groups and edit a VIP. Every change meant for the server leaves as a game
/// action.
class TVipWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
public:
    /// Menu entries in this order; 1 separates.
    static const std::vector<int> &contextMenuTypes();
    static constexpr int MaxNameLength = 29;

    TVipWidgetController(std::shared_ptr<config::TClientOptions> pClientOptions,
                         std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseInputConverter, QQmlEngine *Engine,
                         QQuickItem *GameWindowItem);
    ~TVipWidgetController() override;

    /// A new session (or none) refills the list and closes the dialogs that belonged to the old one.
    void connectToGameSession(std::shared_ptr<game::IGameSession> pSession);
    /// Writes the sort order, both filters and the content height into the client options.
    void saveWidgetOptions();

    TVipWidgetDataModel &model() { return m_VipModel; }
    TVipWidgetDataModelSortFilterProxy &proxy() { return m_VipProxy; }
    TGenericEnterTextDialogController &addVipDialog() { return m_AddVipDialog; }
    TGenericEnterTextDialogController &addGroupDialog() { return m_AddGroupDialog; }
    TGenericEnterTextDialogController &editGroupDialog() { return m_EditGroupDialog; }
    TEditVipDialogController &editVipDialog() { return m_EditVipDialog; }
    TMessageDialogController &messageDialog() { return m_MessageDialog; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

public Q_SLOTS:
    void onVipDoubleClicked(QString VipName);
    void onVipOrGroupClicked(QString VipName, QString GroupName, int MouseButtonRaw, int KeyboardModifiersRaw);
    void onWidgetClicked(int MouseButtonRaw, int KeyboardModifiersRaw);
    void onPlayerNameToAddToVipListReceived(QString PlayerName);
    void handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);
    void onVipDataUpdated(velmo::creatures::TVipData VipData);
    void onVipWidgetOptionsChanged();
    void onGroupNameToAddToVipListReceived(QString GroupName);
    void onGroupNameEditedReceived(QString GroupName);

private:
    void editVip(const QString &VipName);
    void openAddGroupDialog();
    void editGroup(const QString &GroupName);
    void setHideOffline(bool Hide);

    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseInputConverter;
    TVipWidgetDataModel m_VipModel;
    TVipWidgetDataModelSortFilterProxy m_VipProxy;
    TGenericEnterTextDialogController m_AddVipDialog;
    TGenericEnterTextDialogController m_AddGroupDialog;
    TGenericEnterTextDialogController m_EditGroupDialog;
    TEditVipDialogController m_EditVipDialog;
    creatures::TVipGroupData m_EditedGroup;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    TMessageDialogController m_MessageDialog;
};

} // namespace velmo::gamewindow
