#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// Removes the oldest message shown on the map window.
class TGameActionClearOldestMessageFromMapwindow : public TGameActionSimple
{
public:
    TGameActionClearOldestMessageFromMapwindow() : TGameActionSimple(GameActionTypeClearOldestMessageFromMapwindow) {}
};

} // namespace velmo::input
