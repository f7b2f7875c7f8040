/*
 * Keeps a QML list view in step with the session's creatures and turns pointer events on its rows
 * into published game actions. On each update, creatures::buildBattleList turns the session's data
 * and m_Options into entries, which are written into row objects reused by position. Pointer
 * events arrive with a creature id, for which the session's provider lists the possible actions;
 * the mouse mapper or a search by type then picks one. While a creature's context menu is open,
 * that creature takes the place of the hovered one. Filter and sort changes alter only the
 * widget's own copy of the options, which a change of the client options overwrites.
 */
#include "gamewindow/sidebar/TBattleListController.h"
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include "config/TClientOptions.h"
#include "creatures/BattleListOrder.h"
#include "creatures/TBattleListGameActionProvider.h"
#include "creatures/TBattleListRenderProvider.h"
#include "game/IGameSession.h"
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/base/DialogSlotGuard.h"
#include "gamewindow/base/EMouseCursorRegion.h"
#include "gamewindow/sidebar/TBattleListEntryQmlInformation.h"
#include "gamewindow/base/TContextMenuController.h"
#include "gamewindow/base/TContextMenuEntryItem.h"
#include "gamewindow/base/TMouseCursorController.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/IGameActionContext.h"
#include "input/actions/TGameActionAddGUITutorialMarker.h"
#include "input/actions/TGameActionRemoveAllTutorialMarkers.h"
#include "input/TMouseBinding.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "input/actions/TObjectCreatureGameActionContext.h"

namespace velmo::gamewindow {
namespace {
using namespace input;

const QUrl BattleListView(QStringLiteral("qrc:/qml/battlelist.qml"));

// Candidate action types for a row's context menu, matched against the actions the clicked
// creature offers. The three separators divide them into four groups.
const std::vector<int> CreatureContextMenuTypes{GameActionTypeAttack,
                                                GameActionTypeStopAttacking,
                                                GameActionTypeFollow,
                                                GameActionTypeStopFollowing,
                                                GameActionTypeContextMenuSeparator,
                                                GameActionTypeOpenMessageToChatChannel,
                                                GameActionTypeInvitePlayerToPrivateChatChannel,
                                                GameActionTypeAddNewVip,
                                                GameActionTypeIgnoreName,
                                                GameActionTypeUnignoreName,
                                                GameActionTypeInviteToParty,
                                                GameActionTypeJoinParty,
                                                GameActionTypeRevokePartyInvitation,
                                                GameActionTypePassPartyLeadership,
                                                GameActionTypeJoinAggression,
                                                GameActionTypeInspectPlayerMode4,
                                                GameActionTypeInspectPlayerMode2,
                                                GameActionTypeInspectPlayerMode1,
                                                GameActionTypeInspectPlayerMode3,
                                                GameActionTypeInspectPlayerMode5,
                                                GameActionTypeContextMenuSeparator,
                                                GameActionTypeReportCharacterFromChat,
                                                GameActionTypeReportCharacterFromObject,
                                                GameActionTypeContextMenuSeparator,
                                                GameActionTypeUseCreatureName};

/// The sort menu's entries, by sort key.
const char *const SortMenuTextIds[] = {
    "battlelist_configure_menuentry_sortby_age_ascending",
    "battlelist_configure_menuentry_sortby_age_descending",
    "battlelist_configure_menuentry_sortby_distance_ascending",
    "battlelist_configure_menuentry_sortby_distance_descending",
    "battlelist_configure_menuentry_sortby_hitpoints_ascending",
    "battlelist_configure_menuentry_sortby_hitpoints_descending",
    "battlelist_configure_menuentry_sortby_name_ascending",
    "battlelist_configure_menuentry_sortby_name_descending",
};

/// A key chosen in the menu decides; equal values then keep the oldest first.
constexpr int TieBreakingSortKey = 0;

} // namespace

// Both pClientOptions and the mouse mapper may be null. Without options m_Options keeps its
// defaults; without the mapper clicks do nothing and hovering sets no action cursor.
TBattleListController::TBattleListController(
    QQuickItem *GameWindowItem, QQmlEngine *Engine, std::shared_ptr<config::TClientOptions> pClientOptions,
    std::shared_ptr<TMouseInputToGameActionMapper> pMouseInputToGameActionConverter)
    : TSidebarWidgetControllerBase(BattleListView, GameWindowItem, Engine),
      m_pMouseInputToGameActionConverter(std::move(pMouseInputToGameActionConverter)),
      m_pClientOptions(std::move(pClientOptions))
{
    QQuickItem *pView = getWidgetQuickItem();
    pView->setProperty("widgetController", QVariant::fromValue<QObject *>(this));
    // These signals are declared in QML, so they have no C++ member to point to and are connected
    // by their text signatures. Names and parameter types must match the view's exactly, since a
    // mismatch shows up only at run time as a warning and a dead connection.
    connect(pView, SIGNAL(currentlyHoveredCreatureChanged(int)), this, SLOT(onCurrentlyHoveredCreatureChanged(int)));
    connect(pView, SIGNAL(creatureClicked(int, int, int)), this, SLOT(onCreatureClicked(int, int, int)));
    connect(pView, SIGNAL(creatureTargetSelected(int)), this, SLOT(onCreatureTargetSelected(int)));
    if (m_pClientOptions) {
        m_ConnectionManager.addConnection(connect(m_pClientOptions.get(),
                                                  &config::TClientOptions::battleListWidgetOptionsChanged, this,
                                                  &TBattleListController::onBattleListWidgetOptionsChanged));
    }
    // Run by hand once, because the connection above reports only later changes. The view already
    // has its controller by now, so optionsChanged also refreshes what it has read so far.
    onBattleListWidgetOptionsChanged();
}

TBattleListController::~TBattleListController()
{
    // The menu is a shared instance that may outlive this widget, so the link is cut before the
    // members go. Without an open creature menu the connection is empty and this does nothing.
    QObject::disconnect(m_ContextMenuClosedConnection);
}

// Resetting the menu's creature id keeps a creature of the previous session from overriding the
// hovered one in the new session.
void TBattleListController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
    m_ContextMenuCreatureId = 0;
}

