#pragma once
#include <memory>
#include <vector>
#include <QList>
class QQmlEngine;
#include "gamewindow/base/TSidebarPanelControllerBase.h"
#include "input/actions/GameActionSelection.h"
#include "shared/RUrConnectionManager.h"
class QQmlEngine;
namespace velmo::config { class TClientOptions; }
namespace velmo::creatures { class TCreature; }
namespace velmo::game { class IGameSession; }
namespace velmo::input {
class IGameAction;
class TMouseInputToGameActionMapper;
} // namespace velmo::input
namespace velmo::gamewindow {

/// The fixed inventory and status panel ("qrc:/qml/inventory.qml"): the equipment slots, soul
/// points, capacity, state icons and blessing of the player, and the tactics buttons. Slot
/// clicks, drags and drops become game actions as in the container windows; the tactics follow
/// the server's player data and the options, and a change by the player publishes them all.
class TPlayerInventoryAndStatusController : public TSidebarPanelControllerBase
{
    Q_OBJECT
    /// The panel shows its small form; kept in the player options.
    Q_PROPERTY(bool inventoryMinimized READ inventoryMinimized WRITE setInventoryMinimized NOTIFY
                   inventoryMinimizedChanged)
    Q_PROPERTY(int soulpoints READ soulpoints NOTIFY soulpointsChanged)
    /// Free capacity in whole units.
    Q_PROPERTY(int capacity READ capacity NOTIFY capacityChanged)
    /// The state bar's icons (TStateQMLInfo), left to right.
    Q_PROPERTY(QList<QObject *> playerStates READ playerStates NOTIFY playerStatesChanged)
    Q_PROPERTY(bool adventurersBlessing READ adventurersBlessing NOTIFY adventurersBlessingChanged)
    Q_PROPERTY(bool combatOffensive READ combatOffensive NOTIFY combatModeChanged)
    Q_PROPERTY(bool combatBalanced READ combatBalanced NOTIFY combatModeChanged)
    Q_PROPERTY(bool combatDefensive READ combatDefensive NOTIFY combatModeChanged)
    Q_PROPERTY(bool chaseEnabled READ chaseEnabled NOTIFY chaseModeChanged)
    Q_PROPERTY(bool secureModeEnabled READ secureModeEnabled NOTIFY secureModeEnabledChanged)
    Q_PROPERTY(bool pvpModeDove READ pvpModeDove NOTIFY pvpModeChanged)
    Q_PROPERTY(bool pvpModeWhiteHand READ pvpModeWhiteHand NOTIFY pvpModeChanged)
    Q_PROPERTY(bool pvpModeYellowHand READ pvpModeYellowHand NOTIFY pvpModeChanged)
    Q_PROPERTY(bool pvpModeRedFist READ pvpModeRedFist NOTIFY pvpModeChanged)
    /// The expert mode (the PvP buttons) may be switched on.
    Q_PROPERTY(bool exportModeButtonEnable READ exportModeButtonEnable NOTIFY exportModeButtonEnableChanged)
public:
    explicit TPlayerInventoryAndStatusController(
        std::shared_ptr<config::TClientOptions> pClientOptions = nullptr,
        std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseInputConverter = nullptr,
        QObject *parent = nullptr);
    ~TPlayerInventoryAndStatusController() override;

    void setPanelQuickItem(QQuickItem *PanelItem) override;
    /// Reads the new session's player data and inventory at once; null disconnects.
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);

    bool inventoryMinimized() const;
    void setInventoryMinimized(bool Minimized);
    int soulpoints() const { return m_SoulPoints; }
    int capacity() const { return m_Capacity; }
    QList<QObject *> playerStates() const { return m_StateObjects; }
    bool adventurersBlessing() const { return m_AdventurersBlessing; }
    bool combatOffensive() const { return m_CombatMode == 1; }
    bool combatBalanced() const { return m_CombatMode == 2; }
    bool combatDefensive() const { return m_CombatMode == 3; }
    bool chaseEnabled() const { return m_ChaseEnabled; }
    bool secureModeEnabled() const { return m_SecureModeEnabled; }
    bool pvpModeDove() const { return m_PvPMode == 0; }
    bool pvpModeWhiteHand() const { return m_PvPMode == 1; }
    bool pvpModeYellowHand() const { return m_PvPMode == 2; }
    bool pvpModeRedFist() const { return m_PvPMode == 3; }
    bool exportModeButtonEnable() const { return m_ExportModeButtonEnable; }
    /// Index = inventory slot; 0 is a placeholder.
    const QList<QObject *> &getSlotObjects() const { return m_SlotObjects; }

