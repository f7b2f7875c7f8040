#pragma once
#include "input/EGameActionType.h"
#include "input/TGameActionSimple.h"
namespace velmo::input {

/// Shows the previous chat channel tab.
class TGameActionDisplayPreviousChatChannelTab : public TGameActionSimple
{
public:
    TGameActionDisplayPreviousChatChannelTab() : TGameActionSimple(GameActionTypeDisplayPreviousChatChannelTab) {}
};

} // namespace velmo::input
