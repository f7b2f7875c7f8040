#pragma once
#include <QtGlobal>
#include "input/actions/GameActionSelection.h"
namespace velmo::input {

/// Offers the actions that fit one creature, for a context menu or a battle-list entry.
class ICreatureGameActionProvider
{
public:
    virtual ~ICreatureGameActionProvider() = default;
    /// Appends to `actions`.
    virtual void collectCreatureGameActions(TGameActionList &actions, quint32 creatureId) = 0;
};

} // namespace velmo::input