    /// 1 offensive to 3 defensive; stores a change in the options. True when it changed.
    bool setCombatMode(int Mode);
    /// 0 dove to 3 red fist. True when it changed.
    bool setPvPMode(int Mode);

    Q_INVOKABLE void onCombatModeOffensiveRequested();
    Q_INVOKABLE void onCombatModeBalancedRequested();
    Q_INVOKABLE void onCombatModeDefensiveRequested();
    Q_INVOKABLE void onChaseModeChangeRequested(bool ChaseOpponents);
    Q_INVOKABLE void onSecureModeEnabledRequested(bool SecureModeEnabled);
    Q_INVOKABLE void onPvPModeDoveRequested();
    Q_INVOKABLE void onPvPModeWhiteHandRequested();
    Q_INVOKABLE void onPvPModeYellowHandRequested();
    Q_INVOKABLE void onPvPModeRedFistRequested();
    /// Opens the store inbox in a window of its own.
    Q_INVOKABLE void onStoreInboxButtonClicked();

Q_SIGNALS:
    void inventoryMinimizedChanged();
    void soulpointsChanged();
    void capacityChanged();
    void playerStatesChanged();
    void adventurersBlessingChanged();
    void combatModeChanged();
    void chaseModeChanged();
    void secureModeEnabledChanged();
    void pvpModeChanged();
    void exportModeButtonEnableChanged();
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

public Q_SLOTS:
    /// Tactics requested elsewhere (hotkeys), and walking away from an attacked creature.
    void handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);
    /// Sets the container region's cursor for the hovered slot; once a frame.
    void updateMouseCursorForCurrentSlot();

private Q_SLOTS:
    void onPlayerCreatureAdded(std::weak_ptr<velmo::creatures::TCreature> pPlayer);
    void onPlayerDataChanged();
    void onInventoryChanged();
    void onSlotClicked(int SlotIDRaw, int MouseButtonRaw, int KeyboardModifiersRaw);
    void onSlotEntered(int SlotIDRaw);
    void onSlotExited(int SlotIDRaw);
    void onSlotStartDrag(int SlotIDRaw);
    void onSlotDragDropped(int SlotIDRaw);
    void onSlotTargetSelected(int SlotIDRaw);
    void onStopButtonClicked();

private:
    void writePlayerOptions();
    void publishSetTactics();
    void rebuildPlayerStates();
    void readPlayerData();
    void setChaseRequested(bool Chase);
    void setSecureModeRequested(bool Secure);
    input::TGameActionList slotActions(int Slot) const;
    QQmlEngine *viewEngine() const;
    void releaseSlotObjects();

    std::weak_ptr<creatures::TCreature> m_pPlayer;
    quint8 m_SoulPoints = 0;
    int m_Capacity = 0;
    std::vector<unsigned> m_PlayerStates;
    quint8 m_Skull = 0;
    bool m_GuildWar = false;
    bool m_AdventurersBlessing = false;
    bool m_Hungry = false;
    int m_CombatMode = 2;
    bool m_ChaseEnabled = false;
    bool m_SecureModeEnabled = true;
    bool m_ExportModeButtonEnable = false;
    int m_PvPMode = 0;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    shared::RUrConnectionManager m_Connections;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    /// Owned here, not by the script engine, so that a collection never leaves them dangling.
    QList<QObject *> m_SlotObjects;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseInputConverter;
    int m_HoveredSlot = -1;
    QList<QObject *> m_StateObjects;
};

} // namespace velmo::gamewindow
