/*
 * Keeps the inventory and status panel in step with the session, and turns its buttons and slots
 * into game actions. Player data flows in through readPlayerData, which stores each value and
 * signals the view; inventory changes update one object for each slot in place. Requests from the
 * view or from hotkeys take the opposite way: they store the new mode, signal it and publish all
 * tactics as one action, but only if something changed. Values read from the player data use some
 * of the same setters without publishing, so they are not echoed back. Combat and chase mode are
 * also saved in the client options.
 */
#include "gamewindow/sidebar/TPlayerInventoryAndStatusController.h"
#include <algorithm>
#include <iterator>
#include <QDebug>
#include <QQmlEngine>
#include <QQuickItem>
#include "config/TClientOptions.h"
#include "input/TContainerGameActionProvider.h"
#include "container/TContainerRenderProvider.h"
#include "container/TContainerSlotQmlInformation.h"
#include "container/TContainerStorage.h"
#include "container/TInventoryContainer.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "gamewindow/base/DialogSlotGuard.h"
#include "gamewindow/base/ObjectSlotActions.h"
#include "gamewindow/sidebar/TStateQMLInfo.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSetChaseMode.h"
#include "input/actions/TGameActionSetCombatMode.h"
#include "input/actions/TGameActionSetPvPMode.h"
#include "input/actions/TGameActionSetSecureMode.h"
#include "input/actions/TGameActionSetTactics.h"
#include "input/actions/TGameActionSimple.h"
#include "input/actions/TLocationInventoryGameActionContext.h"
#include "velmoshared/GameTables.h"
#include "velmoshared/resourceshelper/ImageSources.h"
namespace velmo::gamewindow {
namespace {

/// The inventory's slot objects: index = slot number, 0 to the store inbox (11).
constexpr int InventorySlotObjectCount = 12;
constexpr unsigned StoreInboxSlot = 11;
// These state numbers are also positions in the list in stateTooltip, so the two must be changed
// together.
constexpr unsigned FightingState = 7;
constexpr unsigned ProtectionZoneBlockState = 13;
constexpr int HungryState = 16;

/// What a click on an equipment slot may do; never open, move or pick as target.
const std::vector<int> InventoryClickTypes{input::GameActionTypeLook,        input::GameActionTypeInspectObject,
                                           input::GameActionTypeUse,         input::GameActionTypeUseWith,
                                           input::GameActionTypeOpenInNewWindow, input::GameActionTypeContextMenu,
                                           input::GameActionTypePlayerTradeItem, input::GameActionTypeSmartClick};
/// What an equipment slot's context menu offers; 1 is a separator.
const std::vector<int> InventoryMenuTypes{input::GameActionTypeLook,        input::GameActionTypeInspectObject,
                                          input::GameActionTypeUse,         input::GameActionTypeUseWith,
                                          input::GameActionTypeOpenInNewWindow,
                                          input::GameActionTypeContextMenuSeparator,
                                          input::GameActionTypePlayerTradeItem};

// The state number is the position in the list, so the order of the entries matters: 0 gives
// poisoned and 16 hungry. A number from 17 up gives an empty text, and so does a negative one,
// which has become a huge unsigned number by the time it gets here.
QString stateTooltip(unsigned State)
{
    static const char *const ids[] = {
        "playerstatus_poisoned",   "playerstatus_burning",  "playerstatus_electrified", "playerstatus_drunk",
        "playerstatus_manashield", "playerstatus_paralysed", "playerstatus_hasted",     "playerstatus_fighting",
        "playerstatus_drowning",   "playerstatus_freezing", "playerstatus_dazzled",     "playerstatus_cursed",
        "playerstatus_strengthened", "playerstatus_pzblock", "playerstatus_pz",         "playerstatus_bleeding",
        "playerstatus_hungry"};
    return State < std::size(ids) ? qtTrId(ids[State]) : QString();
}

// Skulls count from 1, hence the shift by one: 1 gives the first text and 6 the last. 0, which
// means no skull, and anything above 6 give an empty text.
QString skullTooltip(quint8 Skull)
{
    static const char *const ids[] = {"playerstatus_pkflag_attacker",        "playerstatus_pkflag_partymode",
                                      "playerstatus_pkflag_aggressor",       "playerstatus_pkflag_playerkiller",
                                      "playerstatus_pkflag_excessive_playerkiller", "playerstatus_pkflag_revenge"};
    return Skull >= 1 && Skull <= std::size(ids) ? qtTrId(ids[Skull - 1]) : QString();
}

// Returns whether the value was replaced, which callers use to decide on signals, saving and
// publishing.
template <typename T> bool storeIfChanged(T &Stored, const T &Value)
{
    if (Stored == Value) {
        return false;
    }
    Stored = Value;
    return true;
}

} // namespace

TPlayerInventoryAndStatusController::TPlayerInventoryAndStatusController(
    std::shared_ptr<config::TClientOptions> pClientOptions,
    std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseInputConverter, QObject *parent)
    : TSidebarPanelControllerBase(parent), m_pClientOptions(std::move(pClientOptions)),
      m_pMouseInputConverter(std::move(pMouseInputConverter))
{
    // Combat and chase mode start from the saved options, so the buttons are right before any
    // player data arrives. They are the same two that writePlayerOptions saves; PvP and secure
    // mode are not restored.
    if (m_pClientOptions) {
        m_CombatMode = m_pClientOptions->getPlayerOptions().m_CombatMode;
        m_ChaseEnabled = m_pClientOptions->getPlayerOptions().m_ChaseModeEnabled;
    }
}

TPlayerInventoryAndStatusController::~TPlayerInventoryAndStatusController()
{
    m_Connections.disconnectAll();
    // Let the view go first, so that nothing in it reads the objects below once they are gone.
    TSidebarPanelControllerBase::releasePanelQuickItem();
    // The slot objects are created without a parent, so nothing else here would delete them.
    releaseSlotObjects();
    for (QObject *pState : qAsConst(m_StateObjects)) {
        pState->deleteLater();
    }
}

// Builds a fresh set of slot objects for a new view and wires its signals. Null only detaches the
// view; the slot objects then stay until the next view or the destructor releases them.
void TPlayerInventoryAndStatusController::setPanelQuickItem(QQuickItem *PanelItem)
{
    // Setting the same item again would connect its signals a second time, and every click would
    // then be handled twice.
    if (PanelItem == getPanelQuickItem()) {
        return;
    }
    TSidebarPanelControllerBase::setPanelQuickItem(PanelItem);
    if (!PanelItem) {
        return;
    }
    releaseSlotObjects();
    for (int slot = 0; slot < InventorySlotObjectCount; ++slot) {
        auto *pSlot = new container::TContainerSlotQmlInformation();
        pSlot->setBackgroundImage(shared::tables::inventorySlotImageSource(slot));
        m_SlotObjects.append(pSlot);
    }
    // The list is handed over once it is complete. Later changes are written into the objects
    // themselves, so the property does not have to be set again.
    PanelItem->setProperty("inventoryContainerSlotsModel", QVariant::fromValue(m_SlotObjects));
    // The signals are declared by the view's item and unknown to QQuickItem, so they can only be
    // connected by their text. A wrong name or parameter list is noticed at run time, not by the
    // compiler. These connections are kept out of m_Connections because they must survive a change
    // of session.
    connect(PanelItem, SIGNAL(slotClicked(int, int, int)), this, SLOT(onSlotClicked(int, int, int)));
    connect(PanelItem, SIGNAL(slotEntered(int)), this, SLOT(onSlotEntered(int)));
    connect(PanelItem, SIGNAL(slotExited(int)), this, SLOT(onSlotExited(int)));
    connect(PanelItem, SIGNAL(slotStartDrag(int)), this, SLOT(onSlotStartDrag(int)));
    connect(PanelItem, SIGNAL(slotDragDropped(int)), this, SLOT(onSlotDragDropped(int)));
    connect(PanelItem, SIGNAL(slotTargetSelected(int)), this, SLOT(onSlotTargetSelected(int)));
    connect(PanelItem, SIGNAL(stopClicked()), this, SLOT(onStopButtonClicked()));
    // The new slot objects are still empty; if a session is already connected, this fills them.
    onInventoryChanged();
}

// Follows the new session's player data, inventory and player creature, then reads all of it once.
// With null it only lets go of the old session, and the last values stay stored.
void TPlayerInventoryAndStatusController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_pPlayer.reset();
    if (!m_pGameSession) {
        return;
    }
    if (const auto pPlayerData = m_pGameSession->getPlayerData()) {
        m_Connections.addConnection(connect(pPlayerData.get(), &game::TPlayerData::playerDataChanged, this,
                                            &TPlayerInventoryAndStatusController::onPlayerDataChanged));
    }
    const auto pStorage = m_pGameSession->getContainerStorage();
    if (const auto pInventory = pStorage ? pStorage->getInventoryContainer() : nullptr) {
        m_Connections.addConnection(connect(pInventory.get(), &container::TInventoryContainer::inventoryChanged, this,
                                            &TPlayerInventoryAndStatusController::onInventoryChanged));
        m_Connections.addConnection(connect(pInventory.get(),
                                            &container::TInventoryContainer::inventorySpritesChanged, this,
                                            &TPlayerInventoryAndStatusController::onInventoryChanged));
    }
    m_Connections.addConnection(connect(m_pGameSession.get(), &game::IGameSession::playerCreatureAddedToCreatureStorage,
                                        this, &TPlayerInventoryAndStatusController::onPlayerCreatureAdded));
    // A panel made after the player arrived still follows the player's skull and guild flag.
    if (!m_pGameSession->getPlayerCreature().expired()) {
        onPlayerCreatureAdded(m_pGameSession->getPlayerCreature());
    }
    // Comes after the creature has been looked up, because readPlayerData takes the skull and
    // guild flag from it and skips both while there is none.
    onPlayerDataChanged();
    onInventoryChanged();
}