config::TBattleListWidgetOptions TBattleListController::getBattleListWidgetOptionsToSave() const
{
    // Works on a copy: m_Options itself keeps the height last taken from the client options, and
    // only the returned value carries the one the base class wants kept.
    config::TBattleListWidgetOptions options = m_Options;
    options.m_ContentHeight = getContentHeightToKeep();
    return options;
}

void TBattleListController::triggerUpdate()
{
    runDialogSlot("The battle list's update", [&] { rebuild(); });
}

void TBattleListController::rebuild()
{
    if (!m_pGameSession) {
        return;
    }
    // Both are fetched anew on every run instead of being stored, so a rebuild uses what the
    // session returns at that moment.
    const auto pProvider = m_pGameSession->getBattleListRenderProvider();
    const auto pCreatureStorage = m_pGameSession->getCreatureStorage();
    if (!pProvider || !pCreatureStorage) {
        return;
    }
    updateEntryObjects(creatures::buildBattleList(*pProvider, *pCreatureStorage, m_Options));
}

// Rows belong to positions, not creatures: after a change of order the same object simply shows
// another creature. Going from three entries to five appends two objects and replaces the model;
// five followed by five only refills the existing objects.
void TBattleListController::updateEntryObjects(const std::vector<creatures::TBattleListEntry> &Entries)
{
    const int wanted = static_cast<int>(Entries.size());
    // Must be taken before the loops, which bring the list to the wanted size and would make this
    // comparison false every time.
    const bool countChanged = wanted != m_EntryObjects.size();
    while (m_EntryObjects.size() < wanted) {
        auto *pEntry = new TBattleListEntryQmlInformation;
        // The list holds bare pointers and removeLast deletes nothing, so the QML engine is made
        // responsible for freeing the rows.
        QQmlEngine::setObjectOwnership(pEntry, QQmlEngine::JavaScriptOwnership);
        m_EntryObjects.append(pEntry);
    }
    // The rows dropped here may still be shown until the model is replaced below; the engine
    // collects them once nothing shows them any more.
    while (m_EntryObjects.size() > wanted) {
        m_EntryObjects.removeLast();
    }
    for (int i = 0; i < wanted; ++i) {
        // The cast needs no check because this function alone appends to the list, and only
        // objects of this type.
        auto *pEntry = static_cast<TBattleListEntryQmlInformation *>(m_EntryObjects.at(i));
        const creatures::TBattleListEntry &entry = Entries[static_cast<std::size_t>(i)];
        pEntry->setEntry(entry);
        // Looked up with find, as operator[] would add an entry for every listed creature. Writing
        // 0 when there is no marker matters as well: it clears the marker left by the creature
        // this row showed before.
        const auto marker = m_TutorialMarkers.find(entry.m_CreatureId);
        pEntry->setTutorialMarkerId(marker == m_TutorialMarkers.end() ? 0 : marker->second);
    }
    // With an unchanged count the view keeps its model and learns of new values through each row's
    // own signal. The model is handed over after the loop above, so added rows are already filled
    // when the view first sees them.
    if (countChanged) {
        if (QQuickItem *pView = getWidgetQuickItem()) {
            pView->setProperty("battleListObjectsModel", QVariant::fromValue(m_EntryObjects));
        }
    }
}

