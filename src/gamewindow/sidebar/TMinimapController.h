#pragma once
#include <memory>
#include <optional>
#include <vector>
#include <QPointer>
#include "gamewindow/base/TSidebarPanelControllerBase.h"
#include "shared/RUrConnectionManager.h"
#include "worldmap/TWorldMapCoordinate.h"
class QQuickItem;
namespace velmo::config { class TClientOptions; }
namespace velmo::creatures { class TCreature; }
namespace velmo::game { class IGameSession; }
namespace velmo::input {
class IGameAction;
class TMouseInputToGameActionMapper;
} // namespace velmo::input
namespace velmo::minimap {
class TMinimapGameActionProvider;
class TMinimapMarkerOverlayController;
class TMinimapMarkerRenderProvider;
class TMinimapMarkerStorage;
class TMinimapQuickItem;
class TMinimapRenderProvider;
class TMinimapTileStorage;
class TMinimapVisibleArea;
} // namespace velmo::minimap
namespace velmo::gamewindow {

/// The minimap panel's controller: owns the view (centre, floor, zoom), follows the player,
/// turns the panel's clicks, drags and buttons into view changes or game actions, and hands the
/// session the minimap storages.
class TMinimapController : public TSidebarPanelControllerBase
{
    Q_OBJECT
public:
    using TGameActionList = std::vector<std::shared_ptr<input::IGameAction>>;

    /// Where the view starts until the player is known.
    static const worldmap::TWorldMapCoordinate StartField;

    TMinimapController(std::shared_ptr<minimap::TMinimapTileStorage> pTileStorage,
                       std::shared_ptr<minimap::TMinimapMarkerStorage> pMarkerStorage,
                       std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseInputToGameActionConverter,
                       std::shared_ptr<config::TClientOptions> pClientOptions, QObject *parent = nullptr);
    ~TMinimapController() override;

    void setPanelQuickItem(QQuickItem *PanelItem) override;
    void releasePanelQuickItem() override;
    /// Null disconnects: the tile storage then stops reading a map and saves what changed.
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);

    std::shared_ptr<minimap::TMinimapVisibleArea> getVisibleArea() const { return m_pVisibleArea; }
    minimap::TMinimapMarkerOverlayController *getMarkerOverlayController() const
    {
        return m_pMarkerOverlayController.get();
    }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

public Q_SLOTS:
    void updateMinimapVisibleAreaFromQuickitemSize();
    void onPlayerPositionChanged();
    void onMinimapDataChanged();
    void onZoomOutButtonClicked();
    void onZoomInButtonClicked();
    void onMoveUpButtonClicked();
    void onMoveDownButtonClicked();
    void onCenterButtonClicked();
    /// x and y from 0 to 1 across the rose: its middle centres, its sides scroll.
    void onRoseClicked(double NormalizedX, double NormalizedY);
    /// Pixels the mouse moved, positive when it moved left or up.
    void onMinimapDragged(int DeltaX, int DeltaY);
    void onMinimapClick(int x, int y, int TriggeringMouseButton, Qt::KeyboardModifiers Modifiers);
    void onMinimapMouseMoved(int x, int y);
    void onMinimapMarkerClick(QObject *pMinimapMarkerQmlRenderInfo, int TriggeringMouseButton,
                              Qt::KeyboardModifiers Modifiers);
    /// The minimap hotkeys: floors, zoom, scrolling and centring.
    void handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);
    void updateMouseCursor();

private:
    void handleMinimapGameActions(const TGameActionList &Actions, int TriggeringMouseButton, int Modifiers,
                                  const std::vector<int> &MenuTypes);
    void setPlayer(std::shared_ptr<creatures::TCreature> pPlayer);
    void centerOnPlayer();
    void refreshMinimap();
    void updateCrosshair();

    std::shared_ptr<creatures::TCreature> m_pPlayer;
    /// Where the view last followed the player to; none until this session's player was followed.
    std::optional<worldmap::TWorldMapCoordinate> m_LastPlayerPosition;
    QPointer<minimap::TMinimapQuickItem> m_pMinimapItem;
    std::shared_ptr<minimap::TMinimapVisibleArea> m_pVisibleArea;
    std::shared_ptr<minimap::TMinimapTileStorage> m_pTileStorage;
    std::shared_ptr<minimap::TMinimapMarkerStorage> m_pMarkerStorage;
    std::shared_ptr<minimap::TMinimapRenderProvider> m_pRenderProvider;
    std::shared_ptr<minimap::TMinimapMarkerRenderProvider> m_pMarkerRenderProvider;
    std::shared_ptr<minimap::TMinimapMarkerOverlayController> m_pMarkerOverlayController;
    std::shared_ptr<minimap::TMinimapGameActionProvider> m_pGameActionProvider;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseInputToGameActionConverter;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    int m_LastMouseX = 0;
    int m_LastMouseY = 0;
    shared::RUrConnectionManager m_SessionConnections;
    /// Connections to the panel's items and the storages, cut when the panel goes.
    shared::RUrConnectionManager m_ViewConnections;
    float m_DragRemainderX = 0.0F;
    float m_DragRemainderY = 0.0F;
};

} // namespace velmo::gamewindow