bool TPlayerInventoryAndStatusController::inventoryMinimized() const
{
    return m_pClientOptions && m_pClientOptions->getPlayerOptions().m_MinimizeInventory;
}

// Without client options there is nowhere to keep the setting, so the call does nothing.
void TPlayerInventoryAndStatusController::setInventoryMinimized(bool Minimized)
{
    if (!m_pClientOptions || Minimized == inventoryMinimized()) {
        return;
    }
    // The options are replaced as a whole, so a copy of the current ones is changed in this one
    // field and the rest is kept.
    config::TPlayerOptions options = m_pClientOptions->getPlayerOptions();
    options.m_MinimizeInventory = Minimized;
    m_pClientOptions->setPlayerOptions(options);
    // Sent after the options are written, because inventoryMinimized reads its answer from them.
    Q_EMIT inventoryMinimizedChanged();
}

// Stores and saves the mode without publishing it; the result tells request handlers whether to
// publish. readPlayerData ignores that result, as the mode it passes came from the game.
bool TPlayerInventoryAndStatusController::setCombatMode(int Mode)
{
    const bool changed = storeIfChanged(m_CombatMode, Mode);
    if (changed) {
        writePlayerOptions();
    }
    // Sent even when the mode is the same, so the view reads the stored mode again after a request
    // that changed nothing.
    Q_EMIT combatModeChanged();
    return changed;
}

