#pragma once
#include "input/EGameActionType.h"
#include "input/TGameActionSimple.h"
namespace velmo::input {

/// Selects all text of the focused text view.
class TGameActionSelectAllText : public TGameActionSimple
{
public:
    TGameActionSelectAllText() : TGameActionSimple(GameActionTypeSelectAllText) {}
};

} // namespace velmo::input