void TBattleListController::handleGameAction(std::shared_ptr<IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    runDialogSlot("A game action for the battle list", [&] {
        // Action types other than these two are ignored. A failed cast gives null, which the first
        // handler checks for and the second never looks at.
        switch (pGameAction->getType()) {
        case GameActionTypeAddGUITutorialMarker:
            return handleAddGUITutorialMarkerAction(
                std::dynamic_pointer_cast<TGameActionAddGUITutorialMarker>(pGameAction));
        case GameActionTypeRemoveAllTutorialMarkers:
            return handleRemoveAllTutorialMarkersGameAction(
                std::dynamic_pointer_cast<TGameActionRemoveAllTutorialMarkers>(pGameAction));
        default:
            return;
        }
    });
}

void TBattleListController::handleAddGUITutorialMarkerAction(std::shared_ptr<TGameActionAddGUITutorialMarker> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    const auto pLocation = pGameAction->getLocationContext();
    const auto pCreature = std::dynamic_pointer_cast<TObjectCreatureGameActionContext>(pGameAction->getObjectContext());
    // A marker is accepted only if it is placed in the battle list and its object is a creature;
    // markers for other places end here.
    if (!pLocation || pLocation->getType() != GameActionContextBattleList || !pCreature) {
        return;
    }
    // Each creature has one marker, so a later one replaces the earlier: marker 4 followed by 7
    // leaves 7. The creature need not be listed now; the marker shows once it gets a row.
    m_TutorialMarkers[pCreature->getCreatureId()] = pGameAction->getMarkerId();
    triggerUpdate();
}

void TBattleListController::handleRemoveAllTutorialMarkersGameAction(std::shared_ptr<TGameActionRemoveAllTutorialMarkers>)
{
    // The map is emptied before the update, which then finds no marker for any row and writes 0 to
    // each.
    m_TutorialMarkers.clear();
    triggerUpdate();
}

void TBattleListController::onShowConfigurationMenu()
{
    const auto pMenu = instances::ContextMenu;
    if (!pMenu) {
        return;
    }
    // The menu instance is shared with the creature menu, so entries from an earlier use have to
    // go first.
    pMenu->clearEntries();
    // The first sort key is the one the player chose. An empty order gives -1, which equals no
    // index, so no entry is checked; a front key of 4 checks the fifth entry, hitpoints ascending.
    const int current = m_Options.m_BattleListSortOrder.empty() ? -1 : m_Options.m_BattleListSortOrder.front();
    for (int key = 0; key < static_cast<int>(std::size(SortMenuTextIds)); ++key) {
        TContextMenuEntryItem *pEntry = pMenu->addEntry(qtTrId(SortMenuTextIds[key]));
        pEntry->setCheckable(true);
        pEntry->setChecked(key == current);
        // The key is captured by value because the loop variable changes. Passing this as the
        // context object ends the connection when the widget is destroyed, even if the menu entry
        // still exists.
        connect(pEntry, &TContextMenuEntryItem::triggered, this, [this, key] { setSortOrder(key); },
                Qt::DirectConnection);
    }
    pMenu->showContextMenu();
}