// Unlike the combat mode, this one is not saved in the options and is announced only when it
// changes.
bool TPlayerInventoryAndStatusController::setPvPMode(int Mode)
{
    if (!storeIfChanged(m_PvPMode, Mode)) {
        return false;
    }
    Q_EMIT pvpModeChanged();
    return true;
}

void TPlayerInventoryAndStatusController::onCombatModeOffensiveRequested()
{
    // The combat modes are 1 offensive, 2 balanced and 3 defensive. Asking for the mode already
    // set publishes nothing.
    if (setCombatMode(1)) {
        publishSetTactics();
    }
}

void TPlayerInventoryAndStatusController::onCombatModeBalancedRequested()
{
    if (setCombatMode(2)) {
        publishSetTactics();
    }
}

void TPlayerInventoryAndStatusController::onCombatModeDefensiveRequested()
{
    if (setCombatMode(3)) {
        publishSetTactics();
    }
}

void TPlayerInventoryAndStatusController::onChaseModeChangeRequested(bool ChaseOpponents)
{
    setChaseRequested(ChaseOpponents);
}

void TPlayerInventoryAndStatusController::onSecureModeEnabledRequested(bool SecureModeEnabled)
{
    setSecureModeRequested(SecureModeEnabled);
}

void TPlayerInventoryAndStatusController::onPvPModeDoveRequested()
{
    // The PvP modes run from 0 for this one to 3 for the red fist, in the order of these four
    // slots.
    if (setPvPMode(0)) {
        publishSetTactics();
    }
}

