#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/IGameAction.h"
namespace velmo::input {

/// Opens the context menu of the clicked place.
class TGameActionContextMenu : public IGameAction
{
public:
    int getType() const override { return GameActionTypeContextMenu; }
};

} // namespace velmo::input
