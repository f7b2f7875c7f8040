#pragma once
#include <memory>
#include <QtGlobal>
#include "input/actions/GameActionSelection.h"
namespace velmo::input { class ICreatureGameActionProvider; }
namespace velmo::creatures {

/// The actions of a battle-list entry: those offered for the creature anywhere, then the
/// context menu.
class TBattleListGameActionProvider
{
public:
    /// Without a generic provider only the context menu is offered.
    explicit TBattleListGameActionProvider(std::shared_ptr<input::ICreatureGameActionProvider> pGenericObjectProvider);
    virtual ~TBattleListGameActionProvider() = default;

    virtual void collectGameActions(input::TGameActionList &Actions, quint32 CreatureId);

private:
    std::shared_ptr<input::ICreatureGameActionProvider> m_pGenericObjectProvider;
};

} // namespace velmo::creatures