void TPlayerInventoryAndStatusController::onPvPModeWhiteHandRequested()
{
    if (setPvPMode(1)) {
        publishSetTactics();
    }
}

void TPlayerInventoryAndStatusController::onPvPModeYellowHandRequested()
{
    if (setPvPMode(2)) {
        publishSetTactics();
    }
}

void TPlayerInventoryAndStatusController::onPvPModeRedFistRequested()
{
    if (setPvPMode(3)) {
        publishSetTactics();
    }
}

void TPlayerInventoryAndStatusController::onStoreInboxButtonClicked()
{
    runDialogSlot("Opening the store inbox", [&] {
        // Opening works through the slot's own actions, as a click would. Without a session, or
        // when the slot offers no such action, nothing happens.
        if (auto pAction = input::findGameActionOfType(slotActions(StoreInboxSlot),
                                                       input::GameActionTypeOpenInNewWindow)) {
            Q_EMIT publishGameAction(pAction);
        }
    });
}

// Takes the tactics hotkeys and the notice that the player started to walk. The type of the action
// decides which class it is cast to, so each case must name the class that carries that type.
void TPlayerInventoryAndStatusController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    runDialogSlot("A tactics action", [&] {
        switch (pGameAction->getType()) {
        case input::GameActionTypeSetCombatMode: {
            const int mode = static_cast<const input::TGameActionSetCombatMode &>(*pGameAction).getCombatMode();
            // The range is tested first, so a mode such as 0 or 4 reaches neither the stored value
            // nor the options.
            if (mode >= 1 && mode <= 3 && setCombatMode(mode)) {
                publishSetTactics();
            }
            break;
        }
        case input::GameActionTypeSetPvPMode: {
            const int mode = static_cast<const input::TGameActionSetPvPMode &>(*pGameAction).getPvPMode();
            if (mode >= 0 && mode <= 3 && setPvPMode(mode)) {
                publishSetTactics();
            }
            break;
        }
        case input::TGameActionSetChaseMode::Type:
            setChaseRequested(static_cast<const input::TGameActionSetChaseMode &>(*pGameAction).isChaseEnabled());
            break;
        case input::TGameActionSetSecureMode::Type:
            setSecureModeRequested(
                static_cast<const input::TGameActionSetSecureMode &>(*pGameAction).isSecureModeEnabled());
            break;
        case input::GameActionTypePlayerStartedMoving: {
            // Walking while a target is attacked switches chasing off, unless the automatic chase
            // option is on. A target of 0 means that nobody is attacked. If chasing is already
            // off, setChaseRequested publishes nothing.
            const bool autoChase = m_pClientOptions && m_pClientOptions->getGeneralOptions()->autoChase();
            const auto pCreatures = m_pGameSession ? m_pGameSession->getCreatureStorage() : nullptr;
            if (!autoChase && pCreatures && pCreatures->getAttackTargetId() != 0) {
                setChaseRequested(false);
            }
            break;
        }
        default:
            break;
        }
    });
}

void TPlayerInventoryAndStatusController::updateMouseCursorForCurrentSlot()
{
    // A negative slot means that the mouse is over none.
    if (m_HoveredSlot < 0) {
        return;
    }
    runDialogSlot("The cursor over an inventory slot",
                  [&] { updateObjectSlotCursor(slotActions(m_HoveredSlot), m_pMouseInputConverter); });
}

