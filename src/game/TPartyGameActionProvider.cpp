/*
 * Chooses the party entries of a creature's action list by comparing two party flags, the player's
 * own and the target's. collectGameActions looks up both creatures, handles the player's own entry
 * apart, and for others lets invitationActionFor pick at most one action before testing join
 * aggression separately. Entries are appended to the caller's list; nothing is sent or changed
 * here.
 */
#include "TPartyGameActionProvider.h"
#include <optional>
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionCreatureWithName.h"
#include "input/actions/TGameActionSetSharedExperience.h"
#include "input/actions/TGameActionSimple.h"
#include "game/TPlayerData.h"

namespace velmo::game {
namespace {

using namespace input;

// Party flags as the server reports them.
constexpr quint8 NoParty = 0;
constexpr quint8 InvitedByOther = 1;
constexpr quint8 InvitedByPlayer = 2;
constexpr quint8 OtherParty = 11;

// Leader flags are the even values 4 to 10, member flags the odd values 3 to 9; 11 is in neither
// group.
bool isLeaderFlag(quint8 flag)
{
    return flag == 4 || flag == 6 || flag == 8 || flag == 10;
}

bool isMemberFlag(quint8 flag)
{
    return flag == 3 || flag == 5 || flag == 7 || flag == 9;
}

/// What the player may ask of another creature, by the player's own flag and the other's.
std::optional<int> invitationActionFor(quint8 own, quint8 other)
{
    // Own flag 2 counts like no party: against 1 it gives joining, against 11 nothing, against 0
    // an invitation.
    if (own == NoParty || own == InvitedByPlayer) {
        if (other == InvitedByOther)
            return GameActionTypeJoinParty;
        if (other == OtherParty)
            return std::nullopt;
        return GameActionTypeInviteToParty;
    }
    if (own == InvitedByOther)
        return other == InvitedByPlayer ? std::optional<int>(GameActionTypeRevokePartyInvitation) : std::nullopt;
    if (isLeaderFlag(own)) {
        if (other == InvitedByPlayer)
            return GameActionTypeRevokePartyInvitation;
        if (isMemberFlag(other))
            return GameActionTypePassPartyLeadership;
        if (other == OtherParty)
            return std::nullopt;
        return GameActionTypeInviteToParty;
    }
    // Reached with a member flag, 11 or an unknown value as the own flag.
    return std::nullopt;
}

} // namespace

TPartyGameActionProvider::TPartyGameActionProvider(std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
                                                   std::shared_ptr<TPlayerData> pPlayerData)
    : m_pCreatureStorage(std::move(pCreatureStorage)), m_pPlayerData(std::move(pPlayerData))
{
}

void TPartyGameActionProvider::collectGameActions(TGameActionList &Actions, quint32 CreatureId)
{
    const auto pPlayer = m_pCreatureStorage->getPlayerCreature();
    const auto pTarget = m_pCreatureStorage->getCreature(CreatureId);
    if (!pPlayer || !pTarget)
        return;
    const QString name = pTarget->getName();
    const auto offer = [&](int type) { Actions.push_back(std::make_shared<TGameActionCreatureWithName>(type, CreatureId, name)); };
    if (pTarget->isOwnPlayer()) {
        if (pTarget->isInParty() && !m_pPlayerData->hasPlayerState7()) {
            if (pTarget->isPartyLeader())
                Actions.push_back(std::make_shared<TGameActionSetSharedExperience>(!pTarget->hasSharedExperience()));
            Actions.push_back(std::make_shared<TGameActionSimple>(GameActionTypeLeaveParty));
        }
        // Going on would compare the player's flag with itself, and 0 against 0 would offer
        // inviting oneself.
        return;
    }
    if (const auto action = invitationActionFor(pPlayer->getPartyFlag(), pTarget->getPartyFlag()))
        offer(*action);
    // Independent of the choice above, so one creature can yield two entries.
    if (pTarget->isPartyMember())
        offer(GameActionTypeJoinAggression);
}

} // namespace velmo::game
