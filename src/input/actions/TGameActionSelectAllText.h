#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// Selects all text of the focused text view.
class TGameActionSelectAllText : public TGameActionSimple
{
public:
    TGameActionSelectAllText() : TGameActionSimple(GameActionTypeSelectAllText) {}
};

} // namespace velmo::input