void TPlayerInventoryAndStatusController::onPlayerCreatureAdded(std::weak_ptr<creatures::TCreature> pPlayer)
{
    // Held weakly, so this panel does not keep the creature alive after the session has let it go;
    // readers lock it first and cope with null.
    m_pPlayer = pPlayer;
    if (const auto pCreature = m_pPlayer.lock()) {
        m_Connections.addConnection(connect(pCreature.get(), &creatures::TCreature::playerKillerMarkChanged, this,
                                            &TPlayerInventoryAndStatusController::onPlayerDataChanged));
        m_Connections.addConnection(connect(pCreature.get(), &creatures::TCreature::playerGuildFlagChanged, this,
                                            &TPlayerInventoryAndStatusController::onPlayerDataChanged));
    }
}

void TPlayerInventoryAndStatusController::onPlayerDataChanged()
{
    runDialogSlot("The player's data", [&] { readPlayerData(); });
}

// Takes over the values one by one and signals them. Without a session or its data the last values
// stay. Nothing is published from here, otherwise every update from the game would be sent
// straight back.
void TPlayerInventoryAndStatusController::readPlayerData()
{
    const auto pData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    if (!pData) {
        return;
    }
    if (storeIfChanged(m_SoulPoints, pData->getSoulPoints())) {
        Q_EMIT soulpointsChanged();
    }
    // The data counts in hundredths: 40250 becomes 402, with the fraction cut off. Changes too
    // small to alter the whole number send no signal.
    if (storeIfChanged(m_Capacity, static_cast<int>(pData->getFreeCapacity() / 100))) {
        Q_EMIT capacityChanged();
    }
    std::vector<unsigned> states;
    for (const qint32 state : pData->getPlayerStates()) {
        states.push_back(static_cast<unsigned>(state));
    }
    // The lists are compared in order, so the same states in another order also count as a change.
    // The icons are rebuilt before the signal, because the view reads them in answer to it.
    if (storeIfChanged(m_PlayerStates, states)) {
        rebuildPlayerStates();
        Q_EMIT playerStatesChanged();
    }
    if (storeIfChanged(m_AdventurersBlessing, pData->hasBlessing0())) {
        Q_EMIT adventurersBlessingChanged();
    }
    setCombatMode(pData->getCombatMode());
    // A chase mode changed by the game is saved too, so the next start shows the last one in
    // force.
    if (storeIfChanged(m_ChaseEnabled, pData->isChaseEnabled())) {
        writePlayerOptions();
    }
    Q_EMIT chaseModeChanged();
    m_SecureModeEnabled = pData->isSecureModeEnabled();
    Q_EMIT secureModeEnabledChanged();
    setPvPMode(pData->getPvPMode());
    if (storeIfChanged(m_ExportModeButtonEnable, pData->getPlayerOptionFlag())) {
        Q_EMIT exportModeButtonEnableChanged();
    }
    // Hunger is worked out from the food time and kept apart from the list of states, so it needs
    // its own check and rebuild.
    if (storeIfChanged(m_Hungry, pData->getFoodTime() == 0)) {
        rebuildPlayerStates();
        Q_EMIT playerStatesChanged();
    }
    // While there is no creature, the last skull and guild flag are kept.
    if (const auto pPlayer = m_pPlayer.lock()) {
        if (storeIfChanged(m_Skull, pPlayer->getSkull())) {
            rebuildPlayerStates();
            Q_EMIT playerStatesChanged();
        }
        if (storeIfChanged(m_GuildWar, pPlayer->hasGuildFlagSet())) {
            rebuildPlayerStates();
            Q_EMIT playerStatesChanged();
        }
    }
}

// Copies the render information of each equipment slot into its object. It runs on every inventory
// or sprite change, and does nothing until both session and panel are there.
void TPlayerInventoryAndStatusController::onInventoryChanged()
{
    runDialogSlot("The inventory", [&] {
        if (!m_pGameSession || !getPanelQuickItem()) {
            return;
        }
        const auto pProvider = m_pGameSession->getContainerRenderProvider();
        if (!pProvider) {
            return;
        }
        for (const auto &entry : pProvider->getRenderInfo()) {
            const int slot = static_cast<int>(entry.second.m_SlotID);
            // Entries for slots without an object are skipped; with the usual twelve objects that
            // is everything outside 0 to 11.
            if (slot >= 0 && slot < m_SlotObjects.size()) {
                // The cast holds because setPanelQuickItem puts only objects of this class into
                // the list.
                static_cast<container::TContainerSlotQmlInformation *>(m_SlotObjects[slot])
                    ->setSlotRenderInfo(entry.second);
            }
        }
    });
    // The item under a resting mouse may have changed, and with it what a click would do.
    updateMouseCursorForCurrentSlot();
}

