#include "TWalkStartActions.h"
#include <QtGlobal>
#include "config/TClientOptions.h"
#include "creatures/TCreatureStorage.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/IPlayerTactics.h"
#include "input/actions/TGameActionCreature.h"
#include "input/actions/TGameActionSetTactics.h"

namespace velmo::input {
namespace {

/// Without the player's own tactics, those the world is entered with: secure mode on, the most
/// peaceful PvP mode.
constexpr bool EnteringSecureMode = true;
constexpr qint32 EnteringPvPMode = 0;

} // namespace

TWalkStartActions::TWalkStartActions(std::shared_ptr<config::TClientOptions> pClientOptions,
                                     std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage)
    : m_pClientOptions(std::move(pClientOptions)), m_pCreatureStorage(std::move(pCreatureStorage))
{
}

std::vector<std::shared_ptr<IGameAction>> TWalkStartActions::actions() const
{
    std::vector<std::shared_ptr<IGameAction>> actions;
    const config::TPlayerOptions &playerOptions = m_pClientOptions->getPlayerOptions();
    if (!m_pClientOptions->getGeneralOptions()->autoChase() && m_pCreatureStorage->getAttackTargetId() != 0
        && playerOptions.m_ChaseModeEnabled) {
        // Only the chase changes: the secure and PvP modes stay the player's own.
        const bool secureMode = m_pPlayerTactics ? m_pPlayerTactics->isSecureModeEnabled() : EnteringSecureMode;
        const qint32 pvpMode = m_pPlayerTactics ? m_pPlayerTactics->getPvPMode() : EnteringPvPMode;
        actions.push_back(
            std::make_shared<TGameActionSetTactics>(playerOptions.m_CombatMode, false, secureMode, pvpMode));
    }
    if (m_pCreatureStorage->getFollowTargetId() != 0) {
        actions.push_back(std::make_shared<TGameActionCreature>(GameActionTypeStopFollowing, 0));
        actions.push_back(std::make_shared<TGameActionCreature>(GameActionTypeStopAttacking, 0));
    }
    return actions;
}

} // namespace velmo::input
