#pragma once
#include <map>
#include <memory>
#include <QList>
#include <QObject>
#include "config/TBattleListWidgetOptions.h"
#include "creatures/TBattleListEntry.h"
#include "gamewindow/base/TSidebarWidgetControllerBase.h"
#include "input/actions/GameActionSelection.h"
#include "shared/RUrConnectionManager.h"
namespace velmo::config { class TClientOptions; }
namespace velmo::game { class IGameSession; }
namespace velmo::input {
class TGameActionAddGUITutorialMarker;
class TGameActionRemoveAllTutorialMarkers;
class TMouseInputToGameActionMapper;
} // namespace velmo::input
namespace velmo::gamewindow {

/// The battle list widget: every frame lists the creatures around the player, filtered and
/// sorted as the player chose, and turns hovering, clicks and target selection on a row into
/// game actions on its creature.
class TBattleListController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool filterButtonsVisible READ filterButtonsVisible NOTIFY optionsChanged)
    Q_PROPERTY(bool showPlayers READ showPlayers NOTIFY optionsChanged)
    Q_PROPERTY(bool showNPCs READ showNPCs NOTIFY optionsChanged)
    Q_PROPERTY(bool showMonsters READ showMonsters NOTIFY optionsChanged)
    Q_PROPERTY(bool showNonSkulledPlayers READ showNonSkulledPlayers NOTIFY optionsChanged)
    Q_PROPERTY(bool showPartyMembers READ showPartyMembers NOTIFY optionsChanged)
public:
    /// Creates the view and takes the options; std::runtime_error when the view does not load.
    TBattleListController(QQuickItem *GameWindowItem, QQmlEngine *Engine,
                          std::shared_ptr<config::TClientOptions> pClientOptions,
                          std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseInputToGameActionConverter);
    ~TBattleListController() override;

    /// The session whose creatures are listed; null lists nothing.
    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    /// The widget's own copy, as the filters and the sort menu changed it.
    const config::TBattleListWidgetOptions &getBattleListWidgetOptions() const { return m_Options; }
    /// The options with the widget's height, for its manager to keep when the widget closes.
    config::TBattleListWidgetOptions getBattleListWidgetOptionsToSave() const;
    const QList<QObject *> &getEntryObjects() const { return m_EntryObjects; }

    bool filterButtonsVisible() const { return m_Options.m_ShowFilters; }
    bool showPlayers() const { return m_Options.m_ShowPlayers; }
    bool showNPCs() const { return m_Options.m_ShowNPCs; }
    bool showMonsters() const { return m_Options.m_ShowMonsters; }
    bool showNonSkulledPlayers() const { return m_Options.m_ShowNonSkulledPlayers; }
    bool showPartyMembers() const { return m_Options.m_ShowPartyMembers; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);
    void optionsChanged();

public Q_SLOTS:
    /// The frame step, also run after every change of options, sort order or markers.
    void triggerUpdate();
    void handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);
    void handleAddGUITutorialMarkerAction(std::shared_ptr<velmo::input::TGameActionAddGUITutorialMarker> pGameAction);
    void handleRemoveAllTutorialMarkersGameAction(
        std::shared_ptr<velmo::input::TGameActionRemoveAllTutorialMarkers> pGameAction);
    void onShowConfigurationMenu();
    void onFilterButtonsVisibleClicked();
    void onFilterButtonPlayersClicked();
    void onFilterButtonNPCsClicked();
    void onFilterButtonMonstersClicked();
    void onFilterButtonNonSkulledPlayersClicked();
    void onFilterButtonPartyMembersClicked();

private Q_SLOTS:
    void onCurrentlyHoveredCreatureChanged(int CreatureID);
    void onCreatureClicked(int CreatureID, int MouseButtonRaw, int KeyboardModifiersRaw);
    void onCreatureTargetSelected(int CreatureIDRaw);
    void onBattleListWidgetOptionsChanged();

private:
    void rebuild();
    void toggleOption(bool config::TBattleListWidgetOptions::*Option);
    void setSortOrder(int SortKey);
    void updateEntryObjects(const std::vector<creatures::TBattleListEntry> &Entries);
    input::TGameActionList creatureActions(quint32 CreatureId) const;
    void showCreatureContextMenu(const input::TGameActionList &Actions);
    void onCreatureContextMenuClosed();

    shared::RUrConnectionManager m_ConnectionManager;
    QList<QObject *> m_EntryObjects;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    quint32 m_ContextMenuCreatureId = 0;
    quint32 m_HoveredCreatureId = 0;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseInputToGameActionConverter;
    std::map<quint32, int> m_TutorialMarkers;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    config::TBattleListWidgetOptions m_Options;
    QMetaObject::Connection m_ContextMenuClosedConnection;
};

} // namespace velmo::gamewindow