void TPlayerInventoryAndStatusController::onSlotClicked(int SlotIDRaw, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    runDialogSlot("A click on an inventory slot", [&] {
        if (!m_pGameSession) {
            return;
        }
        // The slot may offer more than an equipment click should do, so the list is cut down
        // before the mouse button and modifiers choose from it.
        const input::TGameActionList actions = input::selectGameActionsOfTypes(InventoryClickTypes, slotActions(SlotIDRaw));
        handleObjectSlotClick(actions, InventoryMenuTypes, m_pMouseInputConverter, MouseButtonRaw,
                              KeyboardModifiersRaw, [this](const auto &pAction) { Q_EMIT publishGameAction(pAction); });
    });
}

void TPlayerInventoryAndStatusController::onSlotEntered(int SlotIDRaw)
{
    // Stored before the cursor update below, which reads it.
    m_HoveredSlot = SlotIDRaw;
    enterObjectSlotCursorRegion();
    updateMouseCursorForCurrentSlot();
}

void TPlayerInventoryAndStatusController::onSlotExited(int SlotIDRaw)
{
    // Moving between neighbours can report the new slot before the old one is left: entering 5 and
    // then leaving 4 must keep 5 as the hovered slot.
    if (m_HoveredSlot == SlotIDRaw) {
        m_HoveredSlot = -1;
    }
    // Called for every exit, whichever slot is hovered now, to match the call made on each enter.
    exitObjectSlotCursorRegion();
}

void TPlayerInventoryAndStatusController::onSlotStartDrag(int SlotIDRaw)
{
    runDialogSlot("A drag from an inventory slot", [&] {
        if (m_pGameSession) {
            startObjectSlotDrag(viewEngine(), slotActions(SlotIDRaw));
        }
    });
}

void TPlayerInventoryAndStatusController::onSlotDragDropped(int SlotIDRaw)
{
    runDialogSlot("A drop on the inventory", [&] {
        if (!m_pGameSession) {
            return;
        }
        const bool dragAll =
            m_pClientOptions && m_pClientOptions->getGeneralOptions()->dragAndDropDefaultActionIsDragAll();
        // The slot is passed as the target of the drop. A null result means there is nothing to
        // do, and then nothing is published.
        if (auto pAction = dropDraggedObject(
                viewEngine(), std::make_shared<input::TLocationInventoryGameActionContext>(SlotIDRaw), dragAll)) {
            Q_EMIT publishGameAction(pAction);
        }
    });
}

void TPlayerInventoryAndStatusController::onSlotTargetSelected(int SlotIDRaw)
{
    runDialogSlot("An inventory slot picked as target", [&] {
        if (!m_pGameSession) {
            return;
        }
        // Picking a target uses the unfiltered actions of the slot, because the list for clicks
        // leaves this type out.
        if (auto pAction = input::findGameActionOfType(slotActions(SlotIDRaw), input::GameActionTypeTargetSelected)) {
            Q_EMIT publishGameAction(pAction);
        }
    });
}

void TPlayerInventoryAndStatusController::onStopButtonClicked()
{
    Q_EMIT publishGameAction(std::make_shared<input::TGameActionSimple>(input::GameActionTypeStopPlayer));
}

// Changes only the two modes in a copy of the current options, so that other settings such as the
// minimised inventory are kept.
void TPlayerInventoryAndStatusController::writePlayerOptions()
{
    if (!m_pClientOptions) {
        return;
    }
    config::TPlayerOptions options = m_pClientOptions->getPlayerOptions();
    options.m_CombatMode = m_CombatMode;
    options.m_ChaseModeEnabled = m_ChaseEnabled;
    m_pClientOptions->setPlayerOptions(options);
}

