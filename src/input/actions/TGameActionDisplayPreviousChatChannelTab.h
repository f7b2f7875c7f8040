#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// Shows the previous chat channel tab.
class TGameActionDisplayPreviousChatChannelTab : public TGameActionSimple
{
public:
    TGameActionDisplayPreviousChatChannelTab() : TGameActionSimple(GameActionTypeDisplayPreviousChatChannelTab) {}
};

} // namespace velmo::input
