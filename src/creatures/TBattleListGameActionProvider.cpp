/*
 * Fills the caller's action list for one creature: the generic provider, if there is one, is asked
 * first, and a newly made context menu action is then put behind whatever the list holds.
 */
#include "TBattleListGameActionProvider.h"
#include "input/actions/ICreatureGameActionProvider.h"
#include "input/actions/TGameActionContextMenu.h"

namespace velmo::creatures {

TBattleListGameActionProvider::TBattleListGameActionProvider(
    std::shared_ptr<input::ICreatureGameActionProvider> pGenericObjectProvider)
    : m_pGenericObjectProvider(std::move(pGenericObjectProvider))
{
}

void TBattleListGameActionProvider::collectGameActions(input::TGameActionList &Actions, quint32 CreatureId)
{
    if (m_pGenericObjectProvider)
        m_pGenericObjectProvider->collectCreatureGameActions(Actions, CreatureId);
    Actions.push_back(std::make_shared<input::TGameActionContextMenu>());
}

} // namespace velmo::creatures