// All four modes travel in one action, so callers must store the new value before calling this;
// the other three are sent again unchanged.
void TPlayerInventoryAndStatusController::publishSetTactics()
{
    Q_EMIT publishGameAction(
        std::make_shared<input::TGameActionSetTactics>(m_CombatMode, m_ChaseEnabled, m_SecureModeEnabled, m_PvPMode));
}

// Builds the icons anew in a fixed order: the states as received, then skull, guild war and
// hunger. It sends no signal, so callers announce the change afterwards.
void TPlayerInventoryAndStatusController::rebuildPlayerStates()
{
    // Later: the state bar may still be drawing the old icons during this turn.
    for (QObject *pState : qAsConst(m_StateObjects)) {
        pState->deleteLater();
    }
    // The list is emptied at once although the objects live a little longer, so none of them can
    // be scheduled or handed out again.
    m_StateObjects.clear();
    const bool protectionZoneBlocked = std::find(m_PlayerStates.begin(), m_PlayerStates.end(),
                                                 ProtectionZoneBlockState) != m_PlayerStates.end();
    for (const unsigned state : m_PlayerStates) {
        // The block outranks the plain fight: the server sends both while both hold.
        if (state == FightingState && protectionZoneBlocked) {
            // States 7 and 13 together therefore give only the icon for 13, while 7 alone keeps
            // its own.
            continue;
        }
        m_StateObjects.append(
            new TStateQMLInfo(shared::imageSourceForPlayerState(static_cast<int>(state)), stateTooltip(state), this));
    }
    if (m_Skull != 0) {
        m_StateObjects.append(
            new TStateQMLInfo(shared::imageSourceForPlayerStatePlayerKillerFlag(m_Skull), skullTooltip(m_Skull), this));
    }
    if (m_GuildWar) {
        m_StateObjects.append(new TStateQMLInfo(shared::imageSourceForPlayerStateGuildWarFlag(true),
                                                qtTrId("playerstatus_guildwar"), this));
    }
    if (m_Hungry) {
        m_StateObjects.append(
            new TStateQMLInfo(shared::imageSourceForPlayerState(HungryState), qtTrId("playerstatus_hungry"), this));
    }
}

// Saves the mode before announcing it and publishes last, so the action carries the new value. The
// signal is sent even without a change, as in setCombatMode.
void TPlayerInventoryAndStatusController::setChaseRequested(bool Chase)
{
    const bool changed = storeIfChanged(m_ChaseEnabled, Chase);
    if (changed) {
        writePlayerOptions();
    }
    Q_EMIT chaseModeChanged();
    if (changed) {
        publishSetTactics();
    }
}

// Follows setChaseRequested, except that secure mode is not written to the options.
void TPlayerInventoryAndStatusController::setSecureModeRequested(bool Secure)
{
    const bool changed = storeIfChanged(m_SecureModeEnabled, Secure);
    Q_EMIT secureModeEnabledChanged();
    if (changed) {
        publishSetTactics();
    }
}

input::TGameActionList TPlayerInventoryAndStatusController::slotActions(int Slot) const
{
    // A negative slot has to stop here: the cast below would turn -1 into a huge slot number.
    if (!m_pGameSession || Slot < 0) {
        return {};
    }
    const auto pProvider = m_pGameSession->getContainerGameActionProvider();
    return pProvider ? pProvider->getGameActionsForInventorySlot(static_cast<unsigned>(Slot)) : input::TGameActionList{};
}

QQmlEngine *TPlayerInventoryAndStatusController::viewEngine() const
{
    // Null while there is no panel, since the engine is that of the panel's item.
    return getPanelQuickItem() ? qmlEngine(getPanelQuickItem()) : nullptr;
}

void TPlayerInventoryAndStatusController::releaseSlotObjects()
{
    for (QObject *pSlot : qAsConst(m_SlotObjects)) {
        // Deleted later rather than at once, because the view may still be using the objects
        // during this turn.
        pSlot->deleteLater();
    }
    // With the list empty, onInventoryChanged finds no slot in range and cannot touch an object
    // that is about to be deleted.
    m_SlotObjects.clear();
}

} // namespace velmo::gamewindow
