#pragma once
#include <memory>
#include <vector>
#include <QObject>
class QQmlEngine;
class QQuickItem;
namespace velmo::config { class TClientOptions; }
namespace velmo::game { class IGameSession; class TPremiumTimeStorage; }
namespace velmo::input { class IGameAction; class TMouseInputToGameActionMapper; }
namespace velmo::minimap { class TMinimapMarkerStorage; class TMinimapTileStorage; }
namespace velmo::gamewindow {
class TButtonBarController;
class THitpointManabarController;
class TMinimapController;
class TPlayerInventoryAndStatusController;
class TPremiumPanelController;
class TSidebarManager;
class TSidebarPanelControllerBase;

/// Creates the fixed panels of the first sidebar (minimap, inventory and status, hit points and
/// mana, button bar, premium panel), keeps them for the client's lifetime and stores the order
/// the player dragged them into. The premium panel has no place in that order: it is always last.
class TSidebarPanelsManager : public QObject
{
    Q_OBJECT
public:
    /// The orderable panels, by their number in the options.
    enum EPanelId : int
    {
        PanelMinimap = 0,
        PanelInventoryAndStatus = 1,
        PanelHitpointsMana = 2,
        PanelButtonBar = 3,
        PanelCount = 4,
    };

    /// Throws std::runtime_error when a panel's view does not load.
    TSidebarPanelsManager(std::shared_ptr<TSidebarManager> pSidebarManager,
                          std::shared_ptr<config::TClientOptions> pClientOptions,
                          std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseInputConverter,
                          std::shared_ptr<minimap::TMinimapTileStorage> pMinimapTileStorage,
                          std::shared_ptr<minimap::TMinimapMarkerStorage> pMinimapMarkerStorage,
                          QQuickItem *GameWindowItem, QQmlEngine *Engine);
    /// Stores the panel order, then lets the panels go.
    ~TSidebarPanelsManager() override;

    /// Hands the session to the panels that follow one; null disconnects them.
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    /// The premium panel's renewal message follows the client's premium time.
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage);

    /// The stored order made whole: missing ids appended in id order, repeated and unknown ids dropped.
    static std::vector<int> panelOrder(const std::vector<int> &StoredOrder);

    TMinimapController *getMinimapController() const { return m_pMinimap.get(); }
    TPlayerInventoryAndStatusController *getInventoryAndStatusController() const { return m_pInventory.get(); }
    THitpointManabarController *getHitpointManabarController() const { return m_pHitpointManabar.get(); }
    TButtonBarController *getButtonBarController() const { return m_pButtonBar.get(); }
    TPremiumPanelController *getPremiumPanelController() const { return m_pPremiumPanel.get(); }

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);
    /// Renumbers the panels in the order of the options; they keep their place in the pane.
    void reorderPanelsFromClientOptions();

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);
    void requestOptionsDisplay();
    void premiumPanelIsVisibleChanged(bool Visible);

private:
    void adoptView(TSidebarPanelControllerBase &Panel, const char *QmlUrl);
    TSidebarPanelControllerBase *orderablePanel(int PanelId) const;
    void savePanelOrder();

    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<TSidebarManager> m_pSidebarManager;
    QQmlEngine *m_pQmlEngine;
    std::unique_ptr<TMinimapController> m_pMinimap;
    std::unique_ptr<TPlayerInventoryAndStatusController> m_pInventory;
    std::unique_ptr<THitpointManabarController> m_pHitpointManabar;
    std::unique_ptr<TButtonBarController> m_pButtonBar;
    std::unique_ptr<TPremiumPanelController> m_pPremiumPanel;
};

} // namespace velmo::gamewindow