void TBattleListController::setSortOrder(int SortKey)
{
    // Choosing key 5 stores {5, 0}: hitpoints descending, then age ascending. The chosen key has
    // to come first, because onShowConfigurationMenu reads the front element to set the check
    // mark.
    m_Options.m_BattleListSortOrder = {SortKey, TieBreakingSortKey};
    Q_EMIT optionsChanged();
    triggerUpdate();
}

// Takes a pointer to a member so that the six filter slots differ only in the flag they name. The
// signal is what makes the view read the matching property again.
void TBattleListController::toggleOption(bool config::TBattleListWidgetOptions::*Option)
{
    m_Options.*Option = !(m_Options.*Option);
    Q_EMIT optionsChanged();
}

void TBattleListController::onFilterButtonsVisibleClicked()
{
    toggleOption(&config::TBattleListWidgetOptions::m_ShowFilters);
}

void TBattleListController::onFilterButtonPlayersClicked()
{
    toggleOption(&config::TBattleListWidgetOptions::m_ShowPlayers);
}

void TBattleListController::onFilterButtonNPCsClicked()
{
    toggleOption(&config::TBattleListWidgetOptions::m_ShowNPCs);
}

void TBattleListController::onFilterButtonMonstersClicked()
{
    toggleOption(&config::TBattleListWidgetOptions::m_ShowMonsters);
}

void TBattleListController::onFilterButtonNonSkulledPlayersClicked()
{
    toggleOption(&config::TBattleListWidgetOptions::m_ShowNonSkulledPlayers);
}

void TBattleListController::onFilterButtonPartyMembersClicked()
{
    toggleOption(&config::TBattleListWidgetOptions::m_ShowPartyMembers);
}

// Collects the actions afresh on each call, so they fit the creature's present state. Without a
// session or a provider the list is empty, and callers then find no action to publish.
TGameActionList TBattleListController::creatureActions(quint32 CreatureId) const
{
    TGameActionList actions;
    if (const auto pProvider = m_pGameSession ? m_pGameSession->getBattleListGameActionProvider() : nullptr) {
        pProvider->collectGameActions(actions, CreatureId);
    }
    return actions;
}

// Also called directly when a creature menu opens or closes, to recompute cursor and highlight for
// an unchanged pointer. An id of 0 means that no row is hovered.
void TBattleListController::onCurrentlyHoveredCreatureChanged(int CreatureID)
{
    runDialogSlot("Hovering the battle list", [&] {
        // The signal carries a signed int, so ids above 2147483647 arrive negative and the cast
        // restores them: -1 becomes 4294967295. The id is stored before the session check so that
        // it stays current without a session too.
        m_HoveredCreatureId = static_cast<quint32>(CreatureID);
        if (!m_pGameSession) {
            return;
        }
        // An open menu's creature wins over the hovered one. With the menu open on creature 7 and
        // the pointer on 9, cursor and highlight still follow 7, while 9 is remembered for when
        // the menu closes.
        const TGameActionList actions =
            creatureActions(m_ContextMenuCreatureId != 0 ? m_ContextMenuCreatureId : m_HoveredCreatureId);
        const auto pHighlight = findGameActionOfType(actions, GameActionTypeHighlightCreature);
        const auto pCursor = instances::MouseCursor;
        if (pCursor) {
            // Asks what a left click would do right now, so the cursor previews that action. The
            // hover signal brings no modifiers, hence the query to the application. If no action
            // results, the region keeps the cursor set earlier.
            const auto pLeftClick = m_pMouseInputToGameActionConverter
                                        ? m_pMouseInputToGameActionConverter->convertMouseInputToGameAction(
                                              MouseInputLocationBattleList, Qt::LeftButton,
                                              static_cast<int>(QGuiApplication::keyboardModifiers()), actions)
                                        : nullptr;
            if (pLeftClick) {
                pCursor->setCursorForRegion(MouseCursorRegionBattleList,
                                            TMouseCursorController::cursorTypeForGameAction(pLeftClick));
            }
            // Entering or leaving depends on the row really under the pointer, not on the menu's
            // creature: off the rows the region is left even while a menu is open.
            if (m_HoveredCreatureId != 0) {
                pCursor->onEnterRegion(MouseCursorRegionBattleList);
            } else {
                pCursor->onExitRegion(MouseCursorRegionBattleList);
            }
        }
        // Stands outside the cursor check, so highlighting works without a mouse cursor
        // controller.
        if (pHighlight) {
            Q_EMIT publishGameAction(pHighlight);
        }
    });
}

