#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/IGameAction.h"
namespace velmo::input {

/// The line between two groups of context-menu entries.
class TGameActionContextMenuSeparator : public IGameAction
{
public:
    int getType() const override { return GameActionTypeContextMenuSeparator; }
};

} // namespace velmo::input
