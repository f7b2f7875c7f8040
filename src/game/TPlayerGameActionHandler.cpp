/*
 * Turns player actions into client messages. handleGameAction picks a method by the action's type;
 * the method fills a protobuf message and emits it through a send signal, leaving the transport to
 * whatever is connected. Two methods differ: setTactics also updates TPlayerData first, and
 * toggleMount sends nothing itself but publishes a mount or unmount action that must come back
 * through handleGameAction. No method waits for an answer, and a requested mount or outfit is not
 * recorded here.
 */
#include "TPlayerGameActionHandler.h"
#include <stdexcept>
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionMountPlayer.h"
#include "input/actions/TGameActionSetPlayerOutfit.h"
#include "input/actions/TGameActionSetTactics.h"
#include "input/actions/TGameActionUnmountPlayer.h"
#include "game/TPlayerData.h"

namespace velmo::game {
namespace {

namespace proto = protobuf::protocol;

} // namespace

// Both pointers are later used without a test, the storage in toggleMount and the player data in
// setTactics, so neither may be null.
TPlayerGameActionHandler::TPlayerGameActionHandler(std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
                                                   std::shared_ptr<TPlayerData> pPlayerData)
    : m_pCreatureStorage(std::move(pCreatureStorage)), m_pPlayerData(std::move(pPlayerData))
{
}

TPlayerGameActionHandler::~TPlayerGameActionHandler() = default;

void TPlayerGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    switch (pGameAction->getType()) {
    case input::GameActionTypeAllowAllToInspectOn:
        allowInspection();
        break;
    case input::GameActionTypeAllowAllToInspectOff:
        disallowInspection();
        break;
    case input::GameActionTypeMountPlayer:
        mount();
        break;
    case input::GameActionTypeUnmountPlayer:
        unmount();
        break;
    case input::GameActionTypeToggleMounted:
        toggleMount();
        break;
    case input::GameActionTypeRequestOutfitsFromServer:
        requestOutfits();
        break;
    case input::GameActionTypeSetPlayerOutfit:
        // The type number alone justifies this cast: an action that reports this type must be a
        // TGameActionSetPlayerOutfit. The same holds for the tactics below.
        setOutfit(static_cast<const input::TGameActionSetPlayerOutfit &>(*pGameAction));
        break;
    case input::GameActionTypeSetTactics:
        setTactics(static_cast<const input::TGameActionSetTactics &>(*pGameAction));
        break;
    // Other types are no error, so the handler can share one stream of actions with other
    // subscribers.
    default:
        break;
    }
}

void TPlayerGameActionHandler::mount()
{
    proto::GameclientMessageMount message;
    message.set_mounted(true);
    Q_EMIT sendMount(message);
}

void TPlayerGameActionHandler::unmount()
{
    proto::GameclientMessageMount message;
    message.set_mounted(false);
    Q_EMIT sendMount(message);
}

void TPlayerGameActionHandler::toggleMount()
{
    const std::shared_ptr<creatures::TCreature> pPlayer = m_pCreatureStorage->getPlayerCreature();
    if (!pPlayer) {
        return;
    }
    // The stored creature decides, not the last request. Two toggles before its mounted state is
    // updated therefore publish the same action twice.
    if (pPlayer->isMounted()) {
        // Published rather than calling unmount, so that other subscribers see the action too.
        Q_EMIT publishGameAction(std::make_shared<input::TGameActionUnmountPlayer>());
    } else {
        Q_EMIT publishGameAction(std::make_shared<input::TGameActionMountPlayer>());
    }
}

void TPlayerGameActionHandler::requestOutfits()
{
    Q_EMIT sendGetOutfit(proto::GameclientMessageGetOutfit());
}

void TPlayerGameActionHandler::setOutfit(const input::TGameActionSetPlayerOutfit &Action)
{
    proto::GameclientMessageSetOutfit message;
    // The returned outfit belongs to the message and must not be deleted.
    proto::Outfit *outfit = message.mutable_outfit();
    outfit->set_outfit_type_id(Action.getOutfitTypeId());
    outfit->set_head(Action.getHead());
    outfit->set_torso(Action.getTorso());
    outfit->set_legs(Action.getLegs());
    outfit->set_detail(Action.getDetail());
    outfit->set_addons(Action.getAddons());
    // The mount is a field of the message itself, not of the outfit.
    message.set_mount_id(Action.getMount());
    Q_EMIT sendSetOutfit(message);
}

void TPlayerGameActionHandler::setTactics(const input::TGameActionSetTactics &Action)
{
    // Checked first, so that a value the server would refuse never reaches the player data,
    // where the combat controls would show it.
    const qint32 combatMode = Action.getCombatMode();
    const qint32 pvpMode = Action.getPvPMode();
    if (!proto::ECombatMode_IsValid(combatMode) || !proto::EPvPMode_IsValid(pvpMode)) {
        // Nothing here catches this, so it also leaves handleGameAction. With a connection made by
        // TInternalGameActionRouter::subscribe it is logged there and goes no further.
        throw std::runtime_error("unhandled enum value");
    }
    // Up to four changes end in one playerDataChanged, since its timer fires only once the event
    // loop runs again.
    m_pPlayerData->setCombatMode(combatMode);
    m_pPlayerData->setChaseEnabled(Action.isChaseEnabled());
    m_pPlayerData->setSecureModeEnabled(Action.isSecureModeEnabled());
    m_pPlayerData->setPvPMode(pvpMode);

    // Sent even when the tactics equal the stored ones, as nothing here compares them.
    proto::GameclientMessageSetTactics message;
    // The cast is covered by the check at the top, which let only values of the enum through.
    message.set_combat_mode(static_cast<proto::ECombatMode>(combatMode));
    message.set_chase_opponents(Action.isChaseEnabled());
    message.set_secure_mode_enabled(Action.isSecureModeEnabled());
    message.set_pvp_mode(static_cast<proto::EPvPMode>(pvpMode));
    Q_EMIT sendSetTactics(message);
}

void TPlayerGameActionHandler::allowInspection()
{
    // Differs from disallowInspection only in the state number, 6 here and 7 there.
    sendInspectionState(proto::EPlayerInspectionState_6);
}

void TPlayerGameActionHandler::disallowInspection()
{
    sendInspectionState(proto::EPlayerInspectionState_7);
}

void TPlayerGameActionHandler::sendInspectionState(proto::EPlayerInspectionState State)
{
    // No creature: the permission is the player's own, for everyone.
    proto::GameclientMessageInspectPlayer message;
    message.set_inspection_state(State);
    Q_EMIT sendInspectPlayer(message);
}

} // namespace velmo::game