void TBattleListController::onCreatureClicked(int CreatureID, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    runDialogSlot("A click on the battle list", [&] {
        if (!m_pGameSession || !m_pMouseInputToGameActionConverter) {
            return;
        }
        // Uses the clicked id from the signal rather than the hovered one, so the action fits the
        // row that was clicked.
        const TGameActionList actions = creatureActions(static_cast<quint32>(CreatureID));
        const auto pAction = m_pMouseInputToGameActionConverter->convertMouseInputToGameAction(
            MouseInputLocationBattleList, MouseButtonRaw, KeyboardModifiersRaw, actions);
        if (!pAction) {
            return;
        }
        // An action of the context menu type is handled by this widget itself and not published;
        // every other action goes out as it is.
        if (pAction->getType() != GameActionTypeContextMenu) {
            Q_EMIT publishGameAction(pAction);
            return;
        }
        // The id must be set before the hover step runs again, as that step reads it to move
        // cursor and highlight to the clicked creature. Passing the stored hover id leaves the
        // remembered row unchanged.
        m_ContextMenuCreatureId = static_cast<quint32>(CreatureID);
        onCurrentlyHoveredCreatureChanged(static_cast<int>(m_HoveredCreatureId));
        showCreatureContextMenu(selectContextMenuGameActions(CreatureContextMenuTypes, actions));
    });
}

// Expects m_ContextMenuCreatureId to be set already. If there is no menu, the closing step is run
// directly to undo that.
void TBattleListController::showCreatureContextMenu(const TGameActionList &Actions)
{
    const auto pMenu = instances::ContextMenu;
    if (!pMenu) {
        onCreatureContextMenuClosed();
        return;
    }
    // A second click may come while the link still exists; connecting again would run the closing
    // step twice for one close. The link is made before the menu is shown, so a close cannot be
    // missed.
    if (!m_ContextMenuClosedConnection) {
        m_ContextMenuClosedConnection = connect(pMenu.get(), &TContextMenuController::contextMenuClosed, this,
                                                &TBattleListController::onCreatureContextMenuClosed);
    }
    pMenu->showContextMenuForGameActions(Actions, MouseInputLocationBattleList, m_pMouseInputToGameActionConverter);
    // A menu that could not open never closes: the creature must not stay considered.
    if (!pMenu->isMouseShieldVisible()) {
        onCreatureContextMenuClosed();
    }
}

void TBattleListController::onCreatureContextMenuClosed()
{
    // Other uses of the shared menu, such as the sort menu, also end in a close signal, which must
    // not reach this handler.
    QObject::disconnect(m_ContextMenuClosedConnection);
    m_ContextMenuClosedConnection = {};
    // Cleared before the hover step runs, which would otherwise pick the menu's creature again
    // instead of the row under the pointer.
    m_ContextMenuCreatureId = 0;
    onCurrentlyHoveredCreatureChanged(static_cast<int>(m_HoveredCreatureId));
}

void TBattleListController::onCreatureTargetSelected(int CreatureIDRaw)
{
    runDialogSlot("A target chosen in the battle list", [&] {
        if (!m_pGameSession) {
            return;
        }
        // The action is searched by type, without the mouse mapper, so selecting a target does not
        // depend on button bindings. If the creature offers no such action, nothing is published.
        if (const auto pAction =
                findGameActionOfType(creatureActions(static_cast<quint32>(CreatureIDRaw)), GameActionTypeTargetSelected)) {
            Q_EMIT publishGameAction(pAction);
        }
    });
}

void TBattleListController::onBattleListWidgetOptionsChanged()
{
    if (m_pClientOptions) {
        // Replaces the whole copy, including filters and sort order changed in this widget since
        // the last time.
        m_Options = m_pClientOptions->getBattleListWidgetOptions();
    }
    setStoredContentHeight(m_Options.m_ContentHeight);
    Q_EMIT optionsChanged();
}

} // namespace velmo::gamewindow
