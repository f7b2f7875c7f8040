/*
 * Picks the next creature to attack from the player's battle list and publishes an attack action
 * for it. Both actions end in attackNextOrPreviousTarget, which rebuilds the filtered and sorted
 * list on each call, finds the current target in it and walks on from there, wrapping around at
 * the end. The target is only read from the storage here; the choice leaves through the
 * publishGameAction signal.
 */
#include "creatures/TBattleListGameActionHandler.h"
#include <algorithm>
#include <QDebug>
#include "config/TClientOptions.h"
#include "creatures/BattleListOrder.h"
#include "creatures/TBattleListRenderProvider.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionAttackNextTarget.h"
#include "input/actions/TGameActionAttackPreviousTarget.h"
#include "input/actions/TGameActionCreature.h"

namespace velmo::creatures {

TBattleListGameActionHandler::TBattleListGameActionHandler(std::shared_ptr<config::TClientOptions> pClientOptions,
                                                           std::shared_ptr<TCreatureStorage> pCreatureStorage,
                                                           std::shared_ptr<TBattleListRenderProvider> pRenderProvider)
    : m_pClientOptions(std::move(pClientOptions)), m_pCreatureStorage(std::move(pCreatureStorage)),
      m_pRenderProvider(std::move(pRenderProvider))
{
}

TBattleListGameActionHandler::~TBattleListGameActionHandler() = default;

void TBattleListGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    // Exceptions derived from std::exception are logged here and do not leave the slot, as Qt does
    // not support throwing through a signal and slot connection.
    try {
        switch (pGameAction->getType()) {
        case input::GameActionTypeAttackNextTarget:
            return handleAttackNextTargetGameAction(
                std::dynamic_pointer_cast<input::TGameActionAttackNextTarget>(pGameAction));
        case input::GameActionTypeAttackPreviousTarget:
            return handleAttackPreviousTargetGameAction(
                std::dynamic_pointer_cast<input::TGameActionAttackPreviousTarget>(pGameAction));
        default:
            return;
        }
    } catch (const std::exception &error) {
        qWarning() << "Attacking the next target failed:" << error.what();
    }
}

void TBattleListGameActionHandler::handleAttackNextTargetGameAction(
    std::shared_ptr<input::TGameActionAttackNextTarget>)
{
    attackNextOrPreviousTarget(false);
}

void TBattleListGameActionHandler::handleAttackPreviousTargetGameAction(
    std::shared_ptr<input::TGameActionAttackPreviousTarget>)
{
    attackNextOrPreviousTarget(true);
}

void TBattleListGameActionHandler::attackNextOrPreviousTarget(bool Previous)
{
    if (!m_pClientOptions || !m_pCreatureStorage || !m_pRenderProvider) {
        return;
    }
    std::vector<TBattleListEntry> list =
        buildBattleList(*m_pRenderProvider, *m_pCreatureStorage, m_pClientOptions->getBattleListWidgetOptions());
    if (list.empty()) {
        return;
    }
    // Reversing the list lets the one forward walk below serve both directions.
    if (Previous) {
        std::reverse(list.begin(), list.end());
    }
    const quint32 target = m_pCreatureStorage->getAttackTargetId();
    std::size_t start = 0;
    // Without a target, or with one that the filters hide, start stays 0 and the walk begins at
    // the first entry, which after the reversal is the list's last.
    if (target != 0) {
        const auto found = std::find_if(list.begin(), list.end(),
                                        [&](const TBattleListEntry &Entry) { return Entry.m_CreatureId == target; });
        if (found != list.end()) {
            start = (static_cast<std::size_t>(found - list.begin()) + 1) % list.size();
        }
    }
    // With ids 5, 8, 9 and target 8, start is 2 and the walk visits 9, 5, 8. It makes one round at
    // most, so a list without a suitable creature publishes nothing.
    for (std::size_t step = 0; step < list.size(); ++step) {
        const quint32 id = list[(start + step) % list.size()].m_CreatureId;
        const auto pCreature = m_pCreatureStorage->getCreature(id);
        // The walk can come round to the target itself, which must not be attacked anew. NPCs are
        // passed over even when the list shows them.
        if (id != target && pCreature && pCreature->getCreatureType() != BattleListCreatureNPC) {
            Q_EMIT publishGameAction(std::make_shared<input::TGameActionCreature>(input::GameActionTypeAttack, id));
            return;
        }
    }
}

} // namespace velmo::creatures
