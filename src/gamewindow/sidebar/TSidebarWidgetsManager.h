#pragma once
#include <functional>
#include <memory>
#include <vector>
#include <QObject>
#include "config/OptionValueNames.h"
#include "shared/RUrConnectionManager.h"
#include "gamewindow/base/TSidebarID.h"
class QQuickItem;
namespace velmo::config { class TClientOptions; }
namespace velmo::game { class IGameSession; class TPremiumTimeStorage; }
namespace velmo::input { class IGameAction; class TMouseInputToGameActionMapper; }
namespace velmo::gamewindow {
class TBattleListController;
class TNPCTradeController;
class TPlayerTradeController;
class TPreyWidgetController;
class TSidebarManager;
class TSidebarWidgetControllerBase;
class TSkillsWidgetController;
class TUnjustifiedPointsWidgetController;
class TVipWidgetController;

/// Opens and closes the sidebar widgets that the player toggles (skills, battle list, VIP list,
/// unjustified points, prey) and those the server opens (NPC and player trade), at most one of
/// each; stores which typed widgets stand in which sidebar and reopens them for every session.
/// Lives as long as the client; the widgets are rebuilt for every session.
class TSidebarWidgetsManager : public QObject
{
    Q_OBJECT
public:
    /// A layout needs this much window width per sidebar, plus the fixed part, to open its sidebars.
    static constexpr int SidebarWidth = 176;
    static constexpr int NonSidebarWidth = 240;

    TSidebarWidgetsManager(std::shared_ptr<TSidebarManager> pSidebarManager,
                           std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseInputConverter,
                           std::shared_ptr<config::TClientOptions> pClientOptions, QQuickItem *GameWindowItem);
    /// Stores the layout (while a session is set), closes the typed widgets with saving and
    /// drops the trade widgets.
    ~TSidebarWidgetsManager() override;

    /// Saves the old session's layout, closes its widgets and restores the layout for the new one
    /// (none: everything stays closed).
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage);

    TBattleListController *getBattleListController() const { return m_pBattleList.get(); }
    TVipWidgetController *getVipWidgetController() const { return m_pVipWidget.get(); }
    TSkillsWidgetController *getSkillsWidgetController() const { return m_pSkillsWidget.get(); }
    TUnjustifiedPointsWidgetController *getUnjustifiedPointsWidgetController() const
    {
        return m_pUnjustifiedPointsWidget.get();
    }
    TPreyWidgetController *getPreyWidgetController() const { return m_pPreyWidget.get(); }
    TNPCTradeController *getNPCTradeController() const { return m_pNPCTrade.get(); }
    TPlayerTradeController *getPlayerTradeController() const { return m_pPlayerTrade.get(); }

public Q_SLOTS:
    /// Closes the typed widgets without saving, fits the number of sidebars to the stored layout
    /// and asks, through published toggle actions, for every stored widget in its sidebar.
    void restoreRecentlyOpenedWidgets();
    void onToggleBattleList(velmo::gamewindow::TSidebarID TargetSidebarId);
    void onToggleVipWidget(velmo::gamewindow::TSidebarID TargetSidebarId);
    void onToggleSkillsWidget(velmo::gamewindow::TSidebarID TargetSidebarId);
    void onToggleUnjustifiedPointsWidget(velmo::gamewindow::TSidebarID TargetSidebarId);
    void onTogglePreyWidget(velmo::gamewindow::TSidebarID TargetSidebarId);
    void onNPCTradeWidgetOpenRequest();
    void onNPCTradeWidgetCloseRequest();
    void onPlayerTradeWidgetOpenRequest();
    void onPlayerTradeWidgetCloseRequest();
    /// The per-frame rebuild of the open battle list.
    void triggerUpdate();
    void handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);
    void widgetVisible(velmo::config::EWidgetType WidgetType);
    void widgetHidden(velmo::config::EWidgetType WidgetType);

private Q_SLOTS:
    void onBattleListWidgetClosed(bool SaveWidgetOptions);
    void onVipWidgetClosed(bool SaveWidgetOptions);
    void onSkillsWidgetClosed(bool SaveWidgetOptions);
    void onUnjustifiedPointsWidgetClosed();
    void onPreyWidgetClosed(bool SaveWidgetOptions);

private:
    /// Hands a new typed widget the session, places it and tells the button bar; its close
    /// request runs OnClosed on a later turn of the event loop while it is still the open one.
    template <typename TWidget>
    void openTypedWidget(std::unique_ptr<TWidget> &pSlot, std::unique_ptr<TWidget> pWidget,
                         config::EWidgetType WidgetType, TSidebarID TargetSidebarId, std::function<void()> OnClosed);
    template <typename TWidget>
    void closeOnRequest(const std::unique_ptr<TWidget> &pSlot, std::function<void()> OnClosed);
    template <typename TWidget> void giveSession(TWidget &Widget);
    void closeTypedWidgets(bool SaveWidgetOptions);
    void deleteTradeWidgets();
    /// The layout the player made: the open typed widgets, and those the sidebar closed only to
    /// make room, each in its sidebar at its place.
    void saveOpenWidgetsLayout();
    /// Keeps a widget the sidebar closed only to make room in the player's layout.
    void keepIfClosedToMakeRoom(const TSidebarWidgetControllerBase *pWidget, config::EWidgetType WidgetType);
    void forgetKeptWidget(config::EWidgetType WidgetType);

    /// A typed widget the sidebar closed to make room: the sidebar and the row it stood in.
    struct TKeptWidget
    {
        config::EWidgetType m_WidgetType;
        TSidebarID m_SidebarId;
        int m_Identifier;
    };

    std::shared_ptr<game::IGameSession> m_pGameSession;
    shared::RUrConnectionManager m_SessionConnections;
    std::shared_ptr<TSidebarManager> m_pSidebarManager;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseInputConverter;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    QQuickItem *m_pGameWindowItem;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    std::unique_ptr<TNPCTradeController> m_pNPCTrade;
    std::unique_ptr<TPlayerTradeController> m_pPlayerTrade;
    std::unique_ptr<TBattleListController> m_pBattleList;
    std::unique_ptr<TVipWidgetController> m_pVipWidget;
    std::unique_ptr<TSkillsWidgetController> m_pSkillsWidget;
    std::unique_ptr<TUnjustifiedPointsWidgetController> m_pUnjustifiedPointsWidget;
    std::unique_ptr<TPreyWidgetController> m_pPreyWidget;
    std::vector<TKeptWidget> m_KeptWidgets;
};

} // namespace velmo::gamewindow
