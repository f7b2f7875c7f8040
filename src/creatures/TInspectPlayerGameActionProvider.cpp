/*
 * Appends inspection actions for one creature to the caller's list, chosen from the creature's
 * stored flags and one client option. Another player yields one action for looking at them and,
 * unless everyone may inspect the own player, a second about the permission given to them.
 */
#include "TInspectPlayerGameActionProvider.h"
#include "config/TClientOptions.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionCreatureWithName.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"

namespace velmo::creatures {

using namespace input;

TInspectPlayerGameActionProvider::TInspectPlayerGameActionProvider(std::shared_ptr<TCreatureStorage> pCreatureStorage,
                                                                   std::shared_ptr<config::TClientOptions> pClientOptions)
    : m_pCreatureStorage(std::move(pCreatureStorage)), m_pClientOptions(std::move(pClientOptions))
{
}

void TInspectPlayerGameActionProvider::collectGameActions(TGameActionList &Actions, quint32 CreatureId)
{
    const auto pCreature = m_pCreatureStorage->getCreature(CreatureId);
    if (!pCreature || !pCreature->isPlayer())
        return;
    const QString name = pCreature->getName();
    const auto offer = [&](int type) { Actions.push_back(std::make_shared<TGameActionCreatureWithName>(type, CreatureId, name)); };
    // The own player needs no permission, so plain inspection is the sole offer.
    if (pCreature->isOwnPlayer()) {
        offer(GameActionTypeInspectPlayerMode4);
        return;
    }
    offer(pCreature->isInspectionBit2() ? GameActionTypeInspectPlayerMode4 : GameActionTypeInspectPlayerMode2);
    // With everyone allowed to inspect the player, there is no permission to give or revoke.
    if (m_pClientOptions->getGeneralOptions()->allowAllToInspectPlayer())
        return;
    // The order matters: with bits 3 and 0 both set, mode 3 is offered and not mode 5. With bits 0
    // and 2 alone the list gains mode 4, then mode 5.
    if (pCreature->isInspectionBit3())
        offer(GameActionTypeInspectPlayerMode3);
    else if (pCreature->isInspectionBit0())
        offer(GameActionTypeInspectPlayerMode5);
    else
        offer(GameActionTypeInspectPlayerMode1);
}

} // namespace velmo::creatures
