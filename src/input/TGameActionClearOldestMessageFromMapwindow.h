#pragma once
#include "input/EGameActionType.h"
#include "input/TGameActionSimple.h"
namespace velmo::input {

/// Removes the oldest message shown on the map window.
class TGameActionClearOldestMessageFromMapwindow : public TGameActionSimple
{
public:
    TGameActionClearOldestMessageFromMapwindow() : TGameActionSimple(GameActionTypeClearOldestMessageFromMapwindow) {}
};

} // namespace velmo::input
